/*
 * Writes and reads the ColecaoCPGC container by driving the CPGC element mapper once per month.
 */
#include "store/ganhocapital/FabricaColecaoCalculoPrazoGanhoCapital.h"

#include <vector>

#include "store/ganhocapital/FabricaCalculoPrazoGanhoCapital.h"
#include "store/xml/NoXML.h"

void FabricaColecaoCalculoPrazoGanhoCapital::Gravar(const ColecaoCalculoPrazoGanhoCapital& meses, pugi::xml_node container)
{
    // Months are fetched by number from 1 to 12, so twelve elements are written even when a month
    // holds nothing.
    for (int mes = 1; mes <= 12; ++mes)
        FabricaCalculoPrazoGanhoCapital::Gravar(&meses.RecuperarPorMes(mes),
                                                container.append_child(FabricaCalculoPrazoGanhoCapital::Elemento));
}

ColecaoCalculoPrazoGanhoCapital FabricaColecaoCalculoPrazoGanhoCapital::Ler(const pugi::xml_node& container)
{
    std::vector<CalculoPrazoGanhoCapital> lidos;
    // Every CPGC child is collected in document order with no count or month check here; the
    // collection's constructor places them.
    for (const pugi::xml_node& elemento : NoXML::Filhos(container, FabricaCalculoPrazoGanhoCapital::Elemento))
        lidos.push_back(*FabricaCalculoPrazoGanhoCapital::Ler(elemento));
    return ColecaoCalculoPrazoGanhoCapital(lidos);
}
