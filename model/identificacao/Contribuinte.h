#pragma once
// The declarant's identification beyond the key: birth date, voter title, occupation nature and
// main occupation, address and spouse. One record per declaration, held by the store's cache;
// callers edit it in place (GetEndereco, GetConjuge) and save it through the registry.

#include <string>

#include "model/comum/Campos.h"
#include "model/conjuge/Conjuge.h"
#include "model/identificacao/Endereco.h"
#include "model/pendencias/Pendencia.h"
#include "model/tabelas/ElementoTabela.h"
#include "model/util/Datas.h"

class Contribuinte {
public:
    static constexpr const char* Ficha = "Identificação do Contribuinte";
    // The occupation nature of the estate of a deceased person.
    static constexpr const char* NaturezaEspolio = "81";

    static void ValidarDataNascimento(const std::string& data);
    // A warning (EAvisoKiru), an empty title included.
    static void ValidarTituloEleitoral(const std::string& titulo);
    // The estate nature raises ENaturezaOcupacaoEspolio, which the form shows as information.
    static void ValidarNaturezaOcupacao(const std::string& codigo);
    static void ValidarOcupacaoPrincipal(const std::string& ocupacao, const std::string& natureza);
    // Padded with zeros to three characters (not trimmed), then looked up in table Paises.
    static void ValidarCodigoPaisEndereco(const std::string& codigo);

    void VerificarPendencias(ListaPendencias& lista) const;

    KIRU_CAMPO(double, DataNascimento, DataVazia)
    KIRU_CAMPO(std::string, TituloEleitoral)
    KIRU_CAMPO(ElementoTabela, NaturezaOcupacao)
    KIRU_CAMPO(ElementoTabela, OcupacaoPrincipal)
    KIRU_CAMPO(Endereco, Endereco)
    KIRU_CAMPO(Conjuge, Conjuge)
    Endereco& GetEndereco() { return Endereco_; }
    Conjuge& GetConjuge() { return Conjuge_; }
};
