#include "model/util/DonoProcesso.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "model/util/ChamadasSistema.h"

namespace {

bool Digitos(std::string_view texto)
{
    // At most 19 digits: every such number fits the conversions below.
    return !texto.empty() && texto.size() <= 19 && texto.find_first_not_of("0123456789") == std::string_view::npos;
}

// The first PID namespace, the host's, has this fixed number. Written in an owner's text (where
// the host's is written as none) it names an unknown namespace.
constexpr unsigned long long kEspacoInicial = 0xEFFFFFFCULL;
static_assert(kEspacoInicial == DonoProcesso::kEspacoDesconhecido);

// The state letter and the start time of a process from /proc ("self" for this one, whatever
// number /proc gives it); false when it has no entry. `numero` gets the number /proc shows.
bool LerStat(const std::string& pid, char& estado, unsigned long long& inicio, std::string* numero = nullptr)
{
    std::ifstream arquivo("/proc/" + pid + "/stat");
    std::string linha;
    if (!std::getline(arquivo, linha)) return false;
    if (numero) *numero = linha.substr(0, linha.find(' '));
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

// This process's PID namespace (0 for the first one), and whether its /proc is that namespace's
// own: mounted for another one (a sandbox that kept the host's), it shows this process under
// another number, and the entries of every other number are other processes. A namespace that
// cannot be read (/proc missing or covered, as a sandbox may leave it) is unknown, and its /proc
// is not its own: no owner's end can be told from here.
struct Espaco {
    unsigned long long numero = DonoProcesso::kEspacoDesconhecido;
    bool procProprio = false;
};

Espaco LerEspaco(pid_t pid)
{
    Espaco espaco;
    struct stat info {};
    if (::stat("/proc/self/ns/pid", &info) != 0 || info.st_ino == 0) return espaco;
    espaco.numero = info.st_ino == kEspacoInicial ? 0 : info.st_ino;
    char estado = 0;
    unsigned long long inicio = 0;
    std::string numero;
    espaco.procProprio = LerStat("self", estado, inicio, &numero) && numero == std::to_string(pid);
    return espaco;
}

struct Identidade {
    DonoProcesso dono;
    Espaco espaco;
};

const Identidade& Propria()
{
    const auto ler = [] {
        Identidade identidade;
        identidade.dono.pid = ::getpid();
        char estado = 0;
        if (!LerStat("self", estado, identidade.dono.inicio)) identidade.dono.inicio = 0;
        identidade.espaco = LerEspaco(identidade.dono.pid);
        identidade.dono.espaco = identidade.espaco.numero;
        return identidade;
    };
    static Identidade propria = ler();
    // A child made by fork is another process (and, after unshare, in another namespace).
    if (propria.dono.pid != ::getpid()) propria = ler();
    return propria;
}

// Whether the process /proc shows as `pid` stands in a PID namespace below this one (its status
// gives it more than one number); true when that cannot be read.
bool Aninhado(const std::string& pid)
{
    char texto[4096];
    const ssize_t lidos = SistemaArquivos().ler(("/proc/" + pid + "/status").c_str(), texto, sizeof texto);
    if (lidos <= 0) return true;
    const std::string_view status(texto, static_cast<size_t>(lidos));
    const size_t linha = status.find("\nNSpid:");
    if (linha == std::string_view::npos) return true;
    const size_t fim = status.find('\n', linha + 1);
    if (fim == std::string_view::npos) return true;
    std::istringstream numeros(std::string(status.substr(linha + 7, fim - linha - 7)));
    int quantos = 0;
    for (std::string numero; numeros >> numero;) ++quantos;
    return quantos != 1;
}

// Whether the PID namespace `espaco` (a sandbox's) has ended: no process of this machine is in it
// any longer. Only the host's namespace, through a /proc of its own that hides no process (its
// init is listed), sees the processes of every other; a process whose namespace it cannot read
// (another user's) may be in it unless it stands in the host's. False when it cannot be told.
bool EspacoEncerrado(unsigned long long espaco)
{
    ChamadasSistema& sistema = SistemaArquivos();
    struct stat info {};
    if (espaco == 0 || espaco == DonoProcesso::kEspacoDesconhecido || !Propria().espaco.procProprio ||
        sistema.estado("/proc/self/ns/pid", &info) != 0 || info.st_ino != kEspacoInicial)
        return false;
    DIR* pasta = sistema.abrirPasta("/proc");
    if (!pasta) return false;
    bool inicial = false;
    bool encerrado = true;
    for (;;) {
        errno = 0;
        const dirent* entrada = ::readdir(pasta);
        if (!entrada) {
            // A listing cut short may have missed one.
            encerrado = encerrado && errno == 0;
            break;
        }
        const std::string pid = entrada->d_name;
        if (!Digitos(pid)) continue;
        inicial = inicial || pid == "1";
        if (sistema.estado(("/proc/" + pid + "/ns/pid").c_str(), &info) == 0) {
            if (info.st_ino == espaco) encerrado = false;
        } else if (errno != ENOENT && errno != ESRCH && Aninhado(pid))
            encerrado = false;
        if (!encerrado) break;
    }
    ::closedir(pasta);
    return encerrado && inicial;
}

}  // namespace

DonoProcesso DonoProcesso::Proprio() { return Propria().dono; }

std::string DonoProcesso::Texto() const
{
    return std::to_string(pid) + "." + std::to_string(inicio) + (espaco != 0 ? "." + std::to_string(espaco) : "");
}

bool DonoProcesso::Ler(std::string_view texto, DonoProcesso& dono)
{
    while (!texto.empty() && (texto.back() == '\n' || texto.back() == ' ')) texto.remove_suffix(1);
    const size_t ponto = texto.find('.');
    if (ponto == std::string_view::npos) return false;
    const std::string_view pid = texto.substr(0, ponto);
    std::string_view inicio = texto.substr(ponto + 1);
    std::string_view espaco;
    if (const size_t outro = inicio.find('.'); outro != std::string_view::npos) {
        espaco = inicio.substr(outro + 1);
        inicio = inicio.substr(0, outro);
        if (!Digitos(espaco) || espaco == "0") return false;
    }
    if (!Digitos(pid) || pid.size() > 9 || !Digitos(inicio)) return false;
    dono.pid = static_cast<pid_t>(std::stol(std::string(pid)));
    dono.inicio = std::stoull(std::string(inicio));
    dono.espaco = espaco.empty() ? 0 : std::stoull(std::string(espaco));
    return dono.pid > 0;
}

bool DonoProcesso::Visivel() const { return pid <= 0 || DesteEspaco() || EspacoEncerrado(espaco); }

bool DonoProcesso::DesteEspaco() const
{
    const Identidade& propria = Propria();
    return espaco == propria.espaco.numero && propria.espaco.procProprio;
}

bool DonoProcesso::Executando() const
{
    if (pid <= 0) return false;
    // Its number names another process here, or none: it ended with its namespace, or it cannot
    // be told.
    if (!DesteEspaco()) return !EspacoEncerrado(espaco);
    char estado = 0;
    unsigned long long inicioAtual = 0;
    if (LerStat(std::to_string(pid), estado, inicioAtual)) {
        // A process that has ended but not yet been waited for no longer acts.
        if (estado == 'Z' || estado == 'X') return false;
        return inicio == 0 || inicioAtual == inicio;
    }
    // No entry to read: the process is gone, unless /proc hides it from this user.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}
