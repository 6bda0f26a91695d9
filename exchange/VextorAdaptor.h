#pragma once
// The transmission program ("Vextor"): found through its settings file "vextor.ini" in the
// system folder (section DirSistema of the program's settings), its library loaded by absolute
// path from the folder the file names and called with a recorded declaration file. The program
// never changes its current folder for it.

#include <string>

class VextorAdaptor {
public:
    // The library's entry point: window, file name (260 bytes), mode, message (1024 bytes, filled
    // by the library), extra (128 bytes, unused). 0 delivered, 2 delivered late, other not sent.
    using EnviarDeclaracaoEx = int (*)(void* janela, char* arquivo, int modo, char* mensagem, char* extra);

    static constexpr size_t TamanhoArquivo = 260;
    static constexpr size_t TamanhoMensagem = 1024;
    static constexpr size_t TamanhoExtra = 128;
    static constexpr long long VersaoMinima = 200502;

    static std::string ArquivoIni();
    static bool EstaInstalado();
    // Installed, and its origin is "A" (the payment offer is made).
    static bool OrigemGateway();
    // Hands the file to the library; the library's text comes back in mensagem.
    static int Transmitir(const std::string& caminho, std::string& mensagem, int modo, void* janela);
};
