#pragma once
// Entity fields. An entity is a plain class of fields, each with a getter and a setter named
// Get and Set followed by the field's name; setters store the value unchanged and never check.
//
//   KIRU_CAMPO(std::string, Codigo)      member Codigo_ (value-initialised: empty, 0, false),
//                                         GetCodigo() and SetCodigo(valor)
//   KIRU_CAMPO(uint8_t, EhSimplificada, 255)   the same with another starting value
//   KIRU_CAMPO_LEITURA(std::string, CEP)  member and getter only: the entity writes its own
//                                         setter (a field whose setter has a rule of its own)
//
// The macros leave the class in a public section.

#include <utility>

#define KIRU_CAMPO_LEITURA(Tipo, Nome, ...)              \
public:                                                   \
    const Tipo& Get##Nome() const { return Nome##_; }     \
                                                          \
private:                                                  \
    Tipo Nome##_{__VA_ARGS__};                            \
                                                          \
public:

#define KIRU_CAMPO(Tipo, Nome, ...)                       \
    KIRU_CAMPO_LEITURA(Tipo, Nome, __VA_ARGS__)           \
    void Set##Nome(const Tipo& valor) { Nome##_ = valor; }

// A part the entity holds for its whole life (a group of lines, a sub-list): never missing.
//
//   KIRU_PARTE(ColecaoPrazoVCReal, ColecaoPrazoVCReal)   member ColecaoPrazoVCReal_, GetColecaoPrazoVCReal()
//                                                        (the part itself, to edit in place) and
//                                                        SetColecaoPrazoVCReal(parte), which replaces
//                                                        the content and frees the old one
#define KIRU_PARTE(Tipo, Nome)                            \
public:                                                   \
    Tipo& Get##Nome() { return Nome##_; }                 \
    const Tipo& Get##Nome() const { return Nome##_; }     \
    void Set##Nome(Tipo parte) { Nome##_ = std::move(parte); } \
                                                          \
private:                                                  \
    Tipo Nome##_;                                         \
                                                          \
public:
