/*
 * Makes a fresh start-up folder with an empty "Dados/" folder inside and points the settings
 * file's start folder at it while the object lives, putting back the previous folder on
 * destruction. Gravar, Ler and Existe take paths relative to the data folder.
 */
#include "tests/apoio/PastaDados.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/util/TIni.h"

namespace fs = std::filesystem;

// The previous start folder is read before any change, so the destructor can restore exactly what
// was in effect.
PastaDados::PastaDados() : anterior_(TIni::PastaInicial())
{
    fs::create_directories(Dados());
    TIni::DefinirPastaInicial(inicial_.Caminho());
}

PastaDados::~PastaDados()
{
    TIni::DefinirPastaInicial(anterior_);
}

void PastaDados::Gravar(const std::string& relativo, const std::string& conteudo) const
{
    // Dados() ends in "/", so the relative name joins directly; creating the parent folders lets
    // nested names be written.
    const fs::path caminho = Dados() + relativo;
    fs::create_directories(caminho.parent_path());
    std::ofstream(caminho, std::ios::binary) << conteudo;
}

std::string PastaDados::Ler(const std::string& relativo) const
{
    // A file that cannot be opened reads as an empty string.
    std::ifstream f(Dados() + relativo, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

bool PastaDados::Existe(const std::string& relativo) const
{
    return fs::exists(Dados() + relativo);
}

void PastaDados::CriarDeclaracao(const std::string& pasta, const std::string& identificador,
                                 const std::string& nome) const
{
    // The folder name also names the document: pasta "123" gives "123/DEC123.xml", and the
    // identifier fills both IDDeclaracao and CPF.
    Gravar(pasta + "/DEC" + pasta + ".xml",
           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Declaracao xmlns=\"x/declaracao\">\n"
           "  <DadosDeclaracao/>\n  <IdDeclaracao IDDeclaracao=\"" +
               identificador + "\" CPF=\"" + identificador + "\" Nome=\"" + nome +
               "\" Gerada=\"false\" Retificadora=\"N\" Completa=\"true\" Recibo=\"\"/>\n</Declaracao>\n");
}
