/*
 * DeclaracaoTeste owns a key, the model under test and in-memory tables and registries. The
 * constructor fills the key and equips the model with the registries. The builders then add
 * records to those registries under the same key, and operator-> reaches the model so its
 * computations see them.
 */
#pragma once
// A declaration of either model over in-memory registries, with short builders for the records
// the computation tests need.
//
//   DeclaracaoTeste<DeclaracaoCompleta> d;
//   d.Rendimento(30000);
//   d.Dependentes(3);
//   EXPECT_DOUBLE_EQ(d->CalcularBaseCalculo(), 26184.00);

#include <memory>
#include <string>
#include <type_traits>

#include "model/declaracao/DeclaracaoCompleta.h"
#include "model/declaracao/DeclaracaoSimplificada.h"
#include "tests/apoio/RegistrosMemoria.h"
#include "tests/apoio/TabelasMemoria.h"

template <typename Modelo>
class DeclaracaoTeste {
public:
    explicit DeclaracaoTeste(const std::string& identificador = "11144477735")
        : id(std::make_shared<IdDeclaracao>(identificador)), declaracao(id)
    {
        id->SetCPF(identificador);
        id->SetNome("JOSE DA SILVA");
        // Completeness of the key follows the model type: true only for DeclaracaoCompleta.
        id->SetCompleta(std::is_same_v<Modelo, DeclaracaoCompleta>);
        registros.Equipar(declaracao);
    }

    Modelo* operator->() { return &declaracao; }

    ::RendPJ* Rendimento(double rendimento, double retido = 0, double previdencia = 0, bool dependente = false,
                   double decimoTerceiro = 0)
    {
        auto rend = std::make_unique<::RendPJ>();
        rend->SetRendimentoPJ(rendimento);
        rend->SetImpostoRetidoFonte(retido);
        rend->SetPrevidenciaOficial(previdencia);
        rend->SetDecimoTerceiro(decimoTerceiro);
        ::RendPJ* ponteiro = rend.get();
        registros.rendPJ.Incluir(id, std::move(rend), dependente);
        return ponteiro;
    }

    void Dependentes(int quantidade)
    {
        for (int i = 0; i < quantidade; ++i) {
            auto dependente = std::make_unique<Dependente>();
            // Dependants are named FILHO 1, FILHO 2, and so on, in the order they are added.
            dependente->SetNome("FILHO " + std::to_string(i + 1));
            registros.dependentes.Incluir(id, std::move(dependente));
        }
    }

    Pagamento* Pagar(const std::string& codigo, double valor, int32_t chave = 0, double reembolso = 0)
    {
        auto pagamento = std::make_unique<Pagamento>(id->GetCPF());
        pagamento->SetCodigo(codigo);
        pagamento->SetValorPago(valor);
        pagamento->SetValorDedutivel(reembolso);
        pagamento->SetChaveDependente(chave);
        Pagamento* ponteiro = pagamento.get();
        registros.pagamentos.Incluir(id, std::move(pagamento));
        return ponteiro;
    }

    // The month of the income from individuals and abroad of one side.
    RendimentoPFExterior* Mes(int32_t mes, bool dependentes = false)
    {
        return registros.rendimentosPF.RecuperarRendimentoPFMes(id, mes, dependentes);
    }

    // Declared before id and declaracao, so tables and registries exist when the constructor
    // equips the model; id precedes declaracao, which is built from it.
    TabelasMemoria tabelas;
    RegistrosMemoria registros;
    IdDeclaracaoPtr id;
    Modelo declaracao;
};
