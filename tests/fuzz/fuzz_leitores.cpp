// The readers of the declaration file's restore over arbitrary lines whose controls are
// recomputed, so that the records get past the checks and reach the readers. Such lines are
// never refused for their control.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/records/DocumentoAjusteTXT.h"
#include "exchange/records/FabricaDeclaracaoCentralTXT.h"
#include "exchange/records/HashAdaptor.h"
#include "exchange/RepositorioDeclaracaoCentralTXT.h"
#include "model/alimentandos/Alimentando.h"
#include "model/bens/Bem.h"
#include "model/conjuge/Conjuge.h"
#include "model/declaracao/DeclaracaoCompleta.h"
#include "model/dependentes/Dependente.h"
#include "model/dividas/Divida.h"
#include "model/erros/Excecoes.h"
#include "model/identificacao/Contribuinte.h"
#include "model/inventariante/Inventariante.h"
#include "model/pagamentos/Pagamento.h"
#include "model/rendavariavel/ColecaoRendaVariavel.h"
#include "model/rendimpostopago/RendImpostoPago.h"
#include "model/rendpf/ColecaoRendimentosPF.h"
#include "model/rendpj/RendPJ.h"
#include "model/rural/bens/BemAR.h"
#include "model/rural/dividas/DividaAR.h"
#include "model/rural/imoveis/IdentificacaoAR.h"
#include "model/rendavariavel/RendaVariavel.h"
#include "model/rendpf/RendimentoPFExterior.h"
#include "model/rural/rebanho/RebanhoAR.h"
#include "model/rural/receitas/ReceitaDespesaAR.h"
#include "model/rural/rebanho/ColecaoRebanhoAR.h"
#include "model/rural/receitas/ColecaoReceitasDespesasAR.h"
#include "model/rural/receitas/ReceitaDespesaExteriorAR.h"
#include "model/rural/resultado/ResultadoAR.h"
#include "model/texto/Cp1252.h"
#include "model/util/Formatador.h"
#include "model/texto/Utf8.h"

namespace {

// Twelve months (or species) owned here, handed to a collection as its list.
template <typename Entidade, typename Colecao>
struct Doze {
    // Calls criar with 1 through 12 and keeps each result in itens. The collection only receives
    // raw pointers to those objects, so itens must outlive colecao.
    template <typename Criar>
    explicit Doze(Criar criar)
    {
        // The collection takes the list as a shared vector of raw pointers, so it holds no
        // ownership of the entities.
        auto lista = std::make_shared<std::vector<Entidade*>>();
        for (int i = 1; i <= 12; ++i) {
            itens.push_back(criar(i));
            // The pointer is taken from the unique_ptr and not from the vector slot. Moving
            // unique_ptrs when itens reallocates leaves each object's address unchanged, so
            // earlier pointers stay valid.
            lista->push_back(itens.back().get());
        }
        // The collection is built only once all twelve pointers are in the list.
        colecao = std::make_unique<Colecao>(lista);
    }
    // Declared before colecao, so members are destroyed in reverse order: the collection goes
    // first, and the entities it points at go after it.
    std::vector<std::unique_ptr<Entidade>> itens;
    std::unique_ptr<Colecao> colecao;
};

} // namespace

