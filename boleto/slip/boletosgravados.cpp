/*
 * Brings stored slips of receivable titles back to the user as files, then opens or prints them.
 * carregarBoleto reads a title's newest stored PDF and writes it out. ImprimeBoletoGerado opens or
 * prints that one file. ImprimeBoletosGerados merges a run's files and chooses between opening and
 * printing from the user's emission mode. Exceptions stop inside each public function and come out
 * as an empty path or false.
 */
#include "boleto/slip/boletosgravados.h"

#include "framework/ui/messagebox.h"
#include "module/fileroutines.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <stdexcept>

namespace korva::boleto {

namespace {

// Keeps only the digit characters, in order; an empty or digit-free text gives an empty string.
QString digitosDe(const QString& texto) {
    QString digitos;
    for (const QChar c : texto)
        if (c.isDigit())
            digitos += c;
    return digitos;
}

// The user's emission mode; "V" opens documents instead of printing them.
QString modoEmissao(const QSqlDatabase& db) {
    QSqlQuery q(db);
    q.prepare(QStringLiteral(R"(
        SELECT modo_emissao_documento_edoc
          FROM korva_rh.funcionario
         WHERE trim(username) = trim(session_user)
         ORDER BY id_funcionario
         LIMIT 1)"));
    if (!q.exec())
        throw std::runtime_error(q.lastError().text().toStdString());
    // The session user's row with the lowest id_funcionario wins. No row gives an empty mode,
    // which is not "V", so printing then follows the caller's flag.
    return q.next() ? q.value(0).toString().trimmed() : QString();
}

} // namespace

// The key is truncated toward zero, so 1234.9 gives "Tit1234", followed by fourteen digits: day,
// month, four-digit year, hour, minute and second.
QString nomePadraoBoletoGravado(double SequencialTitulo, const QDateTime& agora) {
    return "Tit" + QString::number(qint64(SequencialTitulo)) +
           digitosDe(agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))) + ".pdf";
}

QString carregarBoleto(const QSqlDatabase& db, double SequencialTitulo) {
    try {
        QSqlQuery q(db);
        // Two slips of the same second: the later one written is the current one.
        q.prepare(QStringLiteral(R"(
            SELECT boleto_impresso, nome_arquivo
              FROM korva_fin.titulo_receber_boleto
             WHERE sequencial_titulo_receber = :titulo
             ORDER BY data_criacao DESC, id_titulo_receber_boleto DESC
             LIMIT 1)"));
        q.bindValue(QStringLiteral(":titulo"), SequencialTitulo);
        if (!q.exec() || !q.next())
            return {};
        const QByteArray pdf = q.value(0).toByteArray();
        // An empty or non-PDF column fails this prefix test and is treated as no slip.
        if (!pdf.startsWith("%PDF-"))
            return {};
        QString nome = q.value(1).toString().trimmed();
        if (nome.isEmpty())
            nome = nomePadraoBoletoGravado(SequencialTitulo, QDateTime::currentDateTime());
        return GravaArquivoUsuario(nome, pdf);
    } catch (const std::exception&) {
        return {};
    }
}

bool ImprimeBoletoGerado(const QSqlDatabase& db, double SequencialTitulo, bool Visualizar) {
    // An empty path covers both a missing slip and any failure while restoring it.
    const QString caminho = carregarBoleto(db, SequencialTitulo);
    if (caminho.isEmpty())
        return false;
    try {
        if (Visualizar)
            AbreArquivo(caminho);
        else
            ImprimeArquivo(caminho);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool ImprimeBoletosGerados(const QSqlDatabase& db, const QStringList& Boletos, bool Imprimir,
                           bool levantaExcecao) {
    try {
        // This is read first, so a failing query ends the call with false before anything is
        // merged or shown.
        const QString modo = modoEmissao(db);
        const QString lote = Boletos.isEmpty() ? QString() : MesclaArquivosPDF(Boletos, "Merge.pdf");
        if (lote.isEmpty()) {
            const QString aviso =
                QCoreApplication::translate("BoletoSlip", "Nenhum Boleto a Ser Impresso!");
            // The throw lands in this function's own catch, so the caller gets false and no
            // message box appears.
            if (levantaExcecao)
                throw std::runtime_error(aviso.toStdString());
            ShowInformation(aviso);
        } else if (modo == QLatin1String("V") || !Imprimir) {
            AbreArquivo(lote);
        } else {
            ImprimeArquivo(lote);
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace korva::boleto
