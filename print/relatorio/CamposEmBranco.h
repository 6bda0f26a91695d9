#pragma once
// Values a report reads in a guard: one that fails is left blank and printing goes on; after
// printing one warning names every caption left blank.

#include <functional>
#include <string>
#include <vector>

class CamposEmBranco {
public:
    static constexpr const char* Mensagem = "Não foi possível preencher os seguintes campos do relatório: ";

    // The value's text, or empty (and the caption noted) when reading it raises.
    std::string Ler(const std::string& rotulo, const std::function<std::string()>& valor);
    const std::vector<std::string>& Rotulos() const { return rotulos_; }
    // Shows the warning when a value was left blank.
    void Avisar() const;

private:
    std::vector<std::string> rotulos_;
};
