#pragma once
// The small declaration of the delivery-file tests and of their golden files
// (tests/fixtures/exchange, rewritten only by tools/atualizar-fixtures.sh): address, one
// legal-entity income, one dependant, one asset (a different value with cents in each year), filled
// through the facade.

#include <memory>
#include <string>

#include "model/bens/Bem.h"
#include "model/dependentes/Dependente.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/identificacao/Contribuinte.h"
#include "model/rendpj/RendPJ.h"
#include "model/util/Datas.h"
#include "tests/apoio/DeclaracaoDisco.h"

namespace DeclaracaoEntrega {

inline const std::string Cpf = "11144477735";

inline IdDeclaracaoPtr Preencher(IFachadaKIRU& fachada, bool completa, double retido = 300.25)
{
    IdDeclaracaoPtr id = DeclaracaoDisco::Chave(Cpf, "JOSÉ DA CONCEIÇÃO", completa);
    fachada.RecuperarDeclaracao(id);
    Contribuinte* c = fachada.RecuperarContribuinte(id);
    Endereco& e = c->GetEndereco();
    e.SetLogradouro("Avenida São João");
    e.SetNumero("100");
    e.SetUF(ElementoTabela("SP", "SAO PAULO"));
    e.SetMunicipio(ElementoTabela("7107", "SAO PAULO"));
    double nascimento = 0;
    Datas::Codificar(1960, 7, 15, nascimento);
    c->SetDataNascimento(nascimento);
    fachada.SalvarContribuinte(id);
    auto rend = std::make_unique<RendPJ>();
    rend->SetCGCCPF("12345678000195");
    rend->SetNomeFontePagadora("Padaria Pão Quente");
    rend->SetRendimentoPJ(24000.50);
    rend->SetImpostoRetidoFonte(retido);
    fachada.IncluirRendimentoPJ(id, std::move(rend), false);
    fachada.SalvarRendimentosPJ(id, false);
    auto dependente = std::make_unique<Dependente>();
    dependente->SetNome("Maria");
    dependente->SetCodigo("21");
    fachada.IncluirDependente(id, std::move(dependente));
    fachada.SalvarDependentes(id);
    auto bem = std::make_unique<Bem>();
    bem->SetCodigo("11");
    bem->SetDiscriminacao("\"Casa\" na praia");
    bem->SetValorAnoAnterior(48250.37);
    bem->SetValorAnoAtual(51730.09);
    fachada.IncluirBem(id, std::move(bem));
    fachada.SalvarBens(id);
    return id;
}

}  // namespace DeclaracaoEntrega
