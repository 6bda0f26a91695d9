#include "store/raiz/InstantaneoDeclaracao.h"

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <set>
#include <sys/stat.h>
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
const std::string kDescarte = ".descarte";
const std::string kMarca = "guarda-completa";
const std::string kDono = "dono";
const std::string kDeclaracao = "declaracao";
const std::string kReposicao = "reposicao-";

const char* const kErroGuardar = "Repositório XML - Erro Fatal, arquivo da declaração não pode ser aberto!";
const char* const kErroSalvar = "Repositório XML - Erro salvando o arquivo de Declaração!";

std::string SemBarra(const std::string& pasta)
{
    return !pasta.empty() && pasta.back() == '/' ? pasta.substr(0, pasta.size() - 1) : pasta;
}

bool Existe(const std::string& caminho)
{
    std::error_code erro;
    return fs::exists(fs::symlink_status(caminho, erro));
}

bool Renomear(const std::string& de, const std::string& para)
{
    return ArquivoAtomico::Sistema().renomear(de.c_str(), para.c_str()) == 0;
}

void Remover(const std::string& caminho) { ArquivoAtomico::Sistema().remover(caminho.c_str()); }

void Sincronizar(const std::string& pasta)
{
    if (!ArquivoAtomico::SincronizarPasta(SemBarra(pasta)))
        TLog::Gravar("Pasta não sincronizada: " + pasta);
}

// The declarations whose change runs in this process: a kept state this process owns and that
// is not among them was left by a change of its own that has ended.
std::mutex& TravaAlteracoes()
{
    static std::mutex trava;
    return trava;
}
std::multiset<std::string>& Alteracoes()
{
    static std::multiset<std::string> alteracoes;
    return alteracoes;
}
void IniciarAlteracao(const std::string& id)
{
    std::lock_guard<std::mutex> guarda(TravaAlteracoes());
    Alteracoes().insert(id);
}
void TerminarAlteracao(const std::string& id)
{
    std::lock_guard<std::mutex> guarda(TravaAlteracoes());
    const auto it = Alteracoes().find(id);
    if (it != Alteracoes().end()) Alteracoes().erase(it);
}

// Whether the change of declaration `id` owned by `dono` has ended.
bool Terminou(const DonoProcesso& dono, const std::string& id)
{
    if (dono == DonoProcesso::Proprio()) {
        std::lock_guard<std::mutex> guarda(TravaAlteracoes());
        return Alteracoes().count(id) == 0;
    }
    return !dono.Executando();
}

bool LerDono(const std::string& caminho, DonoProcesso& dono)
{
    std::string texto;
    return ArquivoAtomico::Ler(caminho, texto) && DonoProcesso::Ler(texto, dono);
}

// A kept state or a discard folder goes. A marker of the older form, kept in the declaration's
// own folder, goes first, reached through the name: that folder may be a link, and removing the
// link alone would leave the marker in its target.
void Apagar(const std::string& pasta)
{
    Remover(pasta + "/" + kMarca);
    if (!ArquivoAtomico::RemoverArvore(pasta))
        TLog::Gravar("Pasta não apagada (será apagada na próxima execução): " + pasta);
}

// A free discard name beside the kept state.
std::string NomeDescarte(const std::string& pasta)
{
    std::string nome = pasta + kDescarte;
    for (int n = 1; Existe(nome) && n < 1000; ++n) nome = pasta + kDescarte + std::to_string(n);
    return nome;
}

