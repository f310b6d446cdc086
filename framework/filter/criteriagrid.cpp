/*
 * Shows each row of an in-memory criteria table as a panel of two combo boxes for connector and
 * column, an operator list and two value edits. The panels are stacked above a stretch inside a
 * scrolling content widget. Reset, row insertion and row removal in the table rebuild every panel.
 * A changed row is redrawn only when the grid did not write it itself. User edits go straight back
 * to the table through write, and focusing a control moves the table's current record to that
 * control's row. The current row is shown by its panel's background colour.
 */
#include "framework/filter/criteriagrid.h"

#include "framework/data/dataset.h"
#include "framework/filter/criteriatable.h"
#include "framework/filter/filterclause.h"
#include "framework/ui/guard.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kNulo = QStringLiteral("NULO");
const QString kEntre = QStringLiteral("ENTRE");

// The boxes show the user's words; each item's data is the value stored.
void showText(QComboBox* box, const QString& value) {
    // Blocking signals keeps the programmatic selection from firing activated. A value not found
    // gives index -1 and leaves the box blank.
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(box->findData(value));
}

void fillColumns(QComboBox* box, const QList<CriteriaGrid::Column>& columns) {
    for (const CriteriaGrid::Column& c : columns)
        box->addItem(c.label, c.name);
}

void showText(QLineEdit* edit, const QString& text) {
    // Skipping an equal text keeps the cursor and undo history of an edit the user is typing in.
    if (edit->text() != text)
        edit->setText(text);
}

void setEditable(QLineEdit* edit, bool editable) {
    edit->setReadOnly(!editable);
    edit->setCursor(editable ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

} // namespace

CriteriaGrid::CriteriaGrid(QWidget* parent)
    : QScrollArea(parent)
    , m_content(new QWidget) {
    auto* layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    setWidget(m_content);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setBackgroundRole(QPalette::Base);

    // The 4 extra pixels match the row layout's top and bottom margins of 2 each, so eight full
    // rows fit without scrolling.
    const int rowHeight = QComboBox().sizeHint().height() + 4;
    setMinimumHeight(kVisibleRows * rowHeight + 2 * frameWidth());
}

void CriteriaGrid::setDataSet(TDataSet* criteria) {
    // Only connections from the old table to this grid are dropped. Other receivers of that table
    // stay connected.
    if (m_table)
        disconnect(m_table, nullptr, this, nullptr);
    m_table = criteria;
    if (m_table) {
        connect(m_table, &TDataSet::reset, this, &CriteriaGrid::rebuild);
        connect(m_table, &TDataSet::rowInserted, this, &CriteriaGrid::rebuild);
        connect(m_table, &TDataSet::rowRemoved, this, &CriteriaGrid::rebuild);
        connect(m_table, &TDataSet::rowChanged, this, [this](int row) {
            // While the grid writes a row, its controls already show the new value, and redrawing
            // them could disturb the control being edited.
            if (!m_writing && row >= 0 && row < rowCount())
                showRow(m_rows[size_t(row)], row);
        });
        connect(m_table, &TDataSet::currentRowChanged, this, &CriteriaGrid::showCurrentRow);
        // Without this, a later rebuild or write would use a deleted table.
        connect(m_table, &QObject::destroyed, this, [this] { m_table = nullptr; });
    }
    rebuild();
}

void CriteriaGrid::setColumns(const QList<Column>& columns) {
    m_columns = columns;
    for (int row = 0; row < rowCount(); ++row) {
        const RowControls& controls = m_rows[size_t(row)];
        const QSignalBlocker blocker(controls.campo);
        controls.campo->clear();
        fillColumns(controls.campo, m_columns);
        showRow(controls, row);
    }
}

QWidget* CriteriaGrid::rowPanel(int row) const {
    return row >= 0 && row < rowCount() ? m_rows[size_t(row)].panel : nullptr;
}

void CriteriaGrid::focusCurrentRow() {
    if (m_table && m_table->isActive() && m_table->recNo() >= 0 && m_table->recNo() < rowCount())
        m_rows[size_t(m_table->recNo())].campo->setFocus();
}

void CriteriaGrid::rebuild() {
    auto* layout = static_cast<QVBoxLayout*>(m_content->layout());
    for (const RowControls& controls : m_rows) {
        // The panel is removed and hidden at once, so it no longer shows or takes space until its
        // deferred deletion runs.
        layout->removeWidget(controls.panel);
        controls.panel->hide();
        // The row may be the sender of the signal being handled.
        controls.panel->deleteLater();
    }
    m_rows.clear();
    // A missing or closed table gives zero rows, leaving only the stretch.
    const int rows = m_table && m_table->isActive() ? m_table->recordCount() : 0;
    for (int row = 0; row < rows; ++row) {
        m_rows.push_back(createRow(row));
        // Inserting at the row index keeps each panel above the stretch added in the constructor.
        layout->insertWidget(row, m_rows.back().panel);
        showRow(m_rows.back(), row);
    }
    showCurrentRow();
}

// The connectors and operators in the user's language; each item's data is
// the word stored in the criteria.
void CriteriaGrid::fillWordLists(const RowControls& c) {
    const QSignalBlocker blockConnector(c.conector);
    const QSignalBlocker blockOperator(c.operador);
    c.conector->clear();
    c.conector->addItem(tr("E"), QStringLiteral("E"));
    c.conector->addItem(tr("OU"), QStringLiteral("OU"));
    // The list is sorted as the user reads it.
    QList<std::pair<QString, QString>> operators;
    // Each operator word is translated for display, while the untranslated word stays as item
    // data, so stored criteria do not depend on the language.
    for (const QString& op : filterOperators())
        operators.append({tr(op.toUtf8().constData()), op});
    std::sort(operators.begin(), operators.end(), [](const auto& a, const auto& b) {
        return QString::localeAwareCompare(a.first, b.first) < 0;
    });
    c.operador->clear();
    for (const auto& [label, op] : operators)
        c.operador->addItem(label, op);
}

void CriteriaGrid::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        for (int row = 0; row < rowCount(); ++row) {
            // The lists are refilled, then showRow reselects the stored words by item data, so
            // each selection survives the new labels.
            fillWordLists(m_rows[size_t(row)]);
            showRow(m_rows[size_t(row)], row);
        }
    }
    QScrollArea::changeEvent(event);
}

