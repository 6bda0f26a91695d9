/*
 * Builds the program's object graph and cleans up after an interrupted run. ArrumarPartida deletes
 * leftover temporary files in the application folder, the data folder and each data-folder entry
 * whose name is a valid declaration id, logs the count, and then settles pending snapshots.
 * ConfigurarFachada is passed to FachadaKIRU::ObterInstancia. It creates one root XML repository
 * shared by the list repositories, puts registries over the repositories, links the registries
 * that some repositories read, and gives the root a callback that equips each declaration with
 * registries. Last, it moves the registries into controllers set on the facade.
 */
#include "store/fabrica/FabricaKIRU.h"

#include <filesystem>
#include <string>

#include "model/comum/IdDeclaracao.h"
#include "model/comum/TArqTools.h"
#include "model/util/ArquivoAtomico.h"
#include "model/util/TLog.h"
#include "model/util/TIni.h"

#include "model/alimentandos/CadastroAlimentandos.h"
#include "model/alimentandos/ControladorAlimentando.h"
#include "model/bens/CadastroBens.h"
#include "model/bens/ControladorBens.h"
#include "model/conjuge/CadastroConjuges.h"
#include "model/conjuge/ControladorConjuge.h"
#include "model/declaracao/CadastroDeclaracoes.h"
#include "model/declaracao/ControladorDeclaracao.h"
#include "model/declaracao/ControladorDependente.h"
#include "model/declaracao/DeclaracaoCompleta.h"
#include "model/declaracao/DeclaracaoSimplificada.h"
#include "model/dependentes/CadastroDependentes.h"
#include "model/dividas/CadastroDividas.h"
#include "model/dividas/ControladorDividas.h"
#include "model/fachada/FachadaKIRU.h"
#include "model/ganhocapital/CadastroGanhosCapital.h"
#include "model/ganhocapital/ControladorGanhosCapital.h"
#include "model/identificacao/CadastroContribuintes.h"
#include "model/identificacao/ControladorIdentificacao.h"
#include "model/inventariante/CadastroInventariantes.h"
#include "model/inventariante/ControladorInventariante.h"
#include "model/pagamentos/CadastroPagamentos.h"
#include "model/pagamentos/ControladorPagamentos.h"
#include "model/rendavariavel/CadastroRendaVariavel.h"
#include "model/rendavariavel/ControladorRendaVariavel.h"
#include "model/rendespecificacao/CadastroRendEspecificacoes.h"
#include "model/rendespecificacao/ControladorRendEspecificacao.h"
#include "model/rendexclusiva/CadastroRendTribExclusiva.h"
#include "model/rendexclusiva/ControladorRendTribExclusiva.h"
#include "model/rendimpostopago/CadastroRendImpostoPago.h"
#include "model/rendimpostopago/ControladorRendImpostoPago.h"
#include "model/rendisentos/CadastroRendIsentosNaoTributaveis.h"
#include "model/rendisentos/ControladorRendIsentosNaoTributaveis.h"
#include "model/rendpf/CadastroRendimentosPFExterior.h"
#include "model/rendpf/ControladorRendimentoPFExterior.h"
#include "model/rendpj/CadastroRendPJ.h"
#include "model/rendpj/ControladorRendPJ.h"
#include "model/resumos/ControladorResumos.h"
#include "model/rural/bens/CadastroBensAR.h"
#include "model/rural/bens/ControladorBensAR.h"
#include "model/rural/dividas/CadastroDividasAR.h"
#include "model/rural/dividas/ControladorDividasAR.h"
#include "model/rural/imoveis/CadastroIdentificacaoAR.h"
#include "model/rural/imoveis/ControladorIdentificacaoAR.h"
#include "model/rural/rebanho/CadastroRebanhoAR.h"
#include "model/rural/rebanho/ControladorRebanhoAR.h"
#include "model/rural/receitas/CadastroReceitasDespesasAR.h"
#include "model/rural/receitas/CadastroReceitasDespesasExteriorAR.h"
#include "model/rural/receitas/ControladorReceitasDespesasAR.h"
#include "model/rural/receitas/ControladorReceitasDespesasExteriorAR.h"
#include "model/rural/resultado/CadastroResultadoAR.h"
#include "model/rural/resultado/ControladorResultadoAR.h"
#include "model/tabelas/CadastroTabelas.h"
#include "model/tabelas/arquivo/RepositorioTabelasArquivo.h"
#include "model/variacaocambial/CadastroVariacaoCambial.h"
#include "model/variacaocambial/ControladorVariacaoCambial.h"
#include "store/alimentandos/RepositorioAlimentandoXML.h"
#include "store/bens/RepositorioBemXML.h"
#include "store/conjuge/RepositorioConjugeXML.h"
#include "store/dependentes/RepositorioDependenteXML.h"
#include "store/dividas/RepositorioDividaXML.h"
#include "store/ganhocapital/RepositorioGanhosCapitalXML.h"
#include "store/identificacao/RepositorioContribuinteXML.h"
#include "store/inventariante/RepositorioInventarianteXML.h"
#include "store/pagamentos/RepositorioPagamentoXML.h"
#include "store/raiz/InstantaneoDeclaracao.h"
#include "store/raiz/RepositorioKIRUXML.h"
#include "store/rendavariavel/RepositorioRendaVariavelXML.h"
#include "store/rendespecificacao/RepositorioRendEspecificacaoXML.h"
#include "store/rendexclusiva/RepositorioRendTribExclusivaXML.h"
#include "store/rendimpostopago/RepositorioRendImpostoPagoXML.h"
#include "store/rendisentos/RepositorioRendIsentosNaoTributaveisXML.h"
#include "store/rendpf/RepositorioRendPFDependenteXML.h"
#include "store/rendpf/RepositorioRendPFXML.h"
#include "store/rendpj/RepositorioRendPJXML.h"
#include "store/rural/RepositorioBensARXML.h"
#include "store/rural/RepositorioDividaARXML.h"
#include "store/rural/RepositorioIdentificacaoARXML.h"
#include "store/rural/RepositorioRebanhoARXML.h"
#include "store/rural/RepositorioReceitasDespesasARXML.h"
#include "store/rural/RepositorioReceitasDespesasExteriorARXML.h"
#include "store/rural/RepositorioResultadoARXML.h"
#include "store/variacaocambial/RepositorioVariacaoCambialXML.h"

