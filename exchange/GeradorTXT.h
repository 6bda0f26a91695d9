#pragma once
// The recording of declaration files over the file repository: names and folder checks, the
// delivery file, the backup copy and the receipt check.

#include <memory>
#include <string>

#include "exchange/IGravacao.h"

class IFachadaKIRU;

class GeradorTXT : public IGravacao {
public:
    explicit GeradorTXT(std::shared_ptr<IFachadaKIRU> fachada);

    void Gravar(const IdDeclaracaoPtr& id, const std::string& pasta, std::string& caminho) override;
    bool NaoPossuiRecibo(const IdDeclaracaoPtr& id, const std::string& pasta) override;
    bool GravarCopia(const IdDeclaracaoPtr& id, const std::string& pasta) override;
    void GravarNumeroRecibo(const std::string& caminho, const std::string& recibo) override;
    void CopiarParaTransmitidas(const std::string& caminho) override;

    // The file's name: CPF, "-KIRU-2005-2004-", "RETIF." or "ORIGI.", and "DEC" or "DBK".
    static std::string NomeArquivo(const IdDeclaracao& id, bool copia);
    // The folder (a final separator added) and the name; the folder is probed by creating and
    // deleting a file, and the key's CPF must be valid.
    std::string MontarNomeArquivo(const IdDeclaracaoPtr& id, bool copia, const std::string& pasta);
    // The recorded-declarations folder: the application folder and "GRAVADAS/".
    static std::string PastaGravadas();
    static std::string ComBarra(const std::string& pasta);

private:
    std::shared_ptr<IFachadaKIRU> fachada_;
    IdDeclaracaoPtr id_;
};
