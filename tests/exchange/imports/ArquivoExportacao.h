#pragma once
// Export files of the companion programs as the tests write them.

#include <functional>
#include <string>
#include <vector>

#include "exchange/records/PreenchedorRegistro.h"
#include "exchange/records/TRegistroKIRUTXT.h"
#include "exchange/records/TRegistroVCTXT.h"
#include "tests/apoio/PastaTemporaria.h"

namespace ArquivoExportacao {

// Writes the lines, each ended by CR LF, as the file `nome` of the folder; returns its path.
inline std::string Gravar(const PastaTemporaria& pasta, const std::string& nome, const std::vector<std::string>& linhas)
{
    std::string conteudo;
    for (const std::string& l : linhas)
        conteudo += l + "\r\n";
    pasta.Gravar(nome, conteudo);
    return pasta.Arquivo(nome);
}

// The message of the error the action raises; "" when it raises none.
inline std::string Erro(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// A monthly-tax record of 55 characters: id, month, description, amount, check.
inline std::string LinhaCarneLeao(const std::string& id, const std::string& mes, const std::string& valor)
{
    return id + mes + std::string(30, ' ') + std::string(14 - valor.size(), ' ') + valor + "A1B2C";
}

// A rural cash-book data line of 58 characters: "02", country, kind of amount, month,
// description, amount, check.
inline std::string LinhaAtividadeRural(const std::string& pais, const std::string& id, const std::string& mes,
                                       const std::string& valor)
{
    return "02" + pais + id + mes + std::string(30, '*') + std::string(14 - valor.size(), ' ') + valor + "#####";
}

// A foreign-currency record (70 to 78) of the CPF with its control, as the program writes it.
inline std::string RegistroVC(const std::string& cpf, const char* tipo,
                              const std::function<void(PreenchedorRegistro&)>& campos)
{
    TRegistroVCTXT r(1, tipo);
    PreenchedorRegistro p(r);
    p.Texto("NR_CPF", cpf);
    campos(p);
    TRegistroKIRUTXT::CalcularControle(r);
    return r.GerarLinha();
}

// The foreign-currency program's header.
inline std::string CabecalhoVC(const std::string& cpf, const std::string& sistema = "DALK2004")
{
    TRegistroVCTXT r(7, "DA");
    PreenchedorRegistro(r).Texto("SISTEMA", sistema).Texto("NR_CPF", cpf).Texto("NM_NOME", "FULANO DE TAL");
    return r.GerarLinha();
}

} // namespace ArquivoExportacao
