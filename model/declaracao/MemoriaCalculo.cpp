/*
 * Attaches the memory to its declaration for its lifetime, unless another memory is already
 * attached.
 */
#include "model/declaracao/MemoriaCalculo.h"

#include "model/declaracao/Declaracao.h"

MemoriaCalculo::MemoriaCalculo(Declaracao& declaracao) : declaracao_(declaracao)
{
    // A nested memory stays closed, so its destructor leaves the outer one attached.
    if (declaracao_.memoria_) return;
    declaracao_.memoria_ = this;
    aberta_ = true;
}

MemoriaCalculo::~MemoriaCalculo()
{
    if (aberta_) declaracao_.memoria_ = nullptr;
}
