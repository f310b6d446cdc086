/*
 * Writes one filled slip as a PDF into the user's file folder through the renderer. It then prints
 * it, opens it or only returns its path, according to the operation code. The file name is built
 * from the nosso número, the document number and the current time.
 */
#include "boleto/slip/gerarpdf.h"

#include "boleto/slip/renderizador.h"
#include "module/fileroutines.h"
#include "module/textroutines.h"

namespace korva::boleto {

QString nomeArquivoBoleto(const QString& nossoNumero, const QString& numeroDocumento,
                          const QDateTime& agora) {
    QString digitos;
    for (const QChar c : agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")))
        if (c.isDigit())
            digitos += c;
    // There is no separator between the parts, so the nosso número, the cleaned document number
    // and the fourteen time digits run together.
    return "Tit" + nossoNumero + NomeArquivoValido(numeroDocumento) + digitos + ".pdf";
}

QString GerarPDF(const DadosBoleto& dados, const QString& Operacao, QStringList& MensagemInstrucao) {
    const QString nome = nomeArquivoBoleto(QString::fromStdString(dados.titulo.NossoNumero),
                                           QString::fromStdString(dados.titulo.NumeroDocumento),
                                           QDateTime::currentDateTime());
    const std::unique_ptr<QFile> arquivo = CriaArquivoUsuario(nome);
    BoletoCalculado calculado;
    try {
        calculado = renderizarBoleto(dados, *arquivo);
        // Closing before checking error() makes a write failure at flush time count as a failed
        // slip.
        arquivo->close();
        if (arquivo->error() != QFileDevice::NoError)
            throw std::runtime_error(arquivo->errorString().toStdString());
    } catch (...) {
        // A refused or half-written slip leaves nothing behind.
        arquivo->remove();
        throw;
    }
    // This is assigned only after success, so a refused slip leaves the caller's list untouched.
    MensagemInstrucao = calculado.instrucoes;
    const QString caminho = arquivo->fileName();
    // Any other operation code just returns the written path.
    if (Operacao == QLatin1String("I"))
        ImprimeArquivo(caminho);
    else if (Operacao == QLatin1String("V"))
        AbreArquivo(caminho);
    return caminho;
}

} // namespace korva::boleto
