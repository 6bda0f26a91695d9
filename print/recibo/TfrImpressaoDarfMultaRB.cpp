/*
 * Fills the fine slip's data from record 16 and the NC record and prints it as one page of a
 * SecoesDarf document. Imprimir reads the pair's records through ArquivosRecibo::Ler, which raises
 * when a required record is missing, and refuses a receipt without NC before building anything.
 */
#include "print/recibo/TfrImpressaoDarfMultaRB.h"

#include "model/erros/Excecoes.h"
#include "model/texto/Utf8.h"
#include "model/util/Formatador.h"

SecoesDarf::DadosDarf TfrImpressaoDarfMultaRB::Dados(const TRegistroTXT& r16, const TRegistroTXT& nc,
                                                     const std::string& cpfFormatado)
{
    // Reads fields without checking that they are present, unlike the receipt's Campo helper.
    auto campo = [](const TRegistroTXT& r, const char* nome) { return std::string(Utf8::Aparar(r.ObterCampo(nome).GetConteudo())); };
    const std::string vencimento = campo(nc, "DT_VENCIMENTO");
    // The due date must be exactly eight digits, read as YYYYMMDD and rearranged to DD/MM/YYYY
    // below. Anything else raises before any field of the slip is set.
    if (vencimento.size() != 8 || vencimento.find_first_not_of("0123456789") != std::string::npos)
        throw EInvalido("Data de vencimento inválida no aviso de multa: " + vencimento);
    SecoesDarf::DadosDarf d;
    d.nome = campo(r16, "NM_NOME");
    d.telefone = campo(r16, "NR_DDD_TELEFONE") + "  " + campo(r16, "NR_TELEFONE");
    d.periodo = "02/05/2005";
    d.cpf = cpfFormatado;
    d.codigo = "5320";
    d.vencimento = vencimento.substr(6, 2) + "/" + vencimento.substr(4, 2) + "/" + vencimento.substr(0, 4);
    // The principal is the NC record's VR_MULTA, formatted as an amount.
    d.principal = Formatador::FormatarValor(nc.ObterCampo("VR_MULTA").GetComoDecimal());
    return d;
}

void TfrImpressaoDarfMultaRB::Imprimir(const std::string& cpfFormatado, const ArquivosRecibo::Par& par)
{
    const ArquivosRecibo::Registros r = ArquivosRecibo::Ler(Fachada(), par);
    // A pair whose receipt has no fine notice is refused here, so the slip is never built without
    // NC data.
    if (!r.nc) throw EInvalido("O recibo desta declaração não contém aviso de multa por atraso na entrega.");
    DocumentoRelatorio documento = SecoesDarf::Documento(cpfFormatado + "-Darf Multa-KIRU 2005");
    documento.secoes.push_back(SecoesDarf::Pagina(Dados(*r.r16, *r.nc, cpfFormatado)));
    ConfigurarPapel(false);
    Emitir(documento);
}
