#pragma once
// The import of the rural cash-book program's export file into the rural receipts and
// expenses of both sides: the first screen and the selection screen.

#include "forms/importacao/TFMImportacaoTelaInicialGenerica.h"
#include "forms/importacao/TFMImportacaoTelaSelecaoGenerica.h"
#include "model/comum/IdDeclaracao.h"

#include <memory>

class IFachadaKIRU;

class TFMImportacaoAtividadeRural : public TFMImportacaoTelaInicialGenerica {
    Q_OBJECT
public:
    TFMImportacaoAtividadeRural(std::shared_ptr<IFachadaKIRU> fachada, const IdDeclaracaoPtr& id, bool fichaPreenchida,
                                bool exterior, QWidget* pai = nullptr);

private:
    std::shared_ptr<IFachadaKIRU> fachada_;
    IdDeclaracaoPtr id_;
    bool exterior_;
};

class TFMImportacaoTelaSelecaoAtividadeRural : public TFMImportacaoTelaSelecaoGenerica {
    Q_OBJECT
public:
    TFMImportacaoTelaSelecaoAtividadeRural(std::shared_ptr<IFachadaKIRU> fachada, const IdDeclaracaoPtr& id,
                                           QWidget* pai = nullptr);
    void bbImportarClick();

private:
    std::shared_ptr<IFachadaKIRU> fachada_;
    IdDeclaracaoPtr id_;
};

// The side is not used: one file fills both.
void ExibirSelecaoAtividadeRural(std::shared_ptr<IFachadaKIRU> fachada, const IdDeclaracaoPtr& id, bool exterior);
