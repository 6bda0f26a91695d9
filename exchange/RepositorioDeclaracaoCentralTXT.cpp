/*
 * Writes a declaration's records to a file and reads them back into the store. When writing,
 * MontarRegistros asks the factories for each record list in file order, MontarDocumento gathers
 * them into a new DocumentoAjusteTXT with a trailer, and Gravar or GravarCopia then sets the
 * header and writes the file. When reading, CarregarDocumento loads the document once, the key
 * comes from the header, LerCopia parses every record and checks the controls, the trailer and the
 * writer's order, and Recuperar or ImportarDeclaracaoAnterior then fill the store. The repository
 * holds the document, whether it was loaded, and the key last read.
 */
#include "exchange/RepositorioDeclaracaoCentralTXT.h"

#include "exchange/imports/ImportadorVariacaoCambial.h"
#include "exchange/records/CatalogoLayouts.h"
#include "exchange/records/FabricaDeclaracaoCentralTXT.h"
#include "exchange/records/FabricaGanhoCapital.h"
#include "exchange/records/FabricaGravacaoVCambial.h"
#include "model/declaracao/DeclaracaoCompleta.h"
#include "model/declaracao/DeclaracaoSimplificada.h"
#include "model/declaracao/MemoriaCalculo.h"
#include "model/erros/Excecoes.h"
#include "exchange/records/TRegistroVCTXT.h"
#include "model/alimentandos/Alimentando.h"
#include "model/alimentandos/IIteratorAlimentandos.h"
#include "model/bens/Bem.h"
#include "model/comum/Ordem.h"
#include "model/dependentes/Dependente.h"
#include "model/dependentes/IIteratorDependentes.h"
#include "model/dividas/Divida.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/util/TClasseStr.h"
#include "model/identificacao/Contribuinte.h"
#include "model/pagamentos/Pagamento.h"
#include "model/rendavariavel/ColecaoRendaVariavel.h"
#include "model/rendpf/ColecaoRendimentosPF.h"
#include "model/rendpj/RendPJ.h"
#include "model/rural/bens/BemAR.h"
#include "model/rural/dividas/DividaAR.h"
#include "model/rural/imoveis/IdentificacaoAR.h"
#include "model/rural/rebanho/IIteratorRebanhoAR.h"
#include "model/rural/receitas/IIteratorReceitasDespesasAR.h"
#include "model/rural/receitas/ReceitaDespesaExteriorAR.h"
#include "model/rural/resultado/ResultadoAR.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string_view>
#include <vector>

