/*
 * Builds records of the declaration file. Every factory here makes a TRegistroKIRUTXT, and
 * NovoRegistro fixes the declaration layout and NR_CPF. GerarRegistroKI reads the taxpayer,
 * address, spouse and main paying source from the Declaracao and fills the "KI" header field by
 * field through PreenchedorRegistro. ContribuinteDe hands the writers a taxpayer even when the
 * declaration has none.
 */
#include "exchange/records/FabricaDeclaracaoCentralTXT.h"

#include "exchange/records/CatalogoLayouts.h"
#include "exchange/records/PreenchedorRegistro.h"
#include "exchange/records/SistemaOperacional.h"
#include "exchange/records/TRegistroKIRUTXT.h"
#include "model/conjuge/Conjuge.h"
#include "model/declaracao/Declaracao.h"
#include "model/identificacao/Contribuinte.h"
#include "model/texto/Utf8.h"
#include "model/util/TClasseStr.h"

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

std::unique_ptr<TRegistroTXT> FabricaDeclaracaoCentralTXT::NovoRegistro(const std::string& cpf,
                                                                        const std::string& tipoRegistro, bool opcional)
{
    auto r = CriarRegistroOpcional(CatalogoLayouts::Declaracao, tipoRegistro, opcional);
    r->Atribuir("NR_CPF", [&](TCampoTXT& campo) { campo.SetConteudo(cpf); });
    return r;
}

Contribuinte& FabricaDeclaracaoCentralTXT::ContribuinteDe(Declaracao& declaracao)
{
    if (Contribuinte* c = declaracao.RecuperarContribuinte())
        return *c;
    // The shared empty taxpayer is reset at every call, so changes made through an earlier
    // reference do not carry over.
    static Contribuinte vazio;
    vazio = Contribuinte();
    return vazio;
}

ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistroKI(Declaracao& declaracao)
{
    auto r = CriarRegistro(CatalogoLayouts::Declaracao, "KI");
    const Contribuinte& c = ContribuinteDe(declaracao);
    const Endereco& endereco = c.GetEndereco();
    // Any nonzero address type counts as abroad: SG_UF becomes "EX" and CD_MUNICIPIO "9701",
    // whatever UF or municipality is stored.
    const bool exterior = endereco.GetTipoEndereco() != 0;
    // Only a rectifying declaration fills NR_RECIBO_ORIG, with the first 10 characters of the
    // earlier receipt.
    const bool retificadora = declaracao.GetRetificadora() == TClasseStr::Sim;
    // CD_MUNICIPIO is "0000" for a Brazilian address whose municipality has no description;
    // otherwise it is the municipality's code.
    const ElementoTabela& municipio = endereco.GetMunicipio();
    Conjuge* conjuge = declaracao.RecuperarConjuge();
    // For NR_BASE_FONTE_PRINCIPAL, a 14-character source keeps 8 characters and a space
    // ("12345678000190" gives "12345678 "). A source of any other length is cut to 9.
    const std::string fonte = declaracao.RecuperarFontePagadoraPrincipal();
    // NR_HASH starts at 0, which a backup copy keeps; a delivery file's header gets the chain
    // through DocumentoAjusteTXT::AtualizarHeader. NR_CONJ is empty when there is no spouse.
    PreenchedorRegistro(*r, {"", 0, "cabeçalho da declaração"})
        .Texto("SISTEMA", "KIRU")
        .Texto("EXERCICIO", "2005")
        .Texto("ANO_BASE", "2004")
        .Inteiro("CODIGO_VEXTOR", 1500)
        .Inteiro("IN_RETIFICADORA", retificadora ? 1 : 0)
        .Texto("NR_CPF", declaracao.GetCPF())
        .Inteiro("TIPO_NI", 1)
        .Texto("NR_VERSAO", TClasseStr::RemoverMascara("1.00").substr(0, 3))
        .Texto("NM_NOME", declaracao.GetNome())
        .Texto("SG_UF", exterior ? std::string("EX") : endereco.GetUF().GetCodigo())
        .Inteiro("NR_HASH", 0)
        .Texto("IN_CERTIFICAVEL", "1")
        .Data("DT_NASCIM", c.GetDataNascimento())
        .Flag("IN_COMPLETA", declaracao.GetCompleta())
        .Inteiro("IN_IAP", declaracao.TemImpostoPagar() ? 1 : 0)
        .Flag("IN_GERADA", declaracao.GetGerada())
        .Texto("NR_RECIBO_ORIG", retificadora ? Utf8::Cortar(declaracao.GetNumeroReciboDeclaracaoAnterior(), 10) : "")
        .Texto("IN_PLATAFORMAGRX ", "1")
        .Texto("NOME_SO", SistemaOperacional::Nome())
        .Texto("VERSAO_SO", SistemaOperacional::Versao())
        .Texto("NR_RECIBO_ANT", declaracao.GetIdDeclaracao()->GetRecibo())
        .Texto("CD_MUNICIPIO", exterior                          ? std::string("9701")
                               : municipio.GetDescricao().empty() ? std::string("0000")
                                                                  : municipio.GetCodigo())
        .Texto("IN_CONJUGE", "")
        .Texto("NR_CONJ", conjuge ? conjuge->GetCPF() : std::string())
        .Texto("NR_BASE_FONTE_PRINCIPAL",
               Utf8::Comprimento(fonte) == 14 ? Utf8::Cortar(fonte, 8) + " " : Utf8::Cortar(fonte, 9))
        .Texto("OBRIGAT_ENTREGA", declaracao.EhObrigatoriaEntrega() ? "1" : "0")
        .Decimal("VR_IMPDEVIDO", declaracao.CalcularImpostoDevido())
        .Texto("VERSAOTESTEGRX", "");
    ListaRegistros lista;
    lista.push_back(std::move(r));
    return lista;
}
