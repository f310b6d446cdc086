// Times notificar over 1,000 notifications with one 60 KB attachment each, on
// a database copied from KORVA_TEST_TEMPLATE (bench/mailer/run sets it up).
//
//   bench_notificar [repetitions]

#include "notification/filanotificacao.h"
#include "notification/notificacoes.h"

#include "modulesession.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>

int main(int argc, char** argv) {
    // Always offscreen, so no window system is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A non-numeric argument gives 0 from atoi and is raised to 1. Without an argument there are 5
    // repetitions.
    const int repeticoes = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    constexpr int quantidade = 1000;

    QTemporaryDir dir;
    // All 1,000 notifications attach this one file.
    const QString pdf = dir.filePath("Tit0001.pdf");
    {
        QFile f(pdf);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        // 61,440 bytes of 'x' with a PDF header line in front, 9 bytes more in all.
        f.write(QByteArray(60 * 1024, 'x').prepend("%PDF-1.4\n"));
    }
    // The vector owns the notifications and the list passes raw pointers to notificar, so the
    // vector has to outlive every run.
    std::vector<std::unique_ptr<TNotificacoes>> notificacoes;
    QList<TNotificacoes*> lista;
    for (int i = 0; i < quantidade; ++i) {
        auto n = std::make_unique<TNotificacoes>();
        // Keys 7000 to 7999, one per notification.
        n->chave = 7000 + i;
        n->tabela = "KORVA_FIN.TITULO_RECEBER";
        n->remetente = "cobranca@rioverde.com.br";
        n->destinatario = "financeiro@cliente.com.br;diretoria@cliente.com.br";
        // The subject and message use the tags that are added to the entity below.
        n->assunto = "Boleto <EMPRESA_RAZAO_SOCIAL>";
        n->mensagem = "Prezado <CLIENTE_RAZAO_SOCIAL>, segue <LISTA_ANEXO>.";
        n->codigoEmpresa = 1;
        n->Entidade.idEntidade = 1001;
        n->Entidade.adicionarTag("<EMPRESA_RAZAO_SOCIAL>", "Transportadora Rio Verde Ltda");
        n->Entidade.adicionarTag("<CLIENTE_RAZAO_SOCIAL>", "Agropecuária Vale do Sol S/A");
        n->Entidade.adicionarTag("<LISTA_ANEXO>", QString());
        auto anexo = std::make_unique<TAnexo>();
        anexo->nomeArquivo = "Tit0001.pdf";
        anexo->caminhoArquivo = pdf;
        n->adicionarAnexo(std::move(anexo));
        lista << n.get();
        notificacoes.push_back(std::move(n));
    }

    ModuleSession sessao;
    std::printf("notificar: %d notifications, one 60 KB attachment each, %d repetitions\n",
                quantidade, repeticoes);
    std::vector<double> tempos;
    for (int r = 0; r < repeticoes; ++r) {
        QElapsedTimer t;
        // Each run records wall time with QElapsedTimer and the process CPU time with clock, which
        // is printed next to it.
        const std::clock_t cpu = std::clock();
        t.start();
        // A failed run stops at once, and no summary is printed.
        if (!notificar(lista)) {
            std::fprintf(stderr, "notificar failed\n");
            return 1;
        }
        tempos.push_back(t.nsecsElapsed() / 1e9);
        std::printf("  run %d: %.3f s (client CPU %.3f s)\n", r + 1, tempos.back(),
                    double(std::clock() - cpu) / CLOCKS_PER_SEC);
    }
    // Sorted times give best, worst and the upper-middle median: 5 runs use tempos[2].
    std::sort(tempos.begin(), tempos.end());
    std::printf("median %.3f s, best %.3f s, worst %.3f s\n", tempos[tempos.size() / 2],
                tempos.front(), tempos.back());
    return 0;
}