namespace {

using F = FabricaDeclaracaoCentralTXT;

// The tax to pay from which the payment gateway is offered.
constexpr double MinimoGateway = 10.0;

// A mismatch raises EErroKiru with a message instead of handing back a null reference, so callers
// can use the result directly.
template <typename Modelo>
Modelo& Como(Declaracao& declaracao)
{
    Modelo* modelo = dynamic_cast<Modelo*>(&declaracao);
    if (!modelo)
        throw EErroKiru("O modelo da declaração não corresponde à sua opção de declaração completa.");
    return *modelo;
}

// The body's record types as the writer puts them: after the header and up to the trailer, types
// of the declaration file in ascending order (runs of one type, capital gains and currency
// variation last).
bool TiposEmOrdem(const ListaLinhas& linhas)
{
    std::string anterior;
    Layout corpo;
    for (size_t i = 1; i < linhas.size(); ++i) {
        // A line shorter than two characters gives a shorter tipo, which fails the digit test and
        // makes the file out of order.
        const std::string tipo = linhas[i].substr(0, 2);
        if (tipo == "T9")
            break;
        const bool numero = tipo.size() == 2 && std::isdigit(static_cast<unsigned char>(tipo[0])) &&
                            std::isdigit(static_cast<unsigned char>(tipo[1]));
        // Equal types pass, so runs of one type are allowed; the type must also be known to a
        // declaration-body or a currency-variation layout.
        if (!numero || tipo < anterior ||
            !(CatalogoLayouts::CorpoDeclaracao(tipo, corpo) || CatalogoLayouts::CorpoVariacaoCambial(tipo, corpo)))
            return false;
        anterior = tipo;
    }
    return true;
}

// Records that carry an item number (a key, a month), with the fields the writer orders them by:
// each list is written in ascending order of these numbers, each number once. A key 0 was never
// given (keys are counted from 1): such an item carries no number.
struct NumerosDoItem {
    const char* tipo;
    std::vector<const char*> campos;
};

// For 22 the pair is compared as a whole: (0,1) through (0,12), then (1,1), passes, while (0,3)
// followed by (0,3) fails.
const NumerosDoItem ItensNumerados[] = {
    {"22", {"E_DEPENDENTE", "NR_MES"}},  // the holder's twelve months, then the dependants'
    {"25", {"NR_CHAVE"}},
    {"35", {"ALIMENT_NR_CHAVE"}},
    {"40", {"RV_MES"}},
};

bool NumerosEmOrdem(const ListaRegistros& registros, const std::vector<const char*>& campos)
{
    // A record whose last field is 0 is skipped and leaves anterior unchanged. Vectors compare
    // element by element, so a repeat or a drop fails: keys 1, 0, 2 pass, while 1, 3, 2 fail.
    std::vector<int64_t> anterior;
    for (const auto& registro : registros) {
        std::vector<int64_t> numeros;
        for (const char* campo : campos)
            numeros.push_back(registro->Inteiro(campo));
        if (numeros.back() == 0)
            continue;
        if (!anterior.empty() && numeros <= anterior)
            return false;
        anterior = std::move(numeros);
    }
    return true;
}

// A run of records in the order the writer sorts them with comparar; those of the types in
// unicos carry an item that is written once.
bool ItensEmOrdem(const std::vector<const TRegistroTXT*>& registros, int (*comparar)(const TRegistroTXT&, const TRegistroTXT&),
                  std::initializer_list<std::string_view> unicos, std::string_view porTexto)
{
    // Each neighbouring pair must have comparar(a, b) <= 0; a tie fails only when both records
    // share a type listed in unicos.
    for (size_t i = 1; i < registros.size(); ++i) {
        const TRegistroTXT& a = *registros[i - 1];
        const TRegistroTXT& b = *registros[i];
        // Texts are compared as typed: the copy's lines are not (cleaned, upper-cased).
        if (a.GetTipo() == porTexto && b.GetTipo() == porTexto)
            continue;
        const int c = comparar(a, b);
        // For example, two "60" records that compare equal fail, while two "64" records that
        // compare equal pass, since 64 is not in unicos.
        const bool unico = a.GetTipo() == b.GetTipo() && std::find(unicos.begin(), unicos.end(), a.GetTipo()) != unicos.end();
        if (c > 0 || (c == 0 && unico))
            return false;
    }
    return true;
}

// The record types in order, and the item numbers of each list (read into registros, by type,
// in file order) in order and each once.
bool NaOrdemDoEscritor(const ListaLinhas& linhas, std::map<std::string, ListaRegistros>& registros)
{
    // registros[...] creates an empty list for any type missing from the file, and an empty list
    // passes every check.
    if (!TiposEmOrdem(linhas))
        return false;
    for (const NumerosDoItem& itens : ItensNumerados)
        if (!NumerosEmOrdem(registros[itens.tipo], itens.campos))
            return false;
    // The types being in order, the lists of a run of types one after another are the file's lines.
    auto juntar = [&](int primeiro, int ultimo) {
        std::vector<const TRegistroTXT*> r;
        // The types are walked as numbers and to_string gives the map's keys; juntar(70, 78)
        // gathers types 70 through 78 in that order.
        for (int tipo = primeiro; tipo <= ultimo; ++tipo)
            for (const auto& registro : registros[std::to_string(tipo)])
                r.push_back(registro.get());
        return r;
    };
    // With porTexto "76", a pair of two 76 records is skipped; any other neighbour is still
    // compared.
    return ItensEmOrdem(juntar(60, 67), FabricaGanhoCapital::CompararRegistros, {"60", "61", "62", "63", "66"}, "") &&
           ItensEmOrdem(juntar(70, 78), FabricaGravacaoVCambial::CompararRegistros, {"70", "71", "73"}, "76");
}

} // namespace

// The document is only created here; it is loaded from caminho on the first call that needs it,
// through CarregarDocumento.
RepositorioDeclaracaoCentralTXT::RepositorioDeclaracaoCentralTXT(std::shared_ptr<IFachadaKIRU> fachada,
                                                                 int tipoArquivo, DocumentoTXT::Progresso progresso,
                                                                 const std::string& caminho)
    : fachada_(std::move(fachada)), tipoArquivo_(tipoArquivo), progresso_(std::move(progresso)), caminho_(caminho),
      documento_(std::make_unique<DocumentoAjusteTXT>(tipoArquivo, progresso_, caminho))
{
}

