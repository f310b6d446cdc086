/*
 * Builds the shared sample titles for the tests and benchmarks. Each sample is a
 * semicolon-separated text of name=value pairs. tituloDeArgumentos splits that text into pieces,
 * puts them after the default due date and value, and hands them to lerTitulo together with the
 * fixed processing day. amostrasDeBancos parses its table once into a function-local static, so
 * every caller shares one list. It takes each sample's bank code from characters 6 to 8 of its
 * text, which works because every entry starts with "banco=" and a three-digit code.
 */
#include "amostras.h"

#include "boleto/banks/tools/entrada.h"

#include <algorithm>

namespace korva::boleto::teste {

Data diaDeProcessamento() {
    return Data{std::chrono::year(2025), std::chrono::June, std::chrono::day(15)};
}

Titulo tituloDeArgumentos(std::string_view entrada) {
    // The two defaults are placed before the parsed pieces. An entrada that names vencimento or
    // valor therefore adds a second pair after them rather than replacing them here.
    std::vector<std::string_view> argumentos{"vencimento=10/03/2026", "valor=1234.56"};
    // The bound is <= so the text after the last ';' is also taken. An empty entrada still yields
    // one empty piece, and a trailing ';' adds an empty last piece. Example: for "a=1;b=2", the
    // first pass takes "a=1" (0 to 3). The second pass finds no ';', clamps fim to 7 and takes
    // "b=2". inicio then becomes 8 and the loop ends.
    for (std::size_t inicio = 0; inicio <= entrada.size();) {
        // find returns npos when no ';' remains after inicio, and min clamps that to the end of
        // the text.
        const auto fim = std::min(entrada.find(';', inicio), entrada.size());
        // The pieces are views into entrada, so they are only valid while the caller's text lives;
        // lerTitulo uses them before this function returns.
        argumentos.push_back(entrada.substr(inicio, fim - inicio));
        inicio = fim + 1;
    }
    return lerTitulo(argumentos, diaDeProcessamento());
}

const std::vector<Amostra>& amostrasDeBancos() {
    // The lambda runs on the first call only; every later call returns the same vector, built
    // once, and C++ makes that first initialisation thread-safe.
    static const std::vector<Amostra> lista = [] {
        const char* const entradas[] = {
            "banco=001;CodigoConvenio=1234567;NossoNumero=12345670000000123;Carteira=17;"
            "CodigoAgencia=3064",
            "banco=004;CodigoAgencia=0035;NumeroConta=123456;DigitoConta=7;NossoNumero=9876543;"
            "Carteira=21",
            "banco=021;CodigoAgencia=0123;CodigoCedente=1234567;NumeroConta=1234567;DigitoConta=8;"
            "NossoNumero=00012345",
            "banco=033;CodigoAgencia=3456;CodigoCedente=1234567;NossoNumero=1234567;Carteira=101",
            "banco=094;CodigoCedente=123;NossoNumero=123456789012;Carteira=9",
            "banco=104;Cedente7posicoes=1;CodigoAgencia=1234;CodigoCedente=1234567;NossoNumero="
            "14000000000012345;Carteira=1",
            "banco=212;CodigoAgencia=0019;CodigoConvenio=1234567;NossoNumero=123456789;Carteira="
            "110",
            "banco=224;CodigoAgencia=0019;CodigoConvenio=765;NossoNumero=123;Carteira=121",
            "banco=237;CodigoAgencia=1234;NumeroConta=12345;NossoNumero=2;Carteira=09",
            "banco=246;CodigoAgencia=0001;CodigoConvenio=2000001;NossoNumero=1000000001;Carteira="
            "110",
            "banco=275;CodigoAgencia=0501;NumeroConta=6703255;DigitoConta=1;NossoNumero=3020;"
            "Carteira=5",
            "banco=329;CodigoAgencia=0001;NossoNumero=123456789012;Carteira=01;NumeroConta=98765",
            "banco=341;CodigoAgencia=0057;NumeroConta=12345;Carteira=110;NossoNumero=12345678",
            "banco=347;CodigoAgencia=0123;CodigoCedente=4567890;NossoNumero=123456;Carteira=1",
            "banco=356;CodigoAgencia=0501;NumeroConta=6703255;NossoNumero=3020;Carteira=20",
            "banco=399;CodigoAgencia=0123;NumeroConta=12345;DigitoConta=67;NossoNumero=1234567",
            "banco=409;CodigoAgencia=123;DigitoAgencia=4;NossoNumero=1803029901;Carteira=5",
            "banco=422;CodigoAgencia=0020;NumeroConta=1234567;DigitoCodigoCedente=5;NossoNumero="
            "12345678",
            "banco=453;CodigoAgencia=0123;TipoContrato=21;NumeroContrato=1234567;DigitoContrato=8;"
            "NossoNumero=7654321",
            "banco=457;CodigoAgencia=0001;NossoNumero=55;Carteira=01;NumeroConta=98765",
            "banco=479;CodigoCedente=34567;NossoNumero=12345678;Carteira=7",
            "banco=604;CodigoAgencia=0001;CodigoConvenio=1357;NossoNumero=77;Carteira=112",
            "banco=643;CodigoAgencia=0001;CodigoConvenio=1357;NossoNumero=4242;Carteira=111",
            "banco=653;NossoNumero=12345678;CodigoEmpresaBanco=7654",
            "banco=707;CodigoAgencia=0001;CodigoConvenio=1357;NossoNumero=4243;Carteira=121",
            "banco=745;CodigoConvenio=123456789;NossoNumero=12345678901;Carteira=100",
            "banco=748;CodigoAgencia=0730;PostoAgencia=2;CodigoCedente=13871;NossoNumero=07200003;"
            "Carteira=1",
            "banco=756;CodigoAgencia=4133;CodigoCedente=12345;DigitoCodigoCedente=6;NossoNumero="
            "1234567;Carteira=1;Parcela=001",
        };
        std::vector<Amostra> amostras;
        // substr(6, 3) skips the six characters of "banco=" and takes the three-digit code, e.g.
        // "001" from the first entry, which becomes the sample's codigo and its test row name.
        for (const std::string_view entrada : entradas)
            amostras.push_back({std::string(entrada.substr(6, 3)), tituloDeArgumentos(entrada)});
        return amostras;
    }();
    return lista;
}

} // namespace korva::boleto::teste
