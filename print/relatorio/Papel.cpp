/*
 * Picks a report's page size by searching the names of the papers on offer for letter or A4.
 * Tamanho turns the chosen index back into a size, or falls back to the standard Qt size when no
 * name matches.
 */
#include "print/relatorio/Papel.h"

int Papel::Escolher(const std::vector<std::string>& nomes, bool carta)
{
    int escolhido = -1;
    for (size_t i = 0; i < nomes.size(); ++i) {
        const std::string& nome = nomes[i];
        // Letter matches "arta" or "etter", so it accepts "Carta" and "Letter" with either case of
        // the first letter. A4 matches in either case.
        const bool casa = carta ? nome.find("arta") != std::string::npos || nome.find("etter") != std::string::npos
                                : nome.find("A4") != std::string::npos || nome.find("a4") != std::string::npos;
        if (casa) escolhido = static_cast<int>(i);
    }
    return escolhido;
}

QPageSize Papel::Tamanho(bool carta, const QList<QPageSize>& oferecidos)
{
    std::vector<std::string> nomes;
    for (const QPageSize& papel : oferecidos) nomes.push_back(papel.name().toStdString());
    const int escolhido = Escolher(nomes, carta);
    if (escolhido >= 0) return oferecidos[escolhido];
    return QPageSize(carta ? QPageSize::Letter : QPageSize::A4);
}
