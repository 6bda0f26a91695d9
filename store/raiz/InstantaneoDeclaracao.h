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
// owner's roll-back and for a claimer; a start claims with Reivindicar). Situacao tells the root
// repository which of them a CPF waits on: its change running (EmAndamento), one whose change
// this process cannot see (Incerta), one the next start settles (Parada), or one no start settles
// (Bloqueada, marked "*": someone must look at the folder).
//
//  "<id>.anterior" holds         | owner (holds the lock)        | claimer (took the lock)   | a start
//  ------------------------------+-------------------------------+---------------------------+-----------------------
//  dono                          | just renamed into place:      | leftovers, dono, rmdir    | lock held: leaves it
//                                | moves "<id>" in next          |                           | ("em andamento");
//                                |                               |                           | free: claims it and
//                                |                               |                           | runs Devolver (a write
//                                |                               |                           | held: gives it up)
//  dono, declaracao              | moved in, marker not yet      | declaracao back to "<id>" | same
//                                | written: Repor = Devolver     | unless something stands   |
//                                |                               | there (not the change's:  |
//                                |                               | stops, logs; *)           |
//  dono, declaracao, marker      | writes "<id>"; Confirmar      | what stands at "<id>" (the| same
//                                | renames the folder to a       | change's writing) goes,   |
//                                | discard name; Repor=Devolver  | declaracao back, marker.. |
//  dono, marker                  | (Devolver cut short after the | marker goes, then the rest| same
//                                | declaration went back)        | and dono, rmdir           |
//  dono and leftovers            | (cut short later)             | leftovers, dono, rmdir;   | same
//                                |                               | a leftover that stays     |
//                                |                               | keeps dono: stops         |
//  no dono; declaracao or marker | (its owner file deleted: one  | -                         | a write running under
//                                | deletion suffices) writes and |                           | "<id>" or in it (a file
//                                | deletes nothing more: it fails|                           | held): leaves it all;
//                                |                               |                           | else adopts it: a
//                                |                               |                           | locked owner file put
//                                |                               |                           | in place without
//                                |                               |                           | replacing (one adopter
//                                |                               |                           | wins), then as claimer
//  no dono; nothing of a         | -                             | -                         | nothing held: what is
//   declaration                  |                               |                           | left goes (a folder in
//                                |                               |                           | it only when empty:
//                                |                               |                           | else *), then rmdir
//  "dono" an empty folder        | -                             | -                         | rmdir'd, logged; then
//                                |                               |                           | as no dono
//  "dono" a link, a FIFO, a      | -                             | -                         | leaves it, logged (*)
//   folder with something in it  |                               |                           |
//  dono whose lock cannot be told| -                             | -                         | leaves it, logged (*)
//  without flock, dono (or a     | -                             | -                         | leaves it, logged
//   claim) of a process of       |                               |                           | (Incerta: a start in
//   another PID namespace that   |                               |                           | that namespace does,
//   has not been seen to end (or |                               |                           | or any once that file
//   of an unknown one; any, to a |                               |                           | is removed); one whose
//   start that cannot read its   |                               |                           | namespace has ended:
//   own)                         |                               |                           | as an ended owner's
//  "<id>.anterior" not a folder  | -                             | -                         | leaves it, logged (*)
//  "<id>.preparo<n>"             | makes it, its owner file,     | -                         | owner file held: leaves
//                                | then renames it into place    |                           | it; free: removed, then
//                                |                               |                           | rmdir (an empty one too:
//                                |                               |                           | its change, if it runs,
//                                |                               |                           | starts again elsewhere)
//  "<id>.descarte<n>"            | deletes it after Confirmar    | -                         | dono held: leaves it;
//                                |                               |                           | free or absent: deleted
//
// Any claimer, before it touches anything, leaves everything when a file under "<id>" or in the
// kept state (other than an owner file) is held: a change whose owner file went still writes
// there. It gives its claim up then as it found it (Soltar), as it does when its put-back stops;
// an owner file it adopted stays then, naming no process, and the next start resumes from it.
// Such a change writes in "<id>" only through NaPasta, which holds a file there locked
// while it checks that the kept state is still its own and writes: either the claimer sees that
// file, or the change sees the kept state taken and stops.
//
// Each step of Devolver can be cut short by a kill: the next claimer resumes from what it finds.
// A folder that holds nothing of a declaration goes only by rmdir, never a recursive delete of
// what was not claimed. While a kept state exists only its change writes that declaration: the
// root repository refuses to open, create or delete it for anyone else (Situacao).
//
// Where the file system refuses flock, "held" in the table means that the process the file
// names runs (TravaArquivo::Nomeado): an owner file by its content ("dono") or its name
// ("dono.<pid>.<start>"); a save's temporary file, and a change's lock file in "<id>"
// ("alteracao.tmp<pid>.<start>-<n>"), by their names; any other file (the declaration's own)
// names no process and is never held. Process numbers do not hold across machines; a process of
// another PID namespace (a sandbox's) has ended once no process of this machine is in that
// namespace, which only the host's namespace can tell (DonoProcesso). A process that cannot read
// its own namespace (its /proc missing or covered) tells no owner's end: every one is Incerta to
// it; and the owners it writes name an unknown namespace, Incerta to every reader. A change that
// ends leaving its kept state (its put-back failed) empties its owner file first, so that the file
// names no process; when it cannot, the file still names this process, which no longer holds it
// open: this process takes it for ended too (TravaArquivo::Nomeado), unless it cannot read its own
// namespace. A claim is then exclusive because it is a
// rename of the ended owner's file to "dono.<claimer>" (one rename of one name succeeds once).
// The claim stands for "dono" in the table: it is removed last, a claimer that leaves the kept
// state unsettled (a write runs, or its put-back stops) renames it back, so the owner file keeps
// its name, and a claim whose claimer was killed is claimed again, whatever is left. An owner (or
// an adopter) whose change ends with its owner file still on the disk empties that file before
// letting it go: it names no process then, and counts as ended even while this program runs.

