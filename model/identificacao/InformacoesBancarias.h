#pragma once
// The bank account for the refund or the automatic debit of the quotas; held by the declaration.

#include <string>

#include "model/comum/Campos.h"

class InformacoesBancarias {
public:
    void Limpar() { *this = InformacoesBancarias(); }

    KIRU_CAMPO(std::string, CodigoBanco)
    KIRU_CAMPO(std::string, CodigoAgencia)
    KIRU_CAMPO(std::string, DVAgencia)
    KIRU_CAMPO(std::string, ContaCorrente)
    KIRU_CAMPO(std::string, DVContaCorrente)
};
