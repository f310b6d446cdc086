// boleto-linha: the slip of a title from the command line, or the check of a digitable
// line or barcode, for support staff and scripts.
#include "boleto/banks/erroboleto.h"
#include "boleto/banks/leitura.h"
#include "boleto/banks/motor.h"
#include "boleto/banks/tools/entrada.h"

#include <climits>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

using namespace korva::boleto;

namespace {

// Exit status 1 means --valida read the text and refused it; 2 covers usage errors and any
// ErroBoleto raised while reading arguments; 0 is success.
constexpr int Invalido = 1;
constexpr int ErroDeUso = 2;

const char* const Uso =
    "uso: boleto-linha banco=CODIGO vencimento=dd/mm/aaaa valor=1234.56 [Nome=valor ...]\n"
    "     boleto-linha --valida LINHA_OU_CODIGO [--referencia dd/mm/aaaa]\n"
    "     boleto-linha --pdf ARQUIVO banco=CODIGO ... (o boleto impresso, por boleto-linha-pdf)\n";

// Splits cents into the integer part and a two-digit remainder, so 123456 gives "1234.56" and 5
// gives "0.05"; 32 bytes hold any int64 value printed this way.
std::string valorDecimal(std::int64_t centavos) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%lld.%02lld", static_cast<long long>(centavos / 100),
                  static_cast<long long>(centavos % 100));
    return texto;
}

// An ErroBoleto from lerTitulo is not caught here but in main, which turns it into exit 2. The
// processing date defaults to the local date, and the results are printed as one "Name: value"
// line each, for scripts to parse.
int gerar(const std::vector<std::string_view>& argumentos) {
    const Boleto b = gerarBoleto(lerTitulo(argumentos, hoje()));
    std::cout << "DigitoNossoNumero: " << b.digitoNossoNumero.view() << '\n'
              << "CampoLivre: " << b.campoLivre.view() << '\n'
              << "CodigoBarras: " << b.codigoBarras.view() << '\n'
              << "LinhaDigitavel: " << b.linhaDigitavel.view() << '\n'
              << "AAgenciaCodigoCedente: " << b.textos.AAgenciaCodigoCedente << '\n'
              << "ANossoNumero: " << b.textos.ANossoNumero << '\n'
              << "ACarteira: " << b.textos.ACarteira << '\n'
              << "AEspecieDocumento: " << b.textos.AEspecieDocumento << '\n'
              << "AUsoBanco: " << b.textos.AUsoBanco << '\n';
    return 0;
}

// Refusals by lerBoleto are caught here rather than in main, so the answer "valida: não" still
// goes to stdout and the exit is 1, which keeps a rejected text apart from a malformed command
// line. A slip read without a due date prints "sem vencimento".
int validar(std::string_view texto, Data referencia) {
    BoletoLido lido;
    try {
        lido = lerBoleto(texto, referencia);
    } catch (const ErroBoleto& e) {
        std::cout << "valida: não\n";
        std::cerr << "boleto-linha: " << e.what() << '\n';
        return Invalido;
    }
    std::cout << "valida: sim\n"
              << "banco: " << lido.banco.view() << '\n'
              << "vencimento: "
              << (lido.vencimento ? formatarData(*lido.vencimento) : "sem vencimento") << '\n'
              << "valor: " << valorDecimal(lido.centavos) << '\n'
              << "CodigoBarras: " << lido.codigoBarras.view() << '\n'
              << "LinhaDigitavel: " << lido.linhaDigitavel.view() << '\n';
    return 0;
}

// Drawing a slip needs the module's renderer (Qt); this tool stays plain C++ and hands
// --pdf to its sibling program, installed beside it.
int imprimirPdf(char** argv) {
    // readlink does not add a terminating zero, so one byte is kept spare and the string is built
    // from the returned length n; n of zero or -1 skips straight to the error message.
    char proprio[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", proprio, sizeof proprio - 1);
    if (n > 0) {
        std::string caminho(proprio, static_cast<std::size_t>(n));
        // Keeps the directory with its trailing slash: "/usr/bin/boleto-linha" becomes
        // "/usr/bin/boleto-linha-pdf"; with no slash, rfind gives npos, npos + 1 wraps to 0 and
        // only the bare name remains.
        caminho = caminho.substr(0, caminho.rfind('/') + 1) + "boleto-linha-pdf";
        // Only argv[0] is replaced; "--pdf" and every later argument reach the sibling unchanged.
        // caminho outlives the call because execv returns only on failure.
        argv[0] = caminho.data();
        execv(caminho.c_str(), argv);
    }
    // Reached only when readlink failed or execv returned.
    std::cerr << "boleto-linha: --pdf precisa de boleto-linha-pdf na mesma pasta.\n";
    return ErroDeUso;
}

} // namespace

int main(int argc, char** argv) {
    // Skips argv[0], the program's own path.
    const std::vector<std::string_view> argumentos(argv + 1, argv + argc);
    try {
        if (argumentos.empty()) {
            std::cerr << Uso;
            return ErroDeUso;
        }
        // Tested first so that the whole original argv, not the parsed view, is handed on.
        if (argumentos[0] == "--pdf")
            return imprimirPdf(argv);
        // Any first argument other than "--valida" is taken as the start of the name=value list.
        if (argumentos[0] != "--valida")
            return gerar(argumentos);

        // Accepts exactly "--valida TEXT" or "--valida TEXT --referencia DATE"; any other count or
        // order is a usage error.
        if (argumentos.size() != 2 &&
            !(argumentos.size() == 4 && argumentos[2] == "--referencia")) {
            std::cerr << Uso;
            return ErroDeUso;
        }
        // Without --referencia the local date is the reference.
        Data referencia = hoje();
        if (argumentos.size() == 4) {
            const auto d = lerData(argumentos[3]);
            if (!d)
                throw ErroBoleto("--referencia: data inválida (use dd/mm/aaaa).");
            referencia = *d;
        }
        return validar(argumentos[1], referencia);
    } catch (const ErroBoleto& e) {
        std::cerr << "boleto-linha: " << e.what() << '\n';
        return ErroDeUso;
    }
}
