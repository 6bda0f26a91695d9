#include "model/rendisentos/RendIsentosNaoTributaveis.h"

#include "model/comum/VerificarValorPositivo.h"
#include "model/ganhocapital/CadastroGanhosCapital.h"
#include "model/rural/resultado/CadastroResultadoAR.h"
#include "model/texto/Numeros.h"
#include "model/texto/Utf8.h"
#include "model/util/TClasseStr.h"
#include "model/variacaocambial/CadastroVariacaoCambial.h"

// A link the store has not set (a record built elsewhere) carries nothing.

double RendIsentosNaoTributaveis::CalcularResultadoNaoTributavelAR() const
{
    if (!resultadoAR_) return 0;
    // Asks the rural-result registry twice, once with false and once with true, and adds the
    // answers; 300 and 200 give 500.
    return resultadoAR_->CalcularResultadoNaoTributavel(id_, false) + resultadoAR_->CalcularResultadoNaoTributavel(id_, true);
}

double RendIsentosNaoTributaveis::GetAvisoUnicoTransportado() const
{
    if (!ganhosCapital_) return 0;
    return ganhosCapital_->RecuperarTransportes(id_).GetTotalUnicoImovel();
}

double RendIsentosNaoTributaveis::GetAvisoPequenoTransportado() const
{
    if (!ganhosCapital_) return 0;
    return ganhosCapital_->RecuperarTransportes(id_).GetTotalPequenoValor();
}

double RendIsentosNaoTributaveis::GetReducaoTransportada() const
{
    if (!ganhosCapital_) return 0;
    return ganhosCapital_->RecuperarTransportes(id_).GetTotalReducao();
}

double RendIsentosNaoTributaveis::GetAvisoMoedaTransportado() const
{
    if (!variacaoCambial_) return 0;
    return variacaoCambial_->RecuperarTransportes(id_).GetIsentoBens();
}

double RendIsentosNaoTributaveis::CalcularAvisoOutrosTransportado() const
{
    return GetReducaoTransportada() + GetAvisoMoedaTransportado();
}

double RendIsentosNaoTributaveis::CalcularGCTotalInformado() const
{
    return AvisoUnico_ + AvisoMoeda_ + AvisoPequeno_ + AvisoOutros_;
}

double RendIsentosNaoTributaveis::CalcularGCTotalTransportado() const
{
    return GetAvisoUnicoTransportado() + GetAvisoMoedaTransportado() + GetAvisoPequenoTransportado() +
           GetReducaoTransportada();
}

double RendIsentosNaoTributaveis::CalcularGCIsento() const
{
    return CalcularGCTotalInformado() + CalcularGCTotalTransportado();
}

double RendIsentosNaoTributaveis::CalcularTotal() const
{
    double total = CalcularResultadoNaoTributavelAR();
    total += IsentoLucros_;
    total += IsentoIndenizacao_;
    total += IsentoPeculio_;
    total += IsentoAposentadoria_;
    total += IsentoPoupanca_;
    total += IsentoPensao_;
    total += IsentoSocio_;
    total += IsentoBolsa_;
    total += IsentoPatrimonio_;
    total += IsentoOutros_;
    total += CalcularGCIsento();
    // The dependants' line is part of the total, which is why CalcularTotalIsentoTitular must
    // subtract it.
    total += GetTotalIsentoDependentes();
    return total;
}

double RendIsentosNaoTributaveis::CalcularTotalIsentoTitular() const
{
    // Clamped at zero. If the terms other than the dependants' line sum to -20, the difference is
    // -20 and 0 is returned.
    const double titular = CalcularTotal() - RendDependentes_;
    return titular >= 0 ? titular : 0;
}

