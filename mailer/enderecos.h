#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// An e-mail address with its optional display name ("Nome <a@b.com>").
struct Endereco {
    QString nome;
    QString email;
};

// A ";"-separated list read into valid, distinct addresses (blanks and
// repeats ignored, letter case aside) and the entries that are not addresses.
struct ListaEnderecos {
    QList<Endereco> validos;
    QStringList invalidos;
};

ListaEnderecos lerEnderecos(const QString& lista);
// "a@b.com" or "Nome <a@b.com>"; empty when it is not a usable address.
std::optional<Endereco> lerEndereco(const QString& texto);
// Plain local@domain address check: nothing that could end or extend an SMTP command
// or a header (no blanks, controls, brackets, quotes, commas or semicolons).
bool emailValido(const QString& email);
