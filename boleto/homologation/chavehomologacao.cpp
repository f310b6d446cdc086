/*
 * Builds the homologation key and compares two keys. A fixed 58-entry table says where each
 * position's text comes from; MontaChaveHomologacao walks it in order and joins the values with
 * "|". ComparaChaves splits two keys back apart and names each differing position by the table's
 * label, taken from the list that RotulosChaveHomologacao builds once. EmbaralhaChave and
 * DesembaralhaChave convert between the plain text and its stored scrambled form through
 * EmbaralhaTexto.
 */
#include "boleto/homologation/chavehomologacao.h"

#include "module/textroutines.h"

#include <array>

namespace {

// Where a key field comes from.
enum class Origem { Linha, ParametrosFinanceiro, Parametros, Observacao, PostoAgencia, Agencia };

struct CampoChave {
    // Selects which member of DadosChaveHomologacao supplies the text.
    Origem origem;
    const char* coluna; // the column of its row; the six agency values have none
    // Shown as the divergence's field name; labels are not unique.
    const char* rotulo;
};

// Positions 1 to 58 in order. Positions 47 to 52 are the six values of
// V_DadosAgenciaBoleto, which is put in whole at position 47.
constexpr std::array<CampoChave, kCamposChaveHomologacao> kCampos{{
    {Origem::Linha, "NUMERO_DOCUMENTO_BOLETO", "Número Documento"},
    {Origem::Linha, "IMPRESSAO_VENCIMENTO_FAT", "Impressão Vencimento"},
    {Origem::Linha, "COMPLEMENTO_CEDENTE", "Complemento Cedente"},
    {Origem::Linha, "VALOR_MINIMO_BOLETO", "Valor Mínimo Boleto"},
    {Origem::Linha, "NAO_EMITE_BOLETO_FATURAMENTO", "Não Imprimir/Enviar Boleto no Faturamento"},
    {Origem::Linha, "TAXA_ADICIONAL", "Taxa Adicional"},
    {Origem::Linha, "PERCENTUAL_MORA_DIARIA", "Mora Diária"},
    {Origem::Linha, "LOCAL_PAGAMENTO", "Local Pagamento"},
    {Origem::Linha, "CARTEIRA", "Carteira"},
    {Origem::Linha, "CARTEIRA_IMPRESSAO", "Carteira Boleto"},
    {Origem::Linha, "ESPECIE_BOLETO", "Espécie Boleto"},
    {Origem::Linha, "NOME_CEDENTE", "Nome Cedente"},
    {Origem::Linha, "IMPRIME_ENDERECO_CEDENTE", "Imprime Endereço Cedente"},
    {Origem::Linha, "ENDERECO_CEDENTE", "Endereço Cedente"},
    {Origem::Linha, "IMPRIME_SACADOR_AVALISTA", "Imprime Sacador Avalista"},
    {Origem::Linha, "USO_BANCO_COBRANCA", "Uso Banco"},
    {Origem::Linha, "IMPRIME_DIGITO_VERIFICADOR", "Imprime Dígito Verificador"},
    {Origem::Linha, "NOSSO_NUMERO_REGRA_PADRAO", "Seguir Regra Padrão para o Nosso Número"},
    {Origem::Linha, "ACEITE_COBRANCA", "Aceite"},
    {Origem::Linha, "CODIGO_CEDENTE_FORMATADO", "Código Cedente Formatado"},
    {Origem::Linha, "CODIGO_CEDENTE", "Código Cedente"},
    {Origem::Linha, "DIGITO_CEDENTE", "Dígito Cedente"},
    {Origem::Linha, "CODIGO_EMPRESA_BANCO", "Código Empresa Banco"},
    {Origem::Linha, "IDENTIFICACAO_EMPRESA_COBRANCA", "Identificação Empresa"},
    {Origem::Linha, "SEQ_CONTA_CORRENTE_DEFAULT", "Sequencial Conta Corrente Default"},
    {Origem::Linha, "CONTA_CORRENTE_DEFAULT", "Conta Corrente Default"},
    {Origem::Linha, "DIGITO_CONTA_CORRENTE_DEFAULT", "Dígito Conta Corrente Default"},
    {Origem::Linha, "TIPO_CONTA", "Tipo Conta"},
    {Origem::Linha, "MULTA", "Multa"},
    {Origem::Linha, "TIPO_IDENTIFICADOR_BOLETO", "Tipo Identificador Boleto"},
    {Origem::Linha, "COBRANCA_REGISTRADA", "Cobrança Registrada"},
    {Origem::Linha, "TIPO_COBRANCA_CARTEIRA", "Tipo Cobrança"},
    {Origem::Linha, "CIP", "CIP"},
    {Origem::Linha, "BOLETO_RESPONSABILIDADE", "Responsabilidade Boleto"},
    {Origem::Linha, "DIAS_PROTESTO", "Dias Protesto"},
    {Origem::Linha, "CODIGO_CONVENIO_PAGAMENTO", "Convênio Pagamento"},
    {Origem::Linha, "LINHA_DIGITAVEL_RECIB_PAGADOR",
     "Imprime Linha Digitável no Recibo do Pagador"},
    {Origem::Linha, "OPERACAO_DAYCOVAL", "Operação DAYCOVAL"},
    {Origem::Linha, "CODIGO_CEDENTE_DAYCOVAL", "Código Cedente DAYCOVAL"},
    {Origem::Linha, "DIGITO_CEDENTE_DAYCOVAL", "Dígito Cedente DAYCOVAL"},
    {Origem::Linha, "NOME_BENEFICIARIO", "Nome Beneficiário"},
    {Origem::ParametrosFinanceiro, "IMPRIME_COMPROVANTE_ENTREGA", "Imprime Comprovante Entrega"},
    {Origem::Observacao, nullptr, "Observação"},
    {Origem::PostoAgencia, nullptr, "Posto Agência"},
    {Origem::Linha, "SEQ_CONTA_CORRESPONDENTE", "Conta Correspondente"},
    {Origem::Linha, "BANCO_CORRESPONDENTE", "Banco Correspondente"},
    {Origem::Agencia, nullptr, "Agencia Default"},
    {Origem::Agencia, nullptr, "Dígito Agência Default"},
    {Origem::Agencia, nullptr, "Agência Correspondente"},
    {Origem::Agencia, nullptr, "Dígito Agência Correspondente"},
    // The bank's own label: the correspondent account number shares it with position 45.
    {Origem::Agencia, nullptr, "Conta Correspondente"},
    {Origem::Agencia, nullptr, "Dígito Conta Correspondente"},
    {Origem::Parametros, "DESCONTO_ABATIMENTO_BOLETO", "Desconto Abatimento Boleto"},
    {Origem::Linha, "NOSSO_NUMERO_INI", "Início Faixa"},
    {Origem::Linha, "NOSSO_NUMERO_FIM", "Fim Faixa"},
    {Origem::Linha, "PREFIXO_BOLETO", "Prefixo/Código Convenio"},
    {Origem::Linha, "QUANTIDADE_RESTA_MSG", "Quantidade para Aviso"},
    {Origem::Linha, "FLAG_MENSAGEM", "Exibir Aviso de Término da Faixa"},
}};

} // namespace

