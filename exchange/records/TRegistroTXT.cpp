#include "exchange/records/TRegistroTXT.h"

#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "model/texto/Utf8.h"
#include "model/util/Formatador.h"

namespace {

// Field names are ASCII: equal ignoring the case of letters.
bool MesmoNome(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char x = a[i];
        const char y = b[i];
        if (x != y && !((x ^ y) == 0x20 && ((x | 0x20) >= 'a' && (x | 0x20) <= 'z')))
            return false;
    }
    return true;
}

} // namespace

void TRegistroTXT::IniciarLayout(const std::string& tipoRegistro)
{
    campos_.clear();
    tamanho_ = 0;
    tipo_ = tipoRegistro;
    nomesDistintos_ = false;
}

void TRegistroTXT::AdicionarCampo(const std::string& nome, const std::string& especificacao, bool chave)
{
    TCampoReg campo(nome, chave, especificacao);
    campo.SetInicio(tamanho_);
    tamanho_ += campo.GetCampo().GetTamanho();
    campos_.push_back(std::move(campo));
    nomesDistintos_ = false;
}

void TRegistroTXT::CopiarLayout(const TRegistroTXT& modelo)
{
    campos_ = modelo.campos_;
    tipo_ = modelo.tipo_;
    tamanho_ = modelo.tamanho_;
    opcional_ = modelo.opcional_;
    nomesDistintos_ = modelo.nomesDistintos_;
    proximo_ = 0;
}

void TRegistroTXT::FixarLayout()
{
    nomesDistintos_ = false;
    for (size_t i = 0; i < campos_.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (MesmoNome(campos_[i].GetCampo().GetNome(), campos_[j].GetCampo().GetNome()))
                return;
    nomesDistintos_ = true;
}

void TRegistroTXT::MontarLayoutExportacao(const std::string& tipoRegistro, Layout corpo, bool cabecalho)
{
    IniciarLayout(tipoRegistro);
    if (!cabecalho) {
        AdicionarCampo("NR_REG", "C2");
        AdicionarCampo("NR_CPF", "C11");
        ObterCampo("NR_REG").SetConteudo(tipoRegistro);
    }
    for (const CampoLayout& c : corpo)
        AdicionarCampo(c.Nome, c.Especificacao);
    AdicionarCampo("NR_CONTROLE", "N10");
}

const TCampoReg* TRegistroTXT::Procurar(const std::string& nome) const
{
    const size_t n = campos_.size();
    // With distinct names the first match is the only one, wherever the search starts.
    const size_t inicio = nomesDistintos_ && proximo_ < n ? proximo_ : 0;
    for (size_t k = 0; k < n; ++k) {
        const size_t i = inicio + k < n ? inicio + k : inicio + k - n;
        if (MesmoNome(campos_[i].GetCampo().GetNome(), nome)) {
            proximo_ = i + 1;
            return &campos_[i];
        }
    }
    return nullptr;
}

bool TRegistroTXT::PossuiCampo(const std::string& nome) const
{
    return Procurar(nome) != nullptr;
}

const TCampoTXT& TRegistroTXT::ObterCampo(const std::string& nome) const
{
    const TCampoReg* campo = Procurar(nome);
    if (!campo)
        throw EInvalido("Campo não encontrado: " + nome + " no Registro tipo " + tipo_ + ".");
    return campo->GetCampo();
}

TCampoTXT& TRegistroTXT::ObterCampo(const std::string& nome)
{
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
    linha.reserve(linha.size() + static_cast<size_t>(tamanho_));
    for (const TCampoReg& campo : campos_)
        campo.GetCampo().AcrescentarFormatado(linha);
}

void TRegistroTXT::LerLinha(const std::string& linha)
{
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
    for (const TCampoReg& campo : campos_)
        if (campo.GetCampo().EstaPreenchido())
            return true;
    return false;
}
