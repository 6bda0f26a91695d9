#include "model/rendespecificacao/ColecaoRendEspecificacoes.h"

#include <algorithm>
#include <limits>

#include "model/erros/Excecoes.h"

int32_t ColecaoRendEspecificacoes::RecuperarProximoNumeroOrdem()
{
    int32_t ultimo = ultimoNroOrdem_;
    for (const RendEspecificacao* linha : Itens()) ultimo = std::max(ultimo, linha->GetChave());
    if (ultimo == std::numeric_limits<int32_t>::max())
        throw EErroKiru("Não há mais números de ordem para novas linhas desta lista");
    ultimoNroOrdem_ = ultimo + 1;
    return ultimoNroOrdem_;
}
