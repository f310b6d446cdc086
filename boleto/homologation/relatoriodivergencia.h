#pragma once

#include "framework/report/report.h"

#include <QDateTime>
#include <QString>

class TDataSet;

// ppR_DivergenciaHomologacao, the divergence report, laid out on the rows of
// Q_DivergenciaHomologacaoBoleto: Letter paper, the company logo, the pair of
// the first row in the header, one line per changed field with the recorded
// and the current value as memos that grow. The document is Portuguese
// whatever the user's language.
class RelatorioDivergenciaHomologacao {
public:
    explicit RelatorioDivergenciaHomologacao(TDataSet* divergencias);
    RelatorioDivergenciaHomologacao(const RelatorioDivergenciaHomologacao&) = delete;
    RelatorioDivergenciaHomologacao& operator=(const RelatorioDivergenciaHomologacao&) = delete;

    TReport ppR_DivergenciaHomologacao;

    // The user and the moment of printing shown in the footer.
    void prepara(const QString& usuario, const QDateTime& emitidoEm);

private:
    void montaCabecalho();
    void montaColunas();
    void montaDetalhe();
    void montaRodape();
    void BeforePrint(TReport& relatorio);

    TDataSet* m_divergencias;
};
