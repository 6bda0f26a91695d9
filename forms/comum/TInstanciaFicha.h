#pragma once
// One shared instance per sheet class with a count of holders: creating returns the kept
// instance (made on first use), freeing drops one holder and deletes the sheet with the last.
// A sheet already destroyed with the window that held it is not deleted again.

#include <QPointer>

template <class Ficha>
class TInstanciaFicha {
public:
    static Ficha* Criar()
    {
        if (!instancia_) {
            instancia_ = new Ficha();
            holders_ = 0;
        }
        ++holders_;
        return instancia_;
    }

    static void Liberar()
    {
        if (holders_ == 0)
            return;
        if (--holders_ == 0) {
            delete instancia_.data();
            instancia_ = nullptr;
        }
    }

    // Frees the kept instance whatever the count (end of the program).
    static void LiberarTodas()
    {
        while (holders_ > 0)
            Liberar();
    }

    static Ficha* Instancia() { return instancia_.data(); }
    static int Contagem() { return holders_; }

private:
    static inline QPointer<Ficha> instancia_;
    static inline int holders_ = 0;
};
