/*
 * Keeps the reference tables in memory and registers them as the single table registry for the
 * life of a TabelasMemoria, which owns a Repositorio and calls CadastroTabelas::Create on
 * construction and Liberar on destruction. The filling methods append rows to per-table holders.
 * Each Recuperar* call hands out a new iterator collection built over the holder's shared list of
 * row pointers. Ocupacoes builds a two-level table: each group is a composite row whose children
 * live in a holder of their own inside the repository.
 */
#include "tests/apoio/TabelasMemoria.h"

#include "model/tabelas/Cep.h"
#include "model/tabelas/ColecaoCEP.h"
#include "model/tabelas/ColecaoElementosTabela.h"
#include "model/tabelas/ColecaoRepresentacao.h"
#include "model/tabelas/ElementoTabelaComposite.h"
#include "model/tabelas/IRepositorioTabelas.h"
#include "model/tabelas/Representacao.h"

namespace {

// Rows owned by `linhas`, with `lista` holding the same rows as non-owning pointers in insertion
// order; the collections handed out are built over the shared pointer to `lista`.
template <class Linha>
struct Tabela {
    std::vector<std::unique_ptr<Linha>> linhas;
    std::shared_ptr<std::vector<const Linha*>> lista = std::make_shared<std::vector<const Linha*>>();

    void Acrescentar(std::unique_ptr<Linha> linha)
    {
        // The pointer is taken before the move, since `linha` is empty afterwards; rows live on
        // the heap, so the pointers stay valid when `linhas` grows.
        lista->push_back(linha.get());
        linhas.push_back(std::move(linha));
    }
};

}  // namespace

class TabelasMemoria::Repositorio : public IRepositorioTabelas {
public:
    // operator[] creates an empty holder on first use, so a table nobody filled yields an empty
    // collection rather than an error.
    std::map<int, Tabela<ElementoTabela>> tabelas;
    // Children of the occupation groups. A reallocation of this vector moves the holders, but the
    // rows stay on the heap and each `lista` is held through a shared pointer, so the groups'
    // collections keep pointing at live data.
    std::vector<Tabela<ElementoTabela>> filhos;
    Tabela<Cep> ceps;
    Tabela<Representacao> representacoes;

    // Errors are never ignored; the setter discards its argument.
    void SetIgnorarErros(bool) override {}
    bool GetIgnorarErros() const override { return false; }

    std::shared_ptr<IIteratorTabela> De(int tabela) { return std::make_shared<ColecaoElementosTabela>(tabelas[tabela].lista); }

    std::shared_ptr<IIteratorTabela> RecuperarNaturezaOcupacao() override { return De(TDefRepositorios::NaturezaOcupacao); }
    std::shared_ptr<IIteratorTabela> RecuperarOcupacaoPrincipal() override
    {
        // Each group's children collection is rewound to its first element before the table is
        // handed out, so a walk left half done by an earlier retrieval does not carry over; the
        // rows of this table are the composites added by Ocupacoes.
        for (const ElementoTabela* grupo : *tabelas[TDefRepositorios::OcupPrincipal1].lista)
            static_cast<const ElementoTabelaComposite*>(grupo)->GetFilhos().SetPosicao(0);
        return De(TDefRepositorios::OcupPrincipal1);
    }
    std::shared_ptr<IIteratorRepresentacao> RecuperarRepresentacoes() override
    {
        return std::make_shared<ColecaoRepresentacao>(representacoes.lista);
    }
    std::shared_ptr<IIteratorCEP> RecuperarCeps() override { return std::make_shared<ColecaoCEP>(ceps.lista); }
    std::shared_ptr<IIteratorTabela> RecuperarUFs() override { return De(TDefRepositorios::UFs); }
    std::shared_ptr<IIteratorTabela> RecuperarMunicipios() override { return De(TDefRepositorios::Municipios); }
    std::shared_ptr<IIteratorTabela> RecuperarPaises() override { return De(TDefRepositorios::Paises); }
    std::shared_ptr<IIteratorTabela> RecuperarTipoLogradouros() override { return De(TDefRepositorios::TipoLogradouros); }
    std::shared_ptr<IIteratorTabela> RecuperarDependencias() override { return De(TDefRepositorios::Dependencias); }
    std::shared_ptr<IIteratorTabela> RecuperarTipoBens() override { return De(TDefRepositorios::TipoBens); }
    std::shared_ptr<IIteratorTabela> RecuperarTipoBensAR() override { return De(TDefRepositorios::TipoBensAR); }
    std::shared_ptr<IIteratorTabela> RecuperarTipoDivida() override { return De(TDefRepositorios::TipoDivida); }
    std::shared_ptr<IIteratorTabela> RecuperarTipoPagamentos() override { return De(TDefRepositorios::TipoPagamentos); }
    std::shared_ptr<IIteratorTabela> RecuperarTipoAtividadesRurais() override { return De(TDefRepositorios::TipoAtividadesRurais); }
    std::shared_ptr<IIteratorTabela> RecuperarCondicoesExploracao() override { return De(TDefRepositorios::CondicoesExploracao); }
    std::shared_ptr<IIteratorTabela> RecuperarBancos() override { return De(TDefRepositorios::Bancos); }
};

// The repository is shared with the registry, which holds it until Liberar in the destructor.
TabelasMemoria::TabelasMemoria() : repositorio_(std::make_shared<Repositorio>())
{
    CadastroTabelas::Create(repositorio_);
}

TabelasMemoria::~TabelasMemoria()
{
    CadastroTabelas::Liberar();
}

void TabelasMemoria::Linhas(TDefRepositorios::Tabela tabela, const std::vector<std::pair<std::string, std::string>>& linhas)
{
    // Rows are appended: a second call for the same table adds after the first, and duplicate
    // codes are kept.
    for (const auto& [codigo, descricao] : linhas)
        repositorio_->tabelas[tabela].Acrescentar(std::make_unique<ElementoTabela>(codigo, descricao));
}

void TabelasMemoria::Ocupacoes(const std::vector<GrupoOcupacao>& grupos)
{
    for (const GrupoOcupacao& grupo : grupos) {
        // Each group gets a holder of its own in `filhos`, which keeps the children alive for as
        // long as the repository lives.
        Tabela<ElementoTabela>& filhos = repositorio_->filhos.emplace_back();
        for (const auto& [codigo, descricao] : grupo.ocupacoes) filhos.Acrescentar(std::make_unique<ElementoTabela>(codigo, descricao));
        // The group's description is built from its code, e.g. code "05" gives "Grupo 05".
        repositorio_->tabelas[TDefRepositorios::OcupPrincipal1].Acrescentar(std::make_unique<ElementoTabelaComposite>(
            grupo.codigo, "Grupo " + grupo.codigo, std::make_shared<ColecaoElementosTabela>(filhos.lista)));
    }
}

void TabelasMemoria::Ceps(const std::vector<std::vector<std::string>>& faixas)
{
    for (const auto& faixa : faixas) {
        auto cep = std::make_unique<Cep>();
        // at() throws std::out_of_range when a range has fewer than three strings; any strings
        // past the third are ignored.
        cep->SetCodigoMunicipio(faixa.at(0));
        cep->SetCepInicial(faixa.at(1));
        cep->SetCepFinal(faixa.at(2));
        repositorio_->ceps.Acrescentar(std::move(cep));
    }
}

void TabelasMemoria::Representacoes(const std::vector<std::string>& codigos)
{
    for (const std::string& codigo : codigos) {
        auto representacao = std::make_unique<Representacao>();
        representacao->SetCodigo(codigo);
        repositorio_->representacoes.Acrescentar(std::move(representacao));
    }
}
