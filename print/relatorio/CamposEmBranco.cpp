/*
 * Reads report values under a guard and collects the captions of those that failed, so one warning
 * can follow the printing.
 */
#include "print/relatorio/CamposEmBranco.h"

#include <exception>

#include "model/erros/TMsgErro.h"

std::string CamposEmBranco::Ler(const std::string& rotulo, const std::function<std::string()>& valor)
{
    try {
        // Only std::exception is caught here; any other exception propagates to the caller.
        return valor();
    } catch (const std::exception&) {
        rotulos_.push_back(rotulo);
        return {};
    }
}

void CamposEmBranco::Avisar() const
{
    if (rotulos_.empty()) return;
    std::string texto = Mensagem;
    // Captions are joined with commas: {"Nome", "CPF"} appends "Nome, CPF" to the message. A
    // caption noted twice is listed twice.
    for (size_t i = 0; i < rotulos_.size(); ++i) texto += (i ? ", " : "") + rotulos_[i];
    TMsgErro::MostrarAviso(texto);
}
