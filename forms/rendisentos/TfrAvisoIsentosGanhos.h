#pragma once
// "Rendimentos Isentos/Não-tributáveis de Ganhos de Capital": the exempt capital gains of line
// 04, typed by the taxpayer (rows A to D) beside those carried from the capital-gains
// statement, and the total that goes to line 04.

#include <string>

#include <QDialog>

class RendIsentosNaoTributaveis;
class TBevelLabel;
class TCurrencyEdit;

class TfrAvisoIsentosGanhos : public QDialog {
    Q_OBJECT
public:
    // `linha` is the pending row to focus ("Único Imóvel" and the like); empty: row A.
    TfrAvisoIsentosGanhos(RendIsentosNaoTributaveis& rend, const std::string& linha = {}, QWidget* pai = nullptr);

    TCurrencyEdit* ceAvisoPequeno;
    TCurrencyEdit* ceAvisoUnico;
    TCurrencyEdit* ceAvisoOutros;
    TCurrencyEdit* ceAvisoMoeda;
    TBevelLabel* blAvisoPequenoTransportado;
    TBevelLabel* blAvisoUnicoTransportado;
    TBevelLabel* blAvisoOutrosTransportado;
    TBevelLabel* blAvisoTotalInformado;
    TBevelLabel* blAvisoTotalTransportado;
    TBevelLabel* blAvisoTotalTransporte;

protected:
    void showEvent(QShowEvent* evento) override;
    // Its one button is "OK": Esc and the close box do what it does.
    void reject() override { Fechar(); }

private:
    // Stores every typed box; false (after the message) when one holds no number.
    bool Gravar();
    void Fechar();
    void Exibir();
    void AtualizarTotais();

    RendIsentosNaoTributaveis& rend_;
    TCurrencyEdit* inicial_;
};
