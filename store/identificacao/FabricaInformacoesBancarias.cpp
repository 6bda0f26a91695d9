/*
 * Supplies the attribute map that the generic FabricaXML base uses to write and read the bank
 * data, with the five codes as text attributes.
 */
#include "store/identificacao/FabricaInformacoesBancarias.h"

const MapaXML<InformacoesBancarias>& FabricaInformacoesBancarias::Atributos()
{
    using Mapa = MapaXML<InformacoesBancarias>;
    using I = InformacoesBancarias;
    // The map is built on the first call and never destroyed, so the reference stays valid until
    // the program ends.
    static const Mapa& mapa = *new Mapa{
        Mapa::TextoSePreenchido("CodigoBanco", &I::GetCodigoBanco, &I::SetCodigoBanco),
        Mapa::TextoSePreenchido("CodigoAgencia", &I::GetCodigoAgencia, &I::SetCodigoAgencia),
        Mapa::TextoSePreenchido("DVAgencia", &I::GetDVAgencia, &I::SetDVAgencia),
        Mapa::TextoSePreenchido("ContaCorrente", &I::GetContaCorrente, &I::SetContaCorrente),
        Mapa::TextoSePreenchido("DVContaCorrente", &I::GetDVContaCorrente, &I::SetDVContaCorrente),
    };
    return mapa;
}
