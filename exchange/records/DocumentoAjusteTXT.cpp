/*
 * Builds and checks declaration-style text files as lists of lines. Records become lines with
 * their controls, and the T9 trailer counts them by type. A CRC chain over every line after the
 * header becomes the header's NR_HASH. AdicionarRegistros and AdicionarTrailer both go through
 * AdicionarEncadeando, which extends cadeia_ incrementally while linhasNaCadeia_ still equals the
 * line count; lines added any other way make CalcularHash rebuild the chain from the lines.
 * AtualizarHeader then stores the hash and a control bound to the file name, and the Verificar
 * methods reread the lines to check controls, counts, hash, owner and receipt chain.
 */
#include "exchange/records/DocumentoAjusteTXT.h"

#include <filesystem>
#include <iterator>
#include <map>

#include <zlib.h>

#include "exchange/records/CatalogoLayouts.h"
#include "exchange/records/FabricaDeclaracaoCentralTXT.h"
#include "exchange/records/HashAdaptor.h"
#include "model/comum/IdDeclaracao.h"
#include "model/erros/Excecoes.h"
#include "model/texto/Utf8.h"
#include "model/util/Formatador.h"

namespace {

// Type of the header record; it is never hashed into the chain and, outside the catalogue kinds
// that skip it, never has its control checked on reading.
constexpr const char* TipoCabecalho = "KI";

std::string TipoDaLinha(const std::string& linha)
{
    return Utf8::Cortar(linha, 2);
}

// TipoDaLinha(a) == TipoDaLinha(b).
bool MesmoTipo(const std::string& a, const std::string& b)
{
    // The four leading bytes are OR-ed so one comparison tells whether any has the high bit set:
    // 'R','1','T','9' OR to a value below 0x80, so the bytes are compared directly without
    // building two strings; lines shorter than two bytes or with non-ASCII starts fall back to
    // TipoDaLinha.
    const bool ascii = a.size() >= 2 && b.size() >= 2 &&
                       static_cast<unsigned char>(a[0] | a[1] | b[0] | b[1]) < 0x80;
    return ascii ? a[0] == b[0] && a[1] == b[1] : TipoDaLinha(a) == TipoDaLinha(b);
}

// Only 'a' to 'z' are changed, so the bytes of multibyte UTF-8 characters pass through unchanged.
std::string Maiusculas(std::string texto)
{
    for (char& c : texto)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return texto;
}

// The chain of the lines after the header, up to `fim` (excluded); empty when there is none.
std::string Cadeia(const ListaLinhas& linhas, size_t fim)
{
    uint32_t valor = 0;
    std::string hash;
    for (size_t i = 1; i < fim; ++i)
        hash = DocumentoAjusteTXT::EncadearCRC(linhas[i], valor);
    return hash;
}

} // namespace

// The trailer is built once per document and accumulates counters across every AdicionarRegistros
// call until AdicionarTrailer writes it.
DocumentoAjusteTXT::DocumentoAjusteTXT(int tipoArquivo, Progresso progresso, const std::string& caminho)
    : DocumentoTXT(tipoArquivo, std::move(progresso), caminho),
      trailer_(FabricaDeclaracaoCentralTXT::CriarRegistro(tipoArquivo, "T9"))
{
}

ListaLinhas DocumentoAjusteTXT::ConverterRegistrosEmLinhas(ListaRegistros registros)
{
    return Converter(registros, nullptr);
}

// valores, when given, stays parallel to the returned lines: one entry per kept line, holding the
// body CRC the control routines report, or nothing for the header.
ListaLinhas DocumentoAjusteTXT::Converter(ListaRegistros& registros, std::vector<std::optional<uint32_t>>* valores)
{
    ListaLinhas linhas;
    linhas.reserve(registros.size());
    for (auto& registro : registros) {
        std::optional<uint32_t> valor;
        // The records are dropped once they are lines: their own controls need no update.
        std::string linha = registro->GetTipo() == TipoCabecalho
                                ? (normalizar_ ? Formatador::NormalizarTexto(registro->GerarLinha())
                                               : registro->GerarLinha())
                            : normalizar_ ? TRegistroKIRUTXT::LinhaNormalizada(*registro, valor)
                                          : TRegistroKIRUTXT::CalcularControle(*registro, false, &valor);
        // An optional record with no filled field produces no line and no counter, yet Avancar
        // still runs so progress counts every record handed in.
        if (!registro->GetOpcional() || registro->AlgumCampoPreenchido()) {
            linhas.push_back(std::move(linha));
            if (valores)
                valores->push_back(valor);
        }
        Avancar();
    }
    return linhas;
}

