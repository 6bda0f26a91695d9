#pragma once
// One row of a code/description reference table. Also the value of every coded field of an
// entity: the entity keeps its own row with the chosen code and description.

#include <string>

class ElementoTabela {
public:
    ElementoTabela() = default;
    ElementoTabela(std::string codigo, std::string descricao);
    virtual ~ElementoTabela() = default;
    ElementoTabela(const ElementoTabela&) = default;
    ElementoTabela& operator=(const ElementoTabela&) = default;
    ElementoTabela(ElementoTabela&&) = default;
    ElementoTabela& operator=(ElementoTabela&&) = default;

    const std::string& GetCodigo() const { return codigo_; }
    void SetCodigo(const std::string& valor) { codigo_ = valor; }
    const std::string& GetDescricao() const { return descricao_; }
    void SetDescricao(const std::string& valor) { descricao_ = valor; }

private:
    std::string codigo_;
    std::string descricao_;
};
