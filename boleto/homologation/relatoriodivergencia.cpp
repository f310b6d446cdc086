/*
 * Builds ppR_DivergenciaHomologacao in code. The constructor sets paper, margins and data set,
 * then calls the four band builders. Their elements carry fixed names that prepara and BeforePrint
 * later look up to fill in text. Header values come from the data set's current row when printing
 * starts, while the detail memos are bound by field name and repeat for each row.
 */
#include "boleto/homologation/relatoriodivergencia.h"

#include "framework/data/dataset.h"
#include "framework/report/reportservices.h"

namespace {

// Letter width 215.9 mm minus two 6.35 mm margins gives 203.2.
constexpr double kLargura = 203.2; // Letter inside margins of 6.35 mm

// Returns the element so a caller can set more, such as the alignment of the title.
TReportElement& rotulo(TReportBand& banda, const QString& nome, const QRectF& onde,
                       const QString& texto, double pontos, bool negrito = false) {
    TReportElement& e = banda.addLabel(nome, onde, texto);
    e.font.pointSize = pontos;
    e.font.bold = negrito;
    return e;
}

// A zero-height rectangle spanning the full width, drawn as a horizontal rule at topo.
void linha(TReportBand& banda, double topo) {
    TReportElement e;
    e.kind = TElementKind::Line;
    e.geometry = QRectF(0, topo, kLargura, 0);
    banda.add(std::move(e));
}

struct Coluna {
    const char* campo;
    const char* titulo;
    double esquerda;
    double largura;
};

// Columns with 2 mm gaps: 0–62, 64–132.6 and 134.6–203.2, ending exactly at kLargura.
const Coluna kColunas[] = {{"CAMPO_ALTERADO", "Campo Alterado", 0, 62},
                           {"VALOR_ANTIGO", "Valor Antigo", 64, 68.6},
                           {"VALOR_NOVO", "Valor Novo", 134.6, 68.6}};

// The pair's values shown in the header, from the first row.
struct ValorCabecalho {
    // Element that shows the value; BeforePrint finds it by this name.
    const char* nome;
    // Caption printed to the left of the value.
    const char* rotulo;
    // Query column read into the value.
    const char* campo;
};

const ValorCabecalho kCabecalho[] = {
    {"ppEmpresa", "Empresa:", "EMPRESA"},
    {"ppBanco", "Banco:", "BANCO"},
    {"ppAgencia", "Agência:", "AGENCIA"},
    {"ppContaCorrente", "Conta Corrente:", "CONTA_CORRENTE"},
    {"ppEspecieCobranca", "Espécie Cobrança:", "ESPECIE_COBRANCA"}};

} // namespace

RelatorioDivergenciaHomologacao::RelatorioDivergenciaHomologacao(TDataSet* divergencias)
    : m_divergencias(divergencias) {
    TReport& r = ppR_DivergenciaHomologacao;
    r.name = QStringLiteral("ppR_DivergenciaHomologacao");
    r.paper = TPaper::Letter;
    r.orientation = QPageLayout::Portrait;
    r.margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    r.dataSet = divergencias;
    // Captures this, which is why copying is deleted: a copy would keep calling the original
    // object.
    r.BeforePrint = [this](TReport& relatorio) { BeforePrint(relatorio); };
    montaCabecalho();
    montaColunas();
    montaDetalhe();
    montaRodape();
}

void RelatorioDivergenciaHomologacao::montaCabecalho() {
    TReportBand& b = ppR_DivergenciaHomologacao.pageHeader;
    // Logo from 0 to 20 and a rule at 21.5. Five rows start at 23 and step 4.8, so the last ends
    // at 46.7, before the rule at 47.5.
    b.height = 48;
    b.add({.kind = TElementKind::Image, .name = "ppLogoEmpresa", .geometry = {0, 0, 45, 20}});
    // Left empty here; prepara sets the title text.
    rotulo(b, "ppLbl_TituRelatorio", {50, 5, kLargura - 50, 9}, QString(), 14, true).alignment =
        Qt::AlignRight | Qt::AlignVCenter;
    linha(b, 21.5);
    double topo = 23;
    for (const ValorCabecalho& v : kCabecalho) {
        // The caption takes the value's name minus "pp": "ppEmpresa" gives "ppLblEmpresa".
        rotulo(b, QStringLiteral("ppLbl") + QString::fromLatin1(v.nome).mid(2), {0, topo, 32, 4.5},
               QString::fromUtf8(v.rotulo), 9, true);
        rotulo(b, QString::fromLatin1(v.nome), {32, topo, kLargura - 32, 4.5}, QString(), 9);
        topo += 4.8;
    }
    linha(b, 47.5);
}

