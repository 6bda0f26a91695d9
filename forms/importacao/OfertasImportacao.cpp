#include "forms/importacao/OfertasImportacao.h"

// No import screen of these files yet: the offers show nothing.
void ExibirImportacaoCarneLeao(const IdDeclaracaoPtr&, bool, bool) {}
void ExibirImportacaoAtividadeRural(const IdDeclaracaoPtr&, bool, bool) {}
