/*
 * Checks each bank's rules through the default registry. Each bancoNNN_data slot adds rows of four
 * items: a title text, the expected nosso número digit, the free field, and the five printed
 * texts. The matching slot calls conferir, which runs the bank's three operations and then the
 * full gerarBoleto and lerBoleto round trip. The other slots cover the registry: lookup by class
 * name and by code, code normalisation, and refusal of unknown banks. They also check the messages
 * for missing operations and non-numeric fields, that only 021 carries the ASBACE key, and that an
 * out-of-range value or due date is refused.
 */
#include "apoio.h"

#include "boleto/banks/erroboleto.h"
#include "boleto/banks/leitura.h"
#include "boleto/banks/motor.h"
#include "boleto/banks/registro.h"

#include <QtTest>

using namespace korva::boleto;
using namespace korva::boleto::teste;

// Lets a Titulo go into a QTest data column and come back through QFETCH in
// campoNaoNumericoNomeiaBancoECampo.
Q_DECLARE_METATYPE(korva::boleto::Titulo)

// One table per bank, one row per branch of its rules. Expected digits were worked out from
// the bank's rule, e.g.:
// - 004, NN 9876543: Mod11 base 9 is 3x2 + 4x3 + 5x4 + 6x5 + 7x6 + 8x7 + 9x8 = 238,
//   remainder 7, digit 4; free field 0035 + 0123456 + 7 + 9876543 + 4 + 21 + 000.
// - 237, Cart 09 and NN 2: P-rule over "0900000000002" is 2x2 + 9x7 = 67, remainder 1, "P".
// - 104 with NN 14000000000012345: the field takes NN digits 3-5 (000), 1 (1), 6-8 (000),
//   2 (4) and 9-17 (000012345) after the beneficiary code.
// - 748 with code 0 uses the account (12345) in the beneficiary's place.
class TstBancos : public QObject {
    Q_OBJECT

private slots:
    // QTest pairs each slot with the _data slot of the same name. Each bank test only calls
    // conferir, so adding a bank means declaring both slots here and defining its rows below.
    void banco001_data();
    void banco001() { conferir(); }
    void banco004_data();
    void banco004() { conferir(); }
    void banco021_data();
    void banco021() { conferir(); }
    void banco033_data();
    void banco033() { conferir(); }
    void banco094_data();
    void banco094() { conferir(); }
    void banco104_data();
    void banco104() { conferir(); }
    void banco212_data();
    void banco212() { conferir(); }
    void banco224_data();
    void banco224() { conferir(); }
    void banco246_data();
    void banco246() { conferir(); }
    void banco604_data();
    void banco604() { conferir(); }
    void banco643_data();
    void banco643() { conferir(); }
    void banco707_data();
    void banco707() { conferir(); }
    void banco237_data();
    void banco237() { conferir(); }
    void banco275_data();
    void banco275() { conferir(); }
    void banco329_data();
    void banco329() { conferir(); }
    void banco457_data();
    void banco457() { conferir(); }
    void banco341_data();
    void banco341() { conferir(); }
    void banco347_data();
    void banco347() { conferir(); }
    void banco356_data();
    void banco356() { conferir(); }
    void banco399_data();
    void banco399() { conferir(); }
    void banco409_data();
    void banco409() { conferir(); }
    void banco422_data();
    void banco422() { conferir(); }
    void banco453_data();
    void banco453() { conferir(); }
    void banco479_data();
    void banco479() { conferir(); }
    void banco653_data();
    void banco653() { conferir(); }
    void banco745_data();
    void banco745() { conferir(); }
    void banco748_data();
    void banco748() { conferir(); }
    void banco756_data();
    void banco756() { conferir(); }

    void todoCodigoTemSuaClasse_data();
    void todoCodigoTemSuaClasse();
    void codigoDoMotor_data();
    void codigoDoMotor();
    void bancoSemClasseERecusado_data();
    void bancoSemClasseERecusado();
    void classeSemOperacaoERecusada();
    void campoNaoNumericoNomeiaBancoECampo_data();
    void campoNaoNumericoNomeiaBancoECampo();
    void nossoNumeroPontoDo756();
    void chaveASBACESoNo021();
    void valorEVencimentoForaDoCodigoSaoRecusados();

private:
    // Must run at the start of every bank _data slot, since rows can only be added after the four
    // columns exist.
    static void colunas();
    static void linha(const char* nome, const char* entrada, const char* digito,
                      const char* campoLivre, const QStringList& textos);
    static void conferir();
};

void TstBancos::colunas() {
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("digito");
    QTest::addColumn<QString>("campoLivre");
    QTest::addColumn<QStringList>("textos");
}

