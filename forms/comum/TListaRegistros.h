#pragma once
// The records of a sheet shown one at a time, over the model's list iterator (plain C++).
//
// It keeps the current record and the one new record the sheet started, by identity. The new
// record is either added to the list at once or held by the sheet until it is no longer blank
// (NovoRetido), so the model's pending items and files never see it blank. A held record joins
// the list when a field of it is accepted (Confirmar), when the sheet marks it changed
// (Atualizar), on every move and save and when the sheet is left, but never while the sheet holds
// it back (Reter) during a field's step. While it is blank it is "untouched": First, Prior and
// leaving the sheet drop exactly that record, wherever the current one is after a search or a
// re-sort; a real record is never dropped. Pending-item positions may be stale: past the end goes
// to the last record, an empty list starts a new one.
//
//   TListaRegistros<IIteratorBem> lista({.Criar = ..., .Incluir = ..., .Excluir = ...,
//                                        .Salvar = ..., .EmBranco = ..., .Atualizar = ...,
//                                        .NovoRetido = true, .NumerarRetido = true});
//   lista.Carregar(fachada.RecuperarBens(id, Ordem::Atual));
//   lista.Inserir();  lista.Atualizar();  lista.Anterior();  lista.Finalizar();

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

// What the record-sheet frame asks of any list, whatever its record type.
class IListaRegistros {
public:
    virtual ~IListaRegistros() = default;

    virtual bool TemAtual() const = 0;
    // Position of the current record counted from 1; 0 for none. A held new record shows 0, or
    // the number it will take (NumerarRetido).
    virtual int Numero() const = 0;
    virtual int Quantidade() const = 0;
    virtual bool TemProximo() const = 0;
    virtual bool EhNovo() const = 0;

    virtual void Primeiro() = 0;
    virtual void Anterior() = 0;
    virtual void Proximo() = 0;
    virtual void Ultimo() = 0;
    virtual void Inserir() = 0;
    // Deletes the current record and shows its neighbour, or starts a new one.
    virtual void Excluir() = 0;
    // The record at a position counted from 0; outside the list nothing changes.
    virtual void IrPara(int posicao) = 0;
    // The record of a pending item's number (counted from 1).
    virtual void IrParaNumero(int numero) = 0;
    // The first record with the code; raises the iterator's failure when none has it.
    virtual void Localizar(const std::string& codigo) = 0;
    // A held new record that is no longer blank joins the list; true when it did.
    virtual bool Confirmar() = 0;
    // Between Reter(true) and its Reter(false) (they nest), a held new record joins nothing
    // (Confirmar, Atualizar): a field's step that may still be refused and taken back decides
    // at its end.
    virtual void Reter(bool reter) = 0;
    // Drops the untouched new record; true when one was dropped.
    virtual bool DescartarNovo() = 0;
    // Saves the list; a new record that is no longer blank becomes an ordinary one. A blank
    // current record the store would drop is replaced by a new one (SalvarTiraEmBranco).
    virtual void Salvar() = 0;
    // Leaving the sheet: a held record that is no longer blank joins the list, the untouched new
    // record is dropped, and the list is saved when either happened.
    virtual void Finalizar() = 0;
    // Deletes every blank record of the list, from the last to the first; the current record
    // becomes the first left when it was one of them. Returns how many were deleted.
    virtual int ExcluirEmBranco() = 0;
};

template <class Iterador>
class TListaRegistros : public IListaRegistros {
public:
    using Item = std::remove_pointer_t<decltype(std::declval<const Iterador&>().Primeiro())>;

    struct Operacoes {
        std::function<std::unique_ptr<Item>()> Criar;
        std::function<void(std::unique_ptr<Item>)> Incluir;
        std::function<void(Item*)> Excluir;
        std::function<void()> Salvar;
        std::function<bool(const Item&)> EmBranco;
        // Marks a record of the list changed in the store's cache (optional).
        std::function<void(Item*)> Atualizar;
        bool NovoRetido = false;
        // A held new record shows the number it will take rather than none.
        bool NumerarRetido = false;
        // Salvar drops the blank records from the store's list: a blank current one leaves the
        // list first and the sheet goes on in a new record, so nothing freed stays shown.
        bool SalvarTiraEmBranco = false;
    };

    explicit TListaRegistros(Operacoes operacoes) : op_(std::move(operacoes)) {}

    // A new list: a held new record is forgotten; the current one is the first or none.
    void Carregar(std::shared_ptr<Iterador> iterador)
    {
        iterador_ = std::move(iterador);
        retido_.reset();
        novo_ = nullptr;
        atual_ = Vazia() ? nullptr : iterador_->Primeiro();
    }

    Item* Atual() const { return atual_; }
    Item* Novo() const { return novo_; }
    const Iterador& Lista() const { return *iterador_; }

    bool TemAtual() const override { return atual_ != nullptr; }
    int Numero() const override
    {
        if (!atual_)
            return 0;
        if (Retido(atual_))
            return op_.NumerarRetido ? Quantidade() + 1 : 0;
        return iterador_->IndiceDe(atual_) + 1;
    }
    int Quantidade() const override { return iterador_ ? iterador_->Quantidade() : 0; }
    bool TemProximo() const override { return atual_ && !Retido(atual_) && iterador_->TemProximo(atual_); }
    bool EhNovo() const override { return atual_ && atual_ == novo_; }

    void Primeiro() override
    {
        Confirmar();
        DescartarNovo();
        if (Vazia())
            Inserir();
        else
            atual_ = iterador_->Primeiro();
    }

