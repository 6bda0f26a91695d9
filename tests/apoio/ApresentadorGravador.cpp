/*
 * Implements the test presenter: Exibir records each request, runs the optional AoExibir hook,
 * then returns the next scripted answer or, with none queued, the Enter result. Answers still
 * queued at Limpar or destruction are reported as a test failure, naming the last box shown.
 * Instalacao installs the recorder through TMsgErro::DefinirApresentador and restores the previous
 * presenter when it goes.
 */
#include "tests/apoio/ApresentadorGravador.h"

#include <gtest/gtest.h>

#include "model/erros/TMsgErro.h"

ApresentadorGravador::~ApresentadorGravador()
{
    ConferirRespostasUsadas();
}

void ApresentadorGravador::ConferirRespostasUsadas() const
{
    if (!respostas_.empty())
        ADD_FAILURE() << respostas_.size() << " resposta(s) não usada(s); a última caixa mostrada: "
                      << (pedidos_.empty() ? std::string("nenhuma") : pedidos_.back().Texto);
}

void ApresentadorGravador::Limpar()
{
    // Checked before clearing, so leftover answers fail the test instead of being discarded
    // silently.
    ConferirRespostasUsadas();
    pedidos_.clear();
    respostas_.clear();
}

int ApresentadorGravador::Exibir(const PedidoDialogo& pedido)
{
    pedidos_.push_back(pedido);
    // The hook runs before an answer is taken, so it sees the state at the moment the box appears.
    if (AoExibir)
        AoExibir(pedido);
    if (respostas_.empty())
        return ResultadoEnter(pedido);
    const int r = respostas_.front();
    respostas_.pop_front();
    return r;
}

int ApresentadorGravador::ResultadoEnter(const PedidoDialogo& pedido)
{
    if (pedido.Botoes.empty())
        return mrNone;
    size_t foco = static_cast<size_t>(pedido.BotaoPadrao);
    // With FocarProximo the focus moves one past the default and wraps: default 1 of 2 buttons
    // gives (1+1)%2 = 0, the first button.
    if (pedido.FocarProximo)
        foco = (foco + 1) % pedido.Botoes.size();
    return pedido.Botoes[foco].Resultado;
}

const PedidoDialogo& ApresentadorGravador::Ultimo() const
{
    // A static empty request gives callers a valid reference even after the failure is recorded.
    static const PedidoDialogo vazio;
    if (pedidos_.empty()) {
        ADD_FAILURE() << "nenhuma caixa de mensagem foi mostrada";
        return vazio;
    }
    return pedidos_.back();
}

std::vector<std::string> ApresentadorGravador::Textos() const
{
    std::vector<std::string> r;
    for (const auto& p : pedidos_)
        r.push_back(p.Texto);
    return r;
}

// gravador_ is declared before anterior_, so it is built before being handed to
// DefinirApresentador.
ApresentadorGravador::Instalacao::Instalacao()
    : gravador_(std::make_shared<ApresentadorGravador>()),
      anterior_(TMsgErro::DefinirApresentador(gravador_))
{
}

ApresentadorGravador::Instalacao::~Instalacao()
{
    TMsgErro::DefinirApresentador(anterior_);
}
