/*
 * Stores a rendered slip file in the database. GravaBoletoGerado inserts a slip record and sets
 * the title's digitable line, while GravaBoletoNegativacao writes the file and lines into a
 * credit-bureau item. Both read the whole file before opening the transaction, so an unreadable
 * file throws before any statement runs.
 */
#include "boleto/issuance/gravaboleto.h"

#include "framework/data/dataset.h"
#include "framework/data/transaction.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

// Reads the whole file into memory. A failure to open throws with the path and the system's
// reason, while an empty file yields empty bytes without error.
QByteArray conteudo(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("Não foi possível ler o boleto %1: %2")
                .arg(caminho, arquivo.errorString())
                .toStdString());
    return arquivo.readAll();
}

// Binds one-based placeholders in order: linhas[0] goes to :LINHA_INSTRUCAO_1 and linhas[7] to
// :LINHA_INSTRUCAO_8, the highest either statement names.
void ligaLinhas(TDataSet& q, const LinhasInstrucao& linhas) {
    for (std::size_t i = 0; i < linhas.size(); ++i)
        q.setParam(QStringLiteral("LINHA_INSTRUCAO_%1").arg(i + 1), linhas[i]);
}

} // namespace

void GravaBoletoGerado(const QSqlDatabase& db, const BoletoGerado& b) {
    const QByteArray pdf = conteudo(b.caminho);
    // Both outlive a rollback, so that their statements are freed after it.
    TDataSet insere;
    TDataSet linha;
    // The insert and the update share one unit, so the slip record and the title's digitable line
    // are stored together or not at all.
    DbTransaction::inOneUnit(db, [&] {
        insere.setDatabase(db);
        // The key comes from the sequence, and the creating user and time come from the server
        // session, so the caller supplies none of them.
        insere.setSql(QStringLiteral(R"(INSERT INTO korva_fin.titulo_receber_boleto
       (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo, boleto_impresso,
        usuario_criacao, data_criacao, origem, valor_boleto,
        linha_instrucao_1, linha_instrucao_2, linha_instrucao_3, linha_instrucao_4,
        linha_instrucao_5, linha_instrucao_6, linha_instrucao_7, linha_instrucao_8,
        mensagem_completa, justificativa)
VALUES (nextval('korva_fin.sq_titulo_receber_boleto'), :TITULO, :NOME_ARQUIVO, :BOLETO_IMPRESSO,
        current_user, LOCALTIMESTAMP(0), :ORIGEM, CAST(:VALOR_BOLETO AS numeric),
        :LINHA_INSTRUCAO_1, :LINHA_INSTRUCAO_2, :LINHA_INSTRUCAO_3, :LINHA_INSTRUCAO_4,
        :LINHA_INSTRUCAO_5, :LINHA_INSTRUCAO_6, :LINHA_INSTRUCAO_7, :LINHA_INSTRUCAO_8,
        :MENSAGEM_COMPLETA, :JUSTIFICATIVA))"));
        insere.setParam(QStringLiteral("TITULO"), b.titulo);
        // Only the file name is kept, without its directory; the file's bytes go into
        // boleto_impresso.
        insere.setParam(QStringLiteral("NOME_ARQUIVO"), QFileInfo(b.caminho).fileName());
        insere.setParam(QStringLiteral("BOLETO_IMPRESSO"), pdf);
        insere.setParam(QStringLiteral("ORIGEM"), b.origem);
        // An empty amount binds null, because casting an empty string to numeric fails in
        // PostgreSQL; e.g. "150.00" stores 150.00 and "" stores NULL.
        insere.setParam(QStringLiteral("VALOR_BOLETO"), b.valor.isEmpty() ? QVariant() : b.valor);
        ligaLinhas(insere, b.linhas);
        insere.setParam(QStringLiteral("MENSAGEM_COMPLETA"), b.mensagemCompleta);
        insere.setParam(QStringLiteral("JUSTIFICATIVA"), b.justificativa);
        insere.execSql();

        linha.setDatabase(db);
        linha.setSql(QStringLiteral("UPDATE korva_fin.titulo_receber "
                                    "SET linha_digitavel_boleto = :LINHA "
                                    "WHERE sequencial_titulo_receber = :TITULO"));
        linha.setParam(QStringLiteral("LINHA"), b.linhaDigitavel);
        linha.setParam(QStringLiteral("TITULO"), b.titulo);
        linha.execSql();
    });
}

// Overwrites the slip columns of an existing credit-bureau item by its id rather than adding a
// record. Unlike the title slip it stores the payment place, and it leaves the title's own
// digitable line untouched.
void GravaBoletoNegativacao(const QSqlDatabase& db, const BoletoGerado& b,
                            double idSerasaPefinItem) {
    const QByteArray pdf = conteudo(b.caminho);
    DbTransaction::inOneUnit(db, [&] {
        TDataSet q;
        q.setDatabase(db);
        q.setSql(QStringLiteral(R"(UPDATE korva_fin.serasa_pefin_item
   SET boleto_impresso = :BOLETO_IMPRESSO, nome_arquivo = :NOME_ARQUIVO,
       linha_digitavel = :LINHA_DIGITAVEL, local_pagamento = :LOCAL_PAGAMENTO,
       linha_instrucao_1 = :LINHA_INSTRUCAO_1, linha_instrucao_2 = :LINHA_INSTRUCAO_2,
       linha_instrucao_3 = :LINHA_INSTRUCAO_3, linha_instrucao_4 = :LINHA_INSTRUCAO_4,
       linha_instrucao_5 = :LINHA_INSTRUCAO_5, linha_instrucao_6 = :LINHA_INSTRUCAO_6,
       linha_instrucao_7 = :LINHA_INSTRUCAO_7, linha_instrucao_8 = :LINHA_INSTRUCAO_8
 WHERE id_serasa_pefin_item = :ID)"));
        q.setParam(QStringLiteral("BOLETO_IMPRESSO"), pdf);
        q.setParam(QStringLiteral("NOME_ARQUIVO"), QFileInfo(b.caminho).fileName());
        q.setParam(QStringLiteral("LINHA_DIGITAVEL"), b.linhaDigitavel);
        q.setParam(QStringLiteral("LOCAL_PAGAMENTO"), b.localPagamento);
        ligaLinhas(q, b.linhas);
        q.setParam(QStringLiteral("ID"), idSerasaPefinItem);
        q.execSql();
    });
}
