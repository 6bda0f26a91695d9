#pragma once
// The twelve months of one side of the monthly-income sheet, over the store's list, and, on the
// dependants' side, the CPFs of the dependants whose income it declares (owned here).

#include <string>
#include <vector>

#include "model/comum/ColecaoLista.h"
#include "model/rendpf/RendimentoPFExterior.h"

class ColecaoRendimentosPF : public ColecaoLista<RendimentoPFExterior*> {
public:
    using ColecaoLista::ColecaoLista;

    const Lista& GetLista() const { return Itens(); }
    // The first record whose month is `mes`, none when no record has it; an empty list raises
    // EIndiceInvalido.
    RendimentoPFExterior* RecuperarPorMes(int32_t mes) const;
    // The dependants' sheet edits the list in place.
    std::vector<std::string>& GetCPFDependentes() { return cpfDependentes_; }

private:
    std::vector<std::string> cpfDependentes_;
};
