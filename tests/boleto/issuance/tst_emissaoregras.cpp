// The issuance's rules without a database: exact amounts, the observation
// template, the stored instruction lines, the nosso-número range warning and
// the filling of the slip engine.

#include "boleto/banks/erroboleto.h"
#include "boleto/issuance/decimal.h"
#include "boleto/issuance/linhasinstrucao.h"
#include "boleto/issuance/modeloobservacao.h"
#include "boleto/issuance/nossonumero.h"
#include "boleto/issuance/preenchimento.h"

#include <QDateTime>
#include <QtTest>

#include <stdexcept>

namespace bol = korva::boleto;

namespace {

// Copies the title's instruction lines, held as std::string, into a QStringList so they can be
// joined and compared as Qt text.
QStringList itens(const bol::Titulo& t) {
    QStringList l;
    for (const std::string& s : t.Instrucoes)
        l << QString::fromStdString(s);
    return l;
}

// A Bradesco title of company 1 as the slip data query gives it.
LinhaBoleto linhaBase() {
    // Every preenchimento row starts from this map and overrides only the keys it names. The
    // amounts are text, so they go through exact decimal parsing: VALOR 1000.00 becomes 100000
    // cents, VALOR_DESCONTO 10.00 becomes 1000, MORA_DIARIA 0.6300 becomes 63 and
    // DESCONTO_ABATIMENTO 150.00 becomes 15000, as the "valores" row expects.
    return LinhaBoleto{
        {"SEQUENCIAL_TITULO_RECEBER", 8001.0},
        {"CODIGO_BANCO", 237.0},
        {"LOCAL_PAGAMENTO", "PAGÁVEL PREFERENCIALMENTE NA REDE BRADESCO"},
        {"CIDADE", "Rio Verde"},
        {"UF", "GO"},
        {"DATA_VENCIMENTO", QDateTime(QDate(2025, 4, 30), QTime(0, 0))},
        {"DATA_EMISSAO", QDateTime(QDate(2025, 4, 1), QTime(0, 0))},
        {"VENCIMENTO_JULIANO", "1205"},
        {"PARCELA", "001"},
        {"COBRANCA_REGISTRADA", 1},
        {"NOME_CEDENTE", "Bradesco Rio Verde"},
        {"CODIGO_CEDENTE", "0012345"},
        {"DIGITO_CEDENTE", "1"},
        {"CODIGO_EMPRESA_BANCO", "4567890"},
        {"CONTA_CORRENTE_DEFAULT", "12345"},
        {"DIGITO_CONTA_CORRENTE_DEFAULT", "1"},
        {"CARTEIRA", "09"},
        {"NUMERO_TITULO", "009002/25"},
        {"VALOR", "1000.00"},
        {"VALOR_DESCONTO", "10.00"},
        {"DATA_DESCONTO", QDateTime(QDate(2025, 4, 20), QTime(0, 0))},
        {"MORA_DIARIA", "0.6300"},
        {"MULTA", "2.0000"},
        {"ESPECIE_BOLETO", "DM"},
        {"NOME_CLIENTE", "Cerealista Planalto Ltda"},
        {"TIPO_INSCRICAO", "J"},
        {"CNPJ_CLIENTE", "02345678000102"},
        {"ENDERECO", "Rua das Flores 100"},
        {"BAIRRO", "Centro"},
        {"CEP", "75901000"},
        {"EMPRESA_LOCAL", 1},
        {"DESCONTO_ABATIMENTO", "150.00"},
        {"CODIGO_CLIENTE_REPRESENTANTE", "2002/71"},
        {"NOTA_SAIDA", 45678.0},
    };
}

// Default filling context: method METODO_A for both billing and mora, a punctuated cedente CNPJ
// that the METODO_B instruction line prints as is, and the discount/rebate field enabled. Rows
// switch these through the contexto hash.
ContextoPreenchimento contextoBase() {
    ContextoPreenchimento c;
    c.metodoFaturamento = QStringLiteral("METODO_A");
    c.calculoMora = QStringLiteral("METODO_A");
    c.dadosCedente = LinhaBoleto{{"CEDENTE", "Transportadora Rio Verde Ltda"},
                                 {"CGC", "12.345.678/0001-90"}};
    c.agencia = LinhaBoleto{{"CODIGO_AGENCIA_DEFAULT", "1234"}, {"DIGITO_AGENCIA_DEFAULT", "5"}};
    c.descontoAbatimentoBoleto = true;
    c.nossoNumero = QStringLiteral("00000000001");
    // agora is a fixed moment rather than the clock, so each run fills the slip with the same
    // value.
    c.agora = QDateTime(QDate(2025, 4, 2), QTime(10, 0));
    return c;
}

// One property of the filled slip, as text.
QString propriedade(const bol::DadosBoleto& b, const QString& nome) {
    // Reads back one field of the filled slip as comparable text. Any unknown name yields "?", so
    // a misspelled property column makes the comparison fail instead of passing silently.
    const bol::Titulo& t = b.titulo;
    if (nome == "LocalPagamento")
        return b.LocalPagamento;
    if (nome == "Banco")
        return QString::fromStdString(t.Banco);
    if (nome == "CodigoCedente")
        return QString::fromStdString(t.CodigoCedente);
    if (nome == "CodigoConvenio")
        return QString::fromStdString(t.CodigoConvenio);
    if (nome == "Cedente7posicoes")
        return t.Cedente7posicoes ? "sim" : "não";
    if (nome == "Carteira")
        return QString::fromStdString(t.Carteira);
    // The document number is followed by " F" or " J" so one string checks both the digits and the
    // person type.
    if (nome == "Sacado")
        return b.Sacado.NumeroCPFCGC + (b.Sacado.PessoaFisica ? " F" : " J");
    // A null SacadorAvalista shows as "nenhum", which keeps "no guarantor" distinct from a
    // guarantor whose number is empty.
    if (nome == "Avalista")
        return b.SacadorAvalista ? b.SacadorAvalista->NumeroCPFCGC : "nenhum";
    if (nome == "Instrucoes")
        return itens(t).join('|');
    // The five amounts print as the raw values the title holds. With the base row this reads
    // "100000 desc 1000 abat 0 mora 63 dab 15000", so every amount is in cents.
    if (nome == "Valores")
        return QStringLiteral("%1 desc %2 abat %3 mora %4 dab %5")
            .arg(t.ValorDocumento)
            .arg(t.ValorDesconto)
            .arg(t.ValorAbatimento)
            .arg(t.ValorMoraJuros)
            .arg(b.ValorDescontoAbatimento);
    // Joins type, number and check digit with '/', so a wrong split of the source string shows up
    // as a shifted slash.
    if (nome == "Contrato")
        return QString::fromStdString(t.TipoContrato + "/" + t.NumeroContrato + "/" +
                                      t.DigitoContrato);
    if (nome == "Especie")
        return QString::number(int(t.Especie));
    return "?";
}

} // namespace

