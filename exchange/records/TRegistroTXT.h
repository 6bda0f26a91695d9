#pragma once
// A fixed-width record: an ordered list of placed fields that renders itself into one line
// and parses a line back. Record families fill the layout in MontarLayout.

#include <memory>
#include <string>
#include <vector>

#include "exchange/records/CatalogoLayouts.h"
#include "exchange/records/TCampoReg.h"

class TRegistroTXT {
public:
    TRegistroTXT() = default;
    virtual ~TRegistroTXT() = default;
    TRegistroTXT(const TRegistroTXT&) = delete;
    TRegistroTXT& operator=(const TRegistroTXT&) = delete;

    virtual void MontarLayout(int tipoArquivo, const std::string& tipoRegistro) = 0;

    void AdicionarCampo(const std::string& nome, const std::string& especificacao, bool chave = false);
    // Lookup ignores letter case; a name the record does not hold raises EInvalido.
    TCampoTXT& ObterCampo(const std::string& nome);
    const TCampoTXT& ObterCampo(const std::string& nome) const;
    bool PossuiCampo(const std::string& nome) const;
    // A field's value by name, as its content, a decimal, an integer, a date, or a flag ("S" or
    // "1" true, "N" or "0" false, anything else raises).
    const std::string& Texto(const std::string& nome) const { return ObterCampo(nome).GetConteudo(); }
    double Decimal(const std::string& nome) const { return ObterCampo(nome).GetComoDecimal(); }
    int64_t Inteiro(const std::string& nome) const { return ObterCampo(nome).GetComoInteiro(); }
    double Data(const std::string& nome) const { return ObterCampo(nome).GetComoData(); }
    bool Flag(const std::string& nome) const { return ObterCampo(nome).GetComoBooleano(); }

    std::string GerarLinha() const;
    // Appends the rendered line to linha.
    void AcrescentarLinha(std::string& linha) const;
    // The line in the declaration file's normalised form (Formatador::NormalizarTexto of
    // GerarLinha), blanks of the fields not read again.
    std::string GerarLinhaNormalizada() const;
    void LerLinha(const std::string& linha);

    int GetTamanho() const { return tamanho_; }
    const std::string& GetTipo() const { return tipo_; }
    bool GetOpcional() const { return opcional_; }
    bool AlgumCampoPreenchido() const;

    const std::vector<TCampoReg>& GetCampos() const { return campos_; }

protected:
    std::vector<TCampoReg>& CamposEditaveis() { return campos_; }
    // Takes the layout and the contents of another record (a built prototype).
    void CopiarLayout(const TRegistroTXT& modelo);
    // The layout is complete and its names are distinct (ignoring case): lookups may start
    // after the field last found, as writers set fields mostly in layout order.
    void FixarLayout();
    // Empties the layout and stores the record type (used by MontarLayout).
    void IniciarLayout(const std::string& tipoRegistro);
    void SetOpcional(bool opcional) { opcional_ = opcional; }
    // The shape of a companion program's export record: NR_REG (the type) and NR_CPF, except
    // on the header, then the body, then NR_CONTROLE N10.
    void MontarLayoutExportacao(const std::string& tipoRegistro, Layout corpo, bool cabecalho);

private:
    const TCampoReg* Procurar(const std::string& nome) const;

    std::vector<TCampoReg> campos_;
    std::string tipo_;
    int tamanho_ = 0;
    bool opcional_ = false;
    bool nomesDistintos_ = false;
    mutable size_t proximo_ = 0;
};

// A list of records; the holder owns them.
using ListaRegistros = std::vector<std::unique_ptr<TRegistroTXT>>;
