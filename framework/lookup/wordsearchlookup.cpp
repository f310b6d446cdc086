/*
 * Base of lookups opened on a caller's select, where setSearchControls must come before
 * openLookup. openLookup wraps the select, binds the caller's parameters, and names the search
 * parameter against the select's own ones. It then opens Query, records which columns hold text
 * and runs the dialog. searchWords builds a WHERE line from the chosen column, operator, case and
 * typed text, swaps it into the statement, binds the value and reopens Query.
 */
#include "framework/lookup/wordsearchlookup.h"

#include "framework/data/dataset.h"
#include "framework/data/dbgrid.h"
#include "framework/ui/titleordering.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>

#include <utility>

namespace {

// The operator names the user reads; the comparison signs stay as they are.
const char* const kOperatorNames[] = {
    QT_TRANSLATE_NOOP("WordSearchLookup", "Contendo"),
    QT_TRANSLATE_NOOP("WordSearchLookup", "Iniciado"),
    QT_TRANSLATE_NOOP("WordSearchLookup", "Finalizado"),
};

// Only the three worded operators are translated; every comparison sign comes back as given.
QString operatorText(const QString& op) {
    for (const char* name : kOperatorNames)
        if (op == QLatin1String(name))
            return QCoreApplication::translate("WordSearchLookup", name);
    return op;
}

int positionIn(const QComboBox* box, int position) {
    // Maps a 1-based position to an index. Out of range falls back to the first item, or to -1 (no
    // selection) when the box is empty. With 3 items, 2 gives 1 and 5 gives 0.
    return position >= 1 && position <= box->count() ? position - 1 : (box->count() ? 0 : -1);
}

} // namespace

WordSearchLookup::WordSearchLookup(QStringList operators, QWidget* parent)
    : LookupDialog(parent)
    , m_operators(std::move(operators)) {}

void WordSearchLookup::setSearchControls(const SearchControls& controls) {
    m_controls = controls;
    setSearchPanel(controls.panel);
    setSearchBox(controls.words, controls.searchItem, controls.button);
    fillOperatorList();
}

void WordSearchLookup::fillOperatorList() {
    QComboBox* box = m_controls.operators;
    const int current = box->currentIndex();
    box->clear();
    for (const QString& op : std::as_const(m_operators))
        box->addItem(operatorText(op), op);
    // Keeps the chosen operator when retranslation refills the box. On the first fill the index is
    // -1, so no operator is selected until openLookup sets one.
    box->setCurrentIndex(current);
}

SearchPredicate WordSearchLookup::Predicado(const QString& operador, const QString& valor) const {
    return searchPredicate(operador, valor, m_parameter);
}

QVariant WordSearchLookup::openLookup(const OpenRequest& request) {
    Query->close();
    Query->setSql(lookupStatement(request.sql, request.orderField));
    for (auto p = request.params.cbegin(); p != request.params.cend(); ++p)
        Query->setParam(p.key(), p.value());
    // Read after the statement is set, so the name is chosen against the parameter names the
    // caller's select already uses.
    m_parameter = wordSearchParameterName(Query->paramNames());
    m_captions = request.captions;
    // Set up before the open, so Query is also closed when the open throws.
    const auto closeQuery = qScopeGuard([this] { Query->close(); });
    Query->open();
    translateColumns();
    // A failed search leaves Query closed; the columns' kinds stay known.
    m_columnHoldsText.clear();
    for (const QString& name : Query->fieldNames())
        m_columnHoldsText.insert(name, Query->fieldByName(name).kind() == FieldKind::Text);

    m_style = request.style;
    const bool words = m_style == pgWordSearch;
    m_controls.button->setVisible(words);
    offerSearch(words);
    if (words) {
        fillColumnList(request.defaultField);
        m_controls.operators->setCurrentIndex(
            positionIn(m_controls.operators, request.defaultOperator));
    }
    if (!runModal())
        return {};
    return columnValue(request.resultField);
}

void WordSearchLookup::fillColumnList(int defaultField) {
    QComboBox* box = m_controls.columns;
    box->clear();
    for (const QString& name : Query->fieldNames())
        box->addItem(Query->displayLabel(name), name);
    box->setCurrentIndex(positionIn(box, defaultField));
}

int WordSearchLookup::searchWords() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const QString column = m_controls.columns->currentData().toString();
    // No column means no search, whether the select is empty or nothing is selected: the statement
    // stays and the current count is returned.
    if (column.isEmpty())
        return Query->recordCount();
    // A column not recorded at open is treated as text.
    const bool holdsText = m_columnHoldsText.value(column, true);
    const SearchCase mode = m_controls.upperCase->isChecked()   ? SearchCase::Upper
                            : m_controls.lowerCase->isChecked() ? SearchCase::Lower
                                                                : SearchCase::AsTyped;
    const QString op = m_controls.operators->currentData().toString();
    const SearchPredicate predicate = Predicado(op, searchValue(m_controls.words->text(), mode));
    // For example, column NAME in upper-case mode gives "WHERE ", then Upper() around the quoted
    // name, then a space and the operator's condition with its placeholder.
    const QString where = QStringLiteral("WHERE ") +
                          searchColumnExpression(column, holdsText, mode, op) + ' ' +
                          predicate.condition;
    Query->setSql(withSearchCondition(Query->sql(), where));
    Query->setParam(m_parameter, predicate.value);
    Query->open();
    return Query->recordCount();
}

void WordSearchLookup::DBGrid1TitleClick(const QString& fieldName) {
    orderQueryByColumn(*Query, fieldName, {}, WhereMarkerRule::WhenNoWhereMarker);
}

void WordSearchLookup::translateColumns() {
    QHash<QString, QString> labels;
    if (!m_captions.isEmpty()) {
        // The UTF-8 context lives in a local so its constData pointer stays valid through every
        // translate call.
        const QByteArray context = m_captions.toUtf8();
        for (const QString& name : Query->fieldNames())
            labels.insert(
                name, QCoreApplication::translate(context.constData(), name.toUtf8().constData()));
    }
    Query->setDisplayLabels(labels);
    if (QComboBox* box = m_controls.columns)
        for (int i = 0; i < box->count(); ++i)
            box->setItemText(i, Query->displayLabel(box->itemData(i).toString()));
    // Every horizontal header is reported changed, so the grid repaints its titles with the new
    // labels.
    if (auto* model = DBGrid1()->model())
        emit model->headerDataChanged(Qt::Horizontal, 0, model->columnCount() - 1);
}

void WordSearchLookup::retranslateUi() {
    LookupDialog::retranslateUi();
    // Before setSearchControls the operator box is null and there is nothing to refill.
    if (m_controls.operators)
        fillOperatorList();
    translateColumns();
}
