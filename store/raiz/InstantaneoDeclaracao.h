#pragma once
// The stored state of one declaration, kept aside before a change that must be all or nothing
// (a restore, an import over it). On the disk:
//  - "<id>.anterior": the kept state, the declaration's folder moved aside whole (a rename,
//    which needs no space on the disk), or an empty folder when there was no declaration. It is
//    complete only when it holds the marker file, which is written into the folder before the
//    folder is moved (or into the empty folder once it is made), so no partial copy ever bears it;
//  - "<id>.descarte…": a kept state the change no longer needs, being deleted.
// Success is one rename, "<id>.anterior" to a discard name, and a sync of the data folder; the
// deletion that follows may fail or be cut short without bringing anything back. At start
// (ArrumarPendentes) a complete kept state replaces what an unfinished change left; an
// incomplete one and the discard folders are deleted, never put back.
// While a kept state is on the disk, only the change that made it writes that declaration: the
// root repository refuses to open or create it for anyone else (HaGuardada), so what the start
// replaces is always what the change wrote, never a declaration typed after it ended.

#include <string>

#include "model/comum/IdDeclaracao.h"
#include "model/declaracao/IGuardaDeclaracao.h"

class RepositorioKIRUXML;

class InstantaneoDeclaracao : public IGuardaDeclaracao {
public:
    // The documents in memory are written first, so the folder holds the whole state; then it
    // is kept aside. A folder kept aside by a change that never ended raises before anything is
    // touched, as does an identifier that is not eleven digits.
    InstantaneoDeclaracao(RepositorioKIRUXML& raiz, const IdDeclaracao& id);
    ~InstantaneoDeclaracao() override;
    InstantaneoDeclaracao(const InstantaneoDeclaracao&) = delete;
    InstantaneoDeclaracao& operator=(const InstantaneoDeclaracao&) = delete;

    void Confirmar() override;
    // Also puts the declaration index back as it was.
    void Repor() override;

    bool Existia() const { return existia_; }

    // A complete kept state of this declaration is on the disk: a change is under way (here or
    // in another instance) or ended without putting it back; the next start with the lock will.
    static bool HaGuardada(const IdDeclaracao& id);

    // At start, before the store is built and only while the single-instance lock is held
    // (FabricaKIRU::ArrumarPartida): what changes that never ended left behind in the data
    // folder is settled (see above).
    static void ArrumarPendentes();

private:
    RepositorioKIRUXML& raiz_;
    IdDeclaracaoPtr id_;
    std::string pasta_;
    std::string guarda_;
    std::string indice_;
    bool existia_ = false;
    bool pendente_ = false;  // kept aside, neither confirmed nor put back
};
