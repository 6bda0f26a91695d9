// The capital-gains (GC) or currency-variation (VC) document of arbitrary bytes (the first byte
// chooses which), opened through the store as the program opens one: every list and the totals
// are read, everything is saved, and the saved document reads again with as many records. A
// document that cannot be read is reported and stays on disk byte for byte.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

#include "model/erros/Excecoes.h"
#include "model/util/TIni.h"
#include "tests/fuzz/PastaFuzz.h"
#include "store/ganhocapital/RepositorioGanhosCapitalXML.h"
#include "store/raiz/RepositorioKIRUXML.h"
#include "store/variacaocambial/RepositorioVariacaoCambialXML.h"

namespace {

const char* const kId = "11144477735";

std::string Ler(const std::string& caminho)
{
    std::ifstream f(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void Gravar(const std::string& caminho, const std::string& conteudo)
{
    std::ofstream(caminho, std::ios::binary | std::ios::trunc) << conteudo;
}

// The number of records of each list, in a fixed order.
std::array<int, 4> ContarGanhos(RepositorioGanhosCapitalXML& gc, const IdDeclaracaoPtr& id)
{
    return {gc.RecuperarBensImoveis(id)->Quantidade(), gc.RecuperarBensMoveis(id)->Quantidade(),
            gc.RecuperarBensParticipacao(id)->Quantidade(), 0};
}

std::array<int, 4> ContarVariacoes(RepositorioVariacaoCambialXML& vc, const IdDeclaracaoPtr& id)
{
    std::array<int, 4> quantidades{};
    for (int tipo = 0; tipo < 4; ++tipo) quantidades[tipo] = vc.Recuperar(id, tipo)->Quantidade();
    return quantidades;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    static const PastaFuzz inicial("demonstrativos");
    static const std::string pasta = [] {
        TIni::DefinirPastaInicial(inicial.Caminho());
        std::filesystem::create_directories(inicial.Caminho() + "/Dados/" + kId);
        return inicial.Caminho() + "/Dados/" + kId + "/";
    }();
    if (tamanho == 0) return 0;
    const bool ganhos = (dados[0] & 1) == 0;
    const std::string conteudo(reinterpret_cast<const char*>(dados + 1), tamanho - 1);
    const std::string gc = pasta + "GC" + kId + ".xml";
    const std::string vc = pasta + "VC" + kId + ".xml";
    Gravar(pasta + "DEC" + kId + ".xml", "<Declaracao/>");
    Gravar(gc, ganhos ? conteudo : "<GanhosCapital/>");
    Gravar(vc, ganhos ? "<VariacaoCambial/>" : conteudo);
    std::remove((pasta + "../declaracoes.xml").c_str());

    auto id = std::make_shared<IdDeclaracao>(kId);
    std::array<int, 4> antes{};
    {
        auto raiz = std::make_shared<RepositorioKIRUXML>();
        RepositorioGanhosCapitalXML repositorioGanhos(raiz);
        RepositorioVariacaoCambialXML repositorioVariacoes(raiz);
        try {
            raiz->AbrirDeclaracao(id);
        } catch (const ERepositorioXMLError&) {
            if (Ler(ganhos ? gc : vc) != conteudo) std::abort();  // never replaced
            return 0;
        }
        try {
            if (ganhos) {
                antes = ContarGanhos(repositorioGanhos, id);
                repositorioGanhos.SalvarTransportes(id, repositorioGanhos.RecuperarTransportes(id));
                repositorioGanhos.SalvarBensImoveis(id);
                repositorioGanhos.SalvarBensMoveis(id);
                repositorioGanhos.SalvarBensParticipacao(id);
            } else {
                antes = ContarVariacoes(repositorioVariacoes, id);
                repositorioVariacoes.SalvarTransportes(id, repositorioVariacoes.RecuperarTransportes(id));
            }
        } catch (const ERepositorioXMLError&) {
            return 0;  // a document without a root element (VC) has no place for the statement
        }
    }
    auto raiz = std::make_shared<RepositorioKIRUXML>();
    RepositorioGanhosCapitalXML repositorioGanhos(raiz);
    RepositorioVariacaoCambialXML repositorioVariacoes(raiz);
    const std::array<int, 4> depois = ganhos ? ContarGanhos(repositorioGanhos, id) : ContarVariacoes(repositorioVariacoes, id);
    if (depois != antes) std::abort();
    return 0;
}
