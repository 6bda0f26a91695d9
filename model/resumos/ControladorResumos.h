#pragma once
// Fills the summary objects from the declaration of their key: each field from one operation
// of the declaration, as it returns it, each total computed once per summary. A summary of the
// other model is left untouched.

#include <memory>

#include "model/declaracao/CadastroDeclaracoes.h"
#include "model/resumos/CalculosResumoCompleta.h"
#include "model/resumos/CalculosResumoSimples.h"
#include "model/resumos/CalculosTransporte.h"

class ControladorResumos {
public:
    explicit ControladorResumos(std::shared_ptr<CadastroDeclaracoes> declaracoes) : declaracoes_(std::move(declaracoes)) {}

    void CalcularResumoCompleta(CalculosResumoCompleta& resumo);
    void CalcularResumoSimples(CalculosResumoSimples& resumo);
    void CalcularTransporte(CalculosTransporte& totais);

private:
    std::shared_ptr<CadastroDeclaracoes> declaracoes_;
};