    void Anterior() override
    {
        if (!atual_ || Vazia())
            return;
        if (Retido(atual_) && !Confirmar()) {
            DescartarNovo();
            return;
        }
        if (!iterador_->TemAnterior(atual_))
            return;
        Item* anterior = iterador_->Anterior(atual_);
        if (EhNovo() && Intocado())
            DescartarNovo();
        atual_ = anterior;
    }

    void Proximo() override
    {
        Confirmar();
        if (TemProximo())
            atual_ = iterador_->Proximo(atual_);
    }

    void Ultimo() override
    {
        Confirmar();
        if (Vazia()) {
            Inserir();
            return;
        }
        if (EhNovo() && Intocado())
            return;
        atual_ = iterador_->Ultimo();
    }

    void Inserir() override
    {
        if (novo_ && Intocado()) {
            atual_ = novo_;
            return;
        }
        Confirmar();
        std::unique_ptr<Item> item = op_.Criar();
        novo_ = item.get();
        if (op_.NovoRetido) {
            retido_ = std::move(item);
        } else {
            op_.Incluir(std::move(item));
        }
        atual_ = novo_;
    }

    void Excluir() override
    {
        if (!atual_)
            return;
        Item* vizinho = nullptr;
        if (Retido(atual_)) {
            retido_.reset();
            novo_ = nullptr;
            vizinho = Vazia() ? nullptr : iterador_->Ultimo();
        } else {
            vizinho = Vizinho(atual_);
            if (atual_ == novo_)
                novo_ = nullptr;
            op_.Excluir(atual_);
        }
        atual_ = vizinho;
        if (!atual_)
            Inserir();
    }

    void IrPara(int posicao) override
    {
        Confirmar();
        if (posicao >= 0 && posicao < Quantidade())
            atual_ = iterador_->Obter(posicao);
    }

    void IrParaNumero(int numero) override
    {
        if (Vazia()) {
            if (!atual_)
                Inserir();
            return;
        }
        Item* item = iterador_->Primeiro();
        while (iterador_->IndiceDe(item) + 1 < numero && iterador_->TemProximo(item))
            item = iterador_->Proximo(item);
        atual_ = item;
    }

    void Localizar(const std::string& codigo) override
    {
        Confirmar();
        if constexpr (requires(const Iterador& i) { i.Localizar(std::string()); }) {
            if (Item* item = iterador_->Localizar(codigo))
                atual_ = item;
        }
    }

    bool Confirmar() override
    {
        if (retencoes_ > 0 || !retido_ || op_.EmBranco(*retido_))
            return false;
        op_.Incluir(std::move(retido_));
        novo_ = nullptr;
        return true;
    }

    void Reter(bool reter) override { retencoes_ += reter ? 1 : -1; }

    // The current record was changed by the sheet: a held one that is no longer blank joins
    // the list; one in the list is marked changed. True when the record joined the list.
    bool Atualizar()
    {
        const bool incluido = Confirmar();
        if (atual_ && !Retido(atual_) && op_.Atualizar)
            op_.Atualizar(atual_);
        return incluido;
    }

    bool DescartarNovo() override
    {
        if (!novo_ || !Intocado())
            return false;
        Item* descartado = novo_;
        novo_ = nullptr;
        if (retido_) {
            retido_.reset();
            if (atual_ == descartado)
                atual_ = Vazia() ? nullptr : iterador_->Ultimo();
            return true;
        }
        Item* vizinho = atual_ == descartado ? Vizinho(descartado) : atual_;
        op_.Excluir(descartado);
        atual_ = vizinho;
        return true;
    }

    void Salvar() override
    {
        Confirmar();
        if (novo_ && !Intocado() && !retido_)
            novo_ = nullptr;
        const bool trocar = op_.SalvarTiraEmBranco && atual_ && !Retido(atual_) && op_.EmBranco(*atual_);
        if (trocar) {
            if (novo_ == atual_)
                novo_ = nullptr;
            op_.Excluir(atual_);
            atual_ = nullptr;
        }
        if (op_.SalvarTiraEmBranco && !retido_ && Intocado())
            novo_ = nullptr;
        op_.Salvar();
        if (trocar)
            Inserir();
    }

    void Finalizar() override
    {
        const bool incluido = Confirmar();
        if (DescartarNovo() || incluido)
            op_.Salvar();
    }

    int ExcluirEmBranco() override
    {
        int excluidos = 0;
        bool perdeuAtual = false;
        for (int i = Quantidade() - 1; i >= 0; --i) {
            Item* item = iterador_->Obter(i);
            if (!op_.EmBranco(*item))
                continue;
            perdeuAtual = perdeuAtual || item == atual_;
            if (item == novo_)
                novo_ = nullptr;
            op_.Excluir(item);
            ++excluidos;
        }
        if (perdeuAtual)
            atual_ = Vazia() ? nullptr : iterador_->Primeiro();
        return excluidos;
    }

private:
    bool Vazia() const { return !iterador_ || iterador_->Quantidade() == 0; }
    bool Retido(const Item* item) const { return retido_ && retido_.get() == item; }
    bool Intocado() const { return novo_ && op_.EmBranco(*novo_); }

    // The record shown after `item` leaves: the next one, else the previous one, else none.
    Item* Vizinho(Item* item) const
    {
        if (iterador_->TemProximo(item))
            return iterador_->Proximo(item);
        if (iterador_->TemAnterior(item))
            return iterador_->Anterior(item);
        return nullptr;
    }

    Operacoes op_;
    std::shared_ptr<Iterador> iterador_;
    std::unique_ptr<Item> retido_;
    Item* novo_ = nullptr;
    Item* atual_ = nullptr;
    int retencoes_ = 0;
};
