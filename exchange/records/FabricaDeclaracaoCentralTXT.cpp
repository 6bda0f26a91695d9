#include "exchange/records/FabricaDeclaracaoCentralTXT.h"

#include "exchange/records/CatalogoLayouts.h"
#include "exchange/records/SistemaOperacional.h"
#include "exchange/records/TRegistroKIRUTXT.h"
#include "model/conjuge/Conjuge.h"
#include "model/declaracao/Declaracao.h"
#include "model/identificacao/Contribuinte.h"
#include "model/util/TClasseStr.h"
#include "model/util/Utf8.h"

std::unique_ptr<TRegistroTXT> FabricaDeclaracaoCentralTXT::CriarRegistro(int tipoArquivo,
                                                                         const std::string& tipoRegistro)
{
    return std::make_unique<TRegistroKIRUTXT>(tipoArquivo, tipoRegistro);
}

std::unique_ptr<TRegistroTXT> FabricaDeclaracaoCentralTXT::CriarRegistroOpcional(int tipoArquivo,
                                                                                 const std::string& tipoRegistro,
                                                                                 bool opcional)
{
    return std::make_unique<TRegistroKIRUTXT>(tipoArquivo, tipoRegistro, opcional);
}

ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistroKI(Declaracao& declaracao)
{
    auto r = CriarRegistro(CatalogoLayouts::Declaracao, "KI");
    Contribuinte* contribuinte = declaracao.RecuperarContribuinte();
    const Contribuinte vazio;
    const Contribuinte& c = contribuinte ? *contribuinte : vazio;
    const Endereco& endereco = c.GetEndereco();
    const bool exterior = endereco.GetTipoEndereco() != 0;
    const bool retificadora = declaracao.GetRetificadora() == TClasseStr::Sim;
    auto texto = [&](const char* campo, const std::string& valor) { r->ObterCampo(campo).SetConteudo(valor); };
    auto inteiro = [&](const char* campo, int64_t valor) { r->ObterCampo(campo).SetComoInteiro(valor); };

    texto("SISTEMA", "KIRU");
    texto("EXERCICIO", "2005");
    texto("ANO_BASE", "2004");
    inteiro("CODIGO_VEXTOR", 1500);
    inteiro("IN_RETIFICADORA", retificadora ? 1 : 0);
    texto("NR_CPF", declaracao.GetCPF());
    inteiro("TIPO_NI", 1);
    texto("NR_VERSAO", TClasseStr::RemoverMascara("1.00").substr(0, 3));
    texto("NM_NOME", declaracao.GetNome());
    texto("SG_UF", exterior ? std::string("EX") : endereco.GetUF().GetCodigo());
    inteiro("NR_HASH", 0);
    texto("IN_CERTIFICAVEL", "1");
    r->ObterCampo("DT_NASCIM").SetComoData(c.GetDataNascimento());
    r->ObterCampo("IN_COMPLETA").SetComoBooleano(declaracao.GetCompleta());
    inteiro("IN_IAP", declaracao.TemImpostoPagar() ? 1 : 0);
    r->ObterCampo("IN_GERADA").SetComoBooleano(declaracao.GetGerada());
    texto("NR_RECIBO_ORIG", retificadora ? Utf8::Cortar(declaracao.GetNumeroReciboDeclaracaoAnterior(), 10) : "");
    texto("IN_PLATAFORMAGRX ", "1");
    texto("NOME_SO", SistemaOperacional::Nome());
    texto("VERSAO_SO", SistemaOperacional::Versao());
    texto("NR_RECIBO_ANT", declaracao.GetIdDeclaracao()->GetRecibo());
    const ElementoTabela& municipio = endereco.GetMunicipio();
    texto("CD_MUNICIPIO", exterior ? std::string("9701")
                                   : municipio.GetDescricao().empty() ? std::string("0000") : municipio.GetCodigo());
    texto("IN_CONJUGE", "");
    Conjuge* conjuge = declaracao.RecuperarConjuge();
    texto("NR_CONJ", conjuge ? conjuge->GetCPF() : std::string());
    const std::string fonte = declaracao.RecuperarFontePagadoraPrincipal();
    texto("NR_BASE_FONTE_PRINCIPAL", Utf8::Comprimento(fonte) == 14 ? Utf8::Cortar(fonte, 8) + " " : Utf8::Cortar(fonte, 9));
    texto("OBRIGAT_ENTREGA", declaracao.EhObrigatoriaEntrega() ? "1" : "0");
    r->ObterCampo("VR_IMPDEVIDO").SetComoDecimal(declaracao.CalcularImpostoDevido());
    texto("VERSAOTESTEGRX", "");

    ListaRegistros lista;
    lista.push_back(std::move(r));
    return lista;
}
