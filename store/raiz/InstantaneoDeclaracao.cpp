#include "store/raiz/InstantaneoDeclaracao.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "model/comum/TArqTools.h"
#include "model/erros/Excecoes.h"
#include "model/util/ArquivoAtomico.h"
#include "model/util/DonoProcesso.h"
#include "model/util/TLog.h"
#include "store/raiz/RepositorioKIRUXML.h"

namespace fs = std::filesystem;

namespace {

const std::string kAnterior = ".anterior";
const std::string kPreparo = ".preparo";
const std::string kDescarte = ".descarte";
const std::string kMarca = "guarda-completa";
const std::string kDono = "dono";
const std::string kDonoNovo = "dono.";  // an owner file being made, or a claim without flock
const std::string kDeclaracao = "declaracao";
// Held by a change while it writes in the declaration's folder (a temporary name: a start
// removes it once its lock is free, or without flock once the process it names has ended).
const std::string kEmAlteracao = "alteracao.tmp";

const char* const kErroGuardar = "Repositório XML - Erro Fatal, arquivo da declaração não pode ser aberto!";
const char* const kErroSalvar = "Repositório XML - Erro salvando o arquivo de Declaração!";

std::string SemBarra(const std::string& pasta)
{
    return !pasta.empty() && pasta.back() == '/' ? pasta.substr(0, pasta.size() - 1) : pasta;
}

// Whether anything stands at the name (a link, even a dangling one, counts).
bool Existe(const std::string& caminho)
{
    struct stat info;
    return ::lstat(caminho.c_str(), &info) == 0;
}

// A folder of its own (never a link).
bool EhPasta(const std::string& caminho)
{
    struct stat info;
    return ::lstat(caminho.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string Erro() { return std::strerror(errno); }

void Registrar(const std::string& mensagem) { TLog::Gravar(mensagem); }

// Removes a file or an empty folder; true when nothing stands there afterwards. A failure is
// logged.
bool Remover(const std::string& caminho)
{
    if (SistemaArquivos().remover(caminho.c_str()) == 0 || errno == ENOENT) return true;
    Registrar("Não removido: " + caminho + " (" + Erro() + ")");
    return false;
}

bool RemoverArvore(const std::string& caminho)
{
    if (ArquivoAtomico::RemoverArvore(caminho)) return true;
    Registrar("Pasta não apagada (será apagada na próxima execução): " + caminho);
    return false;
}

void Sincronizar(const std::string& pasta)
{
    if (!ArquivoAtomico::SincronizarPasta(SemBarra(pasta))) Registrar("Pasta não sincronizada: " + pasta);
}

// The names in a folder; a folder that cannot be read to its end is logged.
std::vector<std::string> Nomes(const std::string& pasta)
{
    std::vector<std::string> nomes;
    std::error_code erro;
    for (fs::directory_iterator it(pasta, erro), fim; !erro && it != fim; it.increment(erro))
        nomes.push_back(it->path().filename().string());
    if (erro && erro != std::errc::no_such_file_or_directory)
        Registrar("Pasta não lida por inteiro: " + pasta + " (" + erro.message() + ")");
    return nomes;
}

bool EhArquivoDono(const std::string& nome) { return nome == kDono || nome.rfind(kDonoNovo, 0) == 0; }

// The name of this process's owner file being made (or its claim without flock).
std::string DonoNovo() { return kDonoNovo + DonoProcesso::Proprio().Texto(); }

// The owner's text, written whole and synced into the file open in `trava`.
bool EscreverDono(const TravaArquivo& trava)
{
    const std::string texto = DonoProcesso::Proprio().Texto() + "\n";
    ChamadasSistema& sistema = SistemaArquivos();
    return sistema.escrever(trava.Descritor(), texto.data(), texto.size()) == static_cast<ssize_t>(texto.size()) &&
           sistema.sincronizar(trava.Descritor()) == 0;
}

// Lets the owner file held in `trava` go while it may stay on the disk, its change or claim over:
// emptied first, it names no process, so that where the file system refuses flock a start, or a
// look from this very program, takes it for ended, as it takes a lock let go.
void Largar(TravaArquivo& trava, const std::string& caminho)
{
    if (trava.Aberta() && SistemaArquivos().truncar(trava.Descritor(), 0) != 0)
        Registrar("Arquivo de dono não esvaziado: " + caminho + " (" + Erro() + ")");
    trava.Liberar();
}

enum class Posse {
    Livre,    // whoever held it has ended: `trava` holds the lock now (without flock: no lock)
    Ocupada,  // its change or claimer runs
    Ausente,  // no such file
    Incerta,  // without flock, named by a process this one cannot see (another PID namespace)
    Falhou,   // cannot be told (logged)
};

// Who holds the owner file `nome` in `pasta`. Without flock, the process it names (the content
// of "dono", the name of "dono.<pid>.<start>"); an unreadable name or content names no one.
Posse Possuir(const std::string& pasta, const std::string& nome, TravaArquivo& trava)
{
    const std::string caminho = pasta + "/" + nome;
    DonoProcesso nomeado;
    if (nome != kDono && !DonoProcesso::Ler(nome.substr(kDonoNovo.size()), nomeado)) nomeado = {};
    switch (trava.Tomar(caminho, nome == kDono ? TravaArquivo::Nomeado::PeloConteudo()
                                               : TravaArquivo::Nomeado::PeloNome(nomeado))) {
    case TravaArquivo::Resultado::Obtida:
        return Posse::Livre;
    case TravaArquivo::Resultado::Ocupada:
        return Posse::Ocupada;
    case TravaArquivo::Resultado::Ausente:
        return Posse::Ausente;
    default:
        break;
    }
    const bool incerta = TravaArquivo::SemFlock(errno);
    Registrar((incerta ? "Dono que este programa não vê (outro espaço de PIDs): " : "Arquivo de dono não travado: ") +
              caminho + " (" + Erro() + ")");
    return incerta ? Posse::Incerta : Posse::Falhou;
}

// Whether the file `caminho` (not an owner file) is held: by its lock or, where the file system
// refuses flock, by the process its name names while that runs (a save's temporary file, a
// change's lock file; any other file names none and is free). What cannot be told counts as
// held (logged). When it is free, `trava` may hold its lock.
bool Travado(const std::string& caminho, TravaArquivo& trava)
{
    switch (trava.Tomar(caminho, ArquivoAtomico::Escritor(caminho))) {
    case TravaArquivo::Resultado::Obtida:
    case TravaArquivo::Resultado::Ausente:
        return false;
    case TravaArquivo::Resultado::Ocupada:
        return true;
    default:
        break;
    }
    Registrar("Arquivo não travado: " + caminho + " (" + Erro() + ")");
    return true;
}

// Whether a write runs in `pasta`: a file in it, other than an owner file, that is held (the
// temporary file of a save, the lock of a change that writes there).
bool GravacaoEmCurso(const std::string& pasta)
{
    for (const std::string& nome : Nomes(pasta)) {
        TravaArquivo trava;
        if (!EhArquivoDono(nome) && Travado(pasta + "/" + nome, trava)) return true;
    }
    return false;
}

// Whether `caminho` in a folder that holds nothing of a declaration is something this program
// leaves there: an owner file, a temporary file of a write, an empty folder.
bool Sobra(const std::string& caminho, const std::string& nome)
{
    if (EhArquivoDono(nome)) return true;
    std::error_code erro;
    if (EhPasta(caminho)) return fs::is_empty(caminho, erro) && !erro;
    return ArquivoAtomico::TipoTemporario(caminho) != ArquivoAtomico::Temporario::Nao;
}

// A folder that holds nothing of a declaration (a staging folder, or a kept state whose put-back
// was cut short after its owner file went): while no one holds any of it, what this program left
// in it goes (owner files, temporary files, empty folders), then the folder. Anything else stays,
// and so does the folder (logged).
void Esvaziar(const std::string& pasta)
{
    const std::vector<std::string> nomes = Nomes(pasta);
    std::vector<TravaArquivo> travas;  // kept until the files are gone
    for (const std::string& nome : nomes) {
        const std::string caminho = pasta + "/" + nome;
        // Something of a declaration came in meanwhile: a start that adopts it settles it.
        if (nome == kDeclaracao || nome == kMarca) return;
        if (!Sobra(caminho, nome)) {
            Registrar("Pasta com algo que o programa não gravou, deixada como está: " + caminho);
            return;
        }
        if (EhPasta(caminho)) continue;
        travas.emplace_back();
        if (EhArquivoDono(nome)) {
            const Posse posse = Possuir(pasta, nome, travas.back());
            if (posse != Posse::Livre && posse != Posse::Ausente) return;
        } else if (Travado(caminho, travas.back()))
            return;
    }
    for (const std::string& nome : nomes)
        if (!Remover(pasta + "/" + nome)) return;
    Remover(pasta);
}

// Puts the kept state `guarda` back in the declaration's place `pasta`, for its owner or the
// claimer that holds it; `dono` is the owner file (or claim), removed last, only once everything
// else is gone. False when the owner file stays (logged): whoever claims it next resumes from
// what is left.
bool Devolver(const std::string& guarda, const std::string& pasta, const std::string& dados, const std::string& dono)
{
    const std::string guardada = guarda + "/" + kDeclaracao;
    const std::string marca = guarda + "/" + kMarca;
    if (Existe(guardada)) {
        if (Existe(pasta)) {
            // Before the marker the change wrote nothing: what stands there is someone else's.
            if (!Existe(marca)) {
                Registrar("Declaração não reposta: " + pasta + " não foi gravada pela alteração que a guardou em " + guarda);
                return false;
            }
            if (!RemoverArvore(pasta)) return false;
        }
        if (SistemaArquivos().renomearNovo(guardada.c_str(), pasta.c_str()) != 0) {
            Registrar("Declaração não reposta: " + guardada + " (" + Erro() + ")");
            return false;
        }
        Sincronizar(dados);
        // An empty folder stood for no declaration.
        std::error_code erro;
        if (EhPasta(pasta) && fs::is_empty(pasta, erro) && !erro) Remover(pasta);
    }
    // Never a folder left holding only the marker: it would read as a complete kept state.
    if (!Remover(marca)) return false;
    bool resto = false;
    {
        std::vector<TravaArquivo> travas;
        for (const std::string& nome : Nomes(guarda)) {
            if (nome == dono) continue;
            if (EhArquivoDono(nome)) {
                travas.emplace_back();
                // An adopter at work: it finds this owner file and gives up.
                if (Possuir(guarda, nome, travas.back()) != Posse::Livre) {
                    resto = true;
                    continue;
                }
            }
            if (!ArquivoAtomico::RemoverArvore(guarda + "/" + nome)) {
                Registrar("Não removido: " + guarda + "/" + nome);
                resto = true;
            }
        }
    }
    if (resto || !Remover(guarda + "/" + dono)) {
        Registrar("Cópia de declaração não removida por inteiro (a próxima execução continua): " + guarda);
        return false;
    }
    // Emptied: should the folder stay, a start removes it (Esvaziar).
    Remover(guarda);
    Sincronizar(dados);
    return true;
}

enum class Estado {
    EmAndamento,    // its change or a claimer runs
    Incerta,        // without flock, its change or a claimer is of a process this one cannot see
    Parada,         // its change ended (only looked at: Situacao)
    Reivindicada,   // this process is its one claimer
    SemDeclaracao,  // no owner and nothing of a declaration
    Bloqueada,      // no start settles it: someone must look at the folder (logged)
    Falhou,         // cannot be claimed now (logged)
};

struct Reivindicacao {
    Estado estado = Estado::Falhou;
    TravaArquivo trava;
    std::string dono;  // the owner file (or claim) the claimer removes last
    std::string tomado;  // without flock: the name `dono` had before this claimer renamed it
    bool adotada = false;  // its owner file was put there by this claimer
    std::string incerto;  // Incerta: the owner file (or claim) that names a process not seen here
};

// Without flock: the ended owner's file `nome` renamed to this process's claim.
void ReivindicarSemTrava(const std::string& guarda, const std::string& nome, Reivindicacao& r)
{
    r.dono = DonoNovo();
    const bool minha = nome == r.dono ||
                       SistemaArquivos().renomear((guarda + "/" + nome).c_str(), (guarda + "/" + r.dono).c_str()) == 0;
    if (minha && nome != r.dono) r.tomado = nome;
    r.estado = minha ? Estado::Reivindicada : Estado::EmAndamento;
}

// A claimer that leaves the kept state `guarda` unsettled gives it up as it found it: the owner
// file it adopted goes, one it claimed by a rename takes its name back (both logged when they
// cannot), and a lock it holds is let go.
void Soltar(const std::string& guarda, Reivindicacao& r)
{
    if (r.adotada)
        Remover(guarda + "/" + kDono);
    else if (!r.tomado.empty() &&
             SistemaArquivos().renomearNovo((guarda + "/" + r.dono).c_str(), (guarda + "/" + r.tomado).c_str()) != 0)
        Registrar("Arquivo de dono não devolvido: " + guarda + "/" + r.dono + " (" + Erro() + ")");
    r.trava.Liberar();
}

// What the kept state `guarda` is in (see the table in the header); with `reivindicar`, a start
// takes it: it becomes the one claimer of one whose owner has ended, and adopts one without
// owner that holds a declaration.
void Reivindicar(const std::string& guarda, bool reivindicar, Reivindicacao& r)
{
    switch (Possuir(guarda, kDono, r.trava)) {
    case Posse::Ocupada:
        r.estado = Estado::EmAndamento;
        return;
    case Posse::Falhou:
        r.estado = Estado::Bloqueada;
        return;
    case Posse::Incerta:
        r.estado = Estado::Incerta;
        r.incerto = guarda + "/" + kDono;
        return;
    case Posse::Livre:
        if (!reivindicar)
            r.estado = Estado::Parada;
        else if (r.trava.Travada()) {
            r.estado = Estado::Reivindicada;
            r.dono = kDono;
        } else
            ReivindicarSemTrava(guarda, kDono, r);
        return;
    case Posse::Ausente:
        break;
    }
    const std::string dono = guarda + "/" + kDono;
    if (Existe(dono)) {
        // Something under the owner's name that is not a file: only by tampering. An empty
        // folder goes; a link, a FIFO or a folder with something in it stays.
        Registrar("Dono de cópia de declaração que não é um arquivo: " + dono);
        std::error_code erro;
        if (!EhPasta(dono) || !fs::is_empty(dono, erro) || erro) {
            r.estado = Estado::Bloqueada;
            return;
        }
        if (!reivindicar) {
            r.estado = Estado::Parada;
            return;
        }
        if (!Remover(dono)) {
            r.estado = Estado::Falhou;
            return;
        }
    }
    bool declaracao = false;
    bool alheio = false;  // something this program does not leave there
    std::string encerrada;  // without flock: a claim whose claimer has ended
    for (const std::string& nome : Nomes(guarda)) {
        const bool daDeclaracao = nome == kDeclaracao || nome == kMarca;
        declaracao = declaracao || daDeclaracao;
        alheio = alheio || (!daDeclaracao && !Sobra(guarda + "/" + nome, nome));
        if (!EhArquivoDono(nome)) continue;
        TravaArquivo trava;
        const Posse posse = Possuir(guarda, nome, trava);
        // An adopter (or, without flock, a claimer) at work.
        if (posse == Posse::Ocupada || posse == Posse::Incerta) {
            r.estado = posse == Posse::Ocupada ? Estado::EmAndamento : Estado::Incerta;
            if (posse == Posse::Incerta) r.incerto = guarda + "/" + nome;
            return;
        }
        if (posse == Posse::Livre && !trava.Travada()) encerrada = nome;
    }
    // Without flock, a claim whose claimer has ended is the owner file renamed: it is claimed
    // again, as "dono" would be, whatever its put-back has left.
    if (!encerrada.empty()) {
        if (reivindicar)
            ReivindicarSemTrava(guarda, encerrada, r);
        else
            r.estado = Estado::Parada;
        return;
    }
    if (!declaracao) {
        // What is not the program's is never deleted: someone must look at it.
        r.estado = alheio ? Estado::Bloqueada : Estado::SemDeclaracao;
        return;
    }
    if (!reivindicar) {
        r.estado = Estado::Parada;
        return;
    }
    // Adopted: a locked owner file put in place without replacing, so only one adopter wins.
    const std::string novo = guarda + "/" + DonoNovo();
    const TravaArquivo::Resultado criada = r.trava.Criar(novo);
    if (criada != TravaArquivo::Resultado::Obtida && criada != TravaArquivo::Resultado::SemSuporte) {
        Registrar("Cópia de declaração sem dono não adotada: " + guarda + " (" + Erro() + ")");
        r.estado = Estado::Falhou;
        return;
    }
    if (!EscreverDono(r.trava) || SistemaArquivos().renomearNovo(novo.c_str(), dono.c_str()) != 0) {
        const bool outro = errno == EEXIST;
        if (!outro) Registrar("Cópia de declaração sem dono não adotada: " + guarda + " (" + Erro() + ")");
        Remover(novo);
        r.trava.Liberar();
        r.estado = outro ? Estado::EmAndamento : Estado::Falhou;
        return;
    }
    Registrar("Cópia de declaração sem dono adotada para ser reposta: " + guarda);
    r.estado = Estado::Reivindicada;
    r.dono = kDono;
    r.adotada = true;
}

// The identifier of a name "<id><sufixo>", or of "<id><sufixo><digits>" when numbered; "" when
// the name is not one of those.
std::string Identificador(const std::string& nome, const std::string& sufixo, bool numerado)
{
    const size_t posicao = nome.find(sufixo);
    if (posicao == std::string::npos) return "";
    const std::string resto = nome.substr(posicao + sufixo.size());
    if (!resto.empty() && (!numerado || resto.find_first_not_of("0123456789") != std::string::npos)) return "";
    const std::string identificador = nome.substr(0, posicao);
    return IdDeclaracao::EhIdentificadorValido(identificador) ? identificador : "";
}

// Settles one kept state left on the disk; true when it put a declaration back.
bool Arrumar(const std::string& guarda, const std::string& id, const std::string& dados)
{
    Reivindicacao r;
    Reivindicar(guarda, true, r);
    if (r.estado == Estado::SemDeclaracao) Esvaziar(guarda);
    if (r.estado != Estado::Reivindicada) return false;
    // A change whose owner file went still writes there: it is left to that change, which finds
    // its kept state no longer its own and stops.
    if (GravacaoEmCurso(dados + id) || GravacaoEmCurso(guarda)) {
        Registrar("Cópia de declaração deixada como está (há uma gravação em andamento): " + guarda);
        Soltar(guarda, r);
        return false;
    }
    const bool completa = Existe(guarda + "/" + kMarca);
    const bool devolvida = Devolver(guarda, dados + id, dados, r.dono);
    if (!devolvida) {
        Registrar("Declaração " + id + " não reposta: " + guarda);
        // A put-back cut short keeps its owner file, from which the next start resumes: one this
        // start adopted is left naming no process (it would name this one while it runs), a claim
        // takes back its owner's name.
        if (!r.adotada)
            Soltar(guarda, r);
        else
            Largar(r.trava, guarda + "/" + kDono);
    } else if (completa)
        Registrar("Declaração " + id + " reposta: a alteração não terminou");
    else
        Registrar("Cópia incompleta de declaração desfeita: " + guarda);
    return devolvida;
}

// A confirmed change's old state: deleted once its owner no longer holds it.
void Descartar(const std::string& descarte)
{
    TravaArquivo trava;
    if (EhPasta(descarte)) {
        const Posse posse = Possuir(descarte, kDono, trava);
        if (posse != Posse::Livre && posse != Posse::Ausente) return;
    }
    RemoverArvore(descarte);
}

// Makes "<pasta>.preparo<n>" holding this process's owner file "dono", locked by `trava`; ""
// when the disk refuses (logged).
std::string Preparar(const std::string& pasta, TravaArquivo& trava)
{
    for (int n = 1, tentativas = 0; n < 1000 && tentativas < 20; ++n) {
        const std::string preparo = pasta + kPreparo + std::to_string(n);
        if (::mkdir(preparo.c_str(), 0700) != 0) {
            if (errno == EEXIST) continue;
            Registrar("Pasta não criada: " + preparo + " (" + Erro() + ")");
            return "";
        }
        const std::string novo = preparo + "/" + DonoNovo();
        const TravaArquivo::Resultado criada = trava.Criar(novo);
        if (criada == TravaArquivo::Resultado::Obtida || criada == TravaArquivo::Resultado::SemSuporte) {
            if (EscreverDono(trava) &&
                SistemaArquivos().renomear(novo.c_str(), (preparo + "/" + kDono).c_str()) == 0) {
                Sincronizar(preparo);
                return preparo;
            }
            Registrar("Dono não gravado: " + preparo + " (" + Erro() + ")");
            Largar(trava, preparo + "/" + kDono);
            Remover(novo);
            Remover(preparo + "/" + kDono);
            Remover(preparo);
            return "";
        }
        // A start found the folder (or the file, before it was locked) free and removed it:
        // another name.
        const int erro = errno;
        ::rmdir(preparo.c_str());
        if (erro != ENOENT && erro != EAGAIN) {
            errno = erro;
            Registrar("Dono não criado: " + novo + " (" + Erro() + ")");
            return "";
        }
        ++tentativas;
    }
    return "";
}

}  // namespace

InstantaneoDeclaracao::InstantaneoDeclaracao(RepositorioKIRUXML& raiz, const IdDeclaracao& id)
    : raiz_(raiz), id_(std::make_shared<IdDeclaracao>(id)), pasta_(SemBarra(TArqTools::ObterPastaDeclaracao(id))),
      guarda_(pasta_ + kAnterior)
{
    if (Existe(guarda_))
        throw ERepositorioXMLError("Repositório XML - Erro Fatal, há uma cópia da declaração não concluída em " + guarda_);
    raiz_.Descarregar();
    indice_ = raiz_.TextoIndice();
    const std::string dados = TArqTools::ObterDiretorioDados();
    // The kept state appears whole: made under another name with its locked owner inside, then
    // renamed into place, never over another change's.
    const std::string preparo = Preparar(pasta_, trava_);
    if (preparo.empty()) throw ERepositorioXMLError(kErroGuardar);
    if (SistemaArquivos().renomearNovo(preparo.c_str(), guarda_.c_str()) != 0) {
        Registrar("Cópia da declaração não posta em " + guarda_ + " (" + Erro() + ")");
        Largar(trava_, preparo + "/" + kDono);
        Remover(preparo + "/" + kDono);
        Remover(preparo);
        throw ERepositorioXMLError(kErroGuardar);
    }
    Sincronizar(dados);
    // What stands at the declaration's name moves in whole (a link as a link), or an empty folder
    // stands for none; the marker last. Each step only while the kept state is still this
    // change's own (its owner file may be deleted under it): otherwise a start puts it back.
    const std::string guardada = guarda_ + "/" + kDeclaracao;
    bool feito = Propria() && (Existe(pasta_) ? SistemaArquivos().renomear(pasta_.c_str(), guardada.c_str()) == 0
                                              : ArquivoAtomico::CriarPasta(guardada));
    if (feito) {
        Sincronizar(dados);
        feito = Propria() && ArquivoAtomico::Gravar(guarda_ + "/" + kMarca, "") && Propria();
    }
    if (!feito) {
        // Nothing was written: the declaration goes back where it was.
        Registrar("Declaração não guardada em " + guarda_ + " (" + Erro() + ")");
        if (Propria())
            Devolver(guarda_, pasta_, dados, kDono);
        else
            Registrar("Cópia da declaração não é mais desta alteração: " + guarda_);
        Largar(trava_, guarda_ + "/" + kDono);
        throw ERepositorioXMLError(kErroGuardar);
    }
    pendente_ = true;
    raiz_.GuardaIniciada(*id_, *this);
}

InstantaneoDeclaracao::~InstantaneoDeclaracao()
{
    if (!pendente_) return;
    try {
        Repor();
    } catch (const std::exception& e) {
        Registrar("Declaração " + id_->GetCPF() + " não reposta: " + e.what());
    }
    // The change is over: a kept state left on the disk waits for the next start, which can take
    // its lock once trava_ goes.
    if (pendente_) {
        raiz_.GuardaTerminada(*id_);
        Largar(trava_, guarda_ + "/" + kDono);
    }
}

InstantaneoDeclaracao::Guarda InstantaneoDeclaracao::Situacao(const IdDeclaracao& id, std::string* arquivoDono)
{
    if (!IdDeclaracao::EhIdentificadorValido(id.IDDeclaracao())) return Guarda::Nenhuma;
    const std::string guarda = SemBarra(TArqTools::ObterPastaDeclaracao(id)) + kAnterior;
    if (!Existe(guarda)) return Guarda::Nenhuma;
    // Not a folder: a start leaves it as it is.
    if (!EhPasta(guarda)) return Guarda::Bloqueada;
    Reivindicacao r;
    Reivindicar(guarda, false, r);
    switch (r.estado) {
    case Estado::EmAndamento:
        return Guarda::EmAndamento;
    case Estado::Incerta:
        if (arquivoDono) *arquivoDono = r.incerto;
        return Guarda::Incerta;
    case Estado::Bloqueada:
        return Guarda::Bloqueada;
    case Estado::Parada:
        // Before the marker its change wrote nothing: what stands at the declaration's name is
        // someone else's, and no start puts the kept declaration back over it.
        if (Existe(guarda + "/" + kDeclaracao) && !Existe(guarda + "/" + kMarca) &&
            Existe(SemBarra(TArqTools::ObterPastaDeclaracao(id))))
            return Guarda::Bloqueada;
        return Guarda::Parada;
    case Estado::Reivindicada:
    case Estado::SemDeclaracao:
    case Estado::Falhou:
        break;
    }
    return Guarda::Parada;
}

bool InstantaneoDeclaracao::Propria() const { return trava_.Aponta(guarda_ + "/" + kDono); }

void InstantaneoDeclaracao::NaPasta(const std::function<void()>& acao) const
{
    if (!Propria()) {
        Registrar("Cópia da declaração não é mais desta alteração: " + guarda_);
        throw ERepositorioXMLError(kErroSalvar);
    }
    ArquivoAtomico::CriarPasta(pasta_);
    TravaArquivo trava;
    std::string nome;
    for (int n = 1; n <= 100 && !trava.Aberta(); ++n) {
        nome = pasta_ + "/" + kEmAlteracao + DonoProcesso::Proprio().Texto() + "-" + std::to_string(n);
        if (trava.Criar(nome) == TravaArquivo::Resultado::Falhou && errno != EEXIST && errno != EAGAIN) break;
    }
    if (!trava.Aberta()) {
        Registrar("Arquivo de alteração não criado: " + nome + " (" + Erro() + ")");
        throw ERepositorioXMLError(kErroSalvar);
    }
    // Deleted while still held.
    const auto soltar = [&] {
        ::unlink(nome.c_str());
        trava.Liberar();
    };
    // Checked again under the lock: a start that takes the kept state from now on finds it held.
    if (!Propria()) {
        soltar();
        Registrar("Cópia da declaração não é mais desta alteração: " + guarda_);
        throw ERepositorioXMLError(kErroSalvar);
    }
    try {
        acao();
    } catch (...) {
        soltar();
        throw;
    }
    soltar();
}

void InstantaneoDeclaracao::Confirmar()
{
    if (!pendente_) return;
    // Only the change's own kept state is dropped.
    if (!Propria()) throw ERepositorioXMLError(kErroSalvar);
    std::string descarte;
    for (int n = 0; n < 1000 && descarte.empty(); ++n) {
        const std::string nome = pasta_ + kDescarte + (n > 0 ? std::to_string(n) : "");
        if (SistemaArquivos().renomearNovo(guarda_.c_str(), nome.c_str()) == 0)
            descarte = nome;
        else if (errno != EEXIST && errno != ENOTEMPTY)
            break;
    }
    if (descarte.empty()) throw ERepositorioXMLError(kErroSalvar);
    pendente_ = false;
    raiz_.GuardaTerminada(*id_);
    Sincronizar(TArqTools::ObterDiretorioDados());
    // Deleted while still held: a start leaves it to this change.
    RemoverArvore(descarte);
    Largar(trava_, descarte + "/" + kDono);
}

void InstantaneoDeclaracao::Repor()
{
    if (!pendente_) return;
    // The files come back first: a write the disk refuses now (the index) must not keep the
    // declaration aside.
    raiz_.Esquecer(*id_);
    // The kept state must still be this change's own: its owner file is the one this change
    // holds. Otherwise nothing is deleted.
    const bool propria = Propria();
    if (!propria) Registrar("Cópia da declaração não é mais desta alteração: " + guarda_);
    const bool devolvida = propria && Devolver(guarda_, pasta_, TArqTools::ObterDiretorioDados(), kDono);
    if (devolvida) {
        pendente_ = false;
        raiz_.GuardaTerminada(*id_);
        trava_.Liberar();
    }
    // The index lists the declaration again even when its files stay aside: it is the user's,
    // and opening it says why it cannot be opened yet (RepositorioKIRUXML).
    try {
        raiz_.ReporIndice(indice_);
    } catch (const std::exception& e) {
        // The index in memory is right and is written by the next save (or rebuilt at start).
        Registrar("Declaração " + id_->GetCPF() + ": índice não gravado: " + e.what());
    }
    if (!devolvida) throw ERepositorioXMLError(kErroSalvar);
}

std::vector<std::pair<std::string, std::string>> InstantaneoDeclaracao::Guardadas()
{
    std::vector<std::pair<std::string, std::string>> guardadas;
    const std::string dados = TArqTools::ObterDiretorioDados();
    for (const std::string& nome : Nomes(SemBarra(dados))) {
        const std::string identificador = Identificador(nome, kAnterior, false);
        if (!identificador.empty() && EhPasta(dados + nome))
            guardadas.emplace_back(identificador, dados + nome + "/" + kDeclaracao + "/DEC" + identificador + ".xml");
    }
    return guardadas;
}

int InstantaneoDeclaracao::ArrumarPendentes()
{
    int repostas = 0;
    const std::string dados = TArqTools::ObterDiretorioDados();
    for (const std::string& nome : Nomes(SemBarra(dados))) {
        const std::string caminho = dados + nome;
        if (!Identificador(nome, kDescarte, true).empty()) {
            Descartar(caminho);
            continue;
        }
        if (!Identificador(nome, kPreparo, true).empty()) {
            if (EhPasta(caminho)) Esvaziar(caminho);
            continue;
        }
        const std::string identificador = Identificador(nome, kAnterior, false);
        if (identificador.empty()) continue;
        if (!EhPasta(caminho))
            Registrar("Cópia de declaração que não é uma pasta, deixada como está: " + caminho);
        else if (Arrumar(caminho, identificador, dados))
            ++repostas;
    }
    return repostas;
}
