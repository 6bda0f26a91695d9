// The store's XML reading (the declaration index and the key element): any bytes either fail
// to load with a load error or give a document whose keys read without crashing; every key
// read has a valid identifier; and the text the store writes reads back to the same text.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "store/indice/FabricaIdDeclaracao.h"
#include "store/xml/DocumentoXML.h"
#include "store/xml/EErroCargaXML.h"
#include "store/xml/NoXML.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    DocumentoXML documento;
    try {
        documento.CarregarTexto(std::string_view(reinterpret_cast<const char*>(dados), tamanho));
    } catch (const EErroCargaXML&) {
        return 0;
    }
    for (const pugi::xml_node& entrada : NoXML::Filhos(documento.Raiz(), "IdDeclaracao")) {
        try {
            const IdDeclaracaoPtr id = FabricaIdDeclaracao::Ler(entrada);
            if (id && !IdDeclaracao::EhIdentificadorValido(id->IDDeclaracao())) std::abort();
        } catch (const Ekiru&) {
        }
    }
    const std::string texto = documento.Texto();
    DocumentoXML relido;
    relido.CarregarTexto(texto);
    if (relido.Texto() != texto) std::abort();
    return 0;
}
