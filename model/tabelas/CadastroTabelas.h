#pragma once
// The registry of the reference tables: one process-wide object over the table repository,
// through which the model, the forms and the printouts read the tables and check that a code
// belongs to one. Created with Create and released with Liberar; each Create adds a holder.

#include "model/tabelas/IRepositorioTabelas.h"

#include <memory>

class ElementoTabela;
class Representacao;

class CadastroTabelas {
public:
    // The instance over the repository; when it exists already, the same instance with one more
    // holder (the repository it was created with stays). Switches the repository's
    // ignore-errors flag off.
    static CadastroTabelas& Create(std::shared_ptr<IRepositorioTabelas> repositorio);
    // Removes one holder; the last one destroys the instance.
    static void Liberar();
    // The existing instance; ECadastroTabelas when there is none.
    static CadastroTabelas& ObterInstancia();

    std::shared_ptr<IIteratorTabela> RecuperarNaturezaOcupacao();
    std::shared_ptr<IIteratorTabela> RecuperarOcupacaoPrincipal();
    std::shared_ptr<IIteratorRepresentacao> RecuperarRepresentacoes();
    std::shared_ptr<IIteratorCEP> RecuperarCeps();
    std::shared_ptr<IIteratorTabela> RecuperarUFs();
    std::shared_ptr<IIteratorTabela> RecuperarMunicipios();
    std::shared_ptr<IIteratorTabela> RecuperarPaises();
    std::shared_ptr<IIteratorTabela> RecuperarTipoLogradouros();
    std::shared_ptr<IIteratorTabela> RecuperarDependencias();
    std::shared_ptr<IIteratorTabela> RecuperarTipoBens();
    std::shared_ptr<IIteratorTabela> RecuperarTipoBensAR();
    std::shared_ptr<IIteratorTabela> RecuperarTipoDivida();
    std::shared_ptr<IIteratorTabela> RecuperarTipoPagamentos();
    std::shared_ptr<IIteratorTabela> RecuperarTipoAtividadesRurais();
    std::shared_ptr<IIteratorTabela> RecuperarCondicoesExploracao();
    std::shared_ptr<IIteratorTabela> RecuperarBancos();

    // Membership checks: ElementoTabelaInvalidoException when no row has exactly the code
    // (case and blanks count). The iterator is walked from its current position.
    void VerificarElemento(const ElementoTabela& elemento, IIteratorTabela& tabela);
    // Some occupation of some group has the code (group codes themselves do not count).
    void VerificarOcupacaoPrincipal(const ElementoTabela& elemento);
    void VerificarRepresentacao(const Representacao& representacao, IIteratorRepresentacao& tabela);

    CadastroTabelas(const CadastroTabelas&) = delete;
    CadastroTabelas& operator=(const CadastroTabelas&) = delete;

private:
    explicit CadastroTabelas(std::shared_ptr<IRepositorioTabelas> repositorio);
    ~CadastroTabelas() = default;

    std::shared_ptr<IRepositorioTabelas> repositorio_;
    int titulares_ = 0;
};
