#include "store/fabrica/FabricaKIRU.h"

#include "model/fachada/FachadaKIRU.h"
#include "model/tabelas/RepositorioTabelasArquivo.h"
#include "store/alimentandos/RepositorioAlimentandoXML.h"
#include "store/bens/RepositorioBemXML.h"
#include "store/conjuge/RepositorioConjugeXML.h"
#include "store/dependentes/RepositorioDependenteXML.h"
#include "store/dividas/RepositorioDividaXML.h"
#include "store/ganhocapital/RepositorioGanhosCapitalXML.h"
#include "store/identificacao/RepositorioContribuinteXML.h"
#include "store/inventariante/RepositorioInventarianteXML.h"
#include "store/pagamentos/RepositorioPagamentoXML.h"
#include "store/raiz/RepositorioKIRUXML.h"
#include "store/rendavariavel/RepositorioRendaVariavelXML.h"
#include "store/rural/RepositorioBensARXML.h"
#include "store/rural/RepositorioDividaARXML.h"
#include "store/rural/RepositorioIdentificacaoARXML.h"
#include "store/rural/RepositorioRebanhoARXML.h"
#include "store/rural/RepositorioReceitasDespesasARXML.h"
#include "store/rural/RepositorioReceitasDespesasExteriorARXML.h"
#include "store/rural/RepositorioResultadoARXML.h"
#include "store/variacaocambial/RepositorioVariacaoCambialXML.h"

std::shared_ptr<IFachadaKIRU> FabricaKIRU::ObterFachada()
{
    return FachadaKIRU::ObterInstancia(&FabricaKIRU::ConfigurarFachada);
}

