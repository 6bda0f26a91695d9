#pragma once
// "Receitas e Despesas - Brasil": the gross revenue and the running and investment expenses of
// the twelve months of the rural activity in Brazil, with their totals, and the import of the
// rural cash-book export file ("&Importar", and offered on every load while the declaration holds
// no rural revenue or expense).

#include <memory>

#include "forms/comum/TFicha.h"

class IIteratorReceitasDespesasAR;
class QPushButton;
class ReceitaDespesaAR;
class TGradeValores;

class TfmReceitasDespesasAR : public TFicha {
    Q_OBJECT
public:
    static constexpr const char* Titulo = "Receitas e Despesas - Brasil";

    TfmReceitasDespesasAR();

    void CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia) override;
    void Salvar() override;

    TGradeValores* sgARRecDesp;
    QPushButton* Button1;

protected:
    void CarregarFicha(const IdDeclaracaoPtr& id) override;

private:
    ReceitaDespesaAR* Mes(int linha) const;
    void Preencher();
    void Importar();

    IdDeclaracaoPtr id_;
    std::shared_ptr<IIteratorReceitasDespesasAR> meses_;
};
