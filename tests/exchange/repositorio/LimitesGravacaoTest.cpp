// No recording fails on a value the pending-item check let pass: each case fills one sheet with
// entries at the largest value its boxes take, so that a value the program computes from them
// (a total, a result, a final stock) outgrows its field of the delivery file. The check must
// list it as an error on the sheet named; entries that just fit record.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "exchange/RepositorioDeclaracaoCentralTXT.h"
#include "exchange/VerificacaoRegistros.h"
#include "exchange/imports/ImportarAtividadeRural.h"
#include "exchange/records/SistemaOperacional.h"
#include "model/bens/Bem.h"
#include "model/conjuge/Conjuge.h"
#include "model/declaracao/Declaracao.h"
#include "model/dividas/Divida.h"
#include "model/erros/Excecoes.h"
#include "model/fachada/FachadaKIRU.h"
#include "model/ganhocapital/BemImovelGanhoCapital.h"
#include "model/ganhocapital/BemMovelGanhoCapital.h"
#include "model/ganhocapital/TransportesGanhoCapital.h"
#include "model/pagamentos/Pagamento.h"
#include "model/rendavariavel/ColecaoRendaVariavel.h"
#include "model/rendavariavel/RendaVariavel.h"
#include "model/rendpf/ColecaoRendimentosPF.h"
#include "model/rendpf/RendimentoPFExterior.h"
#include "model/rendpj/RendPJ.h"
#include "model/rural/bens/BemAR.h"
#include "model/rural/rebanho/IIteratorRebanhoAR.h"
#include "model/rural/receitas/IIteratorReceitasDespesasAR.h"
#include "model/rural/receitas/ReceitaDespesaAR.h"
#include "model/rural/receitas/ReceitaDespesaExteriorAR.h"
#include "model/variacaocambial/Especie.h"
#include "model/variacaocambial/TransportesVariacaoCambial.h"
#include "model/variacaocambial/VariacaoCambialMista.h"
#include "model/variacaocambial/VariacaoCambialReais.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/exchange/imports/ArquivoExportacao.h"

