// Times the printed freight invoice: reading qryFatura and rendering ppFatura
// to a PDF file, for one invoice of 1,000 CT-e and for 100 invoices of 20 CT-e
// printed together. The CT-e and invoices are generated inside a transaction
// that is rolled back at the end, so the database is left as it was; the
// generation skips the invoice triggers (it needs a superuser session).
//
//   bench_invoicing_print [--dbname korva_template] [--runs 5]
//
// The database must hold the test fixtures (scripts/db-build NAME fixtures);
// the server comes from the PG* environment. Reports the fastest, median and
// slowest run of each step and of the two together.
#include "invoicing/faturacteimpressao_sql.h"
#include "invoicing/faturaimpressaoopcoes.h"
#include "invoicing/relatoriofatura.h"

#include "framework/data/dataset.h"
#include "framework/report/reportdocument.h"
#include "framework/report/reportoutput.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

QTextStream out(stdout);

// Any failing statement throws with its SQL and error text. main catches it and returns 1.
void exec(QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw std::runtime_error((sql + "\n" + q.lastError().text()).toStdString());
}

// CT-e 200001.. of customer 1001 (company 1), with trip rows and two shipped
// invoices each; invoice 300000 holds the first 1,000, invoices 300001..300100
// hold 20 each of the next 2,000.
void geraDados(QSqlDatabase& db) {
    // SET LOCAL lasts only to the end of the transaction that main opens with BEGIN. In replica
    // role the tables' ordinary triggers do not fire. It is set back to origin once the rows are
    // in.
    exec(db, "SET LOCAL session_replication_role = replica");
    // 3000 CT-e with ids 200001 to 203000. Their trip ids, 300001 to 303000, are the ids of the
    // trip rows below.
    exec(db, R"(INSERT INTO korva_fis.cte (id_cte, codigo_empresa, id_cte_viagem, numero_documento,
                serie, data_emissao, situacao, origem, tipo_cte, tomador_papel, emitente_id_entidade,
                remetente_id_entidade, destinatario_id_entidade, remetente_cidade, remetente_uf,
                recebedor_cidade, recebedor_uf, produto_predominante, valor_prestacao_servico_total,
                valor_prestacao_serv_receber, valor_quebra_peso, valor_ganho_peso, icms_valor)
         SELECT 200000 + g, 1, 300000 + g, 100000 + g, '1',
                timestamp '2025-03-01' + (g % 28) * interval '1 day', 'A', 'A', g % 4, 0, 1101, 1001,
                1105, 'Rio Verde', 'GO', 'Santos', 'SP', 'SOJA EM GRAOS', 4000 + g % 997,
                4000 + g % 997, -(g % 50), 0, 480
           FROM generate_series(1, 3000) g)");
    exec(db,
         R"(INSERT INTO korva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte, id_cte_pedido,
                id_modelo_documento, quantidade_carga, peso_chegada, valor_cte_utilizado,
                carta_frete_seguro_valor, valor_despesas_seguro)
         SELECT 200000 + g, 200000 + g, 11001, 57, 30000 + g, 29950 + g, NULL, 12.34, 25
           FROM generate_series(1, 3000) g)");
    // Two rows per CT-e: g=1 gives ids 200002 and 200003 (n 0 and 1), and each later g gives the
    // next two ids.
    exec(db, R"(INSERT INTO korva_fis.cte_nota_embarque (id_cte_nota_embarque, id_cte, numero_nota)
         SELECT 200000 + g * 2 + n, 200000 + g, 500000 + g * 2 + n
           FROM generate_series(1, 3000) g, generate_series(0, 1) n)");
    // generate_series(0, 100) gives 101 invoices, 300000 to 300100.
    exec(db, R"(INSERT INTO korva_fis.cte_fatura (id_cte_fatura, numero_fatura, data_vencimento,
                data_emissao, codigo_empresa, situacao, id_entidade_tomador,
                sequencial_conta_corrente, codigo_instrucao, id_especie_cobranca, observacao)
         SELECT 300000 + f, lpad((300000 + f)::text, 6, '0') || '/25', '2025-04-30', '2025-04-01',
                1, 'A', 1001, 22, 1, 42, 'Fretes de soja da safra 2024/2025.'
           FROM generate_series(0, 100) f)");
    // g up to 1000 goes to 300000. After that, (g - 1001) / 20 + 1 is added: g=1001 and g=1020
    // give 300001, g=1021 gives 300002, and g=3000 gives 300000 + 99 + 1 = 300100.
    exec(db, R"(INSERT INTO korva_fis.cte_fatura_item (id_cte_fatura_item, id_cte_fatura, id_cte)
         SELECT 200000 + g, CASE WHEN g <= 1000 THEN 300000 ELSE 300000 + (g - 1001) / 20 + 1 END,
                200000 + g
           FROM generate_series(1, 3000) g)");
    exec(db, "SET LOCAL session_replication_role = origin");
}

