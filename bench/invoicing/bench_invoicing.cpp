// Times the two statements of the invoicing that grow with the company's
// history, at the database: the invoice list of one company and customer, and
// the CT-e a customer may still be invoiced (every row, the first packet the
// selection shows, and every candidate's key that its mark buttons read). Each run prepares the statement
// afresh (as every opening of a screen does) and reads the server's own
// planning and execution time from EXPLAIN (ANALYZE, TIMING OFF); the median of
// the runs is reported, with the plan of the last run. Timing every plan node
// would read the clock twice per row and node, which on a virtual machine costs
// more than the statement itself.
//
//   bench_invoicing [--dbname korva_scale] [--runs 15] [--empresa N] [--tomador ID]
//
// Without --empresa/--tomador the customer with the most invoices is taken
// (the list's worst case); the candidates are timed for the customers at the
// median, the 90th and the 99th percentile of the number of CT-e, and for the
// one with the most. The server comes from the PG* environment.
#include "invoicing/faturacte_sql.h"
#include "invoicing/faturactedetalhecte_sql.h"

#include "framework/data/packetsql.h"
#include "framework/data/sqlparams.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

QTextStream out(stdout);

// A statement without values runs as it is (PREPARE, EXPLAIN EXECUTE and
// DEALLOCATE cannot themselves be prepared); one with values binds them.
QSqlQuery run(QSqlDatabase& db, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery q(db);
    bool ok = false;
    if (values.isEmpty()) {
        ok = q.exec(sql);
    } else if (q.prepare(sql)) {
        for (const QVariant& v : values)
            q.addBindValue(v);
        ok = q.exec();
    }
    if (!ok)
        throw std::runtime_error((sql + "\n" + q.lastError().text()).toStdString());
    return q;
}

QVariant scalar(QSqlDatabase& db, const QString& sql) {
    QSqlQuery q = run(db, sql);
    return q.next() ? q.value(0) : QVariant();
}

// The SQL type an EXECUTE argument is read as, from the value's type.
QString sqlType(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
        return "numeric";
    case QMetaType::LongLong:
        return "bigint";
    case QMetaType::QDate:
        return "date";
    default:
        return "text";
    }
}

// Index names and node types of a plan, depth first.
void collectPlan(const QJsonObject& node, QStringList& nodes, QStringList& indexes) {
    nodes << node.value("Node Type").toString();
    if (node.contains("Index Name"))
        indexes << node.value("Index Name").toString();
    for (const QJsonValue& child : node.value("Plans").toArray())
        collectPlan(child.toObject(), nodes, indexes);
}

struct Result {
    double median = 0;
    double best = 0;
    qint64 rows = 0;
    QStringList nodes;
    QStringList indexes;
};

// One statement with its named parameters, `runs` times. The values reach the
// statement through session settings, so no value is written into SQL text.
Result measure(QSqlDatabase& db, const char* statement, const QVariantMap& params, int runs) {
    const ParsedSql parsed = parseSqlParams(QString::fromUtf8(statement));
    QStringList args;
    for (int i = 0; i < parsed.occurrences.size(); ++i) {
        const QString name = parsed.occurrences.at(i);
        const QVariant value = params.value(name);
        const QString setting = QString("bench.p%1").arg(i + 1);
        run(db, "SELECT set_config(?, ?, false)",
            {setting, value.isNull() ? QString() : value.toString()});
        args << QString("CAST(nullif(current_setting('%1'), '') AS %2)")
                    .arg(setting, sqlType(value));
    }
    const QString explain =
        "EXPLAIN (ANALYZE, TIMING OFF, BUFFERS, FORMAT JSON) EXECUTE bench_stmt(" +
        args.join(", ") + ")";

    Result r;
    std::vector<double> times;
    for (int i = 0; i <= runs; ++i) { // the first run warms the cache and is not counted
        run(db, "PREPARE bench_stmt AS " + parsed.text);
        const QString json = scalar(db, explain).toString();
        run(db, "DEALLOCATE bench_stmt");
        const QJsonObject top = QJsonDocument::fromJson(json.toUtf8()).array().at(0).toObject();
        if (i == 0)
            continue;
        times.push_back(top.value("Execution Time").toDouble() +
                        top.value("Planning Time").toDouble());
        if (i == runs) {
            const QJsonObject plan = top.value("Plan").toObject();
            r.rows = plan.value("Actual Rows").toInteger();
            collectPlan(plan, r.nodes, r.indexes);
        }
    }
    std::sort(times.begin(), times.end());
    r.median = times[times.size() / 2];
    r.best = times.front();
    return r;
}