// Three cleanup sources are summed into one count: the application folder, the data folder, and
// every declaration folder found in the data folder.
int FabricaKIRU::ArrumarPartida()
{
    std::string aplicacao;
    {
        // The block ends the INI reference's lifetime as soon as the folder path is copied, before
        // any file is touched.
        TIni::Referencia ini;
        aplicacao = ini->GetDirAplicacao();
    }
    const std::string dados = TArqTools::ObterDiretorioDados();
    // A temporary file is settled by its own lock, with or without the single-instance lock.
    int removidos = ArquivoAtomico::RemoverTemporarios(aplicacao) + ArquivoAtomico::RemoverTemporarios(dados);
    // Errors go into erro instead of being thrown. A missing or unreadable data folder skips the
    // loop, and a failed increment stops the scan with the count so far.
    std::error_code erro;
    for (std::filesystem::directory_iterator it(dados, erro), fim; !erro && it != fim; it.increment(erro)) {
        const std::string nome = it->path().filename().string();
        // Entries whose names are not valid declaration ids are skipped, so unrelated files in the
        // data folder are never searched.
        if (IdDeclaracao::EhIdentificadorValido(nome)) removidos += ArquivoAtomico::RemoverTemporarios(dados + nome);
    }
    // The log is written only when something was deleted. For example, 2 files in the data folder
    // plus 1 in a declaration folder logs 3.
    if (removidos > 0)
        TLog::Gravar("Arquivos temporários de gravações interrompidas removidos: " + std::to_string(removidos));
    // The pending-snapshot work is not counted; the returned number covers temporary files only.
    InstantaneoDeclaracao::ArrumarPendentes();
    return removidos;
}

std::shared_ptr<IFachadaKIRU> FabricaKIRU::ObterFachada()
{
    // No building happens here; ConfigurarFachada runs only when ObterInstancia calls it.
    return FachadaKIRU::ObterInstancia(&FabricaKIRU::ConfigurarFachada);
}

