/*
 * Maps a detail line's Chave, Nome and Valor to XML attributes and tells a blank line from a real
 * one.
 */
#include "store/rendespecificacao/FabricaRendEspecificacao.h"

const MapaXML<RendEspecificacao>& FabricaRendEspecificacao::Atributos()
{
    using R = RendEspecificacao;
    using Mapa = MapaXML<R>;
    static const Mapa& mapa = *new Mapa{
        Mapa::InteiroObrigatorio("Chave", &R::GetChave, &R::SetChave),
        Mapa::Texto("Nome", &R::GetNome, &R::SetNome),
        Mapa::Numero("Valor", &R::GetValor, &R::SetValor),
    };
    return mapa;
}

bool FabricaRendEspecificacao::EhVazio(const RendEspecificacao& linha)
{
    // All three must be blank: a line with only a name, or only key 5, counts as real and is kept.
    return linha.GetNome().empty() && linha.GetChave() == 0 && linha.GetValor() == 0;
}
