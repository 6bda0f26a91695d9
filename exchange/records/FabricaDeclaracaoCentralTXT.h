#pragma once
// The writers and readers of the declaration file's records and the record factories.

#include <memory>
#include <string>

#include "exchange/records/TRegistroTXT.h"

class Contribuinte;
class Declaracao;
class DeclaracaoCompleta;
class DeclaracaoSimplificada;

class FabricaDeclaracaoCentralTXT {
public:
    static std::unique_ptr<TRegistroTXT> CriarRegistro(int tipoArquivo, const std::string& tipoRegistro);
    static std::unique_ptr<TRegistroTXT> CriarRegistroOpcional(int tipoArquivo, const std::string& tipoRegistro,
                                                               bool opcional);

    // A new record of the declaration file with its NR_CPF set.
    static std::unique_ptr<TRegistroTXT> NovoRegistro(const std::string& cpf, const std::string& tipoRegistro,
                                                      bool opcional = false);

    // Writers: each returns the records of its type for the declaration, in file order.
    // The header "KI" of the declaration file.
    static ListaRegistros GerarRegistroKI(Declaracao& declaracao);
    // Identification and summaries.
    static ListaRegistros GerarRegistro16(Declaracao& declaracao);
    static ListaRegistros GerarRegistro19(DeclaracaoCompleta& completa);
    static ListaRegistros GerarRegistro20(DeclaracaoCompleta& completa);
    static ListaRegistros GerarRegistro17(DeclaracaoSimplificada& simplificada);
    static ListaRegistros GerarRegistro18(DeclaracaoSimplificada& simplificada);
    // The receipt section HR, DR, R9.
    static ListaRegistros GerarRegistrosRecibo(Declaracao& declaracao);

    // The taxpayer of the declaration; an empty one when the store has none.
    static Contribuinte& ContribuinteDe(Declaracao& declaracao);
};
