#pragma once
// The windows around the transmission: the notice that the transmission program is missing,
// the offer of the online payment, and the steps a transmission needs from its dialog (printing
// the receipt, the payment offer).

#include <memory>
#include <string>

#include "exchange/TransmissaoDeclaracao.h"

class IFachadaKIRU;
class QWidget;

// "Transmissão via internet": the program is not installed on this computer.
void ExibirAvisoProgramaTransmissaoAusente(QWidget* dono);
// The payment offer for a transmitted file: the coded payment page ("msg1") when the receipt
// allows it and the declaration is not amending, otherwise the authority's home page.
void OferecerPagamento(QWidget* dono, const std::string& caminho, const IdDeclaracaoPtr& id);
// Shows the payment offer with that message, modally.
void ExibirMensagemGateway(QWidget* dono, const std::string& mensagem, const std::string& caminho, const IdDeclaracaoPtr& id);
// The steps of a transmission started from a dialog.
PassosTransmissao PassosTransmissaoJanela(QWidget* dono, std::shared_ptr<IFachadaKIRU> fachada);
