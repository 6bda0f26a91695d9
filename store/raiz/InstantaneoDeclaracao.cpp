#include "store/raiz/InstantaneoDeclaracao.h"

#include <filesystem>
#include <vector>

#include "model/comum/TArqTools.h"
#include "model/erros/Excecoes.h"
#include "model/util/ArquivoAtomico.h"
#include "model/util/TLog.h"
#include "store/raiz/RepositorioKIRUXML.h"

namespace fs = std::filesystem;

namespace {

const std::string kAnterior = ".anterior";
const std::string kDescarte = ".descarte";
const std::string kMarca = "guarda-completa";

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

void Sincronizar(const std::string& pasta)
{
    if (!ArquivoAtomico::SincronizarPasta(SemBarra(pasta)))
        TLog::Gravar("Pasta não sincronizada: " + pasta);
}

// A kept state or a discard folder goes. Its marker goes first, reached through the name: a
// declaration folder that is a link keeps the marker in the link's target, outside the data
// folder, and removing the link alone would leave it there.
void Apagar(const std::string& pasta)
{
    ArquivoAtomico::Sistema().remover((pasta + "/" + kMarca).c_str());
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

// The kept state takes the declaration's place: what is there goes, the folder comes back
// without its marker, and a folder that kept no declaration goes as well. False when the kept
// state stays where it is.
bool Devolver(const std::string& guarda, const std::string& pasta, const std::string& dados)
{
    if (!ArquivoAtomico::RemoverArvore(pasta) || !Renomear(guarda, pasta)) return false;
    Sincronizar(dados);
    ArquivoAtomico::Sistema().remover((pasta + "/" + kMarca).c_str());
    std::error_code erro;
    if (fs::is_empty(pasta, erro)) ArquivoAtomico::Sistema().remover(pasta.c_str());
    Sincronizar(dados);
    return true;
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
    if (existia_) {
        // The marker first: the folder is whole when it is moved.
        if (!ArquivoAtomico::Gravar(pasta_ + "/" + kMarca, "")) throw ERepositorioXMLError(kErroGuardar);
        if (!Renomear(pasta_, guarda_)) {
            ArquivoAtomico::Sistema().remover((pasta_ + "/" + kMarca).c_str());
            throw ERepositorioXMLError(kErroGuardar);
        }
        Sincronizar(dados);
    } else if (!ArquivoAtomico::CriarPasta(guarda_) || !ArquivoAtomico::Gravar(guarda_ + "/" + kMarca, "")) {
        ArquivoAtomico::RemoverArvore(guarda_);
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
    // The change is over: the kept state left on the disk waits for the next start.
    raiz_.GuardaTerminada(*id_);
}

bool InstantaneoDeclaracao::HaGuardada(const IdDeclaracao& id)
{
    if (!IdDeclaracao::EhIdentificadorValido(id.IDDeclaracao())) return false;
    // Only a complete one is ever put back.
    return Existe(SemBarra(TArqTools::ObterPastaDeclaracao(id)) + kAnterior + "/" + kMarca);
}

void InstantaneoDeclaracao::Confirmar()
{
    if (!pendente_) return;
    const std::string descarte = NomeDescarte(pasta_);
    if (!Renomear(guarda_, descarte)) throw ERepositorioXMLError(kErroSalvar);
    pendente_ = false;
    raiz_.GuardaTerminada(*id_);
    Sincronizar(TArqTools::ObterDiretorioDados());
    Apagar(descarte);
}

void InstantaneoDeclaracao::Repor()
{
    if (!pendente_) return;
    // The files come back first: a write the disk refuses now (the index) must not keep the
    // declaration aside.
    raiz_.Esquecer(*id_);
    const bool devolvida = Devolver(guarda_, pasta_, TArqTools::ObterDiretorioDados());
    if (devolvida) {
        pendente_ = false;
        raiz_.GuardaTerminada(*id_);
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

void InstantaneoDeclaracao::ArrumarPendentes()
{
    const std::string dados = TArqTools::ObterDiretorioDados();
    std::error_code erro;
    std::vector<std::string> nomes;
    for (fs::directory_iterator it(dados, erro), fim; !erro && it != fim; it.increment(erro))
        nomes.push_back(it->path().filename().string());
    for (const std::string& nome : nomes) {
        const std::string caminho = dados + nome;
        if (!Identificador(nome, kDescarte, true).empty()) {
            Apagar(caminho);
            continue;
        }
        const std::string identificador = Identificador(nome, kAnterior, false);
        if (identificador.empty()) continue;
        if (!Existe(caminho + "/" + kMarca)) {
            TLog::Gravar("Cópia incompleta de declaração apagada: " + caminho);
            Apagar(caminho);
        } else if (Devolver(caminho, dados + identificador, dados)) {
            TLog::Gravar("Declaração " + identificador + " reposta: a alteração não terminou");
        } else {
            TLog::Gravar("Declaração " + identificador + " não reposta: " + caminho);
        }
    }
    // A marker left in a declaration's own folder by a change stopped before it moved the folder.
    for (const std::string& nome : nomes)
        if (IdDeclaracao::EhIdentificadorValido(nome) && Existe(dados + nome + "/" + kMarca))
            ArquivoAtomico::Sistema().remover((dados + nome + "/" + kMarca).c_str());
}
