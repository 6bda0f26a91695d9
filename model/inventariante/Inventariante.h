#pragma once
// The administrator of the estate of a deceased person (sheet "Espólio"): CPF, name and address.

#include <string>

#include "model/comum/Campos.h"
#include "model/pendencias/Pendencia.h"

class Inventariante {
public:
    static constexpr const char* Ficha = "Espólio";

    static void ValidarCPFInventariante(const std::string& cpf);
    // Required only when a CPF is stored.
    void ValidarNomeInventariante(const std::string& nome) const;
    // Nothing is examined for an empty record.
    void VerificarPendencias(ListaPendencias& lista) const;

    KIRU_CAMPO_LEITURA(std::string, CPFInventariante)
    // The mask is removed.
    void SetCPFInventariante(const std::string& cpf);
    KIRU_CAMPO(std::string, NomeInventariante)
    KIRU_CAMPO(std::string, EndInventariante)
};