// Built on the first call and kept for the program's life; index i holds the label of position i +
// 1.
const QStringList& RotulosChaveHomologacao() {
    static const QStringList rotulos = [] {
        QStringList r;
        for (const CampoChave& c : kCampos)
            r << QString::fromUtf8(c.rotulo);
        return r;
    }();
    return rotulos;
}

// The 52 positions outside the agency group each add one piece, and the agency group adds one
// joined piece, for 53 pieces and 52 separators. The five separators inside dadosAgencia bring the
// key to 58 fields.
QString MontaChaveHomologacao(const DadosChaveHomologacao& dados) {
    QStringList campos;
    for (const CampoChave& c : kCampos) {
        switch (c.origem) {
        case Origem::Linha:
            campos << Linha::texto(dados.linha, c.coluna);
            break;
        case Origem::ParametrosFinanceiro:
            campos << Linha::texto(dados.parametrosFinanceiro, c.coluna);
            break;
        case Origem::Parametros:
            campos << Linha::texto(dados.parametros, c.coluna);
            break;
        case Origem::Observacao:
            campos << dados.observacao;
            break;
        case Origem::PostoAgencia:
            campos << dados.postoAgencia;
            break;
        case Origem::Agencia:
            // The six values arrive already joined: taken once, at the first of them.
            if (&c == &kCampos[46])
                campos << dados.dadosAgencia;
            break;
        }
    }
    // Values are not escaped, so a "|" inside any value adds a field to the key.
    return campos.join(u'|');
}

// Trims first, so " 2 " gives "2", while "" or " 0 " give "1".
QString VersaoChaveHomologacao(const QString& versao) {
    const QString v = versao.trimmed();
    return v.isEmpty() || v == QLatin1String("0") ? QStringLiteral("1") : v;
}

ComparacaoChaves ComparaChaves(const QString& gravada, const QString& atual) {
    // The recorded key and the current one are split the same way, so positions line up index by
    // index.
    const QStringList antigos = SeparaTexto(gravada, QStringLiteral("|"));
    const QStringList novos = SeparaTexto(atual, QStringLiteral("|"));
    ComparacaoChaves comparacao;
    // The field count alone is reported, as numbers of separators: 58 against 59 fields gives "57"
    // and "58". No per-position comparison follows.
    if (antigos.size() != novos.size()) {
        comparacao.quantidadeAlterada = true;
        comparacao.divergencias.append(
            {QStringLiteral("ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE"),
             QString::number(antigos.size() - 1), QString::number(novos.size() - 1)});
        return comparacao;
    }
    const QStringList& rotulos = RotulosChaveHomologacao();
    // Equal positions are skipped, so an empty divergence list means identical keys.
    for (qsizetype i = 0; i < novos.size(); ++i) {
        if (antigos[i] == novos[i])
            continue;
        // Keys that both carry a "|" inside a value have fields past the layout:
        // those are named by their position.
        const QString rotulo = i < rotulos.size() ? rotulos[i] : QString::number(i + 1);
        comparacao.divergencias.append({rotulo, antigos[i], novos[i]});
    }
    return comparacao;
}

// toUtf8 followed by fromLatin1 turns each UTF-8 byte into one character from 0 to 255, so "é"
// becomes two characters before scrambling.
QString EmbaralhaChave(const QString& texto) {
    return EmbaralhaTexto(QStringLiteral("E"), QString::fromLatin1(texto.toUtf8()), QString());
}

// The reverse mapping: toLatin1 takes each character back to one byte, and fromUtf8 rebuilds the
// original characters.
QString DesembaralhaChave(const QString& embaralhada) {
    return QString::fromUtf8(
        EmbaralhaTexto(QStringLiteral("D"), embaralhada, QString()).toLatin1());
}
