#pragma once
// One pending item found when the declaration is examined: a blocking error or a
// warning, its message, the 1-based position of the record in its sheet's list
// (0 for a single-record sheet), the field label and the sheet title.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Ekiru;

class Pendencia {
public:
    Pendencia() = default;

    // From a caught model exception: an EErroKiru is an error, anything else a warning.
    static Pendencia Create(const Ekiru* excecao, std::string_view ficha, std::string_view campo, int32_t item);
    static Pendencia CreateComMensagem(bool ehErro, std::string_view ficha, std::string_view campo,
                                       std::string_view mensagem, int32_t item);

    bool EhErro = false;
    std::string Mensagem;
    int32_t Item = 0;
    std::string Campo;
    std::string Ficha;

    bool GetErro() const { return EhErro; }
    const std::string& GetMensagem() const { return Mensagem; }
    // The record's position (1-based) or the month.
    int32_t GetTipo() const { return Item; }
    const std::string& GetCampo() const { return Campo; }
    const std::string& GetFicha() const { return Ficha; }

    void SetEhErro(bool v) { EhErro = v; }
    void SetMensagem(const std::string& v) { Mensagem = v; }
    void SetItem(int32_t v) { Item = v; }
    void SetCampo(const std::string& v) { Campo = v; }
    void SetFicha(const std::string& v) { Ficha = v; }

    bool operator==(const Pendencia&) const = default;
};

using ListaPendencias = std::vector<Pendencia>;

// The pendency pattern: run one field check; a model exception (Ekiru family) becomes
// one pending item appended to the list, anything else propagates and ends the sweep.
template <typename Verificacao>
void VerificarCampo(ListaPendencias& lista, std::string_view ficha, std::string_view campo, int32_t item,
                    Verificacao&& verificacao);

// The same, for a check the sheet reports with its own text: a model exception becomes one
// error item with `mensagem` (the exception's own text is not used).
template <typename Verificacao>
void VerificarCampoComMensagem(ListaPendencias& lista, std::string_view ficha, std::string_view campo, int32_t item,
                               std::string_view mensagem, Verificacao&& verificacao);

#include "model/erros/Excecoes.h"

template <typename Verificacao>
void VerificarCampo(ListaPendencias& lista, std::string_view ficha, std::string_view campo, int32_t item,
                    Verificacao&& verificacao)
{
    try {
        verificacao();
    } catch (const Ekiru& e) {
        lista.push_back(Pendencia::Create(&e, ficha, campo, item));
    }
}

template <typename Verificacao>
void VerificarCampoComMensagem(ListaPendencias& lista, std::string_view ficha, std::string_view campo, int32_t item,
                               std::string_view mensagem, Verificacao&& verificacao)
{
    try {
        verificacao();
    } catch (const Ekiru&) {
        lista.push_back(Pendencia::CreateComMensagem(true, ficha, campo, mensagem, item));
    }
}
