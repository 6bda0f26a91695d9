#pragma once
// Prints sections built from hand-filled objects to a PDF and reads its text back.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <QPrinter>

#include "print/relatorio/DestinoImpressao.h"
#include "print/relatorio/Montagem.h"
#include "print/relatorio/SaidaRelatorio.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/print/LeitorPdf.h"

namespace ApoioImpressao {

inline std::string Texto(std::vector<Secao> secoes)
{
    PastaTemporaria pasta;
    DocumentoRelatorio documento;
    documento.nome = "teste";
    documento.cabecalho = Montagem::Cabecalho("JOSE DA SILVA", "111.444.777-35", "DECLARAÇÃO DE AJUSTE ANUAL");
    documento.secoes = std::move(secoes);
    SaidaRelatorio::Imprimir(documento, false, {pasta.Arquivo("secoes.pdf")});
    return LeitorPdf::Texto(pasta.Arquivo("secoes.pdf"));
}

// Whether some occurrence of the caption is followed on its line by the value. A caption that
// wraps is looked for by its first words, down to three.
inline bool ValorNaLinha(const std::string& texto, std::string rotulo, const std::string& valor)
{
    for (;;) {
        for (size_t pos = texto.find(rotulo); pos != std::string::npos; pos = texto.find(rotulo, pos + 1)) {
            const size_t inicio = pos + rotulo.size();
            std::string resto = texto.substr(inicio, texto.find('\n', inicio) - inicio);
            resto.erase(0, resto.find_first_not_of(' '));
            // The value whole: "1" is not found in "10".
            if (resto.compare(0, valor.size(), valor) == 0 && (resto.size() == valor.size() || resto[valor.size()] == ' '))
                return true;
        }
        const size_t espaco = rotulo.find_last_of(' ', rotulo.find_last_not_of(' '));
        if (espaco == std::string::npos || std::count(rotulo.begin(), rotulo.begin() + espaco, ' ') < 2) return false;
        rotulo.erase(espaco);
    }
}

// Every file below the folder and its bytes.
inline std::map<std::string, std::string> Arquivos(const std::string& pasta)
{
    std::map<std::string, std::string> arquivos;
    for (const auto& entrada : std::filesystem::recursive_directory_iterator(pasta))
        if (entrada.is_regular_file()) {
            std::ifstream arquivo(entrada.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << arquivo.rdbuf();
            arquivos[entrada.path().string()] = bytes.str();
        }
    return arquivos;
}

// While it lives the printer is one that cannot start (its output folder does not exist) and
// the chosen PDF folder is `pastaPdf`, counted in `escolhas`.
class ImpressoraQueNaoInicia {
public:
    explicit ImpressoraQueNaoInicia(const std::string& pastaPdf)
    {
        anteriorImpressora_ = SaidaRelatorio::InstalarImpressora([this] {
            auto impressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
            impressora->setOutputFormat(QPrinter::PdfFormat);
            impressora->setOutputFileName(QString::fromStdString(saida_.Arquivo("naoexiste/saida.pdf")));
            return impressora;
        });
        anteriorEscolha_ = DestinoImpressao::InstalarEscolhaPasta([this, pastaPdf](QWidget*) {
            ++escolhas;
            return QString::fromStdString(pastaPdf);
        });
    }
    ~ImpressoraQueNaoInicia()
    {
        DestinoImpressao::InstalarEscolhaPasta(anteriorEscolha_);
        SaidaRelatorio::InstalarImpressora(anteriorImpressora_);
    }
    ImpressoraQueNaoInicia(const ImpressoraQueNaoInicia&) = delete;
    ImpressoraQueNaoInicia& operator=(const ImpressoraQueNaoInicia&) = delete;

    int escolhas = 0;

private:
    PastaTemporaria saida_;
    SaidaRelatorio::FabricaImpressora anteriorImpressora_;
    DestinoImpressao::EscolhaPasta anteriorEscolha_;
};

}  // namespace ApoioImpressao
