/*
 * Tests the property identification section: the per-item checks of IdentificacaoAR, which vary
 * with the activity code, the exploitation condition and the side, and the check of the KLT
 * registration number. It also covers the two-side scan, lookup by code, the shared loading and
 * ordering of both lists, and the error for changing a side before it is recovered. Imovel builds
 * a complete Brazil property with code 11 that each case alters, and Novo copies one onto the heap
 * for the controller.
 */
#include <gtest/gtest.h>

#include <functional>

#include "model/erros/TMsgErro.h"
#include "tests/model/rural/AtividadeRural.h"

namespace {

class Imoveis : public AtividadeRural {};

// A complete Brazil property; each case changes what it names.
IdentificacaoAR Imovel(const std::string& codigo = "11")
{
    IdentificacaoAR imovel;
    imovel.SetCodigo(codigo);
    imovel.SetNomeImovel("Sítio Boa Vista");
    imovel.SetLocalizacaoImovel("Estrada Velha, km 3");
    imovel.SetArea(12.5);
    imovel.SetParticipacao(100);
    imovel.SetCondicaoExploracao("1");
    imovel.SetNumeroKLT("12345679");
    imovel.SetPais("Brasil");
    return imovel;
}

const char* const kNome = "Nome do imóvel não informado.";
const char* const kLocal = "Localização do imóvel não informada.";
const char* const kArea = "Área do imóvel não informada.";
const char* const kKLT = "Número do imóvel na KLT inválido.";

std::unique_ptr<IdentificacaoAR> Novo(const IdentificacaoAR& imovel) { return std::make_unique<IdentificacaoAR>(imovel); }

}  // namespace

TEST_F(Imoveis, PendenciasDeUmImovel)
{
    struct Caso {
        const char* nome;
        std::function<void(IdentificacaoAR&)> alterar;
        std::vector<Esperado> esperado;
    };
    // The activity code decides how a missing value is treated. A missing name is an error under
    // 11, a warning under 13 and 15, and nothing under 20. A missing place is an error under 10, a
    // warning under 14, and nothing under 15. A zero area is an error under 12 and a warning under
    // 99, while a negative area raises nothing.
    const Caso casos[] = {
        {"completo", [](IdentificacaoAR&) {}, {}},
        {"11 sem nome", [](IdentificacaoAR& i) { i.SetNomeImovel(""); }, {{true, "Nome do Imóvel", kNome}}},
        {"13 sem nome", [](IdentificacaoAR& i) { i.SetCodigo("13"); i.SetNomeImovel(""); }, {{false, "Nome do Imóvel", kNome}}},
        {"20 sem nome", [](IdentificacaoAR& i) { i.SetCodigo("20"); i.SetNomeImovel(""); }, {}},
        {"15 sem localização", [](IdentificacaoAR& i) { i.SetCodigo("15"); i.SetLocalizacaoImovel(""); }, {}},
        {"15 sem nome", [](IdentificacaoAR& i) { i.SetCodigo("15"); i.SetNomeImovel(""); }, {{false, "Nome do Imóvel", kNome}}},
        {"10 sem localização", [](IdentificacaoAR& i) { i.SetCodigo("10"); i.SetLocalizacaoImovel(""); },
         {{true, "Localização do Imóvel", kLocal}}},
        {"14 sem localização", [](IdentificacaoAR& i) { i.SetCodigo("14"); i.SetLocalizacaoImovel(""); },
         {{false, "Localização do Imóvel", kLocal}}},
        {"99 com área 0", [](IdentificacaoAR& i) { i.SetCodigo("99"); i.SetArea(0); }, {{false, "Área do Imóvel", kArea}}},
        {"12 com área 0", [](IdentificacaoAR& i) { i.SetCodigo("12"); i.SetArea(0); }, {{true, "Área do Imóvel", kArea}}},
        {"área negativa", [](IdentificacaoAR& i) { i.SetArea(-3); }, {}},
        {"código em branco", [](IdentificacaoAR& i) { i.SetCodigo(" "); i.SetNomeImovel(""); i.SetArea(0); },
         {{true, "Código da Atividade", "Informe primeiramente o código da atividade."}}},
        {"código fora da tabela", [](IdentificacaoAR& i) { i.SetCodigo("77"); },
         {{true, "Código da Atividade", "Código da Atividade Rural inválido."}}},
        {"participação acima de 100", [](IdentificacaoAR& i) { i.SetParticipacao(100.5); i.SetCondicaoExploracao("2"); },
         {{true, "Percentual de Participação", "Percentual de participação não pode ser maior que 100,00."},
          {true, "Condição de Exploração", "Para condomínio ou parceria, o percentual de participação não pode ser de 100%."}}},
        {"participação negativa", [](IdentificacaoAR& i) { i.SetParticipacao(-1); i.SetCondicaoExploracao("3"); },
         {{true, "Percentual de Participação", "Percentual de participação não pode ser maior que 100,00."}}},
        {"proprietário único com 50%", [](IdentificacaoAR& i) { i.SetParticipacao(50); },
         {{true, "Condição de Exploração", "Para proprietário único ou posseiro, o percentual de participação é sempre 100%."}}},
        {"parceria com 100%", [](IdentificacaoAR& i) { i.SetCondicaoExploracao("2"); },
         {{true, "Condição de Exploração", "Para condomínio ou parceria, o percentual de participação não pode ser de 100%."}}},
        {"parceria com 99,99%", [](IdentificacaoAR& i) { i.SetCondicaoExploracao("2"); i.SetParticipacao(99.99); }, {}},
        {"condição fora da tabela", [](IdentificacaoAR& i) { i.SetCondicaoExploracao("4"); i.SetParticipacao(50); },
         {{true, "Condição de Exploração", "Condição da Exploração inválida."}}},
        {"número KLT errado", [](IdentificacaoAR& i) { i.SetNumeroKLT("12345678"); }, {{false, "Número do Imóvel na KLT", kKLT}}},
        {"número KLT errado no exterior", [](IdentificacaoAR& i) { i.SetNumeroKLT("12345678"); i.SetPais("Exterior"); }, {}},
    };
    // A blank code stops the other checks: name and area are missing too, yet only the code error
    // appears. A participation of -1 gets the "maior que 100,00" message and no condition error.
    for (const Caso& caso : casos) {
        IdentificacaoAR imovel = Imovel();
        caso.alterar(imovel);
        EXPECT_EQ(PendenciasDe(imovel), caso.esperado) << caso.nome;
    }
}

