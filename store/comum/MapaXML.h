#pragma once
// The attribute list of one kind of element: a mapper says once, in writing order, which
// attribute holds which field and by which convention (ValorXML), and MapaXML writes and reads
// them all. Every attribute is read in its own guard: a missing or unconvertible value leaves
// that field as it is (its default in a new object) and the reading goes on with the next one.
// A reader gets the value as the parsed document's own text: numbers are read from it in
// place, and only a text field makes a string of it. Readers and writers are plain functions
// made once per kind of field, with the field's getter and setter kept in the entry, so
// reading an attribute is one call through a pointer.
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

#include <bit>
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
    struct Atributo;
    // The text to write; none leaves the attribute out.
    using Gravador = std::optional<std::string> (*)(const Atributo&, const T&);
    // Reads the text into the object; `texto` is never null ("" for a missing attribute) and
    // `presente` tells whether the element has the attribute.
    using Leitor = void (*)(const Atributo&, T&, const char* texto, bool presente);
    // A getter or setter of any signature, as the entry keeps its bits; only the reader and
    // writer made with it know its type and take it back.
    using Metodo = void (T::*)();

    struct Atributo {
        const char* nome;
        Gravador gravar;
        Leitor ler;
        // Read in its own guard; false: a failure fails the reading of the whole element.
        bool guardado = true;
        // Of an attribute read without a guard: raises what its reading raises for the text.
        void (*exigir)(std::string_view texto, const char* nome) = nullptr;
        Metodo get = nullptr;
        Metodo set = nullptr;
        // Of an attribute taken from a base class's list: that list's entry, which outlives this
        // one (a mapper's list is never destroyed).
        const void* herdado = nullptr;

        std::optional<std::string> Gravar(const T& objeto) const { return gravar(*this, objeto); }
        void Ler(T& objeto, const char* texto, bool presente) const { ler(*this, objeto, texto, presente); }
        void Ler(T& objeto, const std::string& texto, bool presente) const { Ler(objeto, texto.c_str(), presente); }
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
        using Original = typename MapaXML<Base>::Atributo;
        std::vector<Atributo> atributos;
        for (const Original& a : base.Atributos()) {
            Atributo herdado{a.nome,
                             [](const Atributo& h, const T& o) { return static_cast<const Original*>(h.herdado)->Gravar(o); },
                             [](const Atributo& h, T& o, const char* t, bool p) { static_cast<const Original*>(h.herdado)->Ler(o, t, p); },
                             a.guardado, a.exigir};
            herdado.herdado = &a;
            atributos.push_back(herdado);
        }
        return atributos;
    }

    const std::vector<Atributo>& Atributos() const { return atributos_; }

    void Gravar(const T& objeto, pugi::xml_node elemento) const
    {
        // An element without attributes takes each one appended (no earlier one can share its
        // name); otherwise an attribute already there gets the new value in its place.
        const bool novo = nomesUnicos_ && !elemento.first_attribute();
        for (const Atributo& atributo : atributos_) {
            const std::optional<std::string> texto = atributo.gravar(atributo, objeto);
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
            const char* texto = xml.value();
            if (!atributo.guardado) {
                atributo.ler(atributo, objeto, texto, !xml.empty());
                continue;
            }
            try {
                atributo.ler(atributo, objeto, texto, !xml.empty());
            } catch (const std::exception&) {
                // the field keeps its value
            }
        }
    }

    // Text, always written; a missing attribute reads as "".
    template <typename G, typename S>
    static Atributo Texto(const char* nome, G get, S set)
    {
        return Campo(nome, get, set, [](const Atributo& a, const T& o) -> std::optional<std::string> { return std::string(Obter<G>(a, o)); },
                     [](const Atributo& a, T& o, const char* t, bool) { Definir<S>(a, o, TextoLido(t)); });
    }

    // Text, written only when not empty; a missing attribute reads as "".
    template <typename G, typename S>
    static Atributo TextoSePreenchido(const char* nome, G get, S set)
    {
        return Campo(nome, get, set, GravarSePreenchido<G>, [](const Atributo& a, T& o, const char* t, bool) { Definir<S>(a, o, TextoLido(t)); });
    }

    // Text, written only when not empty and read only when present.
    template <typename G, typename S>
    static Atributo TextoSePresente(const char* nome, G get, S set)
    {
        return Campo(nome, get, set, GravarSePreenchido<G>, [](const Atributo& a, T& o, const char* t, bool presente) {
            if (presente) Definir<S>(a, o, TextoLido(t));
        });
    }

    // Decimal integer of the field's type.
    template <typename G, typename S>
    static Atributo Inteiro(const char* nome, G get, S set)
    {
        return Campo(nome, get, set, GravarInteiro<G>, [](const Atributo& a, T& o, const char* t, bool) {
            ValorInteiro<G> v{};
            if (ValorXML::LerInteiro(std::string_view(t), v)) Definir<S>(a, o, v);
        });
    }

    // Decimal integer read without a guard: a missing or unconvertible value raises
    // EConvertError and fails the reading of the whole element.
    template <typename G, typename S>
    static Atributo InteiroObrigatorio(const char* nome, G get, S set)
    {
        Atributo a = Campo(nome, get, set, GravarInteiro<G>, [](const Atributo& a, T& o, const char* t, bool) {
            const std::string_view texto(t);
            a.exigir(texto, a.nome);
            ValorInteiro<G> v{};
            ValorXML::LerInteiro(texto, v);
            Definir<S>(a, o, v);
        });
        a.exigir = [](std::string_view t, const char* n) {
            ValorInteiro<G> v{};
            if (!ValorXML::LerInteiro(t, v)) throw EConvertError(std::string("'") + std::string(t) + "' não é um valor inteiro válido para " + n);
        };
        a.guardado = false;
        return a;
    }

    // Money and other floating-point values.
    template <typename G, typename S>
    static Atributo Numero(const char* nome, G get, S set)
    {
        return Campo(nome, get, set, [](const Atributo& a, const T& o) -> std::optional<std::string> { return ValorXML::Numero(Obter<G>(a, o)); },
                     [](const Atributo& a, T& o, const char* t, bool) {
                         double v = 0;
                         if (ValorXML::LerNumero(t, v)) Definir<S>(a, o, v);
                     });
    }

    // Date, written only when filled in (later than DataVazia).
    template <typename G, typename S>
    static Atributo Data(const char* nome, G get, S set)
    {
        return Campo(nome, get, set,
                     [](const Atributo& a, const T& o) -> std::optional<std::string> {
                         const double d = Obter<G>(a, o);
                         if (!(d > DataVazia)) return std::nullopt;
                         return ValorXML::Data(d);
                     },
                     LerData<S>);
    }

    // Date, always written (the empty date as "31/12/1870").
    template <typename G, typename S>
    static Atributo DataSempre(const char* nome, G get, S set)
    {
        return Campo(nome, get, set, [](const Atributo& a, const T& o) -> std::optional<std::string> { return ValorXML::Data(Obter<G>(a, o)); },
                     LerData<S>);
    }

    // "true" / "false"; only the exact text "true" reads as true.
    template <typename G, typename S>
    static Atributo Booleano(const char* nome, G get, S set)
    {
        return Campo(nome, get, set, GravarBooleano<G>,
                     [](const Atributo& a, T& o, const char* t, bool) { Definir<S>(a, o, ValorXML::LerBooleano(t)); });
    }

    // "true" / "false" in any letter case; any other text leaves the field.
    template <typename G, typename S>
    static Atributo BooleanoSemCaixa(const char* nome, G get, S set)
    {
        return Campo(nome, get, set, GravarBooleano<G>, [](const Atributo& a, T& o, const char* t, bool) {
            bool v = false;
            if (ValorXML::LerBooleanoSemCaixa(t, v)) Definir<S>(a, o, v);
        });
    }

    // Yes/no answer: "S", "N" or one blank.
    template <typename G, typename S>
    static Atributo SimNao(const char* nome, G get, S set)
    {
        return Campo(nome, get, set, [](const Atributo& a, const T& o) -> std::optional<std::string> { return ValorXML::SimNao(Obter<G>(a, o)); },
                     [](const Atributo& a, T& o, const char* t, bool) { Definir<S>(a, o, ValorXML::LerSimNao(t)); });
    }

