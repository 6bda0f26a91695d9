/*
 * Validates one payment or donation and lists its pending items. The beneficiary's number is
 * checked according to the payment's code, and the declarant's CPF, held on each payment, is
 * refused as beneficiary. VerificarPendencias checks the code, then the beneficiary under a single
 * try, then the dependant link, the amount and the reimbursed part against the amount. It ends by
 * handing both values to VerificarValorPositivo, and each finding carries the sheet, field and
 * item.
 */
#include "model/pagamentos/Pagamento.h"

#include "model/comum/Conversao.h"
#include "model/comum/Validador.h"
#include "model/comum/VerificarValorPositivo.h"
#include "model/erros/Excecoes.h"
#include "model/texto/Numeros.h"
#include "model/texto/Utf8.h"
#include "model/util/TClasseStr.h"

namespace {

const char* const MensagemNIMalha =
    "Número de inscrição no CNPJ/CPF do beneficiário em branco ou inválido. A ausência ou a informação incorreta "
    "do CPF/CNPJ do beneficiário de despesas efetuadas no Brasil pode reter sua declaração em malha.";
const char* const MensagemNI = "Número de inscrição no CNPJ/CPF do beneficiário em branco ou inválido.";
const char* const MensagemBeneficiario = "Nome do beneficiário não preenchido  e CNPJ/CPF inválido.";
const char* const MensagemDeclarante = "Numero de inscrição no CPF do beneficiário não pode ser o mesmo do declarante";
const char* const MensagemValorDedutivel = "Valor Reembolsado ou Parcela Não Dedutível maior que valor pago";

const char* const CampoValorPago = "Valor do Pagamento ou Doação";
const char* const CampoValorDedutivel = "Valor da parcela não dedutível ou reemboldada";

// Codes whose reimbursed part is compared with the amount paid (a substring test).
const std::string CodigosComReembolso = "01_02_03_04_05_06_07_08_09_10_11_12_16";

}  // namespace

void Pagamento::SetNIBeneficiario(const std::string& valor)
{
    NIBeneficiario_ = TClasseStr::RemoverMascara(valor);
}

void Pagamento::ValidarCodigo(const std::string& codigo)
{
    ValidarCodigoTabela(codigo, &CadastroTabelas::RecuperarTipoPagamentos, "Código de pagamentos e doações em branco ou inválido");
}

void Pagamento::ValidarNome(const std::string& nome)
{
    if (Utf8::Aparar(nome).empty()) throw EAvisoKiru("Nome do Beneficiário ausente");
}

void Pagamento::ValidarNumeroNI(const std::string& ni) const
{
    // A code that is not a whole number gets no number check.
    long long codigo = 0;
    // Example: code " 07" trims to 7 and takes the malha message; "13" takes the plain one. Codes
    // 2, 4, 6, 8 and 10, and any code of 0 or below, get no number check.
    if (Numeros::LerInteiro(Utf8::Aparar(Codigo_), codigo)) {
        const bool malha = codigo == 1 || codigo == 3 || codigo == 5 || codigo == 7 || codigo == 9 || codigo == 11;
        if (malha)
            SubstituirErro<ENIInvalido, EAvisoKiru>(MensagemNIMalha, [&] { Validador::ValidarNI(ni); });
        else if (codigo > 11)
            SubstituirErro<ENIInvalido, EAvisoKiru>(MensagemNI, [&] { Validador::ValidarNI(ni); });
    }
}

void Pagamento::ValidarNIBeneficiario(const std::string& ni) const
{
    ValidarNumeroNI(ni);
    // The number check runs first, so an invalid number raises its own exception before the
    // declarant comparison is reached.
    if (ni == CPFDeclarante_) throw EErroKiru(MensagemDeclarante);
}

void Pagamento::ValidarBeneficiario() const
{
    // A named beneficiary needs no number here. A nameless one must have a number that passes
    // ValidarNIBeneficiario, and a failure there goes through SubstituirErro with
    // MensagemBeneficiario.
    if (!Nome_.empty()) return;
    if (NIBeneficiario_.empty()) throw EErroKiru(MensagemBeneficiario);
    SubstituirErro<Ekiru>(MensagemBeneficiario, [&] { ValidarNIBeneficiario(NIBeneficiario_); });
}

void Pagamento::ValidarValorDedutivel(double valor) const
{
    // Equal values pass: 100 paid with 100 reimbursed is allowed.
    if (valor > ValorPago_) throw EErroKiru(MensagemValorDedutivel);
}

void Pagamento::VerificarPendencias(ListaPendencias& lista, int32_t item) const
{
    VerificarCampoComMensagem(lista, Ficha, "Código do Pagamento", item, "Código de pagamentos e doações em branco ou inválido",
                              [&] { ValidarCodigo(Codigo_); });

    // One guard for the beneficiary: the first failure ends it, labelled with the field checked.
    std::string_view campo = CampoNome;
    try {
        ValidarBeneficiario();
        // Without a name, this is reached only when the number passed ValidarBeneficiario, so such
        // a payment still gets the missing-name warning here.
        ValidarNome(Nome_);
        // From here, a failure is labelled with the number field; failures in the two calls above
        // keep the name label.
        campo = "CPF/CNPJ do Beneficiário";
        ValidarNumeroNI(NIBeneficiario_);
        // ValidarNIBeneficiario's error, reported without raising: a sweep may meet it on every payment.
        if (NIBeneficiario_ == CPFDeclarante_)
            lista.push_back(Pendencia::CreateComMensagem(true, Ficha, campo, MensagemDeclarante, item));
    } catch (const Ekiru& e) {
        lista.push_back(Pendencia::Create(&e, Ficha, campo, item));
    }

    const bool educacaoDeBeneficiario = Codigo_ == "05" || Codigo_ == "06" || Codigo_ == "03" || Codigo_ == "04";
    // Only the education codes need the link; other codes with key 0 add nothing.
    if (educacaoDeBeneficiario && ChaveDependente_ == 0)
        lista.push_back(Pendencia::CreateComMensagem(true, Ficha, "Nome do Dependente / Alimentando",
                                                     "Nome do Dependente/Alimentando ausente", item));
    // Only an amount of exactly zero is reported here.
    if (ValorPago_ == 0)
        lista.push_back(Pendencia::CreateComMensagem(true, Ficha, CampoValorPago, "Valor do pagamento/doação não informado", item));

    // An empty code is no code of the list (the empty text is a substring of every text).
    const std::string_view codigo = Utf8::Aparar(Codigo_);
    // Example: code "07" with 100 paid and 150 reimbursed adds the item; code "13" with the same
    // values does not.
    if (!codigo.empty() && CodigosComReembolso.find(codigo) != std::string::npos && ValorPago_ < ValorDedutivel_)
        lista.push_back(Pendencia::CreateComMensagem(true, Ficha, CampoValorDedutivel, MensagemValorDedutivel, item));

    // These run for every payment, whatever the checks above found.
    VerificarValorPositivo(lista, Ficha, CampoValorPago, item, ValorPago_);
    VerificarValorPositivo(lista, Ficha, CampoValorDedutivel, item, ValorDedutivel_);
}
