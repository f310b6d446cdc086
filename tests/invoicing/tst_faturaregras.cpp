// The invoicing's rules without windows or database: numbering, statuses,
// the checks of the list and the detail, and the registered-title rule.
#include "invoicing/cancelamentotitulo.h"
#include "invoicing/faturadetalhechecks.h"
#include "invoicing/faturalistachecks.h"
#include "invoicing/faturarecords.h"

#include <QtTest>

// Registers MessageKind with Qt's meta-type system so it can be a column type in the cancelamento
// data table and be read back with QFETCH.
Q_DECLARE_METATYPE(MessageKind)

namespace {

// Facts of a converted title, as a test sets them.
class TituloFicticio : public FonteTituloNoBanco {
public:
    // Left empty, registroNoBanco reports that the title was never registered at a bank;
    // cancelamento fills it for every case from 1 up.
    std::optional<Registro> registro;
    // Starts default-constructed; cancelamento sets its fields one at a time, so each case adds
    // exactly one more fact.
    Parametros params;
    // Stays empty until case 5, so for case 4 the rule finds no cancellation instruction after the
    // registration.
    std::optional<InstrucaoCancelamento> cancelamento;
    // True only in case 6, the one case where an unsent instruction is accepted because the bank
    // never receives it.
    bool naoEnvia = false;

    // cancelamento compares this list exactly, which checks both the order of the questions and
    // that the rule stops asking once a branch is decided.
    QStringList perguntas; // which facts the rule asked for, in order
    // Stays an invalid QDateTime unless instrucaoCancelamento is called, so it is only compared
    // from case 4 on.
    QDateTime dataPedida;

    // The title argument is ignored: the fake gives the same facts for any title.
    std::optional<Registro> registroNoBanco(double) override {
        perguntas << "registro";
        return registro;
    }
    Parametros parametros(double) override {
        perguntas << "parametros";
        return params;
    }
    // Keeps the date it is asked with, so the test can check that the rule passes the registration
    // date along.
    std::optional<InstrucaoCancelamento> instrucaoCancelamento(double, double,
                                                               const QDateTime& data) override {
        perguntas << "cancelamento";
        dataPedida = data;
        return cancelamento;
    }
    // Reached only when an instruction exists but was not sent, which is cases 5 and 6.
    bool bancoNaoEnviaInstrucao(double, double) override {
        perguntas << "banco";
        return naoEnvia;
    }
};

// The shared opening of the refusals of cases 4 and 5; it ends in ", \n", and each of those rows
// appends its own continuation.
const QString kPrimeiraLinha = "ATENÇÃO. O Titulo foi gerado boleto e enviado a banco. Não é "
                               "possível cancelar uma Fatura com Titulo no Banco, \n";

} // namespace

// Checks only free functions and the rule object against the fake, so it runs under
// QTEST_GUILESS_MAIN with no windows and no database.
class TestFaturaRegras : public QObject {
    Q_OBJECT

private slots:
    // The number is the id zero-padded to six digits, a slash and the last two digits of the year:
    // 123 in 2025 gives "000123/25". Longer ids are not cut, and 2100 gives "00".
    void numero_data() {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QDate>("data");
        QTest::addColumn<QString>("numero");
        QTest::newRow("padded") << qint64(123) << QDate(2025, 6, 1) << "000123/25";
        QTest::newRow("seven digits") << qint64(1234567) << QDate(2025, 1, 1) << "1234567/25";
        QTest::newRow("last day of the year") << qint64(1) << QDate(2025, 12, 31) << "000001/25";
        QTest::newRow("new century year") << qint64(999999) << QDate(2100, 1, 1) << "999999/00";
    }
    void numero() {
        QFETCH(qint64, id);
        QFETCH(QDate, data);
        QFETCH(QString, numero);
        QCOMPARE(NumeroFatura(id, data), numero);
    }

