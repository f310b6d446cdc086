// Complete slips per second for each bank: check digit, free field, barcode, digitable
// line (read back before it is returned) and the five printed texts.
#include "amostras.h"

#include "boleto/banks/motor.h"

#include <benchmark/benchmark.h>

using namespace korva::boleto;

namespace {

void boletoCompleto(benchmark::State& estado, const Titulo* titulo) {
    for (auto _ : estado) {
        Boleto b = gerarBoleto(*titulo);
        benchmark::DoNotOptimize(b);
    }
    estado.SetItemsProcessed(estado.iterations());
}

} // namespace

int main(int argc, char** argv) {
    for (const auto& amostra : teste::amostrasDeBancos())
        benchmark::RegisterBenchmark(("boleto/" + amostra.codigo).c_str(), boletoCompleto,
                                     &amostra.titulo);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
