#pragma once

#include "boleto/banks/titulo.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

namespace korva::boleto {

// The beneficiary as the slip prints it.
struct CedenteBoleto {
    QString Nome;
    bool PessoaFisica = true; // tiPessoaFisica; false: legal person
    QString NumeroCPFCGC;
    // Printed under the name when the account asks for it (IMPRIME_ENDERECO_CEDENTE); for
    // unregistered 399 collection the street and its complement (CEP, city, state).
    QString EnderecoCedente;
    QString ComplementoCedente;
};

// The payer.
struct SacadoBoleto {
    QString Nome;
    bool PessoaFisica = true;
    QString NumeroCPFCGC;
    QString Logradouro;
    QString Bairro;
    QString CEP;
    QString Cidade;
    QString Estado;
};

// The guarantor, printed in the "Sacador / Avalista" box.
struct AvalistaBoleto {
    QString Nome;
    QString NumeroCPFCGC;
};

// Everything a printed slip shows besides what the engine computes. `titulo` is the engine's
// input (bank, account, nosso número, due date, amount in cents, document number, kind,
// instruction items and the variable-observation inputs); the printed instruction box is
// montarInstrucoes(titulo).
struct DadosBoleto {
    Titulo titulo;
    CedenteBoleto Cedente;
    SacadoBoleto Sacado;
    std::optional<AvalistaBoleto> SacadorAvalista;

    QString LocalPagamento = QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
    QDate DataDocumento;
    // Printed in "Data do Processamento"; titulo.DataProcessamento is the engine's day.
    QDateTime DataProcessamento;
    bool AceiteDocumento = false; // adSim when true
    // (-) Desconto/Abatimento box, in cents; 0 leaves the box blank.
    std::int64_t ValorDescontoAbatimento = 0;

    // Sections besides the compensation slip.
    bool ImprimeComprovanteEntrega = false;   // aSim
    bool ImprimeFichaRegistro = false;        // tSim
    bool LinhaDigitavelRecibPagador = false;  // digitable line on the payer's receipt

    // A PIX "copia e cola" payload (EMV, CRC16 checked); empty: no QR code on the slip.
    QString PixCopiaECola;
};

} // namespace korva::boleto
