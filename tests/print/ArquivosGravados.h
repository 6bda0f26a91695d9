#pragma once
// A recorded declaration file written by the recording's writer and the receipt file the
// transmission program would leave beside it: HC, RC signed over the declaration's hash, an
// optional fine notice NC, TC, each line chained to the one before.

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "exchange/GeradorTXT.h"
#include "exchange/records/DocumentoAjusteTXT.h"
#include "exchange/records/FabricaDeclaracaoCentralTXT.h"
#include "exchange/records/HashAdaptor.h"
#include "exchange/RepositorioDeclaracaoCentralTXT.h"
#include "model/comum/IdDeclaracao.h"
#include "model/texto/Cp1252.h"

namespace ArquivosGravados {

// Records the declaration into the folder; returns the path of its ".DEC".
inline std::string GravarDeclaracao(const std::shared_ptr<IFachadaKIRU>& fachada, const IdDeclaracaoPtr& id,
                                    const std::string& pasta)
{
    std::string caminho;
    GeradorTXT(fachada).Gravar(id, pasta, caminho);
    return caminho;
}

// Fills the notice of a late delivery.
using PreencherMulta = std::function<void(TRegistroTXT& nc)>;

// Writes the receipt file of the declaration file at `recibo`; `hash` is what RC is signed over
// (the declaration's by default).
inline void GravarRecibo(const std::shared_ptr<IFachadaKIRU>& fachada, const std::string& declaracao,
                         const std::string& recibo, const PreencherMulta& multa = nullptr, std::string hash = "",
                         const std::string& ni = "")
{
    RepositorioDeclaracaoCentralTXT repositorio(fachada, 1, nullptr, declaracao);
    const std::string cpf = repositorio.RecuperarIdDeclaracao()->GetCPF();
    if (hash.empty()) hash = repositorio.GetNrHash();
    uint32_t cadeia = 0;
    std::ofstream arquivo(recibo, std::ios::binary);
    auto escrever = [&](TRegistroTXT& r) {
        const std::string linha = r.GerarLinha();
        const std::string sem = linha.substr(0, linha.size() - 10);
        arquivo << Cp1252::DeUtf8(sem + DocumentoAjusteTXT::EncadearCRC(sem, cadeia)) << "\r\n";
    };
    auto registro = [&](const char* tipo) {
        auto r = FabricaDeclaracaoCentralTXT::CriarRegistro(6, tipo);
        r->ObterCampo("NR_REG").SetConteudo(tipo);
        if (r->PossuiCampo("NR_CPF")) r->ObterCampo("NR_CPF").SetConteudo(cpf);
        return r;
    };
    escrever(*registro("HC"));
    auto rc = registro("RC");
    const int data[] = {2, 6, 2005, 13, 5, 59};
    const char* campos[] = {"DIAREC", "MESREC", "ANOREC", "HORAREC", "MINREC", "SEGREC"};
    for (int i = 0; i < 6; ++i) rc->ObterCampo(campos[i]).SetComoInteiro(data[i]);
    rc->ObterCampo("IN_APLIC_TRANSM").SetComoInteiro(1);
    rc->ObterCampo("NI_ASSINATURA_DECL").SetConteudo(ni);
    rc->ObterCampo("ASSINATURA").SetConteudo(HashAdaptor::AssinarRecibo("000" + cpf, hash, 2, 6, 2005, 13, 5, 59));
    escrever(*rc);
    if (multa) {
        auto nc = registro("NC");
        multa(*nc);
        escrever(*nc);
    }
    escrever(*registro("TC"));
}

// The fine notice of the tests: one month late, R$ 165,74 due on 01/06/2005.
inline void MultaDeUmMes(TRegistroTXT& nc)
{
    nc.ObterCampo("NM_DELEGADO").SetConteudo("FULANO DELEGADO");
    nc.ObterCampo("NM_MATRIC_DELEGADO").SetConteudo("1234567");
    nc.ObterCampo("NR_CARGO").SetComoInteiro(1);
    nc.ObterCampo("NM_UA").SetConteudo("BRASILIA");
    nc.ObterCampo("TP_DELEGACIA").SetConteudo("DRF");
    nc.ObterCampo("DT_VENCIMENTO").SetConteudo("20050601");
    nc.ObterCampo("QT_MESES").SetComoInteiro(1);
    nc.ObterCampo("VR_MULTA").SetComoDecimal(165.74);
    nc.ObterCampo("NR_DISTRIBUICAO").SetConteudo("12345678901234");
}

}  // namespace ArquivosGravados
