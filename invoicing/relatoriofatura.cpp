/*
 * Builds the invoice report's layout in code, element by element, and fills in what changes for
 * each generation. The constructor binds the report to the dataset and lays out five bands in a
 * fixed order. The group footer later looks up, by index, the invoice group that the group header
 * creates. Column geometry comes from one table, kColunas, which the headings, the detail band and
 * the subtotal boxes all share, so a heading and its values stay aligned. Two BeforePrint
 * callbacks read the current row to set the cancelled mark and the amount in words. prepara sets
 * the logo, user, print time and optional columns.
 */
#include "invoicing/relatoriofatura.h"

#include "framework/data/dataset.h"

#include <array>

namespace {

// The part after ';' is the pattern for negative values. Money shows two decimals and weights show
// three.
const QString kDinheiro = QStringLiteral("#,0.00;-#,0.00");
const QString kPeso = QStringLiteral("#,0.000;-#,0.000");
const QString kData = QStringLiteral("dd/MM/yyyy");

// Inside the 6.35 mm margins of an A4 page.
constexpr double kLargura = 210.0 - 2 * 6.35;

// Only size, bold and italic are set; every other font property keeps TReportFont's defaults.
TReportFont fonte(double pontos, bool negrito = false, bool italico = false) {
    TReportFont f;
    f.pointSize = pontos;
    f.bold = negrito;
    f.italic = italico;
    return f;
}

// Captions are bold italic.
TReportElement& legenda(TReportBand& banda, const QString& nome, const QRectF& onde,
                        const QString& texto, double pontos = 7) {
    TReportElement& e = banda.addLabel(nome, onde, texto);
    e.font = fonte(pontos, true, true);
    return e;
}

// Data-bound text of `campoNome` in the current row, upright, bold only on request. It returns the
// element so callers can set alignment and format.
TReportElement& campo(TReportBand& banda, const QString& nome, const QRectF& onde,
                      const QString& campoNome, double pontos = 7, bool negrito = false) {
    TReportElement& e = banda.addDBText(nome, onde, campoNome);
    e.font = fonte(pontos, negrito);
    return e;
}

TReportElement& moldura(TReportBand& banda, const QString& nome, const QRectF& onde) {
    return banda.add({.kind = TElementKind::Frame, .name = nome, .geometry = onde});
}

// A horizontal rule: its height is zero, so `largura` is its length from `x`.
TReportElement& linha(TReportBand& banda, const QString& nome, double x, double y, double largura) {
    return banda.add({.kind = TElementKind::Line, .name = nome, .geometry = {x, y, largura, 0}});
}

// Right-aligned texts keep this gap to the column on their right, and a
// left-aligned text keeps it to a right-aligned one on its left, so that
// neighbouring texts never read as one.
constexpr double kRecuo = 1.5;

// The detail columns, left to right: heading, field, width, alignment, format.
struct Coluna {
    // Suffix of the element names, see nomeTitulo and nomeDetalhe. It is also the key that
    // inicioColuna, larguraColuna and prepara match on.
    const char* nome;
    const char* titulo;
    // Dataset field shown in the detail band.
    const char* campo;
    // Width in millimetres. The widths add up to 196.8, which fits within kLargura's 197.3.
    double largura;
    Qt::Alignment alinhamento;
    // Points at one of the shared format strings and is never null in kColunas; kSemFormato means
    // no format.
    const QString* formato;
};

// Empty format, for columns printed as the dataset gives them.
const QString kSemFormato;
constexpr Qt::Alignment kEsquerda = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;

// Order matters: every box is placed by summing the widths before it. Reordering or resizing one
// column therefore moves every column to its right, in the headings, the rows and the subtotals
// alike.
const std::array<Coluna, 15> kColunas = {{
    {"Emissao", "Emissão", "DATA_EMISSAO_CTE", 12, kEsquerda, &kData},
    {"Serie", "Serie", "SERIE", 5, kCentro, &kSemFormato},
    {"CTe", "CTe", "NUMERO_DOCUMENTO", 8, kCentro, &kSemFormato},
    {"Finalidade", "Finalidade", "TIPO_CTE", 12, kEsquerda, &kSemFormato},
    {"NotaEmbarcada", "NF Embarque", "NOTA_EMBARCADA", 18, kDireita, &kSemFormato},
    {"Origem", "Origem", "ORIGEM_VIAGEM", 18, kEsquerda, &kSemFormato},
    {"Destino", "Destino", "DESTINO_VIAGEM", 18, kEsquerda, &kSemFormato},
    {"Produto", "Produto", "PRODUTO_PREDOMINANTE", 18, kEsquerda, &kSemFormato},
    {"PesoOrigem", "Peso Origem", "PESO", 15.5, kDireita, &kPeso},
    {"PesoDestino", "Peso Destino", "PESO_CHEGADA", 15.5, kDireita, &kPeso},
    {"ICMS", "ICMS", "ICMS_VALOR", 10.5, kDireita, &kDinheiro},
    {"Tarifa", "Tarifa", "TAXA", 10.5, kDireita, &kDinheiro},
    {"Quebra", "Quebra", "QUEBRA", 10.5, kDireita, &kDinheiro},
    {"Seguro", "Seguro", "SEGURO", 10.5, kDireita, &kDinheiro},
    {"ValorFrete", "Valor Frete", "TOTAL_BRUTO", 14.8, kDireita, &kDinheiro},
}};

// Left edge of the named column, the sum of the widths before it. For example, "Tarifa" starts at
// 12+5+8+12+4×18+2×15.5+10.5 = 150.5. An unknown name gets the total width, 196.8.
double inicioColuna(const char* nome) {
    double x = 0;
    for (const Coluna& c : kColunas) {
        if (QLatin1String(c.nome) == QLatin1String(nome))
            return x;
        x += c.largura;
    }
    return x;
}

// An unknown name gets width 0.
double larguraColuna(const char* nome) {
    for (const Coluna& c : kColunas)
        if (QLatin1String(c.nome) == QLatin1String(nome))
            return c.largura;
    return 0;
}

bool aDireita(const Coluna& c) {
    // Only kDireita columns count; kEsquerda and kCentro do not.
    return c.alinhamento & Qt::AlignRight;
}

// Where a column's heading and values go, `y` and `altura` in the band.
QRectF caixaColuna(size_t coluna, double y, double altura) {
    double x = 0;
    for (size_t i = 0; i < coluna; ++i)
        x += kColunas[i].largura;
    const Coluna& c = kColunas[coluna];
    // Worked examples: "NotaEmbarcada" (right-aligned, x 37) gives {37, y, 16.5, h}, with its gap
    // on the right. "Origem" (left-aligned after a right-aligned column, x 55) gives {56.5, y,
    // 16.5, h}. "Serie" (centred after a left-aligned column) keeps its full 5.
    const double antes = coluna > 0 && !aDireita(c) && aDireita(kColunas[coluna - 1]) ? kRecuo : 0;
    const double depois = aDireita(c) ? kRecuo : 0;
    return {x + antes, y, c.largura - antes - depois, altura};
}

// A heading and a detail element share their column's suffix, which is how prepara finds both to
// hide a column.
QString nomeTitulo(const Coluna& c) {
    return QStringLiteral("ppTitulo") + QLatin1String(c.nome);
}
QString nomeDetalhe(const Coluna& c) {
    return QStringLiteral("ppDet") + QLatin1String(c.nome);
}

} // namespace

