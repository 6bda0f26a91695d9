#pragma once
// A child process that makes the given files and holds the lock on each (TravaArquivo::Criar)
// until Terminar or the object goes. It stands for a writer in another PID namespace or on
// another machine: the names may name any process, only the lock tells that it runs. With
// Modo::Tomar it locks files already there instead, whatever they say; with Modo::Assinar it
// locks them, made when absent, and writes its own "pid.start" line in each, as an owner does.
// Where the file system refuses flock, only that line holds a file (while the child runs).

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "model/util/DonoProcesso.h"
#include "model/util/TravaArquivo.h"

class ProcessoTravando {
public:
    enum class Modo { Criar, Tomar, Assinar };

    explicit ProcessoTravando(const std::vector<std::string>& arquivos = {}, Modo modo = Modo::Criar)
    {
        int canal[2];
        if (::pipe(canal) != 0) {
            ADD_FAILURE() << "pipe";
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(canal[0]);
            const std::string dono = DonoProcesso::Proprio().Texto();
            std::vector<TravaArquivo> travas(arquivos.size());
            for (size_t i = 0; i < arquivos.size(); ++i) {
                const TravaArquivo::Resultado r = modo == Modo::Criar ? travas[i].Criar(arquivos[i])
                                                  : travas[i].Tomar(arquivos[i], {}, modo == Modo::Assinar);
                const bool semFlock = r == TravaArquivo::Resultado::SemSuporte ||
                                      (r == TravaArquivo::Resultado::Falhou && errno == ENOLCK);
                if (r != TravaArquivo::Resultado::Obtida && !(semFlock && modo == Modo::Assinar)) ::_exit(1);
                if (modo == Modo::Assinar) {
                    std::ofstream arquivo(arquivos[i]);
                    arquivo << dono << "\n";
                    arquivo.close();
                    if (!arquivo) ::_exit(1);
                }
            }
            if (::write(canal[1], dono.data(), dono.size()) != static_cast<ssize_t>(dono.size())) ::_exit(2);
            ::close(canal[1]);
            for (;;) ::pause();
        }
        ::close(canal[1]);
        char lido[64] = {};
        const bool pronto = ::read(canal[0], lido, sizeof lido - 1) > 0 && DonoProcesso::Ler(lido, dono_);
        ::close(canal[0]);
        if (!pronto) ADD_FAILURE() << "o processo não travou os arquivos";
    }
    ~ProcessoTravando() { Terminar(); }
    ProcessoTravando(const ProcessoTravando&) = delete;
    ProcessoTravando& operator=(const ProcessoTravando&) = delete;

    // The child as it names itself.
    const DonoProcesso& Dono() const { return dono_; }
    // Kills the child and waits for it: its locks are free afterwards.
    void Terminar()
    {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    DonoProcesso dono_;
};
