/*
 * Copies one row of slip data, together with the issuing context, into the bank engine's
 * DadosBoleto and its Titulo. Fields, portfolio and instruction lines are chosen by bank code,
 * billing method and correspondent bank. PreencheBoleto fills the fields in numbered steps and
 * calls CarteiraBoleto for the portfolio and InstrucoesBoleto for the instruction list; the latter
 * may also change the document kind. It returns the agency posto and a pipe-joined agency summary.
 * Text bound for Titulo is converted to UTF-8 std::string, while DadosBoleto fields keep QString.
 */
#include "boleto/issuance/preenchimento.h"

#include "boleto/banks/erroboleto.h"
#include "module/textroutines.h"

#include <QCoreApplication>
#include <QLocale>

#include <chrono>

namespace bol = korva::boleto;

namespace {

bol::Data paraData(const QDate& d) {
    return bol::Data{std::chrono::year(d.year()), std::chrono::month(unsigned(d.month())),
                     std::chrono::day(unsigned(d.day()))};
}

// An invalid date, such as one read from a null or non-date column, becomes no date, so the engine
// field stays unset.
std::optional<bol::Data> dataOpcional(const QDate& d) {
    if (!d.isValid())
        return std::nullopt;
    return paraData(d);
}

std::string utf8(const QString& s) {
    return s.toStdString();
}

QString somenteDigitos(const QString& s) {
    QString d;
    // QChar::isDigit also accepts digits of other scripts; the check that unicode() is below 128
    // keeps only ASCII 0 to 9.
    for (QChar c : s)
        if (c.isDigit() && c.unicode() < 128)
            d += c;
    return d;
}

// The beneficiary code as a number with zero padding (a null code is 0).
QString codigoFormatado(const QString& codigo, int largura) {
    const QString t = codigo.trimmed();
    // After trimming, anything other than ASCII digits throws ErroBoleto. Blank text is allowed
    // and becomes all zeros.
    if (!t.isEmpty() && somenteDigitos(t) != t)
        throw bol::ErroBoleto(QCoreApplication::translate("TF_eDocImpressaoBoleto",
                                                          "Código do cedente inválido: %1")
                                  .arg(t)
                                  .toStdString());
    QString numero = t;
    // Leading zeros are stripped down to one character, and padding then restores the width:
    // "00123" at width 9 gives "000000123", and "000" gives "000000000". A code longer than the
    // width is not cut.
    while (numero.size() > 1 && numero.startsWith(u'0'))
        numero.remove(0, 1);
    return numero.isEmpty() ? QString(largura, u'0') : numero.rightJustified(largura, u'0');
}

int banco(const LinhaBoleto& l) {
    return Linha::inteiro(l, "CODIGO_BANCO");
}

bool temCorrespondente(const LinhaBoleto& l) {
    return !Linha::nulo(l, "BANCO_CORRESPONDENTE");
}

QString correspondente(const LinhaBoleto& l) {
    return Linha::texto(l, "BANCO_CORRESPONDENTE");
}

// Steps 10 and 12: beneficiary code, digit and agreement by bank.
void preencheCodigos(bol::Titulo& t, const LinhaBoleto& l) {
    const int b = banco(l);
    const QString codigo = Linha::texto(l, "CODIGO_CEDENTE");
    // Bank 707 takes its code and digit from its own columns, padded to width 9.
    if (b == 707) {
        t.CodigoCedente = utf8(codigoFormatado(Linha::texto(l, "CODIGO_CEDENTE_DAYCOVAL"), 9));
        t.DigitoCodigoCedente = utf8(Linha::texto(l, "DIGITO_CEDENTE_DAYCOVAL"));
    } else {
        // Bank 33 pads codes shorter than eight characters to width 7, and every other case pads
        // to width 9. The length tested is that of the raw text, before trimming.
        const int largura = (b == 33 && codigo.size() < 8) ? 7 : 9;
        t.CodigoCedente = utf8(codigoFormatado(codigo, largura));
        t.DigitoCodigoCedente = utf8(Linha::texto(l, "DIGITO_CEDENTE"));
    }
    // The agreement code comes from OPERACAO_DAYCOVAL for banks 224 and 707, from
    // CODIGO_CONVENIO_PAGAMENTO for 246 and 643, and otherwise from CODIGO_EMPRESA_BANCO.
    if (b == 224 || b == 707)
        t.CodigoConvenio = utf8(Linha::texto(l, "OPERACAO_DAYCOVAL"));
    else if (b == 246 || b == 643)
        t.CodigoConvenio = utf8(Linha::texto(l, "CODIGO_CONVENIO_PAGAMENTO"));
    else
        t.CodigoConvenio = utf8(Linha::texto(l, "CODIGO_EMPRESA_BANCO"));
    // True only for bank 104 when the raw code is exactly seven characters long.
    t.Cedente7posicoes = b == 104 && codigo.size() == 7;
    if (b == 453) {
        // Bank 453 splits one identification into contract type (characters 5 and 6), number (7 to
        // 13) and digit (14). QString::mid returns shorter or empty text when the identification
        // is shorter.
        const QString id = Linha::texto(l, "IDENTIFICACAO_EMPRESA_COBRANCA");
        t.TipoContrato = utf8(id.mid(4, 2));
        t.NumeroContrato = utf8(id.mid(6, 7));
        t.DigitoContrato = utf8(id.mid(13, 1));
    }
}

// A stored percentage as the user typed it ("2", "2,5").
QString comoGuardado(const LinhaBoleto& l, const char* coluna) {
    return Linha::decimal(l, coluna).simples();
}

} // namespace

