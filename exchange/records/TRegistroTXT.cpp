/*
 * Keeps a fixed-width record as an ordered list of fields with running offsets, in one of two
 * modes. A record built directly (IniciarLayout, AdicionarCampo, then FixarLayout) owns its
 * fields. A record made from a template with UsarMolde holds only a copy of the template's
 * rendered line plus bit sets of written and filled fields, and Escrever writes renderings
 * straight into that line. Any call that needs real field objects first runs Materializar, which
 * copies the template's fields, reads the written ones back from the line and leaves template
 * mode. The template must outlive every record that uses it.
 */
#include "exchange/records/TRegistroTXT.h"

#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "model/texto/Utf8.h"
#include "model/util/Formatador.h"

namespace {

// Field names are ASCII: equal ignoring the case of letters.
bool MesmoNome(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char x = a[i];
        const char y = b[i];
        // Two bytes match when they are equal, or when they differ only in bit 0x20 and are
        // letters: 'a' and 'A' match, but '@' and '`' do not, since '`' is not a letter.
        if (x != y && !((x ^ y) == 0x20 && ((x | 0x20) >= 'a' && (x | 0x20) <= 'z')))
            return false;
    }
    return true;
}

} // namespace

void TRegistroTXT::IniciarLayout(const std::string& tipoRegistro)
{
    // opcional_, proximo_ and the bit sets are left as they are.
    campos_.clear();
    tamanho_ = 0;
    tipo_ = tipoRegistro;
    nomesDistintos_ = false;
    molde_ = nullptr;
    linha_.clear();
}

void TRegistroTXT::AdicionarCampo(const std::string& nome, const std::string& especificacao, bool chave)
{
    // A template-backed record first gets its own fields. Any template line is dropped because it
    // no longer covers the layout, and the new field starts where the last one ended.
    Materializar();
    linha_.clear();
    TCampoReg campo(nome, chave, especificacao);
    campo.SetInicio(tamanho_);
    tamanho_ += campo.GetCampo().GetTamanho();
    campos_.push_back(std::move(campo));
    // Names are known to be distinct again only after FixarLayout checks them.
    nomesDistintos_ = false;
}

std::vector<TCampoReg>& TRegistroTXT::CamposEditaveis()
{
    // The caller may change any field, so a template line built from the fields is dropped.
    Materializar();
    linha_.clear();
    return campos_;
}

const std::vector<TCampoReg>& TRegistroTXT::GetCampos() const
{
    Materializar();
    return campos_;
}

void TRegistroTXT::CopiarLayout(const TRegistroTXT& modelo)
{
    // The model is materialised first so its written values reach the copied fields; the copy owns
    // its fields and has no template.
    modelo.Materializar();
    campos_ = modelo.campos_;
    tipo_ = modelo.tipo_;
    tamanho_ = modelo.tamanho_;
    opcional_ = modelo.opcional_;
    nomesDistintos_ = modelo.nomesDistintos_;
    proximo_ = 0;
    molde_ = nullptr;
    linha_.clear();
}

