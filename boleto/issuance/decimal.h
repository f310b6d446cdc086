#pragma once

#include <QLocale>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

// An exact decimal amount with four places (the database's money and
// percentage columns have at most four), held as a scaled integer so that
// amounts never pass through binary floating point.
class Decimal {
public:
    static constexpr std::int64_t kEscala = 10000;

    constexpr Decimal() = default;
    static constexpr Decimal deEscalado(std::int64_t escalado) {
        Decimal d;
        d.m_escalado = escalado;
        return d;
    }
    static constexpr Decimal deCentavos(std::int64_t centavos) {
        return deEscalado(centavos * (kEscala / 100));
    }

    // Reads "1234.5", "-0,0333", "150" (a point or a comma as the decimal
    // separator, blanks around it ignored). Nothing for any other text or for
    // more than four decimals that are not zeros.
    static std::optional<Decimal> lerTexto(const QString& texto);
    // A value of the slip data: numbers arrive as text (exact) or as whole
    // numbers; null and empty text are zero. Throws std::invalid_argument
    // naming `campo` when the value is no number.
    static Decimal deValor(const QVariant& valor, const char* campo);

    constexpr std::int64_t escalado() const { return m_escalado; }
    // Rounded to cents, half away from zero.
    std::int64_t centavos() const;
    Decimal arredondado(int casas) const;

    // a × b / divisor, with the result rounded to four places (half away from zero).
    static Decimal multiplica(Decimal a, Decimal b, std::int64_t divisor = 1);

    bool zero() const { return m_escalado == 0; }
    friend constexpr bool operator==(Decimal, Decimal) = default;
    friend constexpr auto operator<=>(Decimal a, Decimal b) { return a.m_escalado <=> b.m_escalado; }

    // Formatted with `casas` decimals (rounded half away from zero), the
    // locale's separators, with or without thousands separators: "####0.00"
    // is formata(2, false), ",0.00" is formata(2, true).
    QString formata(int casas, bool milhares, const QLocale& locale = QLocale()) const;
    // The plain number as the database keeps it, without trailing zeros
    // ("2", "0,0333"), with the locale's decimal separator.
    QString simples(const QLocale& locale = QLocale()) const;

private:
    std::int64_t m_escalado = 0;
};
