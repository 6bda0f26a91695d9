#include "exchange/imports/DocumentoVCTXT.h"

#include "exchange/imports/ConversaoRegistros.h"
#include "exchange/records/TRegistroKIRUTXT.h"
#include "exchange/records/TRegistroVCTXT.h"
#include "exchange/records/CatalogoLayouts.h"
#include "model/declaracao/IdDeclaracao.h"
#include "model/erros/Excecoes.h"
#include "model/util/Utf8.h"

DocumentoVCTXT::DocumentoVCTXT(const std::string& caminho) : DocumentoTXT(TipoArquivo, nullptr, caminho) {}

ListaLinhas DocumentoVCTXT::ConverterRegistrosEmLinhas(ListaRegistros registros)
{
    return ConversaoRegistros::Gerar(registros);
}

ListaRegistros DocumentoVCTXT::ConverterLinhasEmRegistros(const ListaLinhas& linhas, int tipoArquivo,
                                                          const std::string& tipoRegistro)
{
    return ConversaoRegistros::Ler<TRegistroVCTXT>(linhas, tipoArquivo, tipoRegistro);
}

void DocumentoVCTXT::VerificarCabecalho(const IdDeclaracao& id) const
{
    const char* naoDALK = "Arquivo não foi gerado pelo Programa DALK 2004.\rOperação cancelada.";
    if (GetLinhas().empty() || !GetLinhas().front().starts_with(CatalogoLayouts::TipoCabecalhoVariacaoCambial))
        throw EInvalido(naoDALK);
    TRegistroVCTXT cabecalho(TipoArquivo, CatalogoLayouts::TipoCabecalhoVariacaoCambial);
    cabecalho.LerLinha(GetLinhas().front());
    if (cabecalho.ObterCampo("SISTEMA").GetConteudo() != "DALK2004")
        throw EInvalido(naoDALK);
    if (cabecalho.ObterCampo("NR_CPF").GetConteudoFormatado() != id.GetCPF())
        throw EInvalido("Declaração não pertence ao CPF " + id.GetCPFFormatado() + ".\rOperação cancelada.");
}

void DocumentoVCTXT::VerificarLinhas(size_t primeira) const
{
    const ListaLinhas& linhas = GetLinhas();
    for (size_t i = primeira; i < linhas.size(); ++i)
        if (!TRegistroKIRUTXT::LinhaConfere(linhas[i]))
            throw EInvalido("As informações da declaração foram corrompidas após sua gravação, no registro " +
                            Utf8::Cortar(linhas[i], 2) + ".");
}