#include <functional>
#include <string>
#include <utility>
#include <vector>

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
        Incerta,      // without flock, its change (or a claimer) is named by a process this one
                      // cannot see (another PID namespace that has not been seen to end, as
                      // from a sandbox or for another machine's, or an unknown one; any, when
                      // this process cannot read its own): a start where it ran settles it, and
                      // so does any start once that owner file is removed
        Parada,       // its change ended without putting it back: the next start will
        Bloqueada,    // no start puts it back: someone must look at the folder "<id>.anterior"
    };
    // With Incerta, `arquivoDono` gets the owner file (or claim) that names that process.
    static Guarda Situacao(const IdDeclaracao& id, std::string* arquivoDono = nullptr);

    // Runs `acao`, which writes or deletes files in the declaration's folder, only while the kept
    // state is still this change's own; raises otherwise. That is checked while a file in that
    // folder is held locked, so a start that takes the kept state meanwhile finds the change at
    // work and leaves everything.
    void NaPasta(const std::function<void()>& acao) const;

    // The declarations kept aside on the disk ("<id>.anterior" folders): each one's identifier
    // and its DEC document as it was kept (a path; nothing may stand there: none was kept). Such
    // a declaration is listed even while nothing stands at its own name.
    static std::vector<std::pair<std::string, std::string>> Guardadas();

    // At start, before the store is built: the kept states whose owner has ended are put back,
    // staging folders of ended changes and discard folders deleted. Returns how many
    // declarations it put back.
    static int ArrumarPendentes();

private:
    // Whether the owner file in the kept state is still the one this change holds.
    bool Propria() const;

    RepositorioKIRUXML& raiz_;
    IdDeclaracaoPtr id_;
    std::string pasta_;
    std::string guarda_;
    std::string indice_;
    TravaArquivo trava_;      // on the owner file, to the end of the change
    bool pendente_ = false;  // kept aside, neither confirmed nor put back
};
