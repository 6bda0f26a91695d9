/*
 * Supplies the attribute map through which FabricaXML reads and writes an operation's
 * identification element.
 */
#include "store/variacaocambial/FabricaIdentificacaoVC.h"

const MapaXML<IdentificacaoVC>& FabricaIdentificacaoVC::Atributos()
{
    using I = IdentificacaoVC;
    using Mapa = MapaXML<I>;
    // Texts come first, then both dates, then the instalment flag, and they are written in this
    // order. The map is heap-built once and never freed.
    static const Mapa& mapa = *new Mapa{
        Mapa::Texto("NomeAdquirente", &I::GetNomeAdquirente, &I::SetNomeAdquirente),
        Mapa::Texto("NumeroAdquirente", &I::GetNumeroAdquirente, &I::SetNumeroAdquirente),
        Mapa::Texto("DescricaoBem", &I::GetDescricaoBem, &I::SetDescricaoBem),
        Mapa::Texto("EnderecoBem", &I::GetEnderecoBem, &I::SetEnderecoBem),
        Mapa::Texto("DescricaoOperacao", &I::GetDescricaoOperacao, &I::SetDescricaoOperacao),
        Mapa::Data("DataAquisicao", &I::GetDataAquisicao, &I::SetDataAquisicao),
        Mapa::Data("DataAlienacao", &I::GetDataAlienacao, &I::SetDataAlienacao),
        Mapa::Booleano("IndicadorPrestacao", &I::GetIndicadorPrestacao, &I::SetIndicadorPrestacao),
    };
    return mapa;
}
