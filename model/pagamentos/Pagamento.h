#pragma once
// One payment or donation of the sheet "Pagamentos e Doações Efetuados". ValorDedutivel is,
// despite its name, the part reimbursed or not deductible: every total subtracts it.

#include <cstdint>
#include <string>
#include <utility>

#include "model/comum/Campos.h"
#include "model/pendencias/Pendencia.h"

class Pagamento {
public:
    static constexpr const char* Ficha = "Pagamentos e Doações Efetuados";
    static constexpr const char* CampoNome = "Nome do Beneficiário";

    // A payment always knows the declarant's CPF, to refuse the declarant as beneficiary.
    explicit Pagamento(std::string cpfDeclarante) : CPFDeclarante_(std::move(cpfDeclarante)) {}

    // The code must be a row of table TipoPagamentos.
    static void ValidarCodigo(const std::string& codigo);
    // A name of blanks only is a warning.
    static void ValidarNome(const std::string& nome);

    // The beneficiary number for the payment's current code (warnings for an invalid CPF/CNPJ,
    // an error for the declarant's own CPF).
    void ValidarNIBeneficiario(const std::string& ni) const;
    // Without a name, the number must be valid.
    void ValidarBeneficiario() const;
    // The reimbursed part may not exceed the amount paid.
    void ValidarValorDedutivel(double valor) const;

    // Appends the payment's pending items, always in the same order.
    void VerificarPendencias(ListaPendencias& lista, int32_t item) const;

    KIRU_CAMPO(std::string, CPFDeclarante)
    KIRU_CAMPO(int32_t, ChaveDependente)  // dependant (codes 03/04) or alimentando (05/06); 0 none
    KIRU_CAMPO(std::string, Nome)
    KIRU_CAMPO(std::string, Codigo)
    KIRU_CAMPO_LEITURA(std::string, NIBeneficiario)
    KIRU_CAMPO(double, ValorPago)
    KIRU_CAMPO(double, ValorDedutivel)

    // Stores the number without its mask characters ("/", ".", "-", "_").
    void SetNIBeneficiario(const std::string& valor);

private:
    // The warnings of ValidarNIBeneficiario: the number checked for the payment's code.
    void ValidarNumeroNI(const std::string& ni) const;
};
