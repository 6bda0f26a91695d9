/*
 * Validates and formats one legal-entity income entry. Setters strip the mask and cut the text to
 * the field width before storing it. The pending sweep picks the sheet by the dependant flag and
 * checks the beneficiary CPF for dependants. It then runs, in order, the payer number and name
 * rules, the missing-values rule and the sign checks.
 */
#include "model/rendpj/RendPJ.h"

#include "model/comum/Conversao.h"
#include "model/comum/Validador.h"
#include "model/comum/VerificarValorPositivo.h"
#include "model/erros/Excecoes.h"
#include "model/texto/Utf8.h"
#include "model/util/Formatador.h"
#include "model/util/TClasseStr.h"

namespace {
const char* const CampoNumero = "CNPJ/CPF da Principal Fonte Pagadora";
const char* const NumeroInvalido = "CNPJ/CPF da fonte pagadora em branco ou inválido";
}  // namespace

void RendPJ::ValidarCGCCPF(const std::string& numero)
{
    SubstituirErro<EInvalido>(std::string(NumeroInvalido) + ".", [&] { Validador::ValidarNI(numero); });
}

void RendPJ::ValidarCpfBeneficiario(const std::string& cpf)
{
    if (Utf8::Aparar(cpf).empty()) throw EAvisoKiru("Número de inscrição no CPF em branco");
    ConverterErro<ECpfInvalido>([&] { Validador::ValidarCPF(cpf); });
}

void RendPJ::SetCGCCPF(const std::string& numero)
{
    // Example: a masked CNPJ of 18 characters keeps its 14 digits, and a longer unmasked text
    // keeps only its first 14 characters.
    CGCCPF_ = Utf8::Cortar(TClasseStr::RemoverMascara(numero), 14);
}

void RendPJ::SetCpfBeneficiario(const std::string& cpf)
{
    CpfBeneficiario_ = Utf8::Cortar(TClasseStr::RemoverMascara(cpf), 11);
}

std::string RendPJ::GetCGCCPFFormatado() const
{
    // Counts characters, not bytes: an 11-character number is masked as a CPF and a 14-character
    // one as a CNPJ, while any other length comes back as stored.
    const size_t tamanho = Utf8::Comprimento(CGCCPF_);
    if (tamanho == 11) return Formatador::FormatarCpf(CGCCPF_);
    if (tamanho == 14) return Formatador::FormatarCnpj(CGCCPF_);
    return CGCCPF_;
}

void RendPJ::VerificarPendencias(ListaPendencias& lista, int32_t item, bool completa) const
{
    const std::string ficha = EhDependente_ ? FichaDependentes : FichaTitular;

    if (EhDependente_)
        VerificarCampo(lista, ficha, "CPF do dependente", item, [&] { ValidarCpfBeneficiario(CpfBeneficiario_); });

    bool numeroValido = true;
    // Only validity matters here; the check's own message is dropped in favour of the messages
    // below.
    try {
        ValidarCGCCPF(CGCCPF_);
    } catch (const Ekiru&) {
        numeroValido = false;
    }
    // A valid number only needs the name. An invalid number yields one item, whose first argument
    // and message depend first on withheld tax, then on whether a name is present.
    if (numeroValido) {
        if (NomeFontePagadora_.empty())
            lista.push_back(Pendencia::CreateComMensagem(false, ficha, CampoNomeFonte,
                                                         "Nome da Fonte Pagadora ausente", item));
    } else if (ImpostoRetidoFonte_ != 0) {
        lista.push_back(Pendencia::CreateComMensagem(true, ficha, CampoNumero, NumeroInvalido, item));
    } else if (!NomeFontePagadora_.empty()) {
        lista.push_back(Pendencia::CreateComMensagem(false, ficha, CampoNumero, std::string(NumeroInvalido) + ".", item));
    } else {
        lista.push_back(Pendencia::CreateComMensagem(
            true, ficha, CampoNumero, "Nome da fonte pagadora ausente e CNPJ/CPF em branco ou inválido", item));
    }

    // The simplified model ignores previdência and the thirteenth salary, so a simplified entry
    // holding only DecimoTerceiro 500 still counts as having no values.
    const bool semValores = completa ? RendimentoPJ_ == 0 && PrevidenciaOficial_ == 0 && ImpostoRetidoFonte_ == 0 &&
                                           DecimoTerceiro_ == 0
                                     : RendimentoPJ_ == 0 && ImpostoRetidoFonte_ == 0;
    if (semValores)
        lista.push_back(Pendencia::CreateComMensagem(true, ficha, "Rendimento Tributável recebido",
                                                     "Faltam valores na ficha Rend. Tributáveis recebidos de PJ", item));

    VerificarValorPositivo(lista, ficha, "Rendimento Tributável recebido", item, RendimentoPJ_);
    VerificarValorPositivo(lista, ficha, "Imposto Retido na Fonte", item, ImpostoRetidoFonte_);
    VerificarValorPositivo(lista, ficha, "Décimo Terceiro", item, DecimoTerceiro_);
    VerificarValorPositivo(lista, ficha, "Previdencia Oficial", item, PrevidenciaOficial_);
}
