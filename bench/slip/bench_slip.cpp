// One slip to its own PDF file, and a batch of 1,000 slips merged into "Merge.pdf", each
// beside the floor: a trivial one-page PDF written the same way. Files go to a throw-away
// cache folder.
#include "dadosteste.h"

#include "boleto/slip/gerarpdf.h"
#include "module/fileroutines.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace korva::boleto;

namespace {

// Size of the three batch measures, both the floor and the slips.
constexpr int TamanhoLote = 1000;

// Bank 341 test data. The nosso número is 10000000 + n, so n = 1 gives "10000001" and n = 999
// gives "10000999".
DadosBoleto boleto341(int n) {
    DadosBoleto d = dadosDeTeste("banco=341;CodigoAgencia=0057;NumeroConta=12345;Carteira=110;"
                                 "CodigoCedente=12345;DigitoCodigoCedente=7");
    d.titulo.NossoNumero = std::to_string(10000000 + n);
    return d;
}

// A one-page PDF holding a single "x", written to the same user folder as the slips. The painter
// is ended before the name is returned, so the page is finished.
QString pdfTrivial(const QString& nome) {
    const std::unique_ptr<QFile> arquivo = CriaArquivoUsuario(nome);
    QPdfWriter pdf(arquivo.get());
    QPainter painter(&pdf);
    painter.drawText(100, 100, QStringLiteral("x"));
    painter.end();
    return arquivo->fileName();
}

void PisoUmaPagina(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(pdfTrivial(QStringLiteral("piso.pdf")));
    // After the loop, the size of the last floor file is recorded as the bytes counter.
    state.counters["bytes"] = double(QFileInfo(CaminhoArquivoUsuario("piso.pdf")).size());
}

void UmBoleto(benchmark::State& state) {
    const DadosBoleto dados = boleto341(1);
    QString caminho;
    for (auto _ : state) {
        QStringList linhas;
        // Only the last path is kept, and its file size becomes the counter.
        caminho = GerarPDF(dados, QStringLiteral("X"), linhas);
    }
    state.counters["bytes"] = double(QFileInfo(caminho).size());
}

// The floor for a batch: 1,000 trivial files written and merged, the same work as the slip batch
// but without slip rendering.
void PisoLote(benchmark::State& state) {
    for (auto _ : state) {
        QStringList arquivos;
        for (int i = 0; i < TamanhoLote; ++i)
            arquivos << pdfTrivial(QStringLiteral("piso%1.pdf").arg(i));
        benchmark::DoNotOptimize(MesclaArquivosPDF(arquivos, QStringLiteral("Merge.pdf")));
    }
}

void LoteDeBoletos(benchmark::State& state) {
    // The slip data is built before the timed loop, so only rendering and merging are measured.
    std::vector<DadosBoleto> boletos;
    for (int i = 0; i < TamanhoLote; ++i)
        boletos.push_back(boleto341(i));
    QString lote;
    for (auto _ : state) {
        QStringList arquivos;
        for (const DadosBoleto& dados : boletos) {
            QStringList linhas;
            arquivos << GerarPDF(dados, QStringLiteral("X"), linhas);
        }
        lote = MesclaArquivosPDF(arquivos, QStringLiteral("Merge.pdf"));
    }
    state.counters["bytes"] = double(QFileInfo(lote).size());
}

// The merge alone, of 1,000 slip files already written.
void MesclaDeBoletos(benchmark::State& state) {
    // The 1,000 slip files are written outside the timed loop, so the merge is the only work
    // timed.
    QStringList arquivos;
    for (int i = 0; i < TamanhoLote; ++i) {
        QStringList linhas;
        arquivos << GerarPDF(boleto341(i), QStringLiteral("X"), linhas);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(MesclaArquivosPDF(arquivos, QStringLiteral("Merge.pdf")));
}

BENCHMARK(PisoUmaPagina)->Unit(benchmark::kMillisecond);
BENCHMARK(UmBoleto)->Unit(benchmark::kMillisecond);
// Iterations(1) runs each 1,000-file batch exactly once.
BENCHMARK(PisoLote)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(LoteDeBoletos)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(MesclaDeBoletos)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The temporary folder is made the cache home before the application object exists. Every file
    // lands there and is removed when cache goes out of scope at the end of main.
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
