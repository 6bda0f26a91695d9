#pragma once
// The reference tables read from their fixed-width files in the tables folder. Each file is
// read on the first request of its table, proved against the byte sum of its control line and
// kept in memory for the life of the repository; its rows are decoded from Windows-1252 on the
// first walk of the table (a row list asked for, or a row taken), so a table only counted or
// never walked costs no more than its bytes.

#include "model/tabelas/IRepositorioTabelas.h"
#include "model/tabelas/TDefRepositorios.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Cep;
class ElementoTabela;
class OcupacaoPrincipalNivel2;
class Representacao;

class RepositorioTabelasArquivo : public IRepositorioTabelas {
public:
    // The tables of the settings' tables folder (section DirTabBases).
    RepositorioTabelasArquivo();
    // The tables of the given folder, which ends with a path separator.
    explicit RepositorioTabelasArquivo(std::string pastaTabelas);
    ~RepositorioTabelasArquivo() override;
    RepositorioTabelasArquivo(const RepositorioTabelasArquivo&) = delete;
    RepositorioTabelasArquivo& operator=(const RepositorioTabelasArquivo&) = delete;

    void SetIgnorarErros(bool ignorar) override { ignorarErros_ = ignorar; }
    bool GetIgnorarErros() const override { return ignorarErros_; }

    std::shared_ptr<IIteratorTabela> RecuperarNaturezaOcupacao() override;
    std::shared_ptr<IIteratorTabela> RecuperarOcupacaoPrincipal() override;
    std::shared_ptr<IIteratorRepresentacao> RecuperarRepresentacoes() override;
    std::shared_ptr<IIteratorCEP> RecuperarCeps() override;
    std::shared_ptr<IIteratorTabela> RecuperarUFs() override;
    std::shared_ptr<IIteratorTabela> RecuperarMunicipios() override;
    std::shared_ptr<IIteratorTabela> RecuperarPaises() override;
    std::shared_ptr<IIteratorTabela> RecuperarTipoLogradouros() override;
    std::shared_ptr<IIteratorTabela> RecuperarDependencias() override;
    std::shared_ptr<IIteratorTabela> RecuperarTipoBens() override;
    std::shared_ptr<IIteratorTabela> RecuperarTipoBensAR() override;
    std::shared_ptr<IIteratorTabela> RecuperarTipoDivida() override;
    std::shared_ptr<IIteratorTabela> RecuperarTipoPagamentos() override;
    std::shared_ptr<IIteratorTabela> RecuperarTipoAtividadesRurais() override;
    std::shared_ptr<IIteratorTabela> RecuperarCondicoesExploracao() override;
    std::shared_ptr<IIteratorTabela> RecuperarBancos() override;

    // Fills the offsets of a layout for TDefRepositorios::LerCampo; returns the line length
    // (the sum of the widths plus 1).
    static int MontarDeslocamentos(std::string_view definicao, std::vector<int>& deslocamentos);

    // Splits a file into lines (ended by CR, LF or CR LF) and keeps in dados those that do not
    // begin with the control bytes. True when the last line is a control line whose ten digits
    // are the byte sum of the kept lines (line ends excluded), within 32-bit signed arithmetic.
    static bool SepararLinhas(std::string_view conteudo, std::vector<std::string_view>& dados);
    // The same, when the lines themselves are not needed.
    static bool ConferirSoma(std::string_view conteudo);

    // The whole file; false when it cannot be read.
    static bool LerArquivo(const std::string& caminho, std::string& conteudo);

    // The file name of a table: the tables folder, the table's name and ".txt".
    std::string CaminhoTabela(int tabela) const;

protected:
    // The bytes of a table's file; false when they cannot be read.
    virtual bool ObterConteudo(int tabela, std::string& conteudo);

private:
    template <class Linha>
    class TabelaArquivo;
    struct ArvoreOcupacoes;

    template <class Linha>
    std::shared_ptr<TabelaArquivo<Linha>> Carregar(int tabela, std::shared_ptr<TabelaArquivo<Linha>>& cache,
                                                   Linha (*montar)(std::string_view, const std::vector<int>&));
    std::shared_ptr<TabelaArquivo<ElementoTabela>> CarregarElementos(int tabela);
    std::shared_ptr<IIteratorTabela> RecuperarElementos(int tabela);

    bool ignorarErros_ = false;
    bool pastaDoIni_;
    std::string pastaTabelas_;
    std::vector<int> deslocamentos_[TDefRepositorios::QuantidadeTabelas];
    std::shared_ptr<TabelaArquivo<ElementoTabela>> elementos_[TDefRepositorios::QuantidadeTabelas];
    std::shared_ptr<TabelaArquivo<Representacao>> representacoes_;
    std::shared_ptr<TabelaArquivo<OcupacaoPrincipalNivel2>> ocupacoes_;
    std::shared_ptr<TabelaArquivo<Cep>> ceps_;
    std::shared_ptr<ArvoreOcupacoes> arvore_;
};