// textos must follow the order conferir builds: agency and beneficiary, nosso número, carteira,
// document species, bank use.
void TstBancos::linha(const char* nome, const char* entrada, const char* digito,
                      const char* campoLivre, const QStringList& textos) {
    QTest::newRow(nome) << QString::fromUtf8(entrada) << QString::fromUtf8(digito)
                        << QString::fromUtf8(campoLivre) << textos;
}

// The bank's three operations through the registry, then the complete slip, whose digitable
// line must read back to the same barcode, bank, value and due date.
void TstBancos::conferir() {
    QFETCH(QString, entrada);
    QFETCH(QString, digito);
    QFETCH(QString, campoLivre);
    QFETCH(QStringList, textos);

    // The title gets the default due date and value, as no row names them.
    const Titulo t = tituloDe(entrada);
    const TgbBanco& banco = RegistroBancos::padrao().porCodigo(t.Banco);
    // Digits are compared as text because a bank may give two characters, a 'P' or a '.'.
    QCOMPARE(q(banco.CalcularDigitoNossoNumero(t)), digito);
    QCOMPARE(q(banco.GetCampoLivreCodigoBarra(t)), campoLivre);
    const TextosImpressos x = banco.FormatarBoleto(t);
    // Only these five printed fields are compared, in the same order as the rows' textos.
    QCOMPARE((QStringList{q(x.AAgenciaCodigoCedente), q(x.ANossoNumero), q(x.ACarteira),
                          q(x.AEspecieDocumento), q(x.AUsoBanco)}),
             textos);

    const Boleto b = gerarBoleto(t);
    QCOMPARE(q(b.campoLivre), campoLivre);
    // The barcode must start with the bank code that the class reports, not the code written in
    // the title.
    QCOMPARE(q(b.codigoBarras.view().substr(0, 3)), q(banco.Codigo()));
    // The digitable line is read back with the processing day. It must recover the exact barcode,
    // the cents, the due date (as an optional) and the free field.
    const BoletoLido lido = lerBoleto(b.linhaDigitavel, diaDeProcessamento());
    QCOMPARE(q(lido.codigoBarras), q(b.codigoBarras));
    QCOMPARE(lido.centavos, t.ValorDocumento);
    QCOMPARE(lido.vencimento, std::optional<Data>(t.Vencimento));
    QCOMPARE(q(lido.campoLivre), campoLivre);
}

void TstBancos::banco001_data() {
    colunas();
    // ImprimirDigitoBoleto=1 prints the digit after the nosso número. The free field is six zeros,
    // the 7-position convenio, 0000000123 from the nosso número and carteira 17.
    linha(
        "convenio de 7 posicoes, digito impresso",
        "banco=001;CodigoConvenio=1234567;NossoNumero=12345670000000123;Carteira=17;CodigoAgencia="
        "3064;DigitoAgencia=2;CodigoCedente=87654321;DigitoCodigoCedente=X;ImprimirDigitoBoleto=1",
        "0", "0000001234567000000012317",
        {"3064-2/87654321-X", "12345670000000123-0", "17", "DM", ""});
    // With a 6-position convenio the field holds three parts: the nosso número zero-filled to 11,
    // agency 0123 and beneficiary 07654321, then carteira 18; the convenio itself is absent.
    // Without the print flag the number prints alone, and UsoBanco " uso " prints trimmed.
    linha("convenio de 6 posicoes",
          "banco=001;CodigoConvenio=123456;NossoNumero=12345;Carteira=18;CodigoAgencia=123;"
          "DigitoAgencia=4;CodigoCedente=7654321;DigitoCodigoCedente=0;UsoBanco= uso ",
          "5", "0000001234501230765432118",
          {"0123-4/07654321-0", "00000012345", "18", "DM", "uso"});
}

void TstBancos::banco004_data() {
    colunas();
    linha("padrao",
          "banco=004;CodigoAgencia=0035;DigitoAgencia=1;NumeroConta=123456;DigitoConta=7;"
          "CodigoCedente=555;DigitoCodigoCedente=2;NossoNumero=9876543;Carteira=21",
          "4", "0035012345679876543421000", {"0035-1/0000555-2", "9876543-4", "21", "DM", ""});
}