void RepositorioDeclaracaoCentralTXT::CarregarDocumento()
{
    // A loaded document is never reloaded, so the later calls all see the lines read the first
    // time.
    if (carregado_)
        return;
    documento_->Carregar();
    carregado_ = true;
}

void RepositorioDeclaracaoCentralTXT::MontarRegistros(IFachadaKIRU& fachada, Declaracao& d,
                                                      const std::function<void(ListaRegistros)>& adicionar)
{
    const IdDeclaracaoPtr& id = d.GetIdDeclaracao();
    const bool completa = d.GetCompleta();
    // The order of the adicionar calls is the order of the records in the file, which LerCopia
    // checks on restore, so a new call must sit where its type falls.
    adicionar(F::GerarRegistroKI(d));
    adicionar(F::GerarRegistro16(d));
    if (completa) {
        DeclaracaoCompleta& c = Como<DeclaracaoCompleta>(d);
        adicionar(F::GerarRegistro19(c));
        adicionar(F::GerarRegistro20(c));
        adicionar(F::GerarRegistros21(c));
        // The holder's records come before the dependants', the order NumerosEmOrdem expects for
        // type 22.
        adicionar(F::GerarRegistros22(c, false));
        adicionar(F::GerarRegistros22(c, true));
        adicionar(F::GerarRegistro23(c));
        adicionar(F::GerarRegistro24(c));
        adicionar(F::GerarRegistros25(c));
        adicionar(F::GerarRegistros26(c));
    } else {
        DeclaracaoSimplificada& s = Como<DeclaracaoSimplificada>(d);
        adicionar(F::GerarRegistro17(s));
        adicionar(F::GerarRegistro18(s));
        adicionar(F::GerarRegistros25Simplificada(s));
    }
    adicionar(F::GerarRegistros27(d));
    adicionar(F::GerarRegistros28(d));
    adicionar(F::GerarRegistro29(d));
    adicionar(F::GerarRegistro30(d));
    if (!completa)
        adicionar(F::GerarRegistros21(d));
    adicionar(F::GerarRegistros32(d));
    if (completa) {
        DeclaracaoCompleta& c = Como<DeclaracaoCompleta>(d);
        adicionar(F::GerarRegistros35(c));
        adicionar(F::GerarRegistros36(c));
    }
    adicionar(F::GerarRegistrosRendaVariavel(d));
    adicionar(F::GerarRegistros50(d));
    adicionar(F::GerarRegistros51(d));
    adicionar(F::GerarRegistros52(d));
    adicionar(F::GerarRegistros53(d));
    adicionar(F::GerarRegistros54(d));
    adicionar(F::GerarRegistros55(d));
    adicionar(F::GerarRegistros56(d));
    // Capital gains and currency variation come from the store by key rather than from d, and are
    // written last.
    adicionar(FabricaGanhoCapital::GerarRegistros(fachada, id));
    adicionar(FabricaGravacaoVCambial::GerarRegistros(fachada, id));
}

void RepositorioDeclaracaoCentralTXT::MontarDocumento(Declaracao& d, bool normalizar)
{
    // A document counts the records of one file: every recording starts a new one.
    documento_ = std::make_unique<DocumentoAjusteTXT>(tipoArquivo_, progresso_, caminho_);
    DocumentoAjusteTXT& doc = *documento_;
    // Gravar passes true; GravarCopia passes false, so a backup copy keeps its values as typed.
    if (normalizar)
        doc.NormalizarAoAdicionar();
    MontarRegistros(*fachada_, d, [&](ListaRegistros registros) { doc.AdicionarRegistros(std::move(registros)); });
    // The trailer goes after every record and carries the declaration's CPF.
    doc.AdicionarTrailer(d.GetCPF());
}

