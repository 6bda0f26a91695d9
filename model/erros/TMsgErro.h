#pragma once
// The program's message boxes. Every wrapper shapes its message with FmtMsgErr and hands
// the box to the installed presenter (the shell's, or a recorder in tests).

#include <memory>
#include <string>
#include <vector>

#include "model/erros/ArgumentoMsg.h"
#include "model/erros/IApresentadorMensagens.h"

class TMsgErro {
public:
    static const char* const FalhaFormatacao; // result of a format that does not fit its arguments

    // Installs the presenter and returns the previous one. Without a presenter a box
    // is written to stderr and its result is mrNone.
    static std::shared_ptr<IApresentadorMensagens> DefinirApresentador(
        std::shared_ptr<IApresentadorMensagens> apresentador);

    // Shapes a message: "%l" becomes a line break; blanks and control characters are
    // trimmed at both ends; the arguments fill the placeholders (%s %d %u %x %f %n %m %e
    // %g, with optional "index:", "-", width and ".precision"; "%%" is a percent sign);
    // a final "!", ".", ":" or "?" is kept, a final "^" is dropped and anything else
    // gets a full stop. Without arguments the text is taken as it is, never as a format.
    static std::string FmtMsgErr(const std::string& formato, const ArgumentosMsg& argumentos = {});

    // Shows text as given (no shaping). An empty caption shows the type's own caption.
    static int ExibirDialogo(const std::string& texto, const std::string& titulo, TipoDialogo tipo,
                             const std::vector<BotaoDialogo>& botoes, bool focarProximo,
                             int contextoAjuda);

    static void MostrarErro(const std::string& mensagem, const ArgumentosMsg& argumentos = {});
    static void MostrarAviso(const std::string& mensagem, const ArgumentosMsg& argumentos = {});
    static void MostrarInformacao(const std::string& mensagem, const ArgumentosMsg& argumentos = {});
    static void MostrarAtencao(const std::string& mensagem, const ArgumentosMsg& argumentos = {});
    // Yes/No; returns mrYes or mrNo.
    static int Confirmar(const std::string& mensagem, const ArgumentosMsg& argumentos = {});
    // OK/Cancel; returns mrOk or mrCancel.
    static int ConfirmarOkCancelar(const std::string& mensagem, const ArgumentosMsg& argumentos = {});
    // Information box with a Yes and a Cancel button carrying the given captions; returns
    // mrYes or mrCancel.
    static int ConfirmarComRotulos(const std::string& mensagem, const ArgumentosMsg& argumentos,
                                   const std::string& titulo, bool focarProximo, int contextoAjuda,
                                   const std::string& rotuloSim, const std::string& rotuloCancelar);

    static std::string TituloDoTipo(TipoDialogo tipo);
    static BotaoPedido Botao(BotaoDialogo botao);
    // Extra width of the two buttons of ConfirmarComRotulos.
    static int AcrescimoLargura(const std::string& rotuloSim, const std::string& rotuloCancelar);

private:
    static int Mostrar(const PedidoDialogo& pedido);
    static PedidoDialogo Montar(const std::string& texto, const std::string& titulo, TipoDialogo tipo,
                                const std::vector<BotaoDialogo>& botoes, bool focarProximo,
                                int contextoAjuda);
};