// The message boxes show a model message as it is (it is never a format): one percent sign.
TEST_F(Imoveis, ParticipacaoDaCondicaoMostraUmSinalDePorcento)
{
    const struct {
        const char* condicao;
        double participacao;
        const char* mensagem;
    } casos[] = {
        {"1", 50, "Para proprietário único ou posseiro, o percentual de participação é sempre 100%."},
        {"3", 100, "Para condomínio ou parceria, o percentual de participação não pode ser de 100%."},
    };
    for (const auto& caso : casos) {
        IdentificacaoAR imovel = Imovel();
        imovel.SetParticipacao(caso.participacao);
        try {
            // The new condition is checked against the participation already stored: condition 1
            // with 50 and condition 3 with 100 are both refused.
            imovel.ValidarCondicaoExploracao(caso.condicao);
            ADD_FAILURE() << caso.condicao << " aceita";
        } catch (const EErroKiru& e) {
            EXPECT_EQ(TMsgErro::FmtMsgErr(e.what()), caso.mensagem);
        }
    }
}

TEST_F(Imoveis, NumeroDoImovelNaKLT)
{
    const struct {
        const char* numero;
        bool valido;
    } casos[] = {
        {"12345679", true}, {" 12345679 ", true}, {"00000000", true}, {"12345678", false},
        {"1234567", false}, {"1234567A", false}, {"", false}, {"123456790", false},
    };
    // Surrounding blanks are ignored, and the number must be exactly eight digits that pass the
    // check: 12345679 passes, 12345678 fails. A bad number raises EAvisoKiru, a warning.
    for (const auto& caso : casos) {
        if (caso.valido) {
            EXPECT_NO_THROW(IdentificacaoAR::ValidarNumeroKLT(caso.numero)) << caso.numero;
        } else {
            try {
                IdentificacaoAR::ValidarNumeroKLT(caso.numero);
                ADD_FAILURE() << caso.numero << " aceito";
            } catch (const EAvisoKiru& e) {
                EXPECT_STREQ(e.what(), kKLT);
            }
        }
    }
}

TEST_F(Imoveis, VarreduraDoBrasilDepoisDoExteriorCadaUmNumeradoDe1)
{
    IdentificacaoAR semNome = Imovel();
    semNome.SetNomeImovel("");
    controladorImoveis.IncluirIdentificacaoAR(id, Novo(semNome), kExterior);
    controladorImoveis.IncluirIdentificacaoAR(id, Novo(Imovel()), kBrasil);
    controladorImoveis.IncluirIdentificacaoAR(id, Novo(semNome), kBrasil);

    ListaPendencias lista;
    // Brazil is scanned before abroad even though the abroad property was inserted first, and each
    // side numbers from 1, so the nameless Brazil property is item 2.
    cadastroImoveis.VerificarPendencias(id, lista);
    const std::vector<std::pair<std::string, int32_t>> esperado = {
        {"Dados e Identificação do Imóvel Explorado - Brasil", 2},
        {"Dados e Identificação do Imóvel Explorado - Exterior", 1},
    };
    EXPECT_EQ(Posicoes(lista), esperado);
}

