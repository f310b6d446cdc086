#pragma once

#include "invoicing/aviso.h"

#include <QCoreApplication>
#include <QDate>

#include <optional>

// The checks of the invoice list, apart from the window so that each can be
// tried on its own.
class FaturaListaChecks {
    Q_DECLARE_TR_FUNCTIONS(FaturaListaChecks)
public:
    // What the search panel holds when the user searches. An empty date edit
    // gives an invalid date.
    struct Pesquisa {
        bool abertas = false;
        bool fechadas = false;
        bool canceladas = false;
        bool periodo = false;
        QDate inicio;
        QDate fim;
    };
    // The control that gets the focus after a refused search.
    enum class Foco { Situacoes, DataInicial };
    struct RecusaPesquisa {
        Aviso aviso;
        Foco foco;
    };
    static std::optional<RecusaPesquisa> checaPesquisa(const Pesquisa& pesquisa);

    // New invoice without a customer.
    static Aviso informeTomador();
    static Aviso tomadorInativo();
    // The company's sales parameters name no charge instruction.
    static Aviso instrucaoNaoParametrizada();

    // Delete, in this order: closed, documents, converted title.
    static std::optional<Aviso> checaExclusao(bool temDocumentos, const QString& situacao,
                                              double tituloConvertido);

    // Before the header is written: charge type, then current account.
    static std::optional<Aviso> checaAntesGravar(bool especieNula, bool contaNula);

    static Aviso nenhumaFaturaSelecionada();
};