namespace {

const std::string Cpf = "11144477735";
constexpr double Maximo = 99999999999.99;        // the largest amount a money box takes
constexpr double MaximoCabecas = 99999999.99;     // the largest head count a herd cell takes

using Preencher = std::function<void(IFachadaKIRU&, const IdDeclaracaoPtr&, double)>;

void Bens(IFachadaKIRU& f, const IdDeclaracaoPtr& id, double valor)
{
    for (double v : {Maximo, valor}) {
        auto bem = std::make_unique<Bem>();
        bem->SetCodigo("11");
        bem->SetDiscriminacao("Fazenda");
        bem->SetValorAnoAtual(v);
        f.IncluirBem(id, std::move(bem));
    }
    f.SalvarBens(id);
}

void Dividas(IFachadaKIRU& f, const IdDeclaracaoPtr& id, double valor)
{
    for (double v : {Maximo, valor}) {
        auto divida = std::make_unique<Divida>();
        divida->SetCodigo("12");
        divida->SetDiscriminacao("Empréstimo");
        divida->SetValorAnoAnterior(v);
        f.IncluirDivida(id, std::move(divida));
    }
    f.SalvarDividas(id);
}

void RendimentosPJ(IFachadaKIRU& f, const IdDeclaracaoPtr& id, double valor)
{
    for (double v : {Maximo, valor}) {
        auto rend = std::make_unique<RendPJ>();
        rend->SetCGCCPF("12345678000195");
        rend->SetNomeFontePagadora("Padaria");
        rend->SetRendimentoPJ(v);
        f.IncluirRendimentoPJ(id, std::move(rend), false);
    }
    f.SalvarRendimentosPJ(id, false);
}

void Conjuges(IFachadaKIRU& f, const IdDeclaracaoPtr& id, double valor)
{
    Conjuge* c = f.RecuperarConjuge(id);
    c->SetBaseCalculo(Maximo);
    c->SetRendIsentos(valor);
    f.SalvarConjuge(id);
}

void Rebanho(IFachadaKIRU& f, const IdDeclaracaoPtr& id, double valor)
{
    // Stored as an older sheet or file could have left it: the sheet now refuses the second.
    RebanhoAR* bovinos = f.RecuperarRebanhosAR(id, false)->Localizar(1);
    bovinos->SetEstoqueInicial(MaximoCabecas);
    bovinos->SetAquisicoes(valor);
    f.SalvarRebanhosAR(id, false);
}

void ReceitasRurais(IFachadaKIRU& f, const IdDeclaracaoPtr& id, double valor)
{
    auto meses = f.RecuperarReceitasDespesasAR(id);
    meses->Localizar(1)->SetReceitaBrutaMensal(Maximo);
    meses->Localizar(2)->SetReceitaBrutaMensal(valor);
    f.SalvarReceitasDespesasAR(id);
}

void DespesasNoExterior(IFachadaKIRU& f, const IdDeclaracaoPtr& id, double valor)
{
    auto pais = std::make_unique<ReceitaDespesaExteriorAR>();
    pais->SetCodigoPais(249);
    pais->SetDespesaCusteioInvestimento(valor);
    f.IncluirReceitaDespesaExteriorAR(id, std::move(pais));
    f.SalvarReceitasDespesasExteriorAR(id);
}

// A month of deductions without income: a base below what the field holds.
void MesDeRendimentosPF(IFachadaKIRU& f, const IdDeclaracaoPtr& id, double valor)
{
    RendimentoPFExterior* janeiro = f.RecuperarRendimentosPF(id, true)->RecuperarPorMes(1);
    janeiro->SetPensaoAlimenticia(valor);
    f.SalvarRendimentosPF(id, true);
}

void DespesasMedicas(IFachadaKIRU& f, const IdDeclaracaoPtr& id, double valor)
{
    for (double v : {Maximo, valor}) {
        auto pagamento = std::make_unique<Pagamento>(Cpf);
        pagamento->SetCodigo("10");
        pagamento->SetNome("Hospital");
        pagamento->SetNIBeneficiario("12345678000195");
        pagamento->SetValorPago(v);
        f.IncluirPagamento(id, std::move(pagamento));
    }
    f.SalvarPagamentos(id);
}

// Two losses of one month: a monthly result below what the field holds (the sign takes a place).
void PerdasEmRendaVariavel(IFachadaKIRU& f, const IdDeclaracaoPtr& id, double valor)
{
    GanhosLiquidosPerdas& comuns = f.RecuperarRendaVariavel(id)->RecuperarPorMes(5)->GetGCComuns();
    comuns.SetMercVistaAcoes(-9999999999.99);
    comuns.SetMercVistaOuro(-valor);
    f.SalvarRendaVariavel(id);
}

// A real estate of the capital-gains statement, item 1, as the import leaves it.
void UmImovel(IFachadaKIRU& f, const IdDeclaracaoPtr& id, const std::function<void(BemImovelGanhoCapital&)>& preencher)
{
    f.RecuperarBensImoveisGanhoCapital(id);
    auto casa = std::make_unique<BemImovelGanhoCapital>();
    casa->SetNumeroItem(1);
    preencher(*casa);
    f.IncluirBemImovelGanhoCapital(id, std::move(casa));
    f.SalvarBensImoveisGanhoCapital(id);
}

// The capital-gains program's file holds each month received in a field as wide as the
// declaration's; the total of the months is added up on import.
void RecebidoAPrazo(IFachadaKIRU& f, const IdDeclaracaoPtr& id, double valor)
{
    UmImovel(f, id, [&](BemImovelGanhoCapital& casa) {
        casa.SetIndAlienacaoPrazo(true);
        casa.GetColecaoCPGC().RecuperarPorMes(1).SetRecebido(Maximo);
        casa.GetColecaoCPGC().RecuperarPorMes(2).SetRecebido(valor);
        casa.SetTotalRecebidoPrazo(Maximo + valor);
    });
}

// The tax due of every asset, summed for the statement's totals: the movable asset takes it past.
void ImpostoDevidoDosGanhos(IFachadaKIRU& f, const IdDeclaracaoPtr& id, double valor)
{
    UmImovel(f, id, [](BemImovelGanhoCapital& casa) { casa.SetImpostoDevido(Maximo); });
    f.RecuperarBensMoveisGanhoCapital(id);
    auto carro = std::make_unique<BemMovelGanhoCapital>();
    carro->SetNumeroItem(1);
    carro->SetImpostoDevido(valor);
    f.IncluirBemMovelGanhoCapital(id, std::move(carro));
    f.SalvarBensMoveisGanhoCapital(id);
}

// The statement's exempt totals added up for record 67, while the exempt income of the sheets
// stays within its fields (a negative foreign-currency total, as a file can bring, offsets it).
void IsentosDosGanhos(IFachadaKIRU& f, const IdDeclaracaoPtr& id, double valor)
{
    TransportesGanhoCapital ganhos;
    ganhos.SetTotalPequenoValor(Maximo);
    ganhos.SetTotalUnicoImovel(valor);
    f.SalvarTransportesGanhoCapital(id, ganhos);
    f.SalvarArquivoGanhosCapital(id);
    UmImovel(f, id, [](BemImovelGanhoCapital&) {});
    TransportesVariacaoCambial moeda;
    moeda.SetIsentoBens(-9999999999.99);
    f.SalvarTransportesVariacaoCambial(id, moeda);
}

// The tax due of an asset below 0 (as an imported statement can bring it) is not added: the
// movable asset after it still takes the sum past the field.
void ImpostoDevidoNegativoDosGanhos(IFachadaKIRU& f, const IdDeclaracaoPtr& id, double valor)
{
    UmImovel(f, id, [](BemImovelGanhoCapital& casa) { casa.SetImpostoDevido(Maximo); });
    f.RecuperarBensMoveisGanhoCapital(id);
    for (double imposto : {-1.0, valor}) {
        auto carro = std::make_unique<BemMovelGanhoCapital>();
        carro->SetNumeroItem(imposto < 0 ? 1 : 2);
        carro->SetImpostoDevido(imposto);
        f.IncluirBemMovelGanhoCapital(id, std::move(carro));
    }
    f.SalvarBensMoveisGanhoCapital(id);
}

// Ten lines of 9.999.999.999,999 and one of `valor` of one kind of amount, imported from the
// rural cash-book file, which sums them with every decimal kept; the file rounds the sum to cents.
void LivroCaixaRural(IFachadaKIRU& f, const IdDeclaracaoPtr& id, const std::string& pais, const std::string& tipo,
                     double valor, const std::vector<std::string>& outras = {})
{
    std::vector<std::string> linhas(outras);
    for (int i = 0; i < 10; ++i)
        linhas.push_back(ArquivoExportacao::LinhaAtividadeRural(pais, tipo, "01", "9999999999.999"));
    char resto[32];
    std::snprintf(resto, sizeof resto, "%.3f", valor);
    linhas.push_back(ArquivoExportacao::LinhaAtividadeRural(pais, tipo, "01", resto));
    PastaTemporaria arquivos;
    ImportarAtividadeRural::ImportarArquivo(
        f, id, ArquivoExportacao::Gravar(arquivos, ImportarAtividadeRural::NomeArquivo(Cpf), linhas));
}

// A country's receipts, with an expense that keeps its result within its field.
void ReceitasImportadasDeUmPais(IFachadaKIRU& f, const IdDeclaracaoPtr& id, double valor)
{
    LivroCaixaRural(f, id, "249", "01", valor, {ArquivoExportacao::LinhaAtividadeRural("249", "02", "01", "1.00")});
}

void AdiantamentosImportados(IFachadaKIRU& f, const IdDeclaracaoPtr& id, double valor)
{
    LivroCaixaRural(f, id, "105", "03", valor);
}

struct Caso {
    const char* nome;
    bool completa;
    Preencher preencher;
    double demais;  // the entry that makes a computed value outgrow its field
    double cabe;    // the same entry when the computed value just fits
    const char* ficha;
    const char* campoArquivo;
};

const Caso Casos[] = {
    {"bens", false, Bens, 0.01, 0, "Resumo da Declaração", "VR_TOTBENSANOBASE"},
    {"bens completa", true, Bens, 0.01, 0, "Outras informações", "VR_BENSATUAL"},
    {"dívidas", false, Dividas, 0.01, 0, "Resumo da Declaração", "VR_TOTDIVIDAANOBASEANTERIOR"},
    {"rendimentos PJ", true, RendimentosPJ, 0.01, 0, "Rendimentos Tributáveis e Deduções", "VR_RENDJUR"},
    {"cônjuge", true, Conjuges, 0.01, 0, "Outras informações", "VR_CONJUGE"},
    {"rebanho", false, Rebanho, 0.01, 0, "Movimentação do Rebanho - Brasil", "QT_ESTFINAL"},
    {"receitas rurais", false, ReceitasRurais, 0.01, 0, "Receitas e Despesas - Brasil", "VR_RECTOTAL"},
    {"despesas no exterior", false, DespesasNoExterior, 10000000000.00, 9999999999.99, "Receitas e Despesas - Exterior",
     "RESORIGINAL"},
    {"mês de rendimentos PF", true, MesDeRendimentosPF, 10000000000.00, 9999999999.99,
     "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior pelos Dependentes", "VR_BASECALCULO"},
    {"perdas em renda variável", false, PerdasEmRendaVariavel, 0.01, 0, "Demonstrativo de Renda Variável",
     "RV_VR_RESULTADO_MES_OPCOMUNS"},
    {"despesas médicas", true, DespesasMedicas, 0.01, 0, "Rendimentos Tributáveis e Deduções", "VR_DESPMEDIC"},
    {"recebido a prazo", false, RecebidoAPrazo, 0.01, 0, "Ganhos de Capital - Bens Imóveis", "VR_TOTRECPRAZO"},
    {"imposto devido dos ganhos", false, ImpostoDevidoDosGanhos, 0.01, 0, "Ganhos de Capital - Bens Móveis",
     "VR_IMPOSTODEVIDO"},
    {"isentos dos ganhos", true, IsentosDosGanhos, 0.01, 0, "Outras informações", "VR_ISENTRIB"},
    {"imposto devido negativo dos ganhos", false, ImpostoDevidoNegativoDosGanhos, 0.01, 0,
     "Ganhos de Capital - Bens Móveis", "VR_IMPOSTODEVIDO"},
    {"receitas importadas de um país", false, ReceitasImportadasDeUmPais, 0.005, 0.004,
     "Receitas e Despesas - Exterior", "RECEITABRUTA"},
    {"adiantamentos importados", false, AdiantamentosImportados, 0.005, 0.004, "Apuração do Resultado - Brasil",
     "VR_ADIANT"},
};

class LimitesGravacao : public ::testing::Test {
protected:
    LimitesGravacao() { SistemaOperacional::Fixar("", "61"); }
    ~LimitesGravacao() override
    {
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
        SistemaOperacional::Fixar("", "");
    }

