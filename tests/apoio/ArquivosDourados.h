#pragma once
// The golden files of the declaration file (tests/fixtures/exchange, rewritten only by
// tools/atualizar-fixtures.sh), each recorded from a declaration filled through the facade: the
// small declaration's delivery files in both models and its backup copy (accents kept), and the
// delivery file and backup copy of a declaration of the benchmarks' shape.

#include <memory>
#include <string>

#include "exchange/RepositorioDeclaracaoCentralTXT.h"
#include "tests/apoio/DeclaracaoEntrega.h"
#include "tests/apoio/DeclaracaoGrande.h"

namespace ArquivosDourados {

struct Arquivo {
    const char* nome;  // in tests/fixtures/exchange
    bool completa;     // the small declaration's model
    bool grande;       // the benchmarks' shape instead of the small declaration
    bool copia;        // the backup copy instead of the delivery file
};

inline const Arquivo Todos[] = {
    {"simplificada.DEC", false, false, false},
    {"completa.DEC", true, false, false},
    {"completa.DBK", true, false, true},
    {"grande.DEC", true, true, false},
    {"grande.DBK", true, true, true},
};

// Records the file's declaration in `pasta` (a start-up folder made current by PastaDados) under
// the name the program gives it; returns its path.
inline std::string Gravar(const std::shared_ptr<IFachadaKIRU>& fachada, const Arquivo& arquivo,
                          const std::string& pasta)
{
    IdDeclaracaoPtr id;
    if (arquivo.grande) {
        id = DeclaracaoDisco::Chave(DeclaracaoEntrega::Cpf);
        DeclaracaoGrande::Preencher(*fachada, id, {.bens = 30, .dependentes = 4, .pagamentos = 12, .rendimentosPJ = 6});
    } else {
        id = DeclaracaoEntrega::Preencher(*fachada, arquivo.completa);
    }
    const std::string caminho =
        pasta + "/" + DeclaracaoEntrega::Cpf + "-KIRU-2005-2004-ORIGI." + (arquivo.copia ? "DBK" : "DEC");
    RepositorioDeclaracaoCentralTXT repositorio(fachada, 1, nullptr, caminho);
    if (arquivo.copia)
        repositorio.GravarCopia(*fachada->RecuperarDeclaracao(id));
    else
        repositorio.Gravar(id);
    return caminho;
}

}  // namespace ArquivosDourados
