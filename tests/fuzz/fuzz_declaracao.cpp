// A declaration document (DEC) of arbitrary bytes, opened through the store as the program
// opens one: the root repository and the sheet repositories read it, change it and save it.
// A document that cannot be read is reported and stays on disk byte for byte; one that can
// be read is written back as a document that reads again with the same assets (blank ones,
// which are never written, aside).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>

#include "model/comum/Ordem.h"
#include "model/erros/Excecoes.h"
#include "model/util/TIni.h"
#include "tests/fuzz/PastaFuzz.h"
#include "store/bens/FabricaBem.h"
#include "store/bens/RepositorioBemXML.h"
#include "store/dividas/RepositorioDividaXML.h"
#include "store/identificacao/RepositorioContribuinteXML.h"
#include "store/inventariante/RepositorioInventarianteXML.h"
#include "store/pagamentos/RepositorioPagamentoXML.h"
#include "store/raiz/RepositorioKIRUXML.h"
#include "store/rendespecificacao/RepositorioRendEspecificacaoXML.h"
#include "store/rendexclusiva/RepositorioRendTribExclusivaXML.h"
#include "store/rendimpostopago/RepositorioRendImpostoPagoXML.h"
#include "store/rendisentos/RepositorioRendIsentosNaoTributaveisXML.h"
#include "store/rendpf/RepositorioRendPFDependenteXML.h"
#include "store/rendpf/RepositorioRendPFXML.h"
#include "store/rendpj/RepositorioRendPJXML.h"
#include "store/rural/RepositorioBensARXML.h"
#include "store/rural/RepositorioDividaARXML.h"
#include "store/rural/RepositorioIdentificacaoARXML.h"
#include "store/rural/RepositorioRebanhoARXML.h"
#include "store/rural/RepositorioReceitasDespesasARXML.h"
#include "store/rural/RepositorioReceitasDespesasExteriorARXML.h"
#include "store/rural/RepositorioResultadoARXML.h"

