#pragma once
// The import screens of the capital-gains statement (kind 0) and of the foreign-currency
// statement (kind 1): the first screen and the selection screen, over the importer of the kind.

#include "forms/importacao/TFMImportacaoTelaInicialGenerica.h"
#include "forms/importacao/TFMImportacaoTelaSelecaoGenerica.h"
#include "model/declaracao/IdDeclaracao.h"

class TFMImportacaoGanhoCapital : public TFMImportacaoTelaInicialGenerica {
    Q_OBJECT
public:
    TFMImportacaoGanhoCapital(const IdDeclaracaoPtr& id, int tipo, QWidget* pai = nullptr);
    void bbSelecaoClick();

private:
    IdDeclaracaoPtr id_;
    int tipo_;
};

class TFMImportacaoTelaSelecaoGanhoCapital : public TFMImportacaoTelaSelecaoGenerica {
    Q_OBJECT
public:
    TFMImportacaoTelaSelecaoGanhoCapital(const IdDeclaracaoPtr& id, int tipo, QWidget* pai = nullptr);
    void bbImportarClick();

private:
    IdDeclaracaoPtr id_;
    int tipo_;
};

void ExibirImportacaoGanhoCapital(const IdDeclaracaoPtr& id, int tipo);
void ExibirSelecaoGanhoCapital(const IdDeclaracaoPtr& id, int tipo);
