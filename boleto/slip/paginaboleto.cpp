/*
 * Draws a bank slip page on any QPainter, working in millimetres. montarTextos first turns the
 * title data and the engine's computed slip into ready strings. desenharBoleto then stacks the
 * sections from top to bottom. Each section function takes the top y in millimetres, draws through
 * Folha and returns the y just below it, and linhaDeCorte adds a 6 mm gap with a dashed cut line
 * between sections. The bank code picks a VarianteLayout, which changes a few texts and rows, and
 * the compensation slip, with its barcode and an optional PIX QR code, always comes last.
 */
#include "boleto/slip/paginaboleto.h"

#include "boleto/banks/aritmetica.h"
#include "boleto/banks/data.h"
#include "boleto/banks/instrucoes.h"
#include "boleto/banks/registro.h"
#include "boleto/slip/codigosvetoriais.h"
#include "boleto/slip/renderizador.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace korva::boleto {

namespace {

// Translates under the "BoletoSlip" context, the same one the PIX check and the renderer use, so
// one translation file covers every message of the slip.
QString tr(const char* texto) {
    return QCoreApplication::translate("BoletoSlip", texto);
}

// The explicit length means the engine's views need not be null-terminated.
QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Page geometry in millimetres.
constexpr double Esquerda = 10;
constexpr double Largura = 190;
constexpr double ColunaDireita = 48; // the value column of the compensation slip
// Width of the left columns, 142 mm: with the 48 mm value column they fill the 190 mm page width,
// so the value column starts 152 mm from the page edge.
constexpr double Esquerdo = Largura - ColunaDireita;
constexpr double Topo = 8;
constexpr double AlturaCabecalho = 9;
constexpr double AlturaLinha = 8.5;
constexpr double AlturaLinhaResumo = 7.5; // rows of the receipts
// Height of the gap between sections; the dashed cut line runs through its middle.
constexpr double EspacoCorte = 6;

// Font sizes are in points, which Qt scales by the device's resolution, so unlike geometry they
// need no millimetre conversion.
constexpr double FonteRotulo = 5.5;
constexpr double FonteValor = 8;

// CPF and CNPJ as people write them; anything else as it came.
QString formatarDocumento(const QString& numero) {
    QString d;
    for (const QChar c : numero)
        if (c.isDigit())
            d += c;
    // A 15-digit number with a leading zero is cut to 14 digits and printed as a CNPJ:
    // "012345678000195" becomes "12.345.678/0001-95".
    if (d.size() == 15 && d.startsWith('0'))
        d.remove(0, 1);
    if (d.size() == 14)
        return d.left(2) + '.' + d.mid(2, 3) + '.' + d.mid(5, 3) + '/' + d.mid(8, 4) + '-' +
               d.mid(12);
    // Eleven digits print as a CPF: "12345678909" gives "123.456.789-09".
    if (d.size() == 11)
        return d.left(3) + '.' + d.mid(3, 3) + '.' + d.mid(6, 3) + '-' + d.mid(9);
    // Any other digit count returns the input only trimmed, punctuation included; an empty input
    // gives an empty string, which montarTextos uses to leave out the document caption.
    return numero.trimmed();
}

// Trims each part and drops the blank ones before joining, so a missing field leaves no dangling
// separator: {"Rua A", "", "Centro"} with " - " gives "Rua A - Centro", and all blank gives an
// empty string.
QString juntar(const QStringList& partes, const QString& separador) {
    QStringList cheias;
    for (const QString& p : partes)
        if (!p.trimmed().isEmpty())
            cheias << p.trimmed();
    return cheias.join(separador);
}

// Everything the boxes print, as text.
struct Textos {
    // Built once per page by montarTextos and read by every section, so a value prints identically
    // in the receipts and the compensation slip; a field left empty prints as an empty box.
    QString codigoBanco;
    QString nomeBanco;
    QString linhaDigitavel;
    QString vencimento;
    QString valorDocumento;
    QString descontoAbatimento;
    QString localPagamento;
    QString beneficiario;
    QString enderecoBeneficiario;
    QString agenciaCodigo;
    QString nossoNumero;
    QString carteira;
    QString especieDoc;
    QString usoBanco;
    QString numeroDocumento;
    QString dataDocumento;
    QString dataProcessamento;
    QString aceite;
    QString pagador;
    QString documentoPagador;
    QString enderecoPagador;
    QString cidadePagador;
    QString avalista;
    QString chaveASBACE;
    QString instrucoes;
};

// The variant only changes the agency code, the nosso número and the ASBACE key; every other field
// is formatted the same way for all banks.
Textos montarTextos(const DadosBoleto& d, const BoletoCalculado& c, VarianteLayout variante) {
    const Titulo& t = d.titulo;
    const Boleto& b = c.boleto;
    Textos x;
    x.codigoBanco = codigoBancoComDigito(b.banco.view());
    x.nomeBanco = qs(RegistroBancos::padrao().porCodigo(b.banco.view()).Nome());
    x.linhaDigitavel = qs(b.linhaDigitavel.view());
    x.vencimento = qs(formatarData(t.Vencimento));
    x.valorDocumento = formatarValor(t.ValorDocumento);
    // A zero discount leaves the field empty, so the box prints nothing instead of "0,00".
    if (d.ValorDescontoAbatimento != 0)
        x.descontoAbatimento = formatarValor(d.ValorDescontoAbatimento);
    x.localPagamento = d.LocalPagamento;
    const QString docCedente = formatarDocumento(d.Cedente.NumeroCPFCGC);
    // The "CNPJ/CPF: " caption is added only when a document is there; otherwise the name stands
    // alone.
    x.beneficiario = juntar({d.Cedente.Nome, docCedente.isEmpty() ? QString() : "CNPJ/CPF: " + docCedente},
                            " - ");
    x.enderecoBeneficiario = juntar({d.Cedente.EnderecoCedente, d.Cedente.ComplementoCedente}, " - ");
    x.agenciaCodigo = qs(b.textos.AAgenciaCodigoCedente);
    x.nossoNumero = qs(b.textos.ANossoNumero);
    if (variante == VarianteLayout::HsbcNaoRegistrada) {
        // The bank's texts are for registered collection; this layout prints the code and
        // the nosso número with its digit itself.
        x.agenciaCodigo = qs(Pad(t.CodigoCedente, 7).view());
        x.nossoNumero = qs(t.NossoNumero).trimmed() + '-' + qs(b.digitoNossoNumero.view());
    }
    x.carteira = qs(b.textos.ACarteira);
    x.especieDoc = qs(b.textos.AEspecieDocumento);
    x.usoBanco = qs(b.textos.AUsoBanco);
    x.numeroDocumento = qs(t.NumeroDocumento);
    x.dataDocumento = d.DataDocumento.isValid() ? d.DataDocumento.toString("dd/MM/yyyy") : QString();
    x.dataProcessamento =
        d.DataProcessamento.isValid() ? d.DataProcessamento.toString("dd/MM/yyyy") : QString();
    x.aceite = d.AceiteDocumento ? "S" : "N";
    x.pagador = d.Sacado.Nome;
    x.documentoPagador = formatarDocumento(d.Sacado.NumeroCPFCGC);
    x.enderecoPagador = juntar({d.Sacado.Logradouro, d.Sacado.Bairro}, " - ");
    // Exactly eight characters are split as "12345-678"; any other length prints as typed.
    QString cep = d.Sacado.CEP.trimmed();
    if (cep.size() == 8)
        cep = cep.left(5) + '-' + cep.mid(5);
    x.cidadePagador = juntar({cep, d.Sacado.Cidade, d.Sacado.Estado}, " - ");
    // Without a guarantor the field stays empty and its box prints blank.
    if (d.SacadorAvalista)
        x.avalista = juntar({d.SacadorAvalista->Nome, formatarDocumento(d.SacadorAvalista->NumeroCPFCGC)},
                            " - ");
    // Only the Banestes layout has a row for this key, so for other banks it stays empty.
    if (variante == VarianteLayout::Banestes)
        x.chaveASBACE = qs(b.chaveASBACE.view());
    // One instruction per line; paragrafo wraps and clips them inside the instruction box.
    x.instrucoes = c.instrucoes.join('\n');
    return x;
}

// Drawing in millimetres on any paint device.
class Folha {
public:
    // Every x, y, w and h passed to Folha is in millimetres and is multiplied by mm_ before
    // drawing. The painter is held by reference, so a Folha must not outlive it. mm_ is device
    // units per millimetre from the horizontal resolution: at the PDF's 2400 dpi it is about 94.5.
    explicit Folha(QPainter& p)
        : p_(p)
        , mm_(p.device()->logicalDpiX() / 25.4) {
        base_.setFamily(QStringLiteral("Liberation Sans"));
        base_.setStyleHint(QFont::SansSerif);
        base_.setHintingPreference(QFont::PreferNoHinting);
    }