void TstBancos::banco021_data() {
    colunas();
    // The printed digit pair 34 comes from the ASBACE first-digit adjustment on nosso número 4.
    // Account 1234567 and its digit 8 appear zero-filled to 11 after the 8-position number.
    linha("ajuste do primeiro digito ASBACE",
          "banco=021;CodigoAgencia=0123;CodigoCedente=1234567;DigitoCodigoCedente=8;NumeroConta="
          "1234567;DigitoConta=8;NossoNumero=4;Carteira=11",
          "34", "0000000400012345678402118", {"0123/00001234567-8", "00000004-34", "11", "DM", ""});
    linha("padrao",
          "banco=021;CodigoAgencia=0123;CodigoCedente=1234567;DigitoCodigoCedente=8;NumeroConta="
          "1234567;DigitoConta=8;NossoNumero=00012345;Carteira=11",
          "52", "0001234500012345678402139", {"0123/00001234567-8", "00012345-52", "11", "DM", ""});
    // A 12-digit account followed by its digit is cut to its first 11 characters, 12345678901, in
    // the free field.
    linha("conta longa, primeiros 11",
          "banco=021;CodigoAgencia=0123;CodigoCedente=1;DigitoCodigoCedente=8;NumeroConta="
          "123456789012;DigitoConta=3;NossoNumero=5;Carteira=11",
          "15", "0000000512345678901402124", {"0123/00000000001-8", "00000005-15", "11", "DM", ""});
}

void TstBancos::banco033_data() {
    colunas();
    // A 7-digit nosso número prints as given, followed by its digit.
    linha("nosso numero de 7",
          "banco=033;CodigoAgencia=3456;CodigoCedente=1234567;NossoNumero=1234567;Carteira=101",
          "9", "9123456700000123456790101", {"3456/1234567", "1234567-9", "101", "DM", ""});
    // An 8-digit nosso número is zero-filled to 12 in print and in the field. Only the last seven
    // beneficiary digits, 3456789, enter the field.
    linha("nosso numero de 8 muda para 12",
          "banco=033;CodigoAgencia=3456;CodigoCedente=123456789;NossoNumero=12345678;Carteira=101",
          "9", "9345678900001234567890101", {"3456/123456789", "000012345678-9", "101", "DM", ""});
}

void TstBancos::banco094_data() {
    colunas();
    // A 12-digit nosso número prints as its first ten digits. A blank UsoBanco is kept as is,
    // while "12" in the next row is zero-filled to 7.
    linha("uso em branco",
          "banco=094;CodigoAgencia=0001;DigitoAgencia=9;CodigoCedente=123;DigitoCodigoCedente=4;"
          "NossoNumero=123456789012;Carteira=9;UsoBanco=  ",
          "3", "0000000001233456789012093", {"0001-9/0000123-4", "1234567890-3", "09", "DM", "  "});
    linha("uso preenchido, cedente longo",
          "banco=094;CodigoAgencia=0001;DigitoAgencia=9;CodigoCedente=123456789;"
          "DigitoCodigoCedente=4;NossoNumero=42;Carteira=9;UsoBanco=12",
          "7", "0001234567890000000042093",
          {"0001-9/123456789-4", "0000000042-7", "09", "DM", "0000012"});
}

void TstBancos::banco104_data() {
    colunas();
    // Cedente7posicoes=1 puts the seven-digit beneficiary code first, followed by the nosso número
    // pieces traced in the class comment. Carteira 1 prints padded to two characters.
    linha("cedente de 7 posicoes",
          "banco=104;Cedente7posicoes=1;CodigoAgencia=1234;CodigoCedente=1234567;"
          "DigitoCodigoCedente=5;NossoNumero=14000000000012345;Carteira=1;EspecieDocumento=FAT",
          "0", "1234567000100040000123450",
          {"1234/1234567-5", "14000000000012345-0", "1 ", "FAT", ""});
    // Without the flag, the six-digit code 654321 is followed by its digit 5 at the start of the
    // field.
    linha("cedente de 6 e digito",
          "banco=104;CodigoAgencia=1234;CodigoCedente=654321;DigitoCodigoCedente=5;NossoNumero="
          "24000000000054321;Carteira=RG;EspecieDocumento=DMI",
          "0", "6543215000200040000543210",
          {"1234/654321-5", "24000000000054321-0", "RG", "DMI", ""});
}

void TstBancos::banco212_data() {
    colunas();
    // In print the agency is zero-filled to 5 and beneficiary plus digit to 9. The nosso número
    // line joins agency and digit, carteira, and the number zero-filled to 10.
    linha("padrao",
          "banco=212;CodigoAgencia=0019;DigitoAgencia=3;CodigoCedente=4455;DigitoCodigoCedente=6;"
          "CodigoConvenio=1234567;NossoNumero=123456789;Carteira=110",
          "3", "0019110123456701234567893",
          {"00019/000044556", "00193/110/0123456789-3", "110", "DM", ""});
}

void TstBancos::banco224_data() {
    colunas();
    // Unlike 001 and 399, this bank keeps UsoBanco " x " with its spaces.
    linha("padrao",
          "banco=224;CodigoAgencia=0019;DigitoAgencia=3;CodigoCedente=4455;DigitoCodigoCedente=6;"
          "CodigoConvenio=765;NossoNumero=123;Carteira=121;UsoBanco= x ",
          "3", "0019121000076500000001233",
          {"0019/0000044556", "0019/121/0000000123-3", "121", "DM", " x "});
}

