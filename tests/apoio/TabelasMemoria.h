#pragma once
// Reference tables held in memory for the tests: the single CadastroTabelas is created over
// them for the object's lifetime. Every table starts empty; fill the ones a test needs.
//
//   TabelasMemoria tabelas;
//   tabelas.Linhas(TDefRepositorios::TipoBens, {{"11", "Casa"}, {"61", "Conta no Brasil"}});

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/tabelas/CadastroTabelas.h"
#include "model/tabelas/TDefRepositorios.h"

struct GrupoOcupacao {
    std::string codigo;
    std::vector<std::pair<std::string, std::string>> ocupacoes;  // code, description
};

class TabelasMemoria {
public:
    TabelasMemoria();
    ~TabelasMemoria();
    TabelasMemoria(const TabelasMemoria&) = delete;
    TabelasMemoria& operator=(const TabelasMemoria&) = delete;

    // Rows of a code/description table (code, description).
    void Linhas(TDefRepositorios::Tabela tabela, const std::vector<std::pair<std::string, std::string>>& linhas);
    void Ocupacoes(const std::vector<GrupoOcupacao>& grupos);
    // Postcode ranges: municipality code, first and last postcode.
    void Ceps(const std::vector<std::vector<std::string>>& faixas);
    void Representacoes(const std::vector<std::string>& codigos);

    class Repositorio;

private:
    std::shared_ptr<Repositorio> repositorio_;
};
