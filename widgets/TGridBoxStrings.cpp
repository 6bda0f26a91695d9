/*
 * Keeps no list of its own: the count lives in the box's contagem_ and each item is written into
 * and read from the box's rows. Add grows the rows first and then sets the count, Insert and
 * Delete shift items one row at a time, and each change marks the box for resizing. The static
 * functions split and build the comma text that an item holds.
 */
#include "widgets/TGridBoxStrings.h"

#include "model/erros/Excecoes.h"
#include "widgets/TCustomGridBox.h"

namespace {

bool EhBranco(char c)
{
    // The cast keeps bytes 128 and above, such as UTF-8 letters, from counting as blanks. NUL is
    // excluded.
    return static_cast<unsigned char>(c) <= ' ' && c != '\0';
}

} // namespace

int TGridBoxStrings::Count() const
{
    return caixa_.contagem_;
}

std::string TGridBoxStrings::Get(int indice) const
{
    caixa_.VerificarIndice(indice, caixa_.contagem_);
    return caixa_.TextoItem(indice);
}

void TGridBoxStrings::Put(int indice, const std::string& texto)
{
    caixa_.VerificarIndice(indice, caixa_.contagem_);
    caixa_.GravarItem(indice, texto);
    caixa_.MarcarRedimensionar();
}

int TGridBoxStrings::Add(const std::string& texto)
{
    const int indice = caixa_.contagem_;
    // If the rows cannot grow, the exception leaves the count as it was.
    if (!caixa_.AcrescentarLinhaSeNecessario(indice + 1))
        throw Ekiru("Não é possível inserir uma linha");
    caixa_.contagem_ = indice + 1;
    caixa_.GravarItem(indice, texto);
    caixa_.MarcarRedimensionar();
    return indice;
}

void TGridBoxStrings::Insert(int indice, const std::string& texto)
{
    // indice may equal the count, which appends. Inserting X at 1 into A,B,C: Add("") makes four
    // items, the copies go 2→3 and 1→2, and writing X at 1 gives A,X,B,C.
    caixa_.VerificarIndice(indice, caixa_.contagem_ + 1);
    Add("");
    for (int i = caixa_.contagem_ - 1; i > indice; --i)
        caixa_.CopiarItem(i - 1, i);
    caixa_.GravarItem(indice, texto);
}

void TGridBoxStrings::Delete(int indice)
{
    caixa_.VerificarIndice(indice, caixa_.contagem_);
    for (int i = indice; i + 1 < caixa_.contagem_; ++i)
        caixa_.CopiarItem(i + 1, i);
    // The last row is blanked before the count drops, so no stale text is left behind it.
    caixa_.GravarItem(caixa_.contagem_ - 1, "");
    --caixa_.contagem_;
    caixa_.EncolherLinhas();
    caixa_.MarcarRedimensionar();
    // A selection past the new end moves to the last item, or to -1 when the list is empty.
    if (caixa_.ItemIndex() > caixa_.contagem_ - 1)
        caixa_.AceitarValor(caixa_.contagem_ - 1);
}

void TGridBoxStrings::Clear()
{
    caixa_.LimparItens();
}

void TGridBoxStrings::Assign(const std::vector<std::string>& itens)
{
    Clear();
    for (const std::string& item : itens)
        Add(item);
}

std::vector<std::string> TGridBoxStrings::LerTextoVirgulas(const std::string& texto)
{
    std::vector<std::string> r;
    size_t i = 0;
    const size_t n = texto.size();
    // Empty or all-blank text gives no cells.
    while (i < n && EhBranco(texto[i]))
        ++i;
    while (i < n) {
        std::string s;
        if (texto[i] == '"') {
            ++i;
            while (i < n) {
                if (texto[i] == '"') {
                    // Inside quotes a doubled quote stands for one quote, and a single quote
                    // closes the cell.
                    if (i + 1 < n && texto[i + 1] == '"') {
                        s += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                s += texto[i++];
            }
        } else {
            // An unquoted cell ends at a blank or a comma.
            while (i < n && !EhBranco(texto[i]) && texto[i] != ',')
                s += texto[i++];
        }
        r.push_back(s);
        while (i < n && EhBranco(texto[i]))
            ++i;
        if (i < n && texto[i] == ',') {
            // A trailing comma gives an empty last cell: "a," reads as {"a", ""}, and "a,,b" as
            // {"a", "", "b"}.
            if (i + 1 == n)
                r.emplace_back();
            ++i;
            while (i < n && EhBranco(texto[i]))
                ++i;
        }
    }
    return r;
}

std::string TGridBoxStrings::MontarTextoVirgulas(const std::vector<std::string>& celulas)
{
    // A single empty cell is written as two quotes, since empty text would read back as no cells
    // at all.
    if (celulas.size() == 1 && celulas[0].empty())
        return "\"\"";
    std::string r;
    for (size_t c = 0; c < celulas.size(); ++c) {
        const std::string& s = celulas[c];
        bool aspas = false;
        // Cells with a blank, a quote or a comma are quoted: "São Paulo" is quoted, "AC" is not.
        for (char ch : s)
            if (EhBranco(ch) || ch == '"' || ch == ',')
                aspas = true;
        if (c > 0)
            r += ',';
        r += aspas ? EntreAspas(s) : s;
    }
    return r;
}

std::string TGridBoxStrings::EntreAspas(const std::string& texto)
{
    std::string r = "\"";
    for (char ch : texto) {
        if (ch == '"')
            r += '"';
        r += ch;
    }
    return r + '"';
}
