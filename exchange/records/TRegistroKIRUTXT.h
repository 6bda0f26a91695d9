#pragma once
// A record of the declaration file (kind 1), last year's file (5), the receipt file (6), the
// gateway line (9) or the reception record (10), its layout taken from the catalogue, and
// the record-level control numbers.

#include <cstdint>
#include <optional>
#include <string>

#include "exchange/records/TRegistroTXT.h"

class TRegistroKIRUTXT : public TRegistroTXT {
public:
    // A copy of the layout built once for the kind and type.
    TRegistroKIRUTXT(int tipoArquivo, const std::string& tipoRegistro, bool opcional = false);

    void MontarLayout(int tipoArquivo, const std::string& tipoRegistro) override;

    // NR_CONTROLE = control code of the normalised line less its control; returns the record's
    // line (normalised when asked) with that control. For a normalised line valorCorpo, when
    // given, gets the checksum of the line less its control.
    static std::string CalcularControle(TRegistroTXT& registro, bool normalizar = false,
                                        std::optional<uint32_t>* valorCorpo = nullptr);
    // The normalised line with its control, the record left as it is; valorCorpo gets the
    // checksum of the line less its control (a line shorter than a control is left without).
    static std::string LinhaNormalizada(const TRegistroTXT& registro, std::optional<uint32_t>& valorCorpo);
    // Control code of prefixo followed by the normalised line less its control.
    static std::string CalcularControleComPrefixo(const TRegistroTXT& registro, const std::string& prefixo);
    // Checks NR_CONTROLE against the line the record was read from (normalised, as stored).
    static void VerificarControle(const TRegistroTXT& registro, const std::string& linha);
    // Checks against the record's own rendering.
    static void VerificarControle(const TRegistroTXT& registro);
    // The control of the line (normalised / as it is) from the chain value; the chain becomes
    // the computed value.
    static void VerificarControleEncadeado(const TRegistroTXT& registro, const std::string& linha,
                                           std::string& cadeia);
    static void VerificarControleEncadeadoSemNormalizar(const TRegistroTXT& registro, const std::string& linha,
                                                        std::string& cadeia);
    // Checks a receipt record RC against the declaration's hash.
    static void VerificarAssinaturaRecibo(const TRegistroTXT& registro, const std::string& hash);

    // The stored line ends with the control of the rest of it, both taken normalised.
    static bool LinhaConfere(const std::string& linha);
    // The line without its last ten characters (its control).
    static std::string LinhaSemControle(const std::string& linha);
    static constexpr int TamanhoControle = 10;

private:
    struct Montar {};
    TRegistroKIRUTXT(int tipoArquivo, const std::string& tipoRegistro, Montar);
    // The record of that kind and type as laid out, built the first time it is asked for.
    static const TRegistroKIRUTXT& Prototipo(int tipoArquivo, const std::string& tipoRegistro);
};
