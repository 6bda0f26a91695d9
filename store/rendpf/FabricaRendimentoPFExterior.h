#pragma once
// The element of one month: RendimentoPFExterior with Mes, RendPF, RendExterior,
// PrevidenciaOficial, DeducaoDependentes, PensaoAlimenticia, LivroCaixa and CarneLeao, in this
// order; and the element CPFDependente (attribute CPF) of the dependants' side.

#include <string>

#include "model/rendpf/RendimentoPFExterior.h"
#include "store/comum/FabricaXML.h"

class FabricaRendimentoPFExterior : public FabricaXML<FabricaRendimentoPFExterior, RendimentoPFExterior> {
public:
    static constexpr const char* Elemento = "RendimentoPFExterior";
    static constexpr const char* ElementoCPF = "CPFDependente";
    static const MapaXML<RendimentoPFExterior>& Atributos();
    // Every month is written, whatever its values.
    static bool EhVazio(const RendimentoPFExterior&) { return false; }

    static void GravarCPFDependente(const std::string& cpf, pugi::xml_node pai);
    static std::string LerCPFDependente(const pugi::xml_node& elemento);
};