void TRegistroTXT::FixarLayout()
{
    Materializar();
    nomesDistintos_ = false;
    linha_.clear();
    // Any two names that are equal ignoring case leave the record without a template line.
    // UsarMolde then copies its fields instead, and searches start at the first field.
    for (size_t i = 0; i < campos_.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (MesmoNome(campos_[i].GetCampo().GetNome(), campos_[j].GetCampo().GetNome()))
                return;
    nomesDistintos_ = true;
    // The line records made from this one start from; one byte per character.
    std::string linha;
    AcrescentarLinha(linha);
    // There is also no template line when there are more fields than the bit sets hold, or when a
    // rendering is not one byte per character.
    if (campos_.size() > MaximoCamposNaLinha || linha.size() != static_cast<size_t>(tamanho_))
        return;
    for (size_t i = 0; i < campos_.size(); ++i)
        preenchidos_.set(i, campos_[i].GetCampo().EstaPreenchido());
    linha_ = std::move(linha);
}

void TRegistroTXT::UsarMolde(const TRegistroTXT& molde)
{
    // A template that is itself template-backed, or that has no line, is copied in full.
    if (molde.molde_ || molde.linha_.empty()) {
        CopiarLayout(molde);
        return;
    }
    campos_.clear();
    tipo_ = molde.tipo_;
    tamanho_ = molde.tamanho_;
    opcional_ = molde.opcional_;
    nomesDistintos_ = molde.nomesDistintos_;
    proximo_ = 0;
    molde_ = &molde;
    linha_ = molde.linha_;
    atribuidos_.reset();
    preenchidos_ = molde.preenchidos_;
}

void TRegistroTXT::Escrever(size_t indice, TCampoTXT&& campo)
{
    // Reused on each thread so a write does not allocate a new buffer.
    thread_local std::string formatado;
    formatado.clear();
    campo.AcrescentarFormatado(formatado);
    const size_t tamanho = static_cast<size_t>(campo.GetTamanho());
    // The line holds ASCII renderings (as many bytes as characters) from which the field reads
    // back as filled as it is: not a text of blanks only (a blank date, a question unanswered).
    const bool brancos = campo.GetTipo() == 'C' && !campo.GetConteudo().empty() &&
                         formatado.find_first_not_of(' ') == std::string::npos;
    // Such a field is kept as an object: read back from the line, a blank text would trim to empty
    // and no longer count as filled, and a non-ASCII rendering would not fit its byte slice.
    if (formatado.size() != tamanho || brancos) {
        Materializar();
        campos_[indice].GetCampo() = std::move(campo);
        return;
    }
    // The offsets come from the template, whose layout this record shares.
    linha_.replace(static_cast<size_t>(molde_->campos_[indice].GetInicio()), tamanho, formatado);
    atribuidos_.set(indice);
    // A number's is read from the line when asked (it costs a parse).
    if (campo.GetTipo() != 'N')
        preenchidos_.set(indice, campo.EstaPreenchido());
}

void TRegistroTXT::Materializar() const
{
    if (!molde_)
        return;
    // Unwritten fields keep the template's content; written ones are set from their slice of the
    // line, which renders the same.
    campos_ = molde_->campos_;
    // A field's rendering read back renders the same.
    for (size_t i = 0; i < campos_.size(); ++i) {
        if (!atribuidos_.test(i))
            continue;
        TCampoTXT& campo = campos_[i].GetCampo();
        campo.SetConteudo(linha_.substr(static_cast<size_t>(campos_[i].GetInicio()),
                                        static_cast<size_t>(campo.GetTamanho())));
    }
    // From here on the record owns its fields and no longer uses the line.
    molde_ = nullptr;
    linha_.clear();
}

void TRegistroTXT::MontarLayoutExportacao(const std::string& tipoRegistro, Layout corpo, bool cabecalho)
{
    IniciarLayout(tipoRegistro);
    // Header records have neither NR_REG nor NR_CPF; the others carry the type in NR_REG.
    if (!cabecalho) {
        AdicionarCampo("NR_REG", "C2");
        AdicionarCampo("NR_CPF", "C11");
        ObterCampo("NR_REG").SetConteudo(tipoRegistro);
    }
    for (const CampoLayout& c : corpo)
        AdicionarCampo(c.Nome, c.Especificacao);
    AdicionarCampo("NR_CONTROLE", "N10");
}

const TCampoReg* TRegistroTXT::Procurar(std::string_view nome) const
{
    const std::vector<TCampoReg>& campos = CamposDoLayout();
    const size_t n = campos.size();
    // With distinct names the first match is the only one, wherever the search starts.
    const size_t inicio = nomesDistintos_ && proximo_ < n ? proximo_ : 0;
    for (size_t k = 0; k < n; ++k) {
        const size_t i = inicio + k < n ? inicio + k : inicio + k - n;
        if (MesmoNome(campos[i].GetCampo().GetNome(), nome)) {
            proximo_ = i + 1;
            return &campos[i];
        }
    }
    return nullptr;
}

size_t TRegistroTXT::Indice(std::string_view nome) const
{
    const TCampoReg* campo = Procurar(nome);
    if (!campo)
        throw EInvalido("Campo não encontrado: " + std::string(nome) + " no Registro tipo " + tipo_ + ".");
    // The index is found before materialising; it is the same in either list, because
    // materialising keeps the order.
    return static_cast<size_t>(campo - CamposDoLayout().data());
}

bool TRegistroTXT::PossuiCampo(std::string_view nome) const
{
    return Procurar(nome) != nullptr;
}

const TCampoTXT& TRegistroTXT::ObterCampo(std::string_view nome) const
{
    const size_t i = Indice(nome);
    Materializar();
    return campos_[i].GetCampo();
}

TCampoTXT& TRegistroTXT::ObterCampo(std::string_view nome)
{
    // Goes through the const lookup, which materialises first, so the writable field returned is
    // this record's own and never the template's.
    return const_cast<TCampoTXT&>(static_cast<const TRegistroTXT&>(*this).ObterCampo(nome));
}

std::string TRegistroTXT::GerarLinha() const
{
    std::string linha;
    AcrescentarLinha(linha);
    return linha;
}

std::string TRegistroTXT::GerarLinhaNormalizada() const
{
    // A template-backed line is already rendered; only normalisation remains.
    if (molde_)
        return Formatador::NormalizarTexto(linha_);
    std::string linha;
    linha.reserve(static_cast<size_t>(tamanho_));
    bool normalizada = true;
    for (const TCampoReg& campo : campos_)
        normalizada = campo.GetCampo().AcrescentarFormatado(linha, true) && normalizada;
    // Folding the whole line again leaves the folded ASCII as it is.
    return normalizada ? linha : Formatador::NormalizarTexto(linha);
}

void TRegistroTXT::AcrescentarLinha(std::string& linha) const
{
    if (molde_) {
        linha += linha_;
        return;
    }
    linha.reserve(linha.size() + static_cast<size_t>(tamanho_));
    for (const TCampoReg& campo : campos_)
        campo.GetCampo().AcrescentarFormatado(linha);
}

void TRegistroTXT::LerLinha(const std::string& linha)
{
    Materializar();
    linha_.clear();
    // Widths count characters, so the check uses the character count. Multibyte text is decoded to
    // code points so that field offsets slice characters, not bytes.
    const size_t comprimento = Utf8::Comprimento(linha);
    if (comprimento != static_cast<size_t>(tamanho_))
        throw EInvalido(TMsgErro::FmtMsgErr("Tamanho da linha (%d) diferente do tamanho do registro %s (%d)",
                                            {static_cast<long long>(comprimento), tipo_, tamanho_}));
    const bool simples = comprimento == linha.size();
    std::u32string codigos;
    if (!simples)
        codigos = Utf8::Codigos(linha);
    for (TCampoReg& campo : campos_) {
        const size_t inicio = static_cast<size_t>(campo.GetInicio());
        const size_t tamanho = static_cast<size_t>(campo.GetCampo().GetTamanho());
        campo.GetCampo().SetConteudo(simples ? linha.substr(inicio, tamanho)
                                              : Utf8::DeCodigos(std::u32string_view(codigos).substr(inicio, tamanho)));
    }
}

bool TRegistroTXT::AlgumCampoPreenchido() const
{
    if (molde_) {
        const std::vector<TCampoReg>& campos = molde_->campos_;
        for (size_t i = 0; i < campos.size(); ++i) {
            const TCampoTXT& campo = campos[i].GetCampo();
            // Written N fields are tested from their slice of the line, the parse that Escrever
            // skipped; all other fields use the filled bits set from the template or by Escrever.
            const bool preenchido =
                atribuidos_.test(i) && campo.GetTipo() == 'N'
                    ? campo.NumeroPreenchido(std::string_view(linha_).substr(
                          static_cast<size_t>(campos[i].GetInicio()), static_cast<size_t>(campo.GetTamanho())))
                    : preenchidos_.test(i);
            if (preenchido)
                return true;
        }
        return false;
    }
    // Without a template, each field answers for itself.
    for (const TCampoReg& campo : campos_)
        if (campo.GetCampo().EstaPreenchido())
            return true;
    return false;
}
