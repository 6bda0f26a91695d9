#include "store/indice/IndiceDeclaracoes.h"

#include <algorithm>
#include <filesystem>

#include "model/declaracao/ColecaoIdDeclaracoes.h"
#include "model/util/TArqTools.h"
#include "model/util/TClasseStr.h"
#include "store/indice/FabricaIdDeclaracao.h"
#include "store/xml/NoXML.h"

namespace {

const char* const kRaiz = "Declaracoes";
const char* const kEntrada = "IdDeclaracao";

}  // namespace

IndiceDeclaracoes::IndiceDeclaracoes() : caminho_(TArqTools::ObterCaminhoIndice()) {}

void IndiceDeclaracoes::Verificar()
{
    std::error_code erro;
    if (!std::filesystem::exists(caminho_, erro)) {
        Reconstruir();
        return;
    }
    try {
        problemas_.clear();
        indice_.Carregar(caminho_);
        VerificarContraPastas();
        Salvar();
    } catch (const std::exception&) {
        Reconstruir();
    }
}

void IndiceDeclaracoes::VerificarContraPastas()
{
    const std::vector<std::string> pastas = TArqTools::ListarDeclaracoes();
    std::vector<bool> listada(pastas.size(), false);
    for (pugi::xml_node entrada : NoXML::Elementos(indice_.Raiz())) {
        const auto pasta = std::find(pastas.begin(), pastas.end(), NoXML::Atributo(entrada, "IDDeclaracao"));
        if (pasta == pastas.end())
            indice_.Raiz().remove_child(entrada);
        else
            listada[pasta - pastas.begin()] = true;
    }
    const std::string dados = TArqTools::ObterDiretorioDados();
    for (size_t i = 0; i < pastas.size(); ++i)
        if (!listada[i]) AcrescentarDoDocumento(dados + pastas[i] + "/DEC" + pastas[i] + ".xml");
}

void IndiceDeclaracoes::Reconstruir()
{
    problemas_.clear();
    indice_.Novo(kRaiz);
    for (const std::string& caminho : TArqTools::ListarArquivosDeclaracao()) AcrescentarDoDocumento(caminho);
    Salvar();
}

void IndiceDeclaracoes::AcrescentarDoDocumento(const std::string& caminho)
{
    std::string motivo;
    try {
        DocumentoXML documento;
        documento.Carregar(caminho);
        if (IdDeclaracaoPtr id = FabricaIdDeclaracao::Ler(NoXML::Filho(documento.Raiz(), kEntrada))) {
            Incluir(*id);
            return;
        }
        motivo = "o documento não tem a identificação da declaração";
    } catch (const std::exception& e) {
        motivo = e.what();
    }
    const std::string mensagem = "A declaração do arquivo " + caminho +
                                 " não pôde ser lida e ficou fora da lista de declarações: " + motivo;
    problemas_.push_back(mensagem);
    TClasseStr::GravarLog(mensagem);
}

void IndiceDeclaracoes::Salvar()
{
    if (!indice_.Ativo()) return;
    try {
        indice_.Salvar(caminho_);
    } catch (const std::exception&) {
        throw ERepositorioXMLError("Repositório XML - Erro salvando o arquivo de Identificação de Declarações!");
    }
}

std::shared_ptr<IIteratorIdDeclaracao> IndiceDeclaracoes::Listar() const
{
    std::vector<IdDeclaracaoPtr> chaves;
    for (const pugi::xml_node& entrada : NoXML::Filhos(indice_.Raiz(), kEntrada)) {
        try {
            if (IdDeclaracaoPtr id = FabricaIdDeclaracao::Ler(entrada)) chaves.push_back(id);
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

IdDeclaracaoPtr IndiceDeclaracoes::Localizar(const std::string& identificador) const
{
    const pugi::xml_node entrada = Entrada(identificador);
    return (entrada && IdDeclaracao::EhIdentificadorValido(identificador)) ? FabricaIdDeclaracao::Ler(entrada) : nullptr;
}

void IndiceDeclaracoes::Incluir(const IdDeclaracao& id)
{
    IdDeclaracao::ValidarIdentificador(id.IDDeclaracao());
    FabricaIdDeclaracao::Gravar(&id, indice_.Raiz().append_child(kEntrada));
}

void IndiceDeclaracoes::Substituir(const IdDeclaracao& id)
{
    IdDeclaracao::ValidarIdentificador(id.IDDeclaracao());
    const pugi::xml_node entrada = Entrada(id.IDDeclaracao());
    if (!entrada)
        Incluir(id);
    else
        FabricaIdDeclaracao::Gravar(&id, NoXML::Substituir(entrada));
}

void IndiceDeclaracoes::Remover(const std::string& identificador)
{
    if (const pugi::xml_node entrada = Entrada(identificador)) indice_.Raiz().remove_child(entrada);
}