QString CarteiraBoleto(const LinhaBoleto& l, const QString& metodo) {
    const int b = banco(l);
    // A null COBRANCA_REGISTRADA counts as registered (1).
    const int registrada = Linha::inteiro(l, "COBRANCA_REGISTRADA", 1);
    // Without a print portfolio, fixed portfolios apply for banks 453, 399 and 741, and for 422
    // under METODO_H; every other case uses CARTEIRA.
    if (Linha::nulo(l, "CARTEIRA_IMPRESSAO")) {
        if (b == 453)
            return QStringLiteral("CS-46");
        if (b == 422 && metodo == QLatin1String("METODO_H"))
            return QStringLiteral("02");
        if (b == 399)
            return registrada == 1 ? QStringLiteral("CSB") : QStringLiteral("CNR");
        if (b == 741)
            return QStringLiteral("19");
        return Linha::texto(l, "CARTEIRA");
    }
    // With a print portfolio, bank 741 still forces "19". Bank 399 forces CSB or CNR only when
    // TIPO_COBRANCA_CARTEIRA is 0 or null. Example: bank 399, registered, type 1 gives
    // CARTEIRA_IMPRESSAO unchanged.
    const int tipoCobranca = Linha::inteiro(l, "TIPO_COBRANCA_CARTEIRA");
    if (b == 741)
        return QStringLiteral("19");
    if (b == 399 && registrada == 1 && tipoCobranca == 0)
        return QStringLiteral("CSB");
    if (b == 399 && registrada == 0 && tipoCobranca == 0)
        return QStringLiteral("CNR");
    return Linha::texto(l, "CARTEIRA_IMPRESSAO");
}

