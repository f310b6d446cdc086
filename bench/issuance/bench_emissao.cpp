// Times the slip issuance at the database: one title from GerarBoleto to its
// stored slip (slip data, nosso número, filling, render, store), one title of
// every bank the database has an account for, and a run over many titles
// under key 10 with the batch merged at the end, with the share of each step
// measured in passes of its own over the same titles.
//
//   bench_emissao --dbname DB [--titulos 1000] [--repeticoes 20]
//
// The database is changed (titles and slips are added): give it a copy. The
// server comes from the PG* environment. Files are written to the user's
// private folder; nothing is opened or printed.
#include "boleto/banks/motor.h"
#include "boleto/issuance/edocimpressaoboleto.h"
#include "boleto/issuance/edocimpressaoboleto_sql.h"
#include "boleto/issuance/gravaboleto.h"
#include "boleto/issuance/nossonumero.h"
#include "boleto/issuance/preenchimento.h"
#include "boleto/slip/gerarpdf.h"
#include "framework/data/dataset.h"
#include "framework/ui/messagebox.h"
#include "module/datamodule.h"
#include "module/desktopshell.h"
#include "module/fileroutines.h"
#include "module/textroutines.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// Shared stdout stream for every result line and for the "caixa:" lines the message answerer
// prints.
QTextStream out(stdout);

// Desktop shell whose open and print both report success and do nothing; main installs it so the
// issued slip files are neither opened nor printed.
class ShellMudo : public DesktopShell {
public:
    bool open(const QString&) override { return true; }
    bool print(const QString&) override { return true; }
};

// Runs the statement on Database1 and throws std::runtime_error carrying the statement and the
// server error, which main's catch prints before returning 1. It then steps to the first row, so
// callers read value(0) at once; when there is no row the query is left invalid, which
// tituloDoBanco tests with isValid.
QSqlQuery sql(const QString& texto) {
    QSqlQuery q(DataModule_Library->Database1());
    if (!q.exec(texto))
        throw std::runtime_error((texto + ": " + q.lastError().text()).toStdString());
    q.next();
    return q;
}

// Replaces the titles stored under key 10 in korva.clausula_in. The old rows are deleted first,
// and the new ones go in batches of 500 per INSERT, so 1,000 titles take two statements. An empty
// list leaves key 10 with no rows at all.
void lista(const QList<qint64>& titulos) {
    sql("DELETE FROM korva.clausula_in WHERE chave = 10");
    QStringList valores;
    for (qint64 t : titulos)
        valores << QStringLiteral("(10, %1)").arg(t);
    for (qsizetype i = 0; i < valores.size(); i += 500)
        sql("INSERT INTO korva.clausula_in (chave, numero) VALUES " +
            valores.mid(i, 500).join(u','));
}

