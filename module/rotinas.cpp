/*
 * Answers small questions on the module's connection, one fresh query per call. Identifiers and
 * conditions that are spliced into the SQL are checked against patterns before use, and values are
 * bound. firstValue gives the result of the one-row lookups, which turns "no row" into a null
 * QVariant. The clausula_in helpers write the key lists that other SQL reads.
 */
#include "module/rotinas.h"

#include "module/databaseerror.h"
#include "module/datamodule.h"

#include "framework/ui/messagebox.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QRegularExpression>
#include <QSqlQuery>

namespace {

QSqlQuery newQuery() { return QSqlQuery(DataModule_Library->Database1()); }

// Runs a one-row statement and returns its first column (null when no row).
QVariant firstValue(QSqlQuery& q)
{
    execOrThrow(q);
    // A null QVariant converts to an invalid date, an empty string or 0 in the callers below.
    return q.next() ? q.value(0) : QVariant();
}

// Identifiers given by the calling code: "schema.table alias", "column".
void requireIdentifier(const QString& text, bool allowAlias = false)
{
    // plain accepts dotted names such as "schema.table". withAlias also accepts one alias after
    // spaces, as in "schema.table t". Surrounding spaces are trimmed before the match.
    static const QRegularExpression plain(R"(^[A-Za-z_][A-Za-z0-9_$]*(\.[A-Za-z_][A-Za-z0-9_$]*)*$)");
    static const QRegularExpression withAlias(
        R"(^[A-Za-z_][A-Za-z0-9_$]*(\.[A-Za-z_][A-Za-z0-9_$]*)*( +[A-Za-z_][A-Za-z0-9_]*)?$)");
    if (!(allowAlias ? withAlias : plain).match(text.trimmed()).hasMatch())
        throw DatabaseError(QCoreApplication::translate("Rotinas", "Identificador inválido: %1").arg(text));
}

// A condition of the calling code: no literal text, statement separator or
// comment, so every value in it comes bound (:c0, :c1...).
void requireFixedCondition(const QString& text)
{
    static const QRegularExpression unsafe(R"(['";\\$]|--|/\*)");
    if (unsafe.match(text).hasMatch())
        throw DatabaseError(QCoreApplication::translate("Rotinas", "Condição inválida: %1").arg(text));
}

} // namespace

QDateTime DataHoraServidor()
{
    QSqlQuery q = newQuery();
    // LOCALTIMESTAMP(0) is the server's local time rounded to whole seconds.
    prepareOrThrow(q, "SELECT LOCALTIMESTAMP(0) AS data");
    return firstValue(q).toDateTime();
}

QString UsuarioConectado()
{
    QSqlQuery q = newQuery();
    prepareOrThrow(q, "SELECT session_user::text AS \"USER\"");
    return firstValue(q).toString();
}

int EmpresaCorrente()
{
    QSqlQuery q = newQuery();
    prepareOrThrow(q, "SELECT pkg_korva.get_empresa() AS empresa");
    return firstValue(q).toInt();
}

double ProximaSequencia(const QString& sequencia)
{
    const QString name = sequencia.trimmed();
    QSqlQuery q = newQuery();
    // Casting the bound text to regclass lets the server resolve the name. A failed prepare, a
    // failed exec or no row all give the same message.
    const bool prepared = q.prepare("SELECT nextval(CAST(:nome AS regclass)) AS sequencial");
    q.bindValue(":nome", name);
    if (!prepared || !q.exec() || !q.next())
        throw DatabaseError(
            QCoreApplication::translate("Rotinas", "Sequence %1 não existe!").arg(name));
    return q.value(0).toDouble();
}

QVariant BuscaValor(const QString& tabela, const QString& coluna, const QString& colunaChave,
                    const QVariant& valorChave, const QString& condicao,
                    const QVariantList& valoresCondicao)
{
    requireIdentifier(tabela, true);
    requireIdentifier(coluna);
    requireIdentifier(colunaChave);
    // The key is bound as text (:1) whatever its type.
    QString sql = "SELECT " + coluna + " FROM " + tabela + " WHERE " + colunaChave + " = :1";
    if (!condicao.isEmpty()) {
        requireFixedCondition(condicao);
        sql += "\nAND (" + condicao + ")";
    }
    QSqlQuery q = newQuery();
    prepareOrThrow(q, sql);
    q.bindValue(":1", valorChave.toString());
    // Values are bound in list order as :c0, :c1 and so on.
    for (qsizetype i = 0; i < valoresCondicao.size(); ++i)
        q.bindValue(QStringLiteral(":c%1").arg(i), valoresCondicao.at(i));
    return firstValue(q);
}

QVariant ValorConfiguracao(const QString& coluna)
{
    requireIdentifier(coluna);
    QSqlQuery q = newQuery();
    prepareOrThrow(q, "SELECT " + coluna + " FROM korva.config_korva");
    return firstValue(q);
}

