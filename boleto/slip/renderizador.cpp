#include "boleto/slip/renderizador.h"

#include "boleto/banks/erroboleto.h"
#include "boleto/banks/instrucoes.h"
#include "boleto/banks/registro.h"
#include "boleto/slip/pix.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace korva::boleto {

namespace {

// Device units per inch of the slip's PDF; bars are placed to a hundredth of their width.
constexpr int ResolucaoPdf = 2400;

bool vazio(std::string_view s) {
    return s.find_first_not_of(" \t") == std::string_view::npos;
}

} // namespace

BoletoCalculado calcularBoleto(const DadosBoleto& dados) {
    // Every bank's free field pads the nosso número with zeros: an empty one would print a
    // slip that pays into nobody's title.
    if (vazio(dados.titulo.NossoNumero))
        throw ErroBoleto(QCoreApplication::translate("BoletoSlip",
                                                     "O nosso número do título está em branco.")
                             .toStdString());
    if (!dados.PixCopiaECola.isEmpty())
        conferirPix(dados.PixCopiaECola);
    // The engine refuses an unknown bank, non-digit fields, a value beyond ten digits and a
    // due date before the first factor day.
    BoletoCalculado calculado{gerarBoleto(dados.titulo), {}};
    for (const std::string& linha : montarInstrucoes(dados.titulo))
        calculado.instrucoes << QString::fromStdString(linha);
    return calculado;
}

BoletoCalculado renderizarBoleto(const DadosBoleto& dados, QIODevice& saida, LayoutBoleto layout) {
    const BoletoCalculado calculado = calcularBoleto(dados);
    const TgbBanco& banco = RegistroBancos::padrao().porCodigo(dados.titulo.Banco);
    QPdfWriter pdf(&saida);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(ResolucaoPdf);
    pdf.setCreator(QStringLiteral("Korva Fatura CTe"));
    pdf.setTitle(QString::fromStdString(tituloImpressao(dados.titulo, banco.Nome())));
    QPainter painter(&pdf);
    desenharBoleto(painter, dados, calculado, layout);
    if (!painter.end())
        throw std::runtime_error(
            QCoreApplication::translate("BoletoSlip", "Não foi possível gravar o PDF do boleto.")
                .toStdString());
    return calculado;
}

} // namespace korva::boleto