private:
    // An entry over the field's getter and setter (member functions of T or of a base).
    template <typename G, typename S>
    static Atributo Campo(const char* nome, G get, S set, Gravador gravar, Leitor ler)
    {
        static_assert(std::is_member_function_pointer_v<G> && sizeof(G) == sizeof(Metodo));
        static_assert(std::is_member_function_pointer_v<S> && sizeof(S) == sizeof(Metodo));
        Atributo a{nome, gravar, ler};
        a.get = std::bit_cast<Metodo>(get);
        a.set = std::bit_cast<Metodo>(set);
        return a;
    }

    template <typename G>
    static decltype(auto) Obter(const Atributo& a, const T& o)
    {
        return std::invoke(std::bit_cast<G>(a.get), o);
    }

    template <typename S, typename V>
    static void Definir(const Atributo& a, T& o, V&& valor)
    {
        std::invoke(std::bit_cast<S>(a.set), o, std::forward<V>(valor));
    }

    template <typename G>
    using ValorInteiro = std::decay_t<std::invoke_result_t<G, const T&>>;

    template <typename G>
    static std::optional<std::string> GravarSePreenchido(const Atributo& a, const T& o)
    {
        std::string t(Obter<G>(a, o));
        if (t.empty()) return std::nullopt;
        return t;
    }

    template <typename G>
    static std::optional<std::string> GravarInteiro(const Atributo& a, const T& o)
    {
        return ValorXML::Inteiro(static_cast<long long>(Obter<G>(a, o)));
    }

    template <typename G>
    static std::optional<std::string> GravarBooleano(const Atributo& a, const T& o)
    {
        return ValorXML::Booleano(Obter<G>(a, o));
    }

    template <typename S>
    static void LerData(const Atributo& a, T& o, const char* t, bool)
    {
        double d = 0;
        if (ValorXML::LerData(t, d)) Definir<S>(a, o, d);
    }

    static bool NomesUnicos(const std::vector<Atributo>& atributos)
    {
        for (size_t i = 0; i < atributos.size(); ++i)
            for (size_t j = i + 1; j < atributos.size(); ++j)
                if (std::strcmp(atributos[i].nome, atributos[j].nome) == 0) return false;
        return true;
    }

    static std::vector<size_t> Tamanhos(const std::vector<Atributo>& atributos)
    {
        std::vector<size_t> tamanhos;
        for (const Atributo& a : atributos) tamanhos.push_back(std::strlen(a.nome));
        return tamanhos;
    }

    // The value of a text field, in one string kept for the thread: the field's setter copies
    // it, so no string is made per attribute.
    static const std::string& TextoLido(const char* t)
    {
        thread_local std::string texto;
        texto.assign(t);
        return texto;
    }

    std::vector<Atributo> atributos_;
    std::vector<size_t> tamanhos_;  // of each name
    bool nomesUnicos_ = true;
};
