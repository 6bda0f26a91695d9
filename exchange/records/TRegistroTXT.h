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

    std::string GerarLinha() const;
    void LerLinha(const std::string& linha);

    int GetTamanho() const { return tamanho_; }
    const std::string& GetTipo() const { return tipo_; }
    bool GetOpcional() const { return opcional_; }
    bool AlgumCampoPreenchido() const;

    const std::vector<std::unique_ptr<TCampoReg>>& GetCampos() const { return campos_; }

protected:
    // Empties the layout and stores the record type (used by MontarLayout).
    void IniciarLayout(const std::string& tipoRegistro);
    void SetOpcional(bool opcional) { opcional_ = opcional; }
    // The shape of a companion program's export record: NR_REG (the type) and NR_CPF, except
    // on the header, then the body, then NR_CONTROLE N10.
    void MontarLayoutExportacao(const std::string& tipoRegistro, Layout corpo, bool cabecalho);

private:
    const TCampoReg* Procurar(const std::string& nome) const;

    std::vector<std::unique_ptr<TCampoReg>> campos_;
    std::string tipo_;
    int tamanho_ = 0;
    bool opcional_ = false;
};

// A list of records; the holder owns them.
using ListaRegistros = std::vector<std::unique_ptr<TRegistroTXT>>;