void RelatorioDivergenciaHomologacao::montaColunas() {
    TReportBand& b = ppR_DivergenciaHomologacao.columnHeader;
    b.height = 6.5;
    for (const Coluna& c : kColunas)
        rotulo(b, QStringLiteral("ppTitulo_") + QString::fromLatin1(c.campo),
               {c.esquerda, 0.5, c.largura, 5}, QString::fromUtf8(c.titulo), 9, true);
    // The rule at 6 sits just under the 0.5–5.5 titles, inside the 6.5 band.
    linha(b, 6);
}

void RelatorioDivergenciaHomologacao::montaDetalhe() {
    TReportBand& b = ppR_DivergenciaHomologacao.detail;
    b.height = 5;
    for (const Coluna& c : kColunas) {
        TReportElement e;
        e.kind = TElementKind::Memo;
        e.name = QStringLiteral("ppMemo_") + QString::fromLatin1(c.campo);
        e.fieldName = QString::fromLatin1(c.campo);
        e.geometry = QRectF(c.esquerda, 0.5, c.largura, 4.2);
        e.font.pointSize = 8;
        e.alignment = Qt::AlignLeft | Qt::AlignTop;
        // Lets a memo grow past 4.2 mm for long values, so the row stretches instead of clipping.
        e.stretch = true;
        b.add(std::move(e));
    }
}

void RelatorioDivergenciaHomologacao::montaRodape() {
    TReportBand& b = ppR_DivergenciaHomologacao.pageFooter;
    b.height = 7;
    linha(b, 0.5);
    rotulo(b, "ppLblProduto", {0, 1.5, 45, 5}, QStringLiteral("QUORVANE Software"), 8, true);
    rotulo(b, "ppLblUsuario", {48, 1.5, 14, 5}, QStringLiteral("Usuário:"), 8);
    // Left empty here; prepara fills it with the user.
    rotulo(b, "ppabl_USUARIO", {62, 1.5, 48, 5}, QString(), 8);
    rotulo(b, "ppLblEmissao", {112, 1.5, 14, 5}, QStringLiteral("Emissão:"), 8);
    rotulo(b, "ppEmissao", {126, 1.5, 30, 5}, QString(), 8);
    TReportElement pagina;
    pagina.kind = TElementKind::SystemData;
    pagina.name = QStringLiteral("ppPagina");
    pagina.systemData = TSystemData::PageNofM;
    // Page N of M runs from x 158 to the right edge, 45.2 mm wide.
    pagina.geometry = QRectF(158, 1.5, kLargura - 158, 5);
    pagina.font.pointSize = 8;
    pagina.alignment = Qt::AlignRight | Qt::AlignVCenter;
    b.add(std::move(pagina));
}

// Relies on the element names created by the band builders; renaming one there means renaming it
// here.
void RelatorioDivergenciaHomologacao::prepara(const QString& usuario, const QDateTime& emitidoEm) {
    TReport& r = ppR_DivergenciaHomologacao;
    r.findElement(QStringLiteral("ppLbl_TituRelatorio"))->text =
        QStringLiteral("Divergências Homologação Boleto");
    r.findElement(QStringLiteral("ppabl_USUARIO"))->text = usuario;
    r.findElement(QStringLiteral("ppEmissao"))->text =
        emitidoEm.toString(QStringLiteral("dd/MM/yyyy h:mm"));
}

void RelatorioDivergenciaHomologacao::BeforePrint(TReport& relatorio) {
    // Loaded once per report: the logo of the session's company.
    relatorio.findElement(QStringLiteral("ppLogoEmpresa"))->image = companyLogo();
    // Without an active, non-empty data set the header values are blanked, not left over from an
    // earlier print.
    const bool temLinha =
        m_divergencias && m_divergencias->isActive() && !m_divergencias->isEmpty();
    for (const ValorCabecalho& v : kCabecalho)
        relatorio.findElement(QString::fromLatin1(v.nome))->text =
            temLinha ? m_divergencias->fieldByName(QString::fromLatin1(v.campo)).asString()
                     : QString();
}
