#include "store/indice/IndiceDeclaracoes.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

#include "model/comum/TArqTools.h"
#include "model/declaracao/ColecaoIdDeclaracoes.h"
#include "model/util/ArquivoAtomico.h"
#include "model/util/ChamadasSistema.h"
#include "model/util/TLog.h"
#include "store/indice/FabricaIdDeclaracao.h"
#include "store/xml/NoXML.h"

namespace {

const char* const kRaiz = "Declaracoes";
const char* const kEntrada = "IdDeclaracao";

// The open declaration's key in place of a key read from its entry.
IdDeclaracaoPtr DaAberta(const IdDeclaracaoPtr& lida, const IdDeclaracaoPtr& aberta)
{
    return aberta && aberta->MesmaDeclaracao(*lida) ? aberta : lida;
}

}  // namespace

IndiceDeclaracoes::IndiceDeclaracoes(Guardadas guardadas)
    : caminho_(TArqTools::ObterCaminhoIndice()), guardadas_(std::move(guardadas))
{
}

void IndiceDeclaracoes::Verificar()
{
    std::error_code erro;
    if (!std::filesystem::exists(caminho_, erro)) {
        Reconstruir();
        return;
    }
    DocumentoXML anterior;
    try {
        anterior.Carregar(caminho_);
    } catch (const std::exception&) {
        Reconstruir();
        return;
    }
    std::string texto;
    ArquivoAtomico::Ler(caminho_, texto);
    Montar(&anterior);
    if (indice_.Texto() != texto)
        SalvarNaPartida();
    else
        indice_.MarcarGravado();
}

void IndiceDeclaracoes::Reconstruir()
{
    Montar(nullptr);
    SalvarNaPartida();
}

void IndiceDeclaracoes::Montar(const DocumentoXML* anterior)
{
    problemas_.clear();
    indice_.Novo(kRaiz);
    std::vector<std::string> pastas = TArqTools::ListarDeclaracoes();
    // A declaration kept aside while nothing of it stands at its own name (a restore or an import
    // cut short) is listed from its kept DEC document: opening it says why it waits.
    std::vector<std::string> documentos;
    for (const std::string& pasta : pastas)
        documentos.push_back(TArqTools::ObterDiretorioDados() + pasta + "/DEC" + pasta + ".xml");
    const size_t guardadas = pastas.size();  // the ones from here on are kept aside
    for (const auto& [guardada, documento] : guardadas_ ? guardadas_() : std::vector<std::pair<std::string, std::string>>{}) {
        if (std::find(pastas.begin(), pastas.end(), guardada) != pastas.end()) continue;
        // None kept (a declaration that did not exist). One that cannot be checked is listed
        // all the same: reading it tells why it cannot be opened.
        struct stat info {};
        if (SistemaArquivos().estado(documento.c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR)) continue;
        pastas.push_back(guardada);
        documentos.push_back(documento);
    }
    std::vector<bool> listada(pastas.size(), false);
    // Entries keep their order; one entry per folder, the first one.
    if (anterior) {
        for (const pugi::xml_node& entrada : NoXML::Elementos(anterior->Raiz())) {
            const auto pasta = std::find(pastas.begin(), pastas.end(), NoXML::Atributo(entrada, "IDDeclaracao"));
            const size_t i = static_cast<size_t>(pasta - pastas.begin());
            if (pasta == pastas.end() || listada[i]) continue;
            listada[i] = true;
            AcrescentarDaPasta(*pasta, documentos[i], entrada, i >= guardadas);
        }
    }
    for (size_t i = 0; i < pastas.size(); ++i)
        if (!listada[i]) AcrescentarDaPasta(pastas[i], documentos[i], pugi::xml_node(), i >= guardadas);
}

void IndiceDeclaracoes::AcrescentarDaPasta(const std::string& pasta, const std::string& caminho,
                                           const pugi::xml_node& entradaAnterior, bool guardada)
{
    std::string motivo;
    try {
        lido_.Carregar(caminho);
        if (IdDeclaracaoPtr id = FabricaIdDeclaracao::Ler(NoXML::Filho(lido_.Raiz(), kEntrada))) {
            // The DEC document is the truth, but its folder names the declaration.
            if (id->IDDeclaracao() != pasta) {
                Relatar("A declaração do arquivo " + caminho + " identifica-se como " + id->IDDeclaracao() +
                        " e foi listada como " + pasta + ".");
                id->SetIDDeclaracao(pasta);
                id->SetCPF(pasta);
            }
            Incluir(*id);
            return;
        }
        motivo = "o documento não tem a identificação da declaração";
    } catch (const std::exception& e) {
        motivo = e.what();
    }
    // A declaration kept aside stays listed (it is the user's, and opening it says why it waits),
    // by its entry or by its identifier.
    if (guardada) {
        if (entradaAnterior)
            indice_.Raiz().append_copy(entradaAnterior);
        else {
            IdDeclaracao id(pasta);
            id.SetCPF(pasta);
            Incluir(id);
        }
        Relatar("A declaração " + pasta + ", guardada antes de uma restauração ou importação que não terminou, não "
                "pode ser aberta: o arquivo " + caminho + " não pôde ser lido (" + motivo + ").");
        return;
    }
    // An entry for a document that cannot be read now stays as it was.
    if (entradaAnterior) {
        indice_.Raiz().append_copy(entradaAnterior);
        return;
    }
    Relatar("A declaração do arquivo " + caminho + " não pôde ser lida e ficou fora da lista de declarações: " + motivo);
}