    // The check's errors about values the file cannot hold ("... passa do ... valor que a
    // declaração aceita ..."), and the recording's failure ("" when it recorded); all the check's
    // items in `todas` when given.
    std::pair<ListaPendencias, std::string> VerificarEGravar(const Caso& caso, double valor,
                                                             ListaPendencias* todasAsPendencias = nullptr)
    {
        const std::string cpf = caso.completa ? "22233344405" : Cpf;
        IdDeclaracaoPtr id = DeclaracaoDisco::Chave(cpf, "JOSE DA SILVA", caso.completa);
        fachada->RecuperarDeclaracao(id);
        caso.preencher(*fachada, id, valor);
        fachada->SalvarDeclaracao(id);
        // As F5 checks: the sheets, then the records built as the recording builds them.
        ListaPendencias todas;
        Declaracao& declaracao = *fachada->RecuperarDeclaracao(id);
        declaracao.VerificarPendencias(todas);
        VerificacaoRegistros::Verificar(*fachada, declaracao, todas);
        if (todasAsPendencias)
            *todasAsPendencias = todas;
        ListaPendencias limites;
        for (const Pendencia& p : todas)
            if (p.EhErro && p.Mensagem.find("valor que a declaração aceita") != std::string::npos)
                limites.push_back(p);
        std::string falha;
        try {
            RepositorioDeclaracaoCentralTXT(fachada, 1, nullptr, pasta.Inicial() + "/" + cpf + ".DEC").Gravar(id);
        } catch (const std::runtime_error& e) {
            falha = e.what();
        }
        fachada->ExcluirDeclaracao(id);
        return {limites, falha};
    }

