#pragma once
// The stored state of one declaration, kept aside before a change that must be all or nothing
// (a restore, an import over it). On the disk, in the data folder:
//  - "<id>.anterior/": a folder of the program's own, made for the change, holding
//      "dono"            the owner of the change (DonoProcesso), written first;
//      "declaracao"      the declaration's folder moved in whole by one rename (a link in the
//                        declaration's place is moved as a link, never followed), or an empty
//                        folder when there was no declaration;
//      "guarda-completa" the marker, written last: only with it is the kept state complete, and
//                        only then may what stands under "<id>" be replaced by it;
//  - "<id>.descarte…": a kept state the change no longer needs, being deleted.
// Nothing is ever written into the declaration's folder itself, so a folder that is a link to
// one elsewhere receives nothing.
// Success is one rename, "<id>.anterior" to a discard name, and a sync of the data folder; the
// deletion that follows may fail or be cut short without bringing anything back.
// Putting a kept state back (the change's own roll-back, or ArrumarPendentes) first claims it:
// "dono" is renamed "reposicao-<owner>", which only one process can do; then what stands under
// "<id>" goes (only when the kept state is complete), "declaracao" goes back to "<id>" and the
// rest is deleted. Every step can be cut short: a later attempt picks the work up from the claim.
// A kept state is settled only by its owner or once its owner has ended (a claim once its
// claimer has ended), never while the process that made it still runs. While one is on the disk,
// only the change that made it writes that declaration: the root repository refuses to open or
// create it for anyone else (Situacao), so what is put back always replaces what the change wrote.

#include <string>

#include "model/comum/IdDeclaracao.h"
#include "model/declaracao/IGuardaDeclaracao.h"

class RepositorioKIRUXML;

class InstantaneoDeclaracao : public IGuardaDeclaracao {
public:
    // The documents in memory are written first, so the folder holds the whole state; then it
    // is kept aside. A kept state already on the disk raises before anything is touched, as does
    // an identifier that is not eleven digits.
    InstantaneoDeclaracao(RepositorioKIRUXML& raiz, const IdDeclaracao& id);
    ~InstantaneoDeclaracao() override;
    InstantaneoDeclaracao(const InstantaneoDeclaracao&) = delete;
    InstantaneoDeclaracao& operator=(const InstantaneoDeclaracao&) = delete;

    void Confirmar() override;
    // Also puts the declaration index back as it was. Deletes nothing when the kept state is no
    // longer this change's own.
    void Repor() override;

    bool Existia() const { return existia_; }

    enum class Guarda {
        Nenhuma,
        EmAndamento,  // its change runs, in another program (or another store of this one)
        Parada,       // its change ended without putting it back: the next start will
    };
    static Guarda Situacao(const IdDeclaracao& id);

    // At start, before the store is built: the kept states whose owner has ended are put back,
    // the discard folders deleted. `comTrava`: this start holds the single-instance lock; only
    // then are the kept states of the older form settled, which name no owner ("<id>.anterior"
    // holding the files and an empty marker), as the program that made them did.
    // Returns how many declarations it put back.
    static int ArrumarPendentes(bool comTrava = true);

private:
    RepositorioKIRUXML& raiz_;
    IdDeclaracaoPtr id_;
    std::string pasta_;
    std::string guarda_;
    std::string indice_;
    bool existia_ = false;
    bool pendente_ = false;  // kept aside, neither confirmed nor put back
};
