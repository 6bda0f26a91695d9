/*
 * Opens a declaration file and its receipt file as record repositories to answer the dialogs'
 * questions: which pairs a folder holds, whether a receipt carries an NC record, whether the
 * receipt's RC signature matches the declaration's hash, and which records the printed reports
 * need. Verificar and Ler raise the same EInvalido through SemRecibo when the receipt path is
 * empty or a needed record is absent, so the dialog shows one message for either failure.
 */
#include "print/recibo/ArquivosRecibo.h"

#include "exchange/TransmissorTXT.h"
#include "exchange/RepositorioDeclaracaoCentralTXT.h"
#include "exchange/records/TRegistroKIRUTXT.h"
#include "model/erros/Excecoes.h"

namespace ArquivosRecibo {

namespace {

// Type codes passed as the first argument when a declaration file or a receipt file is opened;
// each kind of file always uses its own code.
constexpr int kDeclaracao = 1;
constexpr int kRecibo = 6;

std::unique_ptr<TRegistroTXT> Primeiro(RepositorioDeclaracaoCentralTXT& repositorio, const std::string& tipo)
{
    ListaRegistros registros = repositorio.ObterRegistros(tipo);
    // Returns only the first record of the type, moved out of the list, and null when the file has
    // none.
    return registros.empty() ? nullptr : std::move(registros.front());
}

[[noreturn]] void SemRecibo()
{
    throw EInvalido("Registro com as informações do recibo de entrega não encontrado.\rO recibo não será impresso.");
}

}  // namespace

ReciboAchado CaminhoRecibo(const std::string& declaracao)
{
    return TransmissorTXT::CaminhoRecibo(declaracao);
}

std::vector<Par> Listar(IFachadaKIRU&, const std::string& pasta)
{
    return TransmissorTXT::Listar(pasta);
}

bool TemMulta(const std::string& recibo)
{
    // An empty path means there is no receipt file, and the answer comes without opening anything.
    if (recibo.empty()) return false;
    DocumentoAjusteTXT documento(kRecibo, nullptr, recibo);
    documento.Carregar();
    return !documento.FiltrarLinhas("NC").empty();
}

void Verificar(IFachadaKIRU& fachada, const Par& par)
{
    // The repositories take a shared pointer. The empty deleter leaves ownership with the caller,
    // so the facade must outlive the repositories, which holds because they are locals.
    std::shared_ptr<IFachadaKIRU> semDono(&fachada, [](IFachadaKIRU*) {});
    if (par.recibo.caminho.empty())
        SemRecibo();
    TransmissorTXT::Verificar(par, true);
    RepositorioDeclaracaoCentralTXT declaracao(semDono, kDeclaracao, nullptr, par.declaracao);
    RepositorioDeclaracaoCentralTXT recibo(semDono, kRecibo, nullptr, par.recibo.caminho);
    const auto rc = Primeiro(recibo, "RC");
    if (!rc)
        SemRecibo();
    // The signature in the first RC record is checked against the declaration file's hash.
    TRegistroKIRUTXT::VerificarAssinaturaRecibo(*rc, declaracao.GetNrHash());
}

Registros Ler(IFachadaKIRU& fachada, const Par& par)
{
    if (par.recibo.caminho.empty())
        SemRecibo();
    std::shared_ptr<IFachadaKIRU> semDono(&fachada, [](IFachadaKIRU*) {});
    RepositorioDeclaracaoCentralTXT declaracao(semDono, kDeclaracao, nullptr, par.declaracao);
    RepositorioDeclaracaoCentralTXT recibo(semDono, kRecibo, nullptr, par.recibo.caminho);
    Registros r{Primeiro(declaracao, "KI"), Primeiro(declaracao, "16"), Primeiro(declaracao, "DR"),
                Primeiro(recibo, "RC"), Primeiro(recibo, "NC")};
    // Only the NC record may be missing; it is null for an on-time delivery.
    if (!r.cabecalho || !r.r16 || !r.dr || !r.rc)
        SemRecibo();
    return r;
}

}  // namespace ArquivosRecibo
