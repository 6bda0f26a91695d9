#include "store/raiz/InstantaneoDeclaracao.h"

#include <filesystem>

#include "model/erros/Excecoes.h"
#include "model/util/TArqTools.h"
#include "store/raiz/RepositorioKIRUXML.h"

namespace fs = std::filesystem;

namespace {

std::string SemBarra(const std::string& pasta)
{
    return !pasta.empty() && pasta.back() == '/' ? pasta.substr(0, pasta.size() - 1) : pasta;
}

}  // namespace

InstantaneoDeclaracao::InstantaneoDeclaracao(RepositorioKIRUXML& raiz, const IdDeclaracao& id)
    : raiz_(raiz), id_(std::make_shared<IdDeclaracao>(id)), pasta_(SemBarra(TArqTools::ObterPastaDeclaracao(id))),
      guarda_(pasta_ + ".anterior")
{
    std::error_code erro;
    if (fs::exists(guarda_, erro))
        throw ERepositorioXMLError("Repositório XML - Erro Fatal, há uma cópia da declaração não concluída em " + guarda_);
    raiz_.Descarregar();
    indice_ = raiz_.TextoIndice();
    if (!fs::is_directory(pasta_, erro)) return;
    fs::rename(pasta_, guarda_, erro);
    if (erro) throw ERepositorioXMLError("Repositório XML - Erro Fatal, arquivo da declaração não pode ser aberto!");
    existia_ = true;
}

void InstantaneoDeclaracao::Repor()
{
    raiz_.Excluir(id_);
    if (existia_) {
        std::error_code erro;
        fs::remove_all(pasta_, erro);
        fs::rename(guarda_, pasta_, erro);
        if (erro) throw ERepositorioXMLError("Repositório XML - Erro salvando o arquivo de Declaração!");
        existia_ = false;
    }
    raiz_.ReporIndice(indice_);
}

void InstantaneoDeclaracao::Descartar()
{
    if (!existia_) return;
    std::error_code erro;
    fs::remove_all(guarda_, erro);
    existia_ = false;
}

void InstantaneoDeclaracao::ReporPendentes()
{
    const std::string dados = TArqTools::ObterDiretorioDados();
    const std::string sufixo = ".anterior";
    std::error_code erro;
    for (const fs::directory_entry& entrada : fs::directory_iterator(dados, erro)) {
        const std::string nome = entrada.path().filename().string();
        if (nome.size() <= sufixo.size() || nome.compare(nome.size() - sufixo.size(), sufixo.size(), sufixo) != 0) continue;
        const std::string identificador = nome.substr(0, nome.size() - sufixo.size());
        if (!IdDeclaracao::EhIdentificadorValido(identificador) || !entrada.is_directory(erro)) continue;
        std::error_code falha;
        fs::remove_all(dados + identificador, falha);
        fs::rename(entrada.path(), dados + identificador, falha);
    }
}
