/*
 * Builds and reads the declaration file through a DocumentoAjusteTXT. Writing rebuilds the
 * document from the declaration held by the facade. MontarDocumento adds each record group in a
 * fixed order chosen by whether the declaration is complete, and then Gravar or GravarCopia stamps
 * the lines and header and writes the file. Reading methods load the file from disk on first use
 * through CarregarDocumento, and the key read from the KI records is cached for Verificar.
 * Restoring and importing a previous declaration always raise.
 */
#include "exchange/records/RepositorioDeclaracaoCentralTXT.h"

#include "exchange/records/CatalogoLayouts.h"
#include "exchange/records/FabricaDeclaracaoCentralTXT.h"
#include "exchange/records/FabricaGanhoCapital.h"
#include "exchange/records/FabricaGravacaoVCambial.h"
#include "model/declaracao/DeclaracaoCompleta.h"
#include "model/declaracao/DeclaracaoSimplificada.h"
#include "model/erros/Excecoes.h"
#include "model/fachada/IFachadaKIRU.h"

namespace {

using F = FabricaDeclaracaoCentralTXT;

// The tax to pay from which the payment gateway is offered.
constexpr double MinimoGateway = 10.0;

template <typename Modelo>
Modelo& Como(Declaracao& declaracao)
{
    // The cast checks the declaration's flag against the object's real type. A declaration that
    // says complete but is built as simplified, or the reverse, stops the recording with
    // EErroKiru.
    Modelo* modelo = dynamic_cast<Modelo*>(&declaracao);
    if (!modelo)
        throw EErroKiru("O modelo da declaração não corresponde à sua opção de declaração completa.");
    return *modelo;
}

} // namespace

RepositorioDeclaracaoCentralTXT::RepositorioDeclaracaoCentralTXT(std::shared_ptr<IFachadaKIRU> fachada,
                                                                 int tipoArquivo, DocumentoTXT::Progresso progresso,
                                                                 const std::string& caminho)
    : fachada_(std::move(fachada)), tipoArquivo_(tipoArquivo), progresso_(std::move(progresso)), caminho_(caminho),
      documento_(std::make_unique<DocumentoAjusteTXT>(tipoArquivo, progresso_, caminho))
{
}

void RepositorioDeclaracaoCentralTXT::CarregarDocumento()
{
    // A load that raises leaves carregado_ false, so the next read tries again.
    if (carregado_)
        return;
    documento_->Carregar();
    carregado_ = true;
}

void RepositorioDeclaracaoCentralTXT::MontarDocumento(Declaracao& d)
{
    // A document counts the records of one file: every recording starts a new one.
    documento_ = std::make_unique<DocumentoAjusteTXT>(tipoArquivo_, progresso_, caminho_);
    DocumentoAjusteTXT& doc = *documento_;
    const IdDeclaracaoPtr& id = d.GetIdDeclaracao();
    // Records are added in the order of these calls, and the branches differ. A complete
    // declaration gets 19 to 26 right after 16. A simplified one gets 17, 18 and its own 25 there,
    // and gets its 21 only after 30.
    const bool completa = d.GetCompleta();
    doc.AdicionarRegistros(F::GerarRegistroKI(d));
    doc.AdicionarRegistros(F::GerarRegistro16(d));
    if (completa) {
        DeclaracaoCompleta& c = Como<DeclaracaoCompleta>(d);
        doc.AdicionarRegistros(F::GerarRegistro19(c));
        doc.AdicionarRegistros(F::GerarRegistro20(c));
        doc.AdicionarRegistros(F::GerarRegistros21(c));
        // Records 22 are generated twice, first with the flag false and then true, so both groups
        // come out one after the other.
        doc.AdicionarRegistros(F::GerarRegistros22(c, false));
        doc.AdicionarRegistros(F::GerarRegistros22(c, true));
        doc.AdicionarRegistros(F::GerarRegistro23(c));
        doc.AdicionarRegistros(F::GerarRegistro24(c));
        doc.AdicionarRegistros(F::GerarRegistros25(c));
        doc.AdicionarRegistros(F::GerarRegistros26(c));
    } else {
        DeclaracaoSimplificada& s = Como<DeclaracaoSimplificada>(d);
        doc.AdicionarRegistros(F::GerarRegistro17(s));
        doc.AdicionarRegistros(F::GerarRegistro18(s));
        doc.AdicionarRegistros(F::GerarRegistros25Simplificada(s));
    }
    doc.AdicionarRegistros(F::GerarRegistros27(d));
    doc.AdicionarRegistros(F::GerarRegistros28(d));
    doc.AdicionarRegistros(F::GerarRegistro29(d));
    doc.AdicionarRegistros(F::GerarRegistro30(d));
    if (!completa)
        doc.AdicionarRegistros(F::GerarRegistros21(d));
    doc.AdicionarRegistros(F::GerarRegistros32(d));
    // The same object passed the cast above, so this second Como cannot fail.
    if (completa) {
        DeclaracaoCompleta& c = Como<DeclaracaoCompleta>(d);
        doc.AdicionarRegistros(F::GerarRegistros35(c));
        doc.AdicionarRegistros(F::GerarRegistros36(c));
    }
    doc.AdicionarRegistros(F::GerarRegistrosRendaVariavel(d));
    doc.AdicionarRegistros(F::GerarRegistros50(d));
    doc.AdicionarRegistros(F::GerarRegistros51(d));
    doc.AdicionarRegistros(F::GerarRegistros52(d));
    doc.AdicionarRegistros(F::GerarRegistros53(d));
    doc.AdicionarRegistros(F::GerarRegistros54(d));
    doc.AdicionarRegistros(F::GerarRegistros55(d));
    doc.AdicionarRegistros(F::GerarRegistros56(d));
    doc.AdicionarRegistros(FabricaGanhoCapital::GerarRegistros(*fachada_, id));
    doc.AdicionarRegistros(FabricaGravacaoVCambial::GerarRegistros(*fachada_, id));
    // The trailer closes the document and is given the CPF.
    doc.AdicionarTrailer(d.GetCPF());
}

