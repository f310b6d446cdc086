/*
 * Runs the homologation check for one slip against the database. ValidaHomologacaoBoleto takes the
 * current row of the form's slip query, loads the homologation row of its account and charge type,
 * and builds the plain key text from that row, the parameter rows and the form's agency and
 * observation fields. A pair still in homologation gets the scrambled key and a history row
 * through GravaChaveHomologacao. A homologated pair has its stored key unscrambled and compared,
 * and each difference is written as a divergence row. LimpaDivergencias runs at the start of every
 * check, so ExisteDivergenciaHomologacao afterwards answers for the latest slip.
 */
#include "boleto/homologation/validacaohomologacaoboleto.h"

#include "boleto/issuance/edocimpressaoboleto.h"
#include "framework/data/dataset.h"
#include "framework/data/transaction.h"
#include "framework/ui/messagebox.h"

#include <QCoreApplication>

namespace {

// Free functions have no QObject::tr, so texts are looked up under the fixed context
// "ValidacaoHomologacaoBoleto".
QString tr(const char* texto) {
    return QCoreApplication::translate("ValidacaoHomologacaoBoleto", texto);
}

// A closed or empty dataset gives an empty row, so a missing parameter row still yields a key
// instead of reading a nonexistent record.
LinhaBoleto linhaOuVazia(const TDataSet& q) {
    return q.isActive() && !q.isEmpty() ? linhaAtual(q) : LinhaBoleto();
}

// The statement stays in the caller's dataset, so the caller decides how long it lives.
void executa(TDataSet& q, const QSqlDatabase& db, const char* sql,
             std::initializer_list<std::pair<const char*, QVariant>> parametros) {
    q.setDatabase(db);
    q.setSql(QString::fromUtf8(sql));
    for (const auto& [nome, valor] : parametros)
        q.setParam(QString::fromLatin1(nome), valor);
    q.execSql();
}

} // namespace

// The text is trimmed first: null, blank, "0" and " 0 " count as not homologated, and "1" or any
// other nonblank text counts as homologated.
bool THomologacaoBoleto::homologado() const {
    const QString h = Homologado.isNull() ? QString() : Homologado.toString().trimmed();
    return !h.isEmpty() && h != QLatin1String("0");
}

// Only the first row of the pair is read. Sequencial_titulo_receber stays 0 here, and the caller
// fills it from the slip row.
THomologacaoBoleto CarregaHomologacaoBoleto(const QSqlDatabase& db, double contaCorrente,
                                            double especieCobranca) {
    TDataSet q;
    q.setDatabase(db);
    q.setSql(QStringLiteral(R"(SELECT id_homologacao_boleto, homologado, chave_boleto,
       versao_chave_boleto
  FROM korva_fin.homologacao_boleto
 WHERE sequencial_conta_corrente = :CONTA
   AND id_especie_cobranca = :ESPECIE)"));
    q.setParam(QStringLiteral("CONTA"), contaCorrente);
    q.setParam(QStringLiteral("ESPECIE"), especieCobranca);
    q.open();
    THomologacaoBoleto h;
    if (q.isEmpty())
        return h;
    const LinhaBoleto l = linhaAtual(q);
    h.Id_homologacao_boleto = Linha::valor(l, "ID_HOMOLOGACAO_BOLETO").toDouble();
    // A null column stays a null QVariant, so homologado() can tell null apart from text.
    h.Homologado =
        Linha::nulo(l, "HOMOLOGADO") ? QVariant() : QVariant(Linha::texto(l, "HOMOLOGADO"));
    h.Chave_boleto = Linha::texto(l, "CHAVE_BOLETO");
    h.Versao_chave_boleto = Linha::texto(l, "VERSAO_CHAVE_BOLETO");
    h.sequencial_conta_corrente = contaCorrente;
    h.Id_especie_cobranca = especieCobranca;
    return h;
}

void GravaChaveHomologacao(const QSqlDatabase& db, const THomologacaoBoleto& h,
                           const QString& chaveEmbaralhada) {
    bool numero = false;
    // A version that is not a whole number, empty included, is written as 1: "2" stays 2, and ""
    // becomes 1.
    const int versao = h.Versao_chave_boleto.toInt(&numero);
    // Both outlive a rollback, so that their statements are freed after it.
    TDataSet chave;
    TDataSet historico;
    DbTransaction::inOneUnit(db, [&] {
        // An empty key is bound as null. coalesce keeps an existing HOMOLOGADO and turns null into
        // 0, so a new pair reads as not homologated.
        executa(chave, db, R"(UPDATE korva_fin.homologacao_boleto
   SET chave_boleto = :CHAVE,
       data_chave_boleto = LOCALTIMESTAMP(0),
       usuario_chave_boleto = current_user,
       versao_chave_boleto = :VERSAO,
       homologado = coalesce(homologado, 0)
 WHERE id_homologacao_boleto = :ID)",
                {{"CHAVE", chaveEmbaralhada.isEmpty() ? QVariant() : chaveEmbaralhada},
                 {"VERSAO", numero ? versao : 1},
                 {"ID", h.Id_homologacao_boleto}});
        // The history row records the title that caused the key, so Sequencial_titulo_receber must
        // be filled before this call.
        executa(historico, db, R"(INSERT INTO korva_fin.historico_homologacao
       (id_historico_homologacao, sequencial_conta_corrente, id_especie_cobranca, tipo,
        sequencial_titulo_receber, usuario, data)
VALUES (nextval('korva_fin.sq_historico_homologacao'), :CONTA, :ESPECIE, 'B',
        :TITULO, current_user, LOCALTIMESTAMP(0)))",
                {{"CONTA", h.sequencial_conta_corrente},
                 {"ESPECIE", h.Id_especie_cobranca},
                 {"TITULO", h.Sequencial_titulo_receber}});
    });
}

