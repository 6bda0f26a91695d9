#pragma once
// The rows of a sheet that always holds the same rows, keyed 1 to n (the twelve months, the
// five kinds of animal), as read from a document: one row per key, in key order, the first row
// the document has for it or a new one holding only the key; rows with a key outside 1 to n
// or a repeated key follow in document order, so nothing read is dropped.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class LinhasFixas {
public:
    template <typename T, typename Getter, typename Setter>
    static void Completar(std::vector<std::unique_ptr<T>>& linhas, int32_t quantidade, Getter chave, Setter definirChave)
    {
        std::vector<std::unique_ptr<T>> completas;
        for (int32_t numero = 1; numero <= quantidade; ++numero) {
            auto linha = linhas.begin();
            while (linha != linhas.end() && std::invoke(chave, **linha) != numero) ++linha;
            if (linha != linhas.end()) {
                completas.push_back(std::move(*linha));
                linhas.erase(linha);
            } else {
                completas.push_back(std::make_unique<T>());
                std::invoke(definirChave, *completas.back(), numero);
            }
        }
        for (auto& resto : linhas) completas.push_back(std::move(resto));
        linhas = std::move(completas);
    }
};
