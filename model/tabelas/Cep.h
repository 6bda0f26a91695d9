/*
 * Holds three strings filled from one postcode-table line: the municipality code and the first and
 * last postcode of the range. Nothing checks the values that are set.
 */
#pragma once
// One postcode range of a municipality (eight-digit texts, both ends included).

#include <string>

class Cep {
public:
    const std::string& GetCodigoMunicipio() const { return codigoMunicipio_; }
    void SetCodigoMunicipio(const std::string& valor) { codigoMunicipio_ = valor; }
    const std::string& GetCepInicial() const { return cepInicial_; }
    void SetCepInicial(const std::string& valor) { cepInicial_ = valor; }
    const std::string& GetCepFinal() const { return cepFinal_; }
    void SetCepFinal(const std::string& valor) { cepFinal_ = valor; }

private:
    std::string codigoMunicipio_;
    std::string cepInicial_;
    std::string cepFinal_;
};