    double mm() const { return mm_; }
    QRectF r(double x, double y, double w, double h) const {
        return QRectF(x * mm_, y * mm_, w * mm_, h * mm_);
    }

    // Starts from base_ on each call, so size and weight never carry over from the previous text.
    void fonte(double pontos, bool negrito = false) {
        QFont f = base_;
        f.setPointSizeF(pontos);
        f.setBold(negrito);
        p_.setFont(f);
    }

    void linha(double x1, double y1, double x2, double y2, double espessura = 0.2,
               Qt::PenStyle estilo = Qt::SolidLine) {
        // The pen width is in millimetres like the coordinates, and flat caps stop a stroke at its
        // end points, so adjoining lines meet without overshoot.
        p_.setPen(QPen(Qt::black, espessura * mm_, estilo, Qt::FlatCap));
        p_.drawLine(QPointF(x1 * mm_, y1 * mm_), QPointF(x2 * mm_, y2 * mm_));
    }

    // One line of text, cut with an ellipsis when it does not fit.
    void texto(double x, double y, double w, double h, const QString& s, double pontos,
               Qt::Alignment alinhamento = Qt::AlignLeft, bool negrito = false) {
        fonte(pontos, negrito);
        p_.setPen(Qt::black);
        const QRectF area = r(x, y, w, h);
        // Measured against the paint device rather than the screen, so the elision width matches
        // the drawn text at the device's resolution.
        const QFontMetricsF medidas(p_.font(), p_.device());
        // Vertical centring is always added to whatever horizontal alignment the caller gives.
        p_.drawText(area, int(alinhamento | Qt::AlignVCenter),
                    medidas.elidedText(s, Qt::ElideRight, area.width()));
    }

