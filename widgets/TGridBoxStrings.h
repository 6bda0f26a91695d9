#pragma once
// The Items list of a grid box: a view over the cells of its drop-down grid, storing
// nothing itself. With rows as items, item i is row i written as comma text (cells
// joined with ",", a cell holding blanks, commas or quotes in double quotes), so
// "\"AC\",\"Acre\"" fills cell 0 with the code and cell 1 with the description.

#include <string>
#include <vector>

class TCustomGridBox;

class TGridBoxStrings {
public:
    explicit TGridBoxStrings(TCustomGridBox& caixa) : caixa_(caixa) {}

    int Count() const;
    std::string Get(int indice) const;
    void Put(int indice, const std::string& texto);
    int Add(const std::string& texto);
    void Insert(int indice, const std::string& texto);
    void Delete(int indice);
    void Clear();
    void Assign(const std::vector<std::string>& itens);

    // Comma text as the platform's string lists read and write it.
    static std::vector<std::string> LerTextoVirgulas(const std::string& texto);
    static std::string MontarTextoVirgulas(const std::vector<std::string>& celulas);
    // The text in double quotes, its own quotes doubled.
    static std::string EntreAspas(const std::string& texto);

private:
    TCustomGridBox& caixa_;
};
