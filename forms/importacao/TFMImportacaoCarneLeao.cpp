/*
 * Builds the two screens of the monthly-tax import. The first screen explains the import, and its
 * "Seleção" opens the selection screen. The selection screen lists the export file named for the
 * declaration's CPF and passes each selected path to the monthly-tax importer. Both screens keep
 * the facade and the declaration id and run modally over the active window.
 */
#include "forms/importacao/TFMImportacaoCarneLeao.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "exchange/imports/ImportarCarneLeao.h"
#include "model/fachada/IFachadaKIRU.h"

namespace {

// One help context serves both screens of this import.
constexpr int AjudaCarneLeao = 4010;

} // namespace

TFMImportacaoCarneLeao::TFMImportacaoCarneLeao(std::shared_ptr<IFachadaKIRU> fachada, const IdDeclaracaoPtr& id,
                                               bool fichaPreenchida, QWidget* pai)
    : TFMImportacaoTelaInicialGenerica(pai), fachada_(std::move(fachada)), id_(id)
{
    setObjectName("TFMImportacaoCarneLeao");
    DefinirTextos("Importação de dados do Carnê-leão", "IMPORTAÇÃO DE DADOS DO PROGRAMA MIRTA 2004",
                  "Os dados desta ficha podem ser importados do programa MIRTA de 2004 ou preenchidos pelo declarante.",
                  "Retorna para o preenchimento da declaração, sem importar dados do Carnê-leão.", AjudaCarneLeao);
    // When the sheet is already filled, LigarSelecao asks first; the selection screen opens only
    // on Yes. The first screen closes with OK either way.
    LigarSelecao(fichaPreenchida, [this] { ExibirSelecaoCarneLeao(fachada_, id_); });
}

TFMImportacaoTelaSelecaoCarneLeao::TFMImportacaoTelaSelecaoCarneLeao(std::shared_ptr<IFachadaKIRU> fachada,
                                                                     const IdDeclaracaoPtr& id, QWidget* pai)
    : TFMImportacaoTelaSelecaoGenerica(pai), fachada_(std::move(fachada)), id_(id)
{
    setObjectName("TFMImportacaoTelaSelecaoCarneLeao");
    // The monthly-tax importer derives the file name from the CPF, so only that declaration's
    // export is ever listed.
    Preparar(QString::fromStdString(ImportarCarneLeao::NomeArquivo(id->GetCPF())), AjudaCarneLeao, "Importação do Carnê-leão",
             "Selecione unidade e pasta onde está o arquivo gerado pela opção \"Exportar para o KIRU2005\" "
             "do programa MIRTA 2004.",
             "Esta unidade/pasta não contém arquivos exportados. A importação do Carnê-Leão deve ser feita para "
             "esta declaração por meio de arquivo gerado pela opção \"Exportar para o KIRU2005\" do menu "
             "Ferramentas no programa MIRTA 2004.");
    connect(bbImportar, &QPushButton::clicked, this, [this] { bbImportarClick(); });
}

void TFMImportacaoTelaSelecaoCarneLeao::bbImportarClick()
{
    ImportarSelecionados(
        [this](const std::string& caminho) {
            // Exceptions from the importer stop the walk over the selected files and are shown as
            // the error. There is no overwrite question at this point, because the first screen
            // already asked.
            ImportarCarneLeao::ImportarArquivo(*fachada_, id_, caminho);
            return true;
        },
        "Os dados do Carnê-leão foram importados com sucesso");
}

void ExibirSelecaoCarneLeao(std::shared_ptr<IFachadaKIRU> fachada, const IdDeclaracaoPtr& id)
{
    // The screen is built on the stack, and exec returns only after it is closed.
    TFMImportacaoTelaSelecaoCarneLeao tela(std::move(fachada), id, QApplication::activeWindow());
    tela.exec();
}