class TestEmissaoRegras : public QObject {
    Q_OBJECT

private slots:
    // The expected texts use ',' for decimals, '.' for thousands and day/month/year dates, as the
    // Brazilian locale does. It is set once before any test runs.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    void decimal_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("formatado"); // ",0.00"
        QTest::addColumn<qint64>("centavos");
        // Half a cent rounds up: 1234567.895 becomes 123456790 cents and formats with '.' between
        // thousand groups.
        QTest::newRow("ponto") << "1234567.895" << "1.234.567,90" << qint64(123456790);
        // A comma is accepted as the decimal separator. 0.0333 keeps 3 cents, because the third
        // decimal (3) is below half.
        QTest::newRow("vírgula") << "0,0333" << "0,03" << qint64(3);
        // Negative halves round away from zero: -0.005 becomes -1 cent, not 0.
        QTest::newRow("meio centavo negativo") << "-0.005" << "-0,01" << qint64(-1);
        QTest::newRow("inteiro") << "300" << "300,00" << qint64(30000);
        // A fifth decimal place is accepted when it is zero. decimalRecusa shows that 1.00001 is
        // refused.
        QTest::newRow("quinta casa zero") << "1.50000" << "1,50" << qint64(150);
    }
    void decimal() {
        QFETCH(QString, texto);
        QFETCH(QString, formatado);
        QFETCH(qint64, centavos);
        const auto d = Decimal::lerTexto(texto);
        QVERIFY(d);
        QCOMPARE(d->formata(2, true), formatado);
        QCOMPARE(qint64(d->centavos()), centavos);
    }
    void decimalRecusa() {
        // Each of these texts must give no value: empty, two separators, letters, a nonzero fifth
        // decimal and exponent notation.
        for (const char* t : {"", "1.2.3", "abc", "1.00001", "1e5"})
            QVERIFY2(!Decimal::lerTexto(QString::fromLatin1(t)), t);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 Decimal::deValor(QStringLiteral("x"), "VALOR"));
        // A sum of many small amounts stays exact (no binary fractions).
        Decimal soma;
        // Adding 0.10 a thousand times through the scaled integer must give exactly 100,00. A
        // binary double sum of 0.1 would drift from that.
        for (int i = 0; i < 1000; ++i)
            soma = Decimal::deEscalado(soma.escalado() + Decimal::lerTexto("0.10")->escalado());
        QCOMPARE(soma.formata(2, false), QStringLiteral("100,00"));
        // 1000.00 × 0.0333 = 33.3, divided by 100 gives 0.333, which keeps 33 cents. The "mora em
        // percentual" row expects the same 33.
        QCOMPARE(Decimal::multiplica(*Decimal::lerTexto("1000.00"), *Decimal::lerTexto("0.0333"), 100)
                     .centavos(),
                 qint64(33));
    }

    void modeloObservacao_data() {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QVariantHash>("ajustes");
        QTest::addColumn<int>("opcaoValor");
        QTest::addColumn<bool>("modoFrase");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<bool>("abatimento");
        QTest::addColumn<bool>("protesto");

        // Every marker the template knows, separated by '|' so each replacement can be checked in
        // place.
        const QString todos = "<valor abatimento>|<valor_multa>|<dias protesto>|<valor multa>|"
                              "<multa>|<percentual multa>|<valor mora diaria>|"
                              "<percentual mora diaria>|<valor desconto>|<percentual desconto>|"
                              "<data desconto>|<data protesto>";
        QTest::newRow("sem marcadores") << "Pagável em qualquer banco." << QVariantHash() << 0
                                        << false << "Pagável em qualquer banco." << false << false;
        // Value mode with the base line: DESCONTO_ABATIMENTO 1234.50 gives 1.234,50, both multa
        // spellings give 37,80 and PERCENTUAL_MORA_DIARIA 0.0333 rounds to 0,03. The abatimento
        // and protest markers are present, so both flags come back true.
        QTest::newRow("todos, modo valor")
            << todos << QVariantHash() << 0 << false
            << "1.234,50|37,80|5|37,80|2,00|2,00|0,63|0,03|10,00|0,50|20/04/2025|05/05/2025"
            << true << true;
        // The lookups are keyed by the title number passed in (7050). codigosCliente returns a
        // pair whose first element fills <codigo cliente> and second fills <codigo agente>.
        QTest::newRow("consultas") << "<numero nota>/<numero pedido>/<codigo cliente>/<codigo agente>"
                                   << QVariantHash() << 0 << false << "45678/3321/2006/71" << false
                                   << false;
        // Lookups that return empty text still replace their markers, leaving the surrounding
        // spaces behind.
        QTest::newRow("sem nota nem pedido")
            << "NF <numero nota> pedido <numero pedido>." << QVariantHash{{"semRelacao", true}} << 0
            << false << "NF  pedido ." << false << false;
        // When one lookup throws, only its marker stays in the text. The other markers are still
        // replaced and no exception reaches the caller.
        QTest::newRow("consulta que falha fica como estava")
            << "NF <numero nota>, cliente <codigo cliente>." << QVariantHash{{"falhaNota", true}}
            << 0 << false << "NF <numero nota>, cliente 2006." << false << false;
        // Marker matching is case sensitive: only the all-lowercase spelling is replaced.
        QTest::newRow("maiúsculas não são marcadores")
            << "<Multa> <MULTA> <multa>" << QVariantHash() << 0 << false << "<Multa> <MULTA> 2,00"
            << false << false;
        QTest::newRow("marcador repetido") << "<valor multa> e <valor multa>" << QVariantHash() << 0
                                           << false << "37,80 e 37,80" << false << false;
        // Phrase mode turns <valor abatimento> into a whole sentence, starting with a space, that
        // carries the amount.
        QTest::newRow("frase de abatimento")
            << "Pague.<valor abatimento>" << QVariantHash{{"DESCONTO_ABATIMENTO", "150.00"}} << 0
            << true << "Pague. Conceder Abatimento de R$150,00 sobre o Valor do Título" << true
            << false;
        // A zero rebate removes the sentence, but the flag stays true because the marker was
        // present.
        QTest::newRow("frase sem abatimento some")
            << "Pague.<valor abatimento>" << QVariantHash{{"DESCONTO_ABATIMENTO", "0"}} << 0 << true
            << "Pague." << true << false;
        // With value option 2 the rebate sentence is dropped even for a nonzero amount.
        QTest::newRow("frase com valor atualizado some")
            << "Pague.<valor abatimento>" << QVariantHash{{"DESCONTO_ABATIMENTO", "150.00"}} << 2
            << true << "Pague." << true << false;
        QTest::newRow("frase de protesto") << "<dias protesto>." << QVariantHash() << 0 << true
                                           << "Sujeito a Protesto após 5 dias do Vencimento." << false
                                           << true;
        // Zero protest days removes the protest sentence, leaving only the template's own period.
        QTest::newRow("frase sem dias de protesto")
            << "<dias protesto>." << QVariantHash{{"DIAS_PROTESTO", 0}} << 0 << true << "." << false
            << true;
        // A date string that names a day the month lacks cannot be read, so its marker is left
        // untouched while the others are still replaced.
        QTest::newRow("data que não se lê fica como estava")
            << "<data protesto> <valor multa>" << QVariantHash{{"DATA_PROTESTO", "31/02/2025"}} << 0
            << false << "<data protesto> 37,80" << false << false;
        // Null date values replace their markers with nothing.
        QTest::newRow("datas vazias") << "[<data desconto>][<data protesto>]"
                                      << QVariantHash{{"DATA_DESCONTO", QVariant()},
                                                      {"DATA_PROTESTO", QVariant()}}
                                      << 0 << false << "[][]" << false << false;
    }
    void modeloObservacao() {
        QFETCH(QString, modelo);
        QFETCH(QVariantHash, ajustes);
        QFETCH(int, opcaoValor);
        QFETCH(bool, modoFrase);
        QFETCH(QString, esperado);
        QFETCH(bool, abatimento);
        QFETCH(bool, protesto);

        // Base values for every template row. The ajustes loop that follows overwrites keys, so a
        // row can blank or change one value alone.
        LinhaBoleto linha{{"DESCONTO_ABATIMENTO", "1234.50"},
                          {"VALOR_MULTA", "37.80"},
                          {"DIAS_PROTESTO", 5},
                          {"MULTA", "2.0000"},
                          {"MORA_DIARIA", "0.6300"},
                          {"PERCENTUAL_MORA_DIARIA", "0.0333"},
                          {"VALOR_DESCONTO", "10.00"},
                          {"DESCONTO", "0.5000"},
                          {"DATA_DESCONTO", QDateTime(QDate(2025, 4, 20), QTime(0, 0))},
                          {"DATA_PROTESTO", "05/05/2025"}};
        for (auto it = ajustes.cbegin(); it != ajustes.cend(); ++it)
            linha.insert(it.key(), it.value());
        const bool semRelacao = ajustes.value("semRelacao").toBool();
        const bool falhaNota = ajustes.value("falhaNota").toBool();
        ConsultaObservacao consulta;
        // Answers only for title 7050. A different title number would put "título errado" in the
        // text and fail the comparison, which checks that the template passes the title through.
        // The captured flags select the empty and throwing cases.
        consulta.numeroNota = [&](double titulo) -> QString {
            if (titulo != 7050)
                return "título errado";
            if (falhaNota)
                throw std::runtime_error("conexão perdida");
            return semRelacao ? QString() : "45678";
        };
        consulta.numeroPedido = [&](double) { return semRelacao ? QString() : QString("3321"); };
        consulta.codigosCliente = [](double) { return std::pair<QString, QString>("2006", "71"); };

        const ObservacaoPreenchida r =
            AplicaModeloObservacao(modelo, 7050, linha, opcaoValor, modoFrase, consulta);
        // Besides the text, the two flags must report whether the rebate and protest markers
        // appeared, whatever their replacement became.
        QCOMPARE(r.texto, esperado);
        QCOMPARE(r.valorAbatimento, abatimento);
        QCOMPARE(r.diasProtesto, protesto);
    }

    void linhasInstrucao_data() {
        QTest::addColumn<QString>("observacao");
        QTest::addColumn<QStringList>("instrucoes");
        QTest::addColumn<QStringList>("esperado");
        // 101 characters ending in a period, used to show the 70-character cut.
        const QString longa = QString(100, u'x') + ".";
        // Sentences end at '.', and the spaces between them are dropped. Trailing text without a
        // period is discarded. The result always has eight lines, padded with empty strings.
        QTest::newRow("duas frases e um resto sem ponto")
            << "Primeira frase.  Segunda frase. Terceira sem ponto" << QStringList()
            << QStringList{"Primeira frase.", "Segunda frase.", "", "", "", "", "", ""};
        // A CR LF pair is removed, which joins "até" with the space that follows it. Because the
        // observation is not blank, the given instruction list is ignored.
        QTest::newRow("quebras de linha somem")
            << "Pague até\r\n o vencimento.\nDepois, juros." << QStringList{"ignorada"}
            << QStringList{"Pague até o vencimento.", "Depois, juros.", "", "", "", "", "", ""};
        // A sentence longer than 70 characters keeps its first 70, so the final period is lost.
        QTest::newRow("frase longa cortada em 70")
            << longa << QStringList() << QStringList{QString(70, u'x'), "", "", "", "", "", "", ""};
        // Non-blank text with no period gives eight empty lines and does not fall back to the
        // instructions.
        QTest::newRow("sem ponto nenhum")
            << "Sem ponto final" << QStringList{"a"}
            << QStringList{"", "", "", "", "", "", "", ""};
        // Only a blank observation falls back to the stored instructions. Each line is cut to 70
        // characters, its whitespace is kept, and lines past the eighth are dropped.
        QTest::newRow("observação em branco: as instruções")
            << "   " << QStringList{"  ", QString(80, u'y'), "b", "c", "d", "e", "f", "g", "h", "i"}
            << QStringList{"  ", QString(70, u'y'), "b", "c", "d", "e", "f", "g"};
        QTest::newRow("poucas instruções") << QString() << QStringList{"a", "b"}
                                           << QStringList{"a", "b", "", "", "", "", "", ""};
    }
    void linhasInstrucao() {
        QFETCH(QString, observacao);
        QFETCH(QStringList, instrucoes);
        QFETCH(QStringList, esperado);
        const LinhasInstrucao l = montaLinhasInstrucao(observacao, instrucoes);
        // LinhasInstrucao is iterable, so it is copied into a QStringList to compare all eight
        // lines at once.
        QCOMPARE(QStringList(l.begin(), l.end()), esperado);
    }

    void faixaNossoNumero_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<qint64>("contador");
        QTest::addColumn<qint64>("fim");
        QTest::addColumn<int>("flag");
        QTest::addColumn<qint64>("quantidade");
        QTest::addColumn<bool>("passou");
        QTest::addColumn<QString>("inicio"); // the message's start; empty: no window
        const QString acabando = "A faixa de nosso-número atual da conta corrente 98765-4(Sicoob "
                                 "Santos) está acabando!!";
        const QString acabou = "A faixa de nosso-número da conta corrente 98765-4(Sicoob Santos) "
                               "acabou!";
        // The warning appears when the flag is 1 and the numbers left, end minus counter, are at
        // most the warning amount: 1000 - 990 = 10 ≤ 15. With an amount of 5 the same 10 left is
        // too many.
        QTest::newRow("990 de 1000, aviso 15") << "C" << qint64(990) << qint64(1000) << 1
                                               << qint64(15) << false << acabando;
        QTest::newRow("990 de 1000, aviso 5") << "C" << qint64(990) << qint64(1000) << 1 << qint64(5)
                                              << false << QString();
        // At the edge, 1000 - 985 = 15 still warns. At 984, 16 left does not.
        QTest::newRow("985 de 1000, aviso 15, na borda") << "C" << qint64(985) << qint64(1000) << 1
                                                         << qint64(15) << false << acabando;
        QTest::newRow("984 de 1000, aviso 15") << "C" << qint64(984) << qint64(1000) << 1
                                               << qint64(15) << false << QString();
        // Flag 0 turns the warning off even with only 5 numbers left.
        QTest::newRow("sem aviso pedido") << "C" << qint64(995) << qint64(1000) << 0 << qint64(15)
                                          << false << QString();
        // The "acabou" message appears once the next number (999 + 1) reaches the end, even with
        // the flag off. passou stays false until the counter itself reaches the end.
        QTest::newRow("999 de 1000") << "C" << qint64(999) << qint64(1000) << 0 << qint64(0) << false
                                     << acabou;
        QTest::newRow("1000 de 1000") << "C" << qint64(1000) << qint64(1000) << 1 << qint64(15)
                                      << true << acabou;
        // Type "B" wording leaves out the account name. Type "C" wording includes nomeConta.
        QTest::newRow("por banco") << "B" << qint64(1000) << qint64(1000) << 0 << qint64(0) << true
                                   << "A faixa de nosso-número acabou!";
        QTest::newRow("por banco, acabando") << "B" << qint64(990) << qint64(1000) << 1 << qint64(15)
                                             << false << "A faixa de nosso-número atual está acabando!!";
    }
    void faixaNossoNumero() {
        QFETCH(QString, tipo);
        QFETCH(qint64, contador);
        QFETCH(qint64, fim);
        QFETCH(int, flag);
        QFETCH(qint64, quantidade);
        QFETCH(bool, passou);
        QFETCH(QString, inicio);
        FaixaNossoNumero f;
        f.tipoNumeracao = tipo;
        f.contador = contador;
        f.fim = fim;
        f.flagMensagem = flag;
        f.quantidadeRestaMsg = quantidade;
        f.nomeBanco = "Banco Cooperativo Sicoob S.A.";
        f.nomeConta = "98765-4(Sicoob Santos)";
        const AvaliacaoFaixa a = AvaliaFaixaNossoNumero(f);
        QCOMPARE(a.passou, passou);
        if (inicio.isEmpty()) {
            QCOMPARE(a.mensagem, QString());
            return;
        }
        // The message lines are joined with carriage returns. The current value shown is the next
        // number, counter + 1, and the bank name goes in the closing sentence.
        const QChar cr(13);
        QCOMPARE(a.mensagem, inicio + cr + "Nosso-Número: " + cr + " Atual  -> " +
                                 QString::number(contador + 1) + cr + " Limite -> " +
                                 QString::number(fim) + cr + cr +
                                 "Entre em contato com o Banco Banco Cooperativo Sicoob S.A., "
                                 "para obter uma nova faixa.");
    }
    // With only the counter set, no message is produced and the range counts as not passed.
    void faixaSemFim() {
        FaixaNossoNumero f;
        f.contador = 5000;
        QCOMPARE(AvaliaFaixaNossoNumero(f).mensagem, QString());
        QVERIFY(!AvaliaFaixaNossoNumero(f).passou);
    }

    void preenchimento_data() {
        QTest::addColumn<QVariantHash>("ajustes");
        QTest::addColumn<QVariantHash>("contexto");
        QTest::addColumn<QString>("propriedade");
        QTest::addColumn<QString>("esperado");
        using H = QVariantHash;
        // Without a payment place, bank 341 gets a fixed text, while 237 falls back to the city.
        QTest::newRow("341 sem local de pagamento")
            << H{{"CODIGO_BANCO", 341.0}, {"LOCAL_PAGAMENTO", QVariant()}} << H()
            << "LocalPagamento" << "APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ";
        QTest::newRow("237 sem local de pagamento: a cidade")
            << H{{"LOCAL_PAGAMENTO", QVariant()}} << H() << "LocalPagamento" << "Rio Verde";
        // Banks 107 and 741 are issued under bank code 237.
        QTest::newRow("107 emite como 237") << H{{"CODIGO_BANCO", 107.0}} << H() << "Banco" << "237";
        QTest::newRow("741 emite como 237") << H{{"CODIGO_BANCO", 741.0}} << H() << "Banco" << "237";
        QTest::newRow("741: carteira 19") << H{{"CODIGO_BANCO", 741.0}} << H() << "Carteira" << "19";
        // Bank 399 picks its wallet from registration: "CNR" when not registered. When registered,
        // a printed wallet is overridden by "CSB".
        QTest::newRow("399 não registrada: CNR")
            << H{{"CODIGO_BANCO", 399.0}, {"COBRANCA_REGISTRADA", 0}} << H() << "Carteira" << "CNR";
        // For other banks a CARTEIRA_IMPRESSAO value is printed as given, and bank 453 without one
        // prints "CS-46".
        QTest::newRow("399 impressa e registrada, tipo 0: CSB")
            << H{{"CODIGO_BANCO", 399.0}, {"CARTEIRA_IMPRESSAO", "XX"}} << H() << "Carteira"
            << "CSB";
        QTest::newRow("carteira de impressão") << H{{"CARTEIRA_IMPRESSAO", "17/019"}} << H()
                                               << "Carteira" << "17/019";
        QTest::newRow("453 sem carteira de impressão") << H{{"CODIGO_BANCO", 453.0}} << H()
                                                       << "Carteira" << "CS-46";
        QTest::newRow("422 com METODO_H") << H{{"CODIGO_BANCO", 422.0}}
                                          << H{{"metodo", "METODO_H"}} << "Carteira" << "02";
        // The base cedente 0012345 is left-padded to nine digits.
        QTest::newRow("cedente em 9 dígitos") << H() << H() << "CodigoCedente" << "000012345";
        QTest::newRow("033 com 7 caracteres") << H{{"CODIGO_BANCO", 33.0}, {"CODIGO_CEDENTE", "4587231"}}
                                              << H() << "CodigoCedente" << "4587231";
        // For bank 33 a seven-character code is kept as is, while an eight-character one is padded
        // to nine like the others.
        QTest::newRow("033 com 8 caracteres")
            << H{{"CODIGO_BANCO", 33.0}, {"CODIGO_CEDENTE", "04587231"}} << H() << "CodigoCedente"
            << "004587231";
        QTest::newRow("707 pelo código daycoval")
            << H{{"CODIGO_BANCO", 707.0}, {"CODIGO_CEDENTE_DAYCOVAL", "778"},
                 {"OPERACAO_DAYCOVAL", "1234567"}}
            << H() << "CodigoConvenio" << "1234567";
        // For bank 104, Cedente7posicoes is set only when the code has exactly seven characters.
        QTest::newRow("104 com 7 caracteres")
            << H{{"CODIGO_BANCO", 104.0}, {"CODIGO_CEDENTE", "1234567"}} << H() << "Cedente7posicoes"
            << "sim";
        QTest::newRow("104 com 6 caracteres")
            << H{{"CODIGO_BANCO", 104.0}, {"CODIGO_CEDENTE", "851247"}} << H() << "Cedente7posicoes"
            << "não";
        // The expected contract takes 12, 1234567 and 8 in order from the middle of
        // IDENTIFICACAO_EMPRESA_COBRANCA, after the four leading zeros.
        QTest::newRow("453: contrato") << H{{"CODIGO_BANCO", 453.0},
                                            {"IDENTIFICACAO_EMPRESA_COBRANCA", "0000121234567800"}}
                                       << H() << "Contrato" << "12/1234567/8";
        // A company number loses its punctuation and is padded to 15 digits. A CPF (type F) keeps
        // its punctuation, and an empty company number becomes all zeros.
        QTest::newRow("CNPJ pontuado") << H{{"CNPJ_CLIENTE", "12.345.678/0001-90"}} << H() << "Sacado"
                                       << "012345678000190 J";
        QTest::newRow("CPF como está") << H{{"TIPO_INSCRICAO", "F"}, {"CNPJ_CLIENTE", "123.456.789-09"}}
                                       << H() << "Sacado" << "123.456.789-09 F";
        QTest::newRow("pessoa jurídica sem documento") << H{{"CNPJ_CLIENTE", ""}} << H() << "Sacado"
                                                       << "000000000000000 J";
        // With guarantor printing on, text without digits becomes zeros, and a punctuated CNPJ
        // keeps only its digits with one leading zero.
        QTest::newRow("avalista sem dígitos")
            << H{{"IMPRIME_SACADOR_AVALISTA", 1}, {"SACADOR_AVALISTA_CNPJ", "não informado"}} << H()
            << "Avalista" << "000000000000000";
        QTest::newRow("avalista com CNPJ")
            << H{{"IMPRIME_SACADOR_AVALISTA", 1}, {"SACADOR_AVALISTA_CNPJ", "2.345.678/0001-90"}}
            << H() << "Avalista" << "02345678000190";
        QTest::newRow("sem avalista") << H() << H() << "Avalista" << "nenhum";
        QTest::newRow("valores") << H() << H() << "Valores"
                                 << "100000 desc 1000 abat 0 mora 63 dab 15000";
        // Under METODO_C mora, MORA_DIARIA is a percentage of the amount: 1000.00 × 0.0333% gives
        // 33 cents instead of the 63 that the base value gives as an amount.
        QTest::newRow("mora em percentual") << H{{"MORA_DIARIA", "0.0333"}}
                                            << H{{"mora", "METODO_C"}} << "Valores"
                                            << "100000 desc 1000 abat 0 mora 33 dab 15000";
        // METODO_C billing moves the 10,00 discount into the rebate field.
        QTest::newRow("METODO_C abate") << H() << H{{"metodo", "METODO_C"}} << "Valores"
                                        << "100000 desc 0 abat 1000 mora 63 dab 15000";
        // Option 2 fills none of discount, rebate or mora, yet the discount/rebate field still
        // carries 15000.
        QTest::newRow("valor atualizado: nada de desconto, abatimento ou juros")
            << H() << H{{"opcao", 2}} << "Valores" << "100000 desc 0 abat 0 mora 0 dab 15000";
        // The discount/rebate field is zeroed both when the observation already shows the rebate
        // and when the company does not give the discount on the slip.
        QTest::newRow("abatimento na observação zera o campo")
            << H() << H{{"obsAbatimento", true}} << "Valores"
            << "100000 desc 1000 abat 0 mora 63 dab 0";
        QTest::newRow("empresa não desconta") << H() << H{{"semDesconto", true}} << "Valores"
                                              << "100000 desc 1000 abat 0 mora 63 dab 0";
        // Option 2 replaces all instructions with these two fixed lines.
        QTest::newRow("valor atualizado: linhas fixas")
            << H() << H{{"opcao", 2}} << "Instrucoes"
            << "ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO "
               "VENCIMENTO.|VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.";
        // Under METODO_B an amount of exactly 300,00 still gets the 20-day protest line, and
        // 300,01 gets 05 days. Blank "  " lines fill the gaps, and the last line shows the
        // client/agent code and the invoice number.
        QTest::newRow("METODO_B em exatamente 300")
            << H{{"VALOR", "300.00"}} << H{{"metodo", "METODO_B"}} << "Instrucoes"
            << "  |PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO|  |C.N.P.J./CEDENTE - "
               "12.345.678/0001-90|  |  |  |(2002/71) (NF: 45678)";
        QTest::newRow("METODO_B acima de 300, com observação")
            << H{{"VALOR", "300.01"}} << H{{"metodo", "METODO_B"}, {"observacao", "Obs."}}
            << "Instrucoes"
            << "  |Obs.|  |PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO|  |C.N.P.J./CEDENTE - "
               "12.345.678/0001-90|  |(2002/71) (NF: 45678)";
        // METODO_B writes no instructions when the title's local company is not 1.
        QTest::newRow("METODO_B fora da empresa 1") << H{{"EMPRESA_LOCAL", 2}}
                                                    << H{{"metodo", "METODO_B"}} << "Instrucoes"
                                                    << "";
        // METODO_E prints the multa percentage, the payment-order notice and a 03-day protest
        // line. A protest already stated in the observation removes the protest line.
        QTest::newRow("METODO_E")
            << H() << H{{"metodo", "METODO_E"}} << "Instrucoes"
            << "Apos o vencimento cobrar 2%|***Ordem de pagamento nao quita o boleto***|Sujeito a "
               "protesto apos 03 dias do vencimento";
        QTest::newRow("METODO_E com protesto de título anterior")
            << H() << H{{"metodo", "METODO_E"}, {"obsProtesto", true}} << "Instrucoes"
            << "Apos o vencimento cobrar 2%|***Ordem de pagamento nao quita o boleto***";
        // On bank 453 the payment-order line is left out, protest becomes 05 days, and 2.5000
        // prints as 2,5 without trailing zeros.
        QTest::newRow("METODO_E no 453") << H{{"CODIGO_BANCO", 453.0}, {"MULTA", "2.5000"}}
                                         << H{{"metodo", "METODO_E"}} << "Instrucoes"
                                         << "Apos o vencimento cobrar 2,5%|Sujeito a protesto apos "
                                            "05 dias do vencimento";
        // On bank 1 METODO_E writes no instructions but sets the document kind to fatura.
        QTest::newRow("METODO_E no banco 1") << H{{"CODIGO_BANCO", 1.0}} << H{{"metodo", "METODO_E"}}
                                             << "Instrucoes" << "";
        QTest::newRow("METODO_E: fatura") << H{{"CODIGO_BANCO", 1.0}} << H{{"metodo", "METODO_E"}}
                                          << "Especie"
                                          << QString::number(int(bol::EspecieDocumento::edFatura));
        QTest::newRow("METODO_H no 107")
            << H{{"CODIGO_BANCO", 107.0}} << H{{"metodo", "METODO_H"}} << "Instrucoes"
            << "Após o vencimento cobrar R$2.000,00 diários, referentes a mora.|Crédito empenhado "
               "ao banco BBM o pagamento somente pode ser feito por este boleto.";
        // An observation gets a blank "  " line before it, except when the correspondent bank is
        // 320.
        QTest::newRow("observação sem correspondente 320") << H() << H{{"observacao", "Texto."}}
                                                           << "Instrucoes" << "  |Texto.";
        QTest::newRow("observação com correspondente 320")
            << H{{"BANCO_CORRESPONDENTE", 320.0}} << H{{"observacao", "Texto."}} << "Instrucoes"
            << "Texto.";
        // ESPECIE_BOLETO "DM" maps to duplicata mercantil. An unknown code such as "XX" gives
        // edRecibo in a freshly built slip.
        QTest::newRow("espécie DM") << H() << H() << "Especie"
                                    << QString::number(int(bol::EspecieDocumento::edDuplicataMercantil));
        QTest::newRow("espécie desconhecida fica") << H{{"ESPECIE_BOLETO", "XX"}} << H() << "Especie"
                                                   << QString::number(int(bol::EspecieDocumento::edRecibo));
    }
    void preenchimento() {
        QFETCH(QVariantHash, ajustes);
        QFETCH(QVariantHash, contexto);
        QFETCH(QString, propriedade);
        QFETCH(QString, esperado);
        // Row keys overwrite the base line, and putting in a null QVariant is how a row makes a
        // field empty.
        LinhaBoleto linha = linhaBase();
        for (auto it = ajustes.cbegin(); it != ajustes.cend(); ++it)
            linha.insert(it.key(), it.value());
        ContextoPreenchimento c = contextoBase();
        if (contexto.contains("metodo"))
            c.metodoFaturamento = contexto.value("metodo").toString();
        if (contexto.contains("mora"))
            c.calculoMora = contexto.value("mora").toString();
        // Every row starts from option 0 and both observation flags off unless the row sets them.
        c.opcaoValor = contexto.value("opcao", 0).toInt();
        c.observacaoValorAbatimento = contexto.value("obsAbatimento").toBool();
        c.observacaoDiasProtesto = contexto.value("obsProtesto").toBool();
        // The hash key says the company does not discount, so the field takes its negation.
        c.descontoAbatimentoBoleto = !contexto.value("semDesconto").toBool();
        // An observation is attached only when the row names one. Otherwise the context keeps
        // whatever contextoBase left there.
        if (contexto.contains("observacao")) {
            ObservacaoBanco obs;
            obs.preenchida.texto = contexto.value("observacao").toString();
            c.observacao = obs;
        }
        bol::DadosBoleto boleto;
        PreencheBoleto(boleto, linha, c);
        // The leading :: reaches the helper function, which the local QString named propriedade
        // hides in this scope.
        QCOMPARE(::propriedade(boleto, propriedade), esperado);
    }

    // Values no rule sets for a title keep the previous title's within a run.
    void valoresDoTituloAnterior() {
        // One slip is filled twice. The second fill uses option 2 on a line without guarantor
        // fields.
        bol::DadosBoleto boleto;
        LinhaBoleto primeiro = linhaBase();
        primeiro.insert("IMPRIME_SACADOR_AVALISTA", 1);
        primeiro.insert("SACADOR_AVALISTA", "Fundo Garantidor");
        primeiro.insert("SACADOR_AVALISTA_CNPJ", "11.111.111/0001-11");
        PreencheBoleto(boleto, primeiro, contextoBase());
        ContextoPreenchimento atualizado = contextoBase();
        atualizado.opcaoValor = 2;
        // The guarantor from the first title survives the second fill.
        PreencheBoleto(boleto, linhaBase(), atualizado);
        QVERIFY(boleto.SacadorAvalista);
        QCOMPARE(boleto.SacadorAvalista->Nome, QStringLiteral("Fundo Garantidor"));
        // The first title's 1000-cent discount also survives. In the "valor atualizado" row, a
        // fresh slip with option 2 shows 0, so option 2 leaves this field untouched rather than
        // zeroing it.
        QCOMPARE(qint64(boleto.titulo.ValorDesconto), qint64(1000));
    }

    void cedenteInvalido() {
        LinhaBoleto linha = linhaBase();
        // A cedente code containing a letter must make the filling throw ErroBoleto rather than be
        // padded to digits.
        linha.insert("CODIGO_CEDENTE", "12A45");
        bol::DadosBoleto boleto;
        QVERIFY_THROWS_EXCEPTION(bol::ErroBoleto, PreencheBoleto(boleto, linha, contextoBase()));
    }
};

// Runs every private slot in declaration order, with a QCoreApplication and no GUI, so the locale
// set in initTestCase applies to all the rows.
QTEST_GUILESS_MAIN(TestEmissaoRegras)
#include "tst_emissaoregras.moc"