namespace {

// This one value serves as the data folder name, the file name part, the declaration id and the
// CPF given to the new payment and to the dependent.
const char* const kId = "11144477735";

// Runs one sheet's reading and writing; a sheet the document cannot hold reports a store error.
template <typename Acao>
void Folha(Acao acao)
{
    // Only store errors are swallowed. Any other exception, or an abort inside the action, escapes
    // and ends the run as a crash.
    try {
        acao();
    } catch (const ERepositorioXMLError&) {
    }
}

// The income, payment and debt sheets read, change and save their part of the document.
void Rendimentos(const std::shared_ptr<RepositorioKIRUXML>& raiz, const IdDeclaracaoPtr& id)
{
    // All these repositories share one root, so their changes land in the same in-memory document,
    // which only the root's Salvar in the caller writes to disk.
    RepositorioPagamentoXML pagamentos(raiz);
    RepositorioDividaXML dividas(raiz);
    RepositorioRendPJXML rendPJ(raiz);
    RepositorioRendImpostoPagoXML impostoPago(raiz);
    RepositorioRendPFXML rendPF(raiz);
    RepositorioRendPFDependenteXML rendPFDependente(raiz);
    RepositorioRendIsentosNaoTributaveisXML isentos(raiz);
    RepositorioRendTribExclusivaXML exclusiva(raiz);
    RepositorioRendEspecificacaoXML especificacoes(raiz);
    // Each sheet runs in its own Folha, so a store error in one does not keep the next sheets from
    // running.
    Folha([&] {
        pagamentos.Recuperar(id, Ordem::Codigo);
        pagamentos.Incluir(id, std::make_unique<Pagamento>(kId));
        pagamentos.Salvar(id);
    });
    Folha([&] {
        auto lista = dividas.Recuperar(id, Ordem::Codigo);
        // Updating each debt with itself drives the write path without changing any content.
        for (int i = 0; i < lista->Quantidade(); ++i) dividas.Atualizar(id, lista->Obter(i));
        dividas.Salvar(id);
    });
    // The employer-income sheet is read and saved twice, once for the holder and once for the
    // dependents.
    for (int tipo : {IRepositorioRendPJ::Titular, IRepositorioRendPJ::Dependentes})
        Folha([&] {
            rendPJ.Recuperar(id, tipo);
            rendPJ.Salvar(id, tipo);
        });
    Folha([&] {
        impostoPago.Recuperar(id)->SetRendTribPFImpPago(1);
        impostoPago.Salvar(id);
    });
    Folha([&] {
        rendPF.Recuperar(id);
        rendPF.Salvar(id);
    });
    Folha([&] {
        rendPFDependente.Recuperar(id)->GetCPFDependentes().push_back(kId);
        rendPFDependente.Salvar(id);
    });
    Folha([&] {
        isentos.Recuperar(id)->SetIsentoLucros(1);
        isentos.Salvar(id);
    });
    Folha([&] {
        exclusiva.Recuperar(id)->SetOutros(1);
        exclusiva.Salvar(id);
    });
    // For each named specification list, the first row is removed when there is one, and the list
    // is saved even when empty.
    for (const char* lista : RendEspecificacao::Listas)
        Folha([&] {
            auto linhas = especificacoes.Recuperar(id, lista);
            if (linhas->Quantidade() > 0) especificacoes.Excluir(id, linhas->Obter(0), lista);
            especificacoes.Salvar(id, lista);
        });
}

// The rural sheets of both sides read, change and save their part of the document; the herds
// and the months always hold their fixed rows.
void Rural(const std::shared_ptr<RepositorioKIRUXML>& raiz, const IdDeclaracaoPtr& id)
{
    RepositorioIdentificacaoARXML imoveis(raiz);
    RepositorioBensARXML bens(raiz);
    RepositorioDividaARXML dividas(raiz);
    RepositorioRebanhoARXML rebanhos(raiz);
    RepositorioReceitasDespesasARXML meses(raiz);
    RepositorioReceitasDespesasExteriorARXML paises(raiz);
    RepositorioResultadoARXML resultados(raiz);
    // Each of these sheets runs twice, first for the Brazil side (false), then for the abroad side
    // (true).
    for (bool exterior : {false, true}) {
        Folha([&] {
            auto lista = imoveis.Recuperar(id, exterior, Ordem::Codigo);
            // A blank property is added before the properties already read are updated with
            // themselves.
            imoveis.Incluir(id, std::make_unique<IdentificacaoAR>(), exterior);
            for (int i = 0; i < lista->Quantidade(); ++i) imoveis.Atualizar(id, lista->Obter(i), exterior);
            imoveis.Salvar(id, exterior);
        });
        Folha([&] {
            bens.Recuperar(id, exterior, Ordem::Codigo);
            auto bem = std::make_unique<BemAR>();
            bem->SetCodigo("1");
            bens.Incluir(id, std::move(bem), exterior);
            bens.Salvar(id, exterior);
        });
        Folha([&] {
            auto lista = dividas.Recuperar(id, exterior, Ordem::Documento);
            // The debts only lose their first entry here, ordered by document.
            if (lista->Quantidade() > 0) dividas.Excluir(id, lista->Obter(0), exterior);
        });
        Folha([&] {
            auto linhas = rebanhos.Recuperar(id, exterior);
            // Whatever the document holds, the herd sheet must come back with at least five rows;
            // fewer is treated as a crash.
            if (linhas->Quantidade() < 5) std::abort();
            linhas->Localizar(5)->SetVendas(1);
            rebanhos.Salvar(id, exterior);
        });
        Folha([&] {
            resultados.Recuperar(id, exterior)->SetPrejuizoExercicioAnterior(1);
            resultados.Salvar(id, exterior);
        });
    }
    Folha([&] {
        auto linhas = meses.Recuperar(id);
        // Likewise the monthly sheet must hold at least twelve rows, one per month, before month
        // 12 is changed.
        if (linhas->Quantidade() < 12) std::abort();
        linhas->Localizar(12)->SetReceitaBrutaMensal(1);
        meses.Salvar(id);
    });
    Folha([&] {
        paises.Recuperar(id, Ordem::Documento);
        paises.Incluir(id, std::make_unique<ReceitaDespesaExteriorAR>());
        paises.Salvar(id);
    });
}

int NaoVazios(IIteratorBem& bens)
{
    int quantidade = 0;
    // A blank asset is never written, so it is left out of the count. Three assets with one blank,
    // for example, count 2.
    for (int i = 0; i < bens.Quantidade(); ++i) quantidade += !FabricaBem::EhVazio(*bens.Obter(i));
    return quantidade;
}

std::string Ler(const std::string& caminho)
{
    // Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
    std::ifstream f(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void Gravar(const std::string& caminho, const std::string& conteudo)
{
    // The temporary stream truncates the file, writes the exact bytes and closes at the end of the
    // statement.
    std::ofstream(caminho, std::ios::binary | std::ios::trunc) << conteudo;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    // These statics are set up once per process: the settings point at the temporary folder, and
    // the Dados folder for kId is created. Every later input reuses them.
    static const PastaFuzz inicial("declaracao");
    static const std::string pasta = [] {
        TIni::DefinirPastaInicial(inicial.Caminho());
        std::filesystem::create_directories(inicial.Caminho() + "/Dados/" + kId);
        return inicial.Caminho() + "/Dados/" + kId + "/";
    }();
    const std::string dec = pasta + "DEC" + kId + ".xml";
    const std::string conteudo(reinterpret_cast<const char*>(dados), tamanho);
    // Each input replaces the DEC with its bytes and the GC and VC with empty root elements. It
    // also removes the index one folder up, so no index from the previous input is found.
    Gravar(dec, conteudo);
    Gravar(pasta + "GC" + kId + ".xml", "<GanhosCapital/>");
    Gravar(pasta + "VC" + kId + ".xml", "<VariacaoCambial/>");
    std::remove((pasta + "../declaracoes.xml").c_str());

    auto id = std::make_shared<IdDeclaracao>(kId);
    // The value -1 is kept unless every step in the try below succeeds, and -1 skips the reread
    // check.
    int quantidade = -1;
    {
        // The inner block destroys this root and its repositories before a fresh root reads the
        // document again, so the check sees only what reached the disk.
        auto raiz = std::make_shared<RepositorioKIRUXML>();
        RepositorioBemXML bens(raiz);
        RepositorioContribuinteXML contribuintes(raiz);
        RepositorioInventarianteXML inventariantes(raiz);
        try {
            raiz->Recuperar(id);
        } catch (const ERepositorioXMLError&) {
            // A refused document must still hold exactly the input bytes.
            if (Ler(dec) != conteudo) std::abort();  // never replaced
            return 0;
        }
        try {
            contribuintes.Recuperar(id)->SetTituloEleitoral("1");
            contribuintes.Salvar(id);
            inventariantes.Recuperar(id)->SetNomeInventariante("X");
            inventariantes.Salvar(id);
            auto lista = bens.Recuperar(id, Ordem::Codigo);
            auto bem = std::make_unique<Bem>();
            bem->SetCodigo("11");
            bens.Incluir(id, std::move(bem));
            for (int i = 0; i < lista->Quantidade(); ++i) bens.Atualizar(id, lista->Obter(i));
            bens.Salvar(id);
            Rendimentos(raiz, id);
            Rural(raiz, id);
            // The root is saved after every sheet, so the single file written holds all their
            // changes.
            raiz->Salvar(id);
            quantidade = NaoVazios(*lista);
        } catch (const ERepositorioXMLError&) {
            // a document without a root element has no place for the sheets
        }
    }
    if (quantidade < 0) return 0;
    auto raiz = std::make_shared<RepositorioKIRUXML>();
    RepositorioBemXML bens(raiz);
    // The count of non-blank assets must not depend on order, so reading by document order must
    // give the count taken after saving.
    if (NaoVazios(*bens.Recuperar(id, Ordem::Documento)) != quantidade) std::abort();
    return 0;
}
