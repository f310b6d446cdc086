#pragma once

#include <stdexcept>
#include <string>

namespace korva::boleto {

// A refusal of the slip engine; what() is the Portuguese text shown to the user.
class ErroBoleto : public std::runtime_error {
public:
    explicit ErroBoleto(const std::string& mensagem)
        : std::runtime_error(mensagem) {}
};

} // namespace korva::boleto
