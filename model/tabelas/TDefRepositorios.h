#pragma once
// The layouts of the seventeen reference-table files: "Name,w1,w2,...", the table's name (its
// file name without ".txt") and the width in characters of each field in line order.

#include <string>
#include <string_view>
#include <vector>

class TDefRepositorios {
public:
    enum Tabela {
        UFs,
        NaturezaOcupacao,
        Representacoes,
        OcupPrincipal1,
        OcupPrincipal2,
        Dependencias,
        TipoBens,
        TipoDivida,
        TipoPagamentos,
        TipoAtividadesRurais,
        CondicoesExploracao,
        Bancos,
        TipoBensAR,
        Paises,
        Municipios,
        TipoLogradouros,
        Ceps,
    };
    static constexpr int QuantidadeTabelas = 17;

    // The layout text of a table; tabela must be one of the enumerators.
    static std::string_view GetDefinicao(int tabela);

    // Text before the first comma, without blanks at its ends.
    static std::string GetNomeRepositorio(std::string_view definicao);
    // The table's file name: its name followed by ".txt".
    static std::string GetNomeArquivo(int tabela);
    // Number of comma-separated fields, the name included.
    static int GetNumeroCampos(std::string_view definicao);
    // Width written in field n (field 1 is the name); a field that is not a number gives 0.
    static int GetTamanhoCampo(std::string_view definicao, int campo);

    // Field n of a data line (the first data field is field 2), trailing blanks removed.
    // deslocamentos holds one entry per field of the layout (the name's first) and one more,
    // the end of the last field; a line shorter than the layout reads as if padded with blanks.
    static std::string_view LerCampo(std::string_view linha, const std::vector<int>& deslocamentos, int campo);
};
