#pragma once
// Paths of the program's files and folders (the data folder, each declaration's folder and
// documents, the reference tables) and the folder tests that recording uses. Every path built
// from a declaration's identifier first checks that the identifier is eleven digits
// (IdDeclaracao::ValidarIdentificador), so no identifier typed or read from a file can name a
// path outside the data folder.
//
// On Linux a "drive" is a folder: ExisteDisco(pasta) is true when the folder exists and can be
// written to, DiscoVazio(pasta) when it has no entries but those a file system or a desktop
// makes by itself ("lost+found", "System Volume Information", ".Trash-*"). There is no disk to wait for and no
// system error box to suppress.

#include <string>
#include <vector>

class IdDeclaracao;

class TArqTools {
public:
    // The data folder of the settings (ends with "/").
    static std::string ObterDiretorioDados();
    // Declaration folders: sub-folders of the data folder named by an identifier and holding
    // "DEC" + name + ".xml"; sorted by name.
    static std::vector<std::string> ListarDeclaracoes();
    // The same folders, as full paths of their DEC documents.
    static std::vector<std::string> ListarArquivosDeclaracao();

    // data folder + id + "/DEC" + id + ".xml", whether or not it exists; "GC" and "VC" alike.
    static std::string ObterCaminhoArquivoDeclaracao(const IdDeclaracao& id);
    static std::string ObterCaminhoArquivoGanhosCapital(const IdDeclaracao& id);
    static std::string ObterCaminhoArquivoVariacaoCambial(const IdDeclaracao& id);
    // The declaration's folder: data folder + id + "/".
    static std::string ObterPastaDeclaracao(const IdDeclaracao& id);
    // The path when the file exists, otherwise "".
    static std::string LocalizarArquivoDeclaracao(const IdDeclaracao& id);
    static std::string LocalizarArquivoGanhosCapital(const IdDeclaracao& id);
    static std::string LocalizarArquivoVariacaoCambial(const IdDeclaracao& id);
    // data folder + "declaracoes.xml".
    static std::string ObterCaminhoIndice();
    // Deletes the declaration's three documents, then its folder when nothing else is left in
    // it; failures to delete are ignored. An invalid identifier raises and deletes nothing.
    static void ExcluirArquivosDeclaracao(const IdDeclaracao& id);

    static bool ExisteDisco(const std::string& pasta);
    static bool DiscoVazio(const std::string& pasta);
    // Probes whether a file can be created where `arquivo` names: creates a new file under that
    // name, or beside it under a free name when it exists (an existing file is never opened,
    // truncated or deleted), and deletes the probe again (a failed deletion is logged). True when no file could be created,
    // with the error code: 3 the folder does not exist, 5 access denied or read-only, 112 no
    // space left, 29 any other failure.
    static bool ErroTesteGravacao(const std::string& arquivo, int& codigoErro);
};
