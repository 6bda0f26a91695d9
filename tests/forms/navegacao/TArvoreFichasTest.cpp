#include <gtest/gtest.h>

#include <QAction>
#include <QHBoxLayout>
#include <QLayout>
#include <QMenu>

#include "forms/comum/TInstanciaFicha.h"
#include "forms/identificacao/TFMContribuinte.h"
#include "forms/navegacao/TArvoreFichas.h"
#include "tests/apoio/BancadaFicha.h"

namespace {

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
const std::vector<std::string> kSimplificada = Juntar(
    {"Identificação do Contribuinte", "pelo Titular", "pelos Dependentes", "do Titular", "dos Dependentes",
     "Transportes", "Dependentes", "Bens e Direitos", "Dívidas e Ônus Reais", "Informações do Cônjuge", "Espólio"},
    kComum, {"Resumo da Declaração"});

class Arvore : public ::testing::TestWithParam<bool> {
protected:
    Arvore() : bancada(GetParam())
    {
        auto* hospede = new QWidget(&bancada.janela);
        bancada.janela.layout()->addWidget(hospede);
        auto* layout = new QHBoxLayout(hospede);
        layout->addWidget(arvore);
        layout->addWidget(area, 1);
        arvore->SetHospedagem({area, &menuFichas, &anterior, &proxima, [this](const QString& t) { titulo = t; }, bancada.fachada, &bancada.hospede});
        arvore->Montar(bancada.id);
        arvore->MostrarNo(arvore->Nos()[1]);
        QApplication::processEvents();
    }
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
        ASSERT_LT(ida.size(), 100u);
    }
    EXPECT_EQ(ida, esperado);
    std::vector<std::string> volta = {Atual()};
    while (anterior.isEnabled()) {
        arvore->Anterior();
        volta.push_back(Atual());
        ASSERT_LT(volta.size(), 100u);
    }
    EXPECT_EQ(volta, std::vector<std::string>(esperado.rbegin(), esperado.rend()));
}

TEST_P(Arvore, RuralCompartilhadoEMenuLevaAoNoDeOrigem)
{
    TFrameGenerico* brasil = arvore->FichaDoNo(arvore->LocalizarNo("Apuração do Resultado - Brasil"));
    EXPECT_EQ(brasil, arvore->FichaDoNo(arvore->LocalizarNo("Apuração do Resultado - Exterior")));
    EXPECT_NE(arvore->FichaDoNo(arvore->LocalizarNo("Receitas e Despesas - Brasil")),
              arvore->FichaDoNo(arvore->LocalizarNo("Receitas e Despesas - Exterior")));

    arvore->IrParaFicha("Espólio");
    arvore->Proxima();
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
    EXPECT_EQ(anteriores.actions()[0]->text(), "Dados e Identificação do Imóvel Explorado - Exterior");
}

TEST_P(Arvore, TecladoSoDestacaEnterMostra)
{
    arvore->setFocus();
    TFrameGenerico* antes = arvore->FichaAtual();
    QTest::keyClick(arvore, Qt::Key_Down);
    EXPECT_EQ(arvore->FichaAtual(), antes);
    EXPECT_NE(Atual(), "Identificação do Contribuinte");
    QTest::keyClick(arvore, Qt::Key_Return);
    EXPECT_NE(arvore->FichaAtual(), antes);
}

TEST_P(Arvore, FecharLiberaCadaClasseUmaVez)
{
    EXPECT_EQ(TInstanciaFicha<TFMContribuinte>::Contagem(), 1);
    arvore->Fechar();
    EXPECT_EQ(TInstanciaFicha<TFMContribuinte>::Contagem(), 0);
    EXPECT_TRUE(menuFichas.actions().isEmpty());
    arvore->Montar(bancada.id);
    EXPECT_EQ(TInstanciaFicha<TFMContribuinte>::Contagem(), 1);
    EXPECT_EQ(arvore->FichaAtual(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Modelos, Arvore, ::testing::Bool());

} // namespace
