/*
 * Builds the sheet navigation tree inside a host widget for each model: true for the complete one,
 * false for the simplified one. The tree is given its display area, sheets menu, previous and next
 * actions, and a title callback, and then shows its first sheet. The tests walk the captions with
 * next and previous and check the shared rural sheets and the menus. They also check the keyboard,
 * closing and rebuilding, and that each pending item's sheet title leads to its node.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QHBoxLayout>
#include <QLayout>
#include <QMenu>

#include "forms/comum/TInstanciaFicha.h"
#include "forms/identificacao/TFMContribuinte.h"
#include "forms/navegacao/TArvoreFichas.h"
#include "model/bens/Bem.h"
#include "model/dependentes/Dependente.h"
#include "model/dividas/Divida.h"
#include "model/ganhocapital/ImpostoDevidoGanhosCapital.h"
#include "model/identificacao/Contribuinte.h"
#include "model/inventariante/Inventariante.h"
#include "model/pagamentos/Pagamento.h"
#include "model/rendavariavel/RendaVariavel.h"
#include "model/rendexclusiva/RendTribExclusiva.h"
#include "model/rendimpostopago/RendImpostoPago.h"
#include "model/rendisentos/RendIsentosNaoTributaveis.h"
#include "model/rendpf/RendimentoPFExterior.h"
#include "model/rendpj/RendPJ.h"
#include "model/rural/receitas/ReceitaDespesaAR.h"
#include "model/rural/receitas/ReceitaDespesaExteriorAR.h"
#include "tests/apoio/BancadaFicha.h"

namespace {

// Captions that appear in both models, between each model's own first and last parts.
const std::vector<std::string> kComum = {
    "Dados e Identificação do Imóvel Explorado - Brasil",
    "Receitas e Despesas - Brasil",
    "Apuração do Resultado - Brasil",
    "Movimentação do Rebanho - Brasil",
    "Bens da Atividade Rural - Brasil",
    "Dívidas Vinculadas à Atividade Rural - Brasil",
    "Dados e Identificação do Imóvel Explorado - Exterior",
    "Receitas e Despesas - Exterior",
    "Apuração do Resultado - Exterior",
    "Movimentação do Rebanho - Exterior",
    "Bens da Atividade Rural - Exterior",
    "Dívidas Vinculadas à Atividade Rural - Exterior",
    "Ganhos de Capital - Bens Imóveis",
    "Ganhos de Capital - Bens Móveis",
    "Ganhos de Capital - Participações Societárias",
    "Rend. Auferidos em Reais",
    "Rend. Auferidos em Moeda Estrangeira",
    "Rend. Auferidos em Reais e em Moeda Estrangeira",
    "Espécie",
    "Renda Variável",
};

// `a` is taken by value and returned with `b` and then `c` appended; for example, kCompleta is 14
// + 20 + 3 = 37 captions.
std::vector<std::string> Juntar(std::vector<std::string> a, const std::vector<std::string>& b,
                                const std::vector<std::string>& c)
{
    a.insert(a.end(), b.begin(), b.end());
    a.insert(a.end(), c.begin(), c.end());
    return a;
}

// Sheet node captions in tree order, each model.
const std::vector<std::string> kCompleta = Juntar(
    {"Identificação do Contribuinte", "pelo Titular", "pelos Dependentes", "pelo Titular", "pelos Dependentes",
     "Rend. Isentos e não-tributáveis", "Rend. Sujeitos à Trib. Exclusiva/Definitiva", "Imposto Pago", "Dependentes",
     "Pagamentos e Doações Efetuados", "Bens e Direitos", "Dívidas e Ônus Reais", "Informações do Cônjuge", "Espólio"},
    kComum, {"Rendimentos Tributáveis e Deduções", "Cálculo do Imposto", "Outras informações"});
// 11 + 20 + 1 = 32 captions. Captions such as "pelo Titular" repeat under different groups, so the
// order is what the walk checks.
const std::vector<std::string> kSimplificada = Juntar(
    {"Identificação do Contribuinte", "pelo Titular", "pelos Dependentes", "do Titular", "dos Dependentes",
     "Transportes", "Dependentes", "Bens e Direitos", "Dívidas e Ônus Reais", "Informações do Cônjuge", "Espólio"},
    kComum, {"Resumo da Declaração"});

class Arvore : public ::testing::TestWithParam<bool> {
protected:
    // The parameter is passed to the workbench, so each instantiation builds its declaration in
    // one model.
    Arvore() : bancada(GetParam())
    {
        // The host belongs to the workbench's window, and the layout takes over the tree and the
        // area created with plain new.
        auto* hospede = new QWidget(&bancada.janela);
        bancada.janela.layout()->addWidget(hospede);
        auto* layout = new QHBoxLayout(hospede);
        layout->addWidget(arvore);
        layout->addWidget(area, 1);
        arvore->SetHospedagem({area, &menuFichas, &anterior, &proxima, [this](const QString& t) { titulo = t; }, bancada.fachada, &bancada.hospede});
        arvore->Montar(bancada.id);
        // The tests expect the title "Identificação do Contribuinte" once this node is shown and
        // events have run.
        arvore->MostrarNo(arvore->Nos()[1]);
        QApplication::processEvents();
    }
    // Runs before the members are destroyed, while the menu and actions the tree was given still
    // exist.
    ~Arvore() override { arvore->Fechar(); }

    std::string Atual() const { return arvore->currentItem()->text(0).toStdString(); }

    BancadaFicha bancada;
    TArvoreFichas* arvore = new TArvoreFichas;
    QWidget* area = new QWidget;
    QMenu menuFichas{"&Fichas"};
    QAction anterior{"Ficha anterior"};
    QAction proxima{"Próxima ficha"};
    QString titulo;
};

TEST_P(Arvore, CaminhoPelaProximaEPelaAnterior)
{
    const std::vector<std::string>& esperado = GetParam() ? kCompleta : kSimplificada;
    EXPECT_EQ(titulo, "Identificação do Contribuinte");
    EXPECT_FALSE(anterior.isEnabled());
    ASSERT_FALSE(menuFichas.actions().isEmpty());
    EXPECT_EQ(menuFichas.actions()[0]->text(), "Identificação do Contribuinte");

    std::vector<std::string> ida = {Atual()};
    while (proxima.isEnabled()) {
        arvore->Proxima();
        ida.push_back(Atual());
        // Bounds the walk so that a loop in next or previous fails the test instead of hanging it.
        ASSERT_LT(ida.size(), 100u);
    }
    EXPECT_EQ(ida, esperado);
    std::vector<std::string> volta = {Atual()};
    while (anterior.isEnabled()) {
        arvore->Anterior();
        volta.push_back(Atual());
        ASSERT_LT(volta.size(), 100u);
    }
    // Walking back must give exactly the reverse of the forward path.
    EXPECT_EQ(volta, std::vector<std::string>(esperado.rbegin(), esperado.rend()));
}

TEST_P(Arvore, RuralCompartilhadoEMenuLevaAoNoDeOrigem)
{
    TFrameGenerico* brasil = arvore->FichaDoNo(arvore->LocalizarNo("Apuração do Resultado - Brasil"));
    // Both result nodes show the same frame, while the revenue nodes of the two sides do not.
    EXPECT_EQ(brasil, arvore->FichaDoNo(arvore->LocalizarNo("Apuração do Resultado - Exterior")));
    EXPECT_NE(arvore->FichaDoNo(arvore->LocalizarNo("Receitas e Despesas - Brasil")),
              arvore->FichaDoNo(arvore->LocalizarNo("Receitas e Despesas - Exterior")));

    arvore->IrParaFicha("Espólio");
    arvore->Proxima();
    // Next after "Espólio" crosses into the first rural sheet in both models.
    EXPECT_EQ(Atual(), "Dados e Identificação do Imóvel Explorado - Brasil");
    arvore->Anterior();
    EXPECT_EQ(Atual(), "Espólio");

    // "pelos Dependentes" of the second group, reached through its group's menu.
    QTreeWidgetItem* grupo = arvore->topLevelItem(0)->child(2);
    arvore->MostrarNo(grupo->child(0));
    ASSERT_EQ(menuFichas.actions().size(), 2);
    menuFichas.actions()[1]->trigger();
    EXPECT_EQ(arvore->currentItem(), grupo->child(1));

    arvore->IrParaFicha("Receitas e Despesas - Exterior");
    EXPECT_TRUE(arvore->LadoExterior());
    EXPECT_EQ(arvore->LocalizarFichaPendencia("Receitas e Despesas - Exterior")->text(0),
              "Receitas e Despesas - Exterior");
    QMenu anteriores;
    arvore->PreencherAnteriores(anteriores);
    ASSERT_FALSE(anteriores.actions().isEmpty());
    // The first earlier sheet offered is the exterior side's, since the current sheet is on that
    // side.
    EXPECT_EQ(anteriores.actions()[0]->text(), "Dados e Identificação do Imóvel Explorado - Exterior");
}

TEST_P(Arvore, TecladoSoDestacaEnterMostra)
{
    arvore->setFocus();
    TFrameGenerico* antes = arvore->FichaAtual();
    QTest::keyClick(arvore, Qt::Key_Down);
    // Down only moves the highlight; the shown sheet changes only on Return.
    EXPECT_EQ(arvore->FichaAtual(), antes);
    EXPECT_NE(Atual(), "Identificação do Contribuinte");
    QTest::keyClick(arvore, Qt::Key_Return);
    EXPECT_NE(arvore->FichaAtual(), antes);
}

TEST_P(Arvore, FecharLiberaCadaClasseUmaVez)
{
    EXPECT_EQ(TInstanciaFicha<TFMContribuinte>::Contagem(), 1);
    arvore->Fechar();
    // One instance is released on close, and the menu is emptied.
    EXPECT_EQ(TInstanciaFicha<TFMContribuinte>::Contagem(), 0);
    EXPECT_TRUE(menuFichas.actions().isEmpty());
    arvore->Montar(bancada.id);
    EXPECT_EQ(TInstanciaFicha<TFMContribuinte>::Contagem(), 1);
    // Building again creates the instance but shows no sheet until a node is shown.
    EXPECT_EQ(arvore->FichaAtual(), nullptr);
}

// The sheet titles the model's pending items name, and the node each opens (its captions from
// the top, without the model's own node), in the complete model, the simplified one or both.
enum class Modelo { Ambos, Completa, Simplificada };
struct FichaPendente {
    std::string Titulo;
    std::string No;
    // Ambos keeps the entry in both runs; the other values skip it in the run for the other model.
    Modelo Em = Modelo::Ambos;
};

std::vector<FichaPendente> FichasPendentes()
{
    std::vector<FichaPendente> fichas = {
        {Contribuinte::Ficha, "Identificação do Contribuinte"},
        {RendPJ::FichaTitular, "Rend. Trib. Receb. de PJ/pelo Titular"},
        {RendPJ::FichaDependentes, "Rend. Trib. Receb. de PJ/pelos Dependentes"},
        {RendimentoPFExterior::Ficha, "Rend. Trib. Receb. de PF/Exterior/pelo Titular", Modelo::Completa},
        {RendimentoPFExterior::FichaDependentes, "Rend. Trib. Receb. de PF/Exterior/pelos Dependentes", Modelo::Completa},
        {RendIsentosNaoTributaveis::Ficha, "Rend. Isentos e não-tributáveis", Modelo::Completa},
        {RendTribExclusiva::Ficha, "Rend. Sujeitos à Trib. Exclusiva/Definitiva", Modelo::Completa},
        {"Imposto Pago", "Imposto Pago", Modelo::Completa},
        {Pagamento::Ficha, "Pagamentos e Doações Efetuados", Modelo::Completa},
        {RendImpostoPago::FichaTitular, "Demais Rendimentos e Imposto Pago/do Titular", Modelo::Simplificada},
        {RendImpostoPago::FichaDependentes, "Demais Rendimentos e Imposto Pago/dos Dependentes", Modelo::Simplificada},
        {Dependente::Ficha, "Dependentes"},
        {Bem::Ficha, "Bens e Direitos"},
        {Divida::Ficha, "Dívidas e Ônus Reais"},
        {"Informações do Cônjuge", "Informações do Cônjuge"},
        {Inventariante::Ficha, "Espólio"},
        {ReceitaDespesaAR::Ficha, "Atividade Rural/Brasil/Receitas e Despesas - Brasil"},
        {ReceitaDespesaExteriorAR::Ficha, "Atividade Rural/Exterior/Receitas e Despesas - Exterior"},
        {FichasGanhoCapital[0], "Ganhos de Capital/Ganhos de Capital - Bens Imóveis"},
        {FichasGanhoCapital[1], "Ganhos de Capital/Ganhos de Capital - Bens Móveis"},
        {FichasGanhoCapital[2], "Ganhos de Capital/Ganhos de Capital - Participações Societárias"},
        {RendaVariavel::Ficha, "Renda Variável"},
        {"Rendimentos Tributáveis e Deduções", "Resumo da Declaração/Rendimentos Tributáveis e Deduções", Modelo::Completa},
        {"Cálculo do Imposto", "Resumo da Declaração/Cálculo do Imposto", Modelo::Completa},
        {"Outras informações", "Resumo da Declaração/Outras informações", Modelo::Completa},
        {"Resumo da Declaração", "Resumo da Declaração", Modelo::Simplificada},
    };
    // The rural records name their side, as the node's caption does.
    for (const char* rural : {"Dados e Identificação do Imóvel Explorado", "Apuração do Resultado",
                              "Movimentação do Rebanho", "Bens da Atividade Rural", "Dívidas Vinculadas à Atividade Rural"})
        for (const std::string lado : {"Brasil", "Exterior"}) {
            // For example, "Apuração do Resultado - Brasil" is expected at "Atividade
            // Rural/Brasil/Apuração do Resultado - Brasil".
            const std::string titulo = rural + (" - " + lado);
            fichas.push_back({titulo, "Atividade Rural/" + lado + "/" + titulo});
        }
    return fichas;
}

std::string Caminho(const QTreeWidgetItem* no)
{
    std::string caminho = no->text(0).toStdString();
    // Each parent's caption is put in front, except the node whose caption starts with "Declaração
    // ", so paths start below it.
    for (const QTreeWidgetItem* pai = no->parent(); pai; pai = pai->parent())
        if (!pai->text(0).startsWith("Declaração "))
            caminho = pai->text(0).toStdString() + "/" + caminho;
    return caminho;
}

// Every sheet title a pending item names leads to the node of its sheet.
TEST_P(Arvore, CadaFichaDePendenciaTemSeuNo)
{
    for (const FichaPendente& ficha : FichasPendentes()) {
        // In the complete run (true) the simplified-only entries are skipped, and in the
        // simplified run the complete-only ones are.
        if (ficha.Em == (GetParam() ? Modelo::Simplificada : Modelo::Completa))
            continue;
        SCOPED_TRACE(ficha.Titulo);
        QTreeWidgetItem* no = arvore->LocalizarFichaPendencia(QString::fromStdString(ficha.Titulo));
        ASSERT_NE(no, nullptr);
        EXPECT_NE(arvore->FichaDoNo(no), nullptr);
        EXPECT_EQ(Caminho(no), ficha.No);
    }
}

// Runs every TEST_P once with false and once with true.
INSTANTIATE_TEST_SUITE_P(Modelos, Arvore, ::testing::Bool());

} // namespace
