#pragma once
// The system calls of the whole-file writes and of the file locks (every owner's: TravaArquivo),
// and the reads of /proc that tell whether an owner's PID namespace still has processes
// (DonoProcesso), in one place so that tests can replace them to make one of them fail or to
// behave as another file system or another machine does (SistemaArquivos()).

#include <cstdio>
#include <dirent.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

// renameat2 with RENAME_NOREPLACE; where the file system lacks it, a rename done only while
// nothing stands at `para` (not atomic there).
int RenomearSemSubstituir(const char* de, const char* para);
// Reads at most `tamanho` bytes from the start of the file; how many, or -1 (errno).
ssize_t LerInicio(const char* caminho, char* dados, size_t tamanho);

struct ChamadasSistema {
    int (*abrir)(const char* caminho, int flags, mode_t modo);
    ssize_t (*escrever)(int fd, const void* dados, size_t tamanho);
    int (*sincronizar)(int fd);
    int (*fechar)(int fd);
    int (*renomear)(const char* de, const char* para);
    int (*remover)(const char* caminho) = ::remove;  // a file or an empty folder
    int (*travar)(int fd, int operacao) = ::flock;
    // A rename that never replaces what stands at `para` (EEXIST then).
    int (*renomearNovo)(const char* de, const char* para) = RenomearSemSubstituir;
    // Empties a file open for writing (an owner file whose change has ended).
    int (*truncar)(int fd, off_t tamanho) = ::ftruncate;
    // /proc: the namespace a process is in ("/proc/<pid>/ns/pid", followed), the folder of
    // processes, and a process's "status". `estado` also looks at a kept declaration's document.
    int (*estado)(const char* caminho, struct stat* info) = ::stat;
    DIR* (*abrirPasta)(const char* caminho) = ::opendir;
    ssize_t (*ler)(const char* caminho, char* dados, size_t tamanho) = LerInicio;
};

ChamadasSistema& SistemaArquivos();
