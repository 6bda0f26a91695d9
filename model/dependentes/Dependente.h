#pragma once
// One dependant of the sheet "Dependentes". Its key (ChaveBeneficiario) is the order number the
// list gave it; education payments of codes 03 and 04 point to it.

#include <cstdint>
#include <string>

#include "model/comum/Campos.h"
#include "model/pendencias/Pendencia.h"
#include "model/util/Datas.h"

class Dependente {
public:
    static constexpr const char* Ficha = "Dependentes";
    static constexpr const char* CampoNome = "Nome do Dependente";

    // The code must be a row of table Dependencias.
    static void ValidarCodigo(const std::string& codigo);
    static void ValidarNome(const std::string& nome);
    static void ValidarDataNascimento(const std::string& data);
    static void ValidarCPF(const std::string& cpf);

    // Appends the dependant's pending items (at most four, always in the same order).
    void VerificarPendencias(ListaPendencias& lista, int32_t item) const;

    KIRU_CAMPO(int32_t, ChaveBeneficiario)
    KIRU_CAMPO(std::string, Codigo)
    KIRU_CAMPO(std::string, CPF)
    KIRU_CAMPO(std::string, Nome)
    KIRU_CAMPO(double, DataNascimento, DataVazia)
};
