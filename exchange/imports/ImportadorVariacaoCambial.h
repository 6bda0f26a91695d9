#pragma once
// Reads the currency-variation records (70 to 78) of a file into the declaration's statement,
// replacing it whole. The whole file is read and checked (header, every line's control, every
// record) before the statement changes: a bad file leaves it as it was.

#include <memory>
#include <string>

#include "model/comum/IdDeclaracao.h"

class IFachadaKIRU;

class ImportadorVariacaoCambial {
public:
    // The export file of the foreign-currency program must begin with its header, which is not
    // a controlled line; a recorded declaration file begins with its own header "KI", left
    // unchecked here. Every other line's control is checked.
    enum class Arquivo { Exportacao, Declaracao };

    static void Importar(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id, const std::string& caminho,
                         Arquivo arquivo);
};
