#pragma once
// Draws the program's message boxes (TMsgErro) with Qt: Portuguese captions and buttons
// exactly as asked, stay on top, centred on the screen, the arrow cursor while shown.
// The shell installs it with TMsgErro::DefinirApresentador at start-up.

#include "model/erros/IApresentadorMensagens.h"

class TApresentadorMensagensQt : public IApresentadorMensagens {
public:
    int Exibir(const PedidoDialogo& pedido) override;
};
