#include "print/recibo/ArquivosRecibo.h"

#include <algorithm>
#include <filesystem>
#include <regex>

#include "exchange/records/RepositorioDeclaracaoCentralTXT.h"
#include "exchange/records/TRegistroKIRUTXT.h"
#include "model/erros/Excecoes.h"

namespace fs = std::filesystem;

namespace ArquivosRecibo {

namespace {

constexpr int kDeclaracao = 1;
constexpr int kRecibo = 6;

std::unique_ptr<TRegistroTXT> Primeiro(RepositorioDeclaracaoCentralTXT& repositorio, const std::string& tipo)
{
    ListaRegistros registros = repositorio.ObterRegistros(tipo);
    return registros.empty() ? nullptr : std::move(registros.front());
}

}  // namespace

std::string CaminhoRecibo(const std::string& declaracao)
{
    std::error_code erro;
    const fs::path caminho(declaracao);
    fs::path recibo = caminho;
    recibo.replace_extension(".REC");
    if (fs::is_regular_file(recibo, erro)) return recibo.string();
    recibo = caminho.parent_path() / (caminho.filename().string().substr(0, 8) + ".REC");
    if (fs::is_regular_file(recibo, erro)) return recibo.string();
    return "";
}

std::vector<Par> Listar(IFachadaKIRU& fachada, const std::string& pasta)
{
    std::error_code erro;
    if (!fs::is_directory(pasta, erro)) throw Ekiru("Erro de acesso ao drive.");
    static const std::regex nome(R"([0-9]{11}-KIRU-2005-2004-(ORIGI|RETIF)\.DEC)");
    std::vector<std::string> arquivos;
    for (fs::directory_iterator it(pasta, erro), fim; !erro && it != fim; it.increment(erro))
        if (it->is_regular_file(erro) && std::regex_match(it->path().filename().string(), nome))
            arquivos.push_back(it->path().string());
    if (erro) throw Ekiru("Erro de acesso ao drive.");
    if (arquivos.empty()) throw Ekiru("Unidade não contém declaração.");
    std::sort(arquivos.begin(), arquivos.end());

    std::shared_ptr<IFachadaKIRU> semDono(&fachada, [](IFachadaKIRU*) {});
    std::vector<Par> pares;
    for (const std::string& arquivo : arquivos) {
        RepositorioDeclaracaoCentralTXT repositorio(semDono, kDeclaracao, nullptr, arquivo);
        pares.push_back({arquivo, CaminhoRecibo(arquivo), repositorio.RecuperarIdDeclaracao()});
    }
    return pares;
}

bool TemMulta(const std::string& recibo)
{
    if (recibo.empty()) return false;
    DocumentoAjusteTXT documento(kRecibo, nullptr, recibo);
    documento.Carregar();
    return !documento.FiltrarLinhas("NC").empty();
}

void Verificar(IFachadaKIRU& fachada, const Par& par)
{
    std::shared_ptr<IFachadaKIRU> semDono(&fachada, [](IFachadaKIRU*) {});
    RepositorioDeclaracaoCentralTXT declaracao(semDono, kDeclaracao, nullptr, par.declaracao);
    const IdDeclaracaoPtr id = declaracao.RecuperarIdDeclaracao();
    declaracao.Verificar();
    if (par.recibo.empty())
        throw EInvalido("Registro com as informações do recibo de entrega não encontrado.\rO recibo não será impresso.");
    RepositorioDeclaracaoCentralTXT recibo(semDono, kRecibo, nullptr, par.recibo);
    try {
        recibo.VerificarRecibo(*id);
    } catch (const EKiruExcecao&) {
        throw EInvalido("As informações do recibo de entrega foram corrompidas após sua gravação\r"
                        "O recibo não será impresso");
    }
    const auto rc = Primeiro(recibo, "RC");
    if (!rc)
        throw EInvalido("Registro com as informações do recibo de entrega não encontrado.\rO recibo não será impresso.");
    TRegistroKIRUTXT::VerificarAssinaturaRecibo(*rc, declaracao.GetNrHash());
}

Registros Ler(IFachadaKIRU& fachada, const Par& par)
{
    std::shared_ptr<IFachadaKIRU> semDono(&fachada, [](IFachadaKIRU*) {});
    RepositorioDeclaracaoCentralTXT declaracao(semDono, kDeclaracao, nullptr, par.declaracao);
    RepositorioDeclaracaoCentralTXT recibo(semDono, kRecibo, nullptr, par.recibo);
    Registros r{Primeiro(declaracao, "KI"), Primeiro(declaracao, "16"), Primeiro(declaracao, "DR"),
                Primeiro(recibo, "RC"), Primeiro(recibo, "NC")};
    if (!r.cabecalho || !r.r16 || !r.dr || !r.rc)
        throw EInvalido("Registro com as informações do recibo de entrega não encontrado.\rO recibo não será impresso.");
    return r;
}

}  // namespace ArquivosRecibo
