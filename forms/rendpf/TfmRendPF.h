#pragma once
// "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior": the twelve months by
// seven amounts of the titular (TfmRendPF) or of all dependants together (TfmRendPFDependente,
// with the dialog of their CPFs), and the totals row. The grid commands of the main window act on
// it: Ctrl+Del zeroes the current month, Ctrl+End goes to December's last column, Ctrl+Up and
// Ctrl+Down to January and December. An empty titular grid offers the monthly-tax import.

#include <memory>

#include "forms/comum/TFicha.h"

class ColecaoRendimentosPF;
class QLabel;
class QPushButton;
class QVBoxLayout;
class RendimentoPFExterior;
class TGradeValores;

class TfmRendPF : public TFicha {
    Q_OBJECT
public:
    static constexpr const char* Titulo = "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior";

    explicit TfmRendPF(bool dependentes = false);

    void CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia) override;
    void Salvar() override;
    void ExcluirLinha() override;
    void IrFim() override;
    void IrPrimeiraLinha() override;
    void IrUltimaLinha() override;

    TGradeValores* SGRendimentos;

protected:
    void CarregarFicha(const IdDeclaracaoPtr& id) override;
    // Fetches the side's months and shows them.
    void Preencher();
    QVBoxLayout* Topo() const { return topo_; }
    ColecaoRendimentosPF& Colecao() const { return *colecao_; }

private:
    RendimentoPFExterior* Mes(int linha) const;
    void OferecerImportacao();

    const bool dependentes_;
    QVBoxLayout* topo_;
    IdDeclaracaoPtr id_;
    std::shared_ptr<ColecaoRendimentosPF> colecao_;
};

class TfmRendPFDependente : public TfmRendPF {
    Q_OBJECT
public:
    TfmRendPFDependente();

    QPushButton* btCpfDependentes;

protected:
    void CarregarFicha(const IdDeclaracaoPtr& id) override;

private:
    void InformarCpfDependentes();
};
