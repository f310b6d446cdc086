// Times what a billing clerk waits for in the CT-e selection, on the real
// screens (offscreen) and the scale data: the invoice detail of the company
// and customer with the most billable CT-e is opened, then, `runs` times,
// "Inclui CT-e" is pressed until the selection's grid paints for the first
// time, "Selecionar Todos" and "Desmarcar Todos" are pressed until the grid
// paints again, and the dialog is left without linking anything. Beside each
// median: the bare libpq floor of the same statements and rows, read in the
// same run on a connection of its own, and the load average.
//
//   bench_selecao [--dbname korva_scale] [--runs 15]
//
// The server comes from the PG* environment.
#include "invoicing/fatura_cte.h"
#include "invoicing/faturactedetalhe.h"
#include "invoicing/faturactedetalhecte.h"
#include "invoicing/faturactedetalhecte_sql.h"

#include "framework/data/dataset.h"
#include "framework/data/dbgrid.h"
#include "framework/data/packetsql.h"
#include "framework/data/sqlparams.h"
#include "framework/lookup/pesquisaglobal5.h"
#include "framework/ui/guard.h"
#include "framework/ui/messagebox.h"
#include "modalhelper.h"
#include "module/datamodule.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// An empty list gives 0, so a step that gathered no times prints 0 instead of indexing an empty
// vector. Otherwise it takes the element at size/2, the upper middle for even counts.
double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// First three fields of /proc/loadavg, or "?" when the file cannot be opened.
QByteArray loadAverage() {
    QFile file("/proc/loadavg");
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').mid(0, 3).join(' ')
                                          : QByteArray("?");
}

// Marks the first paint of a widget after arm().
class PaintWatch : public QObject {
public:
    // Watches the given widget (the grid's viewport below) through an event filter. The watch must
    // outlive every wait on painted().
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    // Call immediately before the action being timed. It clears the flag and restarts the clock
    // together.
    void arm() {
        m_painted = false;
        m_clock.start();
    }
    bool painted() const { return m_painted; }
    double elapsedMs() const { return m_elapsedMs; }

protected:
    // Only the first Paint after arm() is recorded. Returning false lets the widget paint as
    // usual.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            m_elapsedMs = double(m_clock.nsecsElapsed()) / 1e6;
        }
        return false;
    }

private:
    QElapsedTimer m_clock;
    // Starts true, so paints that arrive before the first arm() are ignored.
    bool m_painted = true;
    double m_elapsedMs = 0;
};

// A statement with named parameters run through libpq alone, every cell's
// text touched: the least any client can spend on those rows.
class LibpqFloor {
public:
    // Opens a connection of its own, apart from the Qt session. Check ok() before run().
    explicit LibpqFloor(const QByteArray& conninfo)
        : m_conn(PQconnectdb(conninfo.constData())) {}
    ~LibpqFloor() { PQfinish(m_conn); }
    bool ok() const { return PQstatus(m_conn) == CONNECTION_OK; }

    // Milliseconds, and the rows read.
    double run(const QString& sql, const QVariantMap& values, int* rows = nullptr) {
        // parsed.text is the statement sent. occurrences holds one name per occurrence, in order,
        // so a name used twice is bound twice.
        const ParsedSql parsed = parseSqlParams(sql);
        std::vector<QByteArray> texts;
        std::vector<const char*> params;
        for (const QString& name : parsed.occurrences) {
            // Names are upper-cased before lookup, so the map's keys must be upper case, as in
            // valores below.
            const QVariant v = values.value(name.toUpper());
            // A null variant becomes a null QByteArray and then a null pointer, which libpq sends
            // as SQL NULL. Every other value is sent as text.
            texts.push_back(v.isNull() ? QByteArray() : v.toString().toUtf8());
        }
        for (size_t i = 0; i < texts.size(); ++i)
            params.push_back(texts[i].isNull() ? nullptr : texts[i].constData());
        const QByteArray text = parsed.text.toUtf8();
        QElapsedTimer clock;
        clock.start();
        // No parameter types are given, so the server infers them. Results come back in text
        // format (the trailing 0).
        PGresult* result = PQexecParams(m_conn, text.constData(), int(params.size()), nullptr,
                                        params.data(), nullptr, nullptr, 0);
        std::size_t bytes = 0;
        for (int r = 0; r < PQntuples(result); ++r)
            for (int c = 0; c < PQnfields(result); ++c)
                bytes += std::strlen(PQgetvalue(result, r, c));
        // The clock stops before the status check and PQclear, so neither is counted.
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        // A failed statement is only reported on stderr. Its time is still returned and counted.
        if (PQresultStatus(result) != PGRES_TUPLES_OK)
            std::fprintf(stderr, "floor: %s\n", PQresultErrorMessage(result));
        if (rows)
            *rows = PQntuples(result);
        PQclear(result);
        // Running total across calls. The strlen loop above exists so that every cell's text is
        // actually read.
        m_bytesRead += bytes;
        return ms;
    }

private:
    PGconn* m_conn;
    std::size_t m_bytesRead = 0;
};

