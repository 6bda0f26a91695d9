// The transmission dialog over recorded files (any case of name, the checks' own messages, the
// labels of a checked file) and the payment offer's form.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>

#include "exchange/GeradorTXT.h"
#include "exchange/RepositorioDeclaracaoCentralTXT.h"
#include "exchange/records/SistemaOperacional.h"
#include "exchangeui/TfrMsgGateway.h"
#include "exchangeui/TfrTransmitirDeclaracao.h"
#include "exchangeui/TransmissaoJanelas.h"
#include "model/erros/Excecoes.h"
#include "widgets/TAbridorEnderecos.h"
#include "widgets/TfrListaIdDeclaracoes.h"
#include "tests/apoio/BancadaFicha.h"
#include "tests/exchangeui/QuandoVisivel.h"

namespace fs = std::filesystem;

namespace {

// CpfA's declaration is only read from the bench, never created here; CpfB is added by the
// constructor as MARIA SOUZA, the name the header test later finds and overwrites in B's file.
const std::string CpfA = "11144477735";
const std::string CpfB = "52998224725";

class TransmitirDeclaracao : public ::testing::Test {
protected:
    // Fixes the global SistemaOperacional values before CpfB is added and creates the folder
    // Gravar writes into; the destructor sets both values back to empty for the tests that follow.
    TransmitirDeclaracao()
    {
        SistemaOperacional::Fixar("", "61");
        bancada.CriarOutra(CpfB, "MARIA SOUZA", false);
        fs::create_directories(gravadas);
    }
    ~TransmitirDeclaracao() override { SistemaOperacional::Fixar("", ""); }

    // Returns the path GeradorTXT reports through its out parameter; the tests rename, corrupt or
    // read that file by it.
    std::string Gravar(const std::string& cpf)
    {
        std::string caminho;
        GeradorTXT(bancada.fachada).Gravar(bancada.fachada->RecuperarIdDeclaracao(cpf), gravadas, caminho);
        return caminho;
    }

    // Clicks the centre of the one row whose second column is exactly the formatted CPF, as a user
    // would. A failed ASSERT returns only from this helper, so the test goes on after it.
    static void ClicarLinha(QTreeWidget* lista, const std::string& cpfFormatado)
    {
        const auto itens = lista->findItems(QString::fromStdString(cpfFormatado), Qt::MatchExactly, 1);
        ASSERT_EQ(itens.size(), 1) << cpfFormatado;
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(itens.front()).center());
    }

    BancadaFicha bancada{false};
    // Declared after bancada, since members are built in declaration order and this initializer
    // reads bancada's folder.
    const std::string gravadas = bancada.pasta.Inicial() + "/GRAVADAS/";
};

} // namespace

