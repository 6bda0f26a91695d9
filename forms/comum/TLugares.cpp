/*
 * Builds the places a file dialog offers: the program's folder and the home folder first, then
 * each valid mounted volume whose root lies under /media/, /run/media/ or /mnt/, named by its
 * display name.
 */
#include "forms/comum/TLugares.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

std::vector<TLugar> TLugares::Listar()
{
    std::vector<TLugar> lugares{{QStringLiteral("Pasta do programa"), QCoreApplication::applicationDirPath()},
                                {QStringLiteral("Pasta pessoal"), QDir::homePath()}};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString raiz = volume.rootPath();
        if (volume.isValid() && (raiz.startsWith("/media/") || raiz.startsWith("/run/media/") || raiz.startsWith("/mnt/")))
            lugares.push_back({volume.displayName(), raiz});
    }
    return lugares;
}

bool TLugares::Legivel(const QString& pasta)
{
    const QFileInfo info(pasta);
    // On a directory the execute permission is what lets its entries be reached, so a readable
    // folder without it is refused.
    return info.isDir() && info.isReadable() && info.isExecutable();
}
