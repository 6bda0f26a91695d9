#include "exchangeui/TLocaisGravacao.h"

namespace TLocaisGravacao {

std::vector<TLocal> Listar()
{
    return Listar(TLugares::Listar());
}

std::vector<TLocal> Listar(const std::vector<TLugar>& lugares)
{
    std::vector<TLocal> locais;
    locais.push_back({QStringLiteral("Pasta GRAVADAS do programa"), {"", false, true}, false});
    // The program's own folder is offered as its recorded-declarations folder above.
    for (size_t i = 1; i < lugares.size(); ++i)
        locais.push_back({lugares[i].rotulo, {lugares[i].pasta.toStdString(), lugares[i].removivel, false}, false});
    locais.push_back({QStringLiteral("Outra pasta..."), {"", false, false}, true});
    return locais;
}

} // namespace TLocaisGravacao