void TstBancos::banco246_data() {
    colunas();
    linha("padrao",
          "banco=246;CodigoAgencia=0001;DigitoAgencia=0;CodigoCedente=98765432;DigitoCodigoCedente="
          "1;CodigoConvenio=2000001;NossoNumero=1000000001;Carteira=110",
          "3", "0001110200000110000000013",
          {"00001/987654321", "00010/110/1000000001-3", "110", "DM", ""});
}

void TstBancos::banco604_data() {
    colunas();
    // The two-character digits 12 and 35 contribute only their last characters, 2 and 5, to the
    // printed agency and beneficiary.
    linha("padrao",
          "banco=604;CodigoAgencia=0001;DigitoAgencia=12;CodigoCedente=2468;DigitoCodigoCedente=35;"
          "CodigoConvenio=1357;NossoNumero=77;Carteira=112",
          "0", "0001112000135700000000770",
          {"00012/000024685", "00012/112/0000000077-0", "112", "DM", ""});
}

void TstBancos::banco643_data() {
    colunas();
    // With no agency digit the agency prints alone. The nosso número digit follows the number
    // without a dash.
    linha("padrao",
          "banco=643;CodigoAgencia=0001;CodigoCedente=24680;CodigoConvenio=1357;NossoNumero=4242;"
          "Carteira=111;UsoBanco= y ",
          "8", "0001111000135700000042428",
          {"0001/0024680", "0001/111/00000042428", "111", "DM", " y "});
}

void TstBancos::banco707_data() {
    colunas();
    linha("padrao",
          "banco=707;CodigoAgencia=0001;DigitoAgencia=9;CodigoCedente=24680;DigitoCodigoCedente=1;"
          "CodigoConvenio=1357;NossoNumero=4243;Carteira=121",
          "5", "0001121000135700000042435",
          {"0001-9/0024680-1", "00019/121/0000004243-5", "121", "DM", ""});
}

void TstBancos::banco237_data() {
    colunas();
    linha("sem correspondente, digito P",
          "banco=237;CodigoAgencia=1234;DigitoAgencia=5;CodigoCedente=7654321;DigitoCodigoCedente="
          "0;NumeroConta=12345;NossoNumero=2;Carteira=09",
          "P", "1234090000000000200123450",
          {"1234-5/7654321-0", "09/00000000002-P", "09", "DM", ""});
    // NossoNumeroRegraPadrao=1 with an 11-digit nosso número gives a printed carteira of 009 and
    // splits the number as 9876/5432100. UsoBanco 8 is zero-filled to 7.
    linha("sem correspondente, regra padrao",
          "banco=237;NossoNumeroRegraPadrao=1;CodigoAgencia=1234;DigitoAgencia=5;CodigoCedente="
          "12345678;DigitoCodigoCedente=0;NumeroConta=12345;NossoNumero=98765432100;Carteira=9;"
          "UsoBanco=8",
          "2", "1234099876543210000123450",
          {"1234-5/12345678-0", "009/9876/5432100-2", "009", "DM", "0000008"});
    // For correspondent 229 the beneficiary code 7654321 takes the account's place at the end of
    // the free field.
    linha(
        "correspondente 229",
        "banco=237;BancoCorrespondente=229;CodigoAgencia=1234;DigitoAgencia=5;CodigoCedente="
        "7654321;DigitoCodigoCedente=0;NumeroConta=12345;NossoNumero=123;Carteira=09;UsoBanco= z ",
        "9", "1234090000000012376543210",
        {"1234-5/7654321-0", "09/00000000123-9", "09", "DM", " z "});
    linha("correspondente 707",
          "banco=237;BancoCorrespondente=707;CodigoAgencia=1234;DigitoAgencia=5;CodigoCedente="
          "1111111;DigitoCodigoCedente=0;NumeroConta=12345;NossoNumero=124;Carteira=09",
          "7", "1234090000000012411111110",
          {"1234-5/1111111-0", "09/00000000124-7", "09", "DM", ""});
    linha("correspondente 320",
          "banco=237;BancoCorrespondente=320;CodigoAgenciaCorrespondente=45;CodigoAgencia=1234;"
          "DigitoAgencia=5;CodigoCedente=7654321;DigitoCodigoCedente=0;NumeroConta=12345;"
          "NossoNumero=123456789;Carteira=09;NossoNumeroRegraPadrao=1",
          "0", "1234090012345678900123450",
          {"1234-5/7654321-0", "09/00123456789-0", "09", "DM", ""});
    // For correspondent 422 the nosso número appears as 25, the number in eight positions and one
    // more digit. A blank UsoBanco prints as CIP130.
    linha("correspondente 422, uso em branco",
          "banco=237;BancoCorrespondente=422;CodigoAgencia=1234;DigitoAgencia=5;CodigoCedente="
          "7654321;DigitoCodigoCedente=0;NumeroConta=12345;NossoNumero=12345678;Carteira=09",
          "1", "1234092512345678900123450",
          {"1234-5/7654321-0", "09/25123456789-1", "09", "DM", "CIP130"});
    linha(
        "correspondente 422, uso preenchido",
        "banco=237;BancoCorrespondente=422;CodigoAgencia=1234;DigitoAgencia=5;CodigoCedente="
        "7654321;DigitoCodigoCedente=0;NumeroConta=12345;NossoNumero=1;Carteira=09;UsoBanco= ABC ",
        "0", "1234092500000001900123450",
        {"1234-5/7654321-0", "09/25000000019-0", "09", "DM", "ABC"});
    // An unlisted correspondent, 999, gets the same field layout as the first row, with the
    // account at the end.
    linha("outro correspondente",
          "banco=237;BancoCorrespondente=999;CodigoAgencia=1234;DigitoAgencia=5;CodigoCedente="
          "7654321;DigitoCodigoCedente=0;NumeroConta=12345;NossoNumero=123;Carteira=09;"
          "NossoNumeroRegraPadrao=1",
          "9", "1234090000000012300123450",
          {"1234-5/7654321-0", "09/00000000123-9", "09", "DM", ""});
}

