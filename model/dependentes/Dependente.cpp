#include "model/dependentes/Dependente.h"

#include "model/comum/Conversao.h"
#include "model/erros/Excecoes.h"
#include "model/util/Validador.h"

void Dependente::ValidarCodigo(const std::string& codigo)
{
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
    VerificarCampo(lista, Ficha, "Código do Dependente", item, [&] { ValidarCodigo(Codigo_); });
    VerificarCampo(lista, Ficha, "Nome do Dependente", item, [&] {
        if (Nome_.empty()) throw EErroKiru("Falta nome do dependente");
        ValidarNome(Nome_);
    });
    VerificarCampo(lista, Ficha, "Data de Nascimento", item, [&] {
        if (DataNascimento_ != DataVazia)
            ValidarDataNascimento(Datas::ParaTexto(DataNascimento_));
        else if (!Nome_.empty() || !Codigo_.empty())
            throw EErroKiru("Data deve ser informada");
    });
    if (!CPF_.empty()) VerificarCampo(lista, Ficha, "CPF do Dependente", item, [&] { ValidarCPF(CPF_); });
}