CriteriaGrid::RowControls CriteriaGrid::createRow(int row) {
    RowControls c;
    c.panel = new QFrame(m_content);
    // Panels are numbered from 1: row 0 is named with suffix 1.
    c.panel->setObjectName(QStringLiteral("DBCtrlGrid1Panel%1").arg(row + 1));
    c.panel->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(c.panel);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(4);

    c.conector = new QComboBox(c.panel);
    c.conector->setObjectName(QStringLiteral("DBComboBox3"));
    c.campo = new QComboBox(c.panel);
    c.campo->setObjectName(QStringLiteral("DBComboBox1"));
    fillColumns(c.campo, m_columns);
    c.operador = new QComboBox(c.panel);
    c.operador->setObjectName(QStringLiteral("DBComboBox2"));
    fillWordLists(c);
    c.valor1 = new QLineEdit(c.panel);
    c.valor1->setObjectName(QStringLiteral("DBEdit1"));
    // The edits take the VALOR1 and VALOR2 lengths from the criteria widths table, 40 characters
    // each.
    c.valor1->setMaxLength(kCriteriaColumnWidths[3]);
    c.valor2 = new QLineEdit(c.panel);
    c.valor2->setObjectName(QStringLiteral("DBEdit2"));
    c.valor2->setMaxLength(kCriteriaColumnWidths[4]);

    c.conector->setFixedWidth(52);
    c.campo->setMinimumWidth(150);
    c.operador->setFixedWidth(120);
    layout->addWidget(c.conector);
    layout->addWidget(c.campo, 3);
    layout->addWidget(c.operador);
    layout->addWidget(c.valor1, 2);
    layout->addWidget(c.valor2, 2);

    // Each lambda captures its row index. Because any insertion or removal rebuilds all rows, the
    // index always matches the panel it belongs to.
    connect(c.conector, &QComboBox::activated, this, guarded(this, [this, row, box = c.conector] {
                write(row, "CONECTOR", box->currentData().toString());
            }));
    connect(c.campo, &QComboBox::activated, this, guarded(this, [this, row, box = c.campo] {
                write(row, "CAMPO", box->currentData().toString());
            }));
    connect(c.operador, &QComboBox::activated, this, guarded(this, [this, row, box = c.operador] {
                write(row, "OPERADOR", box->currentData().toString());
                // The operator is stored first, then the value fields it rules out are cleared.
                operatorChanged(row);
            }));
    connect(c.valor1, &QLineEdit::textEdited, this,
            guarded(this, [this, row](const QString& text) { write(row, "VALOR1", text); }));
    connect(c.valor2, &QLineEdit::textEdited, this,
            guarded(this, [this, row](const QString& text) { write(row, "VALOR2", text); }));
    const QList<QWidget*> controls{c.conector, c.campo, c.operador, c.valor1, c.valor2};
    // The filter lets eventFilter see focus entering any control of the row.
    for (QWidget* control : controls)
        control->installEventFilter(this);
    return c;
}

