#pragma once
// The offer of the online payment after a transmission: "msg1" leads to the coded payment page
// of the transmitted declaration, any other message to the authority's home page.

#include <QDialog>

#include <string>

#include "model/comum/IdDeclaracao.h"

class QLabel;
class QPushButton;

class TfrMsgGateway : public QDialog {
    Q_OBJECT
public:
    // The declaration file's path and its key, for the payment page.
    TfrMsgGateway(QWidget* dono, const std::string& caminho, IdDeclaracaoPtr id);

    // Shows the text of that message and gives the OK button its action.
    void MostrarMensagem(const std::string& nome);

    QLabel* Label1;
    QLabel* LabelMsg1;
    QLabel* LabelMsg2;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

private:
    void Continuar();

    std::string caminho_;
    IdDeclaracaoPtr id_;
    bool pagamento_ = false;
};