// Replaces the rows under chave 1 with the numbers primeira to ultima. For example, 300001 and
// 300100 insert 100 rows, replacing the single 300000 row of the first measurement.
void chaves(QSqlDatabase& db, int primeira, int ultima) {
    exec(db, "DELETE FROM korva.clausula_in WHERE chave = 1");
    exec(db, QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) "
                            "SELECT 1, f FROM generate_series(%1, %2) f")
                 .arg(primeira)
                 .arg(ultima));
}

// Milliseconds per run, with the query and the PDF at the same index for the same run.
struct Medida {
    std::vector<double> consulta, pdf;
};

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void mede(const QString& nome, QSqlDatabase& db, int primeira, int ultima, int rodadas,
          const QString& pasta) {
    // The key range is written once, before all runs of this measurement.
    chaves(db, primeira, ultima);
    TDataSet qry;
    qry.setDatabase(db);
    qry.setSql(QString::fromUtf8(FaturaCteImpressaoSql::qryFatura));
    RelatorioFatura relatorio(&qry);
    const OpcoesImpressaoFatura opcoes;
    Medida m;
    int paginas = 0;
    // Every run reopens the query and writes the PDF again, overwriting the same file in the
    // folder.
    for (int i = 0; i < rodadas; ++i) {
        QElapsedTimer t;
        t.start();
        AbreQryFatura(qry, opcoes, 1);
        m.consulta.push_back(t.nsecsElapsed() / 1e6);
        // prepara falls between the two timings: the restart below begins the PDF time after it.
        relatorio.prepara(opcoes, QImage(), "bench", QDateTime::currentDateTime());
        const QString arquivo = pasta + "/fatura.pdf";
        t.restart();
        const TReportDocument documento = generateReport(relatorio.ppFatura);
        writeDocumentToPdf(documento, arquivo);
        m.pdf.push_back(t.nsecsElapsed() / 1e6);
        // The page count of the last run is the one reported.
        paginas = documento.pageCount();
    }
    const auto faixa = [](const std::vector<double>& v) {
        const auto [menor, maior] = std::minmax_element(v.begin(), v.end());
        return QStringLiteral("min %1 ms, median %2 ms, max %3 ms")
            .arg(*menor, 0, 'f', 1)
            .arg(mediana(v), 0, 'f', 1)
            .arg(*maior, 0, 'f', 1);
    };
    // Each run's total is its own query plus PDF time, so the total's median is not the sum of the
    // two medians.
    std::vector<double> total(m.consulta.size());
    for (size_t i = 0; i < total.size(); ++i)
        total[i] = m.consulta[i] + m.pdf[i];
    out << nome << ": " << qry.recordCount() << " rows, " << paginas << " pages"
        << "\n  query  " << faixa(m.consulta) << "\n  PDF    " << faixa(m.pdf) << "\n  total  "
        << faixa(total) << " (" << rodadas << " runs)\n";
    out.flush();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Set before any report is built, so the report formats numbers and dates in the Brazilian
    // Portuguese locale.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"dbname", "database with the test fixtures", "name", "korva_template"});
    parser.addOption({"runs", "runs of each step", "n", "5"});
    parser.process(app);

    // No host, port or user is set, so the driver falls back to libpq's PG* environment defaults.
    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "bench");
    db.setDatabaseName(parser.value("dbname"));
    if (!db.open()) {
        out << "cannot connect: " << db.lastError().text() << "\n";
        return 1;
    }
    try {
        // The temporary folder and the PDF in it are removed when the try block is left.
        QTemporaryDir pasta;
        // BEGIN is sent on the same connection, so the SET LOCAL and every insert belong to one
        // transaction, which the ROLLBACK below discards.
        exec(db, "BEGIN");
        geraDados(db);
        const int rodadas = std::max(1, parser.value("runs").toInt());
        // Invoice 300000 alone (1,000 CT-e), then invoices 300001 to 300100 (20 CT-e each).
        mede("1 invoice of 1,000 CT-e", db, 300000, 300000, rodadas, pasta.path());
        mede("100 invoices of 20 CT-e", db, 300001, 300100, rodadas, pasta.path());
        exec(db, "ROLLBACK");
    } catch (const std::exception& e) {
        out << e.what() << "\n";
        return 1;
    }
    return 0;
}
