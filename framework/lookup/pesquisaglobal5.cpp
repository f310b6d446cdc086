/*
 * A word-search lookup whose operator list starts with "Iniciado", with columns named ROWID, in
 * any letter case, kept out of both the grid and the search column list. The grid's ROWID columns
 * are hidden again after every open of Query, including the reopen a search does. The find button
 * is enabled only while the word box holds text; it narrows the rows and confirms the dialog when
 * exactly one row is found.
 */
#include "framework/lookup/pesquisaglobal5.h"

#include "framework/data/dataset.h"
#include "framework/data/dbgrid.h"
#include "framework/ui/guard.h"
#include "ui_pesquisaglobal5.h"

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

namespace {

bool isRowId(const QString& name) {
    return name.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0;
}

} // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : WordSearchLookup({"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"},
                       parent)
    , ui(std::make_unique<Ui::TF_PesquisaGlobal5>()) {
    ui->setupUi(this);
    addToolButton(ui->B_Localiza);
    setSearchControls({ui->Panel1, ui->ComboBox1, ui->ComboBox2, ui->Word_Search,
                       ui->RadioMaiuscula, ui->RadioMinuscula, ui->B_Localiza, ui->Localizar1});
    Query->AfterOpen = [this](TDataSet&) { hideRowIdColumns(); };
    connect(ui->B_Localiza, &QToolButton::clicked, this,
            guarded(this, [this] { B_LocalizaClick(); }));
    connect(ui->Word_Search, &QLineEdit::textChanged, this,
            guarded(this, [this](const QString& text) { Word_SearchChange(text); }));
    retranslateUi();
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5() = default;

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField,
                                  int DefaultOperator, pgStyle Style, const QString& OrderField,
                                  const QVariantMap& Params, const LookupCaptions& Captions) {
    return openLookup(
        {SQL, ResultField, DefaultField, DefaultOperator, Style, OrderField, Params, Captions});
}

void TF_PesquisaGlobal5::B_LocalizaClick() {
    const int found = searchWords();
    // A single match clicks OK, which takes that row as the result; several matches move to the
    // first row; none leaves the empty result on screen.
    if (found == 1)
        B_OK()->click();
    else if (found > 1)
        Query->first();
}

void TF_PesquisaGlobal5::Word_SearchChange(const QString& text) {
    // Whitespace alone still enables the button, though the search value is trimmed.
    ui->B_Localiza->setEnabled(!text.isEmpty());
}

void TF_PesquisaGlobal5::FormShow() {
    if (style() == pgWordSearch) {
        ui->Word_Search->setFocus();
        ui->Word_Search->selectAll();
    } else {
        DBGrid1()->setFocus();
    }
}

void TF_PesquisaGlobal5::fillColumnList(int defaultField) {
    WordSearchLookup::fillColumnList(defaultField);
    // Walking backwards keeps the indexes still to visit valid as items are removed. The base
    // selects DefaultField before this, so that position counts ROWID columns too.
    for (int i = ui->ComboBox1->count() - 1; i >= 0; --i)
        if (isRowId(ui->ComboBox1->itemData(i).toString()))
            ui->ComboBox1->removeItem(i);
}

void TF_PesquisaGlobal5::hideRowIdColumns() {
    TDBGrid* grid = DBGrid1();
    // Every column is set, not only ROWID ones, so a column hidden for an earlier statement shows
    // again.
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        grid->setColumnHidden(column, isRowId(grid->fieldNameAt(column)));
}

void TF_PesquisaGlobal5::retranslateUi() {
    WordSearchLookup::retranslateUi();
    ui->retranslateUi(this);
    Pesquisar1()->setText(tr("&Localizar"));
}
