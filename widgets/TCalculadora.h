#pragma once
// The desk calculator's arithmetic and display text, free of any window so that tests
// drive it key by key. The window (TfrmCalculadora) shows Visor() on its seven-segment
// display, the labels from MemoriaEmUso()/RotuloOperador() and appends the tape lines.

#include <string>
#include <vector>

class TCalculadora {
public:
    // Decimals shown for results: none chosen and Fixa4 keep 4, Fixa2 keeps 2, Livre drops
    // trailing zeros.
    enum class TCasas { Nenhuma, Fixa2, Fixa4, Livre };

    TCalculadora();

    void Digito(int digito);
    void Virgula();
    void Operacao(char operador); // '+', '-', 'x' or '/'
    void Resultado();
    void LimpaTudo();             // AC
    void Limpa();                 // CE
    void TrocaSinal();
    void LimpaMemoria();          // MC
    void RecuperaMemoria();       // MR
    void OperacaoMemoria(char sinal); // M+ ('+') or M- ('-')
    void SetCasasDecimais(TCasas casas);

    // Keyboard: Backspace (8), Enter (13) or "=", "*", "+", "-", "/", "," or ".", digits,
    // "C", "S", and "M" followed by "+", "-", "C" or "R". False when the key means nothing.
    bool Tecla(char tecla);

    // Shows the current value as a result (the window does this when it opens).
    void MostrarResultado();

    const std::string& Visor() const { return visor_; }
    bool VisorNegativo() const { return visorNegativo_; }
    bool MemoriaEmUso() const { return memoriaEmUso_; }
    char RotuloOperador() const { return rotuloOperador_; } // 0 when none is shown
    long double Valor() const { return valor_; }
    TCasas CasasDecimais() const { return casas_; }
    // Tape lines written since the last call.
    std::vector<std::string> RetirarLinhasFita();

    // The display texts of the error states.
    static const char* const VisorErro;
    static const char* const VisorErroDivisao;
    static const char* const VisorOverflow;
    static const char* const VisorUnderflow;

private:
    void MostrarValor(bool digitando);
    void ValorDaEntrada();
    bool Calcular();
    void Fita(const std::string& linha) { fita_.push_back(linha); }

    std::string entrada_;
    long double valor_ = 0;
    long double acumulador_ = 0;
    char operador_ = 0;
    long double memoria_ = 0;
    bool novaEntrada_ = false;
    bool prefixoM_ = false;
    bool memoriaEmUso_ = false;
    char rotuloOperador_ = 0;
    TCasas casas_ = TCasas::Nenhuma;
    std::string visor_;
    bool visorNegativo_ = false;
    std::vector<std::string> fita_;
};
