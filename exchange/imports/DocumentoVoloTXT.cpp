#include "exchange/imports/DocumentoVoloTXT.h"

#include "exchange/imports/SomaControle.h"
#include "model/declaracao/IdDeclaracao.h"
#include "model/erros/Excecoes.h"
#include "model/util/Utf8.h"

void DocumentoVoloTXT::VerificarCabecalho(const IdDeclaracao& id) const
{
    // Only a header may stand on the first line, the one line no checksum covers.
    const ListaLinhas& linhas = GetLinhas();
    if (linhas.empty() || !linhas.front().starts_with(CatalogoLayouts::TipoCabecalhoVolo))
        throw EInvalido("Arquivo não foi gerado pelo Programa VOLO 2004.\rOperação cancelada.");
    TRegistroVoloTXT cabecalho(GetTipoArquivo(), CatalogoLayouts::TipoCabecalhoVolo);
    cabecalho.LerLinha(linhas.front());
    if (cabecalho.ObterCampo("SISTEMA").GetConteudo() != "VOLO2004")
        throw EInvalido("Arquivo não foi gerado pelo Programa VOLO 2004.\rOperação cancelada.");
    if (cabecalho.ObterCampo("NR_CPF").GetConteudoFormatado() != id.GetCPF())
        throw EInvalido("Declaração não pertence ao CPF " + id.GetCPFFormatado() + ".\rOperação cancelada.");
}

void DocumentoVoloTXT::VerificarLinhas() const
{
    const ListaLinhas& linhas = GetLinhas();
    for (size_t i = 1; i < linhas.size(); ++i)
        if (!LinhaVoloConfere(linhas[i]))
            throw EInvalido("As informações da declaração foram corrompidas após sua gravação, no registro " +
                            Utf8::Cortar(linhas[i], 2) + ".");
}
