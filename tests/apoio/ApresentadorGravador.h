#pragma once
// A message presenter for tests: records every box it is asked to show and answers
// with scripted modal results, or, when the script is empty, as if the user pressed
// Enter (the focused button: the default one, or the next one with FocarProximo). Answers
// left unused when it is cleared or goes fail the test: a box more or less than the script
// expects would otherwise shift them silently.
//
//   ApresentadorGravador::Instalacao caixas;   // installed for this scope
//   caixas->Responder(mrNo);
//   ... code under test ...
//   EXPECT_EQ(caixas->Ultimo().Texto, "Deseja sair do programa?");
//   caixas->AoExibir = [](const PedidoDialogo& p) { ... };   // the state when the box shows

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "model/erros/IApresentadorMensagens.h"

class ApresentadorGravador : public IApresentadorMensagens {
public:
    ~ApresentadorGravador() override;
    int Exibir(const PedidoDialogo& pedido) override;

    // Queues the answer of the next box.
    void Responder(int resultadoModal) { respostas_.push_back(resultadoModal); }
    static int ResultadoEnter(const PedidoDialogo& pedido);

    const std::vector<PedidoDialogo>& Pedidos() const { return pedidos_; }
    const PedidoDialogo& Ultimo() const;
    // Texts of all boxes shown, in order.
    std::vector<std::string> Textos() const;
    void Limpar();
    // Runs as each box is shown, before it is answered (a look at what was done before telling).
    std::function<void(const PedidoDialogo&)> AoExibir;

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
    void ConferirRespostasUsadas() const;

    std::vector<PedidoDialogo> pedidos_;
    std::deque<int> respostas_;
};
