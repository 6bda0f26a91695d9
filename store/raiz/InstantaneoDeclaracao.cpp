#include "store/raiz/InstantaneoDeclaracao.h"

#include <filesystem>

#include "model/erros/Excecoes.h"
#include "model/util/ArquivoAtomico.h"
#include "model/util/TArqTools.h"
#include "store/raiz/RepositorioKIRUXML.h"

namespace fs = std::filesystem;

namespace {

const char* const kErroReposicao = "Repositório XML - Erro salvando o arquivo de Declaração!";

}  // namespace

InstantaneoDeclaracao::InstantaneoDeclaracao(RepositorioKIRUXML& raiz, const IdDeclaracao& id)
    : raiz_(raiz), id_(std::make_shared<IdDeclaracao>(id)), pasta_(TArqTools::ObterPastaDeclaracao(id))
{
    raiz_.Descarregar();
    std::error_code erro;
    if (fs::is_directory(pasta_, erro))
        for (const fs::directory_entry& entrada : fs::directory_iterator(pasta_, erro)) {
            if (!entrada.is_regular_file(erro)) continue;
            std::string conteudo;
            if (!ArquivoAtomico::Ler(entrada.path().string(), conteudo))
                throw ERepositorioXMLError("Repositório XML - Erro Fatal, arquivo da declaração não pode ser aberto!");
            arquivos_.emplace_back(entrada.path().filename().string(), std::move(conteudo));
        }
    indice_ = raiz_.TextoIndice();
}

void InstantaneoDeclaracao::Repor()
{
    raiz_.Excluir(id_);
    if (!arquivos_.empty()) {
        std::error_code erro;
        fs::create_directories(pasta_, erro);
        for (const auto& [nome, conteudo] : arquivos_)
            if (!ArquivoAtomico::Gravar(pasta_ + nome, conteudo)) throw ERepositorioXMLError(kErroReposicao);
    }
    raiz_.ReporIndice(indice_);
}
