#pragma once
// The import screens of the capital-gains statement (kind 0) and of the foreign-currency
// statement (kind 1): the first screen and the selection screen, over the importer of the kind.

#include "forms/importacao/TFMImportacaoTelaInicialGenerica.h"
#include "forms/importacao/TFMImportacaoTelaSelecaoGenerica.h"
#include "forms/importacao/IImportadorExtrato.h"
#include "model/comum/IdDeclaracao.h"

#include <memory>

class IFachadaKIRU;

class TFMImportacaoGanhoCapital : public TFMImportacaoTelaInicialGenerica {
    Q_OBJECT
public:
    TFMImportacaoGanhoCapital(std::shared_ptr<IFachadaKIRU> fachada, const IdDeclaracaoPtr& id, int tipo,
                              QWidget* pai = nullptr);
    void bbSelecaoClick();

private:
    std::shared_ptr<IFachadaKIRU> fachada_;
    IdDeclaracaoPtr id_;
    int tipo_;
};

class TFMImportacaoTelaSelecaoGanhoCapital : public TFMImportacaoTelaSelecaoGenerica {
    Q_OBJECT
public:
    // Without a factory, the program's importers (CriarImportadorExtrato).
    TFMImportacaoTelaSelecaoGanhoCapital(std::shared_ptr<IFachadaKIRU> fachada, const IdDeclaracaoPtr& id, int tipo,
                                         QWidget* pai = nullptr, FabricaImportadorExtrato fabrica = {});
    void bbImportarClick();

private:
    std::shared_ptr<IFachadaKIRU> fachada_;
    IdDeclaracaoPtr id_;
    int tipo_;
    FabricaImportadorExtrato fabrica_;
};

void ExibirImportacaoGanhoCapital(std::shared_ptr<IFachadaKIRU> fachada, const IdDeclaracaoPtr& id, int tipo);
void ExibirSelecaoGanhoCapital(std::shared_ptr<IFachadaKIRU> fachada, const IdDeclaracaoPtr& id, int tipo);
