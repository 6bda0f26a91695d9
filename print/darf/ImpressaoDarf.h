#pragma once
// The bar-code payment slip of one quota: fills the slip library's seventeen texts through the
// facade and has it printed.

#include <memory>

#include "model/comum/IdDeclaracao.h"
#include "print/relatorio/SaidaRelatorio.h"

class IFachadaKIRU;

class ImpressaoDarf {
public:
    // True when the library printed the slip.
    static bool Imprimir(int quota, const IdDeclaracaoPtr& id, std::shared_ptr<IFachadaKIRU> fachada,
                         const DestinoRelatorio& destino = {});
};
