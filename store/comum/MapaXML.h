#pragma once
// The attribute list of one kind of element: a mapper says once, in writing order, which
// attribute holds which field and by which convention (ValorXML), and MapaXML writes and reads
// them all. Every attribute is read in its own guard: a missing or unconvertible value leaves
// that field as it is (its default in a new object) and the reading goes on with the next one.
// A reader gets the value as a view into the parsed document: numbers are read from it in
// place, and only a text field makes a string of it.
//
//   static const MapaXML<Bem>& mapa = *new MapaXML<Bem>{
//       MapaXML<Bem>::Texto("Discriminacao", &Bem::GetDiscriminacao, &Bem::SetDiscriminacao),
//       MapaXML<Bem>::Inteiro("Localizacao", &Bem::GetLocalizacao, &Bem::SetLocalizacao),
//       MapaXML<Bem>::Numero("ValorAnoAtual", &Bem::GetValorAnoAtual, &Bem::SetValorAnoAtual),
//   };
//
// A mapper's table is made on first use and never destroyed: a repository held by the
// process-wide facade saves its unsaved changes through it while the program ends, after
// function-local statics made later than the facade are gone.

#include <cstring>
#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <pugixml.hpp>

#include "model/erros/Excecoes.h"
#include "model/util/Datas.h"
#include "store/comum/ValorXML.h"
#include "store/xml/NoXML.h"

template <typename T>
class MapaXML {
public:
    struct Atributo {
        const char* nome;
        // The text to write; none leaves the attribute out.
        std::function<std::optional<std::string>(const T&)> gravar;
        // Reads the text into the object; `presente` tells whether the element has the attribute.
        std::function<void(T&, std::string_view texto, bool presente)> ler;
        // Read in its own guard; false: a failure fails the reading of the whole element.
        bool guardado = true;
        // Of an attribute read without a guard: raises what its reading raises for the text.
        void (*exigir)(std::string_view texto, const char* nome) = nullptr;
    };

    MapaXML(std::initializer_list<Atributo> atributos)
        : atributos_(atributos), tamanhos_(Tamanhos(atributos_)), nomesUnicos_(NomesUnicos(atributos_))
    {
    }

    // The attributes of several parts, in the order given: a derived entity's list built from
    // its base's list and its own attributes, placed before or after them.
    //   M::Juntar({M::Herdados(mapaBase), {M::Numero("CotacaoVista", ...)}})
    static MapaXML Juntar(std::initializer_list<std::vector<Atributo>> partes)
    {
        MapaXML mapa{};
        for (const std::vector<Atributo>& parte : partes) mapa.atributos_.insert(mapa.atributos_.end(), parte.begin(), parte.end());
        mapa.tamanhos_ = Tamanhos(mapa.atributos_);
        mapa.nomesUnicos_ = NomesUnicos(mapa.atributos_);
        return mapa;
    }

    // A base class's attributes, applied to the derived entity.
    template <typename Base>
        requires std::is_base_of_v<Base, T>
    static std::vector<Atributo> Herdados(const MapaXML<Base>& base)
    {
        std::vector<Atributo> atributos;
        for (const typename MapaXML<Base>::Atributo& a : base.Atributos())
            atributos.push_back({a.nome, a.gravar, a.ler, a.guardado, a.exigir});
        return atributos;
    }

    const std::vector<Atributo>& Atributos() const { return atributos_; }

    void Gravar(const T& objeto, pugi::xml_node elemento) const
    {
        // An element without attributes takes each one appended (no earlier one can share its
        // name); otherwise an attribute already there gets the new value in its place.
        const bool novo = nomesUnicos_ && !elemento.first_attribute();
        for (const Atributo& atributo : atributos_) {
            const std::optional<std::string> texto = atributo.gravar(objeto);
            if (!texto) continue;
            if (novo)
                elemento.append_attribute(atributo.nome).set_value(texto->c_str());
            else
                NoXML::DefinirAtributo(elemento, atributo.nome, *texto);
        }
    }

