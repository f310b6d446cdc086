/*
 * Builds fixed sample slip data for the tests. A title is parsed from an argument string, then a
 * beneficiary, a payer and fixed document dates are added. A PIX payload gets its CRC computed in
 * code rather than written in.
 */
#include "dadosteste.h"

#include "amostras.h"
#include "boleto/slip/pix.h"

using namespace korva::boleto;

DadosBoleto dadosDeTeste(std::string_view entrada) {
    DadosBoleto d;
    d.titulo = teste::tituloDeArgumentos(entrada);
    // A document number or payer name given in the input string wins; only an empty one falls back
    // to the sample value.
    if (d.titulo.NumeroDocumento.empty())
        d.titulo.NumeroDocumento = "000123/26";
    if (d.titulo.NomeSacado.empty())
        d.titulo.NomeSacado = "Cliente Exemplo Ltda";
    d.titulo.Instrucoes = {"  ", "NÃO RECEBER APÓS 30 DIAS DO VENCIMENTO."};
    d.Cedente.Nome = QStringLiteral("Transportes Korva S.A.");
    d.Cedente.PessoaFisica = false;
    d.Cedente.NumeroCPFCGC = QStringLiteral("012345678000195");
    // The payer's name is taken from the title, so both agree whether it came from the input or
    // the default.
    d.Sacado.Nome = QString::fromStdString(d.titulo.NomeSacado);
    d.Sacado.PessoaFisica = false;
    d.Sacado.NumeroCPFCGC = QStringLiteral("098765432000198");
    d.Sacado.Logradouro = QStringLiteral("Rua das Flores, 100");
    d.Sacado.Bairro = QStringLiteral("Centro");
    d.Sacado.CEP = QStringLiteral("01001000");
    d.Sacado.Cidade = QStringLiteral("São Paulo");
    d.Sacado.Estado = QStringLiteral("SP");
    d.DataDocumento = QDate(2026, 2, 10);
    d.DataProcessamento = QDateTime(QDate(2026, 2, 10), QTime(9, 30));
    return d;
}

QString payloadPixValido() {
    const QString semCrc = QStringLiteral(
        "00020101021226860014br.gov.bcb.pix2564qrpix.exemplo.com.br/qr/v2/cobv/"
        "9d36b84fc70b478fb95c12729b90ca2552040000530398654071234.565802BR5920TRANSPORTES "
        "KORVA SA6009SAO PAULO62070503***6304");
    // The CRC is computed over the Latin-1 bytes of everything before it and appended, so the
    // payload stays valid if that text changes.
    return semCrc + crc16Pix(semCrc.toLatin1());
}