void TstBancos::banco275_data() {
    colunas();
    // This bank prints an empty document species.
    linha("padrao",
          "banco=275;CodigoAgencia=0501;NumeroConta=6703255;DigitoConta=1;NossoNumero=3020;"
          "Carteira=5",
          "1", "0501670325510000000003020", {"0501/6703255-1", "000000000003020-1", "5", "", ""});
}

void TstBancos::banco329_data() {
    colunas();
    // Carteira 01 prints as 001, and UsoBanco 3 is zero-filled to 7. The 12-digit nosso número
    // prints as its first 11 digits.
    linha("padrao",
          "banco=329;CodigoAgencia=0001;CodigoCedente=1234;DigitoCodigoCedente=9;NossoNumero="
          "123456789012;Carteira=01;NumeroConta=98765;UsoBanco=3",
          "5", "0001012345678901200987650",
          {"0001/0001234-9", "12345678901-5", "001", "DM", "0000003"});
}

void TstBancos::banco457_data() {
    colunas();
    linha("padrao",
          "banco=457;CodigoAgencia=0001;DigitoAgencia=2;CodigoCedente=12345678;DigitoCodigoCedente="
          "9;NossoNumero=55;Carteira=01;NumeroConta=98765;UsoBanco= 3 ",
          "1", "0001010000000005500987650",
          {"0001-2/12345678-9", "01/00000000055-1", "01", "DM", " 3 "});
}

void TstBancos::banco341_data() {
    colunas();
    // An empty nosso número is zero-filled to 8 and still receives a digit, 6.
    linha("nosso numero vazio",
          "banco=341;CodigoAgencia=0057;NumeroConta=12345;CodigoCedente=12345;DigitoCodigoCedente="
          "7;Carteira=110;NossoNumero=",
          "6", "1100000000060057123457000", {"0057/12345-7", "110/00000000-6", "110", "DM", ""});
    linha("padrao",
          "banco=341;CodigoAgencia=0057;NumeroConta=12345;CodigoCedente=12345;DigitoCodigoCedente="
          "7;Carteira=110;NossoNumero=12345678",
          "8", "1101234567880057123457000", {"0057/12345-7", "110/12345678-8", "110", "DM", ""});
}

void TstBancos::banco347_data() {
    colunas();
    // Species DM prints as 01 and NS as 03; any other species, such as FAT below, prints empty.
    // Carteira 1 prints padded to two characters.
    linha("duplicata mercantil",
          "banco=347;CodigoAgencia=0123;CodigoCedente=4567890;NossoNumero=123456;Carteira=1;"
          "EspecieDocumento=DM",
          "3", "0123456789020000000123456", {"0123.4567890.2", "0000000123456", "1 ", "01", ""});
    linha("nota de seguro",
          "banco=347;CodigoAgencia=0123;CodigoCedente=4567890;NossoNumero=654321;Carteira=20;"
          "EspecieDocumento=NS",
          "2", "0123456789090000000654321", {"0123.4567890.9", "0000000654321", "20", "03", ""});
    linha("outra especie",
          "banco=347;CodigoAgencia=0123;CodigoCedente=4567890;NossoNumero=654321;Carteira=20;"
          "EspecieDocumento=FAT",
          "2", "0123456789090000000654321", {"0123.4567890.9", "0000000654321", "20", "", ""});
}