    // Each status letter maps to a display text and to the status that close or reopen moves it
    // to. Open goes to "F", closed and cancelled go to "A", and an unknown letter gets an empty
    // text and target "A".
    void situacao_data() {
        QTest::addColumn<QString>("letra");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("alvo");
        QTest::newRow("open") << "A"
                              << "Aberta"
                              << "F";
        QTest::newRow("closed") << "F"
                                << "Fechada"
                                << "A";
        QTest::newRow("cancelled") << "C"
                                   << "Cancelada"
                                   << "A";
        QTest::newRow("unknown") << "X"
                                 << ""
                                 << "A";
    }
    void situacao() {
        QFETCH(QString, letra);
        QFETCH(QString, texto);
        QFETCH(QString, alvo);
        QCOMPARE(FaturaTextos::descricaoSituacao(letra), texto);
        // The target comes back as a single character, so it is wrapped into a one-letter QString
        // to compare with the column.
        QCOMPARE(QString(QLatin1Char(SituacaoAlvoFecharReabrir(letra))), alvo);
    }

    // Row order mirrors the order of the checks: a missing status is refused before any date
    // check. With the period off, empty dates are accepted. Every date refusal puts focus on the
    // start date, even when only the end is empty. foco -1 is never compared, because those rows
    // expect no refusal.
    void pesquisa_data() {
        using F = FaturaListaChecks::Foco;
        QTest::addColumn<int>("abertas");
        QTest::addColumn<int>("periodo");
        QTest::addColumn<QDate>("inicio");
        QTest::addColumn<QDate>("fim");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("foco");
        const QDate d1(2025, 3, 10), d2(2025, 3, 11);
        QTest::newRow("no status") << 0 << 0 << QDate() << QDate()
                                   << "Selecione pelo menos uma situação!" << int(F::Situacoes);
        QTest::newRow("no period") << 1 << 0 << QDate() << QDate() << "" << -1;
        QTest::newRow("empty start")
            << 1 << 1 << QDate() << d1 << "Período inicial e/ou final inválido !"
            << int(F::DataInicial);
        QTest::newRow("empty end")
            << 1 << 1 << d1 << QDate() << "Período inicial e/ou final inválido !"
            << int(F::DataInicial);
        QTest::newRow("end before start")
            << 1 << 1 << d2 << d1 << "Período inicial não pode ser maior que o final !"
            << int(F::DataInicial);
        QTest::newRow("one day") << 1 << 1 << d1 << d1 << "" << -1;
    }
    // Only abertas and periodo are set here; the other Pesquisa fields keep their defaults.
    void pesquisa() {
        QFETCH(int, abertas);
        QFETCH(int, periodo);
        QFETCH(QDate, inicio);
        QFETCH(QDate, fim);
        QFETCH(QString, mensagem);
        QFETCH(int, foco);
        FaturaListaChecks::Pesquisa p;
        p.abertas = abertas;
        p.periodo = periodo;
        p.inicio = inicio;
        p.fim = fim;
        const auto recusa = FaturaListaChecks::checaPesquisa(p);
        // A refusal must exist exactly when the row names a message, so an unexpected refusal
        // fails here as well as a missing one.
        QCOMPARE(recusa.has_value(), !mensagem.isEmpty());
        if (recusa) {
            QCOMPARE(recusa->aviso.texto, mensagem);
            QCOMPARE(int(recusa->foco), foco);
        }
    }

    // Loop pass 0 sets only abertas, 1 only fechadas and 2 only canceladas; each single status
    // must be enough to pass.
    void qualquerSituacaoBasta() {
        for (int i = 0; i < 3; ++i) {
            FaturaListaChecks::Pesquisa p;
            p.abertas = i == 0;
            p.fechadas = i == 1;
            p.canceladas = i == 2;
            QVERIFY(!FaturaListaChecks::checaPesquisa(p));
        }
    }

