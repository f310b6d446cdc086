#pragma once

#include "boleto/banks/textofixo.h"
#include "boleto/banks/tgbbanco.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace korva::boleto {

// The bank code the engine works under: the code left-padded with zeros to three digits,
// with banks 107 and 741 issued as 237. Text that is not a code of up to three digits is
// kept trimmed, so that the refusal names what was asked for.
TextoFixo<16> codigoBancoMotor(std::string_view codigoBanco);

// Bank classes by name ("TgbBanco341"); the engine finds a bank's class by its code.
class RegistroBancos {
public:
    // Every bank the engine knows.
    static const RegistroBancos& padrao();

    void registrar(std::string nome, std::unique_ptr<TgbBanco> banco);
    const TgbBanco* porNome(std::string_view nome) const;
    // Refuses a code without a bank class with "Os boletos para o banco %s não estão
    // disponíveis".
    const TgbBanco& porCodigo(std::string_view codigoBanco) const;

private:
    std::map<std::string, std::unique_ptr<TgbBanco>, std::less<>> bancos_;
};

} // namespace korva::boleto