// One insert per divergence, with no transaction, so earlier rows of a comparison stay if a later
// insert fails.
void GravaDivergencia(const QSqlDatabase& db, const THomologacaoBoleto& h,
                      const DivergenciaChave& d) {
    TDataSet q;
    executa(q, db, R"(INSERT INTO korva_fin.divergencia_homologacao_boleto
       (sequencial_conta_corrente, id_especie_cobranca, sequencial_titulo_receber,
        campo_alterado, valor_antigo, valor_novo)
VALUES (:CONTA, :ESPECIE, :TITULO, :CAMPO, :ANTIGO, :NOVO))",
            {{"CONTA", h.sequencial_conta_corrente},
             {"ESPECIE", h.Id_especie_cobranca},
             {"TITULO", h.Sequencial_titulo_receber},
             {"CAMPO", d.campo},
             {"ANTIGO", d.valorAntigo},
             {"NOVO", d.valorNovo}});
}

void ComparaChaveHomologacao(const QSqlDatabase& db, const THomologacaoBoleto& h,
                             const QString& chaveAtual) {
    // Only version "1" keys are compared; any other version records nothing and shows nothing.
    if (VersaoChaveHomologacao(h.Versao_chave_boleto) != QLatin1String("1"))
        return;
    // An empty stored key is compared as empty text instead of being unscrambled.
    const QString gravada =
        h.Chave_boleto.isEmpty() ? QString() : DesembaralhaChave(h.Chave_boleto);
    const ComparacaoChaves comparacao = ComparaChaves(gravada, chaveAtual);
    for (const DivergenciaChave& d : comparacao.divergencias)
        GravaDivergencia(db, h, d);
    if (comparacao.quantidadeAlterada)
        ShowWarning(tr("Houve Alteração na quantidade de registro que compõem a chave de "
                       "homologação!"),
                    tr(".:: Erro ::."));
}

// The statement has no condition: it deletes every row of the table this connection reaches.
void LimpaDivergencias(const QSqlDatabase& db) {
    TDataSet q;
    executa(q, db, "DELETE FROM korva_fin.divergencia_homologacao_boleto", {});
}

bool ExisteDivergenciaHomologacao(const QSqlDatabase& db) {
    TDataSet q;
    q.setDatabase(db);
    q.setSql(QStringLiteral(
        "SELECT count(*) AS quantidade FROM korva_fin.divergencia_homologacao_boleto"));
    q.open();
    return q.fieldByName(QStringLiteral("QUANTIDADE")).asInteger() > 0;
}

// Reads the form's slip query, both parameter queries and its V_ fields, which the form fills for
// the current title before calling the check.
void ValidaHomologacaoBoleto(TF_eDocImpressaoBoleto& componente) {
    TDataSet& dados = *componente.Q_Impressao_Boleto_Laser;
    // With no current row nothing is checked, and earlier divergences are left as they are.
    if (!dados.isActive() || dados.isEmpty())
        return;
    const QSqlDatabase db = dados.database();
    // Cleared before the pair is looked up, so a pair outside control leaves no divergences from a
    // previous slip.
    LimpaDivergencias(db);

    const LinhaBoleto linha = linhaAtual(dados);
    // The correspondent account is used when present; when SEQ_CONTA_CORRESPONDENTE is null, the
    // default account is used.
    const double conta = Linha::valor(linha, Linha::nulo(linha, "SEQ_CONTA_CORRESPONDENTE")
                                                 ? "SEQ_CONTA_CORRENTE_DEFAULT"
                                                 : "SEQ_CONTA_CORRESPONDENTE")
                             .toDouble();
    THomologacaoBoleto h =
        CarregaHomologacaoBoleto(db, conta, Linha::valor(linha, "ID_ESPECIE_COBRANCA").toDouble());
    // A pair without a row is not under homologation control.
    if (h.Id_homologacao_boleto == 0)
        return;
    h.Sequencial_titulo_receber = Linha::valor(linha, "SEQUENCIAL_TITULO_RECEBER").toDouble();
    h.Versao_chave_boleto = VersaoChaveHomologacao(h.Versao_chave_boleto);

    QString chave;
    // Only version "1" has a key layout. For other versions the key stays empty and is written as
    // null.
    if (h.Versao_chave_boleto == QLatin1String("1"))
        chave = MontaChaveHomologacao({linha, linhaOuVazia(*componente.Q_ParametrosFinanceiro),
                                       linhaOuVazia(*componente.Q_Parametros),
                                       componente.V_ObservacaoBoleto, componente.V_PostoAgencia,
                                       componente.V_DadosAgenciaBoleto});

    if (h.homologado()) {
        ComparaChaveHomologacao(db, h, chave);
        return;
    }
    // A pair still in homologation has its key replaced by the current set-up on every slip, and
    // the user is warned each time.
    GravaChaveHomologacao(db, h, chave.isEmpty() ? QString() : EmbaralhaChave(chave));
    ShowWarning(tr("ATENÇÃO! Conta Corrente em Homologação!"), tr(".:: Advertência ::."));
}
