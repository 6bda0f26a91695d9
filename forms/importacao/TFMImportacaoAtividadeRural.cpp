/*
 * Builds the two screens of the rural import. The first screen explains the import, and its
 * "Seleção" opens the selection screen. The selection screen lists the declaration's export file
 * in the chosen folder and hands each selected path to the rural importer. Both screens share the
 * facade and the declaration id, and each runs modally over the active window.
 */
#include "forms/importacao/TFMImportacaoAtividadeRural.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "exchange/imports/ImportarAtividadeRural.h"
#include "model/fachada/IFachadaKIRU.h"

namespace {

// Help contexts of the first screen; the exterior flag chooses between the two.
constexpr int AjudaBrasil = 17508;
constexpr int AjudaExterior = 14000;

} // namespace

TFMImportacaoAtividadeRural::TFMImportacaoAtividadeRural(std::shared_ptr<IFachadaKIRU> fachada,
                                                         const IdDeclaracaoPtr& id, bool fichaPreenchida,
                                                         bool exterior, QWidget* pai)
    : TFMImportacaoTelaInicialGenerica(pai), fachada_(std::move(fachada)), id_(id), exterior_(exterior)
{
    setObjectName("TFMImportacaoAtividadeRural");
    DefinirTextos("Importação de dados de Atividade Rural", "Importação de dados do Programa SORVEL 2004",
                  "Os dados desta ficha podem ser importados do programa SORVEL de 2004 ou preenchidos pelo "
                  "declarante. ",
                  "Retorna para o preenchimento da declaração, sem importar dados do programa SORVEL 2004.",
                  exterior ? AjudaExterior : AjudaBrasil);
    // The lambda captures this and reads the members when the button is clicked. When
    // fichaPreenchida is true, the user is asked before the selection screen opens. The side is
    // passed along, but the selection screen ignores it.
    LigarSelecao(fichaPreenchida, [this] { ExibirSelecaoAtividadeRural(fachada_, id_, exterior_); });
}

TFMImportacaoTelaSelecaoAtividadeRural::TFMImportacaoTelaSelecaoAtividadeRural(std::shared_ptr<IFachadaKIRU> fachada,
                                                                               const IdDeclaracaoPtr& id, QWidget* pai)
    : TFMImportacaoTelaSelecaoGenerica(pai), fachada_(std::move(fachada)), id_(id)
{
    setObjectName("TFMImportacaoTelaSelecaoAtividadeRural");
    // The listed file name comes from the rural importer, derived from the declaration's CPF. This
    // screen always uses the domestic help context, even when it was opened from the abroad side.
    Preparar(QString::fromStdString(ImportarAtividadeRural::NomeArquivo(id->GetCPF())), AjudaBrasil, "Importação de Atividade Rural",
             "Selecione unidade e pasta onde está o arquivo gerado pela opção \"Exportar para o KIRU2005\" "
             "do programa SORVEL 2004.",
             "Esta unidade/pasta não contém arquivos exportados. A importação de SORVEL deve ser feita para esta "
             "declaração por meio de arquivo gerado pela opção \"Exportar para o KIRU2005\" do menu Ferramentas "
             "no programa SORVEL 2004.");
    connect(bbImportar, &QPushButton::clicked, this, [this] { bbImportarClick(); });
}

void TFMImportacaoTelaSelecaoAtividadeRural::bbImportarClick()
{
    ImportarSelecionados(
        [this](const std::string& caminho) {
            // A failure raises an exception and is shown by ImportarSelecionados. Returning true
            // counts the file as imported, which lets the success message appear.
            ImportarAtividadeRural::ImportarArquivo(*fachada_, id_, caminho);
            return true;
        },
        "Os dados da Atividade Rural foram importados com sucesso");
}

void ExibirSelecaoAtividadeRural(std::shared_ptr<IFachadaKIRU> fachada, const IdDeclaracaoPtr& id, bool)
{
    // The screen lives on the stack: exec blocks until the screen is closed, and the screen is
    // destroyed on return.
    TFMImportacaoTelaSelecaoAtividadeRural tela(std::move(fachada), id, QApplication::activeWindow());
    tela.exec();
}
