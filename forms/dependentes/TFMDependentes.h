#pragma once
// "Dependentes": one dependant at a time; code of dependency, name, CPF and birth date. A new
// dependant stays with the sheet until its first accepted field adds it to the list; every
// accepted field saves the list. The complete model shows the deduction for dependants, the
// simplified one a notice that the data is informative.

#include "forms/comum/TFichaRegistros.h"
#include "model/dependentes/IIteratorDependentes.h"

class QLabel;
class QLineEdit;
class TBevelLabel;
class TEditMascara;
class TGridBox;

class TFMDependentes : public TFichaRegistros {
    Q_OBJECT
public:
    static constexpr const char* Titulo = "Dependentes";

    TFMDependentes();

    TGridBox* gbTipoDep;
    TBevelLabel* bvlTipoDep;
    QLineEdit* edNome;
    TEditMascara* meCPF;
    TEditMascara* meData;
    QLabel* lbTotalRotulo;
    QLabel* lbTotal;
    QLabel* lbAviso;

protected:
    IListaRegistros& Registros() override { return lista_; }
    void CarregarRegistros(const IdDeclaracaoPtr& id) override;
    void ExibirTotais() override;
    void AposGravar() override;
    QWidget* ControlePendente(const std::string& rotulo) override;

private:
    Dependente& Atual() const { return *lista_.Atual(); }
    void MudarCodigo();

    IdDeclaracaoPtr id_;
    std::shared_ptr<IIteratorDependentes> iterador_;
    TListaRegistros<IIteratorDependentes> lista_;
};
