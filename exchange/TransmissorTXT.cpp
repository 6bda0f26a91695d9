#include "exchange/TransmissorTXT.h"

#include <algorithm>
#include <filesystem>
#include <regex>

#include "exchange/records/RepositorioDeclaracaoCentralTXT.h"
#include "model/erros/Excecoes.h"

namespace fs = std::filesystem;

namespace {

constexpr int TipoDeclaracao = 1;
constexpr int TipoRecibo = 6;

} // namespace

std::string TransmissorTXT::CaminhoRecibo(const std::string& declaracao)
{
    std::error_code erro;
    const fs::path caminho(declaracao);
    fs::path recibo = caminho;
    recibo.replace_extension(".REC");
    if (fs::is_regular_file(recibo, erro))
        return recibo.string();
    recibo = caminho.parent_path() / (caminho.filename().string().substr(0, 8) + ".REC");
    if (fs::is_regular_file(recibo, erro))
        return recibo.string();
    return "";
}

std::vector<ArquivoTransmissao> TransmissorTXT::Listar(const std::string& pasta)
{
    std::error_code erro;
    if (!fs::is_directory(pasta, erro))
        throw Ekiru("Erro de acesso ao drive.");
    static const std::regex nome(R"([0-9]{11}-KIRU-2005-2004-(ORIGI|RETIF)\.DEC)");
    std::vector<std::string> arquivos;
    for (fs::directory_iterator it(pasta, erro), fim; !erro && it != fim; it.increment(erro))
        if (it->is_regular_file(erro) && std::regex_match(it->path().filename().string(), nome))
            arquivos.push_back(it->path().string());
    if (erro)
        throw Ekiru("Erro de acesso ao drive.");
    if (arquivos.empty())
        throw Ekiru("Unidade não contém declaração.");
    std::sort(arquivos.begin(), arquivos.end());

    std::vector<ArquivoTransmissao> entradas;
    for (const std::string& arquivo : arquivos) {
        const IdDeclaracaoPtr id = RepositorioDeclaracaoCentralTXT(nullptr, TipoDeclaracao, nullptr, arquivo).RecuperarIdDeclaracao();
        entradas.push_back({arquivo, CaminhoRecibo(arquivo), id,
                            id->GetCPF() + (id->GetRetificadora() == 1 ? "R" : "O") + id->GetRecibo()});
    }
    return entradas;
}

const std::vector<ArquivoTransmissao>& TransmissorTXT::ListarDeclaracoes(const std::string& pasta)
{
    entradas_.clear();
    entradas_ = Listar(pasta);
    return entradas_;
}

const ArquivoTransmissao& TransmissorTXT::Entrada(size_t indice) const
{
    if (indice >= entradas_.size())
        throw Ekiru("Declaração selecionada inexistente.");
    return entradas_[indice];
}

IdDeclaracaoPtr TransmissorTXT::Selecionar(size_t indice)
{
    RepositorioDeclaracaoCentralTXT arquivo(nullptr, TipoDeclaracao, nullptr, Entrada(indice).declaracao);
    const IdDeclaracaoPtr id = arquivo.RecuperarIdDeclaracao();
    arquivo.Verificar();
    return id;
}

IdDeclaracaoPtr TransmissorTXT::Verificar(const ArquivoTransmissao& entrada, bool aceitarTransmitida)
{
    RepositorioDeclaracaoCentralTXT arquivo(nullptr, TipoDeclaracao, nullptr, entrada.declaracao);
    const IdDeclaracaoPtr id = arquivo.RecuperarIdDeclaracao();
    arquivo.Verificar();
    if (entrada.recibo.empty())
        return id;
    try {
        RepositorioDeclaracaoCentralTXT(nullptr, TipoRecibo, nullptr, entrada.recibo).VerificarRecibo(*id);
    } catch (const EKiruExcecao&) {
        throw EInvalido("As informações do recibo de entrega foram corrompidas após sua gravação\r"
                        "O recibo não será impresso");
    }
    if (!aceitarTransmitida)
        throw EAvisoKiru("Esta declaração já foi transmitida.");
    return id;
}

void TransmissorTXT::VerificarRecibo(size_t indice, bool aceitarTransmitida)
{
    Verificar(Entrada(indice), aceitarTransmitida);
}
