#pragma once

#include <QIcon>

// The small glyphs of the billing screens' own buttons: the selection strip
// under the grids and the lookup buttons beside code fields.
namespace Glifos {

QIcon selecionarTodos();
QIcon desmarcarTodos();
QIcon inverterSelecao();
QIcon pesquisa();
QIcon adicionaDocumento();
QIcon excluiDocumento();

} // namespace Glifos
