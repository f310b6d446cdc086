#include "notification/filanotificacao.h"

#include "notification/filanotificacao_sql.h"
#include "notification/notificacoes.h"
#include "notification/substituivariavel.h"

#include "framework/data/fieldvalue.h"
#include "framework/data/transaction.h"
#include "framework/ui/messagebox.h"
#include "module/databaseerror.h"
#include "module/datamodule.h"
#include "module/rotinas.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("TF_Notify", text);
}

// The rows of one notification form one unit: inside the caller's open
// transaction (never committed here) or in a transaction of their own that
// is committed at the end. Each statement runs behind a savepoint, so a
// failed one is undone alone and the unit stays usable.
class UnidadeFila {
public:
    explicit UnidadeFila(const QSqlDatabase& db)
        : m_db(db)
        , m_propria(!DbTransaction::inTransaction(db)) {
        if (m_propria)
            DbTransaction::start(m_db);
    }
    ~UnidadeFila() {
        if (m_propria && !m_concluida) {
            try {
                DbTransaction::rollback(m_db);
            } catch (const DatabaseError&) {
                // The connection is gone; the server dropped the transaction.
            }
        }
    }
    UnidadeFila(const UnidadeFila&) = delete;
    UnidadeFila& operator=(const UnidadeFila&) = delete;

    // Runs `passo`; on any error undoes it alone and rethrows.
    template <typename F> void protegido(F&& passo) {
        executa("SAVEPOINT korva_fila");
        try {
            passo();
        } catch (...) {
            executa("ROLLBACK TO SAVEPOINT korva_fila");
            throw;
        }
        executa("RELEASE SAVEPOINT korva_fila");
    }

    void conclui() {
        if (m_propria)
            DbTransaction::commit(m_db);
        m_concluida = true;
    }

private:
    void executa(const QString& sql) {
        QSqlQuery q(m_db);
        execOrThrow(q, sql);
    }

    QSqlDatabase m_db;
    bool m_propria;
    bool m_concluida = false;
};

QString mensagemDe(const std::exception& e) {
    if (const auto* db = dynamic_cast<const DatabaseError*>(&e))
        return db->message();
    return QString::fromStdString(e.what());
}

// Attachments for this notification: those for everyone (idEntidade 0 or
// unset) and those for its own party.
std::vector<const TAnexo*> anexosDe(const TNotificacoes& n) {
    const double entidade = valueAsFloat(n.Entidade.idEntidade);
    std::vector<const TAnexo*> escolhidos;
    for (const auto& anexo : n.ListaAnexos) {
        const double alvo = valueAsFloat(anexo->idEntidade);
        if (alvo == 0 || alvo == entidade)
            escolhidos.push_back(anexo.get());
    }
    return escolhidos;
}

// The two inserts, prepared once per call. They outlive every savepoint
// rolled back, so no statement is freed inside a failed transaction.
class Insercoes {
public:
    explicit Insercoes(const QSqlDatabase& db)
        : m_notificacao(db)
        , m_anexo(db) {}

    void notificacao(const TNotificacoes& n, double id) {
        prepara(m_notificacao, qryInserirNotificacoes, m_notificacaoPronta);
        QSqlQuery& q = m_notificacao;
        q.bindValue(":ID_NOTIFICACAO", id);
        q.bindValue(":ID_PROCESSO_NOTIFICACAO", n.idProcesso);
        q.bindValue(":TIPO", QStringLiteral("E"));
        q.bindValue(":REMETENTE", valueAsString(n.remetente));
        q.bindValue(":DESTINATARIO", valueAsString(n.destinatario));
        q.bindValue(":ASSUNTO",
                    SubstituiVariavelMensagem(n.Entidade.ListaTags, valueAsString(n.assunto)));
        q.bindValue(":MENSAGEM",
                    SubstituiVariavelMensagem(n.Entidade.ListaTags, valueAsString(n.mensagem)));
        q.bindValue(":TABELA", valueAsString(n.tabela));
        q.bindValue(":CHAVE", valueAsString(n.chave));
        q.bindValue(":CODIGO_EMPRESA", isNullValue(n.codigoEmpresa)
                                           ? QVariant()
                                           : QVariant(valueAsFloat(n.codigoEmpresa)));
        execOrThrow(q);
    }

    void anexo(const TAnexo& anexo, double id) {
        QFile arquivo(anexo.caminhoArquivo);
        if (!arquivo.open(QIODevice::ReadOnly))
            throw DatabaseError(arquivo.errorString() + QStringLiteral(": ") +
                                anexo.caminhoArquivo);
        prepara(m_anexo, qryInserirAnexoNotificacao, m_anexoPronta);
        m_anexo.bindValue(":ID_NOTIFICACAO", id);
        m_anexo.bindValue(":ANEXO", arquivo.readAll());
        m_anexo.bindValue(":NOME_ARQUIVO", anexo.nomeArquivo);
        execOrThrow(m_anexo);
        // The file's bytes are not kept bound until the next attachment.
        m_anexo.bindValue(":ANEXO", QVariant());
    }

private:
    static void prepara(QSqlQuery& q, const char* sql, bool& pronta) {
        if (!pronta)
            prepareOrThrow(q, QString::fromUtf8(sql));
        pronta = true;
    }

    QSqlQuery m_notificacao;
    QSqlQuery m_anexo;
    bool m_notificacaoPronta = false;
    bool m_anexoPronta = false;
};

} // namespace

bool notificar(const QList<TNotificacoes*>& pListaNotificacoes) {
    const QSqlDatabase db = DataModule_Library->Database1();
    bool resultado = false;
    Insercoes insercoes(db);
    for (TNotificacoes* n : pListaNotificacoes) {
        const std::vector<const TAnexo*> anexos = anexosDe(*n);
        QStringList nomes;
        for (const TAnexo* anexo : anexos)
            nomes << anexo->nomeArquivo;
        if (TTag* lista = n->Entidade.tag(QStringLiteral("<LISTA_ANEXO>")))
            lista->valor = nomes.join(QStringLiteral("; "));

        double id = 0;
        try {
            UnidadeFila unidade(db);
            try {
                unidade.protegido([&] {
                    id = ProximaSequencia(QStringLiteral("korva.sq_notificacao"));
                    insercoes.notificacao(*n, id);
                });
            } catch (const std::exception& e) {
                resultado = false;
                ShowError(tr("Erro ao gerar Notificação. Erro: ") + mensagemDe(e));
                continue;
            }
            resultado = true;
            for (const TAnexo* anexo : anexos) {
                try {
                    unidade.protegido([&] { insercoes.anexo(*anexo, id); });
                    resultado = true;
                } catch (const std::exception& e) {
                    resultado = false;
                    ShowError(tr("Erro ao gerar Anexo Notificação. Erro: ") + mensagemDe(e));
                }
            }
            unidade.conclui();
        } catch (const std::exception& e) {
            // Opening or committing the unit failed: nothing of it stays.
            resultado = false;
            ShowError(tr("Erro ao gerar Notificação. Erro: ") + mensagemDe(e));
        }
    }
    return resultado;
}
