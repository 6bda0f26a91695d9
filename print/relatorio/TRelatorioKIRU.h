#pragma once
// The common part of the program's reports: the facade they read, the paper, where they print
// and the page header with the declarant's name and CPF.

#include <memory>
#include <string>

#include "model/comum/IdDeclaracao.h"
#include "print/relatorio/Bloco.h"
#include "print/relatorio/SaidaRelatorio.h"

class IFachadaKIRU;

class TRelatorioKIRU {
public:
    // A report that reads a declaration needs the facade; the lists print what they are given.
    explicit TRelatorioKIRU(std::shared_ptr<IFachadaKIRU> fachada = nullptr);
    virtual ~TRelatorioKIRU();

    // Letter ("Carta") or A4.
    void ConfigurarPapel(bool carta) { carta_ = carta; }
    // The default printer unless a PDF file is given.
    void SetDestino(DestinoRelatorio destino) { destino_ = std::move(destino); }
    // Pages of the last print; 0 when nothing was printed.
    int PaginasImpressas() const { return paginas_; }

protected:
    IFachadaKIRU& Fachada();
    // A document with the page header of the declaration and the given model line.
    static DocumentoRelatorio Documento(const IdDeclaracao& id, const std::string& linhaModelo,
                                        const std::string& nomeDocumento);
    void Emitir(const DocumentoRelatorio& documento);

private:
    std::shared_ptr<IFachadaKIRU> fachada_;
    bool carta_ = false;
    DestinoRelatorio destino_;
    int paginas_ = 0;
};