    // The rows fix the order of the checks. A closed status is reported first, even when documents
    // or a title exist. For an open invoice, documents come before the title. A title id of 0.0
    // counts as no title.
    void exclusao_data() {
        QTest::addColumn<bool>("documentos");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<double>("titulo");
        QTest::addColumn<QString>("mensagem");
        const QString docs = "Existem Documentos que compõe essa fatura.\n"
                             "Exclua os documentos antes de excluir a Fatura!";
        const QString fechada = "A Fatura esta Fechada, por favor reabra para poder excluir.";
        const QString titulo =
            "A Fatura existe titulo convertido, por favor reabra para poder excluir.";
        QTest::newRow("closed first: its documents cannot go") << true << "F" << 10.0 << fechada;
        QTest::newRow("documents of an open invoice") << true << "A" << 10.0 << docs;
        QTest::newRow("closed before title") << false << "F" << 10.0 << fechada;
        QTest::newRow("title") << false << "A" << 10.0 << titulo;
        QTest::newRow("title zero is none") << false << "A" << 0.0 << "";
        QTest::newRow("cancelled without title") << false << "C" << 0.0 << "";
    }
    void exclusao() {
        QFETCH(bool, documentos);
        QFETCH(QString, situacao);
        QFETCH(double, titulo);
        QFETCH(QString, mensagem);
        // The check answers with an optional warning; when it is empty, the comparison uses an
        // empty QString so it matches the rows with "".
        const auto aviso = FaturaListaChecks::checaExclusao(documentos, situacao, titulo);
        QCOMPARE(aviso ? aviso->texto : QString(), mensagem);
        // Every refusal of the exclusion check must be a Warning.
        if (aviso)
            QCOMPARE(aviso->kind, MessageKind::Warning);
    }

    // The first flag is checked before the second: with both true, only the charge-type message
    // appears. With both false, there is no warning.
    void antesGravar() {
        const auto especie = FaturaListaChecks::checaAntesGravar(true, true);
        QVERIFY(especie);
        QCOMPARE(especie->texto,
                 "Atenção! É necessário informar a Espécie de Cobrança. Por favor, verifique!");
        const auto conta = FaturaListaChecks::checaAntesGravar(false, true);
        QVERIFY(conta);
        QCOMPARE(conta->texto,
                 "Atenção! É necessário informar a Conta Corrente. Por favor, verifique!");
        QVERIFY(!FaturaListaChecks::checaAntesGravar(false, false));
    }

    // Documents may be changed only while the invoice is open; closed and cancelled invoices each
    // get their own refusal.
    void alteracaoDocumentos_data() {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("open") << "A"
                              << "";
        QTest::newRow("closed")
            << "F"
            << "OPERAÇÃO NÃO PERMITIDA! A Fatura já foi Fechada. Por favor verifique.";
        QTest::newRow("cancelled")
            << "C"
            << "OPERAÇÃO NÃO PERMITIDA! A Fatura está Cancelada. Por favor verifique.";
    }
    void alteracaoDocumentos() {
        QFETCH(QString, situacao);
        QFETCH(QString, mensagem);
        const auto aviso = FaturaDetalheChecks::checaAlteracaoDocumentos(situacao);
        QCOMPARE(aviso ? aviso->texto : QString(), mensagem);
    }

