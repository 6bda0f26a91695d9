#pragma once
// Switches a declaration between the full and the simplified model through the facade, and
// compares what the taxpayer would get in each model. Questions go through TMsgErro.
//
// A conversion is all or nothing: every figure is read first, then the sheets, the rural
// results and the key are written; when a write fails, what was written is put back and the
// failure goes on to the caller.

#include <memory>

#include "model/comum/IdDeclaracao.h"
#include "model/fachada/IConfirmacaoConversao.h"

class IFachadaKIRU;

class Conversao {
public:
    // Asks the questions of an amending declaration and of a full declaration with a rural
    // loss; true when the declaration may change model.
    static bool PodeConverter(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id);
    // Asks for confirmation and converts to the other model; true when it converted.
    static bool Converter(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id);
    // When a full declaration is recorded: offers the simplified model when it is more
    // favourable; true only when the declaration was converted.
    static bool OferecerConversao(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id);
    // Balance of the full model, cut to cents; positive is a refund.
    static double CalcularSaldoCompleta(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id);
    // Estimated balance of the simplified model, cut to cents; positive is a refund.
    static double EstimarSaldoSimplificada(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id);
    // Shows both models' results and asks whether to convert; false without asking when the
    // full model is not worse.
    static bool ConfirmarConversao(double pagarSimplificada, double restituirSimplificada, double pagarCompleta,
                                   double restituirCompleta);
    // Installs the confirmation window (null restores the message box); returns the previous one.
    static std::shared_ptr<IConfirmacaoConversao> DefinirConfirmacao(std::shared_ptr<IConfirmacaoConversao> confirmacao);
};