void report(const QString& title, const Result& r) {
    out << title << "\n"
        << QString("  rows %1, median %2 ms (best %3 ms), planning + execution at the server\n")
               .arg(r.rows)
               .arg(r.median, 0, 'f', 2)
               .arg(r.best, 0, 'f', 2)
        << "  indexes: " << (r.indexes.isEmpty() ? "none" : r.indexes.join(", ")) << "\n"
        << "  nodes: " << r.nodes.join(" > ") << "\n";
    out.flush();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser cli;
    cli.addHelpOption();
    cli.addOption({"dbname", "Database (default korva_scale).", "name", "korva_scale"});
    cli.addOption({"runs", "Measured runs per statement (default 15).", "n", "15"});
    cli.addOption({"empresa", "Company of the list.", "code"});
    cli.addOption({"tomador", "Paying customer (id_entidade).", "id"});
    cli.process(app);

    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL");
    db.setHostName(qEnvironmentVariable("PGHOST"));
    db.setPort(qEnvironmentVariableIntValue("PGPORT") ? qEnvironmentVariableIntValue("PGPORT")
                                                      : 5432);
    db.setUserName(qEnvironmentVariable("PGUSER"));
    db.setDatabaseName(cli.value("dbname"));
    if (!db.open()) {
        out << "cannot connect: " << db.lastError().text() << "\n";
        return 1;
    }
    try {
        const int runs = std::max(1, cli.value("runs").toInt());
        out << "CT-e: " << scalar(db, "SELECT count(*) FROM korva_fis.cte").toLongLong()
            << ", invoices: "
            << scalar(db, "SELECT count(*) FROM korva_fis.cte_fatura").toLongLong()
            << ", runs: " << runs << "\n";

        double empresa = cli.value("empresa").toDouble();
        double tomador = cli.value("tomador").toDouble();
        if (!cli.isSet("empresa") || !cli.isSet("tomador")) {
            QSqlQuery q =
                run(db, "SELECT codigo_empresa, id_entidade_tomador FROM korva_fis.cte_fatura "
                        "GROUP BY 1, 2 ORDER BY count(*) DESC LIMIT 1");
            if (!q.next())
                throw std::runtime_error("the database holds no invoices");
            empresa = q.value(0).toDouble();
            tomador = q.value(1).toDouble();
        }
        const QVariantMap lista{{"TEXTO_ABERTA", "Aberta"},
                                {"TEXTO_FECHADA", "Fechada"},
                                {"TEXTO_CANCELADA", "Cancelada"},
                                {"CODIGO_EMPRESA", empresa},
                                {"TOMADOR", tomador},
                                {"FILTRA_DATA", 0.0},
                                {"DATA_INICIO", QVariant(QMetaType(QMetaType::QDate))},
                                {"DATA_FINAL", QVariant(QMetaType(QMetaType::QDate))},
                                {"ABERTAS", "S"},
                                {"FECHADAS", "S"},
                                {"CANCELADAS", "S"}};
        const auto numero = [](double v) { return QString::number(v, 'f', 0); };
        const qint64 faturasDoTomador =
            scalar(db,
                   QString("SELECT count(*) FROM korva_fis.cte_fatura WHERE codigo_empresa = %1 "
                           "AND id_entidade_tomador = %2")
                       .arg(numero(empresa), numero(tomador)))
                .toLongLong();
        report(QString("Invoice list, company %1, customer %2 (%3 invoices), every status")
                   .arg(numero(empresa), numero(tomador))
                   .arg(faturasDoTomador),
               measure(db, FaturaCteSql::MainTable, lista, runs));

        // Pairs of company and paying customer, by the number of CT-e.
        QList<std::pair<double, double>> clientes;
        const QString porTamanho = "SELECT codigo_empresa, id_tomador, count(*) AS n "
                                   "FROM korva_fis.cte WHERE id_tomador IS NOT NULL GROUP BY 1, 2";
        const auto par = [&](const QString& sql) {
            QSqlQuery p = run(db, sql);
            return p.next() ? std::pair{p.value(0).toDouble(), p.value(1).toDouble()}
                            : std::pair{0.0, 0.0};
        };
        if (cli.isSet("tomador")) {
            clientes << std::pair{empresa, cli.value("tomador").toDouble()};
        } else {
            for (const char* fracao : {"0.5", "0.9", "0.99"})
                clientes << par("SELECT codigo_empresa, id_tomador FROM (" + porTamanho +
                                ") s ORDER BY n, codigo_empresa, id_tomador "
                                "OFFSET (SELECT floor(count(*) * " +
                                QString::fromLatin1(fracao) + ") FROM (" + porTamanho +
                                ") c) LIMIT 1");
            clientes << par(porTamanho + " ORDER BY count(*) DESC LIMIT 1");
        }
        const QString sql = QString::fromUtf8(FaturaCteDetalheCteSql::qrySelecionaCte);
        const QByteArray pacote =
            PacketSql::statement(sql, "*", {}, false, true).toUtf8();
        const QByteArray chaves =
            PacketSql::statement(sql, "\"id_cte\"", {}, false, false).toUtf8();
        for (const auto& [empresaCliente, cliente] : clientes) {
            const qint64 ctes =
                scalar(db, QString("SELECT count(*) FROM korva_fis.cte WHERE codigo_empresa = %1 "
                                   "AND id_tomador = %2")
                               .arg(numero(empresaCliente), numero(cliente)))
                    .toLongLong();
            const QVariantMap candidatos{{"TEXTO_COMPLEMENTAR", "CTe Complementar"},
                                         {"CODIGO_EMPRESA", empresaCliente},
                                         {"ID_TOMADOR", cliente},
                                         {"NUMERO_CTE", 0.0},
                                         {"PRODUTO", QVariant(QMetaType(QMetaType::QString))},
                                         {"DATA_INICIO", QVariant(QMetaType(QMetaType::QDate))},
                                         {"DATA_FINAL", QVariant(QMetaType(QMetaType::QDate))},
                                         {PacketSql::kRowsParam, qlonglong(500)}};
            const QString quem = QString("company %1, customer %2 (%3 CT-e), no filter")
                                     .arg(numero(empresaCliente), numero(cliente))
                                     .arg(ctes);
            report("CT-e candidates, every row, " + quem,
                   measure(db, FaturaCteDetalheCteSql::qrySelecionaCte, candidatos, runs));
            report("CT-e candidates, first packet of 500, " + quem,
                   measure(db, pacote.constData(), candidatos, runs));
            report("CT-e candidates, every key, " + quem,
                   measure(db, chaves.constData(), candidatos, runs));
        }
    } catch (const std::exception& e) {
        out << "failed: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
