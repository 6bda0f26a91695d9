#pragma once
// The paper of a report: letter ("Carta") or A4, looked up by name among the papers the printer
// offers; the last name that matches wins; none matching, the standard size.

#include <string>
#include <vector>

#include <QList>
#include <QPageSize>

class Papel {
public:
    // The index of the paper the search picks among the names, -1 when none matches.
    static int Escolher(const std::vector<std::string>& nomes, bool carta);
    static QPageSize Tamanho(bool carta, const QList<QPageSize>& oferecidos);
};
