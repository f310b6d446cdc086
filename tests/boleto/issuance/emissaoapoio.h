#pragma once

// What the issuance's database tests share: a test database adopted by the
// module, scripted message boxes, a recording desktop shell, and titles made
// to measure.

#include "framework/ui/guard.h"
#include "messagescript.h"
#include "module/desktopshell.h"
#include "modulesession.h"

#include <QLocale>
#include <QStringList>
#include <QtTest>

#include <memory>

// Records what would be opened or printed instead of handing it to the desktop.
class ShellGravador : public DesktopShell {
public:
    bool open(const QString& path) override {
        abertos << path;
        return true;
    }
    bool print(const QString& path) override {
        impressos << path;
        return true;
    }
    QStringList abertos;
    QStringList impressos;
};

class EmissaoSessao {
public:
    EmissaoSessao() {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        auto shell = std::make_unique<ShellGravador>();
        this->shell = shell.get();
        m_shellAnterior = setDesktopShell(std::move(shell));
        m_erroAnterior = setErrorHandler([this](QObject*, const QString& m) { erros << m; });
        db().exec("SELECT pkg_korva.set_empresa(1)");
    }
    ~EmissaoSessao() {
        setErrorHandler(std::move(m_erroAnterior));
        setDesktopShell(std::move(m_shellAnterior));
    }

    TestDatabase& db() { return m_session.db(); }
    QVariant valor(const QString& sql) { return db().scalar(sql); }

    // A new open title of company 1 (customer 2002, issued 2025-04-01, due
    // 2025-04-30) with the given bank, account and charge type; `extra` are
    // "column = value" assignments applied afterwards.
    void novoTitulo(int id, int banco, int conta, int especie, const QString& valor,
                    const QString& extra = {}) {
        db().exec(QStringLiteral(
                      "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, "
                      "numero_titulo, codigo_empresa, empresa_local, codigo_cliente, "
                      "codigo_representante, data_emissao, data_vencimento, "
                      "data_vencimento_original, valor, desconto, multa, mora_diaria, codigo_indice, "
                      "id_especie_cobranca, codigo_banco, sequencial_conta_corrente, "
                      "situacao_aprovacao, origem) VALUES (%1, 'T-%1', 1, 1, 2002, 71, "
                      "'2025-04-01', '2025-04-30', '2025-04-30', %2, 1.0000, 2.0000, 0.0333, 1, %3, "
                      "%4, %5, 'A', 'M')")
                      .arg(id)
                      .arg(valor)
                      .arg(especie)
                      .arg(banco ? QString::number(banco) : QStringLiteral("NULL"))
                      .arg(conta ? QString::number(conta) : QStringLiteral("NULL")));
        if (!extra.isEmpty())
            db().exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET %1 "
                                     "WHERE sequencial_titulo_receber = %2")
                          .arg(extra)
                          .arg(id));
    }
    // The titles to issue, under key 10.
    void lista(const QList<int>& titulos) {
        db().exec("DELETE FROM korva.clausula_in WHERE chave = 10");
        for (int t : titulos)
            db().exec(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (10, %1)")
                          .arg(t));
    }
    // A stored slip for the title (a tiny PDF of its own).
    void boletoGravado(int titulo, const QString& data = QStringLiteral("2025-04-02 10:00")) {
        db().exec(QStringLiteral(
                      "INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, "
                      "sequencial_titulo_receber, nome_arquivo, boleto_impresso, data_criacao, "
                      "origem) VALUES (nextval('korva_fin.sq_titulo_receber_boleto'), %1, "
                      "'Gravado%1.pdf', convert_to('%PDF-1.4 gravado %1', 'UTF8'), '%2', 'M')")
                      .arg(titulo)
                      .arg(data));
    }
    int boletos(int titulo) {
        return valor(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto "
                                    "WHERE sequencial_titulo_receber = %1")
                         .arg(titulo))
            .toInt();
    }

    MessageScript caixas;
    QStringList erros;
    ShellGravador* shell = nullptr;

private:
    ModuleSession m_session;
    std::unique_ptr<DesktopShell> m_shellAnterior;
    ErrorHandler m_erroAnterior;
};