    // Every attribute read without a guard can be checked without an object (Validar).
    bool Verificavel() const
    {
        for (const Atributo& atributo : atributos_)
            if (!atributo.guardado && !atributo.exigir) return false;
        return true;
    }

    // Some attribute is read without a guard.
    bool TemExigencias() const
    {
        for (const Atributo& atributo : atributos_)
            if (atributo.exigir) return true;
        return false;
    }

    // Raises what reading the element (Ler) would raise, without reading it.
    void Validar(const pugi::xml_node& elemento) const
    {
        for (const Atributo& atributo : atributos_)
            if (atributo.exigir) atributo.exigir(elemento.attribute(atributo.nome).value(), atributo.nome);
    }

    void Ler(const pugi::xml_node& elemento, T& objeto) const
    {
        // Attributes are usually stored in the list's order: the next one is tried first and
        // the lookup by name is left for the others. While no attribute has been skipped, every
        // one before the cursor answered an earlier (differently named) entry, so the one under
        // the cursor is also the first of its name, as the lookup would find.
        pugi::xml_attribute proximo = elemento.first_attribute();
        bool emOrdem = nomesUnicos_;
        for (size_t i = 0; i < atributos_.size(); ++i) {
            const Atributo& atributo = atributos_[i];
            pugi::xml_attribute xml;
            if (emOrdem && proximo && NoXML::MesmoNome(proximo.name(), atributo.nome, tamanhos_[i])) {
                xml = proximo;
                proximo = proximo.next_attribute();
            } else {
                xml = elemento.attribute(atributo.nome);
                if (xml) emOrdem = false;
            }
            const std::string_view texto = xml.value();
            if (!atributo.guardado) {
                atributo.ler(objeto, texto, !xml.empty());
                continue;
            }
            try {
                atributo.ler(objeto, texto, !xml.empty());
            } catch (const std::exception&) {
                // the field keeps its value
            }
        }
    }

    // Text, always written; a missing attribute reads as "".
    template <typename G, typename S>
    static Atributo Texto(const char* nome, G get, S set)
    {
        return {nome, [get](const T& o) -> std::optional<std::string> { return std::string(std::invoke(get, o)); },
                [set](T& o, std::string_view t, bool) { std::invoke(set, o, TextoLido(t)); }};
    }

    // Text, written only when not empty; a missing attribute reads as "".
    template <typename G, typename S>
    static Atributo TextoSePreenchido(const char* nome, G get, S set)
    {
        return {nome,
                [get](const T& o) -> std::optional<std::string> {
                    std::string t(std::invoke(get, o));
                    if (t.empty()) return std::nullopt;
                    return t;
                },
                [set](T& o, std::string_view t, bool) { std::invoke(set, o, TextoLido(t)); }};
    }

    // Text, written only when not empty and read only when present.
    template <typename G, typename S>
    static Atributo TextoSePresente(const char* nome, G get, S set)
    {
        Atributo a = TextoSePreenchido(nome, get, set);
        a.ler = [set](T& o, std::string_view t, bool presente) {
            if (presente) std::invoke(set, o, TextoLido(t));
        };
        return a;
    }

    // Decimal integer of the field's type.
    template <typename G, typename S>
    static Atributo Inteiro(const char* nome, G get, S set)
    {
        using Valor = std::decay_t<std::invoke_result_t<G, const T&>>;
        return {nome,
                [get](const T& o) -> std::optional<std::string> {
                    return ValorXML::Inteiro(static_cast<long long>(std::invoke(get, o)));
                },
                [set](T& o, std::string_view t, bool) {
                    Valor v{};
                    if (ValorXML::LerInteiro(t, v)) std::invoke(set, o, v);
                }};
    }

    // Decimal integer read without a guard: a missing or unconvertible value raises
    // EConvertError and fails the reading of the whole element.
    template <typename G, typename S>
    static Atributo InteiroObrigatorio(const char* nome, G get, S set)
    {
        using Valor = std::decay_t<std::invoke_result_t<G, const T&>>;
        Atributo a = Inteiro(nome, get, set);
        a.exigir = [](std::string_view t, const char* n) {
            Valor v{};
            if (!ValorXML::LerInteiro(t, v)) throw EConvertError(std::string("'") + std::string(t) + "' não é um valor inteiro válido para " + n);
        };
        a.ler = [set, nome, exigir = a.exigir](T& o, std::string_view t, bool) {
            exigir(t, nome);
            Valor v{};
            ValorXML::LerInteiro(t, v);
            std::invoke(set, o, v);
        };
        a.guardado = false;
        return a;
    }

