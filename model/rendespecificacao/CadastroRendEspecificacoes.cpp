/*
 * Finds a detail-list line by key with a linear scan of the retrieved list.
 */
#include "model/rendespecificacao/CadastroRendEspecificacoes.h"

RendEspecificacao* CadastroRendEspecificacoes::RecuperarRendEspecificacaoPorChave(const IdDeclaracaoPtr& id,
                                                                                  const std::string& lista,
                                                                                  int32_t chave)
{
    // The list is retrieved again on each call; the pointer returned points into it, and null
    // means no key matched.
    auto linhas = RecuperarRendEspecificacoes(id, lista);
    for (int posicao = 0; posicao < linhas->Quantidade(); ++posicao) {
        RendEspecificacao* linha = linhas->Obter(posicao);
        if (linha->GetChave() == chave) return linha;
    }
    return nullptr;
}