TEST_F(TransmitirDeclaracao, ArquivoRenomeadoEListadoEVerificadoAntesDosRotulos)
{
    // A file renamed to lower case stays valid and is listed.
    const std::string a = Gravar(CpfA);
    // The file keeps its folder and CpfA but takes a fixed lower-case ending, and must still be
    // listed.
    const std::string minusculo = gravadas + CpfA + "-kiru-2005-2004-origi.dec";
    fs::rename(a, minusculo);
    // B's receipt fails its check; C's header was changed after the recording.
    const std::string b = Gravar(CpfB);
    // Junk bytes over the receipt beside B's file make its receipt check fail while the file
    // itself stays valid.
    std::ofstream(fs::path(b).replace_extension(".REC").string(), std::ios::binary) << "lixo\r\n";
    std::string esperado;
    try {
        RepositorioDeclaracaoCentralTXT(nullptr, 6, nullptr, fs::path(b).replace_extension(".REC").string())
            .VerificarRecibo(*bancada.fachada->RecuperarIdDeclaracao(CpfB));
    } catch (const EKiruExcecao& e) {
        esperado = e.what();
    }
    // An empty esperado would make the find at the end match any text, so the comparison would
    // prove nothing.
    ASSERT_FALSE(esperado.empty());

    TfrTransmitirDeclaracao dialogo(bancada.fachada);
    dialogo.show();
    dialogo.Listar(gravadas);
    QTreeWidget* lista = dialogo.Lista()->ListView();
    ASSERT_EQ(lista->topLevelItemCount(), 2);
    EXPECT_TRUE(bancada.caixas->Textos().empty());

    ClicarLinha(lista, "111.444.777-35");
    EXPECT_EQ(dialogo.LabelCPF->text(), "CPF: 111.444.777-35");
    EXPECT_EQ(dialogo.LabelNome->text(), "Nome: FULANO DE TAL");
    EXPECT_EQ(dialogo.LabelRetifica->text(), "Original");
    EXPECT_TRUE(dialogo.btTransmitir->isEnabled());
    EXPECT_TRUE(bancada.caixas->Textos().empty());

    // The receipt check's own message, not the receipt printing's.
    ClicarLinha(lista, "529.982.247-25");
    ASSERT_EQ(bancada.caixas->Textos().size(), 1u);
    EXPECT_EQ(bancada.caixas->Ultimo().Texto.find("O recibo não será impresso"), std::string::npos);
    EXPECT_EQ(bancada.caixas->Ultimo().Tipo, TipoDialogo::Erro);
    // Only the expected message up to its first carriage return must appear in the box's text;
    // with none, find gives npos and substr keeps the message whole.
    EXPECT_NE(bancada.caixas->Ultimo().Texto.find(esperado.substr(0, esperado.find('\r'))), std::string::npos)
        << bancada.caixas->Ultimo().Texto;
    EXPECT_EQ(dialogo.LabelCPF->text(), "CPF: 529.982.247-25"); // the file itself passed

    // A file that fails its own check shows nothing of its header.
    fs::remove(fs::path(b).replace_extension(".REC"));
    std::string texto;
    {
        std::ifstream leitura(b, std::ios::binary);
        texto.assign(std::istreambuf_iterator<char>(leitura), {});
    }
    const size_t nome = texto.find("MARIA SOUZA");
    ASSERT_NE(nome, std::string::npos);
    // MARIA and JOANA have five letters each, so nothing after the name moves in the file.
    texto.replace(nome, 5, "JOANA");
    std::ofstream(b, std::ios::binary) << texto;
    // Selecting A first makes the click on B a change of row, so B is checked again.
    ClicarLinha(lista, "111.444.777-35");
    ClicarLinha(lista, "529.982.247-25");
    ASSERT_EQ(bancada.caixas->Textos().size(), 2u);
    EXPECT_EQ(bancada.caixas->Ultimo().Tipo, TipoDialogo::Erro);
    for (QLabel* rotulo : {dialogo.LabelCPF, dialogo.LabelNome, dialogo.LabelRetifica, dialogo.lbRecibo})
        EXPECT_TRUE(rotulo->text().isEmpty()) << rotulo->text().toStdString();
}

TEST_F(TransmitirDeclaracao, OfertaDePagamentoEhUmFormulario)
{
    std::vector<QUrl> abertos;
    // Instalar returns the opener it replaces; the recorder stands in so no URL is really opened,
    // and the old opener is set back at the end.
    const auto anterior = TAbridorEnderecos::Instalar([&abertos](const QUrl& url) {
        abertos.push_back(url);
        return true;
    });
    const std::string a = Gravar(CpfA);
    const IdDeclaracaoPtr id = bancada.fachada->RecuperarIdDeclaracao(CpfA);

    // Any message but "msg1": the home page's button, which opens it and closes the form.
    {
        // The watcher lives in its own block so its destructor checks that the form appeared
        // before abertos is examined.
        QuandoVisivel pagina("frMsgGateway", [](QWidget& janela) {
            // The cast relies on the window named frMsgGateway being a TfrMsgGateway.
            auto& formulario = static_cast<TfrMsgGateway&>(janela);
            EXPECT_EQ(formulario.windowTitle(), "KIRU2005");
            EXPECT_FALSE(formulario.LabelMsg1->isVisible());
            EXPECT_TRUE(formulario.LabelMsg2->isVisible());
            EXPECT_EQ(formulario.OKBtn->text(), "Página da KLT");
            QTest::mouseClick(formulario.OKBtn, Qt::LeftButton);
        });
        ExibirMensagemGateway(nullptr, "msg2", a, id);
    }
    ASSERT_EQ(abertos.size(), 1u);
    EXPECT_TRUE(abertos.front().isLocalFile());

    // "msg1" without a receipt beside the file: the error stays on the form, "&Sair" closes it.
    QuandoVisivel sair("frMsgGateway", [&](QWidget& janela) {
        auto& formulario = static_cast<TfrMsgGateway&>(janela);
        EXPECT_TRUE(formulario.LabelMsg1->isVisible());
        EXPECT_FALSE(formulario.LabelMsg2->isVisible());
        EXPECT_EQ(formulario.OKBtn->text(), "&Continuar");
        QTest::mouseClick(formulario.OKBtn, Qt::LeftButton);
        EXPECT_EQ(bancada.caixas->Ultimo().Tipo, TipoDialogo::Erro);
        EXPECT_TRUE(formulario.isVisible());
        QTest::mouseClick(formulario.CancelBtn, Qt::LeftButton);
    });
    ExibirMensagemGateway(nullptr, "msg1", a, id);
    // The failed Continuar opened nothing, so the count is still the one URL from the first form.
    EXPECT_EQ(abertos.size(), 1u);
    TAbridorEnderecos::Instalar(anterior);
}
