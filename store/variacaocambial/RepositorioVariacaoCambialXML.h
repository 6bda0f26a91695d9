#pragma once
// The currency-variation statement in its own document (VC<id>.xml): root VariacaoCambial with
// TransportesVC first and one container per kind (REAIS, ESTRANGEIRAS, MISTAS, ESPECIES),
// appended the first time a retrieval or an inclusion of that kind needs it. Nothing is cached:
// every retrieval reads the document, every inclusion writes into it at once, and only Salvar
// and SalvarTransportes write the file.
//
// Emptying the statement (ExcluirRepositorio) changes only the document in memory; Recarregar
// reads the document back from its file, so a failed import restores what was there.

#include <memory>

#include "model/variacaocambial/IRepositorioVariacaoCambial.h"
#include "store/comum/IRepositorioKIRUXML.h"

class RepositorioVariacaoCambialXML : public IRepositorioVariacaoCambial {
public:
    explicit RepositorioVariacaoCambialXML(std::shared_ptr<IRepositorioKIRUXML> raiz);

    std::shared_ptr<IIteratorVariacaoCambial> Recuperar(const IdDeclaracaoPtr& id, int tipo) override;
    bool PossuiVariacoes(const IdDeclaracaoPtr& id) override;
    void Incluir(const IdDeclaracaoPtr& id, int tipo, const VariacaoCambial& operacao) override;
    TransportesVariacaoCambial RecuperarTransportes(const IdDeclaracaoPtr& id) override;
    void SalvarTransportes(const IdDeclaracaoPtr& id, const TransportesVariacaoCambial& transportes) override;
    void Salvar(const IdDeclaracaoPtr& id) override;
    void ExcluirRepositorio(const IdDeclaracaoPtr& id) override;

    // Replaces the document in memory by its file's content (only for the open declaration);
    // when the file cannot be read the document in memory stays as it is and the error is raised.
    void Recarregar(const IdDeclaracaoPtr& id) override;

    // The container element of each kind (REAIS for 0 ... ESPECIES for 3); none for another kind.
    static const char* Container(int tipo);

private:
    pugi::xml_node Raiz();
    // The kind's container, appended to the root when missing.
    pugi::xml_node ContainerDoTipo(int tipo);
    void ExigirAberta(const IdDeclaracaoPtr& id, const char* mensagem) const;

    std::shared_ptr<IRepositorioKIRUXML> raiz_;
};
