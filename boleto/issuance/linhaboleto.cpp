/*
 * Turns the current row of a data set into a hash keyed by upper-case column name, and reads typed
 * values from that hash. Every Linha reader goes through valor, so a missing column and a null one
 * are treated alike. texto, decimal and inteiro also convert floating values, so that a whole
 * number read as a double comes out as an integer.
 */
#include "boleto/issuance/linhaboleto.h"

#include "framework/data/dataset.h"

#include <QDateTime>

#include <cmath>

LinhaBoleto linhaAtual(const TDataSet& dados) {
    LinhaBoleto linha;
    for (int i = 0; i < dados.fieldCount(); ++i) {
        const TField* campo = dados.field(i);
        // Upper-casing the names lets callers use fixed upper-case column names whatever case the
        // data set reports. A later column whose upper-cased name is the same replaces the earlier
        // one in the hash.
        linha.insert(campo->fieldName().toUpper(), campo->value());
    }
    return linha;
}

namespace Linha {

QVariant valor(const LinhaBoleto& l, const char* coluna) {
    return l.value(QString::fromLatin1(coluna));
}

bool nulo(const LinhaBoleto& l, const char* coluna) {
    const QVariant v = valor(l, coluna);
    return !v.isValid() || v.isNull();
}

QString texto(const LinhaBoleto& l, const char* coluna) {
    const QVariant v = valor(l, coluna);
    if (!v.isValid() || v.isNull())
        return {};
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        // A double such as 237.0 becomes "237". The 1e15 bound keeps the cast to qint64 in range,
        // and a value like 2.5 falls through to toString.
        if (std::trunc(d) == d && std::abs(d) < 1e15)
            return QString::number(static_cast<qint64>(d));
    }
    return v.toString();
}

Decimal decimal(const LinhaBoleto& l, const char* coluna) {
    const QVariant v = valor(l, coluna);
    if (v.typeId() == QMetaType::Double) {
        // Key and code columns may arrive as floats; they are whole numbers.
        return Decimal::deValor(texto(l, coluna), coluna);
    }
    return Decimal::deValor(v, coluna);
}

int inteiro(const LinhaBoleto& l, const char* coluna, int padrao) {
    const QVariant v = valor(l, coluna);
    if (!v.isValid() || v.isNull() || v.toString().trimmed().isEmpty())
        return padrao;
    // Blank text counts as null. std::lround rounds halves away from zero, so 2.5 reads as 3 and
    // -2.5 as -3.
    return static_cast<int>(std::lround(v.toDouble()));
}

QDate data(const LinhaBoleto& l, const char* coluna) {
    const QVariant v = valor(l, coluna);
    if (!v.isValid() || v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString t = v.toString().trimmed();
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    // Tries day/month/year text first, then the first ten characters as an ISO date, so text of
    // the form yyyy-MM-dd followed by a time still gives its date.
    return d.isValid() ? d : QDate::fromString(t.left(10), Qt::ISODate);
}

} // namespace Linha