bool IndiceDeclaracoes::TomarLido(const std::string& caminho, DocumentoXML& documento)
{
    const bool mesmo = lido_.MesmoArquivo(caminho);
    if (mesmo) documento.Tomar(lido_);
    lido_.Esvaziar();
    return mesmo;
}

void IndiceDeclaracoes::Relatar(const std::string& mensagem)
{
    problemas_.push_back(mensagem);
    TLog::Gravar(mensagem);
}

void IndiceDeclaracoes::SalvarNaPartida()
{
    // Without the data folder the store cannot work at all.
    std::error_code erro;
    if (!std::filesystem::is_directory(TArqTools::ObterDiretorioDados(), erro)) Salvar();
    try {
        Salvar();
    } catch (const ERepositorioXMLError& e) {
        // A full or read-only folder: the declarations can still be read.
        Relatar(std::string(e.what()) + " (" + caminho_ + ")");
    }
}

void IndiceDeclaracoes::Salvar()
{
    if (!indice_.Ativo()) return;
    try {
        indice_.Salvar(caminho_);
    } catch (const std::exception&) {
        throw ERepositorioXMLError("Repositório XML - Erro salvando o arquivo de Identificação de Declarações!");
    }
    indice_.MarcarGravado();
}

void IndiceDeclaracoes::Repor(const std::string& texto)
{
    indice_.CarregarTexto(texto);
    indice_.MarcarAlterado();
    Salvar();
}

std::shared_ptr<IIteratorIdDeclaracao> IndiceDeclaracoes::Listar(const IdDeclaracaoPtr& aberta) const
{
    std::vector<IdDeclaracaoPtr> chaves;
    for (const pugi::xml_node& entrada : NoXML::Filhos(indice_.Raiz(), kEntrada)) {
        try {
            if (IdDeclaracaoPtr id = FabricaIdDeclaracao::Ler(entrada)) chaves.push_back(DaAberta(id, aberta));
        } catch (const Ekiru&) {
            // an identifier that is not eleven digits is no declaration of this store
        }
    }
    return std::make_shared<ColecaoIdDeclaracoes>(std::move(chaves));
}

pugi::xml_node IndiceDeclaracoes::Entrada(const std::string& identificador) const
{
    for (const pugi::xml_node& entrada : NoXML::Filhos(indice_.Raiz(), kEntrada))
        if (NoXML::Atributo(entrada, "IDDeclaracao") == identificador) return entrada;
    return pugi::xml_node();
}

IdDeclaracaoPtr IndiceDeclaracoes::Localizar(const std::string& identificador, const IdDeclaracaoPtr& aberta) const
{
    const pugi::xml_node entrada = Entrada(identificador);
    if (!entrada || !IdDeclaracao::EhIdentificadorValido(identificador)) return nullptr;
    IdDeclaracaoPtr id = FabricaIdDeclaracao::Ler(entrada);
    return id ? DaAberta(id, aberta) : nullptr;
}

void IndiceDeclaracoes::Incluir(const IdDeclaracao& id)
{
    IdDeclaracao::ValidarIdentificador(id.IDDeclaracao());
    FabricaIdDeclaracao::Gravar(&id, indice_.Raiz().append_child(kEntrada));
    indice_.MarcarAlterado();
}

void IndiceDeclaracoes::Substituir(const IdDeclaracao& id)
{
    IdDeclaracao::ValidarIdentificador(id.IDDeclaracao());
    const pugi::xml_node entrada = Entrada(id.IDDeclaracao());
    if (!entrada) {
        Incluir(id);
        return;
    }
    pugi::xml_node pai = entrada.parent();
    const pugi::xml_node nova = pai.insert_child_before(entrada.name(), entrada);
    FabricaIdDeclaracao::Gravar(&id, nova);
    const bool mudou = !NoXML::Iguais(nova, entrada);
    pai.remove_child(entrada);
    if (mudou) indice_.MarcarAlterado();
}

void IndiceDeclaracoes::Remover(const std::string& identificador)
{
    if (const pugi::xml_node entrada = Entrada(identificador)) {
        indice_.Raiz().remove_child(entrada);
        indice_.MarcarAlterado();
    }
}
