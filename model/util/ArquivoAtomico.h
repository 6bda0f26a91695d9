#pragma once
// Whole-file writes that never leave half a file: the content goes to a temporary file
// in the same folder ("<name>.tmp<pid>.<start>-<n>", mode 0600), is flushed to disk and then
// renamed over the target; the folder is synced after the rename. The writer holds an
// exclusive kernel lock on its temporary file (TravaArquivo) from before anyone can take it up
// to the rename, so whoever can take that lock knows the writer has ended, whatever PID
// namespace or machine it ran in. A process killed in between leaves its temporary file
// behind: RemoverTemporarios clears it at a later start. The name's owner (DonoProcesso) is
// read only where the file system refuses the lock.

#include <cstdio>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "model/util/ChamadasSistema.h"
#include "model/util/TravaArquivo.h"

class ArquivoAtomico {
public:
    static int RenomearSemSubstituir(const char* de, const char* para) { return ::RenomearSemSubstituir(de, para); }

    // False (and the old file untouched) when any step fails.
    static bool Gravar(const std::string& caminho, std::string_view conteudo);
    // As Gravar, and the file written stays locked by `trava` (its caller's until it lets it go),
    // so that whoever looks at it as a leftover finds it held.
    static bool Gravar(const std::string& caminho, std::string_view conteudo, TravaArquivo& trava);
    // The whole file; false when it cannot be read.
    static bool Ler(const std::string& caminho, std::string& conteudo);

    // Creates the folder with mode 0700 and syncs its parent; true when it exists afterwards.
    static bool CriarPasta(const std::string& pasta);
    static bool SincronizarPasta(const std::string& pasta);
    // Deletes the folder and everything below it (symbolic links are removed, never followed);
    // true when nothing of it is left.
    static bool RemoverArvore(const std::string& pasta);
    // What stands at `caminho` as one of Gravar's temporary files: none (another name, or not a
    // regular file); one still being written (its lock held, or, where the file system refuses
    // the lock, its owner running: this process included; also one that cannot be opened to
    // tell, or whose owner is of another PID namespace); one whose writer has ended.
    enum class Temporario { Nao, EmUso, Abandonado };
    // Whether the name (or the last part of a path) has the form of Gravar's temporary files.
    static bool NomeTemporario(std::string_view nome);
    // Who holds the file at `caminho`, as its name says, for TravaArquivo::Tomar where the file
    // system refuses flock: the writer of one of Gravar's temporary files (or of another file
    // named in their form); no process for any other name.
    static TravaArquivo::Nomeado Escritor(std::string_view caminho);
    static Temporario TipoTemporario(const std::string& caminho);
    // Deletes `caminho` when it is an Abandonado temporary file, holding its lock meanwhile so
    // no writer can take it up; a deletion that fails is logged. True when it was deleted.
    static bool RemoverAbandonado(const std::string& caminho);
    // Deletes the Abandonado temporary files Gravar left in the folder (not below it); the number
    // deleted. A folder that cannot be read is logged.
    static int RemoverTemporarios(const std::string& pasta);

    // Who hears of a leftover that could not be settled (the log sets itself here: it reads the
    // settings, which are written through this class); none: nobody.
    using OuvinteFalha = void (*)(const std::string& linha);
    static void DefinirOuvinteFalha(OuvinteFalha ouvinte);
};
