// Every column head of every report is printed whole: each word of it is read back from the
// PDF as a word of its own, never cut by its column or run into the next one.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "model/bens/Bem.h"
#include "model/comum/IdDeclaracao.h"
#include "model/dependentes/Dependente.h"
#include "model/pagamentos/Pagamento.h"
#include "model/rendavariavel/RendaVariavel.h"
#include "model/rendpf/RendimentoPFExterior.h"
#include "model/rendpj/RendPJ.h"
#include "model/rural/bens/BemAR.h"
#include "model/rural/dividas/DividaAR.h"
#include "model/rural/imoveis/IdentificacaoAR.h"
#include "model/rural/rebanho/RebanhoAR.h"
#include "model/rural/receitas/ReceitaDespesaAR.h"
#include "model/rural/receitas/ReceitaDespesaExteriorAR.h"
#include "model/tabelas/ElementoTabela.h"
#include "print/declaracao/SecoesDeclaracao.h"
#include "print/listas/SecoesListas.h"
#include "print/rendavariavel/SecaoRendaVariavel.h"
#include "print/rural/SecoesAtividadeRural.h"
#include "tests/print/ApoioImpressao.h"

namespace {

// Splits on whitespace by stream extraction. The set keeps each word once, so a word counts as
// printed if it appears anywhere in the text, not only under its own head.
std::set<std::string> Palavras(const std::string& texto)
{
    std::istringstream leitor(texto);
    std::set<std::string> palavras;
    for (std::string palavra; leitor >> palavra;) palavras.insert(palavra);
    return palavras;
}

// The words of the heads missing from the printed text.
std::vector<std::string> Faltando(const std::string& impresso, const std::vector<std::string>& cabecas)
{
    // Heads are split the same way as the printed text. If "PAGADORA" were cut into "PAGADO" and
    // "RA" by its column, neither piece equals the word, so it is reported missing.
    const std::set<std::string> lidas = Palavras(impresso);
    std::vector<std::string> faltando;
    for (const std::string& cabeca : cabecas)
        for (const std::string& palavra : Palavras(cabeca))
            if (!lidas.count(palavra)) faltando.push_back(palavra + " (" + cabeca + ")");
    return faltando;
}

// Puts "; " after every text, so an empty list gives "" and every missing word shows in the failed
// EXPECT_EQ.
std::string Juntar(const std::vector<std::string>& textos)
{
    std::string junto;
    for (const std::string& t : textos) junto += t + "; ";
    return junto;
}

// Each section gets one filled row, so the table heads are printed. RendimentosPJ appears with
// both flag pairs, and all heads are checked against the single PDF holding every section.
TEST(CabecasImpressas, DeclaracaoInteiras)
{
    RendPJ fonte;
    fonte.SetNomeFontePagadora("EMPRESA");
    RendimentoPFExterior mes;
    Dependente filha;
    filha.SetNome("FILHA");
    Pagamento pagamento("11144477735");
    pagamento.SetNome("CLINICA");
    Bem bem;
    bem.SetDiscriminacao("CASA");
    const std::vector<Secao> secoes = {
        SecoesDeclaracao::RendimentosPJ({&fonte}, {}, false, false),
        SecoesDeclaracao::RendimentosPJ({&fonte}, {}, true, true),
        SecoesDeclaracao::RendimentosPF({&mes}, {}, false, {}),
        SecoesDeclaracao::Dependentes({&filha}, true, 1272),
        SecoesDeclaracao::Pagamentos({{&pagamento, "", false}}),
        SecoesDeclaracao::Bens({&bem}, {}, 0, 0),
    };
    // Words are compared exactly, case and accents included, so each head must match the printed
    // spelling letter for letter; the two dates are also checked as heads.
    const std::vector<std::string> cabecas = {
        "NOME DA FONTE PAGADORA", "CNPJ/CPF", "REND. RECEBIDOS DE PES. JURÍDICA", "CONTR. PREVID. OFICIAL",
        "IMPOSTO NA FONTE", "13º SALÁRIO", "RENDIMENTOS",
        "MÊS", "PESSOA FÍSICA", "EXTERIOR", "PREVIDÊNCIA OFICIAL", "DEPENDENTES", "PENSÃO ALIMENTÍCIA", "LIVRO CAIXA",
        "CARNÊ-LEÃO Darf pago cód. 0190",
        "CÓDIGO", "NOME", "DATA DE NASCIMENTO", "CPF",
        "NOME DO BENEFICIÁRIO", "VALOR PAGO", "PARC. NÃO DEDUTíVEL",
        "DISCRIMINAÇÃO", "31/12/2003", "31/12/2004"};
    EXPECT_EQ(Juntar(Faltando(ApoioImpressao::Texto(secoes), cabecas)), "");
}

// Property, herd, asset and debt heads are shared by both passes. Only the receipts section
// differs, so each pass adds its own heads to the common list.
TEST(CabecasImpressas, AtividadeRuralDosDoisLados)
{
    IdentificacaoAR imovel;
    imovel.SetCodigo("1");
    imovel.SetParticipacao(100);
    imovel.SetNomeImovel("FAZENDA");
    ReceitaDespesaAR janeiro;
    ReceitaDespesaExteriorAR pais;
    pais.SetCodigoPais(23);
    RebanhoAR bois;
    BemAR trator;
    trator.SetDiscriminacao("TRATOR");
    DividaAR divida;
    divida.SetDiscriminacao("EMPRESTIMO");
    const std::vector<std::string> comuns = {
        "CÓDIGO", "PARTICIPAÇÃO(%)", "COND. EXPLORAÇÃO", "NOME E LOCALIZAÇÃO DO IMÓVEL", "ÁREA (ha)",
        "ESPÉCIE", "ESTOQUE INICIAL", "AQUISIÇÕES NO ANO", "NASCIDOS NO ANO", "CONSUMO E PERDAS", "VENDAS NO ANO",
        "ESTOQUE FINAL", "DISCRIMINAÇÃO", "VALOR", "ATÉ 2003", "EM 2004"};
    // One PDF per pass: false prints the domestic receipts by month, true the foreign receipts by
    // country, with Imoveis and Bens told which side they are on.
    for (const bool exterior : {false, true}) {
        std::vector<Secao> secoes = {SecoesAtividadeRural::Imoveis({&imovel}, exterior)};
        std::vector<std::string> cabecas = comuns;
        if (exterior) {
            secoes.push_back(SecoesAtividadeRural::ReceitasDespesasExterior({&pais}, {}, 0));
            for (const char* c : {"CÓDIGO DO PAÍS", "NOME DO PAÍS", "RECEITA BRUTA ANUAL MOEDA ORIGINAL",
                                  "DESPESAS DE CUSTEIO/INVESTIM. MOEDA ORIGINAL", "RESULTADO I MOEDA ORIGINAL",
                                  "RESULTADO I US$"})
                cabecas.push_back(c);
        } else {
            // The month and the K.L.T. number column belong only to the domestic receipts, so they
            // are checked only in this pass.
            secoes.push_back(SecoesAtividadeRural::ReceitasDespesas({&janeiro}, 0, 0));
            for (const char* c : {"Nº na K.L.T.", "MÊS", "RECEITA BRUTA MENSAL", "DESPESAS DE CUSTEIO/INVESTIMENTO"})
                cabecas.push_back(c);
        }
        secoes.push_back(SecoesAtividadeRural::Rebanho({&bois}));
        secoes.push_back(SecoesAtividadeRural::Bens({&trator}, exterior, {}));
        secoes.push_back(SecoesAtividadeRural::Dividas({&divida}));
        // The streamed flag prints as 0 or 1, so a failure names the pass it came from.
        EXPECT_EQ(Juntar(Faltando(ApoioImpressao::Texto(std::move(secoes)), cabecas)), "") << exterior;
    }
}

// One month of variable income, month 1, is enough to print the market-type table and its two
// operation heads.
TEST(CabecasImpressas, RendaVariavel)
{
    RendaVariavel janeiro(1);
    const std::string texto = ApoioImpressao::Texto({SecaoRendaVariavel::Mes(1, janeiro, {})});
    EXPECT_EQ(Juntar(Faltando(texto, {"TIPO DE MERCADO/ATIVO", "OPERAÇÕES COMUNS", "OPERAÇÕES DAY-TRADE"})), "");
}

// The list of declarations is printed from identifiers alone, with no facade. Declaracoes yields
// what SaidaRelatorio::Imprimir takes directly, so ApoioImpressao::Texto is not used.
TEST(CabecasImpressas, ListaDeDeclaracoes)
{
    auto id = std::make_shared<IdDeclaracao>("11144477735");
    id->SetCPF("11144477735");
    id->SetNome("JOSE DA SILVA");
    PastaTemporaria pasta;
    SaidaRelatorio::Imprimir(SecoesListas::Declaracoes({id}), false, {pasta.Arquivo("lista.pdf")});
    const std::string texto = LeitorPdf::Texto(pasta.Arquivo("lista.pdf"));
    EXPECT_EQ(Juntar(Faltando(texto, {"COMPLETA?", "GRAVADA?", "TRANSMITIDA?", "Nº RECIBO", "CPF", "NOME"})), "");
}

}  // namespace
