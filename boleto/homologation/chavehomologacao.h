#pragma once

#include "boleto/issuance/linhaboleto.h"

#include <QList>
#include <QString>
#include <QStringList>

// The homologation key of a slip set-up (layout version 1): 58 fields of the
// slip data joined by "|", and the field-by-field comparison of a recorded
// key with the current one. No database and no window here.

// Everything the key is built from, for one title.
struct DadosChaveHomologacao {
    LinhaBoleto linha;                // the slip data row (Q_Impressao_Boleto_Laser)
    LinhaBoleto parametrosFinanceiro; // Q_ParametrosFinanceiro (empty when no row)
    LinhaBoleto parametros;           // Q_Parametros (empty when no row)
    QString observacao;               // V_ObservacaoBoleto: the raw observation text
    QString postoAgencia;             // V_PostoAgencia
    QString dadosAgencia;             // V_DadosAgenciaBoleto: six "|"-joined agency values
};

inline constexpr int kCamposChaveHomologacao = 58;

// The label of each key position (1 to 58), as a divergence names it.
const QStringList& RotulosChaveHomologacao();

// The plain key text of layout version 1; a null value is an empty field.
QString MontaChaveHomologacao(const DadosChaveHomologacao& dados);

// The version of a homologation row's key layout: empty or "0" count as "1".
QString VersaoChaveHomologacao(const QString& versao);

struct DivergenciaChave {
    QString campo;
    QString valorAntigo;
    QString valorNovo;
};

struct ComparacaoChaves {
    QList<DivergenciaChave> divergencias;
    // The keys have different numbers of fields: the only divergence is the
    // field count (its values are the numbers of separators).
    bool quantidadeAlterada = false;
};

// Compares a recorded plain key with the current one (both of layout version
// 1): one divergence per differing position, or the single field-count
// divergence. Line breaks do not count.
ComparacaoChaves ComparaChaves(const QString& gravada, const QString& atual);

// Scrambled form of a key text as stored (EmbaralhaTexto with the
// installation's key text and no prefix). The text is scrambled as its UTF-8
// bytes, so that every character fits the scrambler's byte range.
QString EmbaralhaChave(const QString& texto);
// The plain text of a stored key; a key scrambled with another key text gives
// text that does not split into the key's fields.
QString DesembaralhaChave(const QString& embaralhada);