    // The check reads the reference tables of the start-up folder.
    static bool ComTabelas(const PastaDados& pasta)
    {
        std::filesystem::create_directory_symlink(KIRU_SOURCE_DIR "/TabelasBase", pasta.Inicial() + "/TabelasBase");
        return true;
    }

    PastaDados pasta;
    const bool tabelas = ComTabelas(pasta);
    std::shared_ptr<IFachadaKIRU> fachada = FabricaKIRU::ObterFachada();
};

} // namespace

TEST_F(LimitesGravacao, ValorQueOArquivoNaoComportaEErroDaVerificacao)
{
    for (const Caso& caso : Casos) {
        SCOPED_TRACE(caso.nome);
        const auto [limites, falha] = VerificarEGravar(caso, caso.demais);
        EXPECT_NE(falha.find(std::string("o campo ") + caso.campoArquivo), std::string::npos) << falha;
        EXPECT_EQ(limites.empty() ? "" : limites.front().Ficha, caso.ficha);

        const auto [nenhum, gravou] = VerificarEGravar(caso, caso.cabe);
        EXPECT_EQ(gravou, "");
        EXPECT_EQ(nenhum.empty() ? "" : nenhum.front().Mensagem, "");
    }
}

// Two months that each fit make a year that does not: the error points at the month that takes
// the year's sum past the field, where the user finds what to change.
TEST_F(LimitesGravacao, TotalAnualDeRendaVariavelApontaOMesQueOPassa)
{
    const Caso caso{"ano de renda variável", false,
                    [](IFachadaKIRU& f, const IdDeclaracaoPtr& id, double) {
                        auto meses = f.RecuperarRendaVariavel(id);
                        meses->RecuperarPorMes(3)->GetGCComuns().SetMercVistaAcoes(60000000000.00);
                        meses->RecuperarPorMes(7)->GetGCDayTrade().SetMercVistaAcoes(60000000000.00);
                        f.SalvarRendaVariavel(id);
                    },
                    0, 0, "", ""};
    const auto [limites, falha] = VerificarEGravar(caso, 0);
    EXPECT_NE(falha, "");
    std::vector<std::pair<std::string, int>> doDemonstrativo;
    for (const Pendencia& p : limites)
        if (p.Ficha == "Demonstrativo de Renda Variável")
            doDemonstrativo.emplace_back(p.Mensagem.substr(0, p.Mensagem.find(" (")), p.Item);
    const std::vector<std::pair<std::string, int>> esperadas = {
        {"O total anual dos resultados líquidos", 7},
        {"O total anual das bases de cálculo", 7},
    };
    EXPECT_EQ(doDemonstrativo, esperadas);
}