// Where a property is stored decides its side: the Pais text is written from it.
TEST_F(Imoveis, OLadoVemDeOndeOImovelEstaGuardado)
{
    IdentificacaoAR semPais = Imovel();
    semPais.SetPais("");
    semPais.SetNumeroKLT("12345678");
    IdentificacaoAR paisTrocado = semPais;
    paisTrocado.SetPais("Brasil");
    // Both lists hold the same wrong KLT number: the Brazil copy has an empty Pais, the abroad
    // copy has "Brasil".
    imoveis->DefinirSalvo(id->IDDeclaracao(), kBrasil, {semPais});
    imoveis->DefinirSalvo(id->IDDeclaracao(), kExterior, {paisTrocado});

    ListaPendencias lista;
    cadastroImoveis.VerificarPendencias(id, lista);
    // The abroad copy is checked as abroad despite its text, and its Pais reads back as
    // "Exterior".
    ASSERT_EQ(lista.size(), 1u);  // the registration number is a Brazil check only
    EXPECT_EQ(lista[0].Ficha, "Dados e Identificação do Imóvel Explorado - Brasil");
    EXPECT_EQ(lista[0].Campo, "Número do Imóvel na KLT");
    EXPECT_EQ(controladorImoveis.RecuperarIdentificacoesAR(id, kExterior, Ordem::Atual)->Primeiro()->GetPais(), "Exterior");

    auto novo = std::make_unique<IdentificacaoAR>();
    // A new, empty property takes Pais "Exterior" from the side it is inserted on.
    controladorImoveis.IncluirIdentificacaoAR(id, std::move(novo), kExterior);
    EXPECT_EQ(controladorImoveis.RecuperarIdentificacoesAR(id, kExterior, Ordem::Atual)->Ultimo()->GetPais(), "Exterior");
}

TEST_F(Imoveis, LocalizarPorCodigo)
{
    auto iterador = controladorImoveis.RecuperarIdentificacoesAR(id, kBrasil, Ordem::Documento);
    // The iterator taken while the list is empty sees items added later through the controller.
    EXPECT_EQ(iterador->Localizar("11"), nullptr);

    controladorImoveis.IncluirIdentificacaoAR(id, Novo(Imovel("13")), kBrasil);
    controladorImoveis.IncluirIdentificacaoAR(id, Novo(Imovel("11")), kBrasil);
    controladorImoveis.IncluirIdentificacaoAR(id, Novo(Imovel("11")), kBrasil);
    // A repeated code returns its first match in document order: item 1, not item 2.
    EXPECT_EQ(iterador->Localizar("11"), iterador->Obter(1));
    try {
        iterador->Localizar("55");
        ADD_FAILURE();
    } catch (const EErroKiru& e) {
        EXPECT_STREQ(e.what(), "Não foi informado imóvel com código 55");
    }
}

TEST_F(Imoveis, AsDuasListasSaoCarregadasJuntasEOrdenadasPeloMesmoModo)
{
    imoveis->DefinirSalvo(id->IDDeclaracao(), kBrasil, {Imovel("13"), Imovel("10")});
    imoveis->DefinirSalvo(id->IDDeclaracao(), kExterior, {Imovel("99"), Imovel("12")});

    auto brasil = controladorImoveis.RecuperarIdentificacoesAR(id, kBrasil, Ordem::Codigo);
    auto exterior = controladorImoveis.RecuperarIdentificacoesAR(id, kExterior, Ordem::Atual);
    // Recovering either side loads both lists in a single repository load.
    EXPECT_EQ(imoveis->Carregamentos(), 1);
    EXPECT_EQ(brasil->Primeiro()->GetCodigo(), "10");
    // The abroad list was asked for in Ordem::Atual, yet it comes sorted by code, 12 before 99,
    // like the Brazil list.
    EXPECT_EQ(exterior->Primeiro()->GetCodigo(), "12");

    controladorImoveis.IncluirIdentificacaoAR(id, Novo(Imovel("01")), kExterior);
    // The inserted 01 moves to the front of the code-ordered view, but the saved document keeps
    // insertion order with 01 last.
    EXPECT_EQ(exterior->Primeiro()->GetCodigo(), "01");
    controladorImoveis.SalvarIdentificacoesAR(id, kExterior);
    const auto& salvo = imoveis->Salvo(id->IDDeclaracao(), kExterior);
    ASSERT_EQ(salvo.size(), 3u);
    EXPECT_EQ(salvo[2].GetCodigo(), "01");  // the document keeps the order of insertion
}

TEST_F(Imoveis, OperacoesAntesDeRecuperarFalhamComAMensagemDoLado)
{
    IdentificacaoAR imovel = Imovel();
    try {
        // Excluir before any Recuperar on that side throws ERepositorioXMLError, and the message
        // names the side's list.
        controladorImoveis.ExcluirIdentificacaoAR(id, &imovel, kExterior);
        ADD_FAILURE();
    } catch (const ERepositorioXMLError& e) {
        EXPECT_STREQ(e.what(),
                     "Repositório XML - Excluir Identificação de Imóvel Rural Exterior antes de Recuperar Identificação de "
                     "Imóvel Rural Exterior");
    }
}
