/*
 * Loads the reference tables from fixed-width text files, one file per table. Each file is named
 * from TDefRepositorios and sits either in a given folder or in the tables folder from TIni. A
 * file is read whole, split into lines and proven by a final control line carrying the byte sum of
 * its data lines; only then is it cached as a TabelaArquivo holding the raw bytes and the line
 * count. Each retrieval hands out a new cursor that shares ownership of the cached table. The
 * occupation tables are assembled once into a tree of groups with their occupations.
 */
#include "model/tabelas/arquivo/RepositorioTabelasArquivo.h"

#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "model/tabelas/Cep.h"
#include "model/tabelas/ColecaoCEP.h"
#include "model/tabelas/ColecaoElementosTabela.h"
#include "model/tabelas/ColecaoRepresentacao.h"
#include "model/tabelas/ElementoTabela.h"
#include "model/tabelas/ElementoTabelaComposite.h"
#include "model/tabelas/OcupacaoPrincipalNivel2.h"
#include "model/tabelas/Representacao.h"
#include "model/texto/Cp1252.h"
#include "model/util/TIni.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

#include <sys/stat.h>

namespace {

// The two bytes that open a control line. Lines starting with them are neither data nor counted in
// the sum.
constexpr char kControle1 = 0x10;
constexpr char kControle2 = 0x0C;

bool EhLinhaControle(std::string_view linha)
{
    // A line shorter than two bytes, an empty one included, is data.
    return linha.size() >= 2 && linha[0] == kControle1 && linha[1] == kControle2;
}

uint64_t SomaBytes(std::string_view linha)
{
    // 32-bit partial sums (which the compiler vectorises) over blocks too short to overflow.
    constexpr size_t kBloco = size_t{1} << 24;
    uint64_t soma = 0;
    for (size_t inicio = 0; inicio < linha.size(); inicio += kBloco) {
        const std::string_view bloco = linha.substr(inicio, kBloco);
        uint32_t parcial = 0;
        for (unsigned char c : bloco)
            parcial += c;
        soma += parcial;
    }
    return soma;
}

std::string Texto(std::string_view linha, const std::vector<int>& deslocamentos, int campo)
{
    // Returns a string that owns its text, so built rows never point into the file bytes, which
    // are freed once the rows exist.
    return Cp1252::ParaUtf8(TDefRepositorios::LerCampo(linha, deslocamentos, campo));
}

// Calls porLinha with every line of a file, control lines included. A line ends with CR LF,
// LF or a CR alone.
template <class PorLinha>
void ParaCadaLinha(std::string_view conteudo, PorLinha porLinha)
{
    const char* const bytes = conteudo.data();
    const size_t tamanho = conteudo.size();
    size_t inicio = 0;
    // A final line ending adds no empty line: "A\n" gives only "A". An empty line between two
    // endings is passed as empty.
    while (inicio < tamanho) {
        const void* lf = std::memchr(bytes + inicio, '\n', tamanho - inicio);
        size_t fim = lf ? static_cast<size_t>(static_cast<const char*>(lf) - bytes) : tamanho;
        // lf is checked so that a CR at the very end of a file without LF is left to the CR search
        // below.
        if (fim > inicio && lf && bytes[fim - 1] == '\r')
            --fim; // CR LF
        // A CR alone ends a line too.
        if (const void* cr = std::memchr(bytes + inicio, '\r', fim - inicio))
            fim = static_cast<size_t>(static_cast<const char*>(cr) - bytes);
        porLinha(conteudo.substr(inicio, fim - inicio));
        inicio = fim + 1;
        // Skips the LF of a CR LF. In "A\r\nB" the lines are "A" and "B", with no empty line
        // between them.
        if (fim < tamanho && bytes[fim] == '\r' && inicio < tamanho && bytes[inicio] == '\n')
            ++inicio;
    }
}

// Calls porDado with every line that does not begin with the control bytes. True when the
// last line is a control line whose ten digits are the byte sum of those lines (line ends
// excluded), within 32-bit signed arithmetic.
template <class PorDado>
bool ConferirLinhas(std::string_view conteudo, PorDado porDado)
{
    uint64_t soma = 0;
    std::string_view ultima;
    bool temLinha = false;
    // Every line, control lines included, becomes the last one seen; only the final control line
    // is checked.
    ParaCadaLinha(conteudo, [&](std::string_view linha) {
        temLinha = true;
        ultima = linha;
        if (!EhLinhaControle(linha)) {
            soma += SomaBytes(linha);
            porDado(linha);
        }
    });
    // The sum is kept in 32-bit signed arithmetic: a sum that does not fit fails.
    if (!temLinha || !EhLinhaControle(ultima) || soma > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        return false;
    char esperado[16];
    // Pads to ten digits: data "AB" sums to 131 and must be followed by the control line holding
    // the two control bytes and "0000000131".
    std::snprintf(esperado, sizeof esperado, "%010u", static_cast<unsigned>(soma));
    // Anything after the ten digits, such as a trailing blank, makes the comparison fail.
    return ultima.substr(2) == esperado;
}

} // namespace

// A table whose file has been read and proven. Its rows are decoded from the kept bytes on the
// first walk by any of its cursors, which may outlive the repository; the bytes go then.
template <class Linha>
class RepositorioTabelasArquivo::TabelaArquivo final : public FonteLinhas<Linha> {
public:
    using Lista = typename FonteLinhas<Linha>::Lista;
    using Montar = Linha (*)(std::string_view linha, const std::vector<int>& deslocamentos);

