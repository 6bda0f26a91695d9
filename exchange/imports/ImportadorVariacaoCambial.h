#pragma once
// Reads the currency-variation records (70 to 78) of a file into the declaration's statement,
// replacing it whole. A recorded declaration file has no header of the export program: the
// header check is then skipped; every line's control is checked.

#include <memory>
#include <string>

#include "model/declaracao/IdDeclaracao.h"

class IFachadaKIRU;

class ImportadorVariacaoCambial {
public:
    static void Importar(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id, const std::string& caminho);
};
