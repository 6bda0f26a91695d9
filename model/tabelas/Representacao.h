/*
 * Holds the four text fields of a representation-table line: code, country, city and the
 * representation's name. The file loader fills the city from the second data field and the country
 * from the third.
 */
#pragma once
// A Brazilian representation abroad (embassy or consulate), chosen for an address abroad.

#include <string>

class Representacao {
public:
    const std::string& GetCodigo() const { return codigo_; }
    void SetCodigo(const std::string& valor) { codigo_ = valor; }
    const std::string& GetPais() const { return pais_; }
    void SetPais(const std::string& valor) { pais_ = valor; }
    const std::string& GetCidade() const { return cidade_; }
    void SetCidade(const std::string& valor) { cidade_ = valor; }
    const std::string& GetRepresentacao() const { return representacao_; }
    void SetRepresentacao(const std::string& valor) { representacao_ = valor; }

private:
    std::string codigo_;
    std::string pais_;
    std::string cidade_;
    std::string representacao_;
};
