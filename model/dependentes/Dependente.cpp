/*
 * Validates a dependant's fields and lists its pending items. Each validator turns the general
 * validator's failure into its own exception type. VerificarPendencias runs the checks in a fixed
 * order, one item per failing field.
 */
#include "model/dependentes/Dependente.h"

#include "model/comum/Conversao.h"
#include "model/comum/Validador.h"
#include "model/erros/Excecoes.h"

void Dependente::ValidarCodigo(const std::string& codigo)
{
    // An empty code fails too, with the same message.
    ValidarCodigoTabela(codigo, &CadastroTabelas::RecuperarDependencias, "Código de dependente em branco ou inválido");
}

void Dependente::ValidarNome(const std::string& nome)
{
    ConverterErro<ENomeInvalido>([&] { Validador::ValidarNome(nome); });
}

void Dependente::ValidarDataNascimento(const std::string& data)
{
    ConverterErro<EDataInvalida>([&] { Validador::ValidarData(data); });
}

void Dependente::ValidarCPF(const std::string& cpf)
{
    ConverterErro<ECpfInvalido>([&] { Validador::ValidarCPF(cpf); });
}

void Dependente::VerificarPendencias(ListaPendencias& lista, int32_t item) const
{
    // The code is always checked, even on an empty row.
    VerificarCampo(lista, Ficha, "Código do Dependente", item, [&] { ValidarCodigo(Codigo_); });
    // The two commonest failures are reported without raising: a sweep meets them by the hundred.
    if (const char* erro = Nome_.empty() ? "Falta nome do dependente" : Validador::ErroNome(Nome_))
        lista.push_back(Pendencia::CreateComMensagem(true, Ficha, CampoNome, erro, item));
    // A date is checked only when set. A missing date is reported only when the name or code is
    // filled, so a wholly blank row gets no date item.
    if (DataNascimento_ != DataVazia)
        VerificarCampo(lista, Ficha, "Data de Nascimento", item, [&] { ValidarDataNascimento(Datas::ParaTexto(DataNascimento_)); });
    else if (!Nome_.empty() || !Codigo_.empty())
        lista.push_back(Pendencia::CreateComMensagem(true, Ficha, "Data de Nascimento", "Data deve ser informada", item));
    // The CPF is optional and is checked only when given.
    if (!CPF_.empty()) VerificarCampo(lista, Ficha, "CPF do Dependente", item, [&] { ValidarCPF(CPF_); });
}