void TstBancos::banco356_data() {
    colunas();
    // The printed nosso número has no digit; the digit 1 appears after the account instead.
    linha("padrao", "banco=356;CodigoAgencia=0501;NumeroConta=6703255;NossoNumero=3020;Carteira=20",
          "1", "0501670325510000000003020", {"0501/6703255-1", "0003020", "20", "DM", ""});
}

void TstBancos::banco399_data() {
    colunas();
    // UsoBanco " u " prints trimmed to "u".
    linha("registrada",
          "banco=399;CodigoAgencia=0123;NumeroConta=12345;DigitoConta=67;NossoNumero=1234567;"
          "UsoBanco= u ",
          "4", "0001234567401231234567001", {"0123/12345-67", "0001234567-4", "", "", "u"});
    linha("registrada, correspondente 637",
          "banco=399;BancoCorrespondente=637;CodigoAgencia=0123;NumeroConta=123456;DigitoConta=7;"
          "NossoNumero=1234567",
          "4", "0001234567401231234567001", {"0123/123456-7", "0001234567-4", "", "", ""});
    // CobrancaRegistrada=0 builds the field from the beneficiary, nosso número and DataJuliana,
    // and all five printed texts are empty.
    linha("nao registrada",
          "banco=399;CobrancaRegistrada=0;CodigoCedente=3903125;NossoNumero=12345678901;"
          "DataJuliana=0695;CodigoAgencia=0123;NumeroConta=12345;DigitoConta=67",
          "0", "3903125000001234567806952", {"", "", "", "", ""});
}

void TstBancos::banco409_data() {
    colunas();
    // Agency 123 is space-filled to four in print, and carteira 5 is padded to three characters.
    linha("padrao",
          "banco=409;CodigoAgencia=123;DigitoAgencia=4;CodigoCedente=5678;DigitoCodigoCedente=9;"
          "NossoNumero=1803029901;Carteira=5",
          "5", "0426031001234180302990151",
          {" 123-4/005678-9", "1/18030299015/1", "5  ", "DM", ""});
}

void TstBancos::banco422_data() {
    colunas();
    linha("padrao",
          "banco=422;CodigoAgencia=0020;NumeroConta=1234567;CodigoCedente=889;DigitoCodigoCedente="
          "5;NossoNumero=12345678;Carteira=2",
          "9", "7000200123456751234567892", {"00020/00000889-5", "12345678-9", "02", "DM", ""});
}

void TstBancos::banco453_data() {
    colunas();
    // The printed carteira is CV whatever the input. TipoConta 1 prints as 01, and UsoBanco is
    // zero-filled to 10.
    linha("padrao",
          "banco=453;CodigoAgencia=0123;TipoConta=1;NumeroConta=44556;DigitoConta=7;TipoContrato="
          "21;NumeroContrato=1234567;DigitoContrato=8;NossoNumero=7654321;UsoBanco=5",
          "3", "0123211234567876543213000",
          {"0123 01.0044556-7", "7654321-3", "CV", "DM", "0000000005"});
}

void TstBancos::banco479_data() {
    colunas();
    // The spaces around CodigoAgencia are kept in print, and the nosso número is space-filled to
    // 14 before its digit.
    linha("padrao",
          "banco=479;CodigoAgencia= 0012 ;CodigoCedente=34567;NossoNumero=12345678;Carteira=7", "9",
          "0000345670000001234567898", {" 0012 /34567", "      12345678-9", "7  ", "DM", ""});
}

void TstBancos::banco653_data() {
    colunas();
    // The printed nosso número has no digit, and carteira 1 prints as 001.
    linha("padrao",
          "banco=653;CodigoAgencia=0001;CodigoCedente=123;DigitoCodigoCedente=4;NossoNumero="
          "12345678;CodigoEmpresaBanco=7654;Carteira=1",
          "2", "3000012345678000076540000", {"0001/000000123-4", "12345678", "001", "DM", ""});
}

void TstBancos::banco745_data() {
    colunas();
    linha("duplicata mercantil",
          "banco=745;CodigoAgencia=0001;CodigoConvenio= 123456789 "
          ";NossoNumero=12345678901;Carteira=100;EspecieDocumento=DM",
          "0", "3100123456789123456789010", {"0001/123456789", "2345678901-0", "", "DM", ""});
    linha("por indicacao",
          "banco=745;CodigoAgencia=0001;CodigoConvenio=42;NossoNumero=1;Carteira=100;"
          "EspecieDocumento=DMI",
          "9", "3100000000042000000000019", {"0001/000000042", "0000000001-9", "", "DMI", ""});
    linha("outra especie",
          "banco=745;CodigoAgencia=0001;CodigoConvenio=42;NossoNumero=1;Carteira=100;"
          "EspecieDocumento=RC",
          "9", "3100000000042000000000019", {"0001/000000042", "0000000001-9", "", "", ""});
}