    // The open status is refused first, whatever the title and type. Next, a closed invoice with
    // no title is refused. A title whose type is not "CO" is refused with one message, whether it
    // is "CA" or a blank type. A cancelled invoice is refused even with a title of type "CO".
    void boleto_data() {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<bool>("titulo");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("open") << "A" << false << "XX"
                              << "ATENÇÃO: A Fatura está com situação Aberta. É necessário Fechar "
                                 "a Fatura para posteriormente gerar o Boleto.";
        QTest::newRow("no title") << "F" << false << "CO"
                                  << "ATENÇÃO: A Fatura não possui um Titulo Convertido, portanto "
                                     "não é possível gerar o Boleto.";
        QTest::newRow("not a bank collection")
            << "F" << true << "CA"
            << "ATENÇÃO: O Titulo gerado não possui Espécie de Cobrança para Geração de Boleto ou "
               "que seja do tipo \"Cobrança Bancária\".";
        // A blank type gets the same refusal as a wrong one, so an unfilled lookup cannot let the
        // boleto through.
        QTest::newRow("type never looked up") << "F" << true << " "
                                              << "ATENÇÃO: O Titulo gerado "
                                                 "não possui Espécie de Cobrança para Geração de "
                                                 "Boleto ou que seja do tipo \"Cobrança "
                                                 "Bancária\".";
        QTest::newRow("cancelled") << "C" << true << "CO"
                                   << "ATENÇÃO: Não é possivel imprimir o boleto, porque essa "
                                      "Fatura está Cancelada e o título já liquidado.";
        // The only combination with no warning: closed, with a title, and of type "CO".
        QTest::newRow("closed with title") << "F" << true << "CO"
                                           << "";
    }
    void boleto() {
        QFETCH(QString, situacao);
        QFETCH(bool, titulo);
        QFETCH(QString, tipo);
        QFETCH(QString, mensagem);
        const auto aviso = FaturaDetalheChecks::checaBoleto(situacao, titulo, tipo);
        QCOMPARE(aviso ? aviso->texto : QString(), mensagem);
    }

    // Open enables all four controls. Closed keeps only reopen and save. Cancelled disables
    // everything.
    void controles_data() {
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<bool>("paineis");
        QTest::addColumn<bool>("reabrir");
        QTest::addColumn<bool>("grava");
        QTest::addColumn<bool>("fechar");
        QTest::newRow("open") << "A" << true << true << true << true;
        QTest::newRow("closed") << "F" << false << true << true << false;
        QTest::newRow("cancelled") << "C" << false << false << false << false;
    }
    void controles() {
        QFETCH(QString, situacao);
        QFETCH(bool, paineis);
        QFETCH(bool, reabrir);
        QFETCH(bool, grava);
        QFETCH(bool, fechar);
        // The braced initializer sits in parentheses so that its commas do not split the QCOMPARE
        // macro arguments.
        QCOMPARE(ControlesPorSituacao(situacao),
                 (ControlesFatura{paineis, reabrir, grava, fechar}));
    }

