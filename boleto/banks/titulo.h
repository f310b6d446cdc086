#pragma once

#include "boleto/banks/data.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korva::boleto {

// Document kinds a slip can carry. Generation sets only edRecibo, edDuplicataMercantil,
// edDuplicataMercantialIndicacao and edFatura; the others exist because some banks print
// a code for every kind.
enum class EspecieDocumento {
    edApoliceSeguro,
    edCheque,
    edDuplicataMercantil,
    edDuplicataMercantialIndicacao,
    edDuplicataRural,
    edDuplicataServico,
    edDuplicataServicoIndicacao,
    edFatura,
    edLetraCambio,
    edMensalidadeEscolar,
    edNotaCreditoComercial,
    edNotaCreditoExportacao,
    edNotaCreditoIndustrial,
    edNotaCreditoRural,
    edNotaDebito,
    edNotaPromissoria,
    edNotaPromissoriaRural,
    edNotaSeguro,
    edParcelaConsorcio,
    edRecibo,
    edTriplicataMercantil,
    edTriplicataServico,
    edOutros,
};

// The beneficiary as the correspondent-bank instruction lines name it.
struct DadosCedente {
    std::string RazaoSocial;
    std::string NumeroCPFCGC;
    std::string Logradouro;
    std::string Numero;
    std::string CEP;
    std::string Bairro;
    std::string Cidade;
    std::string Estado;
};

// Everything the slip engine reads about one title. Account and beneficiary data are text
// exactly as the slip data gives them; the engine pads and checks them itself. Amounts are
// in cents.
struct Titulo {
    std::string Banco; // bank code; "33" and "033" are the same bank

    std::string CodigoAgencia;
    std::string DigitoAgencia;
    std::string PostoAgencia;
    std::string NumeroConta;
    std::string DigitoConta;
    std::string TipoConta;
    std::string BancoCorrespondente; // empty: no correspondent bank
    std::string CodigoAgenciaCorrespondente;
    std::string TipoContrato;
    std::string NumeroContrato;
    std::string DigitoContrato;

    std::string CodigoCedente;
    std::string DigitoCodigoCedente;
    std::string CodigoConvenio;
    std::string CodigoEmpresaBanco;
    bool Cedente7posicoes = false;

    std::string Carteira;
    std::string NossoNumero;
    std::string Parcela;
    std::string DataJuliana;
    std::string CobrancaRegistrada = "1";

    Data Vencimento;
    std::int64_t ValorDocumento = 0;
    // "Today" of the slip: bank 237 with correspondent 422 puts its year into the nosso
    // número, and refuses the slip without it.
    Data DataProcessamento;

    // Printed boxes.
    std::string UsoBanco;
    int ImprimirDigitoBoleto = 0;
    int NossoNumeroRegraPadrao = 0;
    EspecieDocumento Especie = EspecieDocumento::edRecibo;

    // Instruction box.
    std::vector<std::string> Instrucoes;
    int GeraObsevacaoPadraoVariaveis = 0;
    std::optional<Data> DataProtesto;
    std::int64_t ValorAbatimento = 0;
    std::optional<Data> DataAbatimento;
    std::int64_t ValorDesconto = 0;
    std::optional<Data> DataDesconto;
    std::int64_t ValorMoraJuros = 0;
    DadosCedente Cedente;

    // Print job title.
    std::string NumeroDocumento;
    std::string NomeSacado;
};

} // namespace korva::boleto
