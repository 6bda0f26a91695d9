#pragma once
// The stored state of one declaration, kept aside before a change that must be all or nothing
// (a restore, an import over it). Names in the data folder, for a declaration "<id>":
//  - "<id>"               the declaration: a folder, or a link to one (moved as a link, never
//                         followed; nothing is ever written into it by this protocol);
//  - "<id>.preparo<n>"    where a change makes its kept state: the owner file only;
//  - "<id>.anterior"      the kept state, which appears only whole, with its locked owner:
//      "dono"             the owner file, "<pid>.<start>" of the process (DonoProcesso);
//      "dono.<pid>.<start>" an owner file being made (or, without flock, a claim);
//      "declaracao"       what stood at "<id>", moved in by one rename (an empty folder when
//                         nothing stood there);
//      "guarda-completa"  the marker, written last: the change may write "<id>" only after it;
//  - "<id>.descarte<n>"   a confirmed change's old state, being deleted.
//
// Who owns a kept state is known from the kernel: the owner holds an exclusive flock on its
// owner file from the moment the file is made (under "dono.<pid>.<start>" in the staging folder,
// renamed "dono", then the folder renamed "<id>.anterior" without replacing anything) to the
// end of its change. A process that takes that lock (TravaArquivo::Tomar) knows that the owner,
// and any claimer before it, has ended, and is the one claimer while it holds it; a held lock
// means the change (or a claimer) runs, in another process or another store of this one (a file
// this process holds is never opened again: where locks belong to the process, as on NFS, that
// would let the lock go). What the owner file says does not matter then.
//
// The states, and what each one does (one routine, Devolver, puts a kept state back for the
// owner's roll-back and for a claimer; a start claims with Reivindicar):
//
//  "<id>.anterior" holds         | owner (holds the lock)        | claimer (took the lock)   | a start
//  ------------------------------+-------------------------------+---------------------------+-----------------------
//  dono, declaracao              | moved in, marker not yet      | declaracao back to "<id>" | lock held: leaves it
//                                | written: Repor = Devolver     | unless something stands   | ("em andamento");
//                                |                               | there (not the change's:  | free: claims it and
//                                |                               | stops, logs)              | runs Devolver
//  dono, declaracao, marker      | writes "<id>"; Confirmar      | what stands at "<id>" (the| same
//                                | renames the folder to a       | change's writing) goes,   |
//                                | discard name; Repor=Devolver  | declaracao back, marker.. |
//  dono, marker                  | (Devolver cut short after the | marker goes, then the rest| same
//                                | declaration went back)        | and dono, rmdir           |
//  dono (and leftovers)          | (cut short later)             | leftovers, dono, rmdir    | same
//  no dono; declaracao or marker | -                             | -                         | adopts it: a locked
//   (only by tampering)          |                               |                           | owner file put in place
//                                |                               |                           | without replacing (one
//                                |                               |                           | adopter wins), then as
//                                |                               |                           | claimer
//  no dono; nothing of a         | -                             | -                         | unlocked leftovers go,
//   declaration                  |                               |                           | then rmdir
//  "dono" is a folder            | -                             | -                         | rmdir'd when empty,
//                                |                               |                           | logged; then as no dono
//  "<id>.preparo<n>"             | makes it, its owner file,     | -                         | owner file held: leaves
//                                | then renames it into place    |                           | it; free: removed, then
//                                |                               |                           | rmdir (an empty one too:
//                                |                               |                           | its change, if it runs,
//                                |                               |                           | starts again elsewhere)
//  "<id>.descarte<n>"            | deletes it after Confirmar    | -                         | dono held: leaves it;
//                                |                               |                           | free or absent: deleted
//
// Each step of Devolver can be cut short by a kill: the next claimer resumes from what it finds.
// A folder that holds nothing of a declaration goes only by rmdir, never a recursive delete of
// what was not claimed. While a kept state exists only its change writes that declaration: the
// root repository refuses to open, create or delete it for anyone else (Situacao).
//
// Where the file system refuses flock, TravaArquivo::Tomar falls back on the process named in
// the owner file ("dono"'s content, or the name "dono.<pid>.<start>"), which does not hold across
// PID namespaces; a claim is then exclusive because it is a rename of the ended owner's file to
// "dono.<claimer>" (one rename of one name succeeds once), and that claim file is removed last.

#include <string>

#include "model/comum/IdDeclaracao.h"
#include "model/declaracao/IGuardaDeclaracao.h"
#include "model/util/TravaArquivo.h"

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

    enum class Guarda {
        Nenhuma,
        EmAndamento,  // its change (or a claimer) runs, in another program or another store
        Parada,       // its change ended without putting it back: the next start will
    };
    static Guarda Situacao(const IdDeclaracao& id);

    // At start, before the store is built: the kept states whose owner has ended are put back,
    // staging folders of ended changes and discard folders deleted. Returns how many
    // declarations it put back.
    static int ArrumarPendentes();

private:
    RepositorioKIRUXML& raiz_;
    IdDeclaracaoPtr id_;
    std::string pasta_;
    std::string guarda_;
    std::string indice_;
    TravaArquivo trava_;      // on the owner file, to the end of the change
    bool pendente_ = false;  // kept aside, neither confirmed nor put back
};
