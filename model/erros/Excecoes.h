#pragma once
// The program's exception classes. Two families live side by side:
//  - Ekiru (EErroKiru blocking, EAvisoKiru warning): the model's own messages;
//  - EInvalido and its children: raised by Validador and a few text helpers.
// Entities turn an EInvalido into an EErroKiru/EAvisoKiru with the same message.
// Every class carries only a message and a help-context number.

#include <stdexcept>
#include <string>

class EKiruExcecao : public std::runtime_error {
public:
    explicit EKiruExcecao(const std::string& mensagem, int contextoAjuda = 0)
        : std::runtime_error(mensagem), contextoAjuda_(contextoAjuda) {}
    int ContextoAjuda() const { return contextoAjuda_; }
    std::string Mensagem() const { return what(); }

private:
    int contextoAjuda_;
};

#define KIRU_EXCECAO(Nome, Base)            \
    class Nome : public Base {              \
    public:                                 \
        using Base::Base;                   \
    }

// The model's family.
KIRU_EXCECAO(Ekiru, EKiruExcecao);
KIRU_EXCECAO(EErroKiru, Ekiru);
KIRU_EXCECAO(EAvisoKiru, Ekiru);
KIRU_EXCECAO(ENaoCompletaKiru, Ekiru);

// The validator's family.
KIRU_EXCECAO(EInvalido, EKiruExcecao);
KIRU_EXCECAO(ENIInvalido, EInvalido);
KIRU_EXCECAO(ECpfInvalido, ENIInvalido);
KIRU_EXCECAO(ECNPJInvalido, ENIInvalido);
KIRU_EXCECAO(ETituloEleitorInvalido, ENIInvalido);
KIRU_EXCECAO(ENomeInvalido, EInvalido);
KIRU_EXCECAO(ENomeEspolioInvalido, ENomeInvalido);
KIRU_EXCECAO(EDataInvalida, EInvalido);
KIRU_EXCECAO(EDDDInvalido, EInvalido);
KIRU_EXCECAO(EEmail, EInvalido);
KIRU_EXCECAO(ECepInvalido, EInvalido);
KIRU_EXCECAO(EValorMonetarioInvalido, EInvalido);
KIRU_EXCECAO(EValorMonetarioNegativo, EValorMonetarioInvalido);
KIRU_EXCECAO(ECadastroTabelas, EInvalido);
KIRU_EXCECAO(ENumericoNaoPreenchido, EInvalido);
KIRU_EXCECAO(EInternetInvalido, EInvalido);
KIRU_EXCECAO(ENumeroReciboInvalido, EInvalido);

// Belongs to neither family: the occupation nature is the estate's ("81").
KIRU_EXCECAO(ENaturezaOcupacaoEspolio, EKiruExcecao);

// A code not found in a reference table; always the same message.
class ElementoTabelaInvalidoException : public EKiruExcecao {
public:
    ElementoTabelaInvalidoException() : EKiruExcecao("Elemento não encontrado na tabela") {}
};

// Input/output failure with a numeric error code; EInOutBasesError is a reference-table
// file that cannot be read or fails its byte-sum check.
class EInOutError : public EKiruExcecao {
public:
    explicit EInOutError(const std::string& mensagem, int codigoErro = 0)
        : EKiruExcecao(mensagem), codigoErro_(codigoErro) {}
    int CodigoErro() const { return codigoErro_; }

private:
    int codigoErro_;
};
KIRU_EXCECAO(EInOutBasesError, EInOutError);

// A text that does not read as the number or date it should be.
KIRU_EXCECAO(EConvertError, EKiruExcecao);

// A store document that cannot be read, written or found.
KIRU_EXCECAO(ERepositorioXMLError, EKiruExcecao);

// An index or lookup outside a list (empty list, past its end).
KIRU_EXCECAO(EIndiceInvalido, EKiruExcecao);

#undef KIRU_EXCECAO
