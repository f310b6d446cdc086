/*
 * Turns name=value arguments into a Titulo. lerTitulo looks each name up without regard to ASCII
 * case, first in a table of plain text fields written through member pointers, then in a chain of
 * typed names: dates, the amount in cents, 0/1 flags and the document species. Every unknown name
 * or unreadable value raises ErroBoleto quoting the offending text, and banco, vencimento and
 * valor must all appear somewhere. hoje supplies the local date that serves as the default
 * processing date.
 */
#include "boleto/banks/tools/entrada.h"

#include "boleto/banks/erroboleto.h"
#include "boleto/banks/siglasdocumento.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <string>
#include <utility>

namespace korva::boleto {

namespace {

// Maps an argument name to a string member of Titulo; the first match wins. "banco" is an ordinary
// text field here, and lerTitulo tracks its presence separately.
constexpr std::array<std::pair<std::string_view, std::string Titulo::*>, 24> camposTexto{{
    {"CodigoAgencia", &Titulo::CodigoAgencia},
    {"DigitoAgencia", &Titulo::DigitoAgencia},
    {"PostoAgencia", &Titulo::PostoAgencia},
    {"NumeroConta", &Titulo::NumeroConta},
    {"DigitoConta", &Titulo::DigitoConta},
    {"TipoConta", &Titulo::TipoConta},
    {"BancoCorrespondente", &Titulo::BancoCorrespondente},
    {"CodigoAgenciaCorrespondente", &Titulo::CodigoAgenciaCorrespondente},
    {"TipoContrato", &Titulo::TipoContrato},
    {"NumeroContrato", &Titulo::NumeroContrato},
    {"DigitoContrato", &Titulo::DigitoContrato},
    {"CodigoCedente", &Titulo::CodigoCedente},
    {"DigitoCodigoCedente", &Titulo::DigitoCodigoCedente},
    {"CodigoConvenio", &Titulo::CodigoConvenio},
    {"CodigoEmpresaBanco", &Titulo::CodigoEmpresaBanco},
    {"Carteira", &Titulo::Carteira},
    {"NossoNumero", &Titulo::NossoNumero},
    {"Parcela", &Titulo::Parcela},
    {"DataJuliana", &Titulo::DataJuliana},
    {"CobrancaRegistrada", &Titulo::CobrancaRegistrada},
    {"UsoBanco", &Titulo::UsoBanco},
    {"banco", &Titulo::Banco},
    {"NumeroDocumento", &Titulo::NumeroDocumento},
    {"NomeSacado", &Titulo::NomeSacado},
}};

// Folds only ASCII letters, so accented UTF-8 bytes must match exactly. The size test comes first
// because the three-iterator std::equal assumes b is at least as long as a.
bool mesmoNome(std::string_view a, std::string_view b) {
    const auto minuscula = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return minuscula(x) == minuscula(y);
           });
}

Data exigirData(std::string_view nome, std::string_view valor) {
    if (const auto d = lerData(valor))
        return *d;
    throw ErroBoleto(std::string(nome) + ": data inválida \"" + std::string(valor) +
                     "\" (use dd/mm/aaaa).");
}

// Only the exact texts "0" and "1" pass; "01", " 1" or "true" are refused.
int exigirInteiro(std::string_view nome, std::string_view valor) {
    if (valor == "0" || valor == "1")
        return valor[0] - '0';
    throw ErroBoleto(std::string(nome) + ": use 0 ou 1 (\"" + std::string(valor) + "\").");
}

} // namespace

Data hoje() {
    const std::time_t agora = std::time(nullptr);
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, hence the adjustments below.
    localtime_r(&agora, &local);
    return Data{std::chrono::year(local.tm_year + 1900),
                std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                std::chrono::day(static_cast<unsigned>(local.tm_mday))};
}

