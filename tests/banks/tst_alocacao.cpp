// The digit arithmetic runs many times per slip and must not touch the heap: every global
// allocation of this test program is counted while the arithmetic runs.
#include "apoio.h"

#include "boleto/banks/aritmetica.h"
#include "boleto/banks/codigobarras.h"
#include "boleto/banks/leitura.h"
#include "boleto/banks/registro.h"

#include <QtTest>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Set only around the calls under test, so allocations made by QtTest or while building test data
// are not counted.
std::atomic<bool> contando{false};
// Reset to zero just before each measured span and read once counting stops.
std::atomic<long> alocacoes{0};

void* alocar(std::size_t n) {
    if (contando.load(std::memory_order_relaxed))
        alocacoes.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null; asking for one byte keeps a zero-size new from being reported as
    // bad_alloc.
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
} // namespace

// Replacing the global operators routes every new and new[] in this program through alocar; the
// four deletes, sized and unsized, release that memory with free to match.
void* operator new(std::size_t n) {
    return alocar(n);
}
void* operator new[](std::size_t n) {
    return alocar(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace korva::boleto;
using namespace korva::boleto::teste;

class TstAlocacao : public QObject {
    Q_OBJECT

private slots:
    void aritmeticaComumNaoAloca() {
        const Data vencimento{std::chrono::year(2026), std::chrono::March, std::chrono::day(10)};
        contando = true;
        alocacoes = 0;
        int soma = 0;
        // Every result is added into soma so each call has an observable effect, and the soma
        // check shows the calls actually ran.
        soma += Pad("  Ação 12 ", 12).size();
        soma += Mod10("0019373700000001000500940144816060680935031");
        soma += Mod11("12345678901234567", 9) + Mod11R("12345678", 7);
        soma += RegraP("0900000000002") + RegraSafra("00000014");
        soma += RegraRural("012321123456781234567") + Regra3197("413300001234561234567");
        soma += ParASBACE("00000000000000000000016").size();
        soma += fatorVencimento(vencimento);
        const auto codigo =
            montarCodigoBarras("341", vencimento, 123456, "1101234567800057123457000");
        const auto linha = montarLinhaDigitavel(codigo);
        soma += int(lerBoleto(linha, vencimento).centavos);
        // Counting stops before the QtTest macros, whose failure messages may allocate.
        contando = false;
        QVERIFY(soma != 0);
        QCOMPARE(alocacoes.load(), 0L);
    }

    void digitosDeCadaBancoNaoAlocam_data() {
        QTest::addColumn<int>("indice");
        // One row per sample, named by its bank code; amostras() is first built here, well before
        // any counting starts.
        for (std::size_t i = 0; i < amostras().size(); ++i)
            QTest::newRow(qPrintable(amostras()[i].first)) << int(i);
    }
    void digitosDeCadaBancoNaoAlocam() {
        QFETCH(int, indice);
        const Titulo& t = amostras()[std::size_t(indice)].second;
        // The registry is taken before contando is set, so anything allocated when it is first
        // reached falls outside the count.
        const RegistroBancos& registro = RegistroBancos::padrao();
        contando = true;
        alocacoes = 0;
        const TgbBanco& banco = registro.porCodigo(t.Banco);
        const auto digito = banco.CalcularDigitoNossoNumero(t);
        const auto campo = banco.GetCampoLivreCodigoBarra(t);
        const auto codigo =
            montarCodigoBarras(banco.Codigo(), t.Vencimento, t.ValorDocumento, campo);
        const auto linha = montarLinhaDigitavel(codigo);
        contando = false;
        // A non-empty digit and a 54-character line show that every step produced output while
        // nothing was allocated.
        QVERIFY(!digito.empty() && linha.size() == 54);
        QCOMPARE(alocacoes.load(), 0L);
    }
};

QTEST_APPLESS_MAIN(TstAlocacao)
#include "tst_alocacao.moc"
