#pragma once

// What the invoicing's screen tests share: a test database adopted by the
// module, the invoice list shown as the entry point shows it, scripted
// message boxes, errors recorded instead of the error dialog, and small
// helpers that act on widgets the way a user does.

#include "invoicing/fatura_cte.h"

#include "framework/data/dataset.h"
#include "framework/data/numedit.h"
#include "framework/lookup/pesquisaglobal5.h"
#include "framework/ui/guard.h"
#include "messagescript.h"
#include "modalhelper.h"
#include "modulesession.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QLocale>
#include <QtTest>

#include <memory>

using IdList = QList<qint64>;

// The values of a field in every row of a data set, as whole numbers.
inline IdList idsDe(TDataSet& ds, const QString& campo) {
    IdList ids;
    const TField& f = ds.fieldByName(campo);
    for (int row = 0; row < ds.recordCount(); ++row)
        ids << qint64(ds.valueAt(row, f.index()).toDouble());
    return ids;
}

class FaturaTela {
public:
    // The session works for company 1 unless told otherwise; `antes` are
    // statements run on the test database before the list is created.
    explicit FaturaTela(int empresa = 1, const QStringList& antes = {}) {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        m_anterior = setErrorHandler([this](QObject*, const QString& m) { erros << m; });
        db().exec(QStringLiteral("SELECT pkg_korva.set_empresa(%1)").arg(empresa));
        for (const QString& sql : antes)
            db().exec(sql);
        // The shared lookup, as the module's load creates it.
        m_pesquisa = std::make_unique<TF_PesquisaGlobal5>();
        F_PesquisaGlobal5 = m_pesquisa.get();
        lista = new TF_Fatura_CTe;
        lista->show();
        QApplication::setActiveWindow(lista);
        QVERIFY(QTest::qWaitForWindowActive(lista));
    }
    ~FaturaTela() {
        delete lista;
        F_PesquisaGlobal5 = nullptr;
        setErrorHandler(std::move(m_anterior));
    }

    TestDatabase& db() { return m_session.db(); }
    QVariant valor(const QString& sql) { return db().scalar(sql); }

    template <typename T> T* w(const QString& nome) const {
        T* found = lista->findChild<T*>(nome);
        if (!found)
            qWarning("no widget %s", qPrintable(nome));
        return found;
    }
    void clica(const QString& botao) { w<QAbstractButton>(botao)->click(); }

    // Types into the customer field and leaves it, as a user does.
    void informaTomador(const QString& codigo) {
        auto* edit = w<TNumEdit>(QStringLiteral("edtEmitente"));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, codigo);
        w<QWidget>(QStringLiteral("cxgFaturaCTe"))->setFocus();
    }

    // Every status checked, searched.
    void pesquisaTodas() {
        for (const char* caixa : {"cbAbertas", "cbFechadas", "cbcanceladas"})
            w<QAbstractButton>(QString::fromLatin1(caixa))->setChecked(true);
        clica(QStringLiteral("B_Localiza"));
    }

    // The list's invoices, in row order.
    IdList faturas() { return idsDe(*lista->MainTable, QStringLiteral("ID_CTE_FATURA")); }
    // Positions the list on an invoice.
    void posiciona(qint64 id) {
        QVERIFY(lista->MainTable->locate(QStringLiteral("ID_CTE_FATURA"), double(id)));
    }

    MessageScript caixas;
    QStringList erros;
    TF_Fatura_CTe* lista = nullptr;

private:
    ModuleSession m_session;
    ErrorHandler m_anterior;
    std::unique_ptr<TF_PesquisaGlobal5> m_pesquisa;
};

// Typing into a control as a user does (the control's text is replaced).
inline void digita(QWidget* controle, const QString& texto) {
    controle->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(controle))
        edit->selectAll();
    QTest::keyClicks(controle, texto);
}

// Acts on the next modal window as the window it is, made active first.
template <typename Janela> void naProximaJanela(std::function<void(Janela*)> acao) {
    onNextModal([acao = std::move(acao)](QWidget* w) {
        QApplication::setActiveWindow(w);
        acao(qobject_cast<Janela*>(w));
        if (w->isVisible()) {
            QTest::qFail("the window stayed open", __FILE__, __LINE__);
            if (auto* dialog = qobject_cast<QDialog*>(w))
                dialog->done(QDialog::Rejected);
        }
    });
}