std::int64_t lerValorDecimal(std::string_view texto) {
    const auto recusar = [&] {
        throw ErroBoleto("valor inválido \"" + std::string(texto) +
                         "\": use um número com ponto decimal, como 1234.56.");
    };
    // Without a point, substr(0, npos) is the whole text and decimais stays empty.
    const auto ponto = texto.find('.');
    const std::string_view inteiros = texto.substr(0, ponto);
    const std::string_view decimais =
        ponto == texto.npos ? std::string_view{} : texto.substr(ponto + 1);
    const auto digitos = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // Refuses an empty integer part (".5"), signs, spaces, other non-digits, three or more
    // decimals, and a bare trailing point ("12."); "0.5" and "7" pass.
    if (inteiros.empty() || !digitos(inteiros) || !digitos(decimais) || decimais.size() > 2 ||
        (ponto != texto.npos && decimais.empty()))
        recusar();
    // Eleven integer digits already exceed any amount a slip can carry.
    if (inteiros.size() > 11)
        throw ErroBoleto("valor \"" + std::string(texto) +
                         "\" excede o limite do código de barras (R$ 99.999.999,99).");
    // Worked example: "12.5" accumulates 12, then appends 5 and a padding 0 to give 1250 cents;
    // "7" gives 700. Eleven digits plus two stay far below int64 overflow.
    std::int64_t centavos = 0;
    for (char c : inteiros)
        centavos = centavos * 10 + (c - '0');
    for (std::size_t i = 0; i < 2; ++i)
        centavos = centavos * 10 + (i < decimais.size() ? decimais[i] - '0' : 0);
    return centavos;
}

Titulo lerTitulo(const std::vector<std::string_view>& argumentos, Data hoje) {
    Titulo t;
    // Set before the loop so that a DataProcessamento= argument can override it.
    t.DataProcessamento = hoje;
    bool temBanco = false, temVencimento = false, temValor = false;
    for (const std::string_view argumento : argumentos) {
        const auto igual = argumento.find('=');
        // Splits at the first '=', so a value may itself contain '='. An empty value
        // ("NossoNumero=") is accepted and stores an empty string.
        if (igual == argumento.npos || igual == 0)
            throw ErroBoleto("argumento sem nome=valor: \"" + std::string(argumento) + "\".");
        const std::string_view nome = argumento.substr(0, igual);
        const std::string_view valor = argumento.substr(igual + 1);

        const auto campo = std::find_if(camposTexto.begin(), camposTexto.end(),
                                        [&](const auto& c) { return mesmoNome(c.first, nome); });
        if (campo != camposTexto.end()) {
            // A repeated name overwrites the earlier value.
            t.*(campo->second) = std::string(valor);
            // Tested on the argument's own spelling, so "BANCO=" also counts as the bank.
            temBanco = temBanco || mesmoNome(nome, "banco");
        } else if (mesmoNome(nome, "vencimento")) {
            t.Vencimento = exigirData(nome, valor);
            temVencimento = true;
        } else if (mesmoNome(nome, "valor")) {
            t.ValorDocumento = lerValorDecimal(valor);
            temValor = true;
        } else if (mesmoNome(nome, "DataProcessamento")) {
            t.DataProcessamento = exigirData(nome, valor);
        } else if (mesmoNome(nome, "Cedente7posicoes")) {
            t.Cedente7posicoes = exigirInteiro(nome, valor) == 1;
        } else if (mesmoNome(nome, "ImprimirDigitoBoleto")) {
            t.ImprimirDigitoBoleto = exigirInteiro(nome, valor);
        } else if (mesmoNome(nome, "NossoNumeroRegraPadrao")) {
            t.NossoNumeroRegraPadrao = exigirInteiro(nome, valor);
        } else if (mesmoNome(nome, "EspecieDocumento")) {
            const auto especie = especiePorSigla(valor);
            if (!especie)
                throw ErroBoleto("EspecieDocumento desconhecida: \"" + std::string(valor) + "\".");
            t.Especie = *especie;
        } else {
            throw ErroBoleto("nome desconhecido: \"" + std::string(nome) + "\".");
        }
    }
    // Checked after the loop, so the required names may appear in any order.
    if (!temBanco || !temVencimento || !temValor)
        throw ErroBoleto("informe banco=, vencimento= (dd/mm/aaaa) e valor= (com ponto decimal).");
    return t;
}

} // namespace korva::boleto