    // Money and other floating-point values.
    template <typename G, typename S>
    static Atributo Numero(const char* nome, G get, S set)
    {
        return {nome, [get](const T& o) -> std::optional<std::string> { return ValorXML::Numero(std::invoke(get, o)); },
                [set](T& o, std::string_view t, bool) {
                    double v = 0;
                    if (ValorXML::LerNumero(t, v)) std::invoke(set, o, v);
                }};
    }

    // Date, written only when filled in (later than DataVazia).
    template <typename G, typename S>
    static Atributo Data(const char* nome, G get, S set)
    {
        return {nome,
                [get](const T& o) -> std::optional<std::string> {
                    const double d = std::invoke(get, o);
                    if (!(d > DataVazia)) return std::nullopt;
                    return ValorXML::Data(d);
                },
                LerData(set)};
    }

    // Date, always written (the empty date as "31/12/1870").
    template <typename G, typename S>
    static Atributo DataSempre(const char* nome, G get, S set)
    {
        return {nome, [get](const T& o) -> std::optional<std::string> { return ValorXML::Data(std::invoke(get, o)); },
                LerData(set)};
    }

    // "true" / "false"; only the exact text "true" reads as true.
    template <typename G, typename S>
    static Atributo Booleano(const char* nome, G get, S set)
    {
        return {nome, [get](const T& o) -> std::optional<std::string> { return ValorXML::Booleano(std::invoke(get, o)); },
                [set](T& o, std::string_view t, bool) { std::invoke(set, o, ValorXML::LerBooleano(t)); }};
    }

    // "true" / "false" in any letter case; any other text leaves the field.
    template <typename G, typename S>
    static Atributo BooleanoSemCaixa(const char* nome, G get, S set)
    {
        Atributo a = Booleano(nome, get, set);
        a.ler = [set](T& o, std::string_view t, bool) {
            bool v = false;
            if (ValorXML::LerBooleanoSemCaixa(t, v)) std::invoke(set, o, v);
        };
        return a;
    }

    // Yes/no answer: "S", "N" or one blank.
    template <typename G, typename S>
    static Atributo SimNao(const char* nome, G get, S set)
    {
        return {nome, [get](const T& o) -> std::optional<std::string> { return ValorXML::SimNao(std::invoke(get, o)); },
                [set](T& o, std::string_view t, bool) { std::invoke(set, o, ValorXML::LerSimNao(t)); }};
    }

private:
    static bool NomesUnicos(const std::vector<Atributo>& atributos)
    {
        for (size_t i = 0; i < atributos.size(); ++i)
            for (size_t j = i + 1; j < atributos.size(); ++j)
                if (std::strcmp(atributos[i].nome, atributos[j].nome) == 0) return false;
        return true;
    }

    template <typename S>
    static std::function<void(T&, std::string_view, bool)> LerData(S set)
    {
        return [set](T& o, std::string_view t, bool) {
            double d = 0;
            if (ValorXML::LerData(t, d)) std::invoke(set, o, d);
        };
    }

    static std::vector<size_t> Tamanhos(const std::vector<Atributo>& atributos)
    {
        std::vector<size_t> tamanhos;
        for (const Atributo& a : atributos) tamanhos.push_back(std::strlen(a.nome));
        return tamanhos;
    }

    // The value of a text field, in one string kept for the thread: the field's setter copies
    // it, so no string is made per attribute.
    static const std::string& TextoLido(std::string_view t)
    {
        thread_local std::string texto;
        texto.assign(t);
        return texto;
    }

    std::vector<Atributo> atributos_;
    std::vector<size_t> tamanhos_;  // of each name
    bool nomesUnicos_ = true;
};