// Decodes the input from CP1252 to UTF-8 and splits it on '\n'. Each line is normalised, and its
// last ten characters are replaced by the control of the rest. The lines are then handed to the
// record check and to every reader in turn.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const std::string texto = Cp1252::ParaUtf8(std::string(reinterpret_cast<const char*>(dados), tamanho));
    ListaLinhas linhas;
    size_t inicio = 0;
    // The loop uses <= and not <, so a trailing newline yields a final empty line and an empty
    // input yields one empty line. For example, "a\n" gives "a" then "".
    while (inicio <= texto.size()) {
        size_t fim = texto.find('\n', inicio);
        if (fim == std::string::npos)
            fim = texto.size();
        // The control below is computed over the normalised text, the same text that goes into the
        // document.
        std::string linha = Formatador::NormalizarTexto(texto.substr(inicio, fim - inicio));
        // Length and cutting are counted in UTF-8 characters, not bytes. For example, a
        // 25-character line keeps its first 15 characters and gets the control of those 15
        // appended.
        const size_t n = Utf8::Comprimento(linha);
        // Lines shorter than ten characters have no room for a control. Lines over TamanhoMaximo
        // go in unchanged, so only these two kinds can fail their control.
        if (n >= 10 && n <= HashAdaptor::TamanhoMaximo) {
            const std::string corpo = Utf8::Cortar(linha, n - 10);
            linha = corpo + HashAdaptor::CalcularCRC(corpo);
        }
        linhas.push_back(linha);
        inicio = fim + 1;
    }
    DocumentoAjusteTXT doc(1, nullptr, "/nao/existe/11144477735-KIRU-2005-2004-ORIGI.DBK");
    // The lines are added directly to the document, without reading the file named by its path.
    doc.AdicionarLinhas(linhas);

    // Maps each record type to its list of records.
    std::map<std::string, ListaRegistros> r;
    try {
        // Since every line that can hold a control got a fresh one, a control refusal aborts the
        // run. Any other program error just ends this input.
        r = RepositorioDeclaracaoCentralTXT::LerRegistrosVerificados(doc);
    } catch (const EKiruExcecao& e) {
        if (std::string_view(e.what()).starts_with("Número de controle inválido"))
            std::abort();
        return 0;
    }
    using F = FabricaDeclaracaoCentralTXT;
    // Swallows only EKiruExcecao, so one reader's refusal does not stop the readers after it. Any
    // other exception escapes and ends the run.
    auto proteger = [](auto&& ler) {
        try {
            ler();
        } catch (const EKiruExcecao&) {
        }
    };
    auto id = std::make_shared<IdDeclaracao>("11144477735");
    DeclaracaoCompleta declaracao(id);
    Contribuinte contribuinte;
    // operator[] inserts an empty list for a type absent from the input, so each reader also runs
    // on an empty list.
    proteger([&] { F::LerRegistro16(r["16"], contribuinte); });
    proteger([&] { F::LerIndicadores16(r["16"], declaracao); });
    proteger([&] { F::LerBanco16(r["16"], *declaracao.GetInformacoesBancarias()); });
    proteger([&] { F::LerRegistro29(r["29"], contribuinte.GetConjuge()); });
    proteger([&] { F::LerRegistro19(r["19"], declaracao); });
    RendImpostoPago impostoPago;
    proteger([&] { F::LerRegistro17(r["17"], impostoPago); });
    // The same PJ reader runs over three record types.
    for (const char* tipo : {"21", "31", "32"})
        proteger([&] { F::LerRegistrosRendPJ(r[tipo]); });
    // Presets a collection with months 1 through 12 before the reader fills it.
    Doze<RendimentoPFExterior, ColecaoRendimentosPF> meses([](int mes) {
        auto m = std::make_unique<RendimentoPFExterior>();
        m->SetMes(mes);
        return m;
    });
    proteger([&] { F::LerRegistros22(r["22"], false, *meses.colecao); });
    proteger([&] { F::LerRegistros25(r["25"]); });
    proteger([&] { F::LerRegistros26(r["26"]); });
    proteger([&] { F::LerRegistros27(r["27"]); });
    proteger([&] { F::LerRegistros28(r["28"]); });
    Inventariante inventariante;
    proteger([&] { F::LerRegistro30(r["30"], inventariante); });
    proteger([&] { F::LerRegistros35(r["35"]); });
    proteger([&] { F::LerRegistros36(r["36"]); });
    Doze<RendaVariavel, ColecaoRendaVariavel> rendaVariavel([](int mes) { return std::make_unique<RendaVariavel>(mes); });
    proteger([&] { F::LerRegistros40(r["40"], *rendaVariavel.colecao); });
    Doze<ReceitaDespesaAR, ColecaoReceitasDespesasAR> receitas([](int mes) {
        auto m = std::make_unique<ReceitaDespesaAR>();
        m->SetMes(mes);
        return m;
    });
    proteger([&] { F::LerRegistros51(r["51"], *receitas.colecao); });
    // The twelve herd entries use 1 through 12 as their codes rather than as months.
    Doze<RebanhoAR, ColecaoRebanhoAR> rebanhos([](int codigo) {
        auto m = std::make_unique<RebanhoAR>();
        m->SetCodigo(codigo);
        return m;
    });
    // Each farm reader runs with both values of the flag. ResultadoAR is fresh on each pass, while
    // rebanhos is shared by both passes.
    for (bool lado : {false, true}) {
        proteger([&] { F::LerRegistros50(r["50"], lado); });
        ResultadoAR resultado;
        proteger([&] { F::LerRegistros52(r["52"], lado, resultado); });
        proteger([&] { F::LerRegistros53(r["53"], lado, *rebanhos.colecao); });
        proteger([&] { F::LerRegistros54(r["54"], lado); });
        proteger([&] { F::LerRegistros55(r["55"], lado); });
    }
    proteger([&] { F::LerRegistros56(r["56"]); });
    // The "KI" records are taken from the document itself, not from the map r.
    proteger([&] { F::LerIdDeclaracao(doc.ObterRegistros("KI")); });
    // The trailer is checked last, after every reader has run.
    proteger([&] { doc.VerificarTrailer(false); });
    return 0;
}
