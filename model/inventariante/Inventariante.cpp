/*
 * Stores the administrator's CPF without its mask and checks the CPF and name, mapping validator
 * failures to model exceptions. VerificarPendencias reports each check through VerificarCampo on
 * sheet Ficha, as item 0.
 */
#include "model/inventariante/Inventariante.h"

#include "model/comum/Conversao.h"
#include "model/comum/Validador.h"
#include "model/texto/Utf8.h"
#include "model/util/TClasseStr.h"

void Inventariante::SetCPFInventariante(const std::string& cpf)
{
    CPFInventariante_ = TClasseStr::RemoverMascara(cpf);
}

void Inventariante::ValidarCPFInventariante(const std::string& cpf)
{
    ConverterErro<ECpfInvalido>([&] { Validador::ValidarCPF(cpf); });
}

void Inventariante::ValidarNomeInventariante(const std::string& nome) const
{
    // The name check reads the stored CPF, not one being entered, so whether a blank name fails
    // depends on the CPF already set.
    if (Utf8::Aparar(GetCPFInventariante()).empty()) return;
    if (Utf8::Aparar(nome).empty()) throw EErroKiru("Falta nome do inventariante");
    ConverterErro<ENomeInvalido>([&] { Validador::ValidarNome(nome); });
}

void Inventariante::VerificarPendencias(ListaPendencias& lista) const
{
    // Any one filled field runs both checks. An address alone still runs the CPF check, while the
    // name check then passes because no CPF is stored.
    if (GetCPFInventariante().empty() && GetNomeInventariante().empty() && GetEndInventariante().empty()) return;
    VerificarCampo(lista, Ficha, "N.º do CPF do Inventariante", 0, [&] { ValidarCPFInventariante(GetCPFInventariante()); });
    VerificarCampo(lista, Ficha, "Nome do Inventariante", 0, [&] { ValidarNomeInventariante(GetNomeInventariante()); });
}
