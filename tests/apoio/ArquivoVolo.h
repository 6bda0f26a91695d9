#pragma once
// Export files of the capital-gains program made by the tests: records laid out by the real
// layouts, sealed with their line checksum, written in Windows-1252 with CR LF.
//
//   const std::string l = ArquivoVolo::Linha("60", {{"NR_ITEM", "1"}, {"TX_BEM", "CASA"}});
//   ArquivoVolo::Gravar(pasta, "11144477.ge4", {ArquivoVolo::Cabecalho(), ArquivoVolo::Linha("16", {}), l});

#include <string>
#include <utility>
#include <vector>

#include "exchange/imports/SomaControle.h"
#include "exchange/imports/TRegistroVoloTXT.h"
#include "exchange/records/CatalogoLayouts.h"
#include "model/texto/Cp1252.h"
#include "model/texto/Utf8.h"
#include "tests/apoio/PastaTemporaria.h"

namespace ArquivoVolo {

using Campos = std::vector<std::pair<std::string, std::string>>;

// The line with its last five characters replaced by the checksum of everything before them.
inline std::string Selar(const std::string& linha)
{
    const std::string corpo = Utf8::Cortar(linha, Utf8::Comprimento(linha) - 5);
    return corpo + ControleLinhaVolo(corpo);
}

// A record of the type for the CPF: every indicator "N", the fields given, the checksum.
inline std::string Linha(const std::string& tipo, const Campos& campos, const std::string& cpf = "11144477735")
{
    TRegistroVoloTXT registro(CatalogoLayouts::Volo, tipo);
    registro.ObterCampo("NR_CPF").SetConteudo(cpf);
    std::vector<std::string> indicadores;
    for (const auto& campo : registro.GetCampos())
        if (campo.GetCampo().GetNome().starts_with("IN_"))
            indicadores.push_back(campo.GetCampo().GetNome());
    for (const std::string& nome : indicadores)
        registro.ObterCampo(nome).SetConteudo("N");
    for (const auto& [nome, valor] : campos)
        registro.ObterCampo(nome).SetConteudo(valor);
    return Selar(registro.GerarLinha());
}

inline std::string Cabecalho(const std::string& cpf = "11144477735", const std::string& sistema = "VOLO2004")
{
    TRegistroVoloTXT registro(CatalogoLayouts::Volo, CatalogoLayouts::TipoCabecalhoVolo);
    registro.ObterCampo("SISTEMA").SetConteudo(sistema);
    registro.ObterCampo("ANO").SetConteudo("2004");
    registro.ObterCampo("NR_CPF").SetConteudo(cpf);
    registro.ObterCampo("NM_NOME").SetConteudo("FULANO DE TAL");
    return registro.GerarLinha();
}

// Writes the lines as the file `nome` of the folder; returns its path.
inline std::string Gravar(const PastaTemporaria& pasta, const std::string& nome, const std::vector<std::string>& linhas)
{
    std::string conteudo;
    for (const std::string& l : linhas)
        conteudo += Cp1252::DeUtf8(l) + "\r\n";
    pasta.Gravar(nome, conteudo);
    return pasta.Arquivo(nome);
}

} // namespace ArquivoVolo