// Ends the program through qFatal when the named widget is absent, so callers can use the pointer
// without checking it.
template <typename T> T* child(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

} // namespace

int main(int argc, char** argv) {
    // Runs without a display unless the caller chose a platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser cli;
    cli.addHelpOption();
    cli.addOption({"dbname", "Database (default korva_scale).", "name", "korva_scale"});
    cli.addOption({"runs", "Measured runs (default 15).", "n", "15"});
    cli.process(app);
    // At least 1 run; values below 1 become 1.
    const int runs = std::max(1, cli.value("runs").toInt());

    // A named connection ("bench"), which the data module adopts below so the screens use it.
    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "bench");
    db.setHostName(qEnvironmentVariable("PGHOST"));
    db.setPort(qEnvironmentVariableIntValue("PGPORT") ? qEnvironmentVariableIntValue("PGPORT")
                                                      : 5432);
    db.setUserName(qEnvironmentVariable("PGUSER"));
    db.setDatabaseName(cli.value("dbname"));
    if (!db.open()) {
        std::printf("cannot connect: %s\n", qPrintable(db.lastError().text()));
        return 1;
    }
    // Only dbname is given. Host, port and user come from libpq's PG* environment defaults,
    // matching the Qt session opened from the same variables.
    LibpqFloor floor(QByteArray("dbname=") + cli.value("dbname").toUtf8());
    if (!floor.ok()) {
        std::printf("cannot connect with libpq\n");
        return 1;
    }

    // The module is published through the global and adopts the session. The end of main undoes
    // this in reverse: release, then clear the global.
    TDataModule_Library module;
    DataModule_Library = &module;
    module.adopt(db);
    // Errors and message boxes are printed instead of shown. The answerer picks No when it is
    // offered and Ok otherwise, so no box waits for a click.
    setErrorHandler([](QObject*, const QString& m) { std::printf("error: %s\n", qPrintable(m)); });
    setMessageAnswerer([](const MessageRequest& r) {
        std::printf("box: %s\n", qPrintable(r.text));
        return r.buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
    });

    // The open invoice of the company and customer with the most billable CT-e.
    QSqlQuery q(db);
    // Finds the company and customer with the most faturavel CT-e, then that customer's open ('A')
    // invoice with the lowest id. The count n is printed as the number of candidates.
    q.exec("SELECT f.id_cte_fatura, f.codigo_empresa, f.id_entidade_tomador, c.n "
           "FROM (SELECT codigo_empresa, id_tomador, count(*) AS n FROM korva_fis.cte "
           "      WHERE faturavel GROUP BY 1, 2 ORDER BY 3 DESC LIMIT 1) c "
           "JOIN korva_fis.cte_fatura f ON f.codigo_empresa = c.codigo_empresa "
           " AND f.id_entidade_tomador = c.id_tomador AND f.situacao = 'A' "
           "ORDER BY f.id_cte_fatura LIMIT 1");
    if (!q.next()) {
        std::printf("no open invoice of the largest customer\n");
        return 1;
    }
    const double fatura = q.value(0).toDouble();
    const double empresa = q.value(1).toDouble();
    const double tomador = q.value(2).toDouble();
    const qint64 candidatos = q.value(3).toLongLong();
    // The company is passed to pkg_korva.set_empresa before any screen is created.
    QSqlQuery(db).exec(QString("SELECT pkg_korva.set_empresa(%1)").arg(empresa));

    TF_PesquisaGlobal5 pesquisa;
    F_PesquisaGlobal5 = &pesquisa;
    auto* lista = new TF_Fatura_CTe;
    lista->show();
    // The company's open invoices.
    child<QAbstractButton>(lista, "cbAbertas")->setChecked(true);
    child<QAbstractButton>(lista, "cbFechadas")->setChecked(false);
    child<QAbstractButton>(lista, "cbcanceladas")->setChecked(false);
    child<QAbstractButton>(lista, "B_Localiza")->click();
    if (!lista->MainTable->locate("ID_CTE_FATURA", fatura)) {
        std::printf("invoice %.0f not listed\n", fatura);
        return 1;
    }

    // One time per measured run for each step. linhas keeps the row count of the selection's
    // query, which later sizes the floor's packet.
    std::vector<double> abre, todos, nenhum;
    int linhas = 0;
    // Registered before B_Altera is clicked, so this handler drives the detail window that the
    // click opens.
    onNextModal(
        [&](QWidget* detalhe) {
            auto* selecao = F_FaturaCTeDetalheCTe;
            // One watch on the grid's viewport serves every run, because the same selection form
            // is reused.
            PaintWatch pintura(child<TDBGrid>(selecao, "cxgSelecionaCTe")->viewport());
            // runs + 1 passes; pass 0 is run but its times are dropped.
            for (int run = 0; run <= runs; ++run) { // the first run warms the caches
                // Set up before B_AdicionaCte is clicked. The arm() just before the click makes
                // "abre" span from the click to the grid's first paint.
                onNextModal([&](QWidget* janela) {
                    if (!QTest::qWaitFor([&] { return pintura.painted(); }, 10000))
                        std::printf("the selection never painted\n");
                    if (run > 0)
                        abre.push_back(pintura.elapsedMs());
                    // Read after the first paint: the rows the selection's query holds. This
                    // becomes the packet size the floor reads.
                    linhas = selecao->qrySelecionaCte->recordCount();
                    // Both mark buttons are timed alike: arm, click, then wait up to 10 s for the
                    // next paint.
                    for (auto [botao, tempos] : {std::pair{"b_SelecionarTodos", &todos},
                                                 std::pair{"b_DesmarcarTodos", &nenhum}}) {
                        pintura.arm();
                        child<QAbstractButton>(janela, botao)->click();
                        if (!QTest::qWaitFor([&] { return pintura.painted(); }, 10000))
                            std::printf("%s: no paint\n", botao);
                        if (run > 0)
                            tempos->push_back(pintura.elapsedMs());
                    }
                    // Leaves the selection without linking anything and returns to the detail for
                    // the next pass.
                    child<QAbstractButton>(janela, "B_Sair")->click();
                });
                pintura.arm();
                child<QAbstractButton>(detalhe, "B_AdicionaCte")->click();
            }
            // After the last pass, leaves the detail so B_Altera's click can return.
            child<QAbstractButton>(detalhe, "B_Sair")->click();
        },
        30000);
    child<QAbstractButton>(lista, "B_Altera")->click();

    // The floor: the same first packet, and for the mark buttons the packet
    // again plus every candidate's key, read by libpq alone.
    const QString sql = QString::fromUtf8(FaturaCteDetalheCteSql::qrySelecionaCte);
    // The same values the screen binds, with upper-case keys as LibpqFloor looks them up. The rows
    // parameter is linhas, so the floor reads as many rows as the screen's first packet.
    const QVariantMap valores{{"TEXTO_COMPLEMENTAR", "CTe Complementar"},
                              {"CODIGO_EMPRESA", empresa},
                              {"ID_TOMADOR", tomador},
                              {"NUMERO_CTE", 0},
                              {PacketSql::kRowsParam, linhas}};
    const QString pacote = PacketSql::statement(sql, "*", {}, false, true);
    // The same statement reduced to the "id_cte" column, the keys the mark buttons read.
    const QString chaves = PacketSql::statement(sql, "\"id_cte\"", {}, false, false);
    std::vector<double> pisoPacote, pisoTodos;
    int nChaves = 0;
    // Again runs + 1 passes, with pass 0 dropped.
    for (int run = 0; run <= runs; ++run) {
        const double p = floor.run(pacote, valores);
        // nChaves is overwritten on each pass, so the last pass's key count is printed.
        const double k = floor.run(chaves, valores, &nChaves);
        if (run > 0) {
            pisoPacote.push_back(p);
            pisoTodos.push_back(p + k);
        }
    }

    // Reports the server's jit setting, which can change the planning and execution time of the
    // statements.
    QSqlQuery jit(db);
    jit.exec("SELECT current_setting('jit')");
    jit.next();
    std::printf("invoice %.0f, company %.0f, customer %.0f: %lld candidates, first packet %d "
                "rows; %d runs, jit %s, load %s\n",
                fatura, empresa, tomador, candidatos, linhas, runs,
                qPrintable(jit.value(0).toString()), loadAverage().constData());
    std::printf("%-44s %8.1f ms median (libpq floor %.1f ms)\n",
                "\"Inclui CT-e\" to the first paint", median(abre), median(pisoPacote));
    std::printf("%-44s %8.1f ms median (libpq floor %.1f ms, %d keys)\n",
                "\"Selecionar Todos\" to the paint", median(todos), median(pisoTodos), nChaves);
    std::printf("%-44s %8.1f ms median (libpq floor %.1f ms)\n",
                "\"Desmarcar Todos\" to the paint", median(nenhum), median(pisoPacote));
    delete lista;
    F_PesquisaGlobal5 = nullptr;
    module.release();
    DataModule_Library = nullptr;
    return 0;
}
