#pragma once
// The element of one detail line: RendEspecificacao with Chave, Nome and Valor, in this
// order. An unreadable Chave fails the reading (and with it the loading of the list).

#include "model/rendespecificacao/RendEspecificacao.h"
#include "store/comum/FabricaXML.h"

class FabricaRendEspecificacao : public FabricaXML<FabricaRendEspecificacao, RendEspecificacao> {
public:
    static constexpr const char* Elemento = "RendEspecificacao";
    static const MapaXML<RendEspecificacao>& Atributos();
    // No name, key 0 and value 0.
    static bool EhVazio(const RendEspecificacao& linha);
};
