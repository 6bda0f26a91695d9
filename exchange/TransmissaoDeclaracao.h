#pragma once
// Handing a recorded declaration file to the transmission program and, when it was delivered,
// the receipt steps: the number stored in the store's key, the recorded file's header rewritten,
// the file and its receipt copied to "TRANSMITIDAS/", the number shown with the offer to print
// the receipt, then the offer to pay online. The same order after a recording and from the
// transmission dialog. The windows it needs come in as steps.

#include <functional>
#include <memory>
#include <string>

#include "model/comum/IdDeclaracao.h"

class IFachadaKIRU;
class IGravacao;

struct PassosTransmissao {
    void* janela = nullptr; // owner of the transmission program's windows
    int modo = 0;
    // "&Imprimir Recibo": prints the receipt of the recorded file.
    std::function<void(const std::string& cpfFormatado, const std::string& caminho)> imprimirRecibo;
    // The payment offer for the recorded file and the key.
    std::function<void(const std::string& caminho, const IdDeclaracaoPtr& id)> oferecerPagamento;
};

class TransmissaoDeclaracao {
public:
    static constexpr int Entregue = 0;
    static constexpr int EntregueComMulta = 2;

    TransmissaoDeclaracao(std::shared_ptr<IFachadaKIRU> fachada, std::shared_ptr<IGravacao> gravacao,
                          PassosTransmissao passos);

    // Right after the recording of the key's file; `candidatoPagamento` when the tax due minus the
    // tax paid is 10 or more. True when the file was delivered.
    bool TransmitirGravada(const IdDeclaracaoPtr& id, const std::string& caminho, bool candidatoPagamento);
    // From the transmission dialog: a listed file; `unica` when it is the only row selected. The
    // store's key of the file's CPF gets the number; it is returned (null when the store holds
    // none), or null when nothing was delivered.
    bool TransmitirArquivo(const std::string& caminho, bool unica, IdDeclaracaoPtr& chave);

    // The library's result and text of the last hand-off.
    int Resultado() const { return resultado_; }
    const std::string& Mensagem() const { return mensagem_; }

private:
    // The hand-off; false (the library's text shown as an error) unless delivered.
    bool Entregar(const std::string& caminho);
    // Number stored in the key (when there is one), header rewritten, then the copies; the number.
    std::string RegistrarRecibo(const std::string& caminho, const IdDeclaracaoPtr& id);
    void OferecerImpressao(const std::string& mensagem, const std::string& caminho);

    std::shared_ptr<IFachadaKIRU> fachada_;
    std::shared_ptr<IGravacao> gravacao_;
    PassosTransmissao passos_;
    int resultado_ = -1;
    std::string mensagem_;
};