void DocumentoAjusteTXT::AdicionarEncadeando(ListaLinhas linhas, const std::vector<std::optional<uint32_t>>& valores)
{
    // The incremental chain is only trusted when normalizing and when every existing line went
    // through here; a line added by AdicionarLinhas elsewhere (as in AdicionarRecibo) makes the
    // counts differ and disables it for good in this method.
    if (!normalizar_ || linhasNaCadeia_ != GetLinhas().size())
        cadeiaValida_ = false;
    if (cadeiaValida_) {
        // crc(cadeia, corpo + controle) from crc(corpo) without reading the body again.
        size_t tamanhoOperador = 0;
        uLong operador = 0;
        for (size_t i = 0; i < linhas.size(); ++i) {
            // Position is counted over the whole document, so only the document's very first line
            // is skipped, not the first line of each batch.
            if (linhasNaCadeia_ + i == 0)
                continue;  // the header is not in the hash
            const std::string& linha = linhas[i];
            if (linha.size() > HashAdaptor::TamanhoMaximo) {
                // CalcularHash gives the error.
                cadeiaValida_ = false;
                break;
            }
            if (!valores[i]) {
                cadeia_ = HashAdaptor::CRC32(linha.data(), linha.size(), cadeia_);
                continue;
            }
            // Lines with a body CRC are split into body and trailing control: the stored body CRC
            // is appended to the chain with crc32_combine_op, then the control bytes are hashed
            // directly.
            const size_t corpo = linha.size() - TRegistroKIRUTXT::TamanhoControle;
            // Generating the combine operator depends only on the body length, so it is kept while
            // consecutive lines have bodies of the same size, as lines of one record type do.
            if (corpo != tamanhoOperador) {
                tamanhoOperador = corpo;
                operador = ::crc32_combine_gen(static_cast<z_off_t>(corpo));
            }
            cadeia_ = static_cast<uint32_t>(::crc32_combine_op(cadeia_, *valores[i], operador));
            cadeia_ = HashAdaptor::CRC32(linha.data() + corpo, TRegistroKIRUTXT::TamanhoControle, cadeia_);
        }
    }
    AdicionarLinhas(std::move(linhas));
    // Updated even when the chain became invalid, so the count always reflects the lines now
    // present.
    linhasNaCadeia_ = GetLinhas().size();
}

ListaRegistros DocumentoAjusteTXT::ConverterLinhasEmRegistros(const ListaLinhas& linhas, int tipoArquivo,
                                                              const std::string& tipoRegistro)
{
    // Files of kinds 5 (previous year) and 6 (receipt) and every header line are read without
    // checking their controls.
    const bool verificar = tipoArquivo != CatalogoLayouts::AnoAnterior && tipoArquivo != CatalogoLayouts::Recibo;
    ListaRegistros registros;
    for (const std::string& linha : linhas) {
        auto registro = FabricaDeclaracaoCentralTXT::CriarRegistro(tipoArquivo, tipoRegistro);
        registro->LerLinha(linha);
        if (verificar && tipoRegistro != TipoCabecalho)
            TRegistroKIRUTXT::VerificarControle(*registro, linha);
        registros.push_back(std::move(registro));
        Avancar();
    }
    return registros;
}

void DocumentoAjusteTXT::AdicionarRegistros(ListaRegistros registros)
{
    std::vector<std::optional<uint32_t>> valores;
    ListaLinhas linhas = Converter(registros, &valores);
    // Counts runs of consecutive lines of equal type: types R1 R1 R2 R1 give R1 +2, R2 +1, then R1
    // +1. The header, when present, is counted too, so QT_TOTAL includes it.
    size_t i = 0;
    while (i < linhas.size()) {
        size_t j = i + 1;
        while (j < linhas.size() && MesmoTipo(linhas[j], linhas[i]))
            ++j;
        IncrementarContador(TipoDaLinha(linhas[i]), static_cast<int>(j - i));
        i = j;
    }
    AdicionarEncadeando(std::move(linhas), valores);
}

void DocumentoAjusteTXT::IncrementarContador(const std::string& tipo, int quantidade)
{
    const std::string nome = "QT_R" + tipo;
    // A type with no QT_R field on the trailer still adds to QT_TOTAL.
    if (trailer_->PossuiCampo(nome)) {
        TCampoTXT& campo = trailer_->ObterCampo(nome);
        campo.SetComoInteiro(campo.GetComoInteiro() + quantidade);
    }
    // Only the declaration file's trailer has counters.
    if (!trailer_->PossuiCampo("QT_TOTAL"))
        return;
    TCampoTXT& total = trailer_->ObterCampo("QT_TOTAL");
    total.SetComoInteiro(total.GetComoInteiro() + quantidade);
}

void DocumentoAjusteTXT::AdicionarTrailer(const std::string& cpf)
{
    trailer_->ObterCampo("NR_CPF").SetConteudo(cpf);
    std::optional<uint32_t> valor;
    // The trailer itself is not counted; it is only chained, so the hash covers it.
    std::string linha = TRegistroKIRUTXT::CalcularControle(*trailer_, normalizar_, &valor);
    AdicionarEncadeando({std::move(linha)}, {valor});
}

