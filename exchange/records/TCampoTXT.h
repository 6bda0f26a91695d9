#pragma once
// One field of a fixed-width record: a typed value with a width and its rendering.
// Types: C text, N number (with implied decimals), I indicator "S"/"N", D date "ddmmyyyy".
// Texts are UTF-8 and widths count characters (one character is one byte in the file).
// Numbers are written and read with "," as the decimal separator, never the locale's.

#include <cstdint>
#include <string>
#include <string_view>

class TCampoTXT {
public:
    // A field is described by its type letter and width: "C60", "N4", "N13,2", "I1", "D8".
    TCampoTXT(const std::string& nome, const std::string& especificacao);
    TCampoTXT(const std::string& nome, bool chave, const std::string& especificacao);

    void SetConteudo(const std::string& texto);
    void SetComoBooleano(bool valor);
    void SetComoInteiro(int64_t valor);
    void SetComoDecimal(double valor);
    void SetComoData(double data);
    // 0 "N", 1 "S", any other value a single blank.
    void SetSimNao(uint8_t valor);

    const std::string& GetConteudo() const { return conteudo_; }
    std::string GetConteudoFormatado() const;
    // Appends the rendering (exactly the field's width) to linha, normalised as the declaration
    // file's lines are when asked; false when a rendering with non-ASCII text was left as it is.
    bool AcrescentarFormatado(std::string& linha, bool normalizar = false) const;
    bool GetComoBooleano() const;
    double GetComoDecimal() const;
    int64_t GetComoInteiro() const;
    double GetComoData() const;
    int GetSimNao() const;
    bool EstaPreenchido() const;
    // EstaPreenchido of an N field set to the content whose rendering is `formatado`.
    bool NumeroPreenchido(std::string_view formatado) const;

    const std::string& GetNome() const { return nome_; }
    char GetTipo() const { return tipo_; }
    int GetTamanho() const { return tamanho_; }
    int GetDecimais() const { return decimais_; }
    bool GetChave() const { return chave_; }

private:
    void InterpretarEspecificacao(const std::string& especificacao);
    // The rendered digits of an N field read as an integer.
    int64_t ValorNumerico() const;

    std::string nome_;
    char tipo_ = 'C';
    int tamanho_ = 0;
    int decimais_ = 0;
    std::string conteudo_;
    bool chave_ = false;
};