// The bands are built in order because montaRodapeFatura takes group(0), which only exists once
// montaCabecalhoFatura has added it.
RelatorioFatura::RelatorioFatura(TDataSet* qryFatura)
    : m_qryFatura(qryFatura) {
    ppFatura.name = QStringLiteral("ppFatura");
    ppFatura.paper = TPaper::A4;
    ppFatura.orientation = QPageLayout::Portrait;
    ppFatura.margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    // The report walks qryFatura's rows; the BeforePrint callbacks read the same dataset through
    // m_qryFatura.
    ppFatura.dataSet = qryFatura;
    montaCabecalhoPagina();
    montaCabecalhoFatura();
    montaDetalhe();
    montaRodapeFatura();
    montaRodapePagina();
}

void RelatorioFatura::montaCabecalhoPagina() {
    TReportBand& b = ppFatura.pageHeader;
    // 34 high: the 31-high frames plus the rule at 32.5.
    b.height = 34;
    moldura(b, "ppMolduraLogo", {0, 0, 45, 31});
    b.add({.kind = TElementKind::Image, .name = "ppLogo", .geometry = {1, 1, 43, 29}});

    moldura(b, "ppMolduraEmitente", {47, 0, 112, 31});
    campo(b, "ppNomeEmitente", {49, 1, 108, 5}, "NOME_EMITENTE", 10, true);
    // Captions sit at x or x2 and values at xv or xv2, forming two label and value columns inside
    // the issuer frame.
    const double x = 49, xv = 62, x2 = 108, xv2 = 116;
    legenda(b, "ppLbEnderecoEmitente", {x, 7, 13, 4}, "Endereço:");
    campo(b, "ppEnderecoEmitente", {xv, 7, 95, 4}, "ENDERECO_EMITENTE");
    legenda(b, "ppLbCidadeEmitente", {x, 11, 13, 4}, "Cidade:");
    campo(b, "ppCidadeEmitente", {xv, 11, 95, 4}, "CIDADE_EMITENTE");
    legenda(b, "ppLbCnpjEmitente", {x, 15, 13, 4}, "CNPJ:");
    campo(b, "ppCnpjEmitente", {xv, 15, 44, 4}, "CNPJ_EMITENTE");
    legenda(b, "ppLbIeEmitente", {x2, 15, 8, 4}, "IE:");
    campo(b, "ppIeEmitente", {xv2, 15, 41, 4}, "IERG_EMITENTE");
    legenda(b, "ppLbFoneEmitente", {x, 19, 13, 4}, "Fone:");
    campo(b, "ppFoneEmitente", {xv, 19, 44, 4}, "FONE_EMITENTE");
    // The issuer has no fax number of its own: the box repeats the telephone.
    legenda(b, "ppLbFaxEmitente", {x2, 19, 8, 4}, "Fax:");
    campo(b, "ppFaxEmitente", {xv2, 19, 41, 4}, "FONE_EMITENTE");
    legenda(b, "ppLbEmailEmitente", {x, 23, 13, 4}, "e-mail:");
    campo(b, "ppEmailEmitente", {xv, 23, 95, 4}, "E_MAIL_EMITENTE");

    // The title fills the space to the right of the issuer frame, from 161 to the printable edge,
    // 36.3 wide.
    TReportElement& titulo = b.addLabel("ppTituloFatura", {161, 8, kLargura - 161, 14}, "FATURA");
    titulo.font = fonte(22, true);
    titulo.alignment = kCentro;
    linha(b, "ppLinhaCabecalho", 0, 32.5, kLargura);
    // Over everything else, so the logo does not hide part of the word, and
    // translucent, so the header stays legible through it.
    TReportElement& cancelado = b.addLabel("ppCancelado", {0, 0, kLargura, 34}, "Cancelado");
    cancelado.font = fonte(90, true);
    cancelado.alignment = kCentro;
    cancelado.color = QColor(200, 0, 0, 110);
    // Hidden until the band's BeforePrint decides, page by page.
    cancelado.visible = false;

    // Every page shows the mark of the invoice it carries.
    b.BeforePrint = [this](TReportBand& banda) {
        // Shown only when the current row's SITUACAO is "C". An empty dataset hides it, and the
        // short-circuit means SITUACAO is not read with no row. The callback captures this, so a
        // copy of RelatorioFatura would keep callbacks pointing at the original; copying is
        // deleted.
        banda.findElement("ppCancelado")->visible =
            !m_qryFatura->isEmpty() &&
            m_qryFatura->fieldByName("SITUACAO").asString() == QLatin1String("C");
    };
}

