#pragma once

#include "boleto/banks/motor.h"
#include "boleto/slip/dadosboleto.h"

#include <QStringList>

class QIODevice;
class QPainter;

namespace korva::boleto {

// Page arrangements. Padrao: the bank's own page (common, 104, 021 or unregistered 399,
// chosen by the bank). CarnetReciboTopo: the alternative engine's carnet, a payer's stub
// at the top and the compensation slip below.
enum class LayoutBoleto { Padrao, CarnetReciboTopo };

// What the engine computed for the slip, and the instruction lines as the box prints them.
struct BoletoCalculado {
    Boleto boleto;
    QStringList instrucoes;
};

// Computes the slip through the bank engine and checks what a slip must never carry: an
// empty nosso número, a value beyond ten digits, a due date before the first factor day,
// a PIX payload whose CRC16 does not check. Refusals are ErroBoleto with the message to
// show.
BoletoCalculado calcularBoleto(const DadosBoleto& dados);

// Draws the calculated slip on an A4 page of `painter` (device units: its resolution).
void desenharBoleto(QPainter& painter, const DadosBoleto& dados, const BoletoCalculado& calculado,
                    LayoutBoleto layout = LayoutBoleto::Padrao);

// The slip as one A4 PDF written to `saida`: calculated, checked, drawn with the embedded
// sans family. Writes nothing when the slip is refused.
BoletoCalculado renderizarBoleto(const DadosBoleto& dados, QIODevice& saida,
                                 LayoutBoleto layout = LayoutBoleto::Padrao);

} // namespace korva::boleto
