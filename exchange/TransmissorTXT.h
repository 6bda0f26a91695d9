#pragma once
// The listing and checks of ITransmissao over the file repository.

#include "exchange/ITransmissao.h"

class TransmissorTXT : public ITransmissao {
public:
    const std::vector<ArquivoTransmissao>& ListarDeclaracoes(const std::string& pasta) override;
    IdDeclaracaoPtr Selecionar(size_t indice) override;
    void VerificarRecibo(size_t indice, bool aceitarTransmitida) override;

    const std::vector<ArquivoTransmissao>& Entradas() const { return entradas_; }
    // The entry's key becomes the store's (after a transmission).
    void AtualizarChave(size_t indice, const IdDeclaracaoPtr& id) { entradas_.at(indice).id = id; }

    // The listing itself, shared with the receipt dialogs.
    static std::vector<ArquivoTransmissao> Listar(const std::string& pasta);
    // The receipt file of a declaration file: its path with ".REC", else the folder, the first
    // eight characters of its name and ".REC", in any case; "" when neither exists.
    static ReciboAchado CaminhoRecibo(const std::string& declaracao);
    // The checks of VerificarRecibo on one entry (a damaged receipt "will not be printed"); the
    // entry's key, read from its verified file.
    static IdDeclaracaoPtr Verificar(const ArquivoTransmissao& entrada, bool aceitarTransmitida);
    // The entry's file verified; the key read from it.
    static IdDeclaracaoPtr VerificarDeclaracao(const ArquivoTransmissao& entrada);
    // With a receipt file beside it: the receipt checked against the key (its own errors), then
    // EAvisoKiru "Esta declaração já foi transmitida.".
    static void VerificarTransmitida(const ArquivoTransmissao& entrada, const IdDeclaracao& id);

private:
    const ArquivoTransmissao& Entrada(size_t indice) const;

    std::vector<ArquivoTransmissao> entradas_;
};
