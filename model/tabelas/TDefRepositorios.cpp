/*
 * Parses the layout strings of the reference-table files. Each layout holds the table name and
 * then the width of each field. The helpers read the name, count the fields and turn a width text
 * into an int. LerCampo uses an offset vector built from those widths to cut one field out of a
 * fixed-width data line and drop its trailing blanks.
 */
#include "model/tabelas/TDefRepositorios.h"

#include <cassert>
#include <cstdint>
#include <cstring>

namespace {

// Indexed by the Tabela enumerators, so the order here must match the enum. For example,
// "UFs,2,20" is a 2-character code followed by a 20-character description.
constexpr std::string_view kDefinicoes[TDefRepositorios::QuantidadeTabelas] = {
    "UFs,2,20",
    "NaturezaOcupacao,2,117",
    "Representacoes,3,25,25,40",
    "OcupPrincipal1,2,100",
    "OcupPrincipal2,2,3,140",
    "Dependencias,2,120",
    "TipoBens,2,120",
    "TipoDivida,2,60",
    "TipoPagamentos,2,90",
    "TipoAtividadesRurais,2,140",
    "CondicoesExploracao,1,60",
    "Bancos,3,60",
    "TipoBensAR,2,120",
    "Paises,3,42",
    "Municipios,4,56",
    "TipoLogradouros,15,1",
    "Ceps,4,8,8",
};

// Only the space counts as a blank; a tab is kept.
bool EhBranco(char c) { return c == ' '; }

// The n-th comma-separated field (1-based); empty past the last one.
std::string_view Campo(std::string_view definicao, int n)
{
    size_t inicio = 0;
    // Skips n−1 commas: Campo("Ceps,4,8,8", 3) returns "8", and n = 1 returns the name.
    for (int i = 1; i < n; ++i) {
        const size_t virgula = definicao.find(',', inicio);
        if (virgula == std::string_view::npos)
            return {};
        inicio = virgula + 1;
    }
    const size_t fim = definicao.find(',', inicio);
    // The last field runs to the end of the text.
    return definicao.substr(inicio, fim == std::string_view::npos ? std::string_view::npos : fim - inicio);
}

std::string_view SemBrancos(std::string_view texto)
{
    // Blanks are trimmed from both ends.
    while (!texto.empty() && EhBranco(texto.front()))
        texto.remove_prefix(1);
    while (!texto.empty() && EhBranco(texto.back()))
        texto.remove_suffix(1);
    return texto;
}

} // namespace

std::string_view TDefRepositorios::GetDefinicao(int tabela)
{
    // tabela outside 0–16 fails the assert.
    assert(tabela >= 0 && tabela < QuantidadeTabelas);
    return kDefinicoes[tabela];
}

std::string TDefRepositorios::GetNomeRepositorio(std::string_view definicao)
{
    return std::string(SemBrancos(Campo(definicao, 1)));
}

std::string TDefRepositorios::GetNomeArquivo(int tabela)
{
    // For example, Paises gives "Paises.txt".
    return GetNomeRepositorio(GetDefinicao(tabela)) + ".txt";
}

int TDefRepositorios::GetNumeroCampos(std::string_view definicao)
{
    // Counts commas plus one: "UFs,2,20" gives 3.
    int n = 1;
    for (char c : definicao)
        if (c == ',')
            ++n;
    return n;
}

int TDefRepositorios::GetTamanhoCampo(std::string_view definicao, int campo)
{
    // Field 1 is the name, so it has no width and gives 0.
    if (campo < 2 || campo > GetNumeroCampos(definicao))
        return 0;
    const std::string_view texto = SemBrancos(Campo(definicao, campo));
    // More than six digits gives 0, so the value always fits an int.
    if (texto.empty() || texto.size() > 6)
        return 0;
    int tamanho = 0;
    for (char c : texto) {
        if (c < '0' || c > '9')
            return 0;
        tamanho = tamanho * 10 + (c - '0');
    }
    return tamanho;
}

std::string_view TDefRepositorios::LerCampo(std::string_view linha, const std::vector<int>& deslocamentos,
                                            int campo)
{
    // Field n needs offsets n−1 and n, so the last field readable is one less than the vector's
    // size.
    if (campo < 2 || static_cast<size_t>(campo) >= deslocamentos.size())
        return {};
    // With offsets [0, 0, 2, 22], field 3 spans characters 2 to 21.
    const size_t inicio = static_cast<size_t>(deslocamentos[campo - 1]);
    const size_t fim = static_cast<size_t>(deslocamentos[campo]);
    // A line that ends before the field starts gives an empty field.
    if (inicio >= linha.size())
        return {};
    // substr stops at the end of the line, so a field cut short reads as if it were padded.
    std::string_view valor = linha.substr(inicio, fim - inicio);
    // Wide fields are mostly blanks: drop them eight at a time first.
    constexpr uint64_t kOitoBrancos = 0x2020202020202020ULL;
    uint64_t oito;
    // memcpy reads the eight trailing bytes whatever their alignment; the comparison works in
    // either byte order because all eight bytes are equal.
    while (valor.size() >= 8 && (std::memcpy(&oito, valor.data() + valor.size() - 8, 8), oito == kOitoBrancos))
        valor.remove_suffix(8);
    while (!valor.empty() && EhBranco(valor.back()))
        valor.remove_suffix(1);
    return valor;
}