QString NomeEmpresa(double empresa)
{
    // Zero or a negative code means all companies and returns "<Todas>" without a query.
    if (empresa <= 0)
        return QStringLiteral("<Todas>");
    QSqlQuery q = newQuery();
    prepareOrThrow(q, "SELECT razao_social AS nome FROM korva_fis.empresa WHERE codigo_empresa = :empresa");
    q.bindValue(":empresa", empresa);
    return firstValue(q).toString().toUpper();
}

QImage LogotipoEmpresa()
{
    // A missing logo never stops a report: every failure gives no picture.
    try {
        QSqlQuery q = newQuery();
        prepareOrThrow(q, "SELECT logotipo FROM korva_fis.empresa WHERE codigo_empresa = pkg_korva.get_empresa()");
        // A missing row or a null column gives a null image. Bytes that QImage cannot decode also
        // give a null image.
        const QVariant v = firstValue(q);
        if (v.isNull())
            return {};
        return QImage::fromData(v.toByteArray());
    } catch (const std::exception&) {
        return {};
    }
}

QString RamoAtividadeEmpresa(double empresa)
{
    QSqlQuery q = newQuery();
    prepareOrThrow(q, "SELECT ramo_atividade FROM korva_fis.empresa WHERE codigo_empresa = :codigo_empresa");
    q.bindValue(":codigo_empresa", empresa);
    return firstValue(q).toString();
}

int EntidadeAtiva(double idEntidade)
{
    QSqlQuery q = newQuery();
    prepareOrThrow(q, "SELECT ativa FROM korva_ven.entidade WHERE id_entidade = :id_entidade");
    q.bindValue(":id_entidade", idEntidade);
    return firstValue(q).toInt();
}

void LimpaClausulaIn(int chave)
{
    QSqlQuery q = newQuery();
    prepareOrThrow(q, "DELETE FROM korva.clausula_in WHERE chave = :chave");
    q.bindValue(":chave", chave);
    execOrThrow(q);
}

void InsereClausulaIn(int chave, const QVariant& dado)
{
    QString column;
    QString text;
    // The column is picked from three fixed names, so only those are spliced in. Numbers are
    // written with 17 significant digits: 3 becomes "3", and 0.1 becomes "0.10000000000000001".
    switch (dado.typeId()) {
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Int: case QMetaType::UInt:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::UChar: case QMetaType::SChar: case QMetaType::Float: case QMetaType::Double:
        column = "numero";
        text = QString::number(dado.toDouble(), 'g', 17);
        break;
    case QMetaType::QDate: case QMetaType::QDateTime:
        column = "data";
        // ISO text reads the same under any DateStyle of the session.
        text = dado.toDateTime().toString("yyyy-MM-dd HH:mm:ss");
        break;
    case QMetaType::QString: case QMetaType::QByteArray: case QMetaType::QChar:
        column = "caracter";
        text = dado.toString();
        break;
    default:
        // The throw comes before the query is built, so nothing is inserted.
        throw DatabaseError(QStringLiteral("Tipo de dado inválido!"));
    }
    QSqlQuery q = newQuery();
    prepareOrThrow(q, "INSERT INTO korva.clausula_in (chave, " + column + ") VALUES (:chave, :dados)");
    q.bindValue(":chave", chave);
    q.bindValue(":dados", text);
    execOrThrow(q);
}

bool BoletoHomologado(const QString& conta, bool mostraMensagem, double especieCobranca,
                      double sequencialContaCorrente)
{
    QSqlQuery q = newQuery();
    prepareOrThrow(q, "SELECT hb.versao_patch, coalesce(hb.homologado, 0) AS homologado, hb.chave_boleto "
              "FROM korva_fin.homologacao_boleto hb "
              "WHERE hb.id_especie_cobranca = :especie AND hb.sequencial_conta_corrente = :conta");
    q.bindValue(":especie", especieCobranca);
    q.bindValue(":conta", sequencialContaCorrente);
    execOrThrow(q);
    // Only whether a matching row exists decides the result.
    if (q.next())
        return true;
    if (mostraMensagem) {
        // No version text is known to the module, so its placeholder goes empty.
        QString text = QCoreApplication::translate("Rotinas",
                           "ATENÇÃO: Não está homologada a impressão de boleto para a conta %1, "
                           "espécie de cobrança %2 #VERSAO_SISTEMA e não será possível a emissão "
                           "do boleto, por favor, contacte o administrador do sistema!")
                           .arg(conta, QString::number(qint64(especieCobranca)).rightJustified(5, '0'));
        text.replace("#VERSAO_SISTEMA", QString());
        ShowWarning(text, QCoreApplication::translate("Rotinas", ".:: Advertência ::."));
    }
    return false;
}
