#pragma once
// Filling a declaration from a file all or nothing: the stored declaration of that CPF (if
// any) is kept aside by the store (IFachadaKIRU::GuardarDeclaracao), deleted when asked, and
// the file is read; success is then made final in one step, and when anything fails the kept
// declaration comes back (files and index) and the failure goes on.

#include <functional>

#include "model/comum/IdDeclaracao.h"

class IFachadaKIRU;

namespace SubstituicaoDeclaracao {

void Executar(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id, bool excluirExistente, const std::function<void()>& preencher);

} // namespace SubstituicaoDeclaracao