    // quantidade is the data-line count found while proving the file, so Quantidade answers
    // without building rows.
    TabelaArquivo(std::string conteudo, int quantidade, std::vector<int> deslocamentos, Montar montar)
        : conteudo_(std::move(conteudo)), quantidade_(quantidade), deslocamentos_(std::move(deslocamentos)),
          montar_(montar)
    {
    }

    int Quantidade() const override { return quantidade_; }

    const Lista& Linhas() const override
    {
        // montar_ is non-null only until the rows are built; the first call builds them and clears
        // it.
        if (montar_) {
            std::vector<Linha> linhas;
            linhas.reserve(static_cast<size_t>(quantidade_));
            ParaCadaLinha(conteudo_, [&](std::string_view linha) {
                if (!EhLinhaControle(linha))
                    linhas.push_back(montar_(linha, deslocamentos_));
            });
            // The pointers point into the local vector's buffer. Moving that vector into linhas_
            // hands over the same buffer, so the pointers stay valid.
            Lista lista;
            lista.reserve(linhas.size());
            for (const Linha& linha : linhas)
                lista.push_back(&linha);
            linhas_ = std::move(linhas);
            lista_ = std::move(lista);
            montar_ = nullptr;
            // Swapping with an empty string frees the buffer, which clear alone would keep.
            std::string().swap(conteudo_);
        }
        return lista_;
    }

private:
    mutable std::string conteudo_; // until the rows are built
    int quantidade_;
    std::vector<int> deslocamentos_;
    mutable Montar montar_;
    mutable std::vector<Linha> linhas_;
    mutable Lista lista_;
};

// The built occupation tree: the groups with a pointer list over them, and for each group a Filhos
// that owns its occupation rows and their pointer list.
struct RepositorioTabelasArquivo::ArvoreOcupacoes {
    struct Filhos {
        std::vector<ElementoTabela> linhas;
        ListaElementosTabela lista;
    };
    std::vector<ElementoTabelaComposite> grupos;
    ListaElementosTabela lista;
};

// Delegates with an empty folder, then takes the folder from TIni on each path lookup.
RepositorioTabelasArquivo::RepositorioTabelasArquivo() : RepositorioTabelasArquivo(std::string())
{
    pastaDoIni_ = true;
}

RepositorioTabelasArquivo::RepositorioTabelasArquivo(std::string pastaTabelas)
    : pastaDoIni_(false), pastaTabelas_(std::move(pastaTabelas))
{
    // Offsets for every table are computed once, here.
    for (int t = 0; t < TDefRepositorios::QuantidadeTabelas; ++t)
        MontarDeslocamentos(TDefRepositorios::GetDefinicao(t), deslocamentos_[t]);
}

RepositorioTabelasArquivo::~RepositorioTabelasArquivo() = default;

int RepositorioTabelasArquivo::MontarDeslocamentos(std::string_view definicao, std::vector<int>& deslocamentos)
{
    // "UFs,2,20" gives [0, 0, 2, 22]: entry 0 belongs to the name, entries 1 and 2 start the two
    // data fields, and the last entry is the end. The return is the total width plus one, 23 here.
    deslocamentos.assign(1, 0);
    int deslocamento = 0;
    const int campos = TDefRepositorios::GetNumeroCampos(definicao);
    for (int campo = 2; campo <= campos; ++campo) {
        deslocamentos.push_back(deslocamento);
        deslocamento += TDefRepositorios::GetTamanhoCampo(definicao, campo);
    }
    deslocamentos.push_back(deslocamento);
    return deslocamento + 1;
}

// dados holds views into conteudo, valid only while conteudo lives. It is filled even when the
// proof fails.
bool RepositorioTabelasArquivo::SepararLinhas(std::string_view conteudo, std::vector<std::string_view>& dados)
{
    dados.clear();
    return ConferirLinhas(conteudo, [&dados](std::string_view linha) { dados.push_back(linha); });
}

bool RepositorioTabelasArquivo::ConferirSoma(std::string_view conteudo)
{
    return ConferirLinhas(conteudo, [](std::string_view) {});
}

bool RepositorioTabelasArquivo::LerArquivo(const std::string& caminho, std::string& conteudo)
{
    // conteudo is left empty on every failure before reading.
    conteudo.clear();
    std::FILE* arquivo = std::fopen(caminho.c_str(), "rb");
    if (!arquivo)
        return false;
    // Only a regular file is a table; it is read in one go at the size it has now, then on
    // until its end.
    struct stat estado;
    if (fstat(fileno(arquivo), &estado) != 0 || !S_ISREG(estado.st_mode)) {
        std::fclose(arquivo);
        return false;
    }
    size_t lidos = 0;
    // The extra byte makes a file of exactly its stat size end with a short read. A 100-byte file
    // gets 101 bytes of room, fread returns 100, and the loop stops; a file that grew fills the
    // buffer, which then doubles.
    conteudo.resize(static_cast<size_t>(estado.st_size) + 1);
    for (;;) {
        lidos += std::fread(conteudo.data() + lidos, 1, conteudo.size() - lidos, arquivo);
        if (lidos < conteudo.size())
            break;
        conteudo.resize(conteudo.size() * 2);
    }
    conteudo.resize(lidos);
    // ferror tells a read error apart from reaching the end.
    const bool ok = !std::ferror(arquivo);
    std::fclose(arquivo);
    return ok;
}

std::string RepositorioTabelasArquivo::CaminhoTabela(int tabela) const
{
    // The TIni folder is read on every call, so each load uses the folder set at that moment.
    if (pastaDoIni_) {
        TIni::Referencia ini;
        return ini->GetDirTabBases() + TDefRepositorios::GetNomeArquivo(tabela);
    }
    // The folder is joined directly to the file name, so it must end with its separator:
    // "tabelas/" gives "tabelas/UFs.txt".
    return pastaTabelas_ + TDefRepositorios::GetNomeArquivo(tabela);
}

bool RepositorioTabelasArquivo::ObterConteudo(int tabela, std::string& conteudo)
{
    return LerArquivo(CaminhoTabela(tabela), conteudo);
}

// Loads a table on its first request: reads its file and proves it; the rows wait for the
// table's first walk. A failed load raises and is not kept, so the next request reads the file
// again; with the ignore-errors flag on, whatever was read is kept.
template <class Linha>
std::shared_ptr<RepositorioTabelasArquivo::TabelaArquivo<Linha>>
RepositorioTabelasArquivo::Carregar(int tabela, std::shared_ptr<TabelaArquivo<Linha>>& cache,
                                    Linha (*montar)(std::string_view, const std::vector<int>&))
{
    // Later requests get the same table object, so every cursor shares one set of rows.
    if (cache)
        return cache;
    std::string conteudo;
    const bool lido = ObterConteudo(tabela, conteudo);
    int quantidade = 0;
    // porDado counts data lines even when the proof fails, and that count is what the
    // ignore-errors path keeps.
    const bool valido = lido && ConferirLinhas(conteudo, [&quantidade](std::string_view) { ++quantidade; });
    // Raising here leaves cache empty, so the next request reads the file again.
    if (!valido && !ignorarErros_)
        throw EInOutBasesError(TMsgErro::FmtMsgErr("Erro de checksum ao ler o arquivo %s", {CaminhoTabela(tabela)}));
    // An unreadable file skips the count and becomes an empty table with quantidade 0.
    if (!lido)
        conteudo.clear();
    // Each table gets its own copy of its offsets.
    cache = std::make_shared<TabelaArquivo<Linha>>(std::move(conteudo), quantidade, deslocamentos_[tabela], montar);
    return cache;
}

std::shared_ptr<RepositorioTabelasArquivo::TabelaArquivo<ElementoTabela>>
RepositorioTabelasArquivo::CarregarElementos(int tabela)
{
    // The layout "TipoLogradouros,15,1" gives a 15-character type in field 2.
    if (tabela == TDefRepositorios::TipoLogradouros) {
        // The street type is both the code and the description; the second field is not read.
        return Carregar<ElementoTabela>(tabela, elementos_[tabela], [](std::string_view linha, const std::vector<int>& d) {
            std::string tipo = Texto(linha, d, 2);
            return ElementoTabela(tipo, tipo);
        });
    }
    // Field 2 is the code and field 3 the description, which covers every other two-field layout,
    // such as "Bancos,3,60".
    return Carregar<ElementoTabela>(tabela, elementos_[tabela], [](std::string_view linha, const std::vector<int>& d) {
        return ElementoTabela(Texto(linha, d, 2), Texto(linha, d, 3));
    });
}

std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::RecuperarElementos(int tabela)
{
    // The cursor shares ownership of the table, so the cursor keeps working after the repository
    // is destroyed.
    return std::make_shared<ColecaoElementosTabela>(
        std::shared_ptr<const FonteLinhas<ElementoTabela>>(CarregarElementos(tabela)));
}

std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::RecuperarOcupacaoPrincipal()
{
    // The tree is built once; later calls reuse it.
    if (!arvore_) {
        auto grupos = CarregarElementos(TDefRepositorios::OcupPrincipal1);
        auto ocupacoes = Carregar<OcupacaoPrincipalNivel2>(TDefRepositorios::OcupPrincipal2, ocupacoes_,
                                                           [](std::string_view linha, const std::vector<int>& d) {
                                                               OcupacaoPrincipalNivel2 o;
                                                               o.SetCodigoGrupo(Texto(linha, d, 2));
                                                               o.SetCodigo(Texto(linha, d, 3));
                                                               o.SetDescricao(Texto(linha, d, 4));
                                                               return o;
                                                           });
        auto arvore = std::make_shared<ArvoreOcupacoes>();
        arvore->grupos.reserve(static_cast<size_t>(grupos->Quantidade()));
        // This builds the group rows now and frees the group file's bytes.
        for (const ElementoTabela* grupo : grupos->Linhas()) {
            // Each group's children live with the group's iterator.
            auto filhos = std::make_shared<ArvoreOcupacoes::Filhos>();
            // Each group scans every occupation in file order; an occupation whose group code
            // matches no group ends up in no group.
            for (const OcupacaoPrincipalNivel2* o : ocupacoes->Linhas())
                if (o->GetCodigoGrupo() == grupo->GetCodigo())
                    filhos->linhas.emplace_back(o->GetCodigo(), o->GetDescricao());
            // Pointers are taken only after the vector is complete, because earlier emplace_back
            // calls may move elements.
            for (const ElementoTabela& filho : filhos->linhas)
                filhos->lista.push_back(&filho);
            // The child cursor aliases filhos->lista and so keeps filhos alive.
            arvore->grupos.emplace_back(grupo->GetCodigo(), grupo->GetDescricao(),
                                        std::make_shared<ColecaoElementosTabela>(
                                            std::shared_ptr<const ListaElementosTabela>(filhos, &filhos->lista)));
        }
        for (const ElementoTabelaComposite& grupo : arvore->grupos)
            arvore->lista.push_back(&grupo);
        // arvore_ is set only after the whole build, so a load that raises leaves it empty and the
        // next call tries again.
        arvore_ = arvore;
    }
    // The child cursors are shared with every cursor handed out before, so a walk in progress
    // elsewhere also finds its group's children back at 0.
    for (ElementoTabelaComposite& grupo : arvore_->grupos)
        grupo.GetFilhos().SetPosicao(0);
    // A new cursor over the group list that shares ownership of the whole tree.
    return std::make_shared<ColecaoElementosTabela>(
        std::shared_ptr<const ListaElementosTabela>(arvore_, &arvore_->lista));
}

std::shared_ptr<IIteratorRepresentacao> RepositorioTabelasArquivo::RecuperarRepresentacoes()
{
    // The layout "3,25,25,40" holds the code, the city, the country and the representation's name,
    // in that order.
    auto carregada = Carregar<Representacao>(TDefRepositorios::Representacoes, representacoes_,
                                             [](std::string_view linha, const std::vector<int>& d) {
                                                 Representacao r;
                                                 r.SetCodigo(Texto(linha, d, 2));
                                                 r.SetCidade(Texto(linha, d, 3));
                                                 r.SetPais(Texto(linha, d, 4));
                                                 r.SetRepresentacao(Texto(linha, d, 5));
                                                 return r;
                                             });
    return std::make_shared<ColecaoRepresentacao>(std::shared_ptr<const FonteLinhas<Representacao>>(carregada));
}

std::shared_ptr<IIteratorCEP> RepositorioTabelasArquivo::RecuperarCeps()
{
    // The layout "4,8,8" holds the municipality code and the first and last postcode.
    auto carregada = Carregar<Cep>(TDefRepositorios::Ceps, ceps_, [](std::string_view linha, const std::vector<int>& d) {
        Cep c;
        c.SetCodigoMunicipio(Texto(linha, d, 2));
        c.SetCepInicial(Texto(linha, d, 3));
        c.SetCepFinal(Texto(linha, d, 4));
        return c;
    });
    return std::make_shared<ColecaoCEP>(std::shared_ptr<const FonteLinhas<Cep>>(carregada));
}

// Each of these retrievals passes its table's enumerator to RecuperarElementos and gets a new
// cursor at 0.
std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::RecuperarNaturezaOcupacao()
{
    return RecuperarElementos(TDefRepositorios::NaturezaOcupacao);
}
std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::RecuperarUFs()
{
    return RecuperarElementos(TDefRepositorios::UFs);
}
std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::RecuperarMunicipios()
{
    return RecuperarElementos(TDefRepositorios::Municipios);
}
std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::RecuperarPaises()
{
    return RecuperarElementos(TDefRepositorios::Paises);
}
std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::RecuperarTipoLogradouros()
{
    return RecuperarElementos(TDefRepositorios::TipoLogradouros);
}
std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::RecuperarDependencias()
{
    return RecuperarElementos(TDefRepositorios::Dependencias);
}
std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::RecuperarTipoBens()
{
    return RecuperarElementos(TDefRepositorios::TipoBens);
}
std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::RecuperarTipoBensAR()
{
    return RecuperarElementos(TDefRepositorios::TipoBensAR);
}
std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::RecuperarTipoDivida()
{
    return RecuperarElementos(TDefRepositorios::TipoDivida);
}
std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::RecuperarTipoPagamentos()
{
    return RecuperarElementos(TDefRepositorios::TipoPagamentos);
}
std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::RecuperarTipoAtividadesRurais()
{
    return RecuperarElementos(TDefRepositorios::TipoAtividadesRurais);
}
std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::RecuperarCondicoesExploracao()
{
    return RecuperarElementos(TDefRepositorios::CondicoesExploracao);
}
std::shared_ptr<IIteratorTabela> RepositorioTabelasArquivo::RecuperarBancos()
{
    return RecuperarElementos(TDefRepositorios::Bancos);
}
