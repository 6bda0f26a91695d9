/*
 * Gives the dependant factory its field table and the test for a blank record.
 */
#include "store/dependentes/FabricaDependente.h"

const MapaXML<Dependente>& FabricaDependente::Atributos()
{
    using Mapa = MapaXML<Dependente>;
    static const Mapa& mapa = *new Mapa{
        Mapa::Texto("Codigo", &Dependente::GetCodigo, &Dependente::SetCodigo),
        Mapa::Inteiro("ChaveBeneficiario", &Dependente::GetChaveBeneficiario, &Dependente::SetChaveBeneficiario),
        Mapa::Texto("CPF", &Dependente::GetCPF, &Dependente::SetCPF),
        Mapa::Texto("Nome", &Dependente::GetNome, &Dependente::SetNome),
        Mapa::Data("DataNascimento", &Dependente::GetDataNascimento, &Dependente::SetDataNascimento),
    };
    return mapa;
}

bool FabricaDependente::EhVazio(const Dependente& dependente)
{
    const double data = dependente.GetDataNascimento();
    // ChaveBeneficiario is not checked, so a dependant with only that key set still counts as
    // blank. A date of 0 or any value at or below DataVazia counts as no date.
    return dependente.GetCodigo().empty() && dependente.GetNome().empty() && dependente.GetCPF().empty() &&
           (data == 0 || data <= DataVazia);
}
