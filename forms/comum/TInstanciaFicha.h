#pragma once
// One shared instance per sheet class with a count of holders: creating returns the kept
// instance (made on first use), freeing drops one holder and deletes the sheet with the last.

template <class Ficha>
class TInstanciaFicha {
public:
    static Ficha* Criar()
    {
        if (!instancia_)
            instancia_ = new Ficha();
        ++holders_;
        return instancia_;
    }

    static void Liberar()
    {
        if (holders_ == 0)
            return;
        if (--holders_ == 0) {
            delete instancia_;
            instancia_ = nullptr;
        }
    }

    // Frees the kept instance whatever the count (end of the program).
    static void LiberarTodas()
    {
        while (holders_ > 0)
            Liberar();
    }

    static Ficha* Instancia() { return instancia_; }
    static int Contagem() { return holders_; }

private:
    static inline Ficha* instancia_ = nullptr;
    static inline int holders_ = 0;
};
