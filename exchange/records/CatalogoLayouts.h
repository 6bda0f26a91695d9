#pragma once
// The record layouts of the declaration-related files as tables of fields. Each table is
// the body of one (file kind, record type); the record classes add the common fields.

#include <span>
#include <string>

struct CampoLayout {
    const char* Nome;
    const char* Especificacao;
    bool Chave = false;
};

using Layout = std::span<const CampoLayout>;

class CatalogoLayouts {
public:
    // File kinds.
    static constexpr int Declaracao = 1;
    static constexpr int CarneLeao = 2;
    static constexpr int Volo = 4;
    static constexpr int AnoAnterior = 5;
    static constexpr int Recibo = 6;
    static constexpr int AtividadeRural = 8;
    static constexpr int Gateway = 9;
    static constexpr int Recepcao = 10;

    // The body of a record type of the declaration file (header "KI" without its control);
    // false when the type has no body there.
    static bool CorpoDeclaracao(const std::string& tipo, Layout& corpo);
    static bool CorpoAnoAnterior(const std::string& tipo, Layout& corpo);
    static bool CorpoRecibo(const std::string& tipo, Layout& corpo);
    // Whole layouts of one-record kinds.
    static Layout LayoutGateway();
    static Layout LayoutRecepcao();
    // The monthly-tax program's export file (one layout for every record id).
    static Layout LayoutCarneLeao();
    // The rural cash-book program's export file (Brazil and abroad records alike).
    static Layout LayoutAtividadeRural();
    // Records 70 to 78 and the currency-variation export header "DA" (without its control).
    static bool CorpoVariacaoCambial(const std::string& tipo, Layout& corpo);
    static constexpr const char* TipoCabecalhoVariacaoCambial = "DA";
    // The capital-gains program's export file: header "VO" and records 16, 60 to 66 (bodies
    // without the common prefix and control).
    static bool CorpoVolo(const std::string& tipo, Layout& corpo);
    static constexpr const char* TipoCabecalhoVolo = "VO";

    // Every record type of each kind, in catalogue order, for tests and tools.
    static std::span<const char* const> TiposDeclaracao();
    static std::span<const char* const> TiposAnoAnterior();
    static std::span<const char* const> TiposRecibo();
    static std::span<const char* const> TiposVariacaoCambial();
    static std::span<const char* const> TiposVolo();
};
