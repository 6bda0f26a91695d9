/*
 * Tests TFrameGenerico's activation cycle with FichaContadora, which counts its loads and saves
 * and commits its single field in ConfirmarEdicao. Each Ativar reparents the sheet into the
 * window, shows it, reloads it and clears the modified flag. Desativar hides the sheet and saves
 * only when a change was committed. A pending item either focuses the field or throws a message
 * that carries the sheet title, and TInstanciaFicha hands out one counted shared instance.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "forms/comum/TFrameGenerico.h"
#include "forms/comum/TInstanciaFicha.h"
#include "model/fachada/FachadaKIRU.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"

namespace {

// A sheet that counts its loads and saves; its one field is committed explicitly.
class FichaContadora : public TFrameGenerico {
public:
    FichaContadora() : TFrameGenerico("Ficha de Teste")
    {
        campo = new QLineEdit(this);
        campo->setObjectName("edtCampo");
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(campo);
    }

    void Carregar(const IdDeclaracaoPtr&) override
    {
        ++carregamentos;
        campo->setText(QString::fromStdString(valor));
        SetControleFoco(campo);
    }
    // Loads first, then throws through CampoPendenteNaoTratado for any field name except "Campo".
    void CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia) override
    {
        Carregar(id);
        if (pendencia.GetCampo() != "Campo")
            CampoPendenteNaoTratado();
        SetControleFoco(campo);
    }
    void Salvar() override { ++gravacoes; }
    // Sets the modified flag only when the text differs from valor, so leaving with unchanged text
    // saves nothing while "NOVO" gives one save.
    bool ConfirmarEdicao() override
    {
        if (campo->text().toStdString() != valor) {
            valor = campo->text().toStdString();
            SetModificado(true);
        }
        return true;
    }

    QLineEdit* campo = nullptr;
    std::string valor;
    int carregamentos = 0;
    int gravacoes = 0;
};

class FrameGenerico : public ::testing::Test {
protected:
    FrameGenerico()
    {
        janela.resize(600, 400);
        janela.show();
    }
    // Releases the FachadaKIRU instance so that none outlives the test.
    ~FrameGenerico() override { FachadaKIRU::LiberarInstancia(); }

    PastaDados pasta;
    QWidget janela;
    IdDeclaracaoPtr id = DeclaracaoDisco::Chave("11144477735");
};

TEST_F(FrameGenerico, AtivarRecarregaELimpaModificado_SairSemMudancaNaoGrava)
{
    FichaContadora ficha;
    ficha.Ativar(&janela, id);
    EXPECT_TRUE(ficha.isVisible());
    EXPECT_EQ(ficha.parentWidget(), &janela);
    // A second Ativar with the flag set must still reload (2 loads) and clear it, so the following
    // Desativar saves nothing.
    ficha.SetModificado(true);
    ficha.Ativar(&janela, id);
    EXPECT_EQ(ficha.carregamentos, 2);
    EXPECT_FALSE(ficha.GetModificado());
    EXPECT_FALSE(ficha.GetDesativando());

    ficha.Desativar();
    EXPECT_EQ(ficha.gravacoes, 0);
    EXPECT_TRUE(ficha.GetDesativando());
    EXPECT_FALSE(ficha.isVisible());
}

TEST_F(FrameGenerico, ValorDigitadoSemSairDoCampoEGravadoAoDesativar)
{
    FichaContadora ficha;
    ficha.Ativar(&janela, id);
    ficha.campo->setText("NOVO");
    ficha.Desativar();
    EXPECT_EQ(ficha.valor, "NOVO");
    EXPECT_EQ(ficha.gravacoes, 1);
}

TEST_F(FrameGenerico, PendenciaFocaOCampoOuAvisaComOTituloDaFicha)
{
    FichaContadora ficha;
    Pendencia pendencia;
    pendencia.SetCampo("Campo");
    ficha.AtivarPendencia(&janela, id, pendencia);
    EXPECT_EQ(ficha.GetControleFoco(), ficha.campo);
    EXPECT_EQ(janela.focusWidget(), ficha.campo);

    pendencia.SetCampo("Desconhecido");
    try {
        ficha.AtivarPendencia(&janela, id, pendencia);
        FAIL() << "sem exceção";
    } catch (const ECampoPendenteNaoTratado& e) {
        EXPECT_STREQ(e.what(), "O campo pendente especificado não foi tratado pela ficha: Ficha de Teste");
    }
}

// Criar returns the same pointer on a second call, and each Liberar undoes one Criar. After one
// release the instance remains; after the second it is null and the count is 0.
TEST(InstanciaFicha, CriarDuasVezesLiberarUmaMantemAMesma)
{
    FichaContadora* primeira = TInstanciaFicha<FichaContadora>::Criar();
    EXPECT_EQ(TInstanciaFicha<FichaContadora>::Criar(), primeira);
    TInstanciaFicha<FichaContadora>::Liberar();
    EXPECT_EQ(TInstanciaFicha<FichaContadora>::Instancia(), primeira);
    TInstanciaFicha<FichaContadora>::Liberar();
    EXPECT_EQ(TInstanciaFicha<FichaContadora>::Instancia(), nullptr);
    EXPECT_EQ(TInstanciaFicha<FichaContadora>::Contagem(), 0);
}

} // namespace
