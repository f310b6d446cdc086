#pragma once

#include "invoicing/faturaimpressaoopcoes.h"
#include "framework/report/report.h"
#include "module/extenso.h"

#include <QDateTime>
#include <QImage>
#include <QString>

class TDataSet;

// ppFatura, the printed freight invoice, laid out on the rows of qryFatura:
// A4 portrait, one group per invoice starting on a new page, with the
// invoice's own amount in words and its own "Cancelado" mark. The document is
// Portuguese whatever the user's language.
class RelatorioFatura {
public:
    explicit RelatorioFatura(TDataSet* qryFatura);
    RelatorioFatura(const RelatorioFatura&) = delete;
    RelatorioFatura& operator=(const RelatorioFatura&) = delete;

    TReport ppFatura;

    // What a generation shows beyond the rows: the optional columns, the
    // company logo (none leaves the box empty), the user ("-" when blank) and
    // the moment of printing.
    void prepara(const OpcoesImpressaoFatura& opcoes, const QImage& logo, const QString& usuario,
                 const QDateTime& impressoEm);

private:
    void montaCabecalhoPagina();
    void montaCabecalhoFatura();
    void montaDetalhe();
    void montaRodapeFatura();
    void montaRodapePagina();

    TDataSet* m_qryFatura;
    TExtenso m_extenso;
};
