/*
 * Maps bank codes to bank classes. codigoBancoMotor normalizes the code a title carries. porCodigo
 * turns that code into the class name "TgbBanco" plus the code and looks it up. padrao builds, on
 * its first call, the registry of every bank class the engine ships.
 */
#include "boleto/banks/registro.h"

#include "boleto/banks/aritmetica.h"
#include "boleto/banks/bancos/bancos.h"
#include "boleto/banks/erroboleto.h"

namespace korva::boleto {

TextoFixo<16> codigoBancoMotor(std::string_view codigoBanco) {
    while (!codigoBanco.empty() && codigoBanco.front() == ' ')
        codigoBanco.remove_prefix(1);
    while (!codigoBanco.empty() && codigoBanco.back() == ' ')
        codigoBanco.remove_suffix(1);
    // Empty, longer or non-digit text is returned trimmed. It then finds no class and ends in
    // porCodigo's refusal, which names it.
    if (codigoBanco.empty() || codigoBanco.size() > 3 || !somenteDigitos(codigoBanco))
        return TextoFixo<16>(codigoBanco);
    const auto codigo = Pad(codigoBanco, 3);
    // Codes 107 and 741 have no class of their own and are served by TgbBanco237.
    if (codigo == "107" || codigo == "741")
        return TextoFixo<16>("237");
    return TextoFixo<16>(codigo.view());
}

const RegistroBancos& RegistroBancos::padrao() {
    // A function-local static is initialized once, on the first call, and C++11 makes that
    // initialization thread-safe. The lambda fills the map before the reference is handed out.
    static const RegistroBancos registro = [] {
        RegistroBancos r;
        r.registrar("TgbBanco001", criarTgbBanco001());
        r.registrar("TgbBanco004", criarTgbBanco004());
        r.registrar("TgbBanco021", criarTgbBanco021());
        r.registrar("TgbBanco033", criarTgbBanco033());
        r.registrar("TgbBanco094", criarTgbBanco094());
        r.registrar("TgbBanco104", criarTgbBanco104());
        r.registrar("TgbBanco212", criarTgbBanco212());
        r.registrar("TgbBanco224", criarTgbBanco224());
        r.registrar("TgbBanco237", criarTgbBanco237());
        r.registrar("TgbBanco246", criarTgbBanco246());
        r.registrar("TgbBanco275", criarTgbBanco275());
        r.registrar("TgbBanco329", criarTgbBanco329());
        r.registrar("TgbBanco341", criarTgbBanco341());
        r.registrar("TgbBanco347", criarTgbBanco347());
        r.registrar("TgbBanco356", criarTgbBanco356());
        r.registrar("TgbBanco399", criarTgbBanco399());
        r.registrar("TgbBanco409", criarTgbBanco409());
        r.registrar("TgbBanco422", criarTgbBanco422());
        r.registrar("TgbBanco453", criarTgbBanco453());
        r.registrar("TgbBanco457", criarTgbBanco457());
        r.registrar("TgbBanco479", criarTgbBanco479());
        r.registrar("TgbBanco604", criarTgbBanco604());
        r.registrar("TgbBanco643", criarTgbBanco643());
        r.registrar("TgbBanco653", criarTgbBanco653());
        r.registrar("TgbBanco707", criarTgbBanco707());
        r.registrar("TgbBanco745", criarTgbBanco745());
        r.registrar("TgbBanco748", criarTgbBanco748());
        r.registrar("TgbBanco756", criarTgbBanco756());
        return r;
    }();
    return registro;
}

void RegistroBancos::registrar(std::string nome, std::unique_ptr<TgbBanco> banco) {
    // Assigning through operator[] replaces any class already registered under the same name.
    bancos_[std::move(nome)] = std::move(banco);
}

const TgbBanco* RegistroBancos::porNome(std::string_view nome) const {
    // The transparent std::less<> lets find take the string_view without building a std::string;
    // an absent name gives nullptr.
    const auto it = bancos_.find(nome);
    return it == bancos_.end() ? nullptr : it->second.get();
}

const TgbBanco& RegistroBancos::porCodigo(std::string_view codigoBanco) const {
    const auto codigo = codigoBancoMotor(codigoBanco);
    // Eight characters of prefix plus at most sixteen of code fit in 32.
    TextoFixo<32> nome("TgbBanco");
    nome += codigo;
    if (const TgbBanco* banco = porNome(nome))
        return *banco;
    throw ErroBoleto("Os boletos para o banco " + codigo.str() + " não estão disponíveis");
}

} // namespace korva::boleto
