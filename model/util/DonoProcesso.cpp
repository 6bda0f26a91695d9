#include "model/util/DonoProcesso.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

bool Digitos(std::string_view texto)
{
    // At most 19 digits: every such number fits the conversions below.
    return !texto.empty() && texto.size() <= 19 && texto.find_first_not_of("0123456789") == std::string_view::npos;
}

// The state letter and the start time of a process from /proc; false when it has no entry.
bool LerStat(pid_t pid, char& estado, unsigned long long& inicio)
{
    std::ifstream arquivo("/proc/" + std::to_string(pid) + "/stat");
    std::string linha;
    if (!std::getline(arquivo, linha)) return false;
    // The command name, in parentheses, may hold blanks and parentheses itself.
    const size_t fecha = linha.rfind(')');
    if (fecha == std::string::npos) return false;
    std::istringstream campos(linha.substr(fecha + 1));
    std::string campo;
    // Field 3 is the state; field 22 the start time.
    for (int numero = 3; campos >> campo; ++numero) {
        if (numero == 3) estado = campo.empty() ? '?' : campo[0];
        if (numero == 22) {
            if (!Digitos(campo)) return false;
            inicio = std::stoull(campo);
            return true;
        }
    }
    return false;
}

}  // namespace

DonoProcesso DonoProcesso::Proprio()
{
    const auto ler = [] {
        DonoProcesso dono;
        dono.pid = ::getpid();
        char estado = 0;
        if (!LerStat(dono.pid, estado, dono.inicio)) dono.inicio = 0;
        return dono;
    };
    static const DonoProcesso proprio = ler();
    // A child made by fork is another process.
    return proprio.pid == ::getpid() ? proprio : ler();
}

std::string DonoProcesso::Texto() const { return std::to_string(pid) + "." + std::to_string(inicio); }

bool DonoProcesso::Ler(std::string_view texto, DonoProcesso& dono)
{
    while (!texto.empty() && (texto.back() == '\n' || texto.back() == ' ')) texto.remove_suffix(1);
    const size_t ponto = texto.find('.');
    if (ponto == std::string_view::npos) return false;
    const std::string_view pid = texto.substr(0, ponto);
    const std::string_view inicio = texto.substr(ponto + 1);
    if (!Digitos(pid) || pid.size() > 9 || !Digitos(inicio)) return false;
    dono.pid = static_cast<pid_t>(std::stol(std::string(pid)));
    dono.inicio = std::stoull(std::string(inicio));
    return dono.pid > 0;
}

bool DonoProcesso::Executando() const
{
    if (pid <= 0) return false;
    char estado = 0;
    unsigned long long inicioAtual = 0;
    if (LerStat(pid, estado, inicioAtual)) {
        // A process that has ended but not yet been waited for no longer acts.
        if (estado == 'Z' || estado == 'X') return false;
        return inicio == 0 || inicioAtual == inicio;
    }
    // No entry to read: the process is gone, unless /proc hides it from this user.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}
