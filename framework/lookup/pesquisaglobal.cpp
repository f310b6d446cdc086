/*
 * Runs a lookup over a query the caller prepared. The dialog shows Query's rows and passes the
 * typed text to the query's WordSearch parameter when that parameter exists. It reopens Query on
 * the first show, on each search and on each title click. Open runs the dialog modally and, on
 * confirmation, copies every column of the current row into Results before returning one of them.
 */
#include "framework/lookup/pesquisaglobal.h"

#include "framework/data/dataset.h"
#include "framework/data/dbgrid.h"
#include "framework/filter/filterapply.h"
#include "framework/lookup/lookupsql.h"
#include "framework/ui/guard.h"
#include "framework/ui/messagebox.h"
#include "ui_pesquisaglobal.h"

#include <QScopeGuard>

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

namespace {

// Only queries whose SQL declares this parameter receive the typed text; any other query is left
// untouched.
const QString kWordSearch = QStringLiteral("WordSearch");

} // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent)
    : LookupDialog(parent)
    , ui(std::make_unique<Ui::TF_PesquisaGlobal>()) {
    ui->setupUi(this);
    setSearchPanel(ui->Panel1);
    setSearchBox(ui->Word_Search, ui->Pesquisar2, ui->B_Pesquisa);
    setMenuOnWindow(false);
    connect(ui->B_Pesquisa, &QPushButton::clicked, this,
            guarded(this, [this] { B_PesquisaClick(); }));
    retranslateUi();
}

TF_PesquisaGlobal::~TF_PesquisaGlobal() = default;

QVariant TF_PesquisaGlobal::Open() {
    // Declared before the modal run, so Query is closed on every way out of Open, cancel included.
    const auto closeQuery = qScopeGuard([this] { Query->close(); });
    if (!runModal())
        return {};
    Results.clear();
    for (int i = 0; i < Query->fieldCount(); ++i)
        Results << Query->field(i)->value();
    return columnValue(ResultField);
}

QVariant TF_PesquisaGlobal::GetResults(int index) const {
    // Index 1 maps to element 0; QList::value gives a null QVariant for 0, negative or
    // past-the-end indexes.
    return Results.value(index - 1);
}

void TF_PesquisaGlobal::setWordSearchParameter() {
    const WordSearchMode mode = ui->RadioButton2->isChecked()   ? WordSearchMode::StartsWith
                                : ui->RadioButton3->isChecked() ? WordSearchMode::EndsWith
                                                                : WordSearchMode::Contains;
    if (Query->hasParam(kWordSearch))
        Query->setParam(kWordSearch, wordSearchPattern(ui->Word_Search->text(), mode));
}

void TF_PesquisaGlobal::FormShow() {
    ui->Word_Search->clear();
    offerSearch(WordSearch);
    if (WordSearch) {
        ui->Word_Search->setFocus();
        // The box was just cleared, so this binds the pattern of empty text before the first open.
        setWordSearchParameter();
    }
    Query->close();
    Query->open();
}

void TF_PesquisaGlobal::B_PesquisaClick() {
    setWordSearchParameter();
    Query->close();
    Query->open();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(const QString& fieldName) {
    // The bound values and the SQL are captured before setSql, so both can be put back after the
    // change and after a failure.
    const QList<BoundValue> values = parameterValues(*Query);
    const QStringList oldSql = Query->sql();
    try {
        Query->setSql(reorderedByTitle(oldSql.join('\n'), fieldName));
        bindValues(*Query, values);
        Query->close();
        Query->open();
    } catch (const std::exception&) {
        // The earlier statement and values are restored and Query reopened, so the grid keeps its
        // rows before the handler aborts.
        ShowError(tr("Erro no filtro!"));
        Query->setSql(oldSql);
        bindValues(*Query, values);
        Query->open();
        Abort();
    }
}

void TF_PesquisaGlobal::retranslateUi() {
    LookupDialog::retranslateUi();
    ui->retranslateUi(this);
}
