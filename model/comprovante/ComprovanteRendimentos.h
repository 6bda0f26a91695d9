#pragma once
// One income statement issued by a paying company or person, typed in the wizard and carried
// into the open declaration: the income-from-legal-entities list, the exempt and exclusive
// sheets and the payments (full model), or the other-income-and-tax-paid record (simplified).
// Every transfer adds to what the sheets hold.
//
// The new values of every sheet are computed first and written afterwards, sheet by sheet; a
// failure part-way raises EErroKiru naming the sheets already changed.

#include <functional>
#include <string>
#include <vector>

#include "model/comum/Campos.h"
#include "model/comum/IdDeclaracao.h"

class IFachadaKIRU;

class ComprovanteRendimentos {
public:
    static constexpr const char* MensagemIncompleto = "Os dados não foram transportados por completo. Fichas alteradas: ";

    // Full or simplified model by the key; a null key does nothing.
    void Transportar(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id) const;
    void TransportarCompleta(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id) const;
    void TransportarSimplificada(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id) const;

    // The payer's name, number, income, official pension, withheld tax or 13th salary is given.
    bool TemDadosFonte() const;
    // " Diárias e ajuda de custo" when there are per-diem allowances, else "".
    std::string DescreverIsentos() const;
    // The seven exempt amounts.
    double SomarIsentos() const;
    // A private-pension amount without its type (the wizard refuses to finish).
    bool FaltaTipoDeducao() const;

    KIRU_CAMPO(bool, Dependente)
    KIRU_CAMPO(std::string, NomeFonte)
    KIRU_CAMPO(std::string, NIFonte)
    KIRU_CAMPO(std::string, CpfDependente)
    KIRU_CAMPO(double, TotalRendimentos)
    KIRU_CAMPO(double, PrevidenciaOficial)
    KIRU_CAMPO(double, PrevidenciaPrivada)
    KIRU_CAMPO(std::string, CodigoPrevidenciaPrivada)  // "13", "14" or ""
    KIRU_CAMPO(double, PensaoAlimenticia)
    KIRU_CAMPO(double, ImpostoRetido)
    KIRU_CAMPO(double, IsentoAposentadoria)
    KIRU_CAMPO(double, DiariasAjudaCusto)
    KIRU_CAMPO(double, PensaoMolestiaGrave)
    KIRU_CAMPO(double, LucrosDividendos)
    KIRU_CAMPO(double, ValoresMicroEmpresa)
    KIRU_CAMPO(double, Indenizacoes)
    KIRU_CAMPO(double, OutrosIsentos)
    KIRU_CAMPO(std::string, DescricaoIsentos)
    KIRU_CAMPO(double, DecimoTerceiro)
    KIRU_CAMPO(double, OutrosExclusivos)
    KIRU_CAMPO(std::string, DescricaoExclusivos)

private:
    struct Passo {
        std::string ficha;
        std::function<void()> gravar;
    };
    void IncluirRendimentoPJ(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id, bool completa,
                             std::vector<Passo>& passos) const;
    static void Executar(const std::vector<Passo>& passos);
};