// A folder of one's own that is empty (never a link).
bool PastaVazia(const std::string& pasta)
{
    struct stat info;
    std::error_code erro;
    return ::lstat(pasta.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && fs::is_empty(pasta, erro) && !erro;
}

// What "<id>.anterior" holds.
struct Conteudo {
    bool dono = false;
    bool completa = false;
    bool declaracao = false;
    std::vector<std::string> reposicoes;  // claims
    bool outros = false;                  // anything else: the older form
    bool vazia = true;
};

Conteudo Examinar(const std::string& guarda)
{
    Conteudo c;
    std::error_code erro;
    for (fs::directory_iterator it(guarda, erro), fim; !erro && it != fim; it.increment(erro)) {
        const std::string nome = it->path().filename().string();
        c.vazia = false;
        if (nome == kDono)
            c.dono = true;
        else if (nome == kMarca)
            c.completa = true;
        else if (nome == kDeclaracao)
            c.declaracao = true;
        else if (nome.rfind(kReposicao, 0) == 0)
            c.reposicoes.push_back(nome);
        else if (nome.find(".tmp") == std::string::npos)
            c.outros = true;
    }
    return c;
}

// The kept state, claimed by this process (`reivindicacao`), takes the declaration's place:
// what the change wrote goes (only when the kept state is complete: before its marker, nothing
// was written), the kept folder comes back (an empty one stood for no declaration), and the
// rest goes. False when the kept state stays; a later attempt resumes from the claim.
bool Devolver(const std::string& guarda, const std::string& pasta, const std::string& dados,
              const std::string& reivindicacao)
{
    const std::string guardada = guarda + "/" + kDeclaracao;
    if (Existe(guardada)) {
        if (Existe(guarda + "/" + kMarca) && !ArquivoAtomico::RemoverArvore(pasta)) return false;
        if (!Renomear(guardada, pasta)) return false;
        Sincronizar(dados);
    }
    if (PastaVazia(pasta)) Remover(pasta);
    // The marker first, the claim last: what stays of a cut-short deletion is never mistaken
    // for a kept state.
    Remover(guarda + "/" + kMarca);
    std::error_code erro;
    for (fs::directory_iterator it(guarda, erro), fim; !erro && it != fim; it.increment(erro)) {
        const std::string nome = it->path().filename().string();
        if (nome.rfind(kReposicao, 0) != 0) ArquivoAtomico::RemoverArvore(it->path().string());
    }
    Remover(guarda + "/" + reivindicacao);
    if (!ArquivoAtomico::RemoverArvore(guarda))
        TLog::Gravar("Pasta não apagada (será apagada na próxima execução): " + guarda);
    Sincronizar(dados);
    return true;
}

// The kept state of the older form: the declaration's folder itself moved aside, its marker
// inside. Put back only by a start with the lock.
bool DevolverAntiga(const std::string& guarda, const std::string& pasta, const std::string& dados)
{
    if (!ArquivoAtomico::RemoverArvore(pasta) || !Renomear(guarda, pasta)) return false;
    Sincronizar(dados);
    Remover(pasta + "/" + kMarca);
    std::error_code erro;
    if (fs::is_empty(pasta, erro)) Remover(pasta);
    Sincronizar(dados);
    return true;
}

// This process's claim on a kept state whose owner (or earlier claimer) has ended; "" when the
// kept state is not to be touched now (its owner or claimer runs, or another process won).
std::string Reivindicar(const std::string& guarda, const std::string& id, const Conteudo& c)
{
    const std::string minha = kReposicao + DonoProcesso::Proprio().Texto();
    if (c.dono) {
        DonoProcesso dono;
        const bool conhecido = LerDono(guarda + "/" + kDono, dono);
        // An unreadable owner is taken to run: it is written whole, so this one is not ours.
        if (!conhecido || !Terminou(dono, id)) return "";
        // Only one process renames it; the one renamed is checked again, in case it changed.
        if (!Renomear(guarda + "/" + kDono, guarda + "/" + minha)) return "";
        DonoProcesso reivindicado;
        if (!LerDono(guarda + "/" + minha, reivindicado) || reivindicado != dono) {
            Renomear(guarda + "/" + minha, guarda + "/" + kDono);
            return "";
        }
        return minha;
    }
    for (const std::string& nome : c.reposicoes) {
        DonoProcesso reivindicador;
        if (!DonoProcesso::Ler(nome.substr(kReposicao.size()), reivindicador)) continue;
        if (nome == minha) return Terminou(reivindicador, id) ? minha : "";
        if (Terminou(reivindicador, id) && Renomear(guarda + "/" + nome, guarda + "/" + minha)) return minha;
        return "";
    }
    return "";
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

// Settles one "<id>.anterior" left on the disk (see ArrumarPendentes); true when it put a
// declaration back.
bool Arrumar(const std::string& guarda, const std::string& id, const std::string& dados, bool comTrava)
{
    const Conteudo c = Examinar(guarda);
    const std::string pasta = dados + id;
    if (c.dono || !c.reposicoes.empty()) {
        const std::string reivindicacao = Reivindicar(guarda, id, c);
        if (reivindicacao.empty()) return false;  // its change still runs, or another process settles it
        // Settled here while it runs: another store of this process takes it as in progress.
        // Incomplete, it was cut short before its change wrote anything: the declaration moved
        // in goes back all the same.
        IniciarAlteracao(id);
        const bool devolvida = Devolver(guarda, pasta, dados, reivindicacao);
        TerminarAlteracao(id);
        if (!devolvida)
            TLog::Gravar("Declaração " + id + " não reposta: " + guarda);
        else if (c.completa)
            TLog::Gravar("Declaração " + id + " reposta: a alteração não terminou");
        else
            TLog::Gravar("Cópia incompleta de declaração desfeita: " + guarda);
        return devolvida;
    }
    if (!c.outros && !c.completa && !c.declaracao) {
        // A change stopped before it wrote its owner: nothing of the declaration is there.
        ArquivoAtomico::RemoverArvore(guarda);
        return false;
    }
    if (!comTrava) return false;
    if (!c.completa) {
        TLog::Gravar("Cópia incompleta de declaração apagada: " + guarda);
        Apagar(guarda);
        return false;
    }
    if (!DevolverAntiga(guarda, pasta, dados)) {
        TLog::Gravar("Declaração " + id + " não reposta: " + guarda);
        return false;
    }
    TLog::Gravar("Declaração " + id + " reposta: a alteração não terminou");
    return true;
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
    std::error_code erro;
    existia_ = fs::is_directory(pasta_, erro);
    const std::string guardada = guarda_ + "/" + kDeclaracao;
    IniciarAlteracao(id_->IDDeclaracao());
    // The kept folder is made here, by this change alone (another one making it at the same
    // time fails), with its owner written before anything is moved into it.
    bool feito = ::mkdir(guarda_.c_str(), 0700) == 0;
    if (feito) {
        Sincronizar(dados);
        feito = ArquivoAtomico::Gravar(guarda_ + "/" + kDono, DonoProcesso::Proprio().Texto() + "\n");
        bool movida = false;
        if (feito) {
            movida = existia_ ? Renomear(pasta_, guardada) : ArquivoAtomico::CriarPasta(guardada);
            feito = movida;
        }
        if (movida) Sincronizar(dados);
        // The marker last: the kept state is whole.
        if (feito) feito = ArquivoAtomico::Gravar(guarda_ + "/" + kMarca, "");
        if (!feito) {
            // Nothing was written: the declaration goes back where it was, then the folder goes.
            if (!existia_ || !movida || Renomear(guardada, pasta_)) ArquivoAtomico::RemoverArvore(guarda_);
            Sincronizar(dados);
        }
    }
    if (!feito) {
        TerminarAlteracao(id_->IDDeclaracao());
        throw ERepositorioXMLError(kErroGuardar);
    }
    pendente_ = true;
    raiz_.GuardaIniciada(*id_);
}

InstantaneoDeclaracao::~InstantaneoDeclaracao()
{
    if (!pendente_) return;
    try {
        Repor();
    } catch (const std::exception& e) {
        TLog::Gravar("Declaração " + id_->GetCPF() + " não reposta: " + e.what());
    }
    // The change is over: a kept state left on the disk waits for the next start.
    if (!pendente_) return;
    raiz_.GuardaTerminada(*id_);
    TerminarAlteracao(id_->IDDeclaracao());
}

InstantaneoDeclaracao::Guarda InstantaneoDeclaracao::Situacao(const IdDeclaracao& id)
{
    if (!IdDeclaracao::EhIdentificadorValido(id.IDDeclaracao())) return Guarda::Nenhuma;
    const std::string guarda = SemBarra(TArqTools::ObterPastaDeclaracao(id)) + kAnterior;
    const Conteudo c = Examinar(guarda);
    DonoProcesso dono;
    if (c.dono) {
        // An owner not yet readable is being written by a change that runs.
        if (!LerDono(guarda + "/" + kDono, dono)) return Guarda::EmAndamento;
    } else if (!c.reposicoes.empty()) {
        if (!DonoProcesso::Ler(c.reposicoes.front().substr(kReposicao.size()), dono)) return Guarda::Parada;
    } else {
        // The older form counts only when complete; its incomplete copies are deleted at start.
        return c.completa ? Guarda::Parada : Guarda::Nenhuma;
    }
    return Terminou(dono, id.IDDeclaracao()) ? Guarda::Parada : Guarda::EmAndamento;
}

void InstantaneoDeclaracao::Confirmar()
{
    if (!pendente_) return;
    // Only the change's own kept state is dropped.
    DonoProcesso dono;
    if (!LerDono(guarda_ + "/" + kDono, dono) || dono != DonoProcesso::Proprio()) throw ERepositorioXMLError(kErroSalvar);
    const std::string descarte = NomeDescarte(pasta_);
    if (!Renomear(guarda_, descarte)) throw ERepositorioXMLError(kErroSalvar);
    pendente_ = false;
    raiz_.GuardaTerminada(*id_);
    TerminarAlteracao(id_->IDDeclaracao());
    Sincronizar(TArqTools::ObterDiretorioDados());
    Apagar(descarte);
}

void InstantaneoDeclaracao::Repor()
{
    if (!pendente_) return;
    // The files come back first: a write the disk refuses now (the index) must not keep the
    // declaration aside.
    raiz_.Esquecer(*id_);
    // The kept state must still be this change's own: claimed by it now, or by an earlier
    // attempt of its own that was cut short. Otherwise nothing is deleted.
    // No other process claims it while this one runs, so a claim that cannot be made (a disk
    // that refuses renames) does not stop the put-back.
    std::string reivindicacao = kReposicao + DonoProcesso::Proprio().Texto();
    DonoProcesso dono;
    bool propria = Existe(guarda_ + "/" + reivindicacao);
    if (!propria && LerDono(guarda_ + "/" + kDono, dono) && dono == DonoProcesso::Proprio()) {
        propria = true;
        if (!Renomear(guarda_ + "/" + kDono, guarda_ + "/" + reivindicacao)) reivindicacao = kDono;
    }
    const bool devolvida = propria && Devolver(guarda_, pasta_, TArqTools::ObterDiretorioDados(), reivindicacao);
    if (devolvida) {
        pendente_ = false;
        raiz_.GuardaTerminada(*id_);
        TerminarAlteracao(id_->IDDeclaracao());
    }
    // The index lists the declaration again even when its files stay aside: it is the user's,
    // and opening it says why it cannot be opened yet (RepositorioKIRUXML).
    try {
        raiz_.ReporIndice(indice_);
    } catch (const std::exception& e) {
        // The index in memory is right and is written by the next save (or rebuilt at start).
        TLog::Gravar("Declaração " + id_->GetCPF() + ": índice não gravado: " + e.what());
    }
    if (!devolvida) throw ERepositorioXMLError(kErroSalvar);
}

int InstantaneoDeclaracao::ArrumarPendentes(bool comTrava)
{
    int repostas = 0;
    const std::string dados = TArqTools::ObterDiretorioDados();
    std::error_code erro;
    std::vector<std::string> nomes;
    for (fs::directory_iterator it(dados, erro), fim; !erro && it != fim; it.increment(erro))
        nomes.push_back(it->path().filename().string());
    for (const std::string& nome : nomes) {
        const std::string caminho = dados + nome;
        if (!Identificador(nome, kDescarte, true).empty()) {
            // A finished change's: nothing there is needed any more, whoever is deleting it.
            Apagar(caminho);
            continue;
        }
        const std::string identificador = Identificador(nome, kAnterior, false);
        if (!identificador.empty() && Arrumar(caminho, identificador, dados, comTrava)) ++repostas;
    }
    if (!comTrava) return repostas;
    // A marker of the older form left in a declaration's own folder by a change stopped before
    // it moved the folder.
    for (const std::string& nome : nomes)
        if (IdDeclaracao::EhIdentificadorValido(nome) && Existe(dados + nome + "/" + kMarca))
            Remover(dados + nome + "/" + kMarca);
    return repostas;
}
