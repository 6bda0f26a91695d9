#pragma once
// The element of one operation, Variacao; its container (REAIS, ESTRANGEIRAS, MISTAS, ESPECIES)
// tells the kind, so the reader takes the kind and the writer goes by the object's class:
//  - kind 0 (VariacaoCambialReais): the computation in reais, then the child IdentificacaoVC;
//  - kind 1 (VariacaoCambialMEstrangeira): the computation in foreign currency, then
//    IdentificacaoVC;
//  - kind 2 (VariacaoCambialMista): NumeroItem; children IdentificacaoVC, ApuracaoReal,
//    ApuracaoEstrangeira and ColecaoICM;
//  - kind 3 (Especie): NumeroItem, NomePais, NomeMoeda, GanhoCapital and Imposto; child ColecaoCAE.
// A missing child is added to the document empty and reads as defaults.

#include <memory>

#include <pugixml.hpp>

#include "model/variacaocambial/Especie.h"
#include "model/variacaocambial/VariacaoCambial.h"
#include "store/comum/MapaXML.h"

class FabricaVariacaoCambial {
public:
    using Entidade = VariacaoCambial;
    static constexpr const char* Elemento = "Variacao";

    // NumeroItem, the attribute every operation and computation begins with.
    static const MapaXML<VariacaoCambial>& Atributos();
    static const MapaXML<Especie>& AtributosEspecie();

    static void Gravar(const VariacaoCambial* operacao, pugi::xml_node elemento);
    // Kind 0 to 2 as above; any other kind reads an Especie.
    static std::unique_ptr<VariacaoCambial> Ler(const pugi::xml_node& elemento, int tipo);
};
