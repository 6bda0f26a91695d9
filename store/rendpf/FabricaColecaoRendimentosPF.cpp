/*
 * Builds a blank year of months, and writes and reads the dependants' CPF list kept beside the
 * months.
 */
#include "store/rendpf/FabricaColecaoRendimentosPF.h"

// Each month is created, then numbered, so the list holds months 1 through 12 in order.
FabricaColecaoRendimentosPF::Lista FabricaColecaoRendimentosPF::DozeMeses()
{
    Lista meses;
    for (int32_t mes = 1; mes <= 12; ++mes) {
        meses.push_back(std::make_unique<RendimentoPFExterior>());
        meses.back()->SetMes(mes);
    }
    return meses;
}

// Dropping empty texts means three CPFs with an empty middle one read back as two.
void FabricaColecaoRendimentosPF::GravarCPFDependentes(const std::vector<std::string>& cpfs, pugi::xml_node pai)
{
    for (const std::string& cpf : cpfs)
        if (!cpf.empty()) FabricaRendimentoPFExterior::GravarCPFDependente(cpf, pai);
}

std::vector<std::string> FabricaColecaoRendimentosPF::LerCPFDependentes(const pugi::xml_node& pai)
{
    std::vector<std::string> cpfs;
    for (const pugi::xml_node& elemento : NoXML::Filhos(pai, FabricaRendimentoPFExterior::ElementoCPF))
        cpfs.push_back(FabricaRendimentoPFExterior::LerCPFDependente(elemento));
    return cpfs;
}