void RepositorioDeclaracaoCentralTXT::Gravar(const IdDeclaracaoPtr& id)
{
    Declaracao& d = *fachada_->RecuperarDeclaracao(id);
    const bool gerada = d.GetGerada();
    // Set before the records are built, so everything built and saved sees the declaration as
    // recorded; gerada keeps the old value so a failure can undo it.
    d.SetGerada(true);
    try {
        MemoriaCalculo memoria(d);  // the body, 19, 20 and DR share one computation
        MontarDocumento(d, true);
        // The hash is taken before the receipt number and the header are touched, so it covers the
        // records as built; the same hash then goes into the header and the receipt.
        const std::string hash = documento_->CalcularHash();
        documento_->AtualizarNumeroRecibo(" ");
        documento_->AtualizarHeader(hash);
        documento_->AdicionarRecibo(F::GerarRegistrosRecibo(d), hash);
        documento_->Gravar();
    } catch (...) {
        // Nothing was recorded: the declaration keeps its previous state.
        d.SetGerada(gerada);
        throw;
    }
    // The file is on the disk now: a failure to save the mark must not read as "not recorded".
    // The mark stays in memory and goes with the next save of the declaration.
    try {
        fachada_->SalvarDeclaracao(id);
    } catch (const std::exception& e) {
        // A separate exception type lets callers tell a file already on disk apart from a
        // recording that failed.
        throw EGravadaSemMarca("A declaração foi gravada em " + caminho_ +
                               ", mas não foi possível salvar no programa a marca de declaração gravada: " + e.what());
    }
}

void RepositorioDeclaracaoCentralTXT::GravarCopia(Declaracao& declaracao)
{
    // No gerada mark and no save here: a copy leaves the declaration's state as it was.
    MemoriaCalculo memoria(declaracao);
    MontarDocumento(declaracao, false);
    documento_->LimparCaracteresLinhas();
    // The header carries "0" instead of a hash; LerCopia skips the hash check for backup copies.
    documento_->AtualizarHeader("0");
    documento_->Gravar();
}

IdDeclaracaoPtr RepositorioDeclaracaoCentralTXT::RecuperarIdDeclaracao()
{
    CarregarDocumento();
    // The key is read from the KI header records; any error they raise reaches the caller.
    id_ = F::LerIdDeclaracao(documento_->ObterRegistros("KI"));
    // The header's name is normalised; a backup copy's record 16 keeps it as it was typed.
    if (DocumentoAjusteTXT::EhCopiaSeguranca(caminho_)) {
        const ListaLinhas linhas = documento_->FiltrarLinhas("16");
        auto registro = F::CriarRegistro(tipoArquivo_, "16");
        // Only EInvalido is caught; any other failure still goes to the caller.
        try {
            if (!linhas.empty()) {
                registro->LerLinha(linhas.front());
                const std::string nome = registro->Texto("NM_NOME");
                // An empty name in record 16 leaves the header's name in place.
                if (!nome.empty())
                    id_->SetNome(nome);
            }
        } catch (const EInvalido&) {
            // Unreadable: the header's name stands, and the restore's checks refuse the file.
        }
    }
    return id_;
}

IdDeclaracaoPtr RepositorioDeclaracaoCentralTXT::RecuperarIdDeclaracaoAnterior()
{
    CarregarDocumento();
    // An empty file is none; two files joined show a second header.
    if (documento_->GetLinhas().empty() || documento_->FiltrarLinhas("KI").size() > 1)
        throw EInvalido("Arquivo de leitura inválido - " + caminho_);
    id_ = F::LerIdDeclaracaoAnterior(documento_->ObterRegistros("KI"));
    // The header is checked against the key just read from it.
    documento_->VerificarHeader(*id_);
    return id_;
}

void RepositorioDeclaracaoCentralTXT::Verificar()
{
    // The key is read first when no earlier call has set it, since the header check needs it.
    if (!id_)
        RecuperarIdDeclaracao();
    documento_->VerificarLinhas();
    documento_->VerificarHeader(*id_);
}

void RepositorioDeclaracaoCentralTXT::VerificarCopia()
{
    CarregarDocumento();
    // LerCopia's result is dropped: only its exceptions matter here, so a copy that is restored
    // gets parsed again by Recuperar.
    Verificar();
    LerCopia();
}

std::map<std::string, ListaRegistros> RepositorioDeclaracaoCentralTXT::LerCopia()
{
    // Any unreadable line, failed control, missing 16 or bad month throws before the trailer is
    // checked.
    std::map<std::string, ListaRegistros> registros = LerRegistrosVerificados(*documento_);
    // A backup copy carries no hash (0 in its header).
    documento_->VerificarTrailer(!DocumentoAjusteTXT::EhCopiaSeguranca(caminho_));
    // What neither the lines' controls nor the trailer show: the order the writer keeps.
    if (!NaOrdemDoEscritor(documento_->GetLinhas(), registros))
        throw EInvalido("Arquivo de leitura inválido - " + caminho_);
    return registros;
}

