#pragma once
// Filling a declaration from a file all or nothing: the stored declaration of that CPF (if
// any) is kept in a snapshot, deleted when asked, and the file is read; when the read fails
// the snapshot comes back byte for byte (files and index) and the failure goes on.

#include <functional>

#include "model/declaracao/IdDeclaracao.h"

class IFachadaKIRU;

namespace SubstituicaoDeclaracao {

void Executar(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id, bool excluirExistente, const std::function<void()>& preencher);

} // namespace SubstituicaoDeclaracao