void RelatorioFatura::montaCabecalhoFatura() {
    // One group per ID_CTE_FATURA value, each starting on a new page.
    TReportGroup& g = ppFatura.addGroup("ppGrupoFatura", "ID_CTE_FATURA");
    g.newPage = true;
    TReportBand& b = g.header;
    b.height = 53;

    // Three boxes with gaps of 2 across kLargura: (197.3-4)/3 ≈ 64.43 wide, starting at 0, 66.43
    // and 132.87.
    const double larguraCaixa = (kLargura - 4) / 3;
    const std::array<std::array<const char*, 3>, 3> caixas = {{
        {"NumeroFatura", "Número Fatura:", "NUMERO_FATURA"},
        {"DataEmissao", "Data Emissão:", "DATA_EMISSAO"},
        {"DataVencimento", "Data Vencimento:", "DATA_VENCIMENTO"},
    }};
    for (int i = 0; i < 3; ++i) {
        const double x = i * (larguraCaixa + 2);
        const QString nome = QLatin1String(caixas[i][0]);
        moldura(b, "ppMoldura" + nome, {x, 1, larguraCaixa, 8});
        legenda(b, "ppLb" + nome, {x + 1, 2, 29, 6}, QString::fromUtf8(caixas[i][1]), 9);
        // The value starts 31 in, after the 29-wide caption with 1 on each side, and ends 1 short
        // of the frame's right edge.
        TReportElement& valor = campo(b, "pp" + nome, {x + 31, 2, larguraCaixa - 32, 6},
                                      QLatin1String(caixas[i][2]), 10, true);
        // Only the two date boxes get kData; the invoice number prints unformatted.
        if (i > 0)
            valor.displayFormat = kData;
    }

    moldura(b, "ppMolduraCliente", {0, 11, kLargura, 22});
    // Caption and value x positions for the three columns of the customer frame.
    const double x = 2, xv = 16, x2 = 104, xv2 = 116, x3 = 150, xv3 = 160;
    legenda(b, "ppLbCliente", {x, 12, 14, 4}, "Cliente:");
    campo(b, "ppCliente", {xv, 12, 180, 4}, "TOMADOR", 8, true);
    legenda(b, "ppLbEnderecoCliente", {x, 16, 14, 4}, "Endereço:");
    campo(b, "ppEnderecoCliente", {xv, 16, 86, 4}, "ENDERECO_TOMADOR");
    legenda(b, "ppLbBairroCliente", {x2, 16, 12, 4}, "Bairro:");
    campo(b, "ppBairroCliente", {xv2, 16, 78, 4}, "BAIRRO_TOMADOR");
    legenda(b, "ppLbCidadeCliente", {x, 20, 14, 4}, "Cidade:");
    campo(b, "ppCidadeCliente", {xv, 20, 86, 4}, "CIDADE_TOMADOR");
    legenda(b, "ppLbUfCliente", {x2, 20, 12, 4}, "UF:");
    campo(b, "ppUfCliente", {xv2, 20, 30, 4}, "UF_TOMADOR");
    legenda(b, "ppLbCepCliente", {x3, 20, 10, 4}, "CEP:");
    campo(b, "ppCepCliente", {xv3, 20, 36, 4}, "CEP_TOMADOR");
    legenda(b, "ppLbCnpjCliente", {x, 24, 14, 4}, "CNPJ:");
    campo(b, "ppCnpjCliente", {xv, 24, 86, 4}, "CPF_CNPJ_TOMADOR");
    legenda(b, "ppLbIeCliente", {x2, 24, 12, 4}, "IE:");
    campo(b, "ppIeCliente", {xv2, 24, 32, 4}, "IERG_TOMADOR");
    legenda(b, "ppLbFoneCliente", {x3, 24, 10, 4}, "Fone:");
    campo(b, "ppFoneCliente", {xv3, 24, 36, 4}, "FONE_TOMADOR");
    legenda(b, "ppLbEmailCliente", {x, 28, 14, 4}, "e-mail:");
    campo(b, "ppEmailCliente", {xv, 28, 180, 4}, "E_MAIL_TOMADOR");

    moldura(b, "ppMolduraExtenso", {0, 35, kLargura, 12});
    legenda(b, "ppLbValorPor", {1, 36.5, 16, 4}, "Valor por", 8);
    legenda(b, "ppLbExtenso", {1, 40.5, 16, 4}, "extenso:", 8);
    // Its text is left empty here; BeforePrint fills it for each invoice.
    TReportElement extenso{
        .kind = TElementKind::Memo, .name = "ppExtenso", .geometry = {18, 35.5, kLargura - 19, 11}};
    extenso.font = fonte(12, true);
    extenso.alignment = kCentro;
    b.add(extenso);

    // Headings use the same caixaColuna boxes as the detail band, at y 48.5, so each heading sits
    // over its values with the same alignment.
    for (size_t i = 0; i < kColunas.size(); ++i) {
        const Coluna& c = kColunas[i];
        TReportElement& t =
            legenda(b, nomeTitulo(c), caixaColuna(i, 48.5, 4), QString::fromUtf8(c.titulo), 6);
        t.alignment = c.alinhamento;
    }
    // The rule under the headings lies at 52.7, just inside the band's height of 53.
    linha(b, "ppLinhaTitulos", 0, 52.7, kLargura);

    // Each invoice reads its own net value in words.
    b.BeforePrint = [this](TReportBand& banda) {
        const qint64 centavos =
            m_qryFatura->fieldByName("CENTAVOS_LIQUIDO_FATURA").value().toLongLong();
        // The net value arrives in whole cents, and the words from m_extenso are wrapped in
        // parentheses.
        banda.findElement("ppExtenso")->text = u'(' + m_extenso.GetExtenso(centavos) + u')';
    };
}

