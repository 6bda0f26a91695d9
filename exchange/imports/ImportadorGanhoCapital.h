#pragma once
// Replaces the declaration's capital-gains statement by the one of the capital-gains program's
// export file. The whole file is read and checked first: a refused file leaves the statement
// exactly as it was. The new statement reaches the disk in one write of its document, so a
// failed write or a kill leaves the old one, in memory and on disk.

#include <string>

#include "model/comum/IdDeclaracao.h"

class IFachadaKIRU;

class ImportadorGanhoCapital {
public:
    static void Importar(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id, const std::string& caminho);
};
