/*
 * Declares one factory per bank code, 28 in all, each returning a std::unique_ptr<TgbBanco> so the
 * caller owns the object. The definitions shown each build a new, field-less bank object with
 * make_unique on every call.
 */
#pragma once

#include "boleto/banks/tgbbanco.h"

#include <memory>

// One factory per bank class; the registry names each class.
namespace korva::boleto {

// The suffix is the three-digit code that the built object's Codigo() returns in the definitions
// shown.
std::unique_ptr<TgbBanco> criarTgbBanco001();
std::unique_ptr<TgbBanco> criarTgbBanco004();
std::unique_ptr<TgbBanco> criarTgbBanco021();
std::unique_ptr<TgbBanco> criarTgbBanco033();
std::unique_ptr<TgbBanco> criarTgbBanco094();
std::unique_ptr<TgbBanco> criarTgbBanco104();
std::unique_ptr<TgbBanco> criarTgbBanco212();
std::unique_ptr<TgbBanco> criarTgbBanco224();
std::unique_ptr<TgbBanco> criarTgbBanco237();
std::unique_ptr<TgbBanco> criarTgbBanco246();
std::unique_ptr<TgbBanco> criarTgbBanco275();
std::unique_ptr<TgbBanco> criarTgbBanco329();
std::unique_ptr<TgbBanco> criarTgbBanco341();
std::unique_ptr<TgbBanco> criarTgbBanco347();
std::unique_ptr<TgbBanco> criarTgbBanco356();
std::unique_ptr<TgbBanco> criarTgbBanco399();
std::unique_ptr<TgbBanco> criarTgbBanco409();
std::unique_ptr<TgbBanco> criarTgbBanco422();
std::unique_ptr<TgbBanco> criarTgbBanco453();
std::unique_ptr<TgbBanco> criarTgbBanco457();
std::unique_ptr<TgbBanco> criarTgbBanco479();
std::unique_ptr<TgbBanco> criarTgbBanco604();
std::unique_ptr<TgbBanco> criarTgbBanco643();
std::unique_ptr<TgbBanco> criarTgbBanco653();
std::unique_ptr<TgbBanco> criarTgbBanco707();
std::unique_ptr<TgbBanco> criarTgbBanco745();
std::unique_ptr<TgbBanco> criarTgbBanco748();
std::unique_ptr<TgbBanco> criarTgbBanco756();

} // namespace korva::boleto
