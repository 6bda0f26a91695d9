#pragma once
// A message presenter for tests: records every box it is asked to show and answers
// with scripted modal results, or, when the script is empty, as if the user pressed
// Enter (the focused button: the default one, or the next one with FocarProximo).
//
//   ApresentadorGravador::Instalacao caixas;   // installed for this scope
//   caixas->Responder(mrNo);
//   ... code under test ...
//   EXPECT_EQ(caixas->Ultimo().Texto, "Deseja sair do programa?");

#include <deque>
#include <memory>
#include <vector>

#include "model/erros/IApresentadorMensagens.h"

class ApresentadorGravador : public IApresentadorMensagens {
public:
    int Exibir(const PedidoDialogo& pedido) override;

    // Queues the answer of the next box.
    void Responder(int resultadoModal) { respostas_.push_back(resultadoModal); }
    static int ResultadoEnter(const PedidoDialogo& pedido);

    const std::vector<PedidoDialogo>& Pedidos() const { return pedidos_; }
    const PedidoDialogo& Ultimo() const;
    // Texts of all boxes shown, in order.
    std::vector<std::string> Textos() const;
    void Limpar() { pedidos_.clear(); respostas_.clear(); }

    // Installs a fresh recorder for the scope and restores the previous presenter after.
    class Instalacao {
    public:
        Instalacao();
        ~Instalacao();
        Instalacao(const Instalacao&) = delete;
        Instalacao& operator=(const Instalacao&) = delete;
        ApresentadorGravador* operator->() const { return gravador_.get(); }
        ApresentadorGravador& operator*() const { return *gravador_; }

    private:
        std::shared_ptr<ApresentadorGravador> gravador_;
        std::shared_ptr<IApresentadorMensagens> anterior_;
    };

private:
    std::vector<PedidoDialogo> pedidos_;
    std::deque<int> respostas_;
};
