#pragma once
// The taxpayer's address and contacts, in Brazil (TipoEndereco 0: street type, state,
// municipality, postcode) or abroad (1: city, representation abroad, country).

#include <string>

#include "model/comum/Campos.h"
#include "model/pendencias/Pendencia.h"
#include "model/tabelas/ElementoTabela.h"

class Endereco {
public:
    static void ValidarCEP(const std::string& cep);
    // Nothing for an empty postcode.
    static void ValidarCEPMunicipio(const std::string& cep, const std::string& codigoMunicipio);
    // Warnings (EAvisoKiru): the international dialling code abroad, the area code in Brazil.
    void ValidarDDDFone(const std::string& codigo) const;
    void ValidarDDDFax(const std::string& codigo) const;
    // Nothing for an empty address.
    static void ValidarEmail(const std::string& email);
    static void ValidarUF(const std::string& codigo);
    static void ValidarCodigoExterior(const std::string& codigo);
    // Trimmed and padded with zeros to three characters, then looked up in table Paises.
    static void ValidarCodigoPais(const std::string& codigo);

    // Four or more equal consecutive characters that are not digits.
    static bool TemCaracteresRepetidos(const std::string& texto);

    bool EhExterior() const { return GetTipoEndereco() == 1; }
    void VerificarPendencias(ListaPendencias& lista) const;

    KIRU_CAMPO(std::string, Logradouro)
    KIRU_CAMPO(std::string, Numero)
    KIRU_CAMPO(std::string, Complemento)
    KIRU_CAMPO(std::string, Bairro)
    KIRU_CAMPO_LEITURA(std::string, CEP)
    // Cut to 9 characters abroad, 8 in Brazil.
    void SetCEP(const std::string& cep);
    KIRU_CAMPO(std::string, Cidade)
    KIRU_CAMPO(std::string, DDDFone)
    KIRU_CAMPO(std::string, NumeroFone)
    KIRU_CAMPO(std::string, DDDFax)
    KIRU_CAMPO(std::string, NumeroFax)
    KIRU_CAMPO_LEITURA(std::string, Email)
    // An empty address also clears the consent to be contacted by e-mail.
    void SetEmail(const std::string& email);
    KIRU_CAMPO(bool, ContactarViaEmail)
    KIRU_CAMPO(ElementoTabela, UF)
    KIRU_CAMPO(ElementoTabela, Municipio)
    KIRU_CAMPO(std::string, CodigoExterior)
    KIRU_CAMPO(std::string, CodigoPais)
    KIRU_CAMPO(std::string, TipoLogradouro)
    KIRU_CAMPO_LEITURA(int, TipoEndereco)
    // A value above 1 is stored as 0.
    void SetTipoEndereco(int tipo);
};