void RepositorioDeclaracaoCentralTXT::GravarNumeroRecibo(const std::string& recibo)
{
    CarregarDocumento();
    // The receipt number is written into both the receipt record and the header before the file is
    // written again.
    documento_->AtualizarNumeroRecibo(recibo);
    documento_->AtualizarHeader(recibo);
    documento_->DesativarBackup();
    documento_->Gravar();
}

void RepositorioDeclaracaoCentralTXT::CopiarParaTransmitidas()
{
    CarregarDocumento();
    documento_->CopiarParaTransmitidas();
}

void RepositorioDeclaracaoCentralTXT::VerificarRecibo(const IdDeclaracao& id)
{
    CarregarDocumento();
    documento_->VerificarRecibo(id);
}

std::unique_ptr<TRegistroTXT> RepositorioDeclaracaoCentralTXT::Primeiro(const std::string& tipo)
{
    // Only the first record is kept; when there is none, the result is null and GetNrHash returns
    // an empty string.
    ListaRegistros registros = ObterRegistros(tipo);
    if (registros.empty())
        return nullptr;
    return std::move(registros.front());
}

std::string RepositorioDeclaracaoCentralTXT::GetNrHash()
{
    auto cabecalho = Primeiro("KI");
    return cabecalho ? cabecalho->Texto("NR_HASH") : std::string();
}

std::string RepositorioDeclaracaoCentralTXT::CalcularHash()
{
    CarregarDocumento();
    return documento_->CalcularHash();
}

ListaRegistros RepositorioDeclaracaoCentralTXT::ObterRegistros(const std::string& tipo)
{
    CarregarDocumento();
    return documento_->ObterRegistros(tipo);
}

std::unique_ptr<TRegistroTXT> RepositorioDeclaracaoCentralTXT::ObterRegistroDR()
{
    return Primeiro("DR");
}

std::unique_ptr<TRegistroTXT> RepositorioDeclaracaoCentralTXT::ObterRegistroRC()
{
    return Primeiro("RC");
}

bool RepositorioDeclaracaoCentralTXT::TemImpostoPagarGateway()
{
    auto dr = ObterRegistroDR();
    // No DR record gives false; a tax to pay of 10.00 gives true, while 9.99 gives false.
    return dr && dr->Decimal("VR_IMPPAGAR") >= MinimoGateway;
}

std::map<std::string, ListaRegistros> RepositorioDeclaracaoCentralTXT::LerRegistrosVerificados(const DocumentoTXT& documento)
{
    // Parse errors are replaced by this one message naming the file.
    auto ArquivoInvalido = [&] { throw EInvalido("Arquivo de leitura inválido - " + documento.GetCaminho()); };
    const int tipoArquivo = documento.GetTipoArquivo();
    // Types the restore reads; the others (18, 20, 41, the trailer and the receipt section) are
    // not read back.
    static const char* const Tipos[] = {"16", "17", "19", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30",
                                        "31", "32", "35", "36", "40", "50", "51", "52", "53", "54", "55", "56", "60",
                                        "61", "62", "63", "64", "65", "66", "67"};
    std::map<std::string, ListaRegistros> registros;
    // Every listed type gets a key in the map, even with no lines, so later lookups find an empty
    // list.
    for (const char* tipo : Tipos) {
        ListaRegistros& lista = registros[tipo];
        for (const std::string& linha : documento.FiltrarLinhas(tipo)) {
            auto registro = F::CriarRegistro(tipoArquivo, tipo);
            try {
                // The line is parsed before its control is checked; a control failure goes on with
                // its own exception, not the generic one.
                registro->LerLinha(linha);
            } catch (const EInvalido&) {
                ArquivoInvalido();
            }
            TRegistroKIRUTXT::VerificarControle(*registro, linha);
            lista.push_back(std::move(registro));
        }
    }
    // Currency-variation lines are read with their own record class, under the type names the
    // catalogue lists.
    for (const char* tipo : CatalogoLayouts::TiposVariacaoCambial()) {
        for (const std::string& linha : documento.FiltrarLinhas(tipo)) {
            auto registro = std::make_unique<TRegistroVCTXT>(tipoArquivo, tipo);
            try {
                registro->LerLinha(linha);
            } catch (const EInvalido&) {
                ArquivoInvalido();
            }
            TRegistroKIRUTXT::VerificarControle(*registro, linha);
            registros[tipo].push_back(std::move(registro));
        }
    }
    // A file without record 16 has no identification and is refused.
    if (registros["16"].empty())
        ArquivoInvalido();
    // Months index twelve-month collections.
    const std::pair<const char*, const char*> meses[] = {{"22", "NR_MES"}, {"40", "RV_MES"}, {"51", "NR_MES"}, {"66", "NR_MES"}};
    for (const auto& [tipo, campo] : meses)
        for (const auto& registro : registros[tipo]) {
            const int64_t mes = registro->Inteiro(campo);
            // For example, a month of 0 or 13 refuses the file, while 1 and 12 pass.
            if (mes < 1 || mes > 12)
                ArquivoInvalido();
        }
    return registros;
}

