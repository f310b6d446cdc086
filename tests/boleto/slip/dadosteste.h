#pragma once

#include "boleto/slip/dadosboleto.h"

#include <QString>

#include <string_view>

// Slips for the tests and the benchmark: a sample title ("nome=valor;..." in the
// command-line tool's names, due 10/03/2026, R$ 1.234,56) with a beneficiary and a payer.
korva::boleto::DadosBoleto dadosDeTeste(std::string_view entrada);

// A PIX "copia e cola" payload with a correct CRC16.
QString payloadPixValido();
