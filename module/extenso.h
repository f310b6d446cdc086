#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

// Amounts written out in Brazilian Portuguese words, as on a cheque or an
// invoice: "mil e um reais e cinquenta centavos". The numbers come from ICU's
// pt-BR spell-out rules (Brazilian forms: "dezesseis", "bilhão"); the currency
// words and their grammar are ours. Both currency units are masculine.
class TExtenso {
public:
    // The currency words for one unit, several units, one cent, several cents.
    TExtenso(QString unidade = QStringLiteral("real"), QString unidades = QStringLiteral("reais"),
             QString centavo = QStringLiteral("centavo"),
             QString centavos = QStringLiteral("centavos"));
    ~TExtenso();
    TExtenso(const TExtenso&) = delete;
    TExtenso& operator=(const TExtenso&) = delete;

    // The amount given in cents, 0 or more ("zero reais" for 0). A negative
    // amount throws std::out_of_range: the caller decides what a sign means.
    QString GetExtenso(qint64 centavos) const;

private:
    QString numero(qint64 valor) const;

    QString m_unidade, m_unidades, m_centavo, m_centavos;
    struct Formato;
    std::unique_ptr<Formato> m_formato;
};