std::string DocumentoAjusteTXT::EncadearCRC(const std::string& linha, uint32_t& valor)
{
    // valor is both input and output, so consecutive calls chain the lines; the returned text is
    // the control after this line.
    valor = HashAdaptor::Valor(linha, valor);
    return HashAdaptor::FormatarControle(valor);
}

std::string DocumentoAjusteTXT::CalcularHash() const
{
    const ListaLinhas& linhas = GetLinhas();
    // The kept value is used only when it covers every line; otherwise, for example after
    // AdicionarRecibo or with normalizing off, the chain is recomputed over all lines after the
    // header.
    if (linhas.size() >= 2 && normalizar_ && cadeiaValida_ && linhasNaCadeia_ == linhas.size())
        return HashAdaptor::FormatarControle(cadeia_);
    return Cadeia(linhas, linhas.size());
}

std::string DocumentoAjusteTXT::PrefixoArquivo(const std::string& caminho)
{
    const std::filesystem::path p(caminho);
    // The result depends on the file name, so a header control built with it fails VerificarHeader
    // once the file is renamed.
    return Maiusculas(Utf8::Cortar(p.stem().string(), 8) + p.extension().string());
}

bool DocumentoAjusteTXT::EhCopiaSeguranca(const std::string& caminho)
{
    return Maiusculas(std::filesystem::path(caminho).extension().string()) == ".DBK";
}

// With no lines the header is read from an empty string.
std::unique_ptr<TRegistroTXT> DocumentoAjusteTXT::LerCabecalho() const
{
    auto cabecalho = FabricaDeclaracaoCentralTXT::CriarRegistro(GetTipoArquivo(), TipoCabecalho);
    cabecalho->LerLinha(GetLinhas().empty() ? std::string() : GetLinhas().front());
    return cabecalho;
}

// Requires at least one line. The text is normalized before NR_CONTROLE is computed, so the
// control matches the header exactly as written back.
void DocumentoAjusteTXT::AtualizarHeader(const std::string& hash)
{
    auto cabecalho = LerCabecalho();
    cabecalho->ObterCampo("NR_HASH").SetConteudo(hash);
    cabecalho->LerLinha(Formatador::NormalizarTexto(cabecalho->GerarLinha()));
    cabecalho->ObterCampo("NR_CONTROLE")
        .SetConteudo(TRegistroKIRUTXT::CalcularControleComPrefixo(*cabecalho, PrefixoArquivo(GetCaminho())));
    Linhas().front() = cabecalho->GerarLinha();
}

void DocumentoAjusteTXT::AtualizarNumeroRecibo(const std::string& recibo)
{
    auto cabecalho = LerCabecalho();
    cabecalho->ObterCampo("NR_RECIBO_ANT").SetConteudo(recibo);
    Linhas().front() = cabecalho->GerarLinha();
}

// The receipt chain starts from the declaration's hash. Each non-R9 line extends it after its own
// control is set, and R9 stores the value reached by the lines before it. These lines bypass
// AdicionarEncadeando, so later hashes are recomputed.
void DocumentoAjusteTXT::AdicionarRecibo(ListaRegistros recibo, const std::string& hash)
{
    uint32_t valor = 0;
    // A hash that HashAdaptor cannot parse stops the receipt before any line is added.
    if (!HashAdaptor::LerControle(hash, valor))
        throw EInvalido("Valor inicial de controle inválido: " + hash);
    for (auto& registro : recibo) {
        registro->LerLinha(Formatador::NormalizarTexto(registro->GerarLinha()));
        if (registro->GetTipo() == "R9")
            registro->ObterCampo("NR_HASH").SetConteudo(HashAdaptor::FormatarControle(valor));
        TRegistroKIRUTXT::CalcularControle(*registro);
        const std::string linha = registro->GerarLinha();
        if (registro->GetTipo() != "R9")
            EncadearCRC(linha, valor);
        AdicionarLinhas({linha});
    }
}

void DocumentoAjusteTXT::VerificarLinhas() const
{
    const ListaLinhas& linhas = GetLinhas();
    // Index 0, the header, is left to VerificarHeader, which checks it with the file-name prefix.
    for (size_t i = 1; i < linhas.size(); ++i)
        if (!TRegistroKIRUTXT::LinhaConfere(linhas[i]))
            throw EInvalido("As informações da declaração foram corrompidas após sua gravação, no registro " +
                            TipoDaLinha(linhas[i]) + ".");
}

