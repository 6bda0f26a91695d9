/*
 * Supplies the attribute map of one CPGC month, which the Gravar and Ler inherited from FabricaXML
 * use for each month of ColecaoCPGC.
 */
#include "store/ganhocapital/FabricaCalculoPrazoGanhoCapital.h"

const MapaXML<CalculoPrazoGanhoCapital>& FabricaCalculoPrazoGanhoCapital::Atributos()
{
    using C = CalculoPrazoGanhoCapital;
    using Mapa = MapaXML<C>;
    // MesRecebimento is the only Inteiro; the other five go through Numero.
    static const Mapa& mapa = *new Mapa{
        Mapa::Inteiro("MesRecebimento", &C::GetMesRecebimento, &C::SetMesRecebimento),
        Mapa::Numero("Recebido", &C::GetRecebido, &C::SetRecebido),
        Mapa::Numero("PercentDiferimento", &C::GetPercentDiferimento, &C::SetPercentDiferimento),
        Mapa::Numero("GanhoCapital", &C::GetGanhoCapital, &C::SetGanhoCapital),
        Mapa::Numero("ImpostoDevido", &C::GetImpostoDevido, &C::SetImpostoDevido),
        Mapa::Numero("ImpostoPago", &C::GetImpostoPago, &C::SetImpostoPago),
    };
    return mapa;
}
