#pragma once

#include "invoicing/faturaimpressaoopcoes.h"

#include <QStringList>

// CT-e cases of the printed invoice, added to the shared fixture:
// 100001 is an invoice of the carrier customer 1009 (its CT-e 5033 carries an
// insurance expense, 5035 a quantity of 0 in KG and a weight loss).
// 9001 also gets 5004 (TON), 5006 (UN, no arrival weight), 5009 (a complement
// without trip data) and 5005, which is cancelled afterwards. 100002 is a
// company-1 invoice on company 2's account.
inline const QStringList kCasosImpressao = {
    "INSERT INTO korva_fis.cte_fatura (id_cte_fatura, numero_fatura, data_vencimento, data_emissao,"
    " codigo_empresa, situacao, id_entidade_tomador, sequencial_conta_corrente, codigo_instrucao,"
    " id_especie_cobranca) VALUES"
    " (100001, '100001/25', '2025-04-30', '2025-03-31', 1, 'A', 1009, 23, 1, 43),"
    " (100002, '100002/25', '2025-04-30', '2025-03-31', 1, 'A', 1006, 24, 1, 44)",
    "INSERT INTO korva_fis.cte_fatura_item (id_cte_fatura_item, id_cte_fatura, id_cte) VALUES"
    " (100101, 100001, 5033), (100102, 100001, 5035), (100103, 9001, 5004), (100104, 9001, 5006),"
    " (100105, 9001, 5005), (100106, 100002, 5027), (100107, 9001, 5009)",
    "UPDATE korva_fis.cte_viagem_pedido SET valor_despesas_seguro = 25 WHERE id_cte = 5033",
    "UPDATE korva_fis.cte_viagem_pedido SET quantidade_carga = 0 WHERE id_cte = 5035",
    "UPDATE korva_fis.cte SET situacao = 'C' WHERE id_cte = 5005",
};

// Options named by letters: "PO" origin weight, "PD" destination weight,
// "Q" weight loss, "S" insurance, "I" tax.
inline OpcoesImpressaoFatura opcoesDe(const QString& letras) {
    OpcoesImpressaoFatura o;
    o.pesoOrigem = letras.contains("PO");
    o.pesoDestino = letras.contains("PD");
    o.quebra = letras.contains('Q');
    o.seguro = letras.contains('S');
    o.valorIcms = letras.contains('I');
    return o;
}
