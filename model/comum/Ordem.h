#pragma once
// Sort modes of a sheet's list (`ordem`): any other value is only remembered.

namespace Ordem {
constexpr int Documento = 0;  // order of the document, insertions last
constexpr int Atual = 1;      // keep the current mode (a list sorted by code is sorted again)
constexpr int Codigo = 2;     // ascending by the numeric value of the item's code
}  // namespace Ordem
