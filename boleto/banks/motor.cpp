/*
 * Produces the slip of a title. It finds the bank's class, asks it for the check digit and free
 * field, and builds the barcode and digitable line. It then reads the line back through
 * conferirBoleto and refuses any mismatch before the printed texts are built.
 */
#include "boleto/banks/motor.h"

#include "boleto/banks/erroboleto.h"
#include "boleto/banks/leitura.h"

namespace korva::boleto {

namespace {

// The day the slip is made: its processing date, else today.
Data referenciaDoFator(const Titulo& titulo) {
    // When the processing date is not a valid date, today's date from system_clock, in UTC days,
    // is the reference.
    if (titulo.DataProcessamento.ok())
        return titulo.DataProcessamento;
    return Data(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
}

void conferir(const Boleto& boleto, const Titulo& titulo) {
    const auto recusar = [&](const std::string& motivo) {
        throw ErroBoleto("O boleto do banco " + boleto.banco.str() +
                         " não passou na conferência: " + motivo);
    };
    BoletoLido lido;
    try {
        // The due date itself is the reference, so a correctly built factor reads back to that
        // exact date. Any refusal is rethrown with the bank code in front.
        lido = conferirBoleto(boleto.linhaDigitavel, titulo.Vencimento);
    } catch (const ErroBoleto& e) {
        recusar(e.what());
    }
    if (lido.codigoBarras != boleto.codigoBarras.view())
        recusar("a linha digitável não corresponde ao código de barras.");
    // Comparing the optional with a Data also fails when the factor read back is 0000.
    if (lido.banco != boleto.banco.view() || lido.centavos != titulo.ValorDocumento ||
        lido.vencimento != titulo.Vencimento || lido.campoLivre != boleto.campoLivre.view())
        recusar("o código de barras não traz o banco, o valor, o vencimento e o campo livre do "
                "título.");
}

} // namespace

Boleto gerarBoleto(const Titulo& titulo, const RegistroBancos& registro) {
    const TgbBanco& banco = registro.porCodigo(titulo.Banco);
    Boleto boleto;
    boleto.banco = banco.Codigo();
    // One DigitoDoTitulo serves both the free field and the texts, so the check digit is computed
    // once per slip.
    const DigitoDoTitulo digito(banco, titulo);
    boleto.digitoNossoNumero = digito();
    boleto.campoLivre = banco.MontarCampoLivre(titulo, digito);
    if (boleto.banco == "021")
        boleto.chaveASBACE = boleto.campoLivre;
    conferirVencimentoLegivel(titulo.Vencimento, referenciaDoFator(titulo));
    boleto.codigoBarras = montarCodigoBarras(boleto.banco, titulo.Vencimento, titulo.ValorDocumento,
                                             boleto.campoLivre);
    boleto.linhaDigitavel = montarLinhaDigitavel(boleto.codigoBarras);
    // The texts are built only after the read-back passes, so a refused slip never reaches
    // MontarTextos.
    conferir(boleto, titulo);
    boleto.textos = banco.MontarTextos(titulo, digito);
    return boleto;
}

} // namespace korva::boleto
