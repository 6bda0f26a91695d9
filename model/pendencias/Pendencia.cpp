/*
 * Builds pending items either from a caught model exception or from an explicit flag and message;
 * both ways copy the sheet, field and item.
 */
#include "model/pendencias/Pendencia.h"

Pendencia Pendencia::Create(const Ekiru* excecao, std::string_view ficha, std::string_view campo, int32_t item)
{
    Pendencia p;
    // A null exception leaves the item a warning with an empty message, keeping only the sheet,
    // field and item.
    if (excecao) {
        p.EhErro = dynamic_cast<const EErroKiru*>(excecao) != nullptr;
        p.Mensagem = excecao->what();
    }
    p.Campo = campo;
    p.Ficha = ficha;
    p.Item = item;
    return p;
}

Pendencia Pendencia::CreateComMensagem(bool ehErro, std::string_view ficha, std::string_view campo,
                                       std::string_view mensagem, int32_t item)
{
    Pendencia p;
    p.EhErro = ehErro;
    p.Mensagem = mensagem;
    p.Campo = campo;
    p.Ficha = ficha;
    p.Item = item;
    return p;
}
