/*
 * Implements an exact amount held as an integer scaled by kEscala, that is, four decimals. Text
 * and database values enter through lerTexto and deValor. Products use 128-bit intermediates.
 * Every loss of precision (centavos, arredondado, multiplica, formata) goes through
 * divideArredondando, so rounding is half away from zero everywhere.
 */
#include "boleto/issuance/decimal.h"

#include <stdexcept>

namespace {

// Products of two scaled amounts need more than 64 bits.
__extension__ typedef __int128 Largo;

// 10^n; an n of 0 or less gives 1. The callers use 0 to 4.
std::int64_t potencia10(int n) {
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// n / d rounded half away from zero.
std::int64_t divideArredondando(Largo n, Largo d) {
    const bool negativo = (n < 0) != (d < 0);
    const Largo an = n < 0 ? -n : n;
    const Largo ad = d < 0 ? -d : d;
    // Half the divisor is added to the magnitude before dividing: 12550 / 100 gives 126, and
    // -12550 / 100 gives -126.
    const Largo q = (an + ad / 2) / ad;
    return static_cast<std::int64_t>(negativo ? -q : q);
}

} // namespace

std::optional<Decimal> Decimal::lerTexto(const QString& texto) {
    const QString s = texto.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    qsizetype i = 0;
    bool negativo = false;
    if (s.at(0) == u'-' || s.at(0) == u'+') {
        negativo = s.at(0) == u'-';
        ++i;
    }
    std::int64_t inteiro = 0;
    std::int64_t fracao = 0;
    int casas = 0;
    bool digitos = false;
    bool separador = false;
    for (; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c.isDigit() && c.unicode() < 128) {
            digitos = true;
            const int d = c.unicode() - u'0';
            if (!separador) {
                // Refuses whole parts that would make inteiro × kEscala plus four decimals exceed
                // int64.
                if (inteiro > (INT64_MAX / kEscala - 9) / 10)
                    return std::nullopt;
                inteiro = inteiro * 10 + d;
            } else if (casas < 4) {
                fracao = fracao * 10 + d;
                ++casas;
            } else if (d != 0) {
                return std::nullopt;
            }
        } else if ((c == u'.' || c == u',') && !separador) {
            separador = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digitos)
        return std::nullopt;
    // Missing decimals are padded. "12.5" has fracao 5 and casas 1, so 12 × 10000 + 5 × 1000 =
    // 125000.
    const std::int64_t escalado = inteiro * kEscala + fracao * potencia10(4 - casas);
    return deEscalado(negativo ? -escalado : escalado);
}

Decimal Decimal::deValor(const QVariant& valor, const char* campo) {
    if (valor.isNull() || !valor.isValid())
        return {};
    switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        // Whole numbers skip the text path; every other type, doubles included, is read from its
        // text.
        return deEscalado(valor.toLongLong() * kEscala);
    default:
        break;
    }
    const QString texto = valor.toString();
    if (texto.trimmed().isEmpty())
        return {};
    if (const auto d = lerTexto(texto))
        return *d;
    throw std::invalid_argument(std::string("Valor inválido em ") + campo + ": " +
                                texto.toStdString());
}

std::int64_t Decimal::centavos() const {
    return divideArredondando(m_escalado, kEscala / 100);
}

Decimal Decimal::arredondado(int casas) const {
    // For two places the step is 100: 12345 (1.2345) becomes 123 × 100 = 12300, that is, 1.23.
    const std::int64_t passo = potencia10(4 - casas);
    return deEscalado(divideArredondando(m_escalado, passo) * passo);
}

Decimal Decimal::multiplica(Decimal a, Decimal b, std::int64_t divisor) {
    // The product carries eight decimals, and dividing by kEscala × divisor brings it back to
    // four. For 2.5 × 0.0333 / 100: 25000 × 333 = 8325000, and 8325000 / 1000000 rounds to 8, that
    // is, 0.0008.
    const Largo produto = static_cast<Largo>(a.m_escalado) * b.m_escalado;
    return deEscalado(divideArredondando(produto, static_cast<Largo>(kEscala) * divisor));
}

QString Decimal::formata(int casas, bool milhares, const QLocale& locale) const {
    const std::int64_t passo = potencia10(4 - casas);
    const std::int64_t valor = divideArredondando(m_escalado, passo);
    const bool negativo = valor < 0;
    // The magnitude is taken in unsigned arithmetic, so the most negative int64 is negated without
    // signed overflow.
    const std::uint64_t absoluto =
        negativo ? 0 - static_cast<std::uint64_t>(valor) : static_cast<std::uint64_t>(valor);
    const std::uint64_t divisor = static_cast<std::uint64_t>(potencia10(casas));
    const QString inteiro = QString::number(absoluto / divisor);
    QString texto;
    for (qsizetype i = 0; i < inteiro.size(); ++i) {
        // A separator goes before each digit that starts a group of three from the right.
        // 1234.5678 with two places rounds to 123457 and prints "1", separator, "234", decimal
        // point, "57".
        if (milhares && i > 0 && (inteiro.size() - i) % 3 == 0)
            texto += locale.groupSeparator();
        texto += inteiro.at(i);
    }
    if (casas > 0)
        texto += locale.decimalPoint() +
                 QString::number(absoluto % divisor).rightJustified(casas, u'0');
    return negativo ? locale.negativeSign() + texto : texto;
}

QString Decimal::simples(const QLocale& locale) const {
    QString texto = formata(4, false, locale);
    // formata(4) always has decimals, so trailing zeros and then a dangling separator are removed.
    // 2 gives "2.0000" and then "2", and the zeros of 100 survive because the strip stops at the
    // separator.
    if (texto.contains(locale.decimalPoint())) {
        while (texto.endsWith(u'0'))
            texto.chop(1);
        if (texto.endsWith(locale.decimalPoint()))
            texto.chop(locale.decimalPoint().size());
    }
    return texto;
}
