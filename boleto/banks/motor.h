#pragma once

#include "boleto/banks/codigobarras.h"
#include "boleto/banks/registro.h"
#include "boleto/banks/tgbbanco.h"
#include "boleto/banks/titulo.h"

namespace korva::boleto {

// Everything the engine computes for one title.
struct Boleto {
    TextoFixo<3> banco; // the engine bank code
    DigitoNossoNumero digitoNossoNumero;
    CampoLivre campoLivre;
    CodigoBarras codigoBarras;
    LinhaDigitavel linhaDigitavel;
    // The free field for bank 021, empty for every other bank.
    CampoLivre chaveASBACE;
    TextosImpressos textos;
};

// Computes the slip of a title through its bank's class and reads it back before handing
// it on: a slip whose digitable line does not parse back to the same barcode, bank, value
// and due date is refused, never returned. Refusals are ErroBoleto.
Boleto gerarBoleto(const Titulo& titulo, const RegistroBancos& registro = RegistroBancos::padrao());

} // namespace korva::boleto
