#pragma once

// What the homologation tests share: issuing a title's slip the way the
// invoice screen does, recording a pair's key as a homologation does, and
// the divergence report's preview written to a PDF and closed.

#include "emissaoapoio.h"
#include "modalhelper.h"

#include "boleto/issuance/edocimpressaoboleto.h"
#include "framework/report/reportoutput.h"

#include <QAbstractButton>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>

inline const QDateTime kHojeHomologacao(QDate(2025, 4, 2), QTime(0, 0));

// One run for one title: origin "M", regenerated, no e-mail.
inline bool emite(EmissaoSessao& s, int titulo, bool modoExcecao = false) {
    s.lista({titulo});
    TF_eDocImpressaoBoleto componente;
    componente.ImpressaoBoletoPelaTelaTituloReceber = modoExcecao;
    return componente.GerarBoleto("M", "V", 0, kHojeHomologacao, QString(), true, false, false);
}

// The pair's current set-up recorded through a slip issued while it is in
// homologation, then the pair homologated (as the bank's approval does).
inline void homologa(EmissaoSessao& s, int idHomologacao, int titulo) {
    s.db().exec(QStringLiteral("UPDATE korva_fin.homologacao_boleto SET homologado = 0 "
                               "WHERE id_homologacao_boleto = %1")
                    .arg(idHomologacao));
    QVERIFY(emite(s, titulo));
    s.db().exec(QStringLiteral("UPDATE korva_fin.homologacao_boleto SET homologado = 1 "
                               "WHERE id_homologacao_boleto = %1")
                    .arg(idHomologacao));
    s.caixas.clear();
}

// This session's divergences as "label=old>new", in key order of the rows written.
inline QStringList divergencias(EmissaoSessao& s) {
    QSqlQuery q(s.db().database());
    q.exec("SELECT campo_alterado || '=' || coalesce(valor_antigo, '') || '>' || "
           "coalesce(valor_novo, '') FROM korva_fin.divergencia_homologacao_boleto");
    QStringList linhas;
    while (q.next())
        linhas << q.value(0).toString();
    return linhas;
}

// A PDF's text in drawing order (a wrapped value stays whole), white space folded.
inline QString textoBruto(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-raw", "-enc", "UTF-8", pdf, "-"});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput())
        .replace(QRegularExpression("\\s+"), " ")
        .trimmed();
}

// While it lives, the next preview that opens prints its report to `pdf`
// and is closed, as a clerk reading the report does.
class PreviewCapturado {
public:
    explicit PreviewCapturado(QString pdf)
        : m_pdf(std::move(pdf))
        , m_anterior(setReportPrinter([this](TReport& r, const TReportDocument*) {
            renderReportToPdf(r, m_pdf);
            ++impressoes;
        })) {
        onNextModal([this](QWidget* preview) {
            ++previews;
            titulo = preview->windowTitle();
            preview->findChild<QAbstractButton*>("B_Imprime")->click();
            preview->findChild<QAbstractButton*>("B_Sair")->click();
        });
    }
    ~PreviewCapturado() { setReportPrinter(std::move(m_anterior)); }

    int previews = 0;
    int impressoes = 0;
    QString titulo;

private:
    QString m_pdf;
    ReportPrinter m_anterior;
};
