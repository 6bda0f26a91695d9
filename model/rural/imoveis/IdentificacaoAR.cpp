/*
 * Validates one rural property. Most field checks depend on the stored activity code. Through
 * Exigir, a missing name, location or area is an error for codes 10, 11 and 12, a warning for 13,
 * 14 and 99, and for the name also for 15; for any other code it raises nothing.
 * VerificarPendencias runs the field checks in a fixed order and checks the KLT number only on the
 * Brazil side.
 */
#include "model/rural/imoveis/IdentificacaoAR.h"

#include "model/comum/Conversao.h"
#include "model/comum/Validador.h"
#include "model/rural/RegrasAR.h"
#include "model/texto/Utf8.h"

void IdentificacaoAR::ValidarCodigo() const
{
    // A code of blanks alone counts as missing; a filled code must then pass the activity-type
    // table check.
    if (Utf8::Aparar(GetCodigo()).empty()) throw EErroKiru("Informe primeiramente o código da atividade.");
    ConverterErroTabela("Código da Atividade Rural inválido.", [&] { Validador::ValidarTipoAtividadeRural(GetCodigo()); });
}

void IdentificacaoAR::ValidarNomeImovel(const std::string& nome) const
{
    Exigir(!nome.empty(), {"10", "11", "12"}, {"13", "14", "15", "99"}, "Nome do imóvel não informado.");
}

void IdentificacaoAR::ValidarLocalizacaoImovel(const std::string& localizacao) const
{
    Exigir(!localizacao.empty(), {"10", "11", "12"}, {"13", "14", "99"}, "Localização do imóvel não informada.");
}

void IdentificacaoAR::ValidarArea(double area) const
{
    // Only an area of exactly 0 counts as missing; a negative area passes this check.
    Exigir(area != 0, {"10", "11", "12"}, {"13", "14", "99"}, "Área do imóvel não informada.");
}

void IdentificacaoAR::ValidarParticipacao(double percentual)
{
    // Both bounds are inclusive: 0 and 100 pass, while 100.01 and -1 both fail with the same
    // message.
    if (percentual > 100 || percentual < 0)
        throw EErroKiru("Percentual de participação não pode ser maior que 100,00.");
}

void IdentificacaoAR::ValidarCondicaoExploracao(const std::string& condicao) const
{
    ConverterErroTabela("Condição da Exploração inválida.", [&] { Validador::ValidarCondicaoExploracao(condicao); });
    // The rule reads the stored Participacao, so the percentage should be set before this check.
    // Condition "1" needs exactly 100 and "2" or "3" need less than 100; other conditions have no
    // percentage rule.
    if (condicao == "1" && GetParticipacao() != 100)
        throw EErroKiru("Para proprietário único ou posseiro, o percentual de participação é sempre 100%.");
    if ((condicao == "2" || condicao == "3") && GetParticipacao() >= 100)
        throw EErroKiru("Para condomínio ou parceria, o percentual de participação não pode ser de 100%.");
}

void IdentificacaoAR::ValidarNumeroKLT(const std::string& numero)
{
    // Surrounding blanks are ignored; any other length than 8 fails, and a failure is raised only
    // as a warning (EAvisoKiru).
    const std::string_view texto = Utf8::Aparar(numero);
    // Weights 8 down to 2; a remainder digit of 10 or 11 becomes 0.
    if (texto.size() != 8 || !Validador::DigitoConfere(texto, "", 2))
        throw EAvisoKiru("Número do imóvel na KLT inválido.");
}

void IdentificacaoAR::VerificarPendencias(ListaPendencias& lista, int32_t item) const
{
    const std::string ficha = RegrasAR::Ficha(Ficha, GetPais());
    VerificarCampo(lista, ficha, "Código da Atividade", item, [&] { ValidarCodigo(); });
    VerificarCampo(lista, ficha, CampoNomeImovel, item, [&] { ValidarNomeImovel(GetNomeImovel()); });
    VerificarCampo(lista, ficha, CampoLocalizacaoImovel, item, [&] { ValidarLocalizacaoImovel(GetLocalizacaoImovel()); });
    VerificarCampo(lista, ficha, "Área do Imóvel", item, [&] { ValidarArea(GetArea()); });
    VerificarCampo(lista, ficha, "Percentual de Participação", item, [&] { ValidarParticipacao(GetParticipacao()); });
    VerificarCampo(lista, ficha, "Condição de Exploração", item, [&] { ValidarCondicaoExploracao(GetCondicaoExploracao()); });
    // Abroad properties skip the KLT check entirely.
    if (GetPais() == RegrasAR::Brasil)
        VerificarCampo(lista, ficha, "Número do Imóvel na KLT", item, [&] { ValidarNumeroKLT(GetNumeroKLT()); });
}

// The comparison is exact, so "10 " or "010" match no listed code.
bool IdentificacaoAR::CodigoEntre(std::initializer_list<const char*> codigos) const
{
    for (const char* codigo : codigos)
        if (GetCodigo() == codigo) return true;
    return false;
}

void IdentificacaoAR::Exigir(bool informado, std::initializer_list<const char*> erro,
                             std::initializer_list<const char*> aviso, const char* mensagem) const
{
    // A filled value never raises. An empty one raises an error for a code in `erro`, otherwise a
    // warning for a code in `aviso`, and nothing for any other code.
    if (informado) return;
    if (CodigoEntre(erro)) throw EErroKiru(mensagem);
    if (CodigoEntre(aviso)) throw EAvisoKiru(mensagem);
}
