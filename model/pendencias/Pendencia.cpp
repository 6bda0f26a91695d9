#include "model/pendencias/Pendencia.h"

Pendencia Pendencia::Create(const Ekiru* excecao, const std::string& ficha, const std::string& campo,
                            int32_t item)
{
    Pendencia p;
    if (excecao) {
        p.EhErro = dynamic_cast<const EErroKiru*>(excecao) != nullptr;
        p.Mensagem = excecao->what();
    }
    p.Campo = campo;
    p.Ficha = ficha;
    p.Item = item;
    return p;
}

Pendencia Pendencia::CreateComMensagem(bool ehErro, const std::string& ficha, const std::string& campo,
                                       const std::string& mensagem, int32_t item)
{
    Pendencia p;
    p.EhErro = ehErro;
    p.Mensagem = mensagem;
    p.Campo = campo;
    p.Ficha = ficha;
    p.Item = item;
    return p;
}
