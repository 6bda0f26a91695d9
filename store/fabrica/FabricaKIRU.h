#pragma once
// The composition root: the one place where the store's repositories, the registries and the
// controllers are made and wired into the facade.

#include <memory>

class FachadaKIRU;
class IFachadaKIRU;

class FabricaKIRU {
public:
    // The process-wide facade; the first call builds the whole model over the store.
    static std::shared_ptr<IFachadaKIRU> ObterFachada();
    // Builds every repository, registry and controller and sets the controllers into the facade.
    static void ConfigurarFachada(FachadaKIRU& fachada);
};
