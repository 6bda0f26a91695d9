#pragma once
// The store's failure rule: inside a catch block, a store error (ERepositorioXMLError) passes
// with its own message and any other failure becomes a store error with the given message.

#include <string>

#include "model/erros/Excecoes.h"

[[noreturn]] inline void RelancarErroRepositorio(const std::string& mensagem)
{
    try {
        throw;
    } catch (const ERepositorioXMLError&) {
        throw;
    } catch (...) {
        throw ERepositorioXMLError(mensagem);
    }
}
