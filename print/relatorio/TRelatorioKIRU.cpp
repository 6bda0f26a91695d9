/*
 * Holds what every report shares. It prints through SaidaRelatorio with the paper and destination
 * set on the object, and keeps the page count of the last print.
 */
#include "print/relatorio/TRelatorioKIRU.h"

#include "model/erros/Excecoes.h"
#include "model/fachada/IFachadaKIRU.h"
#include "print/relatorio/Montagem.h"

TRelatorioKIRU::TRelatorioKIRU(std::shared_ptr<IFachadaKIRU> fachada)
    : fachada_(std::move(fachada))
{
}

TRelatorioKIRU::~TRelatorioKIRU() = default;

IFachadaKIRU& TRelatorioKIRU::Fachada()
{
    // A report built without a facade can still print the lists it is given, but any report that
    // reads the declaration fails here.
    if (!fachada_) throw Ekiru("Relatório sem acesso à declaração.");
    return *fachada_;
}

DocumentoRelatorio TRelatorioKIRU::Documento(const IdDeclaracao& id, const std::string& linhaModelo,
                                             const std::string& nomeDocumento)
{
    DocumentoRelatorio documento;
    documento.nome = nomeDocumento;
    documento.cabecalho = Montagem::Cabecalho(id.GetNome(), id.GetCPFFormatado(), linhaModelo);
    return documento;
}

void TRelatorioKIRU::Emitir(const DocumentoRelatorio& documento)
{
    // If Imprimir throws, the assignment does not happen and the count of the previous print
    // remains.
    paginas_ = SaidaRelatorio::Imprimir(documento, carta_, destino_);
}
