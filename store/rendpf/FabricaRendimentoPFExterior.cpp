/*
 * Maps one month's record to attributes, the month number as an integer and the seven amounts as
 * numbers, and writes and reads a dependant's CPF as the CPF attribute of a child element of its
 * own.
 */
#include "store/rendpf/FabricaRendimentoPFExterior.h"

const MapaXML<RendimentoPFExterior>& FabricaRendimentoPFExterior::Atributos()
{
    using R = RendimentoPFExterior;
    using Mapa = MapaXML<R>;
    // Built once on first call and never deleted, so it outlives static destruction.
    static const Mapa& mapa = *new Mapa{
        Mapa::Inteiro("Mes", &R::GetMes, &R::SetMes),
        Mapa::Numero("RendPF", &R::GetRendPF, &R::SetRendPF),
        Mapa::Numero("RendExterior", &R::GetRendExterior, &R::SetRendExterior),
        Mapa::Numero("PrevidenciaOficial", &R::GetPrevidenciaOficial, &R::SetPrevidenciaOficial),
        Mapa::Numero("DeducaoDependentes", &R::GetDeducaoDependentes, &R::SetDeducaoDependentes),
        Mapa::Numero("PensaoAlimenticia", &R::GetPensaoAlimenticia, &R::SetPensaoAlimenticia),
        Mapa::Numero("LivroCaixa", &R::GetLivroCaixa, &R::SetLivroCaixa),
        Mapa::Numero("CarneLeao", &R::GetCarneLeao, &R::SetCarneLeao),
    };
    return mapa;
}

// Appends a new child on every call, after the parent's existing children, so document order
// follows call order.
void FabricaRendimentoPFExterior::GravarCPFDependente(const std::string& cpf, pugi::xml_node pai)
{
    NoXML::DefinirAtributo(pai.append_child(ElementoCPF), "CPF", cpf);
}

// Only the CPF attribute is read; the element's name is not checked here.
std::string FabricaRendimentoPFExterior::LerCPFDependente(const pugi::xml_node& elemento)
{
    return NoXML::Atributo(elemento, "CPF");
}
