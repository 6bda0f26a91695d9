#include <gtest/gtest.h>

#include <QLabel>

#include "forms/pendencias/IMostraCampos.h"
#include "forms/pendencias/TLabelLink.h"
#include "forms/pendencias/TPanelLink.h"
#include "forms/pendencias/TfmPendencia.h"
#include "model/declaracao/Declaracao.h"
#include "tests/apoio/BancadaFicha.h"

namespace {

Pendencia Item(bool erro, const std::string& ficha, const std::string& mensagem)
{
    return Pendencia::CreateComMensagem(erro, ficha, "Campo", mensagem, 0);
}

class MostraGravador : public IMostraCampos {
public:
    void MostrarCampo(const IdDeclaracaoPtr& id, const Pendencia& pendencia) override
    {
        chamadas.emplace_back(id->IDDeclaracao(), pendencia);
    }
    std::vector<std::pair<std::string, Pendencia>> chamadas;
};

TEST(PanelLink, CabecalhoPorFichaContagensEAlturas)
{
    TPanelLink painel;
    painel.Preencher({Item(false, "Bens e Direitos", "Aviso um"), Item(false, "Bens e Direitos", "Aviso dois"),
                      Item(true, "Dependentes", "Erro um"), Item(false, "Bens e Direitos", "Aviso três")});
    std::vector<std::string> textos;
    std::vector<bool> ligadas;
    for (const auto& [texto, linha] : painel.Linhas()) {
        textos.push_back(texto.toStdString());
        ligadas.push_back(linha->Ligado());
    }
    EXPECT_EQ(textos, (std::vector<std::string>{"Bens e Direitos", "Aviso um.", "Aviso dois.", "Dependentes",
                                                "Erro um.", "Bens e Direitos", "Aviso três."}));
    EXPECT_EQ(ligadas, (std::vector<bool>{false, true, true, false, true, false, true}));
    EXPECT_EQ(painel.Erros(), 1);
    EXPECT_EQ(painel.Avisos(), 3);
    EXPECT_EQ(painel.Linhas()[1].second->Imagem(), 0);
    EXPECT_EQ(painel.Linhas()[4].second->Imagem(), 1);

    painel.Limpar();
    painel.AdicionarLinha(QString(110, 'a'), 0, nullptr);
    painel.AdicionarLinha(QString(111, 'a'), 0, nullptr);
    EXPECT_EQ(painel.Linhas()[0].second->height(), 18);
    EXPECT_EQ(painel.Linhas()[1].second->height(), 36);
    EXPECT_EQ(painel.Linhas()[0].second->y(), 18);
    EXPECT_EQ(painel.Linhas()[1].second->y(), 36);
}

class Janela : public ::testing::Test {
protected:
    ~Janela() override { delete JanelaPendencias(); }
    BancadaFicha bancada;
    MostraGravador mostra;
};

// A new declaration: nine errors of the identification (birth date, occupation, nature, street
// type, street, state, postcode, municipality, the joint-declaration question) and the blank
// voter title as a warning.
TEST_F(Janela, ListaOQueODeclaracaoListaECliqueAbreOCampo)
{
    EXPECT_EQ(VerificarPendencias(bancada.fachada, bancada.id), 2);
    EXPECT_EQ(ExibirPendencias(bancada.fachada, bancada.id, &mostra, false), nullptr);
    TfmPendencia* janela = JanelaPendencias();
    ASSERT_NE(janela, nullptr);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->windowTitle(), "Verificação de Pendências");
    EXPECT_EQ(janela->Erros()->text(), "9");
    EXPECT_EQ(janela->Avisos()->text(), "1");
    ASSERT_EQ(janela->PanelLink()->Linhas().size(), 11u);
    EXPECT_EQ(janela->PanelLink()->Linhas()[0].first, "Identificação do Contribuinte");
    EXPECT_EQ(janela->PanelLink()->Linhas()[1].first, "Data de nascimento em branco.");

    TLabelLink* linha = janela->PanelLink()->Linhas()[1].second;
    QTest::mouseClick(linha, Qt::LeftButton);
    ASSERT_EQ(mostra.chamadas.size(), 1u);
    EXPECT_EQ(mostra.chamadas[0].first, bancada.id->IDDeclaracao());
    EXPECT_EQ(mostra.chamadas[0].second.GetFicha(), "Identificação do Contribuinte");
    EXPECT_EQ(mostra.chamadas[0].second.GetCampo(), "Data de Nascimento");
    EXPECT_EQ(mostra.chamadas[0].second.GetMensagem(), "Data de nascimento em branco");

    QTest::mouseClick(janela->PanelLink()->Linhas()[0].second, Qt::LeftButton);
    EXPECT_EQ(mostra.chamadas.size(), 1u) << "a heading opens nothing";
}

TEST_F(Janela, CadaVerificacaoCriaJanelaNovaEFecharEsquece)
{
    VerificarPendencias(bancada.fachada, bancada.id);
    QPointer<TfmPendencia> primeira = JanelaPendencias();
    VerificarPendencias(bancada.fachada, bancada.id);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(primeira.isNull());
    ExibirPendencias(bancada.fachada, bancada.id, &mostra, false);

    EsquecerPendencias(bancada.id);
    TfmPendencia* janela = JanelaPendencias();
    EXPECT_FALSE(janela->isVisible());
    QTest::mouseClick(janela->PanelLink()->Linhas()[1].second, Qt::LeftButton);
    EXPECT_TRUE(mostra.chamadas.empty());
}

} // namespace
