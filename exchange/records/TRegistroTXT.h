#pragma once
// A fixed-width record: an ordered list of placed fields that renders itself into one line
// and parses a line back. Record families fill the layout in MontarLayout.
//
// A record made from a mould (a record whose layout is fixed, built once) holds only its line:
// fields set through Atribuir are rendered into it in place. Asking for a field by reference
// (ObterCampo, GetCampos, LerLinha...) gives the record fields of its own, read from that line.

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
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
    TCampoTXT& ObterCampo(std::string_view nome);
    const TCampoTXT& ObterCampo(std::string_view nome) const;
    bool PossuiCampo(std::string_view nome) const;
    // Sets the named field through atribuir(TCampoTXT&), one of the field's setters; what it
    // raises leaves the record as it was.
    template <typename Atribuicao>
    void Atribuir(std::string_view nome, Atribuicao&& atribuir);
    // A field's value by name, as its content, a decimal, an integer, a date, or a flag ("S" or
    // "1" true, "N" or "0" false, anything else raises).
    const std::string& Texto(std::string_view nome) const { return ObterCampo(nome).GetConteudo(); }
    double Decimal(std::string_view nome) const { return ObterCampo(nome).GetComoDecimal(); }
    int64_t Inteiro(std::string_view nome) const { return ObterCampo(nome).GetComoInteiro(); }
    double Data(std::string_view nome) const { return ObterCampo(nome).GetComoData(); }
    bool Flag(std::string_view nome) const { return ObterCampo(nome).GetComoBooleano(); }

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

    const std::vector<TCampoReg>& GetCampos() const;

protected:
    std::vector<TCampoReg>& CamposEditaveis();
    // Takes the layout and the contents of another record (a built prototype).
    void CopiarLayout(const TRegistroTXT& modelo);
    // The layout is complete and its names are distinct (ignoring case): lookups may start
    // after the field last found, as writers set fields mostly in layout order. The record may
    // then be the mould of others.
    void FixarLayout();
    // Starts as a copy of the mould (a record whose layout is fixed and kept as long as this
    // one), holding only its line when the mould's line allows it.
    void UsarMolde(const TRegistroTXT& molde);
    // Empties the layout and stores the record type (used by MontarLayout).
    void IniciarLayout(const std::string& tipoRegistro);
    void SetOpcional(bool opcional) { opcional_ = opcional; }
    // The shape of a companion program's export record: NR_REG (the type) and NR_CPF, except
    // on the header, then the body, then NR_CONTROLE N10.
    void MontarLayoutExportacao(const std::string& tipoRegistro, Layout corpo, bool cabecalho);

private:
    // Fields a record that holds only its line may have.
    static constexpr size_t MaximoCamposNaLinha = 256;

    const std::vector<TCampoReg>& CamposDoLayout() const { return molde_ ? molde_->campos_ : campos_; }
    // The field's index; EInvalido when the record has no such field.
    size_t Indice(std::string_view nome) const;
    const TCampoReg* Procurar(std::string_view nome) const;
    // Renders a field set from the mould's into the line, or gives the record its fields when
    // the line could not keep it (see the .cpp).
    void Escrever(size_t indice, TCampoTXT&& campo);
    // From the line to fields of the record's own.
    void Materializar() const;

    mutable std::vector<TCampoReg> campos_;
    std::string tipo_;
    int tamanho_ = 0;
    bool opcional_ = false;
    bool nomesDistintos_ = false;
    mutable size_t proximo_ = 0;
    // While a record holds only its line: its mould, the line (ASCII) and which fields were
    // set since the mould's. On a mould: its line, and which fields are filled.
    mutable const TRegistroTXT* molde_ = nullptr;
    mutable std::string linha_;
    std::bitset<MaximoCamposNaLinha> atribuidos_;
    std::bitset<MaximoCamposNaLinha> preenchidos_;
};

template <typename Atribuicao>
void TRegistroTXT::Atribuir(std::string_view nome, Atribuicao&& atribuir)
{
    if (!molde_) {
        atribuir(ObterCampo(nome));
        return;
    }
    const size_t i = Indice(nome);
    TCampoTXT campo = molde_->campos_[i].GetCampo();
    atribuir(campo);
    Escrever(i, std::move(campo));
}

// A list of records; the holder owns them.
using ListaRegistros = std::vector<std::unique_ptr<TRegistroTXT>>;
