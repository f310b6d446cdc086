/*
 * Spells out an amount given in cents as Portuguese words: ICU's pt-BR spell-out rules produce the
 * numbers, and this code adds the currency words, their singular or plural and the joining "de"
 * and "e". The ICU formatter is built once in the constructor and kept behind a pointer.
 * GetExtenso splits the amount into whole units and cents and calls numero for each part.
 */
#include "module/extenso.h"

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <stdexcept>
#include <string>

namespace {

constexpr qint64 kMilhao = 1000000;

} // namespace

// ICU's spell-out rules stay out of the header.
struct TExtenso::Formato {
    icu::RuleBasedNumberFormat regras;
};

TExtenso::TExtenso(QString unidade, QString unidades, QString centavo, QString centavos)
    : m_unidade(std::move(unidade))
    , m_unidades(std::move(unidades))
    , m_centavo(std::move(centavo))
    , m_centavos(std::move(centavos)) {
    // One status runs through both ICU calls: the rule set is chosen only if the formatter was
    // built, and a failure in either step is reported by the single check below.
    UErrorCode status = U_ZERO_ERROR;
    m_formato = std::make_unique<Formato>(
        Formato{icu::RuleBasedNumberFormat(icu::URBNF_SPELLOUT, icu::Locale("pt", "BR"), status)});
    if (U_SUCCESS(status))
        m_formato->regras.setDefaultRuleSet(icu::UnicodeString(u"%spellout-cardinal-masculine"),
                                            status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("ICU pt-BR spell-out unavailable: ") +
                                 u_errorName(status));
}

// Defaulted here because Formato is complete only in this file, and std::unique_ptr needs the
// complete type to delete it.
TExtenso::~TExtenso() = default;

QString TExtenso::numero(qint64 valor) const {
    icu::UnicodeString texto;
    m_formato->regras.format(static_cast<int64_t>(valor), texto);
    return QString::fromUtf16(texto.getBuffer(), texto.length());
}

QString TExtenso::GetExtenso(qint64 centavos) const {
    if (centavos < 0)
        throw std::out_of_range("amount in words of a negative value");
    // For 100000050 cents: inteiros 1000000, fracao 50, a round million, so "um milhão de reais e
    // cinquenta centavos".
    const qint64 inteiros = centavos / 100;
    const qint64 fracao = centavos % 100;

    QString parteInteira;
    if (inteiros > 0) {
        // A whole number of millions takes "de": "um milhão de reais", but
        // "um milhão e cem mil reais".
        const bool milhoesRedondos = inteiros >= kMilhao && inteiros % kMilhao == 0;
        parteInteira = numero(inteiros) + (milhoesRedondos ? QStringLiteral(" de ") : QStringLiteral(" ")) +
                       (inteiros == 1 ? m_unidade : m_unidades);
    }
    QString parteCentavos;
    if (fracao > 0)
        parteCentavos = numero(fracao) + u' ' + (fracao == 1 ? m_centavo : m_centavos);

    // Zero cents gives neither part, so it is spelled from numero(0) with the plural unit: "zero
    // reais".
    if (parteInteira.isEmpty() && parteCentavos.isEmpty())
        return numero(0) + u' ' + m_unidades;
    if (parteCentavos.isEmpty())
        return parteInteira;
    if (parteInteira.isEmpty())
        return parteCentavos;
    return parteInteira + QStringLiteral(" e ") + parteCentavos;
}
