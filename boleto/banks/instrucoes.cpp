/*
 * Builds the instruction lines and the print-job title of a slip, and formats amounts in reais.
 * montarInstrucoes joins the title's own lines with lines generated from the protest, rebate,
 * discount and interest fields. For correspondent 320 it adds three lines naming the beneficiary.
 * The engine bank code decides the order.
 */
#include "boleto/banks/instrucoes.h"

#include "boleto/banks/campos.h"
#include "boleto/banks/registro.h"

namespace korva::boleto {

std::string formatarReais(std::int64_t centavos) {
    const bool negativo = centavos < 0;
    // Unsigned so that the most negative amount has a magnitude too.
    const std::uint64_t valor =
        negativo ? 0 - static_cast<std::uint64_t>(centavos) : static_cast<std::uint64_t>(centavos);
    // The whole reais go through to_string and get a dot before each group of three digits counted
    // from the right. For example, 123456 cents gives "1234", a dot goes before index 1, then
    // ",56" follows, so the result is "R$ 1.234,56".
    const std::string digitos = std::to_string(valor / 100);
    std::string texto = negativo ? "-R$ " : "R$ ";
    for (std::size_t i = 0; i < digitos.size(); ++i) {
        if (i > 0 && (digitos.size() - i) % 3 == 0)
            texto += '.';
        texto += digitos[i];
    }
    // The cents always print as two digits, so 5 prints "R$ 0,05" and -5 prints "-R$ 0,05".
    const auto resto = static_cast<unsigned>(valor % 100);
    texto += ',';
    texto += static_cast<char>('0' + resto / 10);
    texto += static_cast<char>('0' + resto % 10);
    return texto;
}

namespace {

// The lines that the account's flag for standard variable observations adds.
void acrescentarVariaveis(const Titulo& t, std::vector<std::string>& linhas) {
    if (t.DataProtesto)
        linhas.push_back("Protestar em " + formatarData(*t.DataProtesto));
    if (t.ValorAbatimento != 0)
        linhas.push_back("Conceder abatimento de " + formatarReais(t.ValorAbatimento) +
                         " para pagamento até " +
                         formatarData(t.DataAbatimento.value_or(t.Vencimento)));
    if (t.ValorDesconto != 0) {
        std::string linha = "Conceder desconto de " + formatarReais(t.ValorDesconto);
        if (t.DataDesconto)
            linha += " para pagamento até " + formatarData(*t.DataDesconto);
        linhas.push_back(std::move(linha));
    }
    if (t.ValorMoraJuros != 0)
        linhas.push_back("Cobrar juros de " + formatarReais(t.ValorMoraJuros) +
                         " por dia de atraso");
}

// Layouts of their own (021 and unregistered 399) do not print the correspondent's lines.
bool layoutComumOuCaixa(const Titulo& t, std::string_view banco) {
    if (banco == "021")
        return false;
    // Bank 399 keeps the common layout only when CobrancaRegistrada, after SemBrancos, is exactly
    // "1".
    return !(banco == "399" && SemBrancos(t.CobrancaRegistrada) != "1");
}

} // namespace

std::vector<std::string> montarInstrucoes(const Titulo& t) {
    // The order and layout tests use the engine code, so a title of bank 107 or 741 is handled as
    // 237 here.
    const auto banco = codigoBancoMotor(t.Banco);
    std::vector<std::string> linhas;
    // Bank 329 prints the title's own instructions before the standard ones.
    if (banco == "329")
        linhas.insert(linhas.end(), t.Instrucoes.begin(), t.Instrucoes.end());
    // Only the exact value 1 adds the generated lines; 2 adds nothing.
    if (t.GeraObsevacaoPadraoVariaveis == 1)
        acrescentarVariaveis(t, linhas);
    if (banco != "329")
        linhas.insert(linhas.end(), t.Instrucoes.begin(), t.Instrucoes.end());
    // The three beneficiary lines are added only for correspondent 320 with a layout that prints
    // them. Empty Cedente fields print as they are, leaving bare separators.
    if (SemBrancos(t.BancoCorrespondente) == "320" && layoutComumOuCaixa(t, banco)) {
        const DadosCedente& c = t.Cedente;
        linhas.push_back("Titulo cedido fiduciariamente, não pagar diretamente a " + c.RazaoSocial);
        linhas.push_back(c.RazaoSocial + " CNPJ: " + c.NumeroCPFCGC);
        linhas.push_back(c.Logradouro + ", " + c.Numero + " - " + c.CEP + " " + c.Bairro + " " +
                         c.Cidade + " " + c.Estado);
    }
    return linhas;
}

std::string tituloImpressao(const Titulo& t, std::string_view nomeBanco) {
    return " Cobrança - " + t.NumeroDocumento + "  " + std::string(nomeBanco) +
           " - Sacado: " + t.NomeSacado;
}

} // namespace korva::boleto
