/*
 * Converts one RendPJ entry to and from its XML attributes, and tells when an entry is blank so
 * the collection can leave it out. Atributos builds its table once and gives the write order. The
 * two dependant-only attributes are written only for entries flagged as a dependant's.
 * EhDependente is listed before CpfBeneficiario, so when attributes are applied in table order the
 * flag is already set when the beneficiary is read.
 */
#include "store/rendpj/FabricaRendPJ.h"

#include <optional>
#include <string>

#include "model/texto/Utf8.h"

const MapaXML<RendPJ>& FabricaRendPJ::Atributos()
{
    using Mapa = MapaXML<RendPJ>;
    // Only a dependant's entry carries these two; only the exact "true" makes one.
    static const Mapa::Atributo ehDependente{
        "EhDependente",
        [](const Mapa::Atributo&, const RendPJ& r) -> std::optional<std::string> {
            // A titular's entry gets no EhDependente attribute at all, rather than a false one.
            if (!r.GetEhDependente()) return std::nullopt;
            return ValorXML::Booleano(true);
        },
        [](const Mapa::Atributo&, RendPJ& r, const char* texto, bool) { r.SetEhDependente(ValorXML::LerBooleano(texto)); }};
    static const Mapa::Atributo cpfBeneficiario{
        "CpfBeneficiario",
        [](const Mapa::Atributo&, const RendPJ& r) -> std::optional<std::string> {
            // A titular's entry never writes a beneficiary, even when its object holds one.
            if (!r.GetEhDependente()) return std::nullopt;
            return r.GetCpfBeneficiario();
        },
        [](const Mapa::Atributo&, RendPJ& r, const char* texto, bool) {
            // A beneficiary read for an entry whose flag is not yet set is dropped, so it depends
            // on EhDependente coming first.
            if (r.GetEhDependente()) r.SetCpfBeneficiario(std::string(texto));
        }};
    // Built on the first call and never freed, so the reference returned stays valid even during
    // static destruction.
    static const Mapa& mapa = *new Mapa{
        Mapa::Texto("CGCCPF", &RendPJ::GetCGCCPF, &RendPJ::SetCGCCPF),
        Mapa::Texto("NomeFontePagadora", &RendPJ::GetNomeFontePagadora, &RendPJ::SetNomeFontePagadora),
        Mapa::Numero("RedimentoPJ", &RendPJ::GetRendimentoPJ, &RendPJ::SetRendimentoPJ),
        Mapa::Numero("ImpostoRetidoFonte", &RendPJ::GetImpostoRetidoFonte, &RendPJ::SetImpostoRetidoFonte),
        Mapa::Numero("DecimoTerceiro", &RendPJ::GetDecimoTerceiro, &RendPJ::SetDecimoTerceiro),
        Mapa::Numero("PrevidenciaOficial", &RendPJ::GetPrevidenciaOficial, &RendPJ::SetPrevidenciaOficial),
        ehDependente,
        cpfBeneficiario,
    };
    return mapa;
}

bool FabricaRendPJ::EhVazio(const RendPJ& rend)
{
    // EhDependente is not checked, so a dependant's entry with every other field blank is still
    // blank. The name and beneficiary are trimmed but CGCCPF is not, so a payer number made only
    // of spaces keeps the entry.
    return rend.GetCGCCPF().empty() && Utf8::Aparar(rend.GetNomeFontePagadora()).empty() && rend.GetRendimentoPJ() == 0 &&
           rend.GetImpostoRetidoFonte() == 0 && rend.GetDecimoTerceiro() == 0 && rend.GetPrevidenciaOficial() == 0 &&
           Utf8::Aparar(rend.GetCpfBeneficiario()).empty();
}
