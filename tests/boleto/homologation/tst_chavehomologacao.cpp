// The homologation key without a database: the fields in their positions and
// the comparison of a recorded key with the current one.

#include "boleto/homologation/chavehomologacao.h"

#include <QtTest>

namespace {

// A slip data row where each column holds its own name, so that a position
// shows where its value came from.
DadosChaveHomologacao dadosNomeados() {
    DadosChaveHomologacao d;
    for (const char* coluna :
         {"NUMERO_DOCUMENTO_BOLETO", "CARTEIRA", "NOME_BENEFICIARIO", "SEQ_CONTA_CORRESPONDENTE",
          "BANCO_CORRESPONDENTE", "NOSSO_NUMERO_INI", "FLAG_MENSAGEM"})
        d.linha.insert(QString::fromLatin1(coluna), QString::fromLatin1(coluna));
    // Whole numbers arrive as floats and are written without decimals.
    d.linha.insert("SEQ_CONTA_CORRENTE_DEFAULT", 21.0);
    // The financial parameter and the general parameter are floats too; they surface at positions
    // 42 and 53 as "1" and "0", and the observation and station fill positions 43 and 44
    // unchanged.
    d.parametrosFinanceiro.insert("IMPRIME_COMPROVANTE_ENTREGA", 1.0);
    d.parametros.insert("DESCONTO_ABATIMENTO_BOLETO", 0.0);
    d.observacao = "Pagável em qualquer banco.";
    d.postoAgencia = "01";
    // Its pipes act as field separators once the key is built, so the six parts take positions 47
    // to 52 in order: 3073, 0, 1234, 5, 12345 and 1.
    d.dadosAgencia = "3073|0|1234|5|12345|1";
    return d;
}

// Turns divergences into "label=old>new" joined by " ; ", keeping the order ComparaChaves returns
// them in, so comparacao_data can write each expected result as one string; no divergences give an
// empty string.
QString descreve(const QList<DivergenciaChave>& divergencias) {
    QStringList t;
    for (const DivergenciaChave& d : divergencias)
        t << d.campo + "=" + d.valorAntigo + ">" + d.valorNovo;
    return t.join(" ; ");
}

// Builds the named key and replaces one field by 1-based position, so chaveCom(9, "18") overwrites
// index 8; a value holding '|' becomes an extra field once joined, which the pipe row relies on.
QString chaveCom(int posicao, const QString& valor) {
    QStringList campos = MontaChaveHomologacao(dadosNomeados()).split('|');
    campos[posicao - 1] = valor;
    return campos.join('|');
}

} // namespace

class TestChaveHomologacao : public QObject {
    Q_OBJECT

private slots:
    // Each row holds a 1-based position, the text the key must carry there and the label shown for
    // it; column-name values prove the source column, the others prove formatting or the sources
    // outside the data row.
    void posicoes_data() {
        QTest::addColumn<int>("posicao");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("rotulo");
        QTest::newRow("1") << 1 << "NUMERO_DOCUMENTO_BOLETO"
                           << "Número Documento";
        // Position 2 comes out empty for dadosNomeados, yet the field count still matches, so a
        // missing value keeps its place instead of shifting the fields after it.
        QTest::newRow("2 nulo") << 2 << ""
                                << "Impressão Vencimento";
        QTest::newRow("9") << 9 << "CARTEIRA"
                           << "Carteira";
        QTest::newRow("25 número inteiro") << 25 << "21"
                                           << "Sequencial Conta Corrente Default";
        QTest::newRow("41") << 41 << "NOME_BENEFICIARIO"
                            << "Nome Beneficiário";
        QTest::newRow("42 parâmetros financeiros") << 42 << "1"
                                                   << "Imprime Comprovante Entrega";
        QTest::newRow("43 observação") << 43 << "Pagável em qualquer banco."
                                       << "Observação";
        QTest::newRow("44 posto") << 44 << "01"
                                  << "Posto Agência";
        // Positions 45 and 51 share one label, so a divergence line alone cannot tell which of the
        // two changed.
        QTest::newRow("45") << 45 << "SEQ_CONTA_CORRESPONDENTE"
                            << "Conta Correspondente";
        QTest::newRow("46") << 46 << "BANCO_CORRESPONDENTE"
                            << "Banco Correspondente";
        QTest::newRow("47 agência") << 47 << "3073"
                                    << "Agencia Default";
        QTest::newRow("48") << 48 << "0"
                            << "Dígito Agência Default";
        QTest::newRow("49") << 49 << "1234"
                            << "Agência Correspondente";
        QTest::newRow("50") << 50 << "5"
                            << "Dígito Agência Correspondente";
        QTest::newRow("51") << 51 << "12345"
                            << "Conta Correspondente";
        QTest::newRow("52") << 52 << "1"
                            << "Dígito Conta Correspondente";
        QTest::newRow("53 parâmetros") << 53 << "0"
                                       << "Desconto Abatimento Boleto";
        QTest::newRow("54") << 54 << "NOSSO_NUMERO_INI"
                            << "Início Faixa";
        QTest::newRow("58") << 58 << "FLAG_MENSAGEM"
                            << "Exibir Aviso de Término da Faixa";
    }
    void posicoes() {
        QFETCH(int, posicao);
        QFETCH(QString, valor);
        QFETCH(QString, rotulo);
        // The size and the label list are checked on every row, so one dropped or added field
        // fails every row, not only its own.
        const QStringList campos = MontaChaveHomologacao(dadosNomeados()).split('|');
        QCOMPARE(campos.size(), kCamposChaveHomologacao);
        QCOMPARE(campos[posicao - 1], valor);
        QCOMPARE(RotulosChaveHomologacao().size(), kCamposChaveHomologacao);
        QCOMPARE(RotulosChaveHomologacao()[posicao - 1], rotulo);
    }

