// Times the data set on an invoice-sized list: fetching (median of repeated
// opens, beside the bare libpq floor of the same rows read in the same run),
// the model face painting every cell, marking every row, applying the marks,
// locating. Run against a test server (PG* environment, KORVA_TEST_TEMPLATE):
//   bench_dataset [rows [repetitions]]
#include "framework/data/dataset.h"
#include "framework/data/datasetmodel.h"
#include "framework/data/libpqhandle.h"

#include "testdatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Sorts its own copy (the vector is taken by value) and takes the element at size/2. With the
// default 9 repetitions that is index 4, the true middle. With an even count such as 10 it is
// index 5, the upper of the two middle values; nothing is averaged.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Keeps the first three space-separated fields of /proc/loadavg, the 1, 5 and 15 minute load
// averages, so the timings can be read against how busy the machine was. When the file cannot be
// opened it yields "?".
QByteArray loadAverage() {
    QFile file("/proc/loadavg");
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').mid(0, 3).join(' ')
                                          : QByteArray("?");
}

// The same rows read with libpq alone on the session's handle: the statement
// and every cell's text, nothing converted (the least any reader can cost).
double libpqFloor(const QSqlDatabase& db, const QByteArray& statement) {
    // Borrows the handle of the Qt session that the data sets also use, so the floor and the opens
    // read over the same server connection.
    PGconn* conn = libpqConnection(db.driver());
    QElapsedTimer timer;
    timer.start();
    // The company code is written into the statement text, so it runs through PQexec with no
    // parameters.
    PGresult* result = PQexec(conn, statement.constData());
    // Summing the lengths makes the loop touch every cell's text. The sum is only tested below,
    // never printed.
    std::size_t bytes = 0;
    for (int r = 0; r < PQntuples(result); ++r)
        for (int c = 0; c < PQnfields(result); ++c)
            bytes += std::strlen(PQgetvalue(result, r, c));
    // The clock is read before PQclear, so freeing the result is not part of the time.
    const double elapsed = double(timer.nsecsElapsed());
    PQclear(result);
    // A result with no cell text at all (for example zero rows) is reported as 0 instead of its
    // elapsed time.
    return bytes > 0 ? elapsed : 0;
}

