/*
 * Builds the screens of the two statement imports, choosing every text and the help context from
 * the kind. The first screen opens the selection screen directly. The selection screen lists the
 * file named from the CPF and, for each selected file, asks before replacing an existing
 * statement. It then imports the file through an importer taken from the injected factory or from
 * CriarImportadorExtrato.
 */
#include "forms/importacao/TFMImportacaoGanhoCapital.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <exception>
#include <stdexcept>

#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"

namespace {

// Kind 0 gives the capital-gains wording; any other value, not only 1, gives the foreign-currency
// wording.
const char* Nome(int tipo) { return tipo == 0 ? "Ganhos de Capital" : "Ganhos de Capital Moeda Estrangeira"; }
const char* Singular(int tipo) { return tipo == 0 ? "Ganho de Capital" : "Ganho de Capital Moeda Estrangeira"; }
const char* Programa(int tipo) { return tipo == 0 ? "VOLO" : "DALK"; }
int Ajuda(int tipo) { return tipo == 0 ? 10501 : 10503; }

}  // namespace

TFMImportacaoGanhoCapital::TFMImportacaoGanhoCapital(std::shared_ptr<IFachadaKIRU> fachada, const IdDeclaracaoPtr& id,
                                                     int tipo, QWidget* pai)
    : TFMImportacaoTelaInicialGenerica(pai), fachada_(std::move(fachada)), id_(id), tipo_(tipo)
{
    DefinirTextos(tipo == 0 ? "Importação de dados de Ganhos de Capital"
                            : "Importação de dados de Ganhos de Capital - Moeda Estrangeira",
                  tipo == 0 ? "IMPORTAÇÃO DO PROGRAMA VOLO 2004" : "IMPORTAÇÃO DO PROGRAMA DALK 2004",
                  tipo == 0 ? "Os dados do Demonstrativo de ganhos de capital devem ser preenchidos por meio do programa "
                              "VOLO 2004 e, em seguida, feita a importação para esta declaração.\nNo caso de ganho de "
                              "capital decorrente da alienação de bens ou direitos e da liquidação ou resgate de "
                              "aplicações financeiras, adquiridos em moeda estrangeira, e alienação de moeda estrangeira "
                              "em espécie, use a opção Ganhos de Capital - Moeda Estrangeira."
                            : "Os dados do Demonstrativo de ganhos de capital moeda estrangeira devem ser preenchidos "
                              "por meio do programa DALK 2004 e, em seguida, feita a importação para esta declaração.",
                  "Retorna ao preenchimento da declaração sem importar dados", Ajuda(tipo));
    // "Seleção" is bound here without LigarSelecao, so this screen asks no filled-sheet question;
    // the overwrite check happens per file on the selection screen.
    connect(bbSelecao, &QPushButton::clicked, this, [this] { bbSelecaoClick(); });
}

void TFMImportacaoGanhoCapital::bbSelecaoClick()
{
    ExibirSelecaoGanhoCapital(fachada_, id_, tipo_);
    // The first screen closes with OK once the selection screen returns, whether or not anything
    // was imported.
    done(QDialog::Accepted);
}

TFMImportacaoTelaSelecaoGanhoCapital::TFMImportacaoTelaSelecaoGanhoCapital(std::shared_ptr<IFachadaKIRU> fachada,
                                                                           const IdDeclaracaoPtr& id, int tipo,
                                                                           QWidget* pai, FabricaImportadorExtrato fabrica)
    : TFMImportacaoTelaSelecaoGenerica(pai), fachada_(std::move(fachada)), id_(id), tipo_(tipo), fabrica_(std::move(fabrica))
{
    // The file name is the first eight characters of the CPF plus ".ge4" for kind 0 or ".me4"
    // otherwise. For example, a CPF whose first eight characters are ABCDEFGH gives ABCDEFGH.ge4.
    const QString cpf = QString::fromStdString(id->GetCPF()).left(8);
    Preparar(cpf + (tipo == 0 ? ".ge" : ".me") + "4", Ajuda(tipo), QString("Importação do Demonstrativo de ") + Nome(tipo),
             QString("Selecione a unidade e a pasta em que está o arquivo gerado pela opção \"Exportar para o "
                     "KIRU2005\" do Menu Ferramentas no programa \"") +
                 Programa(tipo) + " 2004.\"",
             QString("Esta unidade/pasta não contém arquivos exportados. A importação do ") + Singular(tipo) +
                 " deve ser feita para esta declaração por meio de arquivo gerado pela opção \"Exportar para o "
                 "KIRU2005\" do menu Ferramentas no programa " +
                 Programa(tipo) + " 2004.");
    connect(bbImportar, &QPushButton::clicked, this, [this] { bbImportarClick(); });
}

void TFMImportacaoTelaSelecaoGanhoCapital::bbImportarClick()
{
    // Created lazily on the first selected file and reused for the rest of this click; the next
    // click starts without one.
    std::unique_ptr<IImportadorExtrato> importador;
    ImportarSelecionados(
        [this, &importador](const std::string& caminho) {
            // An injected factory takes precedence over the program's importers. Either source is
            // asked at most once per click, because a null result throws on the next line.
            if (!importador) importador = fabrica_ ? fabrica_(tipo_) : CriarImportadorExtrato(fachada_, tipo_);
            // Throwing ends the walk, and ImportarSelecionados shows this message with no success
            // notice.
            if (!importador) throw std::runtime_error("A importação deste demonstrativo não está disponível.");
            // This check runs before every file. With two files selected, the second asks again
            // after the first has already filled the statement.
            const bool possui = tipo_ == 0 ? fachada_->PossuiBensGanhoCapital(id_) : fachada_->PossuiVariacoesCambiais(id_);
            // Any answer other than Yes skips the file uncounted. If every file is skipped, no
            // success message appears and the screen stays open.
            if (possui && TMsgErro::Confirmar(std::string(" Já há Demonstrativo de ") + Nome(tipo_) +
                                              " preenchido. A importação apagará os dados desse Demonstrativo. "
                                              "%lConfirma a importação?") != mrYes)
                return false;
            importador->Importar(id_, caminho);
            return true;
        },
        "Importação realizada com sucesso");
}

void ExibirSelecaoGanhoCapital(std::shared_ptr<IFachadaKIRU> fachada, const IdDeclaracaoPtr& id, int tipo)
{
    // This screen uses no factory, so it imports through CriarImportadorExtrato.
    TFMImportacaoTelaSelecaoGanhoCapital tela(std::move(fachada), id, tipo, QApplication::activeWindow());
    tela.exec();
}

void ExibirImportacaoGanhoCapital(std::shared_ptr<IFachadaKIRU> fachada, const IdDeclaracaoPtr& id, int tipo)
{
    // The screen blocks in exec until it is closed.
    TFMImportacaoGanhoCapital tela(std::move(fachada), id, tipo, QApplication::activeWindow());
    tela.exec();
}
