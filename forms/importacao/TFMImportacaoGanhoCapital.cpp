#include "forms/importacao/TFMImportacaoGanhoCapital.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <exception>

#include "forms/importacao/IImportadorExtrato.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"
#include "store/fabrica/FabricaKIRU.h"

namespace {

FabricaImportadorExtrato& Fabrica()
{
    static FabricaImportadorExtrato fabrica;
    return fabrica;
}

const char* Nome(int tipo) { return tipo == 0 ? "Ganhos de Capital" : "Ganhos de Capital Moeda Estrangeira"; }
const char* Singular(int tipo) { return tipo == 0 ? "Ganho de Capital" : "Ganho de Capital Moeda Estrangeira"; }
const char* Programa(int tipo) { return tipo == 0 ? "VOLO" : "DALK"; }
int Ajuda(int tipo) { return tipo == 0 ? 10501 : 10503; }

class CursorEspera {
public:
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

void DefinirFabricaImportadorExtrato(FabricaImportadorExtrato fabrica) { Fabrica() = std::move(fabrica); }

std::unique_ptr<IImportadorExtrato> CriarImportadorExtrato(int tipo)
{
    return Fabrica() ? Fabrica()(tipo) : nullptr;
}

TFMImportacaoGanhoCapital::TFMImportacaoGanhoCapital(const IdDeclaracaoPtr& id, int tipo, QWidget* pai)
    : TFMImportacaoTelaInicialGenerica(pai), id_(id), tipo_(tipo)
{
    setWindowTitle(tipo == 0 ? "Importação de dados de Ganhos de Capital"
                             : "Importação de dados de Ganhos de Capital - Moeda Estrangeira");
    lbCabecalho->setText(tipo == 0 ? "IMPORTAÇÃO DO PROGRAMA VOLO 2004" : "IMPORTAÇÃO DO PROGRAMA DALK 2004");
    lbTextoExplicativo->setText(
        tipo == 0 ? "Os dados do Demonstrativo de ganhos de capital devem ser preenchidos por meio do programa VOLO 2004 e, "
                    "em seguida, feita a importação para esta declaração.\nNo caso de ganho de capital decorrente da "
                    "alienação de bens ou direitos e da liquidação ou resgate de aplicações financeiras, adquiridos em "
                    "moeda estrangeira, e alienação de moeda estrangeira em espécie, use a opção Ganhos de Capital - "
                    "Moeda Estrangeira."
                  : "Os dados do Demonstrativo de ganhos de capital moeda estrangeira devem ser preenchidos por meio do "
                    "programa DALK 2004 e, em seguida, feita a importação para esta declaração.");
    lbBtSel->setText("O declarante deve informar qual a unidade de origem dos dados a serem importados.");
    lbBtFechar->setText("Retorna ao preenchimento da declaração sem importar dados");
    lbBtAjuda->setText("Esclarecimentos sobre a importação.");
    bbAjuda->setProperty("contextoAjuda", Ajuda(tipo));
    setProperty("contextoAjuda", Ajuda(tipo));
    connect(bbSelecao, &QPushButton::clicked, this, [this] { bbSelecaoClick(); });
}

void TFMImportacaoGanhoCapital::bbSelecaoClick()
{
    ExibirSelecaoGanhoCapital(id_, tipo_);
    done(QDialog::Accepted);
}

TFMImportacaoTelaSelecaoGanhoCapital::TFMImportacaoTelaSelecaoGanhoCapital(const IdDeclaracaoPtr& id, int tipo,
                                                                           QWidget* pai)
    : TFMImportacaoTelaSelecaoGenerica(pai), id_(id), tipo_(tipo)
{
    const QString cpf = QString::fromStdString(id->GetCPF()).left(8);
    SetNomesArquivo({cpf + (tipo == 0 ? ".ge" : ".me") + "4"});
    bbAjuda->setProperty("contextoAjuda", Ajuda(tipo));
    setProperty("contextoAjuda", Ajuda(tipo));
    setWindowTitle(QString("Importação do Demonstrativo de ") + Nome(tipo));
    lbCabecalho->setText(QString("Selecione a unidade e a pasta em que está o arquivo gerado pela opção \"Exportar para o "
                                 "KIRU2005\" do Menu Ferramentas no programa \"") +
                         Programa(tipo) + " 2004.\"");
    lbPanel->setText(QString("Esta unidade/pasta não contém arquivos exportados. A importação do ") + Singular(tipo) +
                     " deve ser feita para esta declaração por meio de arquivo gerado pela opção \"Exportar para o "
                     "KIRU2005\" do menu Ferramentas no programa " +
                     Programa(tipo) + " 2004.");
    IrParaPasta(DriveComboBox->itemData(0).toString());
    connect(bbImportar, &QPushButton::clicked, this, [this] { bbImportarClick(); });
}

void TFMImportacaoTelaSelecaoGanhoCapital::bbImportarClick()
{
    bbRetorna->setEnabled(false);
    bbImportar->setEnabled(false);
    bool importou = false;
    try {
        CursorEspera espera;
        auto fachada = FabricaKIRU::ObterFachada();
        const auto importador = CriarImportadorExtrato(tipo_);
        if (!importador) throw std::runtime_error("A importação deste demonstrativo não está disponível.");
        for (const QString& caminho : Selecionados()) {
            const bool possui =
                tipo_ == 0 ? fachada->PossuiBensGanhoCapital(id_) : fachada->PossuiVariacoesCambiais(id_);
            if (possui && TMsgErro::Confirmar(std::string(" Já há Demonstrativo de ") + Nome(tipo_) +
                                              " preenchido. A importação apagará os dados desse Demonstrativo. "
                                              "%lConfirma a importação?") != mrYes)
                continue;
            importador->Importar(id_, caminho.toStdString());
            importou = true;
        }
    } catch (const std::exception& e) {
        importou = false;
        TMsgErro::MostrarErro(e.what());
    }
    bbRetorna->setEnabled(true);
    FileListBoxClick();
    if (importou) {
        TMsgErro::MostrarInformacao("Importação realizada com sucesso");
        done(QDialog::Accepted);
    }
}

void ExibirSelecaoGanhoCapital(const IdDeclaracaoPtr& id, int tipo)
{
    TFMImportacaoTelaSelecaoGanhoCapital tela(id, tipo, QApplication::activeWindow());
    tela.exec();
}

void ExibirImportacaoGanhoCapital(const IdDeclaracaoPtr& id, int tipo)
{
    TFMImportacaoGanhoCapital tela(id, tipo, QApplication::activeWindow());
    tela.exec();
}
