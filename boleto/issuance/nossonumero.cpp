/*
 * Draws a title's nosso número through a database routine and checks how close a numbering counter
 * is to the end of its range. GeraNossoNumero runs the routine and then reads the number back from
 * the title row. LeFaixaNossoNumero reads the counter, the range end and the warning settings for
 * a bank and account. AvaliaFaixaNossoNumero turns that data into the message for
 * TF_MensagemNossoNumero, translated in that window's context.
 */
#include "boleto/issuance/nossonumero.h"

#include "framework/data/dataset.h"
#include "framework/data/transaction.h"

#include <QCoreApplication>

namespace {

std::optional<qint64> inteiro64(const TField& campo) {
    if (campo.isNull())
        return std::nullopt;
    bool ok = false;
    // Reading the text first keeps large integers exact. Only text that is not an integer falls
    // back to the float value, which is truncated toward zero.
    const qint64 v = campo.value().toString().toLongLong(&ok);
    if (ok)
        return v;
    return static_cast<qint64>(campo.asFloat());
}

QString tr(const char* texto) {
    // Uses the window's class as the translation context, so these texts share that window's
    // translations.
    return QCoreApplication::translate("TF_MensagemNossoNumero", texto);
}

} // namespace

QString GeraNossoNumero(const QSqlDatabase& db, double sequencialTitulo) {
    const bool propria = !DbTransaction::inTransaction(db);
    if (propria)
        DbTransaction::start(db);
    // Outlives the rollback, so that its statement is freed after the transaction ended.
    TDataSet gera;
    try {
        gera.setDatabase(db);
        gera.setSql(QStringLiteral("SELECT pkg_titulo_receber.geranossonumero("
                                   "CAST(:p_sequencial_titulo_receber AS numeric))"));
        gera.setParam(QStringLiteral("p_sequencial_titulo_receber"), sequencialTitulo);
        gera.open();
        // Once the routine has run, whatever transaction is active is committed, before the number
        // is read back.
        if (DbTransaction::inTransaction(db))
            DbTransaction::commit(db);
    } catch (...) {
        // On any exception, the active transaction is rolled back and the same exception is
        // rethrown.
        if (DbTransaction::inTransaction(db))
            DbTransaction::rollback(db);
        throw;
    }
    // A second query, after the commit, reads the number from korva_fin.titulo_receber; no row
    // gives empty text.
    TDataSet numero;
    numero.setDatabase(db);
    numero.setSql(QStringLiteral("SELECT numero_titulo_banco FROM korva_fin.titulo_receber "
                                 "WHERE sequencial_titulo_receber = :TITULO"));
    numero.setParam(QStringLiteral("TITULO"), sequencialTitulo);
    numero.open();
    return numero.isEmpty() ? QString() : numero.field(0)->asString();
}

std::optional<FaixaNossoNumero> LeFaixaNossoNumero(const QSqlDatabase& db, const QVariant& banco,
                                                   const QVariant& conta) {
    TDataSet q;
    q.setDatabase(db);
    // For type 'B' the counter comes from the bank row, and for 'C' from the account row; any
    // other type makes the CASE yield null, so contador stays empty. The numbers are cast to text
    // so that inteiro64 parses them exactly.
    q.setSql(QStringLiteral(R"(SELECT coalesce(b.tipo_numeracao_boleto, 'B') AS tipo_numeracao,
       (CASE coalesce(b.tipo_numeracao_boleto, 'B')
             WHEN 'B' THEN coalesce(b.numero_boleto, 0)
             WHEN 'C' THEN coalesce(cc.numero_boleto, 0) END)::text AS contador,
       b.nome AS nome_banco,
       concat(cc.numero_conta, '-', cc.digito, '(', cc.nome, ')') AS nome_conta,
       cc.nosso_numero_fim::text AS nosso_numero_fim,
       cc.flag_mensagem, coalesce(cc.quantidade_resta_msg, 0)::text AS quantidade_resta_msg
  FROM korva_fin.banco b
  JOIN korva_fin.agencia ag ON ag.codigo_banco = b.codigo_banco
  JOIN korva_fin.conta_corrente cc ON cc.sequencial_agencia = ag.sequencial_agencia
 WHERE b.codigo_banco = :BANCO
   AND cc.sequencial_conta_corrente = :CONTA)"));
    q.setParam(QStringLiteral("BANCO"), banco);
    q.setParam(QStringLiteral("CONTA"), conta);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    FaixaNossoNumero f;
    f.tipoNumeracao = q.fieldByName(QStringLiteral("TIPO_NUMERACAO")).asString();
    f.contador = inteiro64(q.fieldByName(QStringLiteral("CONTADOR")));
    f.nomeBanco = q.fieldByName(QStringLiteral("NOME_BANCO")).asString();
    f.nomeConta = q.fieldByName(QStringLiteral("NOME_CONTA")).asString();
    f.fim = inteiro64(q.fieldByName(QStringLiteral("NOSSO_NUMERO_FIM")));
    f.flagMensagem = q.fieldByName(QStringLiteral("FLAG_MENSAGEM")).asInteger();
    // A null warning quantity reads as 0. That leaves no warning window, because fim <= contador
    // already meets the end branch first.
    f.quantidadeRestaMsg = inteiro64(q.fieldByName(QStringLiteral("QUANTIDADE_RESTA_MSG"))).value_or(0);
    return f;
}

AvaliacaoFaixa AvaliaFaixaNossoNumero(const FaixaNossoNumero& f) {
    AvaliacaoFaixa r;
    // Without an end or a counter, the message stays empty and passou stays false.
    if (!f.fim || !f.contador)
        return r;
    const qint64 proximo = *f.contador + 1;
    const bool porBanco = f.tipoNumeracao == QLatin1String("B");
    const QChar cr(13);
    auto mensagem = [&](const QString& inicio, const QString& estado) {
        return inicio + estado + cr + tr("Nosso-Número: ") + cr + tr(" Atual  -> ") +
               QString::number(proximo) + cr + tr(" Limite -> ") + QString::number(*f.fim) + cr +
               cr + tr("Entre em contato com o Banco ") + f.nomeBanco +
               tr(", para obter uma nova faixa.");
    };
    // Example: counter 999 and end 1000 give next 1000, the last number, so the end message is
    // built with passou false. Counter 1000 gives next 1001, and passou is true.
    if (*f.fim <= proximo) {
        r.passou = *f.fim < proximo;
        r.mensagem = mensagem(tr("A faixa de nosso-número "),
                              porBanco ? tr("acabou!")
                                       : tr("da conta corrente ") + f.nomeConta + tr(" acabou!"));
    } else if (*f.fim <= *f.contador + f.quantidadeRestaMsg && f.flagMensagem == 1) {
        // Example: counter 990, end 1000 and warning quantity 20 give 1000 <= 1010, so with
        // flagMensagem 1 the approaching-end message is built. Any other flag leaves the message
        // empty.
        r.mensagem =
            mensagem(tr("A faixa de nosso-número atual "),
                     porBanco ? tr("está acabando!!")
                              : tr("da conta corrente ") + f.nomeConta + tr(" está acabando!!"));
    }
    return r;
}