void RelatorioFatura::montaDetalhe() {
    TReportBand& b = ppFatura.detail;
    // One 3-high row per dataset row, in 5-point type.
    b.height = 3;
    for (size_t i = 0; i < kColunas.size(); ++i) {
        const Coluna& c = kColunas[i];
        TReportElement& e =
            campo(b, nomeDetalhe(c), caixaColuna(i, 0, 3), QLatin1String(c.campo), 5);
        e.alignment = c.alinhamento;
        // Every Coluna has a format pointer, so this covers all 15; kSemFormato sets an empty
        // format.
        e.displayFormat = *c.formato;
    }
}

void RelatorioFatura::montaRodapeFatura() {
    TReportBand& b = ppFatura.group(0).footer;
    b.height = 52;
    linha(b, "ppLinhaSubTotal", 0, 0.5, kLargura);
    // The caption takes the Tarifa column, just left of Quebra, the first column with a sum.
    legenda(b, "ppLbSubTotal", {inicioColuna("Tarifa"), 1, larguraColuna("Tarifa"), 4},
            "Sub Total:", 6);
    // The invoice's sums come computed with its rows.
    const std::array<std::array<const char*, 3>, 3> somas = {{
        {"ppSubQuebra", "Quebra", "SOMA_QUEBRA"},
        {"ppSubSeguro", "Seguro", "SOMA_SEGURO"},
        {"ppSubTotal", "ValorFrete", "SOMA_TOTAL_BRUTO"},
    }};
    // Each sum box spans its column less kRecuo at the right, the same right edge as the
    // right-aligned values above it. For example, Quebra runs from 161 to 170.
    for (const auto& [nome, coluna, soma] : somas) {
        TReportElement& e = campo(
            b, nome, {inicioColuna(coluna), 1, larguraColuna(coluna) - kRecuo, 4}, soma, 6, true);
        e.alignment = kDireita;
        e.displayFormat = kDinheiro;
    }

    legenda(b, "ppLbObservacao", {0, 7, 30, 4}, "Observação:", 8);
    TReportElement observacao{.kind = TElementKind::Memo,
                              .name = "ppObservacao",
                              .geometry = {0, 11, 125, 12},
                              .fieldName = "OBSERVACAO"};
    observacao.font = fonte(7);
    observacao.richText = true;
    b.add(observacao);

    // The bank block keeps to the left, within the 125 width of the observation memo above.
    legenda(b, "ppLbDeposito", {0, 24, 60, 4}, "Favor depositar na conta:", 8);
    legenda(b, "ppLbBanco", {0, 28.5, 14, 4}, "Banco:");
    campo(b, "ppBanco", {14, 28.5, 111, 4}, "NOME_BANCO");
    legenda(b, "ppLbAgencia", {0, 32.5, 14, 4}, "Agencia:");
    campo(b, "ppAgencia", {14, 32.5, 111, 4}, "CODIGO_AGENCIA");
    legenda(b, "ppLbConta", {0, 36.5, 14, 4}, "Conta:");
    campo(b, "ppConta", {14, 36.5, 111, 4}, "NUMERO_CONTA");

    // The totals block sits right of x 130: 32-wide captions, then values from 162 to the
    // printable edge, 35.3 wide.
    const double xt = 130, lt = 32, xv = xt + lt, lv = kLargura - xv;
    // The net total is not computed here; it comes ready in SOMA_TOTAL_LIQUIDO.
    const std::array<std::array<const char*, 3>, 3> totais = {{
        {"TotalFrete", "Total Frete (+)", "SOMA_TOTAL_BRUTO"},
        {"TotalSeguro", "Total Seguro (-)", "SOMA_SEGURO"},
        {"TotalQuebras", "Total Quebras (-)", "SOMA_QUEBRA"},
    }};
    // Rows are 5 apart, at 7, 12 and 17, so the last ends at 21.5, just above the rule at 22.5.
    double y = 7;
    for (const auto& [nome, titulo, soma] : totais) {
        legenda(b, QStringLiteral("ppLb") + QLatin1String(nome), {xt, y, lt, 4.5},
                QString::fromUtf8(titulo), 9);
        TReportElement& e =
            campo(b, QStringLiteral("pp") + QLatin1String(nome), {xv, y, lv, 4.5}, soma, 9);
        e.alignment = kDireita;
        e.displayFormat = kDinheiro;
        y += 5;
    }
    linha(b, "ppLinhaTotal", xt, 22.5, kLargura - xt);
    legenda(b, "ppLbTotalLiquido", {xt, 23.5, lt, 6}, "Total Liquido:", 11);
    TReportElement& liquido =
        campo(b, "ppTotalLiquido", {xv, 23.5, lv, 6}, "SOMA_TOTAL_LIQUIDO", 11, true);
    liquido.alignment = kDireita;
    liquido.displayFormat = kDinheiro;

    const std::array<const char*, 3> assinaturas = {"Responsavel - Faturamento", "Cliente", "Data"};
    // Three signature lines with gaps of 8: (197.3-16)/3 ≈ 60.43 wide, starting at 0, 68.43 and
    // 136.87.
    const double larguraAssinatura = (kLargura - 2 * 8) / 3;
    for (int i = 0; i < 3; ++i) {
        const double xa = i * (larguraAssinatura + 8);
        // Element names are numbered from 1.
        linha(b, QStringLiteral("ppLinhaAssinatura%1").arg(i + 1), xa, 46, larguraAssinatura);
        TReportElement& a =
            b.addLabel(QStringLiteral("ppAssinatura%1").arg(i + 1),
                       {xa, 46.5, larguraAssinatura, 4}, QString::fromUtf8(assinaturas[i]));
        a.font = fonte(7);
        a.alignment = kCentro;
    }
}