    // Every branch of the registered-title rule, with the facts it needs.
    void cancelamento_data() {
        // caso is a level from 0 to 7: cancelamento gives the fake one more fact for each step.
        // Each row therefore reaches one branch further into the rule than the row before.
        QTest::addColumn<int>("caso");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<MessageKind>("kind");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QStringList>("perguntas");
        using T = DecisaoCancelamento::Tipo;
        // These are the facts asked when the rule stops at a parameter check, before it looks for
        // any cancellation instruction.
        const QStringList ate = {"registro", "parametros"};
        // With no registration, only "registro" is asked and the result is Livre with an empty
        // text. Its kind is not compared.
        QTest::newRow("never at a bank")
            << 0 << int(T::Livre) << MessageKind::Warning << "" << QStringList{"registro"};
        // A registration but no settlement code is the only case answered with an Error rather
        // than a Warning.
        QTest::newRow("no settlement type")
            << 1 << int(T::Recusada) << MessageKind::Error
            << "ATENÇÃO: É necessário informar o Tipo de Baixa de Cancelamento nos Parametros de "
               "Vendas, Abas Faturamento / Cancelamento Nota! Por favor, verifique!"
            << ate;
        QTest::newRow("no cancellation instruction set up")
            << 2 << int(T::Recusada) << MessageKind::Warning
            << "ATENÇÃO: É necessário informar a Instrução de Cancelamento nos Parametros de "
               "Vendas, Abas Faturamento / Cancelamento Nota! Por favor, verifique!"
            << ate;
        // Case 3 sets the instruction code but leaves tipoComplemento at "N", so the rule refuses
        // the instruction's type.
        QTest::newRow("instruction not of text type")
            << 3 << int(T::Recusada) << MessageKind::Warning
            << "ATENÇÃO: A instrução de cancelamento parametrizada dentro do Parâmetro de Vendas "
               "tem que ser do tipo Caracter.!"
            << ate;
        // From case 4 the type is "C". The rule asks for a cancellation instruction after the
        // registration date, finds none and refuses.
        QTest::newRow("no cancellation after the registration")
            << 4 << int(T::Recusada) << MessageKind::Warning
            << kPrimeiraLinha + "para efetuar o Cancelamento é necessário fazer a retirada desse "
                                "titulo no banco e gerar uma instrução de Cancelamento no Cadastro "
                                "do Titulo a Receber. Por Favor Verifique!"
            << QStringList{"registro", "parametros", "cancelamento"};
        // An instruction exists but was not sent, and the bank does receive instructions, so a
        // remittance is still required.
        QTest::newRow("cancellation not sent, bank receives it")
            << 5 << int(T::Recusada) << MessageKind::Warning
            << kPrimeiraLinha + "para efetuar o Cancelamento é necessário gerar uma remessa para "
                                "banco com a instrução de cancelamento programa Arquivo de Remessa "
                                "Bancária. Por Favor Verifique!"
            << QStringList{"registro", "parametros", "cancelamento", "banco"};
        const QString pergunta = "O Titulo Convertido foi Gerado Boleto e o processo de Retirada "
                                 "do Titulo do Banco foi feito Corretamente. Deseja Cancelar a "
                                 "Fatura Por Completo?";
        // The same unsent instruction, but the bank never receives instructions, so the rule moves
        // on to asking for confirmation.
        QTest::newRow("cancellation not sent, bank never receives it")
            << 6 << int(T::PerguntaCancelamento) << MessageKind::Warning << pergunta
            << QStringList{"registro", "parametros", "cancelamento", "banco"};
        // A sent instruction leads straight to the question, without asking "banco".
        QTest::newRow("cancellation sent")
            << 7 << int(T::PerguntaCancelamento) << MessageKind::Warning << pergunta
            << QStringList{"registro", "parametros", "cancelamento"};
    }
    void cancelamento() {
        QFETCH(int, caso);
        QFETCH(int, tipo);
        QFETCH(MessageKind, kind);
        QFETCH(QString, mensagem);
        QFETCH(QStringList, perguntas);

        // The registration date handed out by the fake, which must come back as the date of the
        // instruction lookup.
        const QDateTime registrado(QDate(2025, 2, 3), QTime(10, 0));
        TituloFicticio t;
        if (caso >= 1)
            t.registro = FonteTituloNoBanco::Registro{55, registrado};
        if (caso >= 2)
            t.params.codigoBaixaCancelamentoNota = 7;
        if (caso >= 3)
            t.params.codigoInstrucaoCancelamento = 9;
        // The value is "C" from case 4 on; below that the type check is either not reached or, in
        // case 3, fails.
        t.params.tipoComplemento = caso >= 4 ? "C" : "N";
        // The first field is true only for case 7; cases 5 and 6 get an instruction that was not
        // sent.
        if (caso >= 5)
            t.cancelamento = FonteTituloNoBanco::InstrucaoCancelamento{caso == 7, 341};
        t.naoEnvia = caso == 6;

        const DecisaoCancelamento d = CancelamentoTitulo::avalia(t, 1, 1);
        QCOMPARE(int(d.tipo), tipo);
        QCOMPARE(d.aviso.texto, mensagem);
        // The kind is compared only for rows with a message, since the Livre row carries none.
        if (!mensagem.isEmpty())
            QCOMPARE(d.aviso.kind, kind);
        // The exact list proves the rule asks for its facts in this order and asks for nothing
        // past the branch it settles on.
        QCOMPARE(t.perguntas, perguntas);
        // From case 4 on the rule reached instrucaoCancelamento, so the date it passed must equal
        // the registration date.
        if (caso >= 4)
            QCOMPARE(t.dataPedida, registrado);
    }
};

// The GUI-less main creates only a core application, which is enough for these window-free checks.
QTEST_GUILESS_MAIN(TestFaturaRegras)
#include "tst_faturaregras.moc"
