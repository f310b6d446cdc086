#pragma once

class TDataSet;

// The optional columns of the printed invoice, as the print window's option
// boxes set them.
struct OpcoesImpressaoFatura {
    bool pesoOrigem = true;
    bool pesoDestino = true;
    bool quebra = true;
    bool seguro = true;
    bool valorIcms = false;
};

// Re-reads qryFatura (its SQL already set) for the options and the company:
// the weight, weight-loss and insurance switches go in as 1 or 0. The
// invoices are those of key list 1.
void AbreQryFatura(TDataSet& qryFatura, const OpcoesImpressaoFatura& opcoes, double codigoEmpresa);
