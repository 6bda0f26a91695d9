#pragma once
// What the small export files of the companion programs share: one record layout for every
// line of the file kind, the document of such lines, the checks of their header and lines, the
// file's name, and the importer over the repository of one file that the factories build.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "exchange/imports/ConversaoRegistros.h"
#include "exchange/records/CatalogoLayouts.h"
#include "exchange/records/TRegistroTXT.h"
#include "model/comum/IdDeclaracao.h"
#include "model/erros/Excecoes.h"
#include "model/texto/Utf8.h"

// A line of the export file of kind Tipo: the fields of Campos() when built for that kind.
template <int Tipo, Layout (*Campos)()>
class TRegistroExportacaoTXT : public TRegistroTXT {
public:
    TRegistroExportacaoTXT(int tipoArquivo, const std::string& tipoRegistro)
    {
        TRegistroExportacaoTXT::MontarLayout(tipoArquivo, tipoRegistro);
    }
    void MontarLayout(int tipoArquivo, const std::string& tipoRegistro) override
    {
        IniciarLayout(tipoRegistro);
        if (tipoArquivo == Tipo)
            for (const CampoLayout& c : Campos())
                AdicionarCampo(c.Nome, c.Especificacao, c.Chave);
    }
};

// The document of an export file whose lines all parse into records R.
template <class R, int Tipo>
class DocumentoExportacaoTXT : public DocumentoTXT {
public:
    explicit DocumentoExportacaoTXT(const std::string& caminho) : DocumentoTXT(Tipo, nullptr, caminho) {}

    ListaLinhas ConverterRegistrosEmLinhas(ListaRegistros registros) override
    {
        return ConversaoRegistros::Gerar(registros);
    }
    ListaRegistros ConverterLinhasEmRegistros(const ListaLinhas& linhas, int tipoArquivo,
                                              const std::string& tipoRegistro) override
    {
        return ConversaoRegistros::Ler<R>(linhas, tipoArquivo, tipoRegistro);
    }
};

[[noreturn]] inline void RecusarArquivoExportacao(const DocumentoTXT& documento)
{
    throw EInvalido("Arquivo de leitura inválido - " + documento.GetCaminho());
}

// The first line is the header record `tipoCabecalho` (read as R) that the program `sistema`
// ("VOLO2004", named "VOLO 2004" in the message) wrote for the declaration's CPF. Only a header
// may stand there: it is the one line no checksum covers. An empty file, or a second header
// further down (two files joined), is no file of that program.
template <class R>
void VerificarCabecalhoExportacao(const DocumentoTXT& documento, const char* tipoCabecalho, const std::string& sistema,
                                  const std::string& programa, const IdDeclaracao& id)
{
    const ListaLinhas& linhas = documento.GetLinhas();
    if (linhas.empty())
        RecusarArquivoExportacao(documento);
    const std::string outroPrograma = "Arquivo não foi gerado pelo Programa " + programa + ".\rOperação cancelada.";
    if (!linhas.front().starts_with(tipoCabecalho))
        throw EInvalido(outroPrograma);
    R cabecalho(documento.GetTipoArquivo(), tipoCabecalho);
    cabecalho.LerLinha(linhas.front());
    if (cabecalho.Texto("SISTEMA") != sistema)
        throw EInvalido(outroPrograma);
    if (cabecalho.ObterCampo("NR_CPF").GetConteudoFormatado() != id.GetCPF())
        throw EInvalido("Declaração não pertence ao CPF " + id.GetCPFFormatado() + ".\rOperação cancelada.");
    for (size_t i = 1; i < linhas.size(); ++i)
        if (linhas[i].starts_with(tipoCabecalho))
            RecusarArquivoExportacao(documento);
}

// Each item of the file comes once: `item` gives a record's item number, or none for a record
// that makes no item. An item given twice is a file repeated or joined, refused before
// anything changes.
template <class Item>
void VerificarItensUnicos(const DocumentoTXT& documento, const ListaRegistros& registros, Item item)
{
    std::set<int64_t> vistos;
    for (const auto& registro : registros)
        if (const std::optional<int64_t> numero = item(*registro); numero && !vistos.insert(*numero).second)
            RecusarArquivoExportacao(documento);
}

// Every line from `primeira` on passes its checksum test `confere`.
inline void VerificarLinhasExportacao(const ListaLinhas& linhas, size_t primeira, bool (*confere)(const std::string&))
{
    for (size_t i = primeira; i < linhas.size(); ++i)
        if (!confere(linhas[i]))
            throw EInvalido("As informações da declaração foram corrompidas após sua gravação, no registro " +
                            Utf8::Cortar(linhas[i], 2) + ".");
}

// The monthly-tax program's file (kind 2) and the rural cash-book program's file (kind 8).
using TRegistroCarneLeaoTXT = TRegistroExportacaoTXT<CatalogoLayouts::CarneLeao, &CatalogoLayouts::LayoutCarneLeao>;
using DocumentoCarneLeaoTXT = DocumentoExportacaoTXT<TRegistroCarneLeaoTXT, CatalogoLayouts::CarneLeao>;
using TRegistroAtividadeRuralTXT =
    TRegistroExportacaoTXT<CatalogoLayouts::AtividadeRural, &CatalogoLayouts::LayoutAtividadeRural>;
using DocumentoAtividadeRuralTXT = DocumentoExportacaoTXT<TRegistroAtividadeRuralTXT, CatalogoLayouts::AtividadeRural>;

// "12345678.le4": the first eight digits of the CPF, a full stop, the file's two letters and
// the last digit of the base year.
inline std::string NomeArquivoExportacao(const std::string& cpf, const char* letras)
{
    return cpf.substr(0, 8) + "." + letras + "4";
}

// An importer over the repository of its file (IRepositorio).
template <class IRepositorio>
class ImportadorExportacao {
public:
    explicit ImportadorExportacao(std::shared_ptr<IRepositorio> repositorio) : repositorio_(std::move(repositorio)) {}

protected:
    std::shared_ptr<IRepositorio> repositorio_;
};

// What the factories make: the importer over a new repository of the file.
template <class Importador, class Repositorio>
std::shared_ptr<Importador> CriarImportadorExportacao(const std::string& caminho)
{
    return std::make_shared<Importador>(std::make_shared<Repositorio>(caminho));
}