// A loss past its field, offset by a gain of the same month: the month's results fit, so only
// the line's own check names the line.
TEST_F(LimitesGravacao, LinhaDeRendaVariavelQuePassaDoCampo)
{
    const Caso caso{"linha de renda variável", false,
                    [](IFachadaKIRU& f, const IdDeclaracaoPtr& id, double) {
                        GanhosLiquidosPerdas& comuns = f.RecuperarRendaVariavel(id)->RecuperarPorMes(5)->GetGCComuns();
                        comuns.SetMercVistaAcoes(-Maximo);
                        comuns.SetMercVistaOuro(Maximo);
                        f.SalvarRendaVariavel(id);
                    },
                    0, 0, "", ""};
    const auto [limites, falha] = VerificarEGravar(caso, 0);
    EXPECT_NE(falha.find("o campo COM_MV_ACOES"), std::string::npos) << falha;
    ASSERT_EQ(limites.size(), 1u);
    EXPECT_EQ(limites[0].Ficha, "Demonstrativo de Renda Variável");
    EXPECT_EQ(limites[0].Campo, "Operações Comuns - Mercado à Vista - Ações");
    EXPECT_EQ(limites[0].Item, 5);
}

// Values no check of the sheets looks at: the records the check builds refuse them, and the error
// names the sheet and the line, or, for a record no one sheet shows, the record and its field.
TEST_F(LimitesGravacao, CampoQueORegistroRecusaEErroDaVerificacao)
{
    const Caso alienacao{"valor de alienação", false,
                         [](IFachadaKIRU& f, const IdDeclaracaoPtr& id, double) {
                             UmImovel(f, id, [](BemImovelGanhoCapital& casa) {
                                 casa.SetNumeroItem(3);
                                 casa.SetAlienacao(Maximo + 1);
                             });
                         },
                         0, 0, "", ""};
    const auto [limites, falha] = VerificarEGravar(alienacao, 0);
    EXPECT_NE(falha.find("o campo VR_ALIEN"), std::string::npos) << falha;
    ASSERT_EQ(limites.size(), 1u);
    EXPECT_EQ(limites[0].Ficha, "Ganhos de Capital - Bens Imóveis");
    EXPECT_EQ(limites[0].Item, 3);
    EXPECT_EQ(limites[0].Mensagem, "No registro 63 (alienação do demonstrativo de ganhos de capital), o campo VR_ALIEN "
                                   "(100.000.000.000,99) passa do maior valor que a declaração aceita "
                                   "(99.999.999.999,99).");

    // The statement's reduction alone outgrows its field; the exempt total it goes into fits.
    const Caso reducao{"total das reduções dos ganhos", false,
                       [](IFachadaKIRU& f, const IdDeclaracaoPtr& id, double) {
                           TransportesGanhoCapital ganhos;
                           ganhos.SetTotalReducao(Maximo + 1);
                           ganhos.SetTotalPequenoValor(-2);
                           f.SalvarTransportesGanhoCapital(id, ganhos);
                           f.SalvarArquivoGanhosCapital(id);
                           UmImovel(f, id, [](BemImovelGanhoCapital&) {});
                       },
                       0, 0, "", ""};
    const auto [doTotal, falhaDoTotal] = VerificarEGravar(reducao, 0);
    EXPECT_NE(falhaDoTotal.find("o campo VR_REDUCAO"), std::string::npos) << falhaDoTotal;
    ASSERT_EQ(doTotal.size(), 1u);
    EXPECT_EQ(doTotal[0].Ficha, "");
    EXPECT_EQ(doTotal[0].Mensagem.substr(0, doTotal[0].Mensagem.find(" (1")),
              "No registro 67 (totais do demonstrativo de ganhos de capital), o campo VR_REDUCAO");
}

