#pragma once
// "Pagamentos e Doações Efetuados" (complete model only): one payment at a time; code,
// dependant or alimentando for education codes, beneficiary, amount and the reimbursed or
// non-deductible part; the limit statements of pension and incentive deductions.

#include "forms/comum/TFichaRegistros.h"
#include "model/pagamentos/IIteratorPagamento.h"

class QLabel;
class QLineEdit;
class TBevelLabel;
class TCurrencyEdit;
class TGridBox;

class TfmPagtos : public TFichaRegistros {
    Q_OBJECT
public:
    static constexpr const char* Titulo = "Pagamentos e Doações Efetuados";
    static constexpr int ContextoAjuda = 7001;

    TfmPagtos();

    TGridBox* gbTipopagto;
    TBevelLabel* bvlTipopagto;
    QLabel* lNomeDependenteAlimentando;
    QLineEdit* leNomeDependenteAlimentando;
    QLineEdit* leNomebenef;
    QLineEdit* eCnpjcpf;
    TCurrencyEdit* ceValorPago;
    QLabel* lValorDedutivel;
    TCurrencyEdit* ceValorDedutivel;

protected:
    IListaRegistros& Registros() override { return lista_; }
    void CarregarRegistros(const IdDeclaracaoPtr& id) override;

private:
    static TConfigRegistros Config(TfmPagtos& ficha);
    Pagamento& Atual() const { return *lista_.Atual(); }
    void AtualizarPagamento();
    void MudarCodigo();
    void NovoCodigo(const std::string& codigo);
    // Code 15's notice, told on every exit from the code with it.
    void AvisarCodigo15();
    // The part and dependant-field rules of the code.
    void AplicarRegras(const std::string& codigo);
    void ExibirPessoa();
    void EscolherPessoa();
    void VerificarLimitePrevidencia();
    void VerificarLimiteIncentivo();

    IdDeclaracaoPtr id_;
    TListaRegistros<IIteratorPagamento> lista_;
    bool escolhendo_ = false;
};