void RelatorioFatura::montaRodapePagina() {
    TReportBand& b = ppFatura.pageFooter;
    b.height = 5;
    linha(b, "ppLinhaRodape", 0, 0.3, kLargura);
    b.addLabel("ppSistema", {0, 1, 40, 4}, "QUORVANE Software").font = fonte(7);
    // Shows "-" until prepara sets the user.
    b.addLabel("ppUsuario", {45, 1, 55, 4}, "-").font = fonte(7);
    b.addLabel("ppLbImpressoEm", {100, 1, 18, 4}, "Impresso em:").font = fonte(7);
    // Empty until prepara writes the print time.
    b.addLabel("ppImpressoEm", {118, 1, 30, 4}, {}).font = fonte(7);
    // The page position in Portuguese whatever the user's language: number
    // and count apart, each with its own words.
    TReportElement pagina{.kind = TElementKind::SystemData,
                          .name = "ppPagina",
                          .geometry = {150, 1, 34, 4},
                          .text = "Página ",
                          .systemData = TSystemData::PageNumber};
    pagina.font = fonte(7);
    // Right-aligned, so the page number ends at 184, where the count box begins.
    pagina.alignment = kDireita;
    b.add(pagina);
    // The count box runs from 185.6 to the printable edge, 11.7 wide.
    TReportElement paginas{.kind = TElementKind::SystemData,
                           .name = "ppPaginas",
                           .geometry = {185.6, 1, kLargura - 185.6, 4},
                           .text = "de ",
                           .systemData = TSystemData::PageCount};
    paginas.font = fonte(7);
    b.add(paginas);
}

