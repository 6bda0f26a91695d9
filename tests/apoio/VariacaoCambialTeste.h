/*
 * Saves the totals through the facade first. Each operation is then built locally, with its
 * sub-items moved into the operation's own collections, and passed to its inclusion call. The file
 * is written with one final save call.
 */
#pragma once
// A currency-variation statement with every kind of operation (totals, one operation of each
// origin with an instalment, a mixed one with a consolidated line, a currency held in cash
// with a sale), written through the facade and saved.

#include <memory>

#include "model/fachada/IFachadaKIRU.h"
#include "model/util/Datas.h"
#include "model/variacaocambial/Especie.h"
#include "model/variacaocambial/TransportesVariacaoCambial.h"
#include "model/variacaocambial/VariacaoCambialMEstrangeira.h"
#include "model/variacaocambial/VariacaoCambialMista.h"
#include "model/variacaocambial/VariacaoCambialReais.h"

inline void PreencherVariacaoCambial(IFachadaKIRU& f, const IdDeclaracaoPtr& id)
{
    TransportesVariacaoCambial totaisVC;
    totaisVC.SetImpostoBens(42.5);
    f.SalvarTransportesVariacaoCambial(id, totaisVC);
    double data = 0;
    // One encoded value serves both as the sale date and as the instalment's receipt date.
    Datas::Codificar(2004, 8, 10, data);
    VariacaoCambialReais reais;
    reais.SetNumeroItem(1);
    reais.GetIdentificacaoVC().SetDescricaoBem("Apartamento em Miami");
    reais.GetIdentificacaoVC().SetDataAlienacao(data);
    reais.SetAlienacao(250000);
    // Ownership passes to the collection; `parcela` is empty after the move.
    auto parcela = std::make_unique<PrazoVC>();
    parcela->SetDataRecebimentoParcela(data);
    parcela->SetNumeroOrdem(1);
    parcela->SetRecebidoParcela(1000);
    reais.GetColecaoPrazoVCReal().Incluir(std::move(parcela));
    f.IncluirVariacaoCambialReais(id, reais);
    VariacaoCambialMEstrangeira estrangeira;
    estrangeira.SetNumeroItem(1);
    estrangeira.SetCotacaoVista(2.9876);
    auto parcelaUS = std::make_unique<PrazoVCEstrangeira>();
    parcelaUS->SetCotacaoDolar(3.1);
    parcelaUS->SetNumeroOrdem(1);
    estrangeira.GetColecaoPrazoVCE().Incluir(std::move(parcelaUS));
    f.IncluirVariacaoCambialMEstrangeira(id, estrangeira);
    VariacaoCambialMista mista;
    // The mixed operation and both of its calculations carry the same item number, 2.
    mista.SetNumeroItem(2);
    mista.GetApuracaoReal().SetNumeroItem(2);
    mista.GetApuracaoEstrangeira().SetNumeroItem(2);
    mista.GetIdentificacaoVC().SetNomeAdquirente("Comprador");
    auto consolidado = std::make_unique<ImpostoConsolidadoMistoVC>();
    consolidado->SetImposto1(10);
    mista.GetColecaoICM().Incluir(std::move(consolidado));
    f.IncluirVariacaoCambialMista(id, mista);
    Especie especieVC;
    especieVC.SetNumeroItem(1);
    especieVC.SetNomeMoeda("DOLAR");
    especieVC.SetImposto(5);
    auto venda = std::make_unique<CustoAlienacaoEspecie>();
    venda->SetNumeroItem(1);
    venda->SetAlienacao(900);
    especieVC.GetColecaoCAE().Incluir(std::move(venda));
    f.IncluirVariacaoCambialEspecie(id, especieVC);
    // Comes last, after the totals and all four inclusions.
    f.SalvarArquivoVariacaoCambial(id);
}
