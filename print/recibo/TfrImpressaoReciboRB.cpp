/*
 * Prints the delivery receipt of a recorded declaration. Records are read from the declaration and
 * its receipt file, gathered into the receipt's sections and emitted as one report.
 */
#include "print/recibo/TfrImpressaoReciboRB.h"

#include "print/recibo/SecoesRecibo.h"

void TfrImpressaoReciboRB::Imprimir(const std::string& cpfFormatado, const std::string& caminho)
{
    // The receipt path comes from the declaration path, and the pair's third member is null.
    Imprimir(cpfFormatado, ArquivosRecibo::Par{caminho, ArquivosRecibo::CaminhoRecibo(caminho), nullptr});
}

void TfrImpressaoReciboRB::Imprimir(const std::string& cpfFormatado, const ArquivosRecibo::Par& par)
{
    // r owns the records. The raw pointers taken below stay valid because r lives until Emitir
    // returns.
    const ArquivosRecibo::Registros r = ArquivosRecibo::Ler(Fachada(), par);
    SecoesRecibo::RegistrosRecibo registros(par.recibo.nomeCompleto);
    registros.dr = r.dr.get();
    registros.tipoLogradouro = r.r16->ObterCampo("TIP_LOGRA").GetConteudo();
    registros.hash = r.cabecalho->ObterCampo("NR_HASH").GetConteudo();
    registros.rc = r.rc.get();
    registros.nc = r.nc.get();
    ConfigurarPapel(false);
    Emitir(SecoesRecibo::Recibo(registros, cpfFormatado));
}
