// Readers that turn records of a declaration file back into model objects.

#include "exchange/records/FabricaDeclaracaoCentralTXT.h"

#include "model/erros/Excecoes.h"
#include "model/util/Validador.h"

namespace {

const TRegistroTXT& Cabecalho(const ListaRegistros& registros)
{
    if (registros.empty())
        throw EInvalido("Registro de cabeçalho da declaração não encontrado.");
    return *registros.front();
}

IdDeclaracaoPtr NovaChave(const TRegistroTXT& r)
{
    const std::string cpf = r.ObterCampo("NR_CPF").GetConteudo();
    // The CPF names the declaration's folder: eleven digits with valid check digits only.
    bool valido = IdDeclaracao::EhIdentificadorValido(cpf);
    if (valido) {
        try {
            Validador::ValidarCPF(cpf);
        } catch (const EKiruExcecao&) {
            valido = false;
        }
    }
    if (!valido)
        throw EInvalido("O CPF do cabeçalho da declaração (" + cpf + ") é inválido.");
    auto id = std::make_shared<IdDeclaracao>(cpf);
    id->SetCPF(cpf);
    id->SetNome(r.ObterCampo("NM_NOME").GetConteudo());
    id->SetCompleta(r.ObterCampo("IN_COMPLETA").GetConteudo() == "S");
    return id;
}

} // namespace

IdDeclaracaoPtr FabricaDeclaracaoCentralTXT::LerIdDeclaracao(const ListaRegistros& registros)
{
    const TRegistroTXT& r = Cabecalho(registros);
    IdDeclaracaoPtr id = NovaChave(r);
    id->SetGerada(r.ObterCampo("IN_GERADA").GetConteudo() == "S");
    id->SetRecibo(r.ObterCampo("NR_RECIBO_ANT").GetConteudo());
    id->SetRetificadora(r.ObterCampo("IN_RETIFICADORA").GetConteudo() == "1" ? 1 : 0);
    return id;
}

IdDeclaracaoPtr FabricaDeclaracaoCentralTXT::LerIdDeclaracaoAnterior(const ListaRegistros& registros)
{
    IdDeclaracaoPtr id = NovaChave(Cabecalho(registros));
    id->SetGerada(false);
    return id;
}
