/*
 * Fills the placeholders of an observation template with a title's data, in a fixed sequence of
 * steps. Most steps go through executaPasso, which works on a copy of the text. An exception from
 * a ConsultaObservacao lookup or from an invalid date therefore discards only that step's
 * replacements. The abatement and protest steps write straight into the text and record whether
 * their placeholder occurred; these flags reach the caller through ObservacaoPreenchida.
 * consultaObservacaoBanco supplies the lookups as lambdas, each opening a new TDataSet per call.
 */
#include "boleto/issuance/modeloobservacao.h"

#include "framework/data/dataset.h"
#include "framework/data/modulelocale.h"

#include <QLocale>

#include <exception>

namespace {

// Replaces every occurrence; returns how many there were.
int substitui(QString& texto, const QString& marcador, const QString& valor) {
    // QString::count and replace match case-sensitively by default, so a placeholder written with
    // other capitals is left in place.
    const int vezes = static_cast<int>(texto.count(marcador));
    if (vezes > 0)
        texto.replace(marcador, valor);
    return vezes;
}

// A step runs on a copy; the copy replaces the text only when the step ended well.
template <typename Passo> void executaPasso(QString& texto, Passo passo) {
    QString copia = texto;
    try {
        // Only std::exception and its subclasses are caught; any other exception leaves
        // AplicaModeloObservacao.
        passo(copia);
        texto = copia;
    } catch (const std::exception&) {
        // The placeholders of a failed step stay as the user wrote them.
    }
}

QString quatroDigitos(const LinhaBoleto& linha, const char* coluna) {
    return Linha::decimal(linha, coluna).formata(2, false);
}

// A date of the slip data as "dd/mm/yyyy"; empty stays empty, and a value
// that is not a date fails the step.
QString dataFormatada(const LinhaBoleto& linha, const char* coluna) {
    // Blank text means no date is set, and the placeholder is replaced with empty text instead of
    // failing the step.
    if (Linha::texto(linha, coluna).trimmed().isEmpty())
        return {};
    const QDate d = Linha::data(linha, coluna);
    if (!d.isValid())
        throw std::invalid_argument("data inválida");
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString primeiroValor(const char* sql, double titulo) {
    TDataSet q;
    q.setSql(QString::fromLatin1(sql));
    q.setParam(QStringLiteral("TITULO"), titulo);
    q.open();
    // Only the first column of the first row is read; no row gives empty text.
    return q.isEmpty() ? QString() : q.field(0)->asString();
}

} // namespace

ObservacaoPreenchida AplicaModeloObservacao(const QString& modelo, double titulo,
                                            const LinhaBoleto& linha, int opcaoValor,
                                            bool modoFrase, const ConsultaObservacao& consulta) {
    ObservacaoPreenchida r;
    QString& t = r.texto;
    t = modelo;
    const QLocale locale = moduleLocale();

    executaPasso(t, [&](QString& s) {
        // The lookup runs only when the placeholder is present, so a template without it costs no
        // query and cannot fail on it.
        if (s.contains(QLatin1String("<numero nota>")))
            substitui(s, QStringLiteral("<numero nota>"), consulta.numeroNota(titulo));
    });
    executaPasso(t, [&](QString& s) {
        if (s.contains(QLatin1String("<numero pedido>")))
            substitui(s, QStringLiteral("<numero pedido>"), consulta.numeroPedido(titulo));
    });
    executaPasso(t, [&](QString& s) {
        if (!s.contains(QLatin1String("<codigo cliente>")) &&
            !s.contains(QLatin1String("<codigo agente>")))
            return;
        // One query serves both placeholders: when either is present, both are replaced. A title
        // that is not found replaces them with empty text.
        const auto [cliente, agente] = consulta.codigosCliente(titulo);
        substitui(s, QStringLiteral("<codigo cliente>"), cliente);
        substitui(s, QStringLiteral("<codigo agente>"), agente);
    });

    // Step 4: the abatement.
    {
        // Steps 4 and 6 do not go through executaPasso, so an exception raised in them reaches the
        // caller of AplicaModeloObservacao. With modoFrase set, an abatement above zero and
        // opcaoValor 0 give the whole sentence around the formatted amount. A zero abatement, or
        // any other opcaoValor, gives empty text and erases the placeholder.
        const Decimal abatimento = Linha::decimal(linha, "DESCONTO_ABATIMENTO");
        QString valor;
        if (!modoFrase)
            valor = abatimento.formata(2, true, locale);
        else if (abatimento > Decimal() && opcaoValor == 0)
            valor = QStringLiteral(" Conceder Abatimento de R$") + abatimento.formata(2, true, locale) +
                    QStringLiteral(" sobre o Valor do Título");
        // The flag is set whenever the placeholder occurred, even when it was replaced with empty
        // text.
        r.valorAbatimento = substitui(t, QStringLiteral("<valor abatimento>"), valor) > 0;
    }

    executaPasso(t, [&](QString& s) {
        // <valor_multa>, with an underscore, is a placeholder of its own, separate from the <valor
        // multa> of step 7; both receive VALOR_MULTA.
        substitui(s, QStringLiteral("<valor_multa>"), quatroDigitos(linha, "VALOR_MULTA"));
    });

    // Step 6: the protest days.
    {
        // Null protest days read as 0. In sentence mode that erases the placeholder; otherwise it
        // prints "0".
        const int dias = Linha::inteiro(linha, "DIAS_PROTESTO");
        QString valor;
        if (!modoFrase)
            valor = locale.toString(dias);
        else if (dias > 0)
            valor = QStringLiteral("Sujeito a Protesto após ") + locale.toString(dias) +
                    QStringLiteral(" dias do Vencimento");
        r.diasProtesto = substitui(t, QStringLiteral("<dias protesto>"), valor) > 0;
    }

    executaPasso(t, [&](QString& s) {
        substitui(s, QStringLiteral("<valor multa>"), quatroDigitos(linha, "VALOR_MULTA"));
        const QString multa = quatroDigitos(linha, "MULTA");
        // <multa> and <percentual multa> both receive the same MULTA value.
        substitui(s, QStringLiteral("<multa>"), multa);
        substitui(s, QStringLiteral("<percentual multa>"), multa);
    });
    executaPasso(t, [&](QString& s) {
        substitui(s, QStringLiteral("<valor mora diaria>"), quatroDigitos(linha, "MORA_DIARIA"));
        substitui(s, QStringLiteral("<percentual mora diaria>"),
                  quatroDigitos(linha, "PERCENTUAL_MORA_DIARIA"));
    });
    executaPasso(t, [&](QString& s) {
        substitui(s, QStringLiteral("<valor desconto>"), quatroDigitos(linha, "VALOR_DESCONTO"));
        substitui(s, QStringLiteral("<percentual desconto>"), quatroDigitos(linha, "DESCONTO"));
    });
    executaPasso(t, [&](QString& s) {
        // The check means a bad DATA_DESCONTO cannot throw for a template that does not use this
        // placeholder.
        if (s.contains(QLatin1String("<data desconto>")))
            substitui(s, QStringLiteral("<data desconto>"), dataFormatada(linha, "DATA_DESCONTO"));
    });
    executaPasso(t, [&](QString& s) {
        if (s.contains(QLatin1String("<data protesto>")))
            substitui(s, QStringLiteral("<data protesto>"), dataFormatada(linha, "DATA_PROTESTO"));
    });
    return r;
}

ConsultaObservacao consultaObservacaoBanco() {
    ConsultaObservacao c;
    // The invoice and the order come from the title's relationship row with the lowest
    // sequencial_relacionamento that joins a matching row.
    c.numeroNota = [](double titulo) {
        return primeiroValor(R"(SELECT ns.nota_saida
  FROM korva_fin.relacionamento_titulo_receber r
  JOIN korva_mat.nota_saida ns ON ns.sequencial_nota_saida = r.sequencial_nota_saida
 WHERE r.sequencial_titulo_receber = :TITULO
 ORDER BY r.sequencial_relacionamento
 LIMIT 1)",
                             titulo);
    };
    c.numeroPedido = [](double titulo) {
        return primeiroValor(R"(SELECT p.numero_pedido
  FROM korva_fin.relacionamento_titulo_receber r
  JOIN korva_ven.pedido p ON p.sequencial_pedido = r.sequencial_pedido
 WHERE r.sequencial_titulo_receber = :TITULO
 ORDER BY r.sequencial_relacionamento
 LIMIT 1)",
                             titulo);
    };
    // A title that is not found gives two empty codes, which still replace their placeholders.
    c.codigosCliente = [](double titulo) {
        TDataSet q;
        q.setSql(QStringLiteral("SELECT codigo_cliente, codigo_representante "
                                "FROM korva_fin.titulo_receber "
                                "WHERE sequencial_titulo_receber = :TITULO"));
        q.setParam(QStringLiteral("TITULO"), titulo);
        q.open();
        if (q.isEmpty())
            return std::pair<QString, QString>();
        return std::pair(q.field(0)->asString(), q.field(1)->asString());
    };
    return c;
}