QStringList InstrucoesBoleto(bol::DadosBoleto& boleto, const LinhaBoleto& l,
                             const ContextoPreenchimento& c) {
    bol::Titulo& t = boleto.titulo;
    const int b = banco(l);
    // opcaoValor 2 suppresses the fine and mora lines below and appends the two closing lines of
    // step 6; PreencheBoleto also skips discount, abatement and mora amounts in that case.
    const bool opcao2 = c.opcaoValor == 2;
    QStringList itens;
    // Each two-space item is added as an entry of its own, so it takes up one instruction line.
    const QString doisEspacos = QStringLiteral("  ");

    // 1. The observation.
    if (c.observacao) {
        // Correspondent 320 gets no spacer before the observation.
        if (correspondente(l) != QLatin1String("320"))
            itens << doisEspacos;
        // This overrides the 0 that PreencheBoleto sets just before calling this function.
        t.GeraObsevacaoPadraoVariaveis = c.observacao->geraObservacaoPadrao;
        itens << c.observacao->preenchida.texto;
    }
    // 2. The document kind of the portfolio.
    const QString especie = Linha::texto(l, "ESPECIE_BOLETO").trimmed();
    // Only DM and DMI change the kind here; other text leaves Especie as it was, unless a later
    // branch sets the invoice kind.
    if (especie == QLatin1String("DM"))
        t.Especie = bol::EspecieDocumento::edDuplicataMercantil;
    else if (especie == QLatin1String("DMI"))
        t.Especie = bol::EspecieDocumento::edDuplicataMercantialIndicacao;

    // comoGuardado keeps the percentage as stored, so a MULTA of 2,5 gives "Apos o vencimento
    // cobrar 2,5%".
    const QString multa = QStringLiteral("Apos o vencimento cobrar ") +
                          comoGuardado(l, "MULTA") + QStringLiteral("%");
    // METODO_B with a local company adds a spacer, the protest line, a spacer, the beneficiary
    // CNPJ, a spacer, and then the customer and invoice line. Without an observation, two more
    // spacers take the place of the observation's entries.
    if (c.metodoFaturamento == QLatin1String("METODO_B") &&
        Linha::inteiro(l, "EMPRESA_LOCAL") == 1) {
        // 3.
        itens << doisEspacos;
        // Above 30000 cents the protest term is 5 days; any smaller amount, or exactly 30000
        // cents, gets 20 days.
        itens << (Linha::decimal(l, "VALOR") > Decimal::deCentavos(30000)
                      ? QStringLiteral("PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO")
                      : QStringLiteral("PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"));
        itens << doisEspacos;
        itens << QStringLiteral("C.N.P.J./CEDENTE - ") + Linha::texto(c.dadosCedente, "CGC");
        itens << doisEspacos;
        if (!c.observacao)
            itens << doisEspacos << doisEspacos;
        const QString nota = Linha::texto(l, "NOTA_SAIDA");
        // A missing invoice number prints as "NF: 0".
        itens << QStringLiteral("(") + Linha::texto(l, "CODIGO_CLIENTE_REPRESENTANTE") +
                     QStringLiteral(") (NF: ") + (nota.isEmpty() ? QStringLiteral("0") : nota) +
                     QStringLiteral(")");
    } else if (c.metodoFaturamento == QLatin1String("METODO_E") && !c.observacao) {
        // 4.
        if (b == 453) {
            // Bank 453 always gets the invoice kind and the 5-day protest line; the fine line is
            // added only when opcaoValor is not 2.
            t.Especie = bol::EspecieDocumento::edFatura;
            if (!opcao2)
                itens << multa;
            itens << QStringLiteral("Sujeito a protesto apos 05 dias do vencimento");
        } else if (correspondente(l) != QLatin1String("320")) {
            // Any bank other than 453 gets the invoice kind here unless the correspondent is 320.
            // Bank 1 then adds no lines.
            t.Especie = bol::EspecieDocumento::edFatura;
            if (b != 1) {
                if (!opcao2)
                    itens << multa;
                itens << QStringLiteral("***Ordem de pagamento nao quita o boleto***");
                // The 3-day protest line is left out when the context reports that the observation
                // already replaced <dias protesto>.
                if (!c.observacaoDiasProtesto)
                    itens << QStringLiteral("Sujeito a protesto apos 03 dias do vencimento");
            }
        }
    } else if (c.metodoFaturamento == QLatin1String("METODO_H") && b == 107) {
        // 5.
        t.Especie = bol::EspecieDocumento::edFatura;
        if (!opcao2) {
            const Decimal mora =
                Decimal::multiplica(Linha::decimal(l, "VALOR"), Linha::decimal(l, "MULTA"));
            itens << QStringLiteral("Após o vencimento cobrar R$") + mora.formata(2, true) +
                         QStringLiteral(" diários, referentes a mora.");
        }
        itens << QStringLiteral("Crédito empenhado ao banco BBM o pagamento somente pode ser "
                                "feito por este boleto.");
    }
    // 6.
    if (opcao2)
        itens << QStringLiteral("ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA "
                                "NO CAMPO VENCIMENTO.")
              << QStringLiteral("VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.");
    return itens;
}

