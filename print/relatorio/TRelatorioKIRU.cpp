#include "print/relatorio/TRelatorioKIRU.h"

#include "model/fachada/IFachadaKIRU.h"
#include "print/relatorio/Montagem.h"
#include "store/fabrica/FabricaKIRU.h"

TRelatorioKIRU::TRelatorioKIRU(std::shared_ptr<IFachadaKIRU> fachada)
    : fachada_(fachada ? std::move(fachada) : FabricaKIRU::ObterFachada())
{
}

TRelatorioKIRU::~TRelatorioKIRU() = default;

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
    paginas_ = SaidaRelatorio::Imprimir(documento, carta_, destino_);
}
