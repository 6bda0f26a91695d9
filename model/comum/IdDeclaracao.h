#pragma once
// The key of one declaration: its identifier (the declarant's CPF digits, which names the
// declaration's folder and files), CPF, name, and the flags recorded for delivery, amending and
// full model, and the receipt number. Two keys denote the same declaration exactly when their
// identifiers are equal; keys are shared (IdDeclaracaoPtr) and never compared by object.

#include <cstdint>
#include <memory>
#include <string>

#include "model/comum/Campos.h"

class IdDeclaracao {
public:
    explicit IdDeclaracao(const std::string& identificador = std::string()) : IDDeclaracao_(identificador) {}

    const std::string& IDDeclaracao() const { return IDDeclaracao_; }
    void SetIDDeclaracao(const std::string& identificador) { IDDeclaracao_ = identificador; }
    bool MesmaDeclaracao(const IdDeclaracao& outra) const { return IDDeclaracao_ == outra.IDDeclaracao_; }

    // An identifier names folders that are created and deleted: only eleven ASCII digits are
    // accepted wherever one becomes a path or is read from a file.
    static bool EhIdentificadorValido(const std::string& identificador);
    // Raises EErroKiru naming the identifier when it is not valid.
    static void ValidarIdentificador(const std::string& identificador);

    // The mask is removed and at most 11 characters are kept.
    void SetCPF(const std::string& cpf);
    // The CPF with its mask when it has 11 characters, otherwise as stored.
    std::string GetCPFFormatado() const;

    static void ValidarNome(const std::string& nome);
    static void ValidarCPF(const std::string& cpf);

    KIRU_CAMPO_LEITURA(std::string, CPF)
    KIRU_CAMPO(std::string, Nome)
    KIRU_CAMPO(bool, Gerada)
    KIRU_CAMPO(uint8_t, Retificadora, 0)  // 1 yes, 0 no, 255 not answered
    KIRU_CAMPO(bool, Completa)
    KIRU_CAMPO(std::string, Recibo)

private:
    std::string IDDeclaracao_;
};

using IdDeclaracaoPtr = std::shared_ptr<IdDeclaracao>;
