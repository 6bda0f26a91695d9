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
    // Settles what a run stopped by a crash or a kill left behind: deletes the temporary files
    // of interrupted saves (in the program's folder, the data folder and every declaration
    // folder) and puts back the declarations kept aside by changes that never ended
    // (InstantaneoDeclaracao::ArrumarPendentes); each only once its owner has ended, so what a
    // running program is in the middle of stays, with or without the single-instance lock. Call it
    // once at start, before the facade is built. Returns the number of temporary files deleted.
    static int ArrumarPartida();
    // Builds every repository, registry and controller and sets the controllers into the facade.
    static void ConfigurarFachada(FachadaKIRU& fachada);
};