// Copies of an open title of the account, each without nosso número yet.
QList<qint64> copias(qint64 base, int quantas, const QString& marca) {
    // Each copy is row base rebuilt through jsonb_populate_record with a fresh key from the
    // sequence, numero_titulo set to marca-g (for example LOTE-1 up to LOTE-1000), the bank
    // number, digitable line and settlement date cleared, and approval set to 'A'. If base does
    // not exist, no row is copied and the list is empty.
    QSqlQuery q(DataModule_Library->Database1());
    q.prepare(R"(INSERT INTO korva_fin.titulo_receber
SELECT (jsonb_populate_record(t, jsonb_build_object(
            'sequencial_titulo_receber', nextval('korva_fin.sq_titulo_receber'),
            'numero_titulo', :marca || '-' || g, 'numero_titulo_banco', NULL,
            'linha_digitavel_boleto', NULL, 'data_baixa', NULL, 'situacao_aprovacao', 'A'))).*
  FROM korva_fin.titulo_receber t, generate_series(1, :quantas) g
 WHERE t.sequencial_titulo_receber = :base
RETURNING sequencial_titulo_receber)");
    q.bindValue(":marca", marca);
    q.bindValue(":quantas", quantas);
    q.bindValue(":base", base);
    if (!q.exec())
        throw std::runtime_error(q.lastError().text().toStdString());
    QList<qint64> ids;
    while (q.next())
        ids << q.value(0).toLongLong();
    // Ascending order makes the list match the ORDER BY on the title key used in the step passes,
    // where muitos[i] is paired with the i-th row read.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// An open slip title of the bank's default account, with its charge type.
qint64 tituloDoBanco(int banco) {
    // First choice: the newest unsettled title of the bank whose charge type has tipo 'CO'.
    QSqlQuery q = sql(QStringLiteral(R"(SELECT t.sequencial_titulo_receber
  FROM korva_fin.titulo_receber t
  JOIN korva_fin.especie_cobranca e ON e.id_especie_cobranca = t.id_especie_cobranca AND e.tipo = 'CO'
 WHERE t.codigo_banco = %1 AND t.data_baixa IS NULL
 ORDER BY t.sequencial_titulo_receber DESC LIMIT 1)")
                          .arg(banco));
    if (q.isValid())
        return q.value(0).toLongLong();
    // No title of the bank yet: one made from any open slip title of company 1.
    QSqlQuery base = sql(QStringLiteral(R"(SELECT t.sequencial_titulo_receber, b.sequencial_conta_corrente,
       (SELECT min(id_especie_cobranca) FROM korva_fin.especie_cobranca WHERE codigo_banco = %1 AND tipo = 'CO')
  FROM korva_fin.titulo_receber t, korva_fin.banco b
 WHERE t.codigo_empresa = 1 AND t.data_baixa IS NULL AND t.id_especie_cobranca IS NOT NULL
   AND b.codigo_banco = %1
 ORDER BY t.sequencial_titulo_receber DESC LIMIT 1)")
                             .arg(banco));
    // The company-1 title is copied once, with the number BANCO followed by the bank code. The
    // copy is then moved to the bank: the bank code, the account taken from korva_fin.banco, and
    // the lowest 'CO' charge type of that bank.
    const qint64 id = copias(base.value(0).toLongLong(), 1, QStringLiteral("BANCO%1").arg(banco)).first();
    sql(QStringLiteral("UPDATE korva_fin.titulo_receber SET codigo_banco = %1, "
                       "sequencial_conta_corrente = %2, id_especie_cobranca = %3 "
                       "WHERE sequencial_titulo_receber = %4")
            .arg(banco)
            .arg(base.value(1).toLongLong())
            .arg(base.value(2).toLongLong())
            .arg(id));
    return id;
}

// One GerarBoleto call over the titles under key 10, dated today at midnight. Faturamento is the
// opposite of lote, so the single-title measures run with it true and the long run runs with it
// false.
bool gera(bool lote) {
    TF_eDocImpressaoBoleto c;
    c.Faturamento = !lote;
    return c.GerarBoleto("M", "V", 0, QDateTime(QDate::currentDate(), QTime(0, 0)), QString(),
                         true, false, false);
}

// Works on its own copy. With an even count it takes the upper middle value: 20 runs give v[10],
// the 11th smallest.
double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform is used only when the caller has not chosen one already.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser p;
    p.addOption({"dbname", "database (a copy: it is changed)", "db"});
    p.addOption({"titulos", "titles of the long run", "n", "1000"});
    p.addOption({"repeticoes", "runs of the one-title measure", "n", "20"});
    p.process(app);
    // Anything formatted through the default QLocale follows Brazilian Portuguese from here on.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Every message request is printed and answered with Ok, so issuance never waits on a user.
    setMessageAnswerer([](const MessageRequest& r) {
        out << "caixa: " << r.text << "\n";
        return QMessageBox::Ok;
    });
    setDesktopShell(std::make_unique<ShellMudo>());

    // A named PostgreSQL connection; host and user come from the PG* environment.
    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "bench");
    db.setDatabaseName(p.value("dbname"));
    if (!db.open()) {
        out << db.lastError().text() << "\n";
        return 1;
    }
    // The module lives on main's stack. The global pointer that sql() and the issuance code read
    // is set only while it exists, and is cleared again after release.
    TDataModule_Library modulo;
    DataModule_Library = &modulo;
    modulo.adopt(db);
    try {
        // Company 1 is selected before any query. This is the same company that the fallback in
        // tituloDoBanco copies titles from.
        sql("SELECT pkg_korva.set_empresa(1)");
        // Nobody's range ends during the measure.
        sql("UPDATE korva_fin.conta_corrente SET nosso_numero_fim = 9999999999, flag_mensagem = 0 "
            "WHERE nosso_numero_fim < 9999999999");

        // Only PGHOST is reported here; the build type has to be read from the build itself.
        out << "Debug/Release: see the build; server " << qgetenv("PGHOST") << "\n\n";
        out << "Each bank once (first slip of the bank in this process):\n";
        // Each bank's timer covers only the gera call. The digitable line read afterwards is
        // outside the timer and shows the result.
        for (int banco : {1, 33, 104, 237, 341, 399, 748, 756}) {
            const qint64 t = tituloDoBanco(banco);
            lista({t});
            QElapsedTimer r;
            r.start();
            gera(false);
            const double ms = r.nsecsElapsed() / 1e6;
            const QString linha = sql(QStringLiteral("SELECT linha_digitavel_boleto FROM "
                                                     "korva_fin.titulo_receber WHERE "
                                                     "sequencial_titulo_receber = %1")
                                          .arg(t))
                                      .value(0)
                                      .toString();
            // Bank codes are zero-padded to three digits, so 1 prints as 001 and 33 as 033.
            out << QStringLiteral("  %1  title %2  %3 ms  %4\n")
                       .arg(banco, 3, 10, QChar('0'))
                       .arg(t)
                       .arg(ms, 7, 'f', 1)
                       .arg(linha);
        }

        const int repeticoes = p.value("repeticoes").toInt();
        // The bank-237 title serves both the repeated one-title measure and as the base for the
        // long run's copies.
        const qint64 um = tituloDoBanco(237);
        lista({um});
        std::vector<double> tempos;
        for (int i = 0; i < repeticoes; ++i) {
            // Clearing the nosso número before every run means each run starts from a title
            // without one, just as the copies do.
            sql(QStringLiteral("UPDATE korva_fin.titulo_receber SET numero_titulo_banco = NULL "
                               "WHERE sequencial_titulo_receber = %1")
                    .arg(um));
            QElapsedTimer r;
            r.start();
            gera(false);
            tempos.push_back(r.nsecsElapsed() / 1e6);
        }
        out << "\nOne title (bank 237), GerarBoleto to stored slip, " << repeticoes
            << " runs: median " << QString::number(mediana(tempos), 'f', 1) << " ms, min "
            << QString::number(*std::min_element(tempos.begin(), tempos.end()), 'f', 1)
            << " ms, max "
            << QString::number(*std::max_element(tempos.begin(), tempos.end()), 'f', 1) << " ms\n";

        const int n = p.value("titulos").toInt();
        // Creates n copies numbered LOTE-1 to LOTE-n; all of them replace the single title under
        // key 10.
        const QList<qint64> muitos = copias(um, n, QStringLiteral("LOTE"));
        lista(muitos);
        QElapsedTimer total;
        total.start();
        gera(true);
        const double execucao = total.nsecsElapsed() / 1e6;
        // The time is measured in milliseconds and printed in seconds: 84,250 ms shows as 84.25.
        out << "\nRun over " << n << " titles under key 10 with the batch merged: "
            << QString::number(execucao / 1000, 'f', 2) << " s\n";

        // The same steps again, each in a pass of its own over the same titles.
        sql("UPDATE korva_fin.titulo_receber SET numero_titulo_banco = NULL "
            "WHERE numero_titulo LIKE 'LOTE-%'");
        QElapsedTimer passo;
        // A fresh form supplies the slip query, its SQL text and the billing settings that the
        // filling step needs.
        TF_eDocImpressaoBoleto c;
        TDataSet& q = *c.Q_Impressao_Boleto_Laser;
        QString texto = c.sql_boleto_laser;
        AlternaBlocosSQL(texto, {"CRITERIO-01"}, false);
        // Ordering by the title key gives rows in the same ascending order as muitos. The store
        // pass depends on this when it pairs row i with muitos[i].
        q.setSql(texto + " ORDER BY t.sequencial_titulo_receber ");
        q.setParam("OPCAO_VALOR", 0);
        q.setParam("DATA_BASE", QDateTime::currentDateTime());
        // Only the open of the query is timed.
        passo.start();
        q.open();
        const double consulta = passo.nsecsElapsed() / 1e6;

        passo.restart();
        // One nosso número per title. The query is then reopened so that the NUMERO_TITULO_BANCO
        // read during filling holds the numbers just made.
        for (qint64 t : muitos)
            GeraNossoNumero(modulo.Database1(), double(t));
        const double numero = passo.nsecsElapsed() / 1e6;
        q.close();
        q.open();

        std::vector<korva::boleto::DadosBoleto> boletos;
        std::vector<LinhaBoleto> linhas;
        // The rows are copied out before the timer starts, so the fill pass times only filling and
        // the engine.
        for (q.first(); !q.eof(); q.next())
            linhas.push_back(linhaAtual(q));
        ContextoPreenchimento contexto;
        contexto.metodoFaturamento = c.Metodo_Faturamento;
        contexto.calculoMora = c.Calculo_Mora;
        contexto.agora = QDateTime::currentDateTime();
        // The agency in the context is a fixed literal row here.
        contexto.agencia = LinhaBoleto{{"CODIGO_AGENCIA_DEFAULT", "2284"}, {"DIGITO_AGENCIA_DEFAULT", "3"}};
        passo.restart();
        for (const LinhaBoleto& l : linhas) {
            korva::boleto::DadosBoleto b;
            contexto.nossoNumero = Linha::texto(l, "NUMERO_TITULO_BANCO");
            PreencheBoleto(b, l, contexto);
            // The engine runs on the filled title inside the same timer, which is why it is
            // reported together with filling.
            korva::boleto::gerarBoleto(b.titulo);
            boletos.push_back(std::move(b));
        }
        const double preenchimento = passo.nsecsElapsed() / 1e6;

        QStringList arquivos;
        passo.restart();
        for (const auto& b : boletos) {
            QStringList impressas;
            arquivos << korva::boleto::GerarPDF(b, "X", impressas);
        }
        const double render = passo.nsecsElapsed() / 1e6;

        passo.restart();
        // i indexes arquivos, linhas and muitos together. This holds only while all three have the
        // same count and the same ascending title order.
        for (qsizetype i = 0; i < arquivos.size(); ++i) {
            BoletoGerado g;
            g.caminho = arquivos[i];
            g.origem = "M";
            g.valor = Linha::texto(linhas[std::size_t(i)], "VALOR");
            g.titulo = double(muitos[i]);
            g.linhaDigitavel = "x";
            GravaBoletoGerado(modulo.Database1(), g);
        }
        const double gravacao = passo.nsecsElapsed() / 1e6;

        passo.restart();
        // All the rendered files are merged into one Merge.pdf.
        MesclaArquivosPDF(arquivos, "Merge.pdf");
        const double mescla = passo.nsecsElapsed() / 1e6;

        // The shares use this sum as their total, so the "sum" row always shows 100.0 %.
        const double soma = consulta + numero + preenchimento + render + gravacao + mescla;
        auto linha = [&](const char* nome, double ms) {
            // The name is left-aligned in 28 columns (negative width), followed by seconds with
            // two decimals and the share with one: 500 ms of a 10,000 ms sum prints 0.50 s and 5.0
            // %.
            out << QStringLiteral("  %1 %2 s  %3 %\n")
                       .arg(QString::fromLatin1(nome), -28)
                       .arg(ms / 1000, 7, 'f', 2)
                       .arg(100 * ms / soma, 5, 'f', 1);
        };
        out << "Steps in passes of their own (" << n << " titles):\n";
        linha("slip data query", consulta);
        linha("nosso número", numero);
        linha("filling + engine", preenchimento);
        linha("render (GerarPDF)", render);
        linha("store (record + line)", gravacao);
        linha("batch merge", mescla);
        linha("sum", soma);
    } catch (const std::exception& e) {
        out << "failed: " << QString::fromUtf8(e.what()) << "\n";
        return 1;
    }
    // Release happens before the pointer is cleared, while the module is still reachable.
    modulo.release();
    DataModule_Library = nullptr;
    return 0;
}
