/*
 * Supplies the attribute map of one CAPS element, used by FabricaXML's Gravar and Ler and, through
 * FabricaColecaoCustoAquisicaoGanhoCapital, for each entry of ColecaoCAGC.
 */
#include "store/ganhocapital/FabricaCustoAquisicaoParticipacaoSocietaria.h"

const MapaXML<CustoAquisicaoParticipacaoSocietaria>& FabricaCustoAquisicaoParticipacaoSocietaria::Atributos()
{
    using C = CustoAquisicaoParticipacaoSocietaria;
    using Mapa = MapaXML<C>;
    // QuantidadeAlienada goes through Inteiro, while the quantities of a PAC line go through
    // Numero.
    static const Mapa& mapa = *new Mapa{
        Mapa::Inteiro("CodigoEspecie", &C::GetCodigoEspecie, &C::SetCodigoEspecie),
        Mapa::Texto("DescricaoEspecie", &C::GetDescricaoEspecie, &C::SetDescricaoEspecie),
        Mapa::Inteiro("QuantidadeAlienada", &C::GetQuantidadeAlienada, &C::SetQuantidadeAlienada),
        Mapa::Numero("ValorPonderado", &C::GetValorPonderado, &C::SetValorPonderado),
        Mapa::Numero("ValorCusto", &C::GetValorCusto, &C::SetValorCusto),
    };
    return mapa;
}
