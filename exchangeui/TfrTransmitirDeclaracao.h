#pragma once
// "Transmissão via Internet": choose a place (the program's lists its recorded-declarations
// folder), the recorded files found there, and "&Transmitir" for the selected ones.

#include <QDialog>

#include <memory>
#include <string>

#include "exchange/TransmissorTXT.h"

class IFachadaKIRU;
class QLabel;
class QPushButton;
class TransmissaoDeclaracao;
class TfrListaIdDeclaracoes;

class TfrTransmitirDeclaracao : public QDialog {
    Q_OBJECT
public:
    explicit TfrTransmitirDeclaracao(std::shared_ptr<IFachadaKIRU> fachada, QWidget* parent = nullptr);
    ~TfrTransmitirDeclaracao() override;

    // Lists the folder's recorded files.
    void Listar(const std::string& pasta);
    void Transmitir();

    TfrListaIdDeclaracoes* Lista() const { return lista_; }
    QLabel* LabelCPF;
    QLabel* LabelNome;
    QLabel* LabelRetifica;
    QLabel* lbRecibo;
    QPushButton* btTransmitir;
    QPushButton* btSair;

private:
    void SelecaoAlterada();
    void LimparRotulos();
    // Shows the entry of the row and checks it; false when it failed or was transmitted already.
    bool Mostrar(size_t entrada);
    // The entry of each selected row, in list order.
    std::vector<size_t> EntradasSelecionadas() const;
    // The rows again from the entries' keys.
    void Preencher();

    TransmissorTXT transmissor_;
    std::unique_ptr<TransmissaoDeclaracao> transmissao_;
    TfrListaIdDeclaracoes* lista_;
};
