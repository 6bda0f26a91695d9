#pragma once
// Whole-file writes that never leave half a file: the content goes to a temporary file
// in the same folder ("<name>.tmp<pid>.<start>-<n>", mode 0600, named after its owner: see
// DonoProcesso), is flushed to disk and then renamed over the target; the folder is synced after
// the rename. A process killed in between leaves its temporary file behind: RemoverTemporarios
// clears them at a later start, once their owner has ended.

#include <cstdio>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/types.h>

class ArquivoAtomico {
public:
    // The system calls of a write; tests replace them to make one of them fail.
    struct Chamadas {
        int (*abrir)(const char* caminho, int flags, mode_t modo);
        ssize_t (*escrever)(int fd, const void* dados, size_t tamanho);
        int (*sincronizar)(int fd);
        int (*fechar)(int fd);
        int (*renomear)(const char* de, const char* para);
        int (*remover)(const char* caminho) = ::remove;  // a file or an empty folder
        int (*travar)(int fd, int operacao) = ::flock;
        // A rename that never replaces what stands at `para` (EEXIST then).
        int (*renomearNovo)(const char* de, const char* para) = RenomearSemSubstituir;
    };
    static Chamadas& Sistema();
    // renameat2 with RENAME_NOREPLACE; where the file system lacks it, a rename done only while
    // nothing stands at `para` (not atomic there).
    static int RenomearSemSubstituir(const char* de, const char* para);

    // False (and the old file untouched) when any step fails.
    static bool Gravar(const std::string& caminho, std::string_view conteudo);
    // The whole file; false when it cannot be read.
    static bool Ler(const std::string& caminho, std::string& conteudo);

    // Creates the folder with mode 0700 and syncs its parent; true when it exists afterwards.
    static bool CriarPasta(const std::string& pasta);
    static bool SincronizarPasta(const std::string& pasta);
    // Deletes the folder and everything below it (symbolic links are removed, never followed);
    // true when nothing of it is left.
    static bool RemoverArvore(const std::string& pasta);
    // What a file name says of Gravar's temporary files: none; one of the older form, which names
    // no owner; one whose owner still runs (this process included); one whose owner has ended.
    enum class Temporario { Nao, SemDono, EmUso, Abandonado };
    static Temporario TipoTemporario(std::string_view nome);
    // Deletes the temporary files Gravar left in the folder (not below it) whose owner has
    // ended; the number deleted. A running process's files stay, this one's included. Files of
    // the older form "<name>.tmp<pid>-<n>" name no start time: they go only with `semDono`, which
    // a caller passes only while no other process of the program can be writing there.
    static int RemoverTemporarios(const std::string& pasta, bool semDono = false);
};