    // Text that wraps inside its area; what does not fit is cut at the area's edge.
    void paragrafo(double x, double y, double w, double h, const QString& s, double pontos,
                   int quebra = Qt::TextWordWrap) {
        fonte(pontos);
        p_.setPen(Qt::black);
        // The clip is set between save and restore, so it cuts only this paragraph and later
        // drawing is unclipped.
        p_.save();
        p_.setClipRect(r(x, y, w, h));
        p_.drawText(r(x, y, w, h), int(Qt::AlignLeft | Qt::AlignTop) | quebra, s);
        p_.restore();
    }

    // A captioned box: its outline, the caption small at the top, the value below.
    void caixa(double x, double y, double w, double h, const QString& rotulo,
               const QString& valor = {}, Qt::Alignment alinhamento = Qt::AlignLeft,
               bool negrito = false) {
        p_.setPen(QPen(Qt::black, 0.2 * mm_));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(r(x, y, w, h));
        // The caption takes the top 2.6 mm and the value a 4 mm band ending 0.4 mm above the
        // bottom edge, both inset 0.8 mm at the sides. In a 7.5 mm row that puts the caption at
        // 0.3 to 2.9 mm and the value at 3.1 to 7.1 mm, so they never overlap.
        texto(x + 0.8, y + 0.3, w - 1.6, 2.6, rotulo, FonteRotulo);
        if (!valor.isEmpty())
            texto(x + 0.8, y + h - 4.4, w - 1.6, 4, valor, FonteValor, alinhamento, negrito);
    }

    // A box with several lines of value under its caption.
    void caixaLinhas(double x, double y, double w, double h, const QString& rotulo,
                     const QStringList& linhas) {
        caixa(x, y, w, h, rotulo);
        // Value lines start under the caption and step 3.3 mm, and empty lines are skipped without
        // leaving a gap. In the 17 mm payer box, three lines fill 2.9 to 12.9 mm.
        double yy = y + 2.9;
        for (const QString& l : linhas) {
            if (l.isEmpty())
                continue;
            texto(x + 0.8, yy, w - 1.6, 3.4, l, FonteValor - 0.5);
            yy += 3.3;
        }
    }