Declaracao* RepositorioDeclaracaoCentralTXT::Recuperar(const IdDeclaracaoPtr& idArquivo)
{
    CarregarDocumento();
    // The file's header must match the key the caller read, before any record is parsed.
    documento_->VerificarHeader(*idArquivo);
    // Every record is parsed and checked before anything reaches the store.
    std::map<std::string, ListaRegistros> r = LerCopia();

    // The declaration comes from the store by the file's key; the key taken from it is used for
    // every later call.
    Declaracao* d = fachada_->RecuperarDeclaracao(idArquivo);
    const IdDeclaracaoPtr id = d->GetIdDeclaracao();
    IFachadaKIRU& f = *fachada_;
    // Each group saves what it holds, also when it fails, before the failure goes on.
    auto grupo = [&](const std::function<void()>& ler, const std::function<void()>& salvar) {
        try {
            // The first failure ends Recuperar: the groups after it never run, and the final
            // SalvarDeclaracao is skipped.
            ler();
        } catch (...) {
            salvar();
            f.SalvarDeclaracao(id);
            throw;
        }
        salvar();
    };
    // Each item is moved out of the parsed list into the store, so a list can be walked only once.
    auto incluir = [](auto&& lista, auto&& inclusao) {
        for (auto& item : lista)
            inclusao(std::move(item));
    };

    grupo(
        [&] {
            Contribuinte& c = *f.RecuperarContribuinte(id);
            // Record 16 fills the contributor, the declaration's indicators and the bank details;
            // record 29 fills the spouse.
            F::LerRegistro16(r["16"], c);
            F::LerIndicadores16(r["16"], *d);
            F::LerBanco16(r["16"], *d->GetInformacoesBancarias());
            F::LerRegistro29(r["29"], c.GetConjuge());
        },
        [&] { f.SalvarContribuinte(id); });
    // Each list is taken from the store before items are added to it and it is saved.
    grupo([&] { f.RecuperarBens(id, Ordem::Documento); incluir(F::LerRegistros27(r["27"]), [&](auto b) { f.IncluirBem(id, std::move(b)); }); },
          [&] { f.SalvarBens(id); });
    grupo([&] { f.RecuperarDividas(id, Ordem::Documento); incluir(F::LerRegistros28(r["28"]), [&](auto x) { f.IncluirDivida(id, std::move(x)); }); },
          [&] { f.SalvarDividas(id); });
    grupo([&] { f.RecuperarRendimentosPJ(id, true); incluir(F::LerRegistrosRendPJ(r["32"]), [&](auto x) { f.IncluirRendimentoPJ(id, std::move(x), true); }); },
          [&] { f.SalvarRendimentosPJ(id, true); });
    grupo([&] { F::LerRegistro30(r["30"], *f.RecuperarInventariante(id)); }, [&] { f.SalvarInventariante(id); });

    auto dependentes = [&] {
        grupo(
            [&] {
                f.RecuperarDependentes(id, Ordem::Documento);
                // The last key is the highest one read, not the count: keys 1, 3, 2 give 3.
                int32_t ultima = 0;
                for (auto& dependente : F::LerRegistros25(r["25"])) {
                    ultima = std::max(ultima, dependente->GetChaveBeneficiario());
                    f.IncluirDependente(id, std::move(dependente));
                }
                // In both models: a dependant added later takes a key after the last one read.
                f.RecuperarDependentes(id, Ordem::Documento)->SetUltimoNroOrdem(ultima);
            },
            [&] { f.SalvarDependentes(id); });
    };
    if (d->GetCompleta()) {
        // Throws before any complete-model group runs when the stored declaration is not of the
        // complete model.
        DeclaracaoCompleta& c = Como<DeclaracaoCompleta>(*d);
        grupo([&] { f.RecuperarRendimentosPJ(id, false); incluir(F::LerRegistrosRendPJ(r["21"]), [&](auto x) { f.IncluirRendimentoPJ(id, std::move(x), false); }); },
              [&] { f.SalvarRendimentosPJ(id, false); });
        // Record 19 is read into the declaration itself, outside any group, and is saved by the
        // final SalvarDeclaracao.
        F::LerRegistro19(r["19"], c);
        // Both sides read the same 22 list; when it is empty, neither side's income is fetched or
        // saved.
        for (bool lado : {false, true})
            if (!r["22"].empty())
                grupo([&] { F::LerRegistros22(r["22"], lado, *f.RecuperarRendimentosPF(id, lado)); },
                      [&] { f.SalvarRendimentosPF(id, lado); });
        // Types 36, 23 and 24 are read only when present, so the store's values stay untouched
        // otherwise.
        if (!r["36"].empty())
            grupo([&] { f.RecuperarRendimentosPF(id, true)->GetCPFDependentes() = F::LerRegistros36(r["36"]); },
                  [&] { f.SalvarRendimentosPF(id, true); });
        if (!r["23"].empty())
            grupo([&] { F::LerRegistro23(r["23"], *f.RecuperarRendIsentosNaoTributaveis(id)); },
                  [&] { f.SalvarRendIsentosNaoTributaveis(id); });
        if (!r["24"].empty())
            grupo([&] { F::LerRegistro24(r["24"], *f.RecuperarRendTribExclusiva(id)); },
                  [&] { f.SalvarRendTribExclusiva(id); });
        dependentes();
        grupo(
            [&] {
                f.RecuperarAlimentandos(id);
                int32_t ultima = 0;
                for (auto& alimentando : F::LerRegistros35(r["35"])) {
                    ultima = std::max(ultima, alimentando->GetChave());
                    f.IncluirAlimentando(id, std::move(alimentando));
                }
                // As with the dependants, the last key taken is the highest key read.
                f.RecuperarAlimentandos(id)->SetUltimoNroOrdem(ultima);
            },
            [&] { f.SalvarAlimentandos(id); });
        grupo([&] { f.RecuperarPagamentos(id, Ordem::Documento); incluir(F::LerRegistros26(r["26"]), [&](auto x) { f.IncluirPagamento(id, std::move(x)); }); },
              [&] { f.SalvarPagamentos(id); });
    } else {
        grupo([&] { f.RecuperarRendimentosPJ(id, false); incluir(F::LerRegistrosRendPJ(r["31"]), [&](auto x) { f.IncluirRendimentoPJ(id, std::move(x), false); }); },
              [&] { f.SalvarRendimentosPJ(id, false); });
        dependentes();
        grupo([&] { F::LerRegistro17(r["17"], *f.RecuperarRendImpostoPago(id)); }, [&] { f.SalvarRendImpostoPago(id); });
    }
    grupo([&] { F::LerRegistros40(r["40"], *f.RecuperarRendaVariavel(id)); }, [&] { f.SalvarRendaVariavel(id); });
    // Each rural list is filled once for each side, false before true, from the same parsed
    // records.
    for (bool lado : {false, true})
        grupo([&] { f.RecuperarIdentificacoesAR(id, lado, Ordem::Documento); incluir(F::LerRegistros50(r["50"], lado), [&](auto x) { f.IncluirIdentificacaoAR(id, std::move(x), lado); }); },
              [&] { f.SalvarIdentificacoesAR(id, lado); });
    grupo([&] { F::LerRegistros51(r["51"], *f.RecuperarReceitasDespesasAR(id)); }, [&] { f.SalvarReceitasDespesasAR(id); });
    grupo([&] { f.RecuperarReceitasDespesasExteriorAR(id); incluir(F::LerRegistros56(r["56"]), [&](auto x) { f.IncluirReceitaDespesaExteriorAR(id, std::move(x)); }); },
          [&] { f.SalvarReceitasDespesasExteriorAR(id); });
    for (bool lado : {false, true})
        grupo([&] { F::LerRegistros52(r["52"], lado, *f.RecuperarResultadoAR(id, lado)); },
              [&] { f.SalvarResultadoAR(id, lado); });
    for (bool lado : {false, true})
        grupo([&] { F::LerRegistros53(r["53"], lado, *f.RecuperarRebanhosAR(id, lado)); },
              [&] { f.SalvarRebanhosAR(id, lado); });
    for (bool lado : {false, true})
        grupo([&] { f.RecuperarBensAR(id, lado, Ordem::Documento); incluir(F::LerRegistros54(r["54"], lado), [&](auto x) { f.IncluirBemAR(id, std::move(x), lado); }); },
              [&] { f.SalvarBensAR(id, lado); });
    for (bool lado : {false, true})
        grupo([&] { f.RecuperarDividasAR(id, lado, Ordem::Documento); incluir(F::LerRegistros55(r["55"], lado), [&](auto x) { f.IncluirDividaAR(id, std::move(x), lado); }); },
              [&] { f.SalvarDividasAR(id, lado); });
    // Capital gains have nothing of their own to save, but a failure still saves the declaration
    // through the group.
    grupo([&] { FabricaGanhoCapital::LerRegistros(f, id, r); }, [] {});
    // Currency variation is read from the file at caminho_ again, not from the records checked
    // above, and runs outside any group.
    ImportadorVariacaoCambial::Importar(f, id, caminho_, ImportadorVariacaoCambial::Arquivo::Declaracao);
    f.SalvarDeclaracao(id);
    return d;
}

