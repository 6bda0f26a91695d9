#pragma once
// Navigation over a sheet's list, the part every iterator interface shares. An item is found
// in the list by identity. Primeiro and Ultimo of an empty list raise EIndiceInvalido.

template <typename Item>
class IIteratorNavegacao {
public:
    virtual ~IIteratorNavegacao() = default;

    virtual Item Primeiro() const = 0;
    virtual Item Ultimo() const = 0;
    // The item after (before) the given one; none when it is absent or the last (first).
    virtual Item Proximo(const Item& item) const = 0;
    virtual Item Anterior(const Item& item) const = 0;
    virtual bool TemProximo(const Item& item) const = 0;
    virtual bool TemAnterior(const Item& item) const = 0;
    virtual int Quantidade() const = 0;
};
