/*
 * Writes and reads the declaration's own data element from three parts: an attribute table shared
 * by every model, the bank data through its own factory, and a second table for the full model's
 * extra amounts under a Completa child. Gravar fills a fresh element and copies a previous
 * Completa child for a simplified declaration. Ler first picks the concrete class from the flag,
 * then fills it.
 */
#include "store/declaracao/FabricaDadosDeclaracao.h"

#include "model/declaracao/DeclaracaoCompleta.h"
#include "model/declaracao/DeclaracaoSimplificada.h"
#include "store/comum/MapaXML.h"
#include "store/identificacao/FabricaInformacoesBancarias.h"
#include "store/xml/NoXML.h"

namespace {

const char* const kInformacoesBancarias = "InformacoesBancarias";
const char* const kCompleta = "Completa";

const MapaXML<Declaracao>& Atributos()
{
    using Mapa = MapaXML<Declaracao>;
    // The lambda runs once, so one entry can be changed before the table is built.
    static const Mapa& mapa = *new Mapa([] {
        Mapa::Atributo mudancaEndereco =
            Mapa::SimNao("MudancaEndereco", &Declaracao::GetMudancaEndereco, &Declaracao::SetMudancaEndereco);
        // Only the reader is replaced: writing still uses the yes/no writer, but the stored text
        // is ignored and the field is set to 1.
        mudancaEndereco.ler = [](const Mapa::Atributo&, Declaracao& d, const char*, bool) { d.SetMudancaEndereco(1); };
        return Mapa{
            Mapa::SimNao("DeclaracaoConjunta", &Declaracao::GetDeclaracaoConjunta, &Declaracao::SetDeclaracaoConjunta),
            mudancaEndereco,
            Mapa::Inteiro("NumeroQuotas", &Declaracao::GetNumeroQuotas, &Declaracao::SetNumeroQuotas),
            Mapa::Texto("NumeroReciboDeclaracaoAnterior", &Declaracao::GetNumeroReciboDeclaracaoAnterior,
                        &Declaracao::SetNumeroReciboDeclaracaoAnterior),
        };
    }());
    return mapa;
}

const MapaXML<DeclaracaoCompleta>& AtributosCompleta()
{
    using Mapa = MapaXML<DeclaracaoCompleta>;
    using D = DeclaracaoCompleta;
    static const Mapa& mapa = *new Mapa{
        Mapa::Numero("ImpostoPagoExterior", &D::GetImpostoPagoExterior, &D::SetImpostoPagoExterior),
        Mapa::Numero("ImpostoComplementar", &D::GetImpostoComplementar, &D::SetImpostoComplementar),
    };
    return mapa;
}

}  // namespace

void FabricaDadosDeclaracao::Gravar(const Declaracao* declaracao, pugi::xml_node elemento, const pugi::xml_node& anterior)
{
    if (!declaracao) return;
    Atributos().Gravar(*declaracao, elemento);
    FabricaInformacoesBancarias::Gravar(declaracao->GetInformacoesBancarias(), elemento.append_child(kInformacoesBancarias));
    // Only the dynamic type decides. A full declaration writes its own amounts. Any other
    // declaration copies the earlier element's Completa child unchanged, if there is one, so a
    // later switch back still finds those amounts.
    if (const auto* completa = dynamic_cast<const DeclaracaoCompleta*>(declaracao)) {
        AtributosCompleta().Gravar(*completa, elemento.append_child(kCompleta));
    } else if (const pugi::xml_node guardada = NoXML::Filho(anterior, kCompleta)) {
        elemento.append_copy(guardada);
    }
}

std::unique_ptr<Declaracao> FabricaDadosDeclaracao::Ler(const pugi::xml_node& elemento, bool completa, const IdDeclaracaoPtr& id)
{
    std::unique_ptr<Declaracao> declaracao;
    if (completa)
        declaracao = std::make_unique<DeclaracaoCompleta>(id);
    else
        declaracao = std::make_unique<DeclaracaoSimplificada>(id);
    // With no element, the object keeps its constructor defaults and no bank data is set.
    if (!elemento) return declaracao;
    Atributos().Ler(elemento, *declaracao);
    declaracao->SetInformacoesBancarias(FabricaInformacoesBancarias::Ler(NoXML::Filho(elemento, kInformacoesBancarias)));
    declaracao->SetIdDeclaracao(id);
    // A full declaration whose element has no Completa child keeps its default amounts, and a
    // simplified one never reads that child.
    if (auto* declaracaoCompleta = dynamic_cast<DeclaracaoCompleta*>(declaracao.get()))
        if (const pugi::xml_node valores = NoXML::Filho(elemento, kCompleta)) AtributosCompleta().Ler(valores, *declaracaoCompleta);
    return declaracao;
}