void RepositorioDeclaracaoCentralTXT::Gravar(const IdDeclaracaoPtr& id)
{
    Declaracao& d = *fachada_->RecuperarDeclaracao(id);
    // The previous mark is kept so that a failure anywhere before the write can restore it. The
    // mark is set before building, so the records are built from a declaration already marked.
    const bool gerada = d.GetGerada();
    d.SetGerada(true);
    try {
        MontarDocumento(d);
        documento_->NormalizarLinhas();
        // The hash is taken from the normalized lines before the receipt number is blanked and the
        // header filled. The same value then goes into the header and into the receipt records.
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
    // The declaration is saved only once the file is on disk. A failure here undoes neither the
    // written file nor the mark.
    fachada_->SalvarDeclaracao(id);
}

void RepositorioDeclaracaoCentralTXT::GravarCopia(Declaracao& declaracao)
{
    // A backup copy skips normalization, hash and receipt: the lines are only cleaned, the header
    // gets "0", and the declaration's mark is neither changed nor saved.
    MontarDocumento(declaracao);
    documento_->LimparCaracteresLinhas();
    documento_->AtualizarHeader("0");
    documento_->Gravar();
}

IdDeclaracaoPtr RepositorioDeclaracaoCentralTXT::RecuperarIdDeclaracao()
{
    CarregarDocumento();
    id_ = F::LerIdDeclaracao(documento_->ObterRegistros("KI"));
    return id_;
}

IdDeclaracaoPtr RepositorioDeclaracaoCentralTXT::RecuperarIdDeclaracaoAnterior()
{
    CarregarDocumento();
    id_ = F::LerIdDeclaracaoAnterior(documento_->ObterRegistros("KI"));
    // Besides reading the key, this checks the loaded header against it.
    documento_->VerificarHeader(*id_);
    return id_;
}

void RepositorioDeclaracaoCentralTXT::Verificar()
{
    // Without a cached key, one is read first, which also loads the file. The header is checked
    // against that key after the line checks.
    if (!id_)
        RecuperarIdDeclaracao();
    documento_->VerificarLinhas();
    documento_->VerificarHeader(*id_);
}

void RepositorioDeclaracaoCentralTXT::GravarNumeroRecibo(const std::string& recibo)
{
    CarregarDocumento();
    documento_->AtualizarNumeroRecibo(recibo);
    documento_->AtualizarHeader(recibo);
    // The receipt number goes into both the lines and the header, and backup is turned off before
    // this write.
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
    ListaRegistros registros = ObterRegistros(tipo);
    if (registros.empty())
        return nullptr;
    // The first record is moved out of the list that ObterRegistros returned. The result is
    // nullptr when the file has no record of that type.
    return std::move(registros.front());
}

std::string RepositorioDeclaracaoCentralTXT::GetNrHash()
{
    auto cabecalho = Primeiro("KI");
    // An empty text when the file has no KI record.
    return cabecalho ? cabecalho->ObterCampo("NR_HASH").GetConteudo() : std::string();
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
    // False when there is no DR record. For example, a tax to pay of 9.99 gives false and 10.00
    // gives true.
    return dr && dr->ObterCampo("VR_IMPPAGAR").GetComoDecimal() >= MinimoGateway;
}

Declaracao* RepositorioDeclaracaoCentralTXT::Recuperar(const IdDeclaracaoPtr&)
{
    throw EErroKiru("A restauração de declarações ainda não está disponível.");
}

void RepositorioDeclaracaoCentralTXT::ImportarDeclaracaoAnterior(const IdDeclaracaoPtr&)
{
    throw EErroKiru("A importação da declaração do ano anterior ainda não está disponível.");
}
