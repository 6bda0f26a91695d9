#include "model/bens/Bem.h"

#include "model/erros/Excecoes.h"

void Bem::ValidarDiscriminacao(const std::string& discriminacao)
{
    if (discriminacao.empty()) throw EErroKiru("Discriminação do bem não pode ser omitida");
}