void DocumentoAjusteTXT::VerificarTrailer(bool conferirHash) const
{
    const EInvalido corrompido("As informações da declaração foram corrompidas após sua gravação, no registro T9.");
    const ListaLinhas& linhas = GetLinhas();
    size_t fim = 0;  // the trailer's line
    // Only the first T9 line counts; it must exist, must not be the header position, and must pass
    // its own control.
    while (fim < linhas.size() && TipoDaLinha(linhas[fim]) != "T9")
        ++fim;
    if (fim == 0 || fim == linhas.size() || !TRegistroKIRUTXT::LinhaConfere(linhas[fim]))
        throw corrompido;
    // After the trailer there may be nothing or exactly the three receipt lines HR, DR, R9 in that
    // order.
    const size_t depois = linhas.size() - fim - 1;
    if (depois != 0) {
        static const char* const Recibo[] = {"HR", "DR", "R9"};
        if (depois != std::size(Recibo))
            throw corrompido;
        for (size_t i = 0; i < depois; ++i)
            if (TipoDaLinha(linhas[fim + 1 + i]) != Recibo[i])
                throw corrompido;
    }
    // Counts every line before the trailer, header included: KI, R1, R1, T9 gives fim 3, so
    // QT_TOTAL must be 3 and QT_RR1 must be 2. A QT_R field of a type that never appears must be
    // 0.
    std::map<std::string, int64_t> contagem;
    for (size_t i = 0; i < fim; ++i)
        ++contagem[TipoDaLinha(linhas[i])];
    bool confere = true;
    try {
        auto trailer = FabricaDeclaracaoCentralTXT::CriarRegistro(GetTipoArquivo(), "T9");
        trailer->LerLinha(linhas[fim]);
        confere = trailer->Inteiro("QT_TOTAL") == static_cast<int64_t>(fim);
        for (const TCampoReg& campo : trailer->GetCampos()) {
            const std::string& nome = campo.GetCampo().GetNome();
            if (nome.rfind("QT_R", 0) == 0)
                confere = confere && campo.GetCampo().GetComoInteiro() == contagem[nome.substr(4)];
        }
    } catch (const EKiruExcecao&) {
        confere = false;
    }
    if (!confere)
        throw corrompido;
    if (!conferirHash)
        return;
    if (LerCabecalho()->ObterCampo("NR_HASH").GetConteudoFormatado() != Cadeia(linhas, fim + 1))
        throw EInvalido("As informações do Header da declaração foram corrompidas após sua gravação.");
}

void DocumentoAjusteTXT::VerificarHeader(const IdDeclaracao& id) const
{
    auto cabecalho = LerCabecalho();
    // Ownership is checked before integrity, so a file of another CPF is reported as such even if
    // its header is also damaged.
    if (cabecalho->Texto("NR_CPF") != id.GetCPF())
        throw EInvalido("Declaração não pertence ao CPF " + id.GetCPF() + ".\rOperação cancelada.");
    const std::string controle = TRegistroKIRUTXT::CalcularControleComPrefixo(*cabecalho, PrefixoArquivo(GetCaminho()));
    if (controle != cabecalho->ObterCampo("NR_CONTROLE").GetConteudoFormatado())
        throw EInvalido("As informações do Header da declaração foram corrompidas após sua gravação.");
    if (cabecalho->Texto("SISTEMA") != "KIRU")
        throw EInvalido("Arquivo não é declaração KIRU.\rOperação cancelada.");
}

void DocumentoAjusteTXT::VerificarRecibo(const IdDeclaracao& id) const
{
    const ListaLinhas& linhas = GetLinhas();
    // The receipt chain starts from the text "0", and each check uses the value left by the
    // previous one.
    std::string cadeia = "0";
    size_t proxima = 0;
    auto verificar = [&](const char* tipo, bool normalizar, bool comCpf) {
        // The position advances even past the end, so a short file feeds empty lines to the checks
        // of the missing records.
        const std::string linha = proxima < linhas.size() ? linhas[proxima] : std::string();
        ++proxima;
        auto registro = FabricaDeclaracaoCentralTXT::CriarRegistro(GetTipoArquivo(), tipo);
        registro->LerLinha(linha);
        if (normalizar)
            TRegistroKIRUTXT::VerificarControleEncadeado(*registro, linha, cadeia);
        else
            TRegistroKIRUTXT::VerificarControleEncadeadoSemNormalizar(*registro, linha, cadeia);
        if (comCpf && registro->Texto("NR_CPF") != id.GetCPF())
            throw EInvalido("Recibo não pertence ao CPF " + id.GetCPF() + ".\rOperação cancelada.");
    };
    verificar("HC", true, true);
    verificar("RC", true, true);
    // NC is optional. It is recognised by its first two bytes and checked without normalizing and
    // without comparing its CPF.
    if (proxima < linhas.size() && linhas[proxima].starts_with("NC"))
        verificar("NC", false, false);
    verificar("TC", true, true);
}