// Every value set here stays in its element until set again, so prepara runs before each
// generation.
void RelatorioFatura::prepara(const OpcoesImpressaoFatura& opcoes, const QImage& logo,
                              const QString& usuario, const QDateTime& impressoEm) {
    ppFatura.findElement("ppLogo")->image = logo;
    const QString nome = usuario.trimmed();
    // A name that is empty or all spaces prints "-".
    ppFatura.findElement("ppUsuario")->text = nome.isEmpty() ? QStringLiteral("-") : usuario;
    ppFatura.findElement("ppImpressoEm")->text = impressoEm.toString("dd/MM/yyyy h:mm");

    // Shows or hides a column's heading and detail element together; a name not in kColunas
    // changes nothing.
    const auto mostra = [this](const char* coluna, bool visivel) {
        for (const Coluna& c : kColunas) {
            if (QLatin1String(c.nome) != QLatin1String(coluna))
                continue;
            ppFatura.findElement(nomeTitulo(c))->visible = visivel;
            ppFatura.findElement(nomeDetalhe(c))->visible = visivel;
        }
    };
    // Only these five columns are optional; the other ten always print.
    mostra("PesoOrigem", opcoes.pesoOrigem);
    mostra("PesoDestino", opcoes.pesoDestino);
    mostra("ICMS", opcoes.valorIcms);
    mostra("Quebra", opcoes.quebra);
    mostra("Seguro", opcoes.seguro);
    // Hiding Quebra or Seguro also hides its subtotal, while the footer's totals still print.
    ppFatura.findElement("ppSubQuebra")->visible = opcoes.quebra;
    ppFatura.findElement("ppSubSeguro")->visible = opcoes.seguro;
}
