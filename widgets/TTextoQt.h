#pragma once
// UTF-8 model text to Qt text and back.

#include <string>

#include <QString>

inline QString Q(const std::string& texto)
{
    return QString::fromStdString(texto);
}

inline std::string S(const QString& texto)
{
    return texto.toStdString();
}
