#pragma once
// "Quotas do Imposto a Pagar": the instalments frame in a dialog that only OK closes.

#include <QDialog>

#include <memory>

class Declaracao;
class IFachadaKIRU;
class TfrParcelamentoImposto;

class TfrImpostoPagar : public QDialog {
    Q_OBJECT
public:
    TfrImpostoPagar(std::shared_ptr<IFachadaKIRU> fachada, Declaracao& declaracao, QWidget* parent = nullptr);
    ~TfrImpostoPagar() override;

    TfrParcelamentoImposto* Parcelamento() const { return parcelamento_; }

protected:
    void showEvent(QShowEvent* evento) override;
    // Neither Esc nor the window's close box cancels it.
    void reject() override {}
    void closeEvent(QCloseEvent* evento) override;

private:
    Declaracao& declaracao_;
    QWidget* pPagamentoImp_;
    TfrParcelamentoImposto* parcelamento_;
    bool ativado_ = false;
};

// Shows the dialog; true when it closed with OK.
bool ConfirmarQuotas(std::shared_ptr<IFachadaKIRU> fachada, Declaracao& declaracao);
