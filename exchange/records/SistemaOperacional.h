#pragma once
// The operating system as the declaration file's header records it. Linux is none of the
// systems the file knows by name, so the name is empty; the version is the running kernel's
// major and minor numbers written one after the other ("61" for 6.1).

#include <string>

class SistemaOperacional {
public:
    static std::string Nome();
    static std::string Versao();
    // The version from a kernel release text ("6.1.0-18-amd64" gives "61"); "" when it has no
    // major and minor numbers.
    static std::string VersaoDoLancamento(const std::string& lancamento);
    // Tests fix the values so that recorded files do not depend on the machine; an empty
    // version gives the running system back.
    static void Fixar(const std::string& nome, const std::string& versao);
};