// Two assets: a house abroad, then one in Brazil with the given description and value.
Preencher BensNoExteriorEnoBrasil(std::string discriminacao)
{
    return [=](IFachadaKIRU& f, const IdDeclaracaoPtr& id, double valor) {
        for (int exterior : {1, 0}) {
            auto bem = std::make_unique<Bem>();
            bem->SetCodigo("11");
            bem->SetLocalizacao(exterior);
            bem->SetCodigoPais(exterior ? 249 : 0);
            bem->SetDiscriminacao(exterior ? "Casa em Miami" : discriminacao);
            bem->SetValorAnoAtual(exterior ? 100 : valor);
            f.IncluirBem(id, std::move(bem));
        }
        f.SalvarBens(id);
    };
}

// Two payments: one of code 10 with the given name and value, then a valid one of code 01.
Preencher PagamentosForaDaOrdem(std::string nome)
{
    return [=](IFachadaKIRU& f, const IdDeclaracaoPtr& id, double valor) {
        for (bool primeiro : {true, false}) {
            auto pagamento = std::make_unique<Pagamento>("22233344405");
            pagamento->SetCodigo(primeiro ? "10" : "01");
            pagamento->SetNome(primeiro ? nome : "Escola");
            pagamento->SetNIBeneficiario("12345678000195");
            pagamento->SetValorPago(primeiro ? valor : 100);
            f.IncluirPagamento(id, std::move(pagamento));
        }
        f.SalvarPagamentos(id);
    };
}

