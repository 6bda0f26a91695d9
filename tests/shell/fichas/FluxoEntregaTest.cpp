// The whole road of a delivery through the real main window, headless: a new declaration, its
// identification and an income sheet filled by typing, the pending items, the recording with the
// offer to transmit, the test transmitter, the receipt printed to PDF, the payment page, a slip
// printed to PDF, then a new window over the same folder where everything is still there.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>

#include "exchange/RepositorioDeclaracaoCentralTXT.h"
#include "exchange/records/SistemaOperacional.h"
#include "exchangeui/TfmGravarDeclaracao.h"
#include "exchangeui/TfrImpostoPagar.h"
#include "widgets/TEditMascara.h"
#include "widgets/TGrupoOpcoes.h"
#include "forms/identificacao/TFMContribuinte.h"
#include "forms/pendencias/TfmPendencia.h"
#include "forms/navegacao/TArvoreFichas.h"
#include "forms/rendpj/TFMRendPJ.h"
#include "model/declaracao/Declaracao.h"
#include "model/erros/TMsgErro.h"
#include "model/identificacao/Contribuinte.h"
#include "model/rendpj/RendPJ.h"
#include "model/comum/ClasseNumeroRecibo.h"
#include "print/darf/TfrImpressaoDarfRB.h"
#include "print/relatorio/DestinoImpressao.h"
#include "widgets/TAbridorEnderecos.h"
#include "shell/TFMPrincipal.h"
#include "shell/TfmNovaDeclaracao.h"
#include "widgets/TfrListaIdDeclaracoes.h"
#include "widgets/TCurrencyEdit.h"
#include "widgets/TGridBox.h"
#include "tests/apoio/BancadaFicha.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/apoio/TransmissorInstalado.h"
#include "tests/print/LeitorPdf.h"
#include "tests/print/SemImpressora.h"
#include "tests/shell/principal/ShellTeste.h"

namespace fs = std::filesystem;