void CriteriaGrid::showRow(const RowControls& controls, int row) {
    const auto value = [this, row](const char* field) {
        // Fields are looked up by name on each call, so the table's column order does not matter.
        return m_table->valueAt(row, m_table->fieldByName(field).index()).toString();
    };
    showText(controls.conector, value("CONECTOR"));
    showText(controls.campo, value("CAMPO"));
    showText(controls.operador, value("OPERADOR"));
    showText(controls.valor1, value("VALOR1"));
    showText(controls.valor2, value("VALOR2"));
    updateValueBoxes(controls);
}

void CriteriaGrid::showCurrentRow() {
    const int current = m_table && m_table->isActive() ? m_table->recNo() : -1;
    for (int row = 0; row < rowCount(); ++row) {
        QWidget* panel = m_rows[size_t(row)].panel;
        QPalette palette = panel->palette();
        // Only the current record's panel gets the highlight; every other panel takes the grid's
        // base colour.
        palette.setColor(QPalette::Window, row == current ? QColor(0xdd, 0xe8, 0xf6)
                                                          : this->palette().color(QPalette::Base));
        panel->setPalette(palette);
    }
    // The current row's panel is scrolled into view with no extra margin.
    if (current >= 0 && current < rowCount())
        ensureWidgetVisible(m_rows[size_t(current)].panel, 0, 0);
}

int CriteriaGrid::rowOf(const QObject* control) const {
    for (int row = 0; row < rowCount(); ++row)
        if (control->parent() == m_rows[size_t(row)].panel)
            return row;
    return -1;
}

bool CriteriaGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && m_table && m_table->isActive()) {
        const int row = rowOf(watched);
        // Focusing a control of another row makes that row current, which then triggers the
        // highlight through currentRowChanged.
        if (row >= 0 && row != m_table->recNo())
            runGuarded(this, [&] { m_table->setRecNo(row); });
    }
    return QScrollArea::eventFilter(watched, event);
}

void CriteriaGrid::write(int row, const char* field, const QString& value) {
    // The flag is restored when the scope ends, even if the table throws.
    const QScopedValueRollback writing(m_writing, true);
    // The row is made current before editing, because edit and fieldByName act on the current
    // record.
    m_table->setRecNo(row);
    m_table->edit();
    m_table->fieldByName(field).setValue(value);
    m_table->post();
}

void CriteriaGrid::operatorChanged(int row) {
    const RowControls& controls = m_rows[size_t(row)];
    const QString op = controls.operador->currentData().toString();
    // NULO needs no value, so VALOR1 is cleared. Any operator but ENTRE needs no second value, so
    // VALOR2 is cleared. NULO therefore clears both.
    if (op == kNulo) {
        write(row, "VALOR1", QString());
        controls.valor1->clear();
    }
    if (op != kEntre) {
        write(row, "VALOR2", QString());
        controls.valor2->clear();
    }
    updateValueBoxes(controls);
}

void CriteriaGrid::updateValueBoxes(const RowControls& controls) {
    const QString op = controls.operador->currentData().toString();
    // VALOR1 is editable except under NULO; VALOR2 only under ENTRE.
    setEditable(controls.valor1, op != kNulo);
    setEditable(controls.valor2, op == kEntre);
}