void RendIsentosNaoTributaveis::VerificarPendencias(ListaPendencias& lista) const
{
    // Every line is checked with the same money check under its own label, as item 0. Carried
    // gains are not checked here.
    const auto valor = [&](const char* campo, double v) { VerificarValorPositivo(lista, Ficha, campo, 0, v); };
    // A value stored through SetIsentoIndenizacao is already truncated, so truncating it again
    // leaves it unchanged.
    valor("Indenizações por Rescisão de Contrato de Trabalho, Inclusive a Título de PDV, e por Acidente de Trabalho; e "
          "FGTS ",
          TClasseStr::TruncarDuasCasas(IsentoIndenizacao_));
    valor("Lucros e Dividendos Recebidos", IsentoLucros_);
    const char* const aposentadoria =
        "Parcela  Isenta de Proventos de Aposentadoria, Reserva Remunerada, Reforma e Pensão de Declarante com 65 Anos ou "
        "mais";
    valor(aposentadoria, IsentoAposentadoria_);
    if (IsentoAposentadoria_ > LimiteAposentadoria)
        lista.push_back(Pendencia::CreateComMensagem(
            true, Ficha, aposentadoria,
            "O valor da linha 7 não pode ser superior a R$" + Numeros::Formatar(LimiteAposentadoria, 2, true) + ".", 0));
    valor("Pecúlio Recebido de Entidades de Previdência Privada em Decorrência de Morte ou Invalidez Permanente",
          IsentoPeculio_);
    valor("Rendimentos de Cadernetas de Poupança e Letras Hipotecárias", IsentoPoupanca_);
    valor("Pensão, Proventos de Aposentadoria ou Reforma por Moléstia Grave e Aposentadoria ou Reforma por Acidente em "
          "Serviço",
          IsentoPensao_);
    valor("Rendimento de Sócio ou Titular de Microempresa ou Empresa de Pequeno Porte Optante pelo Simples, exceto Pro "
          "Labore, Aluguéis e Serviços Prestados",
          IsentoSocio_);
    valor("Bolsa de Estudo e Pesquisa, desde que Não Represente Vantagem ao Doador e não Caracterize Contraprestação de "
          "Serviço",
          IsentoBolsa_);
    valor("Outros - Especifique", IsentoOutros_);
    valor("Único Imóvel", AvisoUnico_);
    valor("Moeda Estrangeira em Espécie", AvisoMoeda_);
    valor("Bens de Pequeno Valor", AvisoPequeno_);
    valor("Outros Bens Imóveis (Valor da Redução)", AvisoOutros_);
    valor("Transferências Patrimoniais - Doações, Heranças, Meações, e Dissolução da Sociedade Conjugal ou da Unidade "
          "Familiar",
          IsentoPatrimonio_);
    // Checked as stored, since SetRendDependentes does not cut to cents.
    valor("Rendimento Isento Recebidos pelos Dependentes", RendDependentes_);
}

void RendIsentosNaoTributaveis::SetIsentoDescricao(const std::string& descricao)
{
    IsentoDescricao_ = Utf8::Cortar(descricao, 60);
}

// Generates the amount setters declared in the header: Set##Nome stores Nome##_ truncated, so
// SetIsentoBolsa(12.349) stores 12.34. The macro is undefined right after its last use.
#define KIRU_SETTER_CENTAVOS(Nome) \
    void RendIsentosNaoTributaveis::Set##Nome(double valor) { Nome##_ = TClasseStr::TruncarDuasCasas(valor); }

KIRU_SETTER_CENTAVOS(IsentoLucros)
KIRU_SETTER_CENTAVOS(IsentoIndenizacao)
KIRU_SETTER_CENTAVOS(IsentoPeculio)
KIRU_SETTER_CENTAVOS(IsentoAposentadoria)
KIRU_SETTER_CENTAVOS(IsentoPoupanca)
KIRU_SETTER_CENTAVOS(IsentoPensao)
KIRU_SETTER_CENTAVOS(IsentoPatrimonio)
KIRU_SETTER_CENTAVOS(IsentoOutros)
KIRU_SETTER_CENTAVOS(IsentoBolsa)
KIRU_SETTER_CENTAVOS(IsentoSocio)
KIRU_SETTER_CENTAVOS(AvisoUnico)
KIRU_SETTER_CENTAVOS(AvisoMoeda)
KIRU_SETTER_CENTAVOS(AvisoPequeno)
KIRU_SETTER_CENTAVOS(AvisoOutros)

#undef KIRU_SETTER_CENTAVOS