namespace {

using ShellTeste::Clicar;

const char* const kCpf = "11144477735";

// Key clicks of a text; letters beyond ASCII come as keys that carry only their text, as a
// keyboard with dead keys gives them.
void DigitarComAcentos(QWidget* campo, const QString& texto)
{
    for (const QChar c : texto) {
        if (c.unicode() < 128)
            QTest::keyClick(campo, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Answers the message boxes by their text; any other box as Enter would.
class Respostas : public IApresentadorMensagens {
public:
    int Exibir(const PedidoDialogo& pedido) override
    {
        textos.push_back(pedido.Texto);
        for (const auto& [trecho, resultado] : respostas)
            if (pedido.Texto.find(trecho) != std::string::npos)
                return resultado;
        return ApresentadorGravador::ResultadoEnter(pedido);
    }
    std::vector<std::pair<std::string, int>> respostas;
    std::vector<std::string> textos;
};

class Entrega : public ShellTeste::Fixture {
protected:
    Entrega()
    {
        SistemaOperacional::Fixar("", "61");
        fs::create_directories(pasta.Inicial() + "/GRAVADAS");
        fs::create_directories(pasta.Inicial() + "/TRANSMITIDAS");
        anteriorEscolha = DestinoImpressao::InstalarEscolhaPasta([this](QWidget*) { return QString::fromStdString(pdfs.Caminho()); });
        anteriorAbridor = TAbridorEnderecos::Instalar([this](const QUrl& endereco) {
            abertos.push_back(endereco.toLocalFile().toStdString());
            return true;
        });
        respostas->respostas = {{"é necessário fechar a atual", mrYes},
                                {"Deseja transmitir a declaração agora?", mrYes},
                                {"Nº do Recibo", mrYes},
                                {"Não há impressora instalada", mrYes}};
        anteriorApresentador = TMsgErro::DefinirApresentador(respostas);
    }
    ~Entrega() override
    {
        TMsgErro::DefinirApresentador(anteriorApresentador);
        TAbridorEnderecos::Instalar(anteriorAbridor);
        DestinoImpressao::InstalarEscolhaPasta(anteriorEscolha);
        SistemaOperacional::Fixar("", "");
    }

    std::unique_ptr<TFMPrincipal> Janela()
    {
        auto janela = std::make_unique<TFMPrincipal>(FabricaKIRU::ObterFachada());
        janela->show();
        janela->activateWindow();
        QApplication::setActiveWindow(janela.get());
        return janela;
    }

    // Answers the modal dialogs as they come: the new declaration, the recording ("&Gravar",
    // then "&Cancelar" once the chain is over), the quotas, the pending warnings, the payment.
    void Robo()
    {
        auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialogo || !dialogo->isVisible())
            return;
        if (desistiu) {
            // After an unknown dialog every dialog is closed, so the flow ends at once.
            QTimer::singleShot(0, dialogo, &QDialog::reject);
            return;
        }
        const QString nome = dialogo->objectName();
        if (nome == "fmGravarDeclaracao") {
            if (gravando)
                return;
            auto* gravar = static_cast<TfmGravarDeclaracao*>(dialogo);
            if (!gravou) {
                gravou = true;
                QTreeWidget* lista = gravar->Lista()->ListView();
                lista->setCurrentItem(lista->topLevelItem(0));
                lista->topLevelItem(0)->setSelected(true);
                QTimer::singleShot(0, gravar, [this, gravar] {
                    gravando = true;
                    gravar->bGravar->click();
                    gravando = false;
                });
            } else {
                QTimer::singleShot(0, gravar->bCancelar, &QPushButton::click);
            }
            return;
        }
        // Each dialog is answered once, also when it is active again after one it opened.
        if (std::find(tratados.begin(), tratados.end(), dialogo) != tratados.end())
            return;
        tratados.emplace_back(dialogo);
        vistos.push_back(nome.isEmpty() ? QString::fromLatin1(dialogo->metaObject()->className()) : nome);
        auto clicar = [dialogo](const QString& botao) {
            if (auto* b = dialogo->findChild<QPushButton*>(botao))
                QTimer::singleShot(0, b, &QPushButton::click);
        };
        if (nome == "frImpExercAnterior")
            clicar("bNao");
        else if (nome == "frOpcaoDeclaracao")
            clicar("btSimplificada");

        else if (nome == "fmNovaDeclaracao") {
            auto* nova = static_cast<TfmNovaDeclaracao*>(dialogo);
            nova->EdCPF()->setFocus();
            QTest::keyClicks(nova->EdCPF(), kCpf);
            QTest::keyClick(nova->EdCPF(), Qt::Key_Tab);
            DigitarComAcentos(nova->EdNome(), QString::fromUtf8("Maria da Conceição"));
            QTimer::singleShot(0, nova->BtOK(), &QPushButton::click);
        } else if (qobject_cast<TfrImpostoPagar*>(dialogo))
            clicar("bOK");
        else if (nome == "TMsgPendencia")
            clicar("BtGerar");
        else if (nome == "frMsgGateway")
            clicar("OKBtn");
        else {
            // Fails at once instead of waiting for the test's time limit.
            ADD_FAILURE() << "diálogo inesperado: " << vistos.back().toStdString();
            desistiu = true;
        }
    }

    SemImpressora semImpressora;
    PastaTemporaria pdfs;
    TransmissorInstalado vextor{pasta.Inicial()};
    std::shared_ptr<Respostas> respostas = std::make_shared<Respostas>();
    std::shared_ptr<IApresentadorMensagens> anteriorApresentador;
    DestinoImpressao::EscolhaPasta anteriorEscolha;
    TAbridorEnderecos::Abridor anteriorAbridor;
    std::vector<std::string> abertos;
    std::vector<QString> vistos;
    std::vector<QPointer<QDialog>> tratados;
    bool desistiu = false;
    bool gravou = false;
    bool gravando = false;
};

TEST_F(Entrega, CriarPreencherGravarTransmitirImprimirReiniciar)
{
    QTimer robo;
    robo.setInterval(5);
    QObject::connect(&robo, &QTimer::timeout, [this] { Robo(); });
    robo.start();

    const std::string nome = std::string(kCpf) + "-KIRU-2005-2004-ORIGI.";
    const std::string gravada = pasta.Inicial() + "/GRAVADAS/" + nome;
    std::string numero;
    {
        auto janela = Janela();
        janela->Acao("acNova")->trigger();
        QApplication::setActiveWindow(janela.get());
        QApplication::processEvents();
        const IdDeclaracaoPtr id = janela->GetDeclaracaoAberta();
        ASSERT_NE(id, nullptr);
        ASSERT_FALSE(id->GetCompleta());

        auto* ficha = qobject_cast<TFMContribuinte*>(janela->FichaAtual());
        ASSERT_NE(ficha, nullptr);
        BancadaFicha::Digitar(ficha->GBuf, "SP");
        BancadaFicha::Digitar(ficha->gbMunicipio, "Adamantina");
        BancadaFicha::Digitar(ficha->LBLEDTCEP, "17800000");
        BancadaFicha::Digitar(ficha->LBLEDTDataNascimento, "17051960");
        BancadaFicha::Digitar(ficha->gbTipoLogradouros, "rua");
        BancadaFicha::Digitar(ficha->LBLEDTEndereco, "DAS ACACIAS");
        BancadaFicha::Digitar(ficha->LBLEDTNumero, "1111");
        BancadaFicha::Digitar(ficha->LBLEDTBairro, "CENTRO");
        BancadaFicha::Digitar(ficha->CBCodigoNaturezaOcupacao, "11");
        BancadaFicha::Digitar(ficha->LBLDescricaoOcupacaoPrincipal, "211");
        QTest::mouseClick(ficha->RGDeclaracaoRetificadora->Botao(1), Qt::LeftButton, {},
                          QPoint(6, ficha->RGDeclaracaoRetificadora->Botao(1)->height() / 2));

        // The next sheet: income from legal entities, typed.
        janela->Acao("acProximaFicha")->trigger();
        QApplication::processEvents();
        auto* rendimentos = qobject_cast<TFMRendPJ*>(janela->FichaAtual());
        ASSERT_NE(rendimentos, nullptr);
        BancadaFicha::Digitar(rendimentos->leNomeFonte, "PADARIA");
        BancadaFicha::Digitar(rendimentos->leNIFonte, "11222333000181");
        BancadaFicha::Digitar(rendimentos->eRendimentos, "60000");
        // The last field is not left by Tab, which would start another source.
        BancadaFicha::Digitar(rendimentos->eImpostoFonte, "100", false);

        // No blocking pending item is left.
        janela->Acao("acVerificarPendencias")->trigger();
        QApplication::processEvents();
        ASSERT_NE(JanelaPendencias(), nullptr);
        EXPECT_EQ(JanelaPendencias()->Erros()->text().toInt(), 0);

        // Recorded, transmitted, receipt printed, payment page opened.
        janela->Acao("acGravarEntrega")->trigger();
        QApplication::processEvents();
        EXPECT_EQ(janela->GetDeclaracaoAberta(), nullptr);
        EXPECT_TRUE(gravou);
        ASSERT_TRUE(fs::exists(gravada + "DEC"));
        ASSERT_TRUE(fs::exists(gravada + "REC"));
        // What was typed, as the delivery file holds it: the name in capitals without accents,
        // the income and the tax. 60,000.00 taxable, the discount capped at 9,400.00, base
        // 50,600.00, tax 50,600.00 × 0.275 − 5,076.90 = 8,838.10, 100.00 withheld: 8,738.10 to pay.
        RepositorioDeclaracaoCentralTXT entregue(nullptr, 1, nullptr, gravada + "DEC");
        numero = entregue.GetNrHash();
        const ListaLinhas& linhas = entregue.GetDocumento().GetLinhas();
        ASSERT_FALSE(linhas.empty());
        EXPECT_EQ(linhas[0].substr(39, 60), "MARIA DA CONCEICAO" + std::string(42, ' '));
        const auto r16 = entregue.ObterRegistros("16");
        ASSERT_EQ(r16.size(), 1u);
        EXPECT_EQ(r16[0]->ObterCampo("NM_NOME").GetConteudo(), "MARIA DA CONCEICAO");
        EXPECT_EQ(r16[0]->ObterCampo("NM_BAIRRO").GetConteudo(), "CENTRO");
        const auto r18 = entregue.ObterRegistros("18");
        ASSERT_EQ(r18.size(), 1u);
        const struct {
            const char* campo;
            const char* valor;
        } resumo[] = {
            {"VR_RENDTRIB", "0000006000000"}, {"VR_DESCSIMP", "0000000940000"},  {"VR_BASECALC", "0000005060000"},
            {"VR_IMPDEVIDO", "0000000883810"}, {"VR_IMPOSTO", "0000000010000"}, {"VR_IMPPAGAR", "0000000873810"},
        };
        for (const auto& r : resumo)
            EXPECT_EQ(r18[0]->ObterCampo(r.campo).GetConteudoFormatado(), r.valor) << r.campo;
        const auto dr = entregue.ObterRegistroDR();
        ASSERT_TRUE(dr);
        EXPECT_EQ(dr->ObterCampo("VR_IMPPAGAR").GetConteudoFormatado(), "0000000873810");
        const std::string recibo = pdfs.Arquivo("111.444.777-35-Recibo-KIRU 2005.pdf");
        ASSERT_TRUE(fs::exists(recibo));
        EXPECT_NE(LeitorPdf::Texto(recibo).find(ClasseNumeroRecibo::Formatar(numero)), std::string::npos);
        EXPECT_EQ(abertos, std::vector<std::string>{pasta.Inicial() + "/url.htm"});
        EXPECT_NE(std::find(vistos.begin(), vistos.end(), "frMsgGateway"), vistos.end());

        // The slip of the single quota, to PDF: the whole tax to pay, due on the first date.
        TfrImpressaoDarfRB darf(FabricaKIRU::ObterFachada());
        darf.SetDestino({pdfs.Arquivo("darf.pdf")});
        darf.Imprimir(1, true, FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao(kCpf));
        const std::string textoDarf = LeitorPdf::Texto(pdfs.Arquivo("darf.pdf"));
        EXPECT_NE(textoDarf.find("111.444.777-35"), std::string::npos);
        EXPECT_EQ(LeitorPdf::ValorApos(textoDarf, "VALOR DO PRINCIPAL"), "8.738,10");
        EXPECT_EQ(LeitorPdf::Contar(textoDarf, "8.738,10"), 2);  // two copies
        EXPECT_EQ(LeitorPdf::ValorApos(textoDarf, "DATA DE VENCIMENTO"), "29/04/2005");
        EXPECT_EQ(LeitorPdf::Contar(textoDarf, "Quota única do KIRU 2005"), 2);
        delete JanelaPendencias();
    }
    Reiniciar();

    // A new start: the key keeps its receipt, both files are in "TRANSMITIDAS/", the sheets
    // show what was typed.
    auto janela = Janela();
    const IdDeclaracaoPtr id = FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao(kCpf);
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->GetRecibo(), numero);
    EXPECT_TRUE(id->GetGerada());
    EXPECT_TRUE(fs::exists(pasta.Inicial() + "/TRANSMITIDAS/" + nome + "DEC"));
    EXPECT_TRUE(fs::exists(pasta.Inicial() + "/TRANSMITIDAS/" + nome + "REC"));
    janela->SetDeclaracaoAberta(id);
    auto* ficha = qobject_cast<TFMContribuinte*>(janela->FichaAtual());
    ASSERT_NE(ficha, nullptr);
    EXPECT_EQ(ficha->LBLEDTBairro->text(), "CENTRO");
    EXPECT_EQ(ficha->LBLEDTDataNascimento->Valor(), "17/05/1960");
    auto rendimentos = FabricaKIRU::ObterFachada()->RecuperarRendimentosPJ(id, false);
    ASSERT_EQ(rendimentos->Quantidade(), 1);
    EXPECT_EQ(rendimentos->Primeiro()->GetRendimentoPJ(), 60000);
    EXPECT_EQ(rendimentos->Primeiro()->GetImpostoRetidoFonte(), 100);
    janela->SetDeclaracaoAberta(nullptr);
    robo.stop();
}

} // namespace