// The sheet's lines of the record items: a record stands for the line the sheet numbers, in one
// list whatever the asset's place, in the order payments were typed whatever the record's order.
// A record error of a line that has the sheet's own error gives way to it; a text only the record
// refuses lands on its line and its box.
TEST_F(LimitesGravacao, ItemDoRegistroEALinhaDaFicha)
{
    const std::string longo(600, 'A');
    const std::string nomeLongo(200, 'B');
    const struct {
        const char* nome;
        bool completa;
        Preencher preencher;
        double valor;
        const char* ficha;
        int32_t semErro;  // the valid line
        const char* registro;
        // (item, box) of each record error left on the sheet.
        std::vector<std::pair<int32_t, std::string>> doRegistro;
    } casos[] = {
        {"valor de um bem no Brasil depois de uma casa no exterior", false, BensNoExteriorEnoBrasil("Terreno"),
         Maximo + 1, Bem::Ficha, 1, "No registro 27 ", {}},
        {"texto de um bem no Brasil depois de uma casa no exterior", false, BensNoExteriorEnoBrasil(longo), 100,
         Bem::Ficha, 1, "No registro 27 ", {{2, Bem::CampoDiscriminacao}}},
        {"valor de um pagamento de código 10 antes de um de código 01", true, PagamentosForaDaOrdem("Hospital"),
         Maximo + 1, Pagamento::Ficha, 2, "No registro 26 ", {}},
        {"nome de um pagamento de código 10 antes de um de código 01", true, PagamentosForaDaOrdem(nomeLongo), 100,
         Pagamento::Ficha, 2, "No registro 26 ", {{1, Pagamento::CampoNome}}},
        {"texto de uma dívida", false,
         [&](IFachadaKIRU& f, const IdDeclaracaoPtr& id, double) {
             for (const std::string& texto : {std::string("Empréstimo"), longo}) {
                 auto divida = std::make_unique<Divida>();
                 divida->SetCodigo("12");
                 divida->SetDiscriminacao(texto);
                 divida->SetValorAnoAtual(100);
                 f.IncluirDivida(id, std::move(divida));
             }
             f.SalvarDividas(id);
         },
         0, Divida::Ficha, 1, "No registro 28 ", {{2, Divida::CampoDiscriminacao}}},
        {"nome de uma fonte pagadora", true,
         [&](IFachadaKIRU& f, const IdDeclaracaoPtr& id, double) {
             for (const std::string& nome : {std::string("Padaria"), nomeLongo}) {
                 auto rend = std::make_unique<RendPJ>();
                 rend->SetCGCCPF("12345678000195");
                 rend->SetNomeFontePagadora(nome);
                 rend->SetRendimentoPJ(100);
                 f.IncluirRendimentoPJ(id, std::move(rend), false);
             }
             f.SalvarRendimentosPJ(id, false);
         },
         0, RendPJ::FichaTitular, 1, "No registro 21 ", {{2, RendPJ::CampoNomeFonte}}},
        // Each side's sheet numbers its own rural assets.
        {"texto de um bem rural no exterior depois de um no Brasil e outro no exterior", false,
         [&](IFachadaKIRU& f, const IdDeclaracaoPtr& id, double) {
             for (const auto& [exterior, texto] : {std::pair{false, std::string("Trator")}, std::pair{true, std::string("Silo")},
                                                   std::pair{true, longo}}) {
                 auto bem = std::make_unique<BemAR>();
                 bem->SetCodigo("01");
                 bem->SetPaisBem(exterior ? 249 : 0);
                 bem->SetDiscriminacao(texto);
                 bem->SetValorAnoAtual(100);
                 f.IncluirBemAR(id, std::move(bem), exterior);
             }
             f.SalvarBensAR(id, false);
             f.SalvarBensAR(id, true);
         },
         0, "Bens da Atividade Rural - Exterior", 1, "No registro 54 ", {{2, BemAR::CampoDiscriminacao}}},
        // The foreign-currency sheets list operations by item number and currencies by position.
        {"valor da operação em reais de item 2", false,
         [&](IFachadaKIRU& f, const IdDeclaracaoPtr& id, double valor) {
             for (int item : {1, 2}) {
                 VariacaoCambialReais reais;
                 reais.SetNumeroItem(item);
                 reais.SetAlienacao(item == 2 ? valor : 100);
                 f.IncluirVariacaoCambialReais(id, reais);
             }
             f.SalvarArquivoVariacaoCambial(id);
         },
         Maximo + 1, VariacaoCambialReais::Ficha, 1, "No registro 71 ", {{2, ""}}},
        {"imposto consolidado da operação mista de item 3", false,
         [&](IFachadaKIRU& f, const IdDeclaracaoPtr& id, double valor) {
             VariacaoCambialMista mista;
             mista.SetNumeroItem(3);
             mista.GetApuracaoReal().SetNumeroItem(3);
             mista.GetApuracaoEstrangeira().SetNumeroItem(3);
             auto consolidado = std::make_unique<ImpostoConsolidadoMistoVC>();
             consolidado->SetImpostoConsolidado(valor);
             mista.GetColecaoICM().Incluir(std::move(consolidado));
             f.IncluirVariacaoCambialMista(id, mista);
             f.SalvarArquivoVariacaoCambial(id);
         },
         Maximo + 1, VariacaoCambialMista::Ficha, 1, "No registro 75 ", {{3, ""}}},
        {"venda da segunda moeda em espécie", false,
         [&](IFachadaKIRU& f, const IdDeclaracaoPtr& id, double valor) {
             for (int item : {5, 7}) {
                 Especie moeda;
                 moeda.SetNumeroItem(item);
                 moeda.SetNomeMoeda(item == 5 ? "DOLAR" : "EURO");
                 auto venda = std::make_unique<CustoAlienacaoEspecie>();
                 venda->SetNumeroItem(1);
                 venda->SetAlienacao(item == 7 ? valor : 100);
                 moeda.GetColecaoCAE().Incluir(std::move(venda));
                 f.IncluirVariacaoCambialEspecie(id, moeda);
             }
             f.SalvarArquivoVariacaoCambial(id);
         },
         Maximo + 1, Especie::Ficha, 1, "No registro 76 ", {{2, ""}}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ListaPendencias todas;
        const auto [limites, falha] =
            VerificarEGravar({caso.nome, caso.completa, caso.preencher, 0, 0, "", ""}, caso.valor, &todas);
        EXPECT_NE(falha, "");
        std::vector<std::pair<int32_t, std::string>> doRegistro;
        for (const Pendencia& p : todas) {
            if (!p.EhErro || p.Ficha != caso.ficha)
                continue;
            EXPECT_NE(p.Item, caso.semErro) << p.Mensagem;
            if (p.Mensagem.starts_with(caso.registro))
                doRegistro.emplace_back(p.Item, p.Campo);
        }
        EXPECT_EQ(doRegistro, caso.doRegistro);
    }
}

// Records that cannot be built for another reason than a refused field (here a declaration whose
// key says full model while it is the simplified one): the check lists the failure the recording
// would stop on, also when the sheets have errors of their own.
TEST_F(LimitesGravacao, FalhaAoMontarOsRegistrosListadaComErrosDasFichas)
{
    IdDeclaracaoPtr id = DeclaracaoDisco::Chave(Cpf, "JOSE DA SILVA", false);
    Declaracao& declaracao = *fachada->RecuperarDeclaracao(id);
    auto bem = std::make_unique<Bem>();
    bem->SetValorAnoAtual(100);
    fachada->IncluirBem(id, std::move(bem));
    ListaPendencias lista;
    declaracao.VerificarPendencias(lista);
    ASSERT_TRUE(std::any_of(lista.begin(), lista.end(), [](const Pendencia& p) { return p.EhErro && p.Ficha == Bem::Ficha; }));

    declaracao.GetIdDeclaracao()->SetCompleta(true);
    VerificacaoRegistros::Verificar(*fachada, declaracao, lista);
    declaracao.GetIdDeclaracao()->SetCompleta(false);
    const std::string falha = "O modelo da declaração não corresponde à sua opção de declaração completa.";
    EXPECT_TRUE(std::any_of(lista.begin(), lista.end(),
                            [&](const Pendencia& p) { return p.EhErro && p.Ficha.empty() && p.Mensagem == falha; }));
}