// Runs f once and prints its wall time in milliseconds. The label is left-aligned in 44 columns so
// the report lines up.
template <typename F> void timed(const char* what, F&& f) {
    QElapsedTimer timer;
    timer.start();
    f();
    std::printf("%-44s %8.1f ms\n", what, double(timer.nsecsElapsed()) / 1e6);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Default 20000 rows. The same number feeds generate_series below and the per-row division of
    // the open times.
    const int rows = argc > 1 ? QByteArray(argv[1]).toInt() : 20000;
    TestDatabase db;
    // 21 generated columns, which SEL brings to the 22 printed and read below. Status cycles with
    // g % 3: g=1 gives 'F'/'Fechada', g=2 gives 'C', g=3 gives 'A'. The primary key is on
    // id_cte_fatura, the column the UPDATE's WHERE names.
    db.exec(QStringLiteral(R"(
        create table bench_fatura as
        select g::numeric(15) id_cte_fatura, lpad(g::text, 6, '0') || '/25' numero_fatura,
               localtimestamp(0) - g * interval '1 hour' data_vencimento,
               localtimestamp(0) - g * interval '2 hour' data_emissao,
               localtimestamp(0) data_criacao, 'usuario' usuario_criacao, 1::numeric codigo_empresa,
               case g % 3 when 0 then 'Aberta' when 1 then 'Fechada' else 'Cancelada' end desc_situacao,
               case g % 3 when 0 then 'A' when 1 then 'F' else 'C' end situacao,
               (g % 500)::numeric id_entidade_tomador, 'Cliente ' || (g % 500) tomador,
               'conta ' || g conta_bancaria, 1::numeric codigo_instrucao, repeat('obs ', 10) observacao,
               null::timestamp(0) cancelamento_data, null::varchar cancelamento_motivo,
               null::numeric sequencial_titulo_convertido, 3::numeric id_especie_cobranca,
               7::numeric sequencial_conta_corrente, '0' desconta_quebra_peso,
               (g * 1.37)::numeric(15,2) valor
        from generate_series(1, %1) g;
        alter table bench_fatura add primary key (id_cte_fatura);)")
                .arg(rows));

    TDataSet ds;
    ds.setDatabase(db.database());
    ds.setSql(QStringList{"SELECT 0 SEL, F.* FROM BENCH_FATURA F",
                          "WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA", "ORDER BY F.ID_CTE_FATURA"});
    // Every generated row has codigo_empresa 1, so this parameter lets the fetch return all rows.
    ds.setParam("CODIGO_EMPRESA", 1.0);
    // Only the middle of the three entries is filled: an UPDATE keyed on OLD_ID_CTE_FATURA that
    // sets NUMERO_FATURA and VALOR.
    ds.setUpdateObject({{},
                        {"UPDATE BENCH_FATURA SET NUMERO_FATURA = :NUMERO_FATURA, VALOR = :VALOR",
                         "WHERE ID_CTE_FATURA = :OLD_ID_CTE_FATURA"},
                        {}});
    TDataSetModel* model = ds.model();

    // At least 1, default 9; values below 1 become 1.
    const int repetitions = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 9;
    std::printf("%d rows, %d columns, %d repetitions, load %s\n", rows, 22, repetitions,
                loadAverage().constData());
    {
        // Interleaved, so that both see the same load.
        const QByteArray statement = "SELECT 0 SEL, F.* FROM BENCH_FATURA F "
                                     "WHERE F.CODIGO_EMPRESA = 1 ORDER BY F.ID_CTE_FATURA";
        std::vector<double> floor;
        std::vector<double> open;
        // Each repetition builds a fresh TDataSet, so every open fetches from scratch instead of
        // reusing ds. The timer covers open() alone, not the setup.
        for (int i = 0; i < repetitions; ++i) {
            floor.push_back(libpqFloor(db.database(), statement));
            TDataSet timed;
            timed.setDatabase(db.database());
            timed.setSql(ds.sql());
            timed.setParam("CODIGO_EMPRESA", 1.0);
            QElapsedTimer timer;
            timer.start();
            timed.open();
            open.push_back(double(timer.nsecsElapsed()));
        }
        // Median nanoseconds / 1e3 / rows gives microseconds per row. For example, 40,000,000 ns
        // over 20000 rows gives 2.00 us/row.
        std::printf("%-44s %8.2f us/row (median; libpq floor %.2f us/row)\n",
                    "open (fetch every row)", median(open) / 1e3 / rows,
                    median(floor) / 1e3 / rows);
    }
    {
        QSqlQuery raw(db.database());
        // A scrollable query. The statement is run a second time below because the stepping loop
        // leaves it past the last row.
        raw.setForwardOnly(false);
        timed("driver only: run the statement",
              [&] { raw.exec("SELECT 0 SEL, F.* FROM BENCH_FATURA F"); });
        timed("driver only: step through the rows", [&] {
            while (raw.next()) {
            }
        });
        raw.exec("SELECT 0 SEL, F.* FROM BENCH_FATURA F");
        timed("driver only: read every value", [&] {
            while (raw.next()) {
                // 22 is the column count of this statement: SEL plus the 21 table columns.
                for (int c = 0; c < 22; ++c)
                    raw.value(c);
            }
        });
    }
    timed("open (fetch every row)", [&] { ds.open(); });
    // The format is set after ds is open, so the model pass below paints VALOR through it.
    ds.fieldByName("VALOR").setDisplayFormat("##,###,##0.00");
    // The character total is printed at the end, so the display-text conversions are used.
    qint64 chars = 0;
    timed("model: display text of every cell", [&] {
        for (int r = 0; r < model->rowCount(); ++r) {
            for (int c = 0; c < model->columnCount(); ++c)
                chars += model->index(r, c).data().toString().size();
        }
    });
    timed("mark every row (edit, set, post)", [&] {
        ControlsDisabled off(ds);
        // Each row goes through edit, setting SEL to 1, and post.
        for (ds.first(); !ds.eof(); ds.next()) {
            ds.edit();
            ds.fieldByName("SEL").setValue(1);
            ds.post();
        }
    });
    // Only SEL was changed, and the UPDATE statement does not name that column.
    timed("apply updates (marks only: nothing written)", [&] { ds.applyUpdates(); });
    // The ids run from 1 to rows, so this key is the last row in the ordering.
    timed("locate the last row by key", [&] { ds.locate("ID_CTE_FATURA", double(rows)); });
    timed("cancel updates", [&] { ds.cancelUpdates(); });
    timed("close and open again", [&] { ds.refresh(); });
    std::printf("(%lld characters of display text)\n", chars);
    return 0;
}