// Sheet families whose store is not built yet keep their controller unset; the facade raises
// Ekiru for their operations.
void FabricaKIRU::ConfigurarFachada(FachadaKIRU& fachada)
{
    // The root repository checks or rebuilds the declaration index.
    auto raizXML = std::make_shared<RepositorioKIRUXML>();
    std::shared_ptr<IRepositorioDeclaracao> repositorioDeclaracao = raizXML;
    std::shared_ptr<IRepositorioKIRUXML> raiz = raizXML;

    std::shared_ptr<IRepositorioContribuinte> repositorioContribuinte = std::make_shared<RepositorioContribuinteXML>(raiz);
    auto repositorioConjuge = std::make_shared<RepositorioConjugeXML>(repositorioContribuinte);
    auto repositorioTabelas = std::make_shared<RepositorioTabelasArquivo>();
    auto repositorioDependente = std::make_shared<RepositorioDependenteXML>(raiz);
    auto repositorioAlimentando = std::make_shared<RepositorioAlimentandoXML>(raiz);
    auto repositorioInventariante = std::make_shared<RepositorioInventarianteXML>(raiz);

    fachada.SetControladorInventariante(
        std::make_unique<ControladorInventariante>(std::make_unique<CadastroInventariantes>(repositorioInventariante)));

    auto repositorioBem = std::make_shared<RepositorioBemXML>(raiz);
    auto repositorioDivida = std::make_shared<RepositorioDividaXML>(raiz);
    auto repositorioPagamento = std::make_shared<RepositorioPagamentoXML>(raiz);

    auto contribuintes = std::make_unique<CadastroContribuintes>(repositorioContribuinte);
    CadastroTabelas& tabelas = CadastroTabelas::Create(repositorioTabelas);
    auto conjuges = std::make_shared<CadastroConjuges>(repositorioConjuge);
    auto pagamentos = std::make_unique<CadastroPagamentos>(repositorioPagamento);
    auto dependentes = std::make_unique<CadastroDependentes>(repositorioDependente, *pagamentos);
    auto alimentandos = std::make_unique<CadastroAlimentandos>(repositorioAlimentando, *pagamentos);
    auto declaracoes = std::make_shared<CadastroDeclaracoes>(repositorioDeclaracao);
    auto bens = std::make_unique<CadastroBens>(repositorioBem);
    auto dividas = std::make_unique<CadastroDividas>(repositorioDivida);

    fachada.SetControladorIdentificacao(std::make_unique<ControladorIdentificacao>(std::move(contribuintes), conjuges, tabelas));
    fachada.SetControladorConjuge(std::make_unique<ControladorConjuge>(conjuges));
    fachada.SetControladorDependente(std::make_unique<ControladorDependente>(std::move(dependentes), declaracoes));
    fachada.SetControladorAlimentando(std::make_unique<ControladorAlimentando>(std::move(alimentandos)));
    fachada.SetControladorDeclaracao(std::make_unique<ControladorDeclaracao>(declaracoes));
    fachada.SetControladorBens(std::make_unique<ControladorBens>(std::move(bens)));
    fachada.SetControladorDividas(std::make_unique<ControladorDividas>(std::move(dividas)));
    fachada.SetControladorResumos(std::make_unique<ControladorResumos>(declaracoes));
    fachada.SetControladorPagamentos(std::make_unique<ControladorPagamentos>(std::move(pagamentos)));

    fachada.SetControladorRendaVariavel(std::make_unique<ControladorRendaVariavel>(
        std::make_unique<CadastroRendaVariavel>(std::make_shared<RepositorioRendaVariavelXML>(raiz))));
    fachada.SetControladorVariacaoCambial(std::make_unique<ControladorVariacaoCambial>(
        std::make_unique<CadastroVariacaoCambial>(std::make_shared<RepositorioVariacaoCambialXML>(raiz))));
    fachada.SetControladorGanhosCapital(std::make_unique<ControladorGanhosCapital>(
        std::make_unique<CadastroGanhosCapital>(std::make_shared<RepositorioGanhosCapitalXML>(raiz))));

    // The rural statement; every result record gets the two receipts registries.
    auto receitasDespesasAR = std::make_unique<CadastroReceitasDespesasAR>(std::make_shared<RepositorioReceitasDespesasARXML>(raiz));
    auto receitasDespesasExteriorAR =
        std::make_unique<CadastroReceitasDespesasExteriorAR>(std::make_shared<RepositorioReceitasDespesasExteriorARXML>(raiz));
    auto repositorioResultadoAR = std::make_shared<RepositorioResultadoARXML>(raiz);
    repositorioResultadoAR->SetCadastroReceitasDespesasAR(receitasDespesasAR.get());
    repositorioResultadoAR->SetCadastroReceitasDespesasExteriorAR(receitasDespesasExteriorAR.get());
    fachada.SetControladorIdentificacaoAR(std::make_unique<ControladorIdentificacaoAR>(
        std::make_unique<CadastroIdentificacaoAR>(std::make_shared<RepositorioIdentificacaoARXML>(raiz))));
    fachada.SetControladorBensAR(
        std::make_unique<ControladorBensAR>(std::make_unique<CadastroBensAR>(std::make_shared<RepositorioBensARXML>(raiz))));
    fachada.SetControladorDividasAR(
        std::make_unique<ControladorDividasAR>(std::make_unique<CadastroDividasAR>(std::make_shared<RepositorioDividaARXML>(raiz))));
    fachada.SetControladorRebanhoAR(
        std::make_unique<ControladorRebanhoAR>(std::make_unique<CadastroRebanhoAR>(std::make_shared<RepositorioRebanhoARXML>(raiz))));
    fachada.SetControladorReceitasDespesasAR(std::make_unique<ControladorReceitasDespesasAR>(std::move(receitasDespesasAR)));
    fachada.SetControladorReceitasDespesasExteriorAR(
        std::make_unique<ControladorReceitasDespesasExteriorAR>(std::move(receitasDespesasExteriorAR)));
    fachada.SetControladorResultadoAR(
        std::make_unique<ControladorResultadoAR>(std::make_unique<CadastroResultadoAR>(repositorioResultadoAR)));
}
