#pragma once
// What a message box shows, as plain data, and the interface that shows it. The model
// decides texts, captions, buttons and results; the shell's presenter draws the box
// (stay on top, centred, arrow cursor while shown) and tests install a recorder.

#include <string>
#include <vector>

// Modal results.
enum ResultadoModal : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

enum class TipoDialogo { Aviso, Erro, Informacao, Confirmacao, Personalizado };

enum class BotaoDialogo { Sim, Nao, Ok, Cancelar };

struct BotaoPedido {
    BotaoDialogo Botao;
    std::string Rotulo;   // "&" marks the accelerator
    int Resultado;        // modal result when chosen
};

struct PedidoDialogo {
    std::string Texto;
    std::string Titulo;   // the caption to show
    TipoDialogo Tipo = TipoDialogo::Informacao;
    std::vector<BotaoPedido> Botoes; // in display order
    int BotaoPadrao = 0;             // index into Botoes
    // The focus starts on the button after the default one (so Enter picks that one).
    bool FocarProximo = false;
    int ContextoAjuda = 0;
    // Pixels added to the width of the buttons whose captions the caller chose; the
    // first of them also moves left by this much. 0 for the standard buttons.
    int AcrescimoLargura = 0;
};

class IApresentadorMensagens {
public:
    virtual ~IApresentadorMensagens() = default;
    // Shows the box modally and returns the modal result of the button chosen.
    virtual int Exibir(const PedidoDialogo& pedido) = 0;
};
