#pragma once

#include <QString>

#include <cstdint>
#include <string_view>

namespace korva::boleto {

// The bank's code with its check digit as the head of each section prints it ("341-7").
QString codigoBancoComDigito(std::string_view banco);

// "1.234,56".
QString formatarValor(std::int64_t centavos);

// The page arrangement of a bank: 104 and 021 have their own, and so has unregistered 399
// collection; every other bank the common one.
enum class VarianteLayout { Comum, Caixa, Banestes, HsbcNaoRegistrada };
VarianteLayout varianteDoBanco(std::string_view banco, std::string_view cobrancaRegistrada);

} // namespace korva::boleto
