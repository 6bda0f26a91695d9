#pragma once
// One entry of the sheets of taxable income received from legal entities, by the titular or by
// the dependants: the payer (a CNPJ or a CPF) and the amounts received from it.

#include <cstdint>
#include <string>

#include "model/comum/Campos.h"
#include "model/pendencias/Pendencia.h"

class RendPJ {
public:
    static constexpr const char* FichaTitular = "Rendimentos Tributáveis Recebidos de PJ pelo Titular";
    static constexpr const char* FichaDependentes = "Rendimentos Tributáveis Recebidos de PJ pelos Dependentes";
    static constexpr const char* CampoNomeFonte = "Nome da Fonte Pagadora";

    // The payer's number must be a valid CPF (11 characters) or CNPJ (14).
    static void ValidarCGCCPF(const std::string& numero);
    // A blank CPF is a warning; an invalid one an error with the check's message.
    static void ValidarCpfBeneficiario(const std::string& cpf);

    // Appends the entry's pending items; `completa` is the declaration's full-model flag.
    void VerificarPendencias(ListaPendencias& lista, int32_t item, bool completa) const;

    // The mask ("/", ".", "-", "_") is removed, then the text is cut to 14 (11) characters.
    void SetCGCCPF(const std::string& numero);
    void SetCpfBeneficiario(const std::string& cpf);
    // Masked as a CPF with 11 characters, as a CNPJ with 14, otherwise as stored.
    std::string GetCGCCPFFormatado() const;

    KIRU_CAMPO_LEITURA(std::string, CGCCPF)
    KIRU_CAMPO(std::string, NomeFontePagadora)
    KIRU_CAMPO(double, RendimentoPJ)
    KIRU_CAMPO(double, ImpostoRetidoFonte)
    KIRU_CAMPO(double, DecimoTerceiro)
    KIRU_CAMPO(double, PrevidenciaOficial)
    KIRU_CAMPO(bool, EhDependente)
    KIRU_CAMPO_LEITURA(std::string, CpfBeneficiario)
};
