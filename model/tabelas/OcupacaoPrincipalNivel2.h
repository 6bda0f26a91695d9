#pragma once
// An occupation as read from its file, before it is hung under its group.

#include <string>

class OcupacaoPrincipalNivel2 {
public:
    const std::string& GetCodigoGrupo() const { return codigoGrupo_; }
    void SetCodigoGrupo(const std::string& valor) { codigoGrupo_ = valor; }
    const std::string& GetCodigo() const { return codigo_; }
    void SetCodigo(const std::string& valor) { codigo_ = valor; }
    const std::string& GetDescricao() const { return descricao_; }
    void SetDescricao(const std::string& valor) { descricao_ = valor; }

private:
    std::string codigoGrupo_;
    std::string codigo_;
    std::string descricao_;
};
