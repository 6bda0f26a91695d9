#pragma once
// The settings file "KIRU2005.INI" in the start-up folder: three folder overrides, the
// switch for messages of unexpected exceptions and the user preferences.
//
// One process-wide instance shared by reference-counted holders: Create adds a holder,
// Free removes one, the last Free deletes it. The folders and the status flag are read
// when the instance is created; preferences are read from and written to the file at
// every access, so a change made through one holder is seen at once by all others.
//
// The file has Windows semantics: sections and keys compared without case, no escaping,
// Booleans written "1"/"0" and read as true for any nonzero integer.

#include <string>

class TIni {
public:
    // The folder that holds the settings file: the current directory when first asked
    // for, unless set before.
    static std::string PastaInicial();
    static void DefinirPastaInicial(const std::string& pasta);

    // A folder named in the settings, as an absolute path: a relative one lies under the
    // start-up folder (never under whatever the current directory is later). Empty when the
    // text is empty or holds control characters (no folder has them; a NUL would cut the path).
    static std::string ResolverPasta(const std::string& valor);

    static TIni* Create();
    void Free();
    // Number of holders of the live instance (0 when there is none).
    static int Holders();

    // RAII holder: Create on construction, Free on destruction.
    class Referencia {
    public:
        Referencia() : ini_(Create()) {}
        ~Referencia() { ini_->Free(); }
        Referencia(const Referencia&) = delete;
        Referencia& operator=(const Referencia&) = delete;
        TIni* operator->() const { return ini_; }
        TIni& operator*() const { return *ini_; }

    private:
        TIni* ini_;
    };

    bool GetStatusExcecao() const { return statusExcecao_; }
    // Folders end with "/"; names are appended to them directly.
    const std::string& GetDirAplicacao() const { return dirAplicacao_; }
    const std::string& GetDirDados() const { return dirDados_; }
    const std::string& GetDirTabBases() const { return dirTabBases_; }
    const std::string& GetNomeArquivo() const { return nomeArquivo_; }

    bool GetMostraTelasMensagens() const;
    bool SetMostraTelasMensagens(bool valor) const;
    bool GetMostraAnimacaoAbertura() const;
    bool SetMostraAnimacaoAbertura(bool valor) const;
    bool GetOrdPagamentoItem() const;
    bool SetOrdPagamentoItem(bool valor) const;
    bool GetOrdBemItem() const;
    bool SetOrdBemItem(bool valor) const;
    bool GetOrdDividaItem() const;
    bool SetOrdDividaItem(bool valor) const;
    bool GetOrdPorCPF() const;
    bool SetOrdPorCPF(bool valor) const;
    bool GetOrdDescendente() const;
    bool SetOrdDescendente(bool valor) const;
    bool GetPendenciaAberta() const;
    bool GetEfetuarLog() const;

    // One access to the file each; a missing file, section or key gives "" or false.
    std::string LerTexto(const std::string& chave, const std::string& secao) const;
    bool LerBooleano(const std::string& chave, const std::string& secao) const;
    // Writes "1" or "0". A failed write leaves the file as it was, is reported to the listener
    // of failed saves and gives false; the preference setters (Set...) give the same.
    bool GravarBooleano(const std::string& chave, const std::string& secao, bool valor) const;

    // The listener told, in one line, of each preference a failed save left unsaved (the log
    // sets itself here: it reads the settings, so the settings cannot call it); none: nobody.
    using OuvinteFalha = void (*)(const std::string& linha);
    static void DefinirOuvinteFalha(OuvinteFalha ouvinte);

    ~TIni() = default;

private:
    TIni() = default;
    void CarregarPastas();

    bool statusExcecao_ = false;
    std::string dirAplicacao_;
    std::string dirDados_;
    std::string dirTabBases_;
    std::string nomeArquivo_;
};