    QPainter& painter() { return p_; }

private:
    QPainter& p_;
    double mm_;
    QFont base_;
};

// The head of a section: bank name, code with digit, and the text on the right (the
// digitable line or the section's name).
void cabecalho(Folha& f, double y, const Textos& x, const QString& direita, bool linhaDigitavel) {
    // Column borders sit 53 and 73 mm from the left edge, with 0.6 mm dividers starting 1.5 mm
    // below the top. The remaining 116 mm hold the right text, right-aligned: 11.5 pt for a
    // digitable line, 9 pt for a section name.
    f.texto(Esquerda, y, 52, AlturaCabecalho, x.nomeBanco, 10, Qt::AlignLeft, true);
    f.linha(Esquerda + 53, y + 1.5, Esquerda + 53, y + AlturaCabecalho, 0.6);
    f.texto(Esquerda + 53, y, 20, AlturaCabecalho, x.codigoBanco, 13, Qt::AlignHCenter, true);
    f.linha(Esquerda + 73, y + 1.5, Esquerda + 73, y + AlturaCabecalho, 0.6);
    f.texto(Esquerda + 74, y, Largura - 74, AlturaCabecalho, direita, linhaDigitavel ? 11.5 : 9,
            Qt::AlignRight, true);
    // The 0.5 mm rule under the head is the top edge from which the first row of boxes starts.
    f.linha(Esquerda, y + AlturaCabecalho, Esquerda + Largura, y + AlturaCabecalho, 0.5);
}

// Draws the dashed line halfway through the 6 mm gap, with its caption just above it at the right,
// and returns the top of the next section: from y = 40 it draws at 43 and returns 46.
double linhaDeCorte(Folha& f, double y) {
    const double meio = y + EspacoCorte / 2;
    f.linha(Esquerda, meio, Esquerda + Largura, meio, 0.2, Qt::DashLine);
    f.texto(Esquerda + Largura - 40, meio - 2.8, 40, 2.6, tr("Corte na linha pontilhada"), 5,
            Qt::AlignRight);
    return y + EspacoCorte;
}

// A 2.8 mm right-aligned note under the last row; callers advance y by 3.5 mm past it.
void rodapeSecao(Folha& f, double y, const QString& texto) {
    f.texto(Esquerda, y + 0.3, Largura, 2.8, texto, 6, Qt::AlignRight);
}

// Three 7.5 mm rows in columns of 95, 47 and 48 mm, so with the 9 mm head the section is 31.5 mm
// tall. The last row leaves Data and Assinatura empty for handwriting.
double comprovanteEntrega(Folha& f, double y, const Textos& x) {
    const double h = AlturaLinhaResumo;
    cabecalho(f, y, x, tr("Comprovante de Entrega"), false);
    y += AlturaCabecalho;
    const double a = 95, b = 47, c = Largura - a - b;
    f.caixa(Esquerda, y, a, h, tr("Beneficiário"), x.beneficiario);
    f.caixa(Esquerda + a, y, b, h, tr("Agência/Código Beneficiário"), x.agenciaCodigo, Qt::AlignRight);
    f.caixa(Esquerda + a + b, y, c, h, tr("Vencimento"), x.vencimento, Qt::AlignRight, true);
    y += h;
    f.caixa(Esquerda, y, a, h, tr("Pagador"), x.pagador);
    f.caixa(Esquerda + a, y, b, h, tr("Nosso Número"), x.nossoNumero, Qt::AlignRight);
    f.caixa(Esquerda + a + b, y, c, h, tr("(=) Valor do Documento"), x.valorDocumento, Qt::AlignRight);
    y += h;
    f.caixa(Esquerda, y, a, h, tr("Recebi(emos) o bloqueto/título com as características acima."),
            tr("Número do Documento: %1").arg(x.numeroDocumento));
    f.caixa(Esquerda + a, y, b, h, tr("Data"));
    f.caixa(Esquerda + a + b, y, c, h, tr("Assinatura"));
    return y + h;
}

// Uses the same three columns as the delivery receipt, and the third row's four small boxes add up
// to the 95 mm first column. comLinhaDigitavel puts the digitable line in the head instead of the
// section name.
double reciboPagador(Folha& f, double y, const Textos& x, bool comLinhaDigitavel) {
    const double h = AlturaLinhaResumo;
    cabecalho(f, y, x, comLinhaDigitavel ? x.linhaDigitavel : tr("Recibo do Pagador"),
              comLinhaDigitavel);
    y += AlturaCabecalho;
    const double a = 95, b = 47, c = Largura - a - b;
    f.caixa(Esquerda, y, a, h, tr("Beneficiário"), x.beneficiario);
    f.caixa(Esquerda + a, y, b, h, tr("Agência/Código Beneficiário"), x.agenciaCodigo, Qt::AlignRight);
    f.caixa(Esquerda + a + b, y, c, h, tr("Vencimento"), x.vencimento, Qt::AlignRight, true);
    y += h;
    f.caixa(Esquerda, y, a, h, tr("Pagador"), juntar({x.pagador, x.documentoPagador}, " - "));
    f.caixa(Esquerda + a, y, b, h, tr("Nosso Número"), x.nossoNumero, Qt::AlignRight);
    f.caixa(Esquerda + a + b, y, c, h, tr("(=) Valor do Documento"), x.valorDocumento,
            Qt::AlignRight, true);
    y += h;
    f.caixa(Esquerda, y, 40, h, tr("Número do Documento"), x.numeroDocumento);
    f.caixa(Esquerda + 40, y, 25, h, tr("Data do Documento"), x.dataDocumento);
    f.caixa(Esquerda + 65, y, 15, h, tr("Espécie Doc."), x.especieDoc);
    f.caixa(Esquerda + 80, y, 15, h, tr("Carteira"), x.carteira);
    f.caixa(Esquerda + a, y, b, h, tr("(-) Desconto/Abatimento"), x.descontoAbatimento, Qt::AlignRight);
    f.caixa(Esquerda + a + b, y, c, h, tr("(=) Valor Cobrado"));
    y += h;
    rodapeSecao(f, y, tr("Autenticação mecânica - Recibo do Pagador"));
    return y + 3.5;
}

// Rows split at Esquerdo so that its right column lines up with the value column of the
// compensation slip below.
double fichaRegistro(Folha& f, double y, const Textos& x) {
    const double h = AlturaLinhaResumo;
    cabecalho(f, y, x, tr("Ficha de Registro"), false);
    y += AlturaCabecalho;
    f.caixa(Esquerda, y, Esquerdo, h, tr("Beneficiário"), x.beneficiario);
    f.caixa(Esquerda + Esquerdo, y, ColunaDireita, h, tr("Vencimento"), x.vencimento,
            Qt::AlignRight, true);
    y += h;
    f.caixa(Esquerda, y, 25, h, tr("Data do Documento"), x.dataDocumento);
    f.caixa(Esquerda + 25, y, 37, h, tr("Número do Documento"), x.numeroDocumento);
    f.caixa(Esquerda + 62, y, 20, h, tr("Espécie Doc."), x.especieDoc);
    f.caixa(Esquerda + 82, y, 14, h, tr("Aceite"), x.aceite);
    f.caixa(Esquerda + 96, y, Esquerdo - 96, h, tr("Data do Processamento"), x.dataProcessamento);
    f.caixa(Esquerda + Esquerdo, y, ColunaDireita, h, tr("Agência/Código Beneficiário"),
            x.agenciaCodigo, Qt::AlignRight);
    y += h;
    f.caixa(Esquerda, y, 95, h, tr("Pagador"), x.pagador);
    f.caixa(Esquerda + 95, y, Esquerdo - 95, h, tr("CPF/CNPJ do Pagador"), x.documentoPagador);
    f.caixa(Esquerda + Esquerdo, y, ColunaDireita, h, tr("Nosso Número"), x.nossoNumero,
            Qt::AlignRight);
    y += h;
    f.caixa(Esquerda, y, Esquerdo, h, tr("Sacador / Avalista"), x.avalista);
    f.caixa(Esquerda + Esquerdo, y, ColunaDireita, h, tr("(=) Valor do Documento"),
            x.valorDocumento, Qt::AlignRight, true);
    return y + h;
}

// The compensation slip with the barcode, and the PIX code beside the barcode.
double fichaCompensacao(Folha& f, double y, const Textos& x, const DadosBoleto& d,
                        const BoletoCalculado& c, VarianteLayout variante) {
    const double h = AlturaLinha;
    // Left edge of the 48 mm value column, 152 mm from the page edge.
    const double xd = Esquerda + Esquerdo;
    cabecalho(f, y, x, x.linhaDigitavel, true);
    y += AlturaCabecalho;
    // Banestes gets one extra full-width row, which pushes every later row down by 8.5 mm.
    if (variante == VarianteLayout::Banestes) {
        f.caixa(Esquerda, y, Largura, h, tr("Chave ASBACE"), x.chaveASBACE);
        y += h;
    }
    f.caixa(Esquerda, y, Esquerdo, h,
            tr("Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)"),
            x.localPagamento);
    f.caixa(xd, y, ColunaDireita, h, tr("Vencimento"), x.vencimento, Qt::AlignRight, true);
    y += h;
    // Caixa's layout and any beneficiary with a printed address take a second line.
    const bool comEndereco =
        variante == VarianteLayout::Caixa || !x.enderecoBeneficiario.isEmpty();
    // 11 mm fits two value lines, at 2.9 and 6.2 mm under the caption.
    const double hb = comEndereco ? 11 : h;
    f.caixaLinhas(Esquerda, y, Esquerdo, hb, tr("Beneficiário"),
                  {x.beneficiario, x.enderecoBeneficiario});
    f.caixa(xd, y, ColunaDireita, hb, tr("Agência/Código Beneficiário"), x.agenciaCodigo,
            Qt::AlignRight);
    y += hb;
    f.caixa(Esquerda, y, 25, h, tr("Data do Documento"), x.dataDocumento);
    f.caixa(Esquerda + 25, y, 37, h, tr("Número do Documento"), x.numeroDocumento);
    f.caixa(Esquerda + 62, y, 20, h, tr("Espécie Doc."), x.especieDoc);
    f.caixa(Esquerda + 82, y, 14, h, tr("Aceite"), x.aceite);
    f.caixa(Esquerda + 96, y, Esquerdo - 96, h, tr("Data do Processamento"), x.dataProcessamento);
    f.caixa(xd, y, ColunaDireita, h, tr("Nosso Número"), x.nossoNumero, Qt::AlignRight);
    y += h;
    f.caixa(Esquerda, y, 25, h, tr("Uso do Banco"), x.usoBanco);
    f.caixa(Esquerda + 25, y, 20, h, tr("Carteira"), x.carteira);
    f.caixa(Esquerda + 45, y, 17, h, tr("Espécie"), QStringLiteral("R$"));
    f.caixa(Esquerda + 62, y, 34, h, tr("Quantidade"));
    f.caixa(Esquerda + 96, y, Esquerdo - 96, h, tr("Valor"));
    f.caixa(xd, y, ColunaDireita, h, tr("(=) Valor do Documento"), x.valorDocumento,
            Qt::AlignRight, true);
    y += h;
    const QString valores[] = {tr("(-) Desconto/Abatimento"), tr("(-) Outras Deduções"),
                               tr("(+) Mora/Multa"), tr("(+) Outros Acréscimos"),
                               tr("(=) Valor Cobrado")};
    // The instruction box is as tall as the five value boxes beside it, 42.5 mm. Its text starts
    // 3.2 mm down to clear the caption and is cut at the box's bottom.
    f.caixa(Esquerda, y, Esquerdo, 5 * h,
            tr("Instruções (Todas as informações deste bloqueto são de exclusiva "
               "responsabilidade do beneficiário.)"));
    f.paragrafo(Esquerda + 0.8, y + 3.2, Esquerdo - 1.6, 5 * h - 3.6, x.instrucoes, 7);
    for (int i = 0; i < 5; ++i)
        f.caixa(xd, y + i * h, ColunaDireita, h, valores[i], i == 0 ? x.descontoAbatimento : QString(),
                Qt::AlignRight);
    y += 5 * h;
    const double hp = 17;
    f.caixaLinhas(Esquerda, y, Esquerdo, hp, tr("Pagador"), {x.pagador, x.enderecoPagador, x.cidadePagador});
    // The 17 mm payer height is split into two 8.5 mm boxes in the value column.
    f.caixa(xd, y, ColunaDireita, hp / 2, tr("CPF/CNPJ do Pagador"), x.documentoPagador);
    f.caixa(xd, y + hp / 2, ColunaDireita, hp / 2, tr("Código de Baixa"));
    y += hp;
    f.caixa(Esquerda, y, Largura, 6, tr("Sacador / Avalista"), x.avalista);
    y += 6;
    rodapeSecao(f, y, tr("Autenticação mecânica - Ficha de Compensação"));
    y += 3.5;
    // The barcode starts at the left margin, 3.5 mm below the footer note; its origin and scale
    // are passed in device units.
    desenharCodigoBarras(f.painter(), QPointF(Esquerda * f.mm(), y * f.mm()), f.mm(),
                         c.boleto.codigoBarras.view());
    // fim becomes the bottom of the barcode, or the bottom of the PIX block when a payload is
    // printed.
    double fim = y + AlturaCodigoBarrasMm;
    if (!d.PixCopiaECola.isEmpty()) {
        // Beside the barcode, clear of its quiet zone.
        const double xp = Esquerda + 125, lp = Largura - 125, lado = 26;
        f.texto(xp, y - 0.5, lp, 4, tr("Pague com PIX"), 8, Qt::AlignLeft, true);
        // When the payload has gone through calcularBoleto, conferirPix has limited it to
        // printable ASCII, so its Latin-1 bytes match its characters.
        desenharQrCode(f.painter(), f.r(xp, y + 3.5, lado, lado), d.PixCopiaECola.toLatin1());
        // TextWrapAnywhere breaks the long unspaced payload at any character, and the 14 mm height
        // clips whatever does not fit.
        f.paragrafo(xp, y + 4.5 + lado, lp, 14, d.PixCopiaECola, 5.5, Qt::TextWrapAnywhere);
        fim = y + 4.5 + lado + 14;
    }
    return fim;
}

} // namespace