void RepositorioDeclaracaoCentralTXT::ImportarDeclaracaoAnterior(const IdDeclaracaoPtr& idArquivo)
{
    CarregarDocumento();
    documento_->VerificarHeader(*idArquivo);
    // Every record taken is parsed before anything reaches the store; a line that does not read
    // gives the field's own message.
    std::map<std::string, ListaRegistros> r;
    // Only these types are taken over to the new year; every other record in the file is ignored.
    for (const char* tipo : {"16", "25", "27", "28", "29", "50", "53", "54", "55"})
        r[tipo] = documento_->ObterRegistros(tipo);
    if (r["16"].empty())
        throw EInvalido("Arquivo de leitura inválido - " + caminho_);

    IFachadaKIRU& f = *fachada_;
    Declaracao& d = *f.RecuperarDeclaracao(idArquivo);
    const IdDeclaracaoPtr id = d.GetIdDeclaracao();
    // The new year's key starts with no answer for its retificadora field.
    id->SetRetificadora(TClasseStr::SemResposta);
    Contribuinte& c = *f.RecuperarContribuinte(id);
    F::LerRegistro16Anterior(r["16"], c);
    F::LerRegistro29Anterior(r["29"], c.GetConjuge());
    f.SalvarContribuinte(id);
    // Each list is taken from the store before items are added to it and it is saved.
    f.RecuperarBens(id, Ordem::Documento);
    for (auto& bem : F::LerRegistros27Anterior(r["27"]))
        f.IncluirBem(id, std::move(bem));
    f.SalvarBens(id);
    f.RecuperarDividas(id, Ordem::Documento);
    for (auto& divida : F::LerRegistros28Anterior(r["28"]))
        f.IncluirDivida(id, std::move(divida));
    f.SalvarDividas(id);
    f.RecuperarDependentes(id, Ordem::Documento);
    // The last key here is the count of dependants read: three dependants give 3, whatever keys
    // they had last year.
    int32_t dependentes = 0;
    // The model of the new key decides how last year's dependants are read.
    for (auto& dependente : F::LerRegistros25Anterior(r["25"], id->GetCompleta())) {
        f.IncluirDependente(id, std::move(dependente));
        ++dependentes;
    }
    f.RecuperarDependentes(id, Ordem::Documento)->SetUltimoNroOrdem(dependentes);
    f.SalvarDependentes(id);
    // No groups here: a failure part-way leaves the lists saved so far and skips the final
    // SalvarDeclaracao.
    for (bool lado : {false, true}) {
        f.RecuperarIdentificacoesAR(id, lado, Ordem::Documento);
        for (auto& imovel : F::LerRegistros50Anterior(r["50"], lado))
            f.IncluirIdentificacaoAR(id, std::move(imovel), lado);
        f.SalvarIdentificacoesAR(id, lado);
        f.RecuperarBensAR(id, lado, Ordem::Documento);
        for (auto& bem : F::LerRegistros54Anterior(r["54"], lado))
            f.IncluirBemAR(id, std::move(bem), lado);
        f.SalvarBensAR(id, lado);
        f.RecuperarDividasAR(id, lado, Ordem::Documento);
        for (auto& divida : F::LerRegistros55Anterior(r["55"], lado))
            f.IncluirDividaAR(id, std::move(divida), lado);
        f.SalvarDividasAR(id, lado);
        // Herds are read into the store's own object for that side rather than added item by item.
        F::LerRegistros53Anterior(r["53"], lado, *f.RecuperarRebanhosAR(id, lado));
        f.SalvarRebanhosAR(id, lado);
    }
    f.SalvarDeclaracao(id);
}
