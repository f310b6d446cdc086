// Renders the screens of the framework offscreen into PNG files, for looking
// at them (not a test): ui_screenshots <folder>. Needs the test server and
// template of scripts/test.

#include "framework/data/dataset.h"
#include "framework/data/dbedit.h"
#include "framework/data/dbgrid.h"
#include "framework/data/dbmemo.h"
#include "framework/ui/detailgrid5.h"
#include "framework/ui/entrygrid5.h"
#include "modalhelper.h"
#include "modulesession.h"
#include "module/errors/erro.h"
#include "module/errors/processarcontabilizacaoinconsistencia.h"

#include <QApplication>
#include <QDir>
#include <QFormLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// An invoice list screen built in code. Its grid is bound to the main table, a title click goes to
// the base's CliqueTituloCxGrid, and the grid is also assigned to cxGridTV so that the base works
// with the same grid.
class SampleList : public TF_EntryGrid5 {
public:
    SampleList()
    {
        setWindowTitle("Faturas");
        resize(820, 420);
        // The query is given as separate lines, with the ORDER BY on its own line after a marker
        // comment line.
        MainTable->setSql(QStringList{
            "SELECT * FROM (SELECT id_cte_fatura, numero_fatura, data_emissao, data_vencimento,",
            "  situacao FROM korva_fis.cte_fatura) t", "/* Clausula ORDER BY */",
            "ORDER BY id_cte_fatura"});
        grid = new TDBGrid;
        grid->setDataSet(MainTable);
        const QList<QPair<QString, QString>> columns{{"ID_CTE_FATURA", "ID"},
                                                     {"NUMERO_FATURA", "Fatura"},
                                                     {"DATA_EMISSAO", "Emissão"},
                                                     {"DATA_VENCIMENTO", "Vencimento"},
                                                     {"SITUACAO", "Situação"}};
        for (const auto& [field, caption] : columns) {
            TGridColumn c;
            c.fieldName = field;
            c.caption = caption;
            c.width = 140;
            grid->addColumn(c);
        }
        grid->OnTitleClick = [this](TDBGrid* g, int column) { CliqueTituloCxGrid(g, column); };
        cxGridTV = grid;
        setClientWidget(grid);
    }
    TDBGrid* grid;
};

class SampleDetail : public TF_DetailGrid5 {
public:
    SampleDetail()
    {
        setWindowTitle("Fatura");
        resize(520, 300);
        auto* content = new QWidget;
        auto* form = new QFormLayout(content);
        numero = new TDBEdit;
        vencimento = new TDBEdit;
        observacao = new TDBMemo;
        form->addRow("Número Fatura", numero);
        form->addRow("Data Vencimento", vencimento);
        form->addRow("Observação", observacao);
        setClientWidget(content);
        // Data fields are bound only when the form is shown, then FormShow runs.
        OnShow = [this] {
            numero->setDataField(MainTable, "NUMERO_FATURA");
            vencimento->setDataField(MainTable, "DATA_VENCIMENTO");
            observacao->setDataField(MainTable, "OBSERVACAO");
            FormShow();
        };
        FirstTabField = numero;
    }
    TDBEdit* numero;
    TDBEdit* vencimento;
    TDBMemo* observacao;
};

// Waits five event-loop turns, then renders the widget to a pixmap and writes it as "name.png" in
// the folder.
void save(QWidget* w, const QString& folder, const QString& name)
{
    // Views lay themselves out on the next turns of the event loop.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    w->grab().save(QDir(folder).filePath(name + ".png"));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The folder is the first argument, or the current directory when none is given.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    ModuleSession session;

    SampleList list;
    list.show();
    list.grid->setFocus();
    save(&list, folder, "list");

    SampleDetail detail;
    // Must be registered before AlteraRegistro, which opens the detail modally and blocks. The
    // callback saves the shot, then triggers Sair1 to close the window so that the call returns.
    onNextModal([&](QWidget* w) {
        save(w, folder, "detail");
        w->findChild<QAction*>("Sair1")->trigger();
    });
    detail.AlteraRegistro(*list.MainTable);

    TF_Erro erro;
    // Translate shows its error window modally; it is closed after the shot.
    onNextModal([&](QWidget* w) {
        save(w, folder, "error");
        w->close();
    });
    erro.Translate(nullptr, "ERROR:  update or delete on table \"cte_fatura\" violates foreign key "
                            "constraint \"cte_fatura_item_fatura_fk\"");

    // Inserts a row stamped with the current time, so that the inconsistency window has content to
    // show.
    session.db().exec("INSERT INTO korva_fis.inconsistencia_contabilizacao (codigo_empresa, data,"
                      " chave, especie, documento, descricao_erro) VALUES (1, LOCALTIMESTAMP(0), 12,"
                      " 'FATURA CT-E', '000012/25', 'Período contábil fechado até 31/01/2025: o"
                      " título da fatura 000012/25 não pode ser lançado em 15/01/2025.')");
    TF_ProcessarContabilizacaoInconsistencia inconsistencias;
    inconsistencias.Q_Inconsistencia->open();
    inconsistencias.show();
    save(&inconsistencias, folder, "inconsistencies");
    // Returns without running app.exec(); the windows live only long enough for their shots.
    return 0;
}
