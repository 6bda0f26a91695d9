#pragma once
// The declaration's own data, element DadosDeclaracao (the first child of the DEC root):
// DeclaracaoConjunta and MudancaEndereco ("S", "N" or one blank), NumeroQuotas and
// NumeroReciboDeclaracaoAnterior; the bank data as child InformacoesBancarias; and, for a
// full-model declaration, child Completa with ImpostoPagoExterior and ImpostoComplementar.
//
// Reading builds a DeclaracaoCompleta or a DeclaracaoSimplificada by the key's model;
// MudancaEndereco is not read (a read declaration always has 1).

#include <memory>

#include <pugixml.hpp>

#include "model/declaracao/Declaracao.h"

class FabricaDadosDeclaracao {
public:
    static constexpr const char* Elemento = "DadosDeclaracao";

    // Fills the new empty element. `anterior` is the element it replaces (none for a new
    // declaration): a simplified declaration carries its Completa child over, so the full
    // model's amounts survive a conversion.
    static void Gravar(const Declaracao* declaracao, pugi::xml_node elemento,
                       const pugi::xml_node& anterior = pugi::xml_node());
    // A new declaration of the key's model; no element gives an empty one.
    static std::unique_ptr<Declaracao> Ler(const pugi::xml_node& elemento, bool completa, const IdDeclaracaoPtr& id);
};
