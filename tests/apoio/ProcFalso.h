#pragma once
// While alive, the reads of /proc that tell whether a PID namespace still has processes
// (SistemaArquivos: estado, abrirPasta, ler) see a machine the test makes up: the processes it
// lists, each in a namespace or, as another user's, with a namespace that cannot be read and the
// numbers its status gives ("NSpid:"), and this process's own namespace (the host's at first).
// Process 1 stands in the host's namespace. Any other path is read as it is. One at a time.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <sys/stat.h>

#include "model/util/ChamadasSistema.h"
#include "tests/apoio/PastaTemporaria.h"

class ProcFalso {
public:
    // The inode of the host's PID namespace.
    static constexpr unsigned long long kHospedeiro = 0xEFFFFFFCULL;

    ProcFalso() : anteriores_(SistemaArquivos())
    {
        Ativo() = this;
        Processo(1, kHospedeiro);
        SistemaArquivos().estado = Estado;
        SistemaArquivos().abrirPasta = AbrirPasta;
        SistemaArquivos().ler = Ler;
    }
    ~ProcFalso()
    {
        SistemaArquivos() = anteriores_;
        Ativo() = nullptr;
    }
    ProcFalso(const ProcFalso&) = delete;
    ProcFalso& operator=(const ProcFalso&) = delete;

    // A process `pid` in the namespace `espaco`.
    void Processo(int pid, unsigned long long espaco)
    {
        processos_[pid] = {espaco, 0, ""};
        pasta_.Gravar(std::to_string(pid), "");
    }
    // Another user's process: its namespace cannot be read; its status gives `nspid`.
    void Alheio(int pid, const std::string& nspid)
    {
        processos_[pid] = {0, EACCES, nspid};
        pasta_.Gravar(std::to_string(pid), "");
    }
    void Terminar(int pid)
    {
        processos_.erase(pid);
        std::remove(pasta_.Arquivo(std::to_string(pid)).c_str());
    }
    // This process's namespace.
    void Proprio(unsigned long long espaco) { proprio_ = espaco; }
    // /proc cannot be listed.
    void SemListagem() { semListagem_ = true; }

private:
    struct Entrada {
        unsigned long long espaco;
        int erro;           // of the look at its namespace, 0 when it can be read
        std::string nspid;  // with erro: the numbers of its status line
    };

    static ProcFalso*& Ativo()
    {
        static ProcFalso* ativo = nullptr;
        return ativo;
    }
    // The process "/proc/<pid>/<resto>" names, "self" as 0; -1 for any other path.
    static int DoProc(const std::string& caminho, const std::string& resto)
    {
        const std::string prefixo = "/proc/";
        if (caminho.rfind(prefixo, 0) != 0 || caminho.size() <= prefixo.size() + resto.size() ||
            caminho.compare(caminho.size() - resto.size(), resto.size(), resto) != 0)
            return -1;
        const std::string nome = caminho.substr(prefixo.size(), caminho.size() - prefixo.size() - resto.size());
        if (nome == "self") return 0;
        if (nome.find_first_not_of("0123456789") != std::string::npos || nome.size() > 9) return -1;
        return std::stoi(nome);
    }
    static int Estado(const char* caminho, struct stat* info)
    {
        const int pid = DoProc(caminho, "/ns/pid");
        if (pid < 0) return ::stat(caminho, info);
        ProcFalso& proc = *Ativo();
        std::memset(info, 0, sizeof *info);
        if (pid == 0) {
            info->st_ino = proc.proprio_;
            return 0;
        }
        const auto it = proc.processos_.find(pid);
        if (it == proc.processos_.end() || it->second.erro != 0) {
            errno = it == proc.processos_.end() ? ENOENT : it->second.erro;
            return -1;
        }
        info->st_ino = it->second.espaco;
        return 0;
    }
    static DIR* AbrirPasta(const char* caminho)
    {
        ProcFalso& proc = *Ativo();
        if (std::string(caminho) != "/proc") return ::opendir(caminho);
        if (proc.semListagem_) {
            errno = EACCES;
            return nullptr;
        }
        return ::opendir(proc.pasta_.Caminho().c_str());
    }
    static ssize_t Ler(const char* caminho, char* dados, size_t tamanho)
    {
        const int pid = DoProc(caminho, "/status");
        if (pid <= 0) return LerInicio(caminho, dados, tamanho);
        ProcFalso& proc = *Ativo();
        const auto it = proc.processos_.find(pid);
        if (it == proc.processos_.end()) {
            errno = ENOENT;
            return -1;
        }
        const std::string status = "Name:\tx\nPid:\t" + std::to_string(pid) + "\nNSpid:\t" + it->second.nspid + "\n";
        const size_t n = std::min(tamanho, status.size());
        std::memcpy(dados, status.data(), n);
        return static_cast<ssize_t>(n);
    }

    ChamadasSistema anteriores_;
    PastaTemporaria pasta_;
    std::map<int, Entrada> processos_;
    unsigned long long proprio_ = kHospedeiro;
    bool semListagem_ = false;
};
