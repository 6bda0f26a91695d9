#pragma once
// "Identificação do Contribuinte": the declarant's name, birth date and voter title, the
// address in Brazil or abroad, the occupation and the amending answer. Each field writes into
// the key, the Contribuinte or the Declaracao on exit; the whole is saved when the sheet is left.

#include <string>

#include "forms/comum/TFicha.h"

class Contribuinte;
class Declaracao;
class Endereco;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TBevelLabel;
class TEditMascara;
class TGridBox;
class TGrupoOpcoes;

class TFMContribuinte : public TFicha {
    Q_OBJECT
public:
    static constexpr const char* Titulo = "Identificação do Contribuinte";

    TFMContribuinte();

    void Salvar() override;

    // The controls, by the names the sheet gives them.
    QLineEdit* LBLEDTContribuinte;
    TEditMascara* LBLEDTDataNascimento;
    TEditMascara* LBLEDTTituloEleitoral;
    TGrupoOpcoes* RGTipoEndereco;
    TGridBox* gbTipoLogradouros;
    QLineEdit* LBLEDTEndereco;
    QLineEdit* LBLEDTNumero;
    QLineEdit* LBLEDTComplemento;
    QLineEdit* LBLEDTBairro;
    QWidget* pnBrasil;
    TGridBox* GBuf;
    TGridBox* gbMunicipio;
    QWidget* pnExterior;
    TGridBox* gbPaises;
    TBevelLabel* BLEnderecoExterior;
    QPushButton* BtCodigoExterior;
    QLineEdit* LBLEDTCidade;
    TEditMascara* LBLEDTCEP;
    QPushButton* btCEP;
    TEditMascara* LBLEDTDDDTelefone;
    TEditMascara* LBLEDTTelefone;
    TEditMascara* LBLEDTDDDFax;
    TEditMascara* LBLEDTFax;
    QLineEdit* LBLEDTCorreioEletronico;
    TGridBox* CBCodigoNaturezaOcupacao;
    TBevelLabel* LBLEDTNaturezaOcupacao;
    TEditMascara* LBLDescricaoOcupacaoPrincipal;
    TBevelLabel* BOcupacaoPrincipal;
    QPushButton* BtOcupacao;
    TGrupoOpcoes* RGDeclaracaoRetificadora;
    QLabel* lbRecibo;
    TEditMascara* MENumeroReciboDeclaracaoAnter;
    TGridBox* gbCEP;
    TEditMascara* LBLEDTCPFmeeiro;

protected:
    void CarregarFicha(const IdDeclaracaoPtr& id) override;
    // This sheet is saved when it is left, not field by field.
    void SalvarCampo() override {}

private:
    void Montar();
    void VincularCampos();
    Endereco& End();
    void AplicarTipoEndereco();
    void MostrarRecibo(bool mostrar);

    // Grid boxes of reference tables, and the codes shown with their descriptions.
    int LinhaTipoLogradouro() const;
    void SelecionarTipoLogradouro(int linha);
    void MostrarTipoLogradouro(const std::string& tipo);
    void MostrarUF(const std::string& uf);
    void EscolherUF(bool saindo);
    void RecarregarMunicipios();
    void MostrarMunicipio(const std::string& codigo);
    void EscolherMunicipio(int linha);
    void AplicarCepUnico();
    void VerificarCepMunicipio();
    void MostrarPais(const std::string& pais);
    void ConfirmarEmail(const std::string& email);
    void MostrarNatureza(const std::string& codigo);
    void ConferirNatureza(const std::string& codigo);
    void MostrarOcupacao(const std::string& codigo);
    void EscolherOcupacao();
    void EscolherRepresentacao();
    void MudarRetificadora(int indice);

    std::string DescricaoNatureza(const std::string& codigo) const;
    std::string DescricaoOcupacao(const std::string& codigo) const;
    static void MostrarDescricao(TBevelLabel* rotulo, const std::string& codigo, const std::string& descricao);

    IdDeclaracaoPtr id_;
    Contribuinte* contribuinte_ = nullptr;
    Declaracao* declaracao_ = nullptr;
    QLabel* lbCEP;
    QLabel* lbDDDTelefone;
    QLabel* lbDDDFax;
    QLabel* lbTipoLogradouro;
};