    // An empty or zero recorded version reads as 1; any other value is kept, as "2" shows.
    void versao_data() {
        QTest::addColumn<QString>("gravada");
        QTest::addColumn<QString>("versao");
        QTest::newRow("vazia") << ""
                               << "1";
        QTest::newRow("zero") << "0"
                              << "1";
        QTest::newRow("um") << "1"
                            << "1";
        QTest::newRow("dois") << "2"
                              << "2";
    }
    void versao() {
        QFETCH(QString, gravada);
        QFETCH(QString, versao);
        QCOMPARE(VersaoChaveHomologacao(gravada), versao);
    }

    void comparacao_data() {
        QTest::addColumn<QString>("gravada");
        QTest::addColumn<QString>("atual");
        // True when the two keys split into different field counts; then a single count divergence
        // stands in for the per-field ones.
        QTest::addColumn<bool>("quantidade");
        QTest::addColumn<QString>("divergencias");
        const QString chave = MontaChaveHomologacao(dadosNomeados());
        QTest::newRow("igual") << chave << chave << false << "";
        // The recorded observation gains "\r\n" yet still matches, so line breaks are ignored when
        // fields are compared.
        QTest::newRow("quebras de linha não contam")
            << chaveCom(43, "Pagável em \r\nqualquer banco.") << chave << false << "";
        QTest::newRow("carteira") << chave << chaveCom(9, "18") << false << "Carteira=CARTEIRA>18";
        // Positions 45 and 51 change at once; both divergences carry the same label and come in
        // position order, 45 first.
        QTest::newRow("duas posições com o mesmo rótulo")
            << chaveCom(45, "22") << chaveCom(51, "99999").replace("SEQ_CONTA_CORRESPONDENTE", "23")
            << false << "Conta Correspondente=22>23 ; Conta Correspondente=12345>99999";
        // A '|' in the observation adds one field, so the comparison stops at the count: 57
        // before, 58 after.
        QTest::newRow("barra na observação")
            << chave << chaveCom(43, "Banco | agência") << true
            << "ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE=57>58";
        // An empty recorded key counts as 0, so a pair never recorded is reported as a count
        // change rather than field by field.
        QTest::newRow("nada gravado")
            << "" << chave << true
            << "ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE=0>57";
    }
    void comparacao() {
        QFETCH(QString, gravada);
        QFETCH(QString, atual);
        QFETCH(bool, quantidade);
        QFETCH(QString, divergencias);
        const ComparacaoChaves c = ComparaChaves(gravada, atual);
        QCOMPARE(c.quantidadeAlterada, quantidade);
        QCOMPARE(descreve(c.divergencias), divergencias);
    }
};

QTEST_GUILESS_MAIN(TestChaveHomologacao)
#include "tst_chavehomologacao.moc"
