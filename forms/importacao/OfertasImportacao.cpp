/*
 * Keeps one process-wide set of import offers and routes the two Exibir calls through it. A
 * non-empty member receives the call in place of the screen. Otherwise the import's first screen
 * runs modally over the active window.
 */
#include "forms/importacao/OfertasImportacao.h"

#include <QApplication>

#include "forms/importacao/TFMImportacaoAtividadeRural.h"
#include "forms/importacao/TFMImportacaoCarneLeao.h"
#include "model/util/TIni.h"

namespace {

OfertasImportacao& Ofertas()
{
    // This function-local static is built empty on first use, so both offers start out showing the
    // screens.
    static OfertasImportacao ofertas;
    return ofertas;
}

} // namespace

OfertasImportacao OfertasImportacao::Definir(OfertasImportacao ofertas)
{
    // The swap installs the new offers and leaves the old ones in the argument, which is returned
    // so the caller can restore them.
    std::swap(ofertas, Ofertas());
    return ofertas;
}

void ExibirImportacaoCarneLeao(std::shared_ptr<IFachadaKIRU> fachada, const IdDeclaracaoPtr& id, bool fichaPreenchida,
                               bool forcada)
{
    // An installed offer gets the call before the preference is checked, so it runs even when the
    // screen would be hidden.
    if (Ofertas().CarneLeao)
        return Ofertas().CarneLeao(id, fichaPreenchida, forcada);
    // Only the monthly-tax import consults the information-screens preference; without an offer,
    // the rural import shows its screen unconditionally.
    if (!forcada && !TIni::Referencia()->GetMostraTelasMensagens())
        return;
    TFMImportacaoCarneLeao tela(std::move(fachada), id, fichaPreenchida, QApplication::activeWindow());
    tela.exec();
}

void ExibirImportacaoAtividadeRural(std::shared_ptr<IFachadaKIRU> fachada, const IdDeclaracaoPtr& id,
                                    bool fichaPreenchida, bool exterior)
{
    if (Ofertas().AtividadeRural)
        return Ofertas().AtividadeRural(id, fichaPreenchida, exterior);
    TFMImportacaoAtividadeRural tela(std::move(fachada), id, fichaPreenchida, exterior, QApplication::activeWindow());
    tela.exec();
}