AgenciaPreenchida PreencheBoleto(bol::DadosBoleto& boleto, const LinhaBoleto& l,
                                 const ContextoPreenchimento& c) {
    bol::Titulo& t = boleto.titulo;
    const int b = banco(l);

    // 6. Payment place.
    if (!Linha::nulo(l, "LOCAL_PAGAMENTO"))
        boleto.LocalPagamento = Linha::texto(l, "LOCAL_PAGAMENTO");
    else if (b == 341)
        boleto.LocalPagamento = QStringLiteral("APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ");
    else
        boleto.LocalPagamento = Linha::texto(l, "CIDADE");

    // 7.
    boleto.LinhaDigitavelRecibPagador = Linha::inteiro(l, "LINHA_DIGITAVEL_RECIB_PAGADOR") == 1;
    // A null or non-date due date leaves Vencimento as it was.
    const QDate vencimento = Linha::data(l, "DATA_VENCIMENTO");
    if (vencimento.isValid())
        t.Vencimento = paraData(vencimento);
    t.DataJuliana = utf8(Linha::texto(l, "VENCIMENTO_JULIANO"));
    t.Parcela = utf8(Linha::texto(l, "PARCELA"));
    t.CobrancaRegistrada = utf8(Linha::texto(l, "COBRANCA_REGISTRADA"));

    // 8. Banks 107 and 741 issue under 237.
    t.Banco = (b == 107 || b == 741) ? "237" : utf8(Linha::texto(l, "CODIGO_BANCO"));

    // 9. Beneficiary.
    boleto.Cedente.Nome = Linha::texto(l, "NOME_CEDENTE");
    // An empty name in the row falls back to the beneficiary data's CEDENTE. Bank 604 then
    // replaces either one with NOME_BENEFICIARIO, even when that column is empty.
    if (boleto.Cedente.Nome.isEmpty())
        boleto.Cedente.Nome = Linha::texto(c.dadosCedente, "CEDENTE");
    if (b == 604)
        boleto.Cedente.Nome = Linha::texto(l, "NOME_BENEFICIARIO");
    if (Linha::inteiro(l, "IMPRIME_ENDERECO_CEDENTE") == 1)
        boleto.Cedente.EnderecoCedente = Linha::texto(l, "ENDERECO_CEDENTE");
    t.CodigoEmpresaBanco = utf8(Linha::texto(l, "CODIGO_EMPRESA_BANCO"));

    // 10, 12.
    preencheCodigos(t, l);

    // 11. Account.
    t.NumeroConta = utf8(Linha::texto(l, "CONTA_CORRENTE_DEFAULT"));
    t.DigitoConta = utf8(Linha::texto(l, "DIGITO_CONTA_CORRENTE_DEFAULT"));
    t.TipoConta = utf8(Linha::texto(l, "TIPO_CONTA"));
    t.BancoCorrespondente = utf8(correspondente(l));
    t.UsoBanco = utf8(Linha::texto(l, "USO_BANCO_COBRANCA"));
    t.ImprimirDigitoBoleto = Linha::inteiro(l, "IMPRIME_DIGITO_VERIFICADOR");
    t.NossoNumeroRegraPadrao = Linha::inteiro(l, "NOSSO_NUMERO_REGRA_PADRAO");
    boleto.AceiteDocumento = Linha::texto(l, "ACEITE_COBRANCA") == QLatin1String("S");

    // 13. Correspondent 320 names the beneficiary in the instructions.
    if (correspondente(l) == QLatin1String("320")) {
        const LinhaBoleto& ced = c.dadosCedente;
        t.Cedente.RazaoSocial = utf8(Linha::texto(ced, "CEDENTE"));
        // The correspondent's CNPJ is kept as digits only, padded to 15.
        t.Cedente.NumeroCPFCGC = utf8(somenteDigitos(Linha::texto(ced, "CGC")).rightJustified(15, u'0'));
        t.Cedente.Logradouro = utf8(Linha::texto(ced, "ENDERECO"));
        t.Cedente.CEP = utf8(Linha::texto(ced, "CEP").left(8));
        t.Cedente.Bairro = utf8(Linha::texto(ced, "BAIRRO"));
        t.Cedente.Cidade = utf8(Linha::texto(ced, "CIDADE"));
        t.Cedente.Estado = utf8(Linha::texto(ced, "UF").left(2));
    }
    // 14. Unregistered 399 prints the beneficiary's address.
    if (t.Banco == "399" && Linha::inteiro(l, "COBRANCA_REGISTRADA", 1) == 0) {
        // This overwrites the address from step 9 and adds the complement, whatever
        // IMPRIME_ENDERECO_CEDENTE says. The comparison uses the bank after step 8's mapping, and
        // a null COBRANCA_REGISTRADA counts as registered, so this branch is skipped.
        boleto.Cedente.EnderecoCedente = Linha::texto(l, "ENDERECO_CEDENTE");
        boleto.Cedente.ComplementoCedente = Linha::texto(l, "COMPLEMENTO_CEDENTE");
    }

    // 15. Agency.
    const LinhaBoleto& ag = c.agencia;
    t.CodigoAgencia = utf8(Linha::texto(ag, "CODIGO_AGENCIA_DEFAULT"));
    t.DigitoAgencia = utf8(Linha::texto(ag, "DIGITO_AGENCIA_DEFAULT"));
    t.CodigoAgenciaCorrespondente = utf8(Linha::texto(ag, "CODIGO_AGENCIA_CORRESPONDENTE"));
    t.PostoAgencia = utf8(Linha::texto(ag, "POSTO_AGENCIA"));
    AgenciaPreenchida agencia;
    agencia.postoAgencia = Linha::texto(ag, "POSTO_AGENCIA");
    // Six agency values are joined by "|", and empty columns keep their slot: a code and digit
    // with nothing else give "code|digit||||".
    agencia.dadosAgencia = QStringList{Linha::texto(ag, "CODIGO_AGENCIA_DEFAULT"),
                                       Linha::texto(ag, "DIGITO_AGENCIA_DEFAULT"),
                                       Linha::texto(ag, "CODIGO_AGENCIA_CORRESPONDENTE"),
                                       Linha::texto(ag, "DIGITO_AGENCIA_CORRESPONDENTE"),
                                       Linha::texto(ag, "CONTA_CORRESPONDENTE"),
                                       Linha::texto(ag, "DIGITO_CONTA_CORRESPONDENTE")}
                               .join(u'|');

    // 16. Document.
    boleto.DataDocumento = Linha::data(l, "DATA_EMISSAO");
    t.NumeroDocumento = utf8(NomeArquivoValido(Linha::texto(l, "NUMERO_TITULO")));
    boleto.DataProcessamento = c.agora;
    t.DataProcessamento = paraData(c.agora.date());
    t.NossoNumero = utf8(c.nossoNumero);
    // The hybrid slip's PIX code belongs to this title only.
    boleto.PixCopiaECola = Linha::texto(l, "PIX_COPIA_COLA");

    // 17.
    t.Carteira = utf8(CarteiraBoleto(l, c.metodoFaturamento));

    // 18. Amounts.
    const Decimal valor = Linha::decimal(l, "VALOR");
    // Amounts go to Titulo as integer cents taken from the exact decimal, not from a double.
    t.ValorDocumento = valor.centavos();
    // METODO_C, METODO_H and METODO_E send VALOR_DESCONTO as an abatement, with a date only under
    // METODO_E. Every other method sends it as a discount with DATA_DESCONTO.
    const bool metodoAbatimento = c.metodoFaturamento == QLatin1String("METODO_C") ||
                                  c.metodoFaturamento == QLatin1String("METODO_H") ||
                                  c.metodoFaturamento == QLatin1String("METODO_E");
    // With opcaoValor 2, no discount, abatement or mora is set on Titulo.
    if (c.opcaoValor != 2) {
        const std::int64_t desconto = Linha::decimal(l, "VALOR_DESCONTO").centavos();
        if (!metodoAbatimento) {
            t.DataDesconto = dataOpcional(Linha::data(l, "DATA_DESCONTO"));
            t.ValorDesconto = desconto;
        } else {
            t.ValorAbatimento = desconto;
            if (c.metodoFaturamento == QLatin1String("METODO_E"))
                t.DataAbatimento = dataOpcional(Linha::data(l, "DATA_DESCONTO"));
        }
        const Decimal mora = Linha::decimal(l, "MORA_DIARIA");
        // Under mora calculation METODO_C, the mora comes from the title amount and MORA_DIARIA
        // through Decimal::multiplica with 100 as third argument. Otherwise MORA_DIARIA itself is
        // taken as the amount.
        t.ValorMoraJuros = c.calculoMora == QLatin1String("METODO_C")
                               ? Decimal::multiplica(valor, mora, 100).centavos()
                               : mora.centavos();
    }

    // 19. Instructions.
    t.GeraObsevacaoPadraoVariaveis = 0;
    // Cleared first, so that the instructions come only from this call.
    t.Instrucoes.clear();
    // InstrucoesBoleto may also set Especie and GeraObsevacaoPadraoVariaveis on the same Titulo,
    // which is why the 0 above is written before this call.
    for (const QString& item : InstrucoesBoleto(boleto, l, c))
        t.Instrucoes.push_back(utf8(item));

    // 20. Payer.
    boleto.Sacado.Nome = Linha::texto(l, "NOME_CLIENTE");
    t.NomeSacado = utf8(boleto.Sacado.Nome);
    const QString documento = Linha::texto(l, "CNPJ_CLIENTE");
    // Individuals (TIPO_INSCRICAO "F") keep the document as typed; all others get digits only,
    // padded to 15.
    if (Linha::texto(l, "TIPO_INSCRICAO") == QLatin1String("F")) {
        boleto.Sacado.PessoaFisica = true;
        boleto.Sacado.NumeroCPFCGC = documento;
    } else {
        boleto.Sacado.PessoaFisica = false;
        boleto.Sacado.NumeroCPFCGC = somenteDigitos(documento).rightJustified(15, u'0');
    }
    boleto.Sacado.Logradouro = Linha::texto(l, "ENDERECO");
    // CEP and state are cut to 8 and 2 characters.
    boleto.Sacado.CEP = Linha::texto(l, "CEP").left(8);
    boleto.Sacado.Bairro = Linha::texto(l, "BAIRRO");
    boleto.Sacado.Cidade = Linha::texto(l, "CIDADE");
    boleto.Sacado.Estado = Linha::texto(l, "UF").left(2);

    // 21. Discount or abatement box.
    boleto.ValorDescontoAbatimento =
        (!c.descontoAbatimentoBoleto || c.observacaoValorAbatimento)
            ? 0
            : Linha::decimal(l, "DESCONTO_ABATIMENTO").centavos();

    // 22. Guarantor.
    if (temCorrespondente(l) || Linha::inteiro(l, "IMPRIME_SACADOR_AVALISTA") == 1) {
        // A guarantor is added whenever there is a correspondent bank or IMPRIME_SACADOR_AVALISTA
        // is 1. Its CNPJ digits are padded to 14, but an empty one becomes 15 zeros.
        const QString digitos = somenteDigitos(Linha::texto(l, "SACADOR_AVALISTA_CNPJ"));
        boleto.SacadorAvalista = bol::AvalistaBoleto{
            Linha::texto(l, "SACADOR_AVALISTA"),
            digitos.isEmpty() ? QString(15, u'0') : digitos.rightJustified(14, u'0')};
    }

    // 23. Delivery receipt.
    if (c.imprimeComprovanteEntrega)
        boleto.ImprimeComprovanteEntrega = *c.imprimeComprovanteEntrega;
    // The delivery receipt flag above is changed only when the context holds a value; otherwise
    // DadosBoleto keeps its own.
    return agencia;
}