// The steps run in a fixed order: repositories, then registries over them, then cross-links and
// the declaration callback, then controllers. Every raw pointer used for links and captures is
// taken before its unique_ptr is moved into a controller.
void FabricaKIRU::ConfigurarFachada(FachadaKIRU& fachada)
{
    // The root repository checks or rebuilds the declaration index.
    auto raizXML = std::make_shared<RepositorioKIRUXML>();
    // One object serves under two interfaces, declarations and the shared document, and both
    // pointers share ownership with raizXML.
    std::shared_ptr<IRepositorioDeclaracao> repositorioDeclaracao = raizXML;
    std::shared_ptr<IRepositorioKIRUXML> raiz = raizXML;

    // The taxpayer repository is kept as its interface because the spouse repository takes that
    // interface. The spouse has no document access of its own.
    std::shared_ptr<IRepositorioContribuinte> repositorioContribuinte = std::make_shared<RepositorioContribuinteXML>(raiz);
    auto repositorioConjuge = std::make_shared<RepositorioConjugeXML>(repositorioContribuinte);
    // Tables come from files, not from the declaration document, so this repository takes no root.
    auto repositorioTabelas = std::make_shared<RepositorioTabelasArquivo>();
    // Every list repository from here on shares the same root object.
    auto repositorioDependente = std::make_shared<RepositorioDependenteXML>(raiz);
    auto repositorioAlimentando = std::make_shared<RepositorioAlimentandoXML>(raiz);
    auto repositorioRendEspecificacao = std::make_shared<RepositorioRendEspecificacaoXML>(raiz);
    auto repositorioInventariante = std::make_shared<RepositorioInventarianteXML>(raiz);

    auto inventariantes = std::make_unique<CadastroInventariantes>(repositorioInventariante);
    // The raw pointer is taken before the move empties the unique_ptr. The registry itself is then
    // owned by the inventory controller in the facade, and the declaration callback uses this
    // pointer.
    CadastroInventariantes* cadastroInventariantes = inventariantes.get();
    fachada.SetControladorInventariante(std::make_unique<ControladorInventariante>(std::move(inventariantes)));

    auto repositorioRendPJ = std::make_shared<RepositorioRendPJXML>(raiz);
    auto repositorioBem = std::make_shared<RepositorioBemXML>(raiz);
    auto repositorioDivida = std::make_shared<RepositorioDividaXML>(raiz);
    auto repositorioRendaVariavel = std::make_shared<RepositorioRendaVariavelXML>(raiz);
    auto repositorioGanhosCapital = std::make_shared<RepositorioGanhosCapitalXML>(raiz);
    auto repositorioRendImpostoPago = std::make_shared<RepositorioRendImpostoPagoXML>(raiz);
    auto repositorioRendPF = std::make_shared<RepositorioRendPFXML>(raiz);
    auto repositorioRendPFDependente = std::make_shared<RepositorioRendPFDependenteXML>(raiz);
    auto repositorioPagamento = std::make_shared<RepositorioPagamentoXML>(raiz);
    auto repositorioIdentificacaoAR = std::make_shared<RepositorioIdentificacaoARXML>(raiz);
    auto repositorioIsentos = std::make_shared<RepositorioRendIsentosNaoTributaveisXML>(raiz);
    auto repositorioExclusiva = std::make_shared<RepositorioRendTribExclusivaXML>(raiz);
    auto repositorioBensAR = std::make_shared<RepositorioBensARXML>(raiz);
    auto repositorioDividaAR = std::make_shared<RepositorioDividaARXML>(raiz);
    auto repositorioRebanhoAR = std::make_shared<RepositorioRebanhoARXML>(raiz);
    auto repositorioReceitasDespesasAR = std::make_shared<RepositorioReceitasDespesasARXML>(raiz);
    auto repositorioReceitasDespesasExteriorAR = std::make_shared<RepositorioReceitasDespesasExteriorARXML>(raiz);
    auto repositorioResultadoAR = std::make_shared<RepositorioResultadoARXML>(raiz);
    auto repositorioVariacaoCambial = std::make_shared<RepositorioVariacaoCambialXML>(raiz);

    // Registries. Controllers own them afterwards; the raw pointers below stay valid as long as
    // the facade lives.
    auto contribuintes = std::make_unique<CadastroContribuintes>(repositorioContribuinte);
    // Spouses and declarations are shared_ptrs because more than one controller holds each.
    // Spouses go to the identification and spouse controllers; declarations go to the dependant,
    // declaration and summary controllers.
    auto conjuges = std::make_shared<CadastroConjuges>(repositorioConjuge);
    auto pagamentos = std::make_unique<CadastroPagamentos>(repositorioPagamento);
    // Dependants and food recipients take the payments registry by reference, so it has to be
    // created before them.
    auto dependentes = std::make_unique<CadastroDependentes>(repositorioDependente, *pagamentos);
    auto alimentandos = std::make_unique<CadastroAlimentandos>(repositorioAlimentando, *pagamentos);
    auto rendPJ = std::make_unique<CadastroRendPJ>(repositorioRendPJ);
    auto declaracoes = std::make_shared<CadastroDeclaracoes>(repositorioDeclaracao);
    auto bens = std::make_unique<CadastroBens>(repositorioBem);
    auto dividas = std::make_unique<CadastroDividas>(repositorioDivida);
    auto rendaVariavel = std::make_unique<CadastroRendaVariavel>(repositorioRendaVariavel);
    auto ganhosCapital = std::make_unique<CadastroGanhosCapital>(repositorioGanhosCapital);
    auto rendImpostoPago = std::make_unique<CadastroRendImpostoPago>(repositorioRendImpostoPago);
    // Foreign individual income reads two repositories, the holder's and the dependants'.
    auto rendimentosPF = std::make_unique<CadastroRendimentosPFExterior>(repositorioRendPF, repositorioRendPFDependente);
    auto identificacaoAR = std::make_unique<CadastroIdentificacaoAR>(repositorioIdentificacaoAR);
    auto isentos = std::make_unique<CadastroRendIsentosNaoTributaveis>(repositorioIsentos);
    auto exclusiva = std::make_unique<CadastroRendTribExclusiva>(repositorioExclusiva);
    auto bensAR = std::make_unique<CadastroBensAR>(repositorioBensAR);
    auto dividasAR = std::make_unique<CadastroDividasAR>(repositorioDividaAR);
    auto rebanhoAR = std::make_unique<CadastroRebanhoAR>(repositorioRebanhoAR);
    auto receitasDespesasAR = std::make_unique<CadastroReceitasDespesasAR>(repositorioReceitasDespesasAR);
    auto receitasDespesasExteriorAR = std::make_unique<CadastroReceitasDespesasExteriorAR>(repositorioReceitasDespesasExteriorAR);
    auto resultadoAR = std::make_unique<CadastroResultadoAR>(repositorioResultadoAR);
    auto variacaoCambial = std::make_unique<CadastroVariacaoCambial>(repositorioVariacaoCambial);
    auto rendEspecificacoes = std::make_unique<CadastroRendEspecificacoes>(repositorioRendEspecificacao);

    // Registries that other families' records read from.
    repositorioIsentos->SetCadastroResultadoAR(resultadoAR.get());
    // These setters take raw pointers while the registries still sit in their unique_ptrs. The
    // pointers stay valid after the moves below, because moving a unique_ptr does not move the
    // object.
    repositorioIsentos->SetCadastroGanhosCapital(ganhosCapital.get());
    repositorioIsentos->SetCadastroVariacaoCambial(variacaoCambial.get());
    repositorioResultadoAR->SetCadastroReceitasDespesasAR(receitasDespesasAR.get());
    repositorioResultadoAR->SetCadastroReceitasDespesasExteriorAR(receitasDespesasExteriorAR.get());
    repositorioExclusiva->SetCadastroRendPJ(rendPJ.get());
    repositorioExclusiva->SetCadastroRendaVariavel(rendaVariavel.get());
    repositorioExclusiva->SetCadastroGanhosCapital(ganhosCapital.get());
    repositorioExclusiva->SetCadastroVariacaoCambial(variacaoCambial.get());

    // The declaration object the root builds gets every registry its model reads.
    raizXML->SetEquiparDeclaracao(
        [inv = cadastroInventariantes, c = contribuintes.get(), cj = conjuges.get(), pg = pagamentos.get(), dp = dependentes.get(), al = alimentandos.get(),
         pj = rendPJ.get(), bn = bens.get(), dv = dividas.get(), rv = rendaVariavel.get(), gc = ganhosCapital.get(),
         ip = rendImpostoPago.get(), pf = rendimentosPF.get(), ia = identificacaoAR.get(), is = isentos.get(), ex = exclusiva.get(),
         ba = bensAR.get(), da = dividasAR.get(), rb = rebanhoAR.get(), ra = receitasDespesasAR.get(),
         re = receitasDespesasExteriorAR.get(), rs = resultadoAR.get(), vc = variacaoCambial.get()](Declaracao& declaracao) {
            // The lambda captures raw pointers only, so it keeps no registry alive. It depends on
            // the controllers set below owning them for as long as the root can call it.
            declaracao.SetCadastroContribuintes(c);
            declaracao.SetCadastroConjuges(cj);
            declaracao.SetCadastroDependentes(dp);
            declaracao.SetCadastroRendPJ(pj);
            declaracao.SetCadastroBens(bn);
            declaracao.SetCadastroDividas(dv);
            declaracao.SetCadastroGanhosCapital(gc);
            declaracao.SetCadastroVariacaoCambial(vc);
            declaracao.SetCadastroRendaVariavel(rv);
            declaracao.SetCadastroIdentificacaoAR(ia);
            declaracao.SetCadastroResultadoAR(rs);
            declaracao.SetCadastroReceitasDespesasAR(ra);
            declaracao.SetCadastroReceitasDespesasExteriorAR(re);
            declaracao.SetCadastroRebanhoAR(rb);
            declaracao.SetCadastroBensAR(ba);
            declaracao.SetCadastroDividasAR(da);
            declaracao.SetCadastroInventariantes(inv);
            // The two casts are separate checks. A full declaration also gets food recipients,
            // foreign income, payments, exempt and exclusive income. A simplified one gets only
            // tax-paid income, and a type that is neither keeps just the common set.
            if (auto* completa = dynamic_cast<DeclaracaoCompleta*>(&declaracao)) {
                completa->SetCadastroAlimentandos(al);
                completa->SetCadastroRendimentosPFExterior(pf);
                completa->SetCadastroPagamentos(pg);
                completa->SetCadastroRendIsentosNaoTributaveis(is);
                completa->SetCadastroRendTribExclusiva(ex);
            }
            if (auto* simplificada = dynamic_cast<DeclaracaoSimplificada*>(&declaracao))
                simplificada->SetCadastroRendImpostoPago(ip);
        });

    // The table registry gets one holder here, released by the identification controller.
    fachada.SetControladorIdentificacao(
        std::make_unique<ControladorIdentificacao>(std::move(contribuintes), conjuges, CadastroTabelas::Create(repositorioTabelas)));
    // conjuges is copied here, so this controller and the identification controller share the
    // spouse registry.
    fachada.SetControladorConjuge(std::make_unique<ControladorConjuge>(conjuges));
    // The dependant controller also gets a copy of the shared declaration registry.
    fachada.SetControladorDependente(std::make_unique<ControladorDependente>(std::move(dependentes), declaracoes));
    fachada.SetControladorAlimentando(std::make_unique<ControladorAlimentando>(std::move(alimentandos)));
    fachada.SetControladorRendPJ(std::make_unique<ControladorRendPJ>(std::move(rendPJ)));
    fachada.SetControladorDeclaracao(std::make_unique<ControladorDeclaracao>(declaracoes));
    fachada.SetControladorBens(std::make_unique<ControladorBens>(std::move(bens)));
    fachada.SetControladorDividas(std::make_unique<ControladorDividas>(std::move(dividas)));
    fachada.SetControladorRendaVariavel(std::make_unique<ControladorRendaVariavel>(std::move(rendaVariavel)));
    fachada.SetControladorGanhosCapital(std::make_unique<ControladorGanhosCapital>(std::move(ganhosCapital)));
    // The summary controller holds another copy of the declaration registry and no registry of its
    // own.
    fachada.SetControladorResumos(std::make_unique<ControladorResumos>(declaracoes));
    fachada.SetControladorRendImpostoPago(std::make_unique<ControladorRendImpostoPago>(std::move(rendImpostoPago)));
    fachada.SetControladorRendimentoPFExterior(std::make_unique<ControladorRendimentoPFExterior>(std::move(rendimentosPF)));
    fachada.SetControladorPagamentos(std::make_unique<ControladorPagamentos>(std::move(pagamentos)));
    fachada.SetControladorIdentificacaoAR(std::make_unique<ControladorIdentificacaoAR>(std::move(identificacaoAR)));
    fachada.SetControladorRendIsentosNaoTributaveis(std::make_unique<ControladorRendIsentosNaoTributaveis>(std::move(isentos)));
    fachada.SetControladorRendTribExclusiva(std::make_unique<ControladorRendTribExclusiva>(std::move(exclusiva)));
    fachada.SetControladorBensAR(std::make_unique<ControladorBensAR>(std::move(bensAR)));
    fachada.SetControladorDividasAR(std::make_unique<ControladorDividasAR>(std::move(dividasAR)));
    fachada.SetControladorRebanhoAR(std::make_unique<ControladorRebanhoAR>(std::move(rebanhoAR)));
    fachada.SetControladorReceitasDespesasAR(std::make_unique<ControladorReceitasDespesasAR>(std::move(receitasDespesasAR)));
    fachada.SetControladorReceitasDespesasExteriorAR(
        std::make_unique<ControladorReceitasDespesasExteriorAR>(std::move(receitasDespesasExteriorAR)));
    fachada.SetControladorResultadoAR(std::make_unique<ControladorResultadoAR>(std::move(resultadoAR)));
    fachada.SetControladorVariacaoCambial(std::make_unique<ControladorVariacaoCambial>(std::move(variacaoCambial)));
    fachada.SetControladorRendEspecificacao(
        std::make_unique<ControladorRendEspecificacao>(std::move(rendEspecificacoes), declaracoes.get()));
}