void TstBancos::banco748_data() {
    colunas();
    // PostoAgencia prints as given: 2 here and 02 in the next row. UsoBanco 1 is zero-filled to 7.
    linha("registrada",
          "banco=748;CodigoAgencia=0730;PostoAgencia=2;CodigoCedente=13871;NossoNumero=07200003;"
          "Carteira=1;UsoBanco=1",
          "5", "1107200003507300213871107",
          {"0730.2.13871", "07/200003-5", "001", "DM", "0000001"});
    linha("nao registrada, conta no lugar do cedente",
          "banco=748;CobrancaRegistrada=0;CodigoAgencia=0730;PostoAgencia=02;CodigoCedente=0;"
          "NumeroConta=12345;NossoNumero=07200004;Carteira=3",
          "7", "3307200004707300212345109", {"0730.02.00000", "07/200004-7", "003", "DM", ""});
}

void TstBancos::banco756_data() {
    colunas();
    // ImprimirDigitoBoleto=1 adds the digit to the printed nosso número. The printed beneficiary
    // is code plus digit in seven positions, 012345 and 6.
    linha("digito impresso",
          "banco=756;CodigoAgencia=4133;CodigoCedente=000012345;DigitoCodigoCedente=6;NossoNumero="
          "1234567;Carteira=1;Parcela=001;ImprimirDigitoBoleto=1",
          "0", "1413301012345612345670001", {"4133/0123456", "1234567-0", "1", "DM", ""});
    linha("digito nao impresso",
          "banco=756;CodigoAgencia=4133;CodigoCedente=7;DigitoCodigoCedente=0;NossoNumero=21;"
          "Carteira=1;Parcela=1",
          "0", "1413301000007000000210001", {"4133/0000070", "0000021", "1", "DM", ""});
}

void TstBancos::todoCodigoTemSuaClasse_data() {
    QTest::addColumn<QString>("codigo");
    // Each listed code must have a class registered under "TgbBanco" followed by that code.
    for (const char* codigo : {"001", "004", "021", "033", "094", "104", "212", "224", "237", "246",
                               "275", "329", "341", "347", "356", "399", "409", "422", "453", "457",
                               "479", "604", "643", "653", "707", "745", "748", "756"})
        QTest::newRow(codigo) << codigo;
}

void TstBancos::todoCodigoTemSuaClasse() {
    QFETCH(QString, codigo);
    const auto& registro = RegistroBancos::padrao();
    const TgbBanco* porNome = registro.porNome(("TgbBanco" + codigo).toStdString());
    QVERIFY(porNome);
    QCOMPARE(q(porNome->Codigo()), codigo);
    // Name and code lookups must return the same object, so the comparison is by address.
    QCOMPARE(&registro.porCodigo(codigo.toStdString()), porNome);
    QVERIFY(!porNome->Nome().empty());
}

void TstBancos::codigoDoMotor_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("motor");
    // codigoBancoMotor pads to three digits, trims spaces and maps 107 and 741 to 237. Looking up
    // the raw code in the registry must give the class with that resulting code.
    QTest::newRow("zeros a esquerda") << "33"
                                      << "033";
    QTest::newRow("107 sai como 237") << "107"
                                      << "237";
    QTest::newRow("741 sai como 237") << "741"
                                      << "237";
    QTest::newRow("espacos") << " 1 "
                             << "001";
    QTest::newRow("ja com 3 digitos") << "341"
                                      << "341";
}

void TstBancos::codigoDoMotor() {
    QFETCH(QString, codigo);
    QFETCH(QString, motor);
    QCOMPARE(q(codigoBancoMotor(codigo.toStdString())), motor);
    QCOMPARE(q(RegistroBancos::padrao().porCodigo(codigo.toStdString()).Codigo()), motor);
}

void TstBancos::bancoSemClasseERecusado_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("mensagem");
    // 229 has no class of its own; it is only a 237 correspondent above. "0" is padded to 000 in
    // the message, while "abc" is quoted as given.
    QTest::newRow("229") << "229"
                         << "Os boletos para o banco 229 não estão disponíveis";
    QTest::newRow("sem banco") << "0"
                               << "Os boletos para o banco 000 não estão disponíveis";
    QTest::newRow("texto") << "abc"
                           << "Os boletos para o banco abc não estão disponíveis";
}

