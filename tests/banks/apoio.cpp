/*
 * Converts the bank samples once into pairs of a Qt code string and its title, kept in a
 * function-local static that test rows index by position.
 */
#include "apoio.h"

namespace korva::boleto::teste {

const std::vector<std::pair<QString, Titulo>>& amostras() {
    static const std::vector<std::pair<QString, Titulo>> lista = [] {
        std::vector<std::pair<QString, Titulo>> l;
        for (const auto& a : amostrasDeBancos())
            l.emplace_back(q(a.codigo), a.titulo);
        return l;
    }();
    return lista;
}

} // namespace korva::boleto::teste