// The check digit is 11 minus the Mod11R remainder over the three-digit code: a result of 11
// prints as 0, a result of 10 as X (or 0 for 104), and a remainder of 4 gives 7.
QString codigoBancoComDigito(std::string_view banco) {
    const auto codigo = Pad(banco, 3);
    const int resto = Mod11R(codigo.view(), 9);
    const int dv = 11 - resto;
    // Caixa prints 0 where the rule gives 10; every other bank prints X.
    QString digito = dv == 11 ? "0" : dv == 10 ? (codigo == "104" ? "0" : "X") : QString::number(dv);
    return qs(codigo.view()) + '-' + digito;
}

// formatarReais includes the "R$ " prefix, which is removed because the boxes already name the
// currency.
QString formatarValor(std::int64_t centavos) {
    QString texto = QString::fromStdString(formatarReais(centavos));
    return texto.remove(QStringLiteral("R$ "));
}

// Codes compare as exact three-character strings. A 399 title counts as unregistered unless its
// flag trims to "1", so an empty flag also selects HsbcNaoRegistrada.
VarianteLayout varianteDoBanco(std::string_view banco, std::string_view cobrancaRegistrada) {
    if (banco == "104")
        return VarianteLayout::Caixa;
    if (banco == "021")
        return VarianteLayout::Banestes;
    if (banco == "399" && qs(cobrancaRegistrada).trimmed() != "1")
        return VarianteLayout::HsbcNaoRegistrada;
    return VarianteLayout::Comum;
}

// Sections come in a fixed order, each followed by a cut line. The carnet prints only the payer's
// receipt, with the digitable line, above the compensation slip, and ignores the delivery-receipt
// and registry flags.
void desenharBoleto(QPainter& painter, const DadosBoleto& dados, const BoletoCalculado& calculado,
                    LayoutBoleto layout) {
    const auto variante = varianteDoBanco(calculado.boleto.banco.view(), dados.titulo.CobrancaRegistrada);
    const Textos x = montarTextos(dados, calculado, variante);
    Folha f(painter);
    double y = Topo;
    if (layout == LayoutBoleto::CarnetReciboTopo) {
        y = linhaDeCorte(f, reciboPagador(f, y, x, true));
    } else {
        if (dados.ImprimeComprovanteEntrega)
            y = linhaDeCorte(f, comprovanteEntrega(f, y, x));
        y = linhaDeCorte(f, reciboPagador(f, y, x, dados.LinhaDigitavelRecibPagador));
        if (dados.ImprimeFichaRegistro)
            y = linhaDeCorte(f, fichaRegistro(f, y, x));
    }
    fichaCompensacao(f, y, x, dados, calculado, variante);
}

} // namespace korva::boleto