void TstBancos::bancoSemClasseERecusado() {
    QFETCH(QString, codigo);
    QFETCH(QString, mensagem);
    // Any sample works, since only Banco is changed before generating.
    Titulo t = amostras().front().second;
    t.Banco = codigo.toStdString();
    QCOMPARE(mensagemDoErro([&] { gerarBoleto(t); }), mensagem);
}

namespace {

// A bank class that has only the printed texts.
class TgbBanco998 final : public TgbBanco {
public:
    // Overrides only code, name and printed texts. The test expects the inherited digit and
    // free-field operations to throw.
    std::string_view Codigo() const override { return "998"; }
    std::string_view Nome() const override { return "Banco de teste"; }
    TextosImpressos MontarTextos(const Titulo&, const DigitoDoTitulo&) const override { return {}; }
};

} // namespace

void TstBancos::classeSemOperacaoERecusada() {
    // A separate registry is used, so the test class is added without touching padrao.
    RegistroBancos registro;
    registro.registrar("TgbBanco998", std::make_unique<TgbBanco998>());
    Titulo t = amostras().front().second;
    t.Banco = "998";
    const TgbBanco& banco = registro.porCodigo("998");
    QCOMPARE(q(banco.Codigo()), "998");
    const QString semDigito =
        "O cálculo do dígito do nosso número para o banco 998 não está disponível";
    QCOMPARE(mensagemDoErro([&] { banco.CalcularDigitoNossoNumero(t); }), semDigito);
    // The complete slip fails with the digit message, not the free-field one.
    QCOMPARE(mensagemDoErro([&] { gerarBoleto(t, registro); }), semDigito);
    QCOMPARE(mensagemDoErro([&] { banco.GetCampoLivreCodigoBarra(t); }),
             "A geração de código de barras para títulos do banco 998 não está disponível");
}

void TstBancos::campoNaoNumericoNomeiaBancoECampo_data() {
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<Titulo>("titulo");
    // One row per sample, carrying the whole Titulo through the metatype declared above.
    for (const auto& [codigo, titulo] : amostras())
        QTest::newRow(qPrintable(codigo)) << codigo << titulo;
}

// Every bank reads the nosso número into its arithmetic, so letters in it must stop the
// slip with a message that names bank and field, from the digit and from the complete slip.
void TstBancos::campoNaoNumericoNomeiaBancoECampo() {
    QFETCH(QString, codigo);
    QFETCH(Titulo, titulo);
    // The message must quote the bad value and name the bank from the row's code.
    titulo.NossoNumero = "12A4";
    const QString esperado = QString("Boleto do banco %1: o campo NossoNumero deve conter apenas "
                                     "dígitos (\"12A4\").")
                                 .arg(codigo);
    QCOMPARE(mensagemDoErro([&] { gerarBoleto(titulo); }), esperado);
}

void TstBancos::nossoNumeroPontoDo756() {
    Titulo t = tituloDe("banco=756;CodigoAgencia=4133;CodigoCedente=12345;DigitoCodigoCedente=6;"
                        "NossoNumero=.;Carteira=1;Parcela=001;ImprimirDigitoBoleto=1");
    const TgbBanco& banco = RegistroBancos::padrao().porCodigo("756");
    // For 756 the single character "." comes back as its own digit. It prints after a dash, with
    // the number zero-filled to six.
    QCOMPARE(q(banco.CalcularDigitoNossoNumero(t)), ".");
    QCOMPARE(q(banco.FormatarBoleto(t).ANossoNumero), "000000.-.");
    // No barcode can be made of it.
    QVERIFY_THROWS_EXCEPTION(ErroBoleto, gerarBoleto(t));
}

void TstBancos::chaveASBACESoNo021() {
    for (const auto& [codigo, titulo] : amostras()) {
        const Boleto b = gerarBoleto(titulo);
        // Only the 021 sample fills chaveASBACE, and then with the free field itself; every other
        // sample leaves it empty.
        if (codigo == "021")
            QCOMPARE(q(b.chaveASBACE), q(b.campoLivre));
        else
            QVERIFY2(b.chaveASBACE.empty(), qPrintable(codigo));
    }
}

void TstBancos::valorEVencimentoForaDoCodigoSaoRecusados() {
    Titulo t = amostras().front().second;
    // A value of 10'000'000'000 cents is refused. Restoring 100 below means the next refusal comes
    // from the due date alone.
    t.ValorDocumento = 10'000'000'000;
    QVERIFY_THROWS_EXCEPTION(ErroBoleto, gerarBoleto(t));
    t.ValorDocumento = 100;
    t.Vencimento = Data{std::chrono::year(2000), std::chrono::July, std::chrono::day(2)};
    QVERIFY_THROWS_EXCEPTION(ErroBoleto, gerarBoleto(t));
}

QTEST_APPLESS_MAIN(TstBancos)
#include "tst_bancos.moc"
