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
    // Deletes what saves interrupted by a crash or a kill left behind: the temporary files of
    // the program's folder, the data folder and every declaration folder. Call it once at
    // start, while holding the single-instance lock and before the facade is built; returns
    // the number of files deleted.
    static int RemoverTemporariosAbandonados();
    // Builds every repository, registry and controller and sets the controllers into the facade.
    static void ConfigurarFachada(FachadaKIRU& fachada);
};
