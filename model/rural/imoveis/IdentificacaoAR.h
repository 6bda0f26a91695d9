#pragma once
// One rural property explored in the base year, in Brazil or abroad.

#include <cstdint>
#include <string>

#include "model/comum/Campos.h"
#include "model/pendencias/Pendencia.h"

class IdentificacaoAR {
public:
    static constexpr const char* Ficha = "Dados e Identificação do Imóvel Explorado";
    static constexpr const char* CampoNomeImovel = "Nome do Imóvel";
    static constexpr const char* CampoLocalizacaoImovel = "Localização do Imóvel";

    // The checks that depend on the activity read the stored Codigo.
    void ValidarCodigo() const;
    void ValidarNomeImovel(const std::string& nome) const;
    void ValidarLocalizacaoImovel(const std::string& localizacao) const;
    void ValidarArea(double area) const;
    static void ValidarParticipacao(double percentual);
    // Reads the stored Participacao.
    void ValidarCondicaoExploracao(const std::string& condicao) const;
    // Eight digits whose last is the modulo-11 check digit of the seven before it (a warning).
    static void ValidarNumeroKLT(const std::string& numero);

    void VerificarPendencias(ListaPendencias& lista, int32_t item) const;

    KIRU_CAMPO(std::string, Codigo)
    KIRU_CAMPO(std::string, NomeImovel)
    KIRU_CAMPO(std::string, LocalizacaoImovel)
    KIRU_CAMPO(double, Area)
    KIRU_CAMPO(double, Participacao)
    KIRU_CAMPO(std::string, CondicaoExploracao)
    KIRU_CAMPO(std::string, NumeroKLT)
    KIRU_CAMPO(std::string, Pais)  // "Brasil" or "Exterior"

private:
    bool CodigoEntre(std::initializer_list<const char*> codigos) const;
    // Raises the message as an error for the codes of `erro`, as a warning for those of `aviso`.
    void Exigir(bool informado, std::initializer_list<const char*> erro, std::initializer_list<const char*> aviso,
                const char* mensagem) const;
};
