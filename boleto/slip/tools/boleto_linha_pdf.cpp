// boleto-linha-pdf: the printed slip of a title, from the same name=value inputs as
// boleto-linha, written to a PDF file with the module's renderer; for support staff
// checking a bank's slip and for scripts.
#include "boleto/banks/erroboleto.h"
#include "boleto/banks/tools/entrada.h"
#include "boleto/slip/renderizador.h"

#include <QFile>
#include <QGuiApplication>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

using namespace korva::boleto;

namespace {

const char* const Uso =
    "uso: boleto-linha-pdf --pdf ARQUIVO banco=CODIGO vencimento=dd/mm/aaaa valor=1234.56\n"
    "                      [Nome=valor ...] [NomeCedente=...] [DocumentoCedente=...]\n"
    "                      [DocumentoSacado=...] [PixCopiaECola=...]\n"
    "     (NomeSacado= dá o nome do pagador; os demais nomes são os de boleto-linha)\n";

// Takes the value of `nome=` out of the arguments (names without regard to case).
std::optional<QString> retirar(std::vector<std::string_view>& argumentos, const QString& nome) {
    for (auto it = argumentos.begin(); it != argumentos.end(); ++it) {
        const QString arg = QString::fromUtf8(it->data(), qsizetype(it->size()));
        if (arg.startsWith(nome + '=', Qt::CaseInsensitive)) {
            argumentos.erase(it);
            return arg.mid(nome.size() + 1);
        }
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    // Fonts without a display: the slip is drawn for a file, never shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    std::vector<std::string_view> argumentos(argv + 1, argv + argc);
    if (argumentos.size() < 3 || argumentos[0] != "--pdf") {
        std::cerr << Uso;
        return 2;
    }
    const QString arquivo = QString::fromLocal8Bit(argumentos[1].data());
    argumentos.erase(argumentos.begin(), argumentos.begin() + 2);

    DadosBoleto dados;
    dados.Cedente.Nome = retirar(argumentos, "NomeCedente").value_or(QString());
    dados.Cedente.NumeroCPFCGC = retirar(argumentos, "DocumentoCedente").value_or(QString());
    dados.Sacado.NumeroCPFCGC = retirar(argumentos, "DocumentoSacado").value_or(QString());
    dados.PixCopiaECola = retirar(argumentos, "PixCopiaECola").value_or(QString());
    QFile saida(arquivo);
    try {
        dados.titulo = lerTitulo(argumentos, hoje());
        dados.Sacado.Nome = QString::fromStdString(dados.titulo.NomeSacado);
        dados.DataDocumento = QDate::currentDate();
        dados.DataProcessamento = QDateTime::currentDateTime();
        if (!saida.open(QIODevice::WriteOnly))
            throw std::runtime_error("não foi possível gravar " + arquivo.toStdString());
        const BoletoCalculado calculado = renderizarBoleto(dados, saida);
        std::cout << "CodigoBarras: " << calculado.boleto.codigoBarras.view() << '\n'
                  << "LinhaDigitavel: " << calculado.boleto.linhaDigitavel.view() << '\n'
                  << "PDF: " << arquivo.toStdString() << '\n';
        return 0;
    } catch (const std::exception& e) {
        if (saida.isOpen())
            saida.remove();
        std::cerr << "boleto-linha-pdf: " << e.what() << '\n';
        return 2;
    }
}
