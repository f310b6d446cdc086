/*
 * Builds and queues the slip e-mail of a receivable title. Forward-only queries run in order: the
 * company check, then the title's data row, then the party's financial addresses. That row fills a
 * TNotificacoes whose template variables registraVariaveis adds, and an attachment comes from the
 * given path or the restored slip. TF_Notify::notificar then writes it to the queue.
 */
#include "notification/envioboleto.h"

#include "notification/envioboleto_sql.h"
#include "notification/notificacoes.h"
#include "notification/notify.h"
#include "notification/tamanhoarquivo.h"

#include "framework/data/fieldvalue.h"
#include "framework/ui/messagebox.h"
#include "module/databaseerror.h"
#include "module/datamodule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Prepares the statement, binds its one named parameter and executes it; a failure at either step
// throws. Forward-only suits results that are read once, in order.
QSqlQuery abre(const char* sql, const char* parametro, const QVariant& valor) {
    QSqlQuery q(DataModule_Library->Database1());
    q.setForwardOnly(true);
    prepareOrThrow(q, QString::fromUtf8(sql));
    q.bindValue(QString::fromLatin1(parametro), valor);
    execOrThrow(q);
    return q;
}

QString texto(const QSqlQuery& q, const char* coluna) {
    return valueAsString(q.value(QString::fromLatin1(coluna)));
}

// Addresses are joined by ';' in query order; none gives an empty text, which later stops the
// queueing.
QString destinatarios(const QVariant& idEntidade) {
    QSqlQuery q = abre(qryEntidade, ":id_entidade", idEntidade);
    QStringList enderecos;
    while (q.next())
        enderecos << texto(q, "email");
    return enderecos.join(QLatin1Char(';'));
}

// The template variables in their fixed order; the customer's lists, totals
// and credit figures are not computed here and stay empty.
void registraVariaveis(TEntidade& entidade, const QSqlQuery& dados) {
    const std::pair<const char*, const char*> colunas[] = {
        {"<EMPRESA_CNPJ>", "empresa_cnpj"},
        {"<EMPRESA_RAZAO_SOCIAL>", "empresa_razao_social"},
        {"<EMPRESA_ENDERECO>", "empresa_endereco"},
        {"<EMPRESA_CEP>", "empresa_cep"},
        {"<EMPRESA_UF>", "empresa_uf"},
        {"<EMPRESA_CIDADE>", "empresa_cidade"},
        {"<CLIENTE_CNPJ>", "cliente_cnpj"},
        {"<CLIENTE_RAZAO_SOCIAL>", "razao_social"},
    };
    // Tags are added in array order, which is also the order SubstituiVariavelMensagem replaces
    // them in.
    for (const auto& [variavel, coluna] : colunas)
        entidade.adicionarTag(QString::fromLatin1(variavel), texto(dados, coluna));
    for (const char* vazia :
         {"<CLIENTE_LISTA_ATRASADOS>", "<CLIENTE_TOTAL_ATRASADOS>", "<CLIENTE_LISTA_VENCER>",
          "<CLIENTE_TOTAL_VENCER>", "<CLIENTE_LISTA_ABERTOS>", "<CLIENTE_TOTAL_ABERTOS>",
          "<CLIENTE_LIMITE_CREDITO>", "<CLIENTE_SALDO_LIMITE_CREDITO>"})
        entidade.adicionarTag(QString::fromLatin1(vazia), QString());
    entidade.adicionarTag(QStringLiteral("<TITULO_DATA_VENCIMENTO>"),
                          texto(dados, "data_vencimento"));
    entidade.adicionarTag(QStringLiteral("<TITULO_NUMERO_NOTA>"), texto(dados, "nota_saida"));
}

} // namespace

bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, const QString& Caminho, bool Enviar,
                                 const CarregarBoleto& carregarBoleto) {
    if (!Enviar)
        return true;
    // No row means the company does not e-mail slips, or the title is unknown; that counts as
    // success with nothing done.
    if (!abre(qryEmpresaEnviaEmail, ":SEQUENCIAL_TITULO_RECEBER", SequencialTitulo).next())
        return true;

    QSqlQuery dados = abre(qryDadosEmail, ":SEQUENCIAL_TITULO_RECEBER", SequencialTitulo);
    const bool temDados = dados.next();
    // Recipients are read only when the data row exists, since its id_entidade is their key.
    const QString destinatario = temDados ? destinatarios(dados.value("id_entidade")) : QString();
    if (!temDados) {
        ShowWarning(QCoreApplication::translate(
            "TF_Notify",
            "ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados."));
        return true;
    }

    TF_Notify notifier;
    TNotificacoes notificacao;
    notificacao.chave = SequencialTitulo;
    notificacao.tabela = QStringLiteral("KORVA_FIN.TITULO_RECEBER");
    notificacao.remetente = texto(dados, "remetente_default");
    notificacao.destinatario = destinatario;
    notificacao.assunto = texto(dados, "assunto");
    notificacao.mensagem = texto(dados, "mensagem");
    notificacao.nome = texto(dados, "razao_social");
    notificacao.codigoEmpresa = dados.value("codigo_empresa");
    notificacao.idProcesso = dados.value("id_processo_notificacao");
    notificacao.Entidade.idEntidade = dados.value("id_entidade");
    registraVariaveis(notificacao.Entidade, dados);

    const QString arquivo =
        Caminho.isEmpty() && carregarBoleto ? carregarBoleto(SequencialTitulo) : Caminho;
    if (!arquivo.isEmpty()) {
        auto anexo = std::make_unique<TAnexo>();
        anexo->nomeArquivo = QFileInfo(arquivo).fileName();
        anexo->caminhoArquivo = arquivo;
        anexo->tamanhoArquivo = getTamanhoArquivoFormatado(arquivo);
        notificacao.adicionarAnexo(std::move(anexo));
        // The tag gets this file's name now; notificar later rewrites it with the names of the
        // attachments chosen for the party.
        notificacao.Entidade.adicionarTag(QStringLiteral("<LISTA_ANEXO>"),
                                          QFileInfo(arquivo).fileName());
    }

    // Checked after building: blank recipients or sender return true without queueing.
    if (destinatario.trimmed().isEmpty() ||
        valueAsString(notificacao.remetente).trimmed().isEmpty())
        return true;
    return notifier.notificar({&notificacao});
}

bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar,
                                 const CarregarBoleto& carregarBoleto) {
    // The empty path makes the main overload restore the stored slip through the callback.
    return GerarNotificacaoEnvioBoleto(SequencialTitulo, QString(), Enviar, carregarBoleto);
}
