#include "exchange/records/TRegistroVCTXT.h"

#include "exchange/records/CatalogoLayouts.h"

TRegistroVCTXT::TRegistroVCTXT(int tipoArquivo, const std::string& tipoRegistro)
{
    TRegistroVCTXT::MontarLayout(tipoArquivo, tipoRegistro);
}

void TRegistroVCTXT::MontarLayout(int, const std::string& tipoRegistro)
{
    IniciarLayout(tipoRegistro);
    Layout corpo;
    const bool temCorpo = CatalogoLayouts::CorpoVariacaoCambial(tipoRegistro, corpo);
    const bool cabecalho = tipoRegistro == CatalogoLayouts::TipoCabecalhoVariacaoCambial;
    if (!cabecalho) {
        AdicionarCampo("NR_REG", "C2");
        AdicionarCampo("NR_CPF", "C11");
    }
    if (temCorpo)
        for (const CampoLayout& c : corpo)
            AdicionarCampo(c.Nome, c.Especificacao);
    if (!cabecalho)
        ObterCampo("NR_REG").SetConteudo(tipoRegistro);
    AdicionarCampo("NR_CONTROLE", "N10");
}
