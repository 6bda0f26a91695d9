#pragma once
// Delivery-receipt numbers: 12 digits (10 and two check digits) or, in the old form,
// 9 digits (8 and one check digit).

#include <string>

class ClasseNumeroRecibo {
public:
    // ENumeroReciboInvalido when empty, not digits, of another length or with a wrong digit.
    static void Validar(const std::string& texto);
    // Appends the two check digits to a number of at most 10 digits; any other text is
    // returned unchanged.
    static std::string AcrescentarDigitosVerificadores(const std::string& texto);
    // The ten digits with their check digits as shown to the user: "NN.NN.NN.NN.NN-DD"; a text
    // that does not take check digits is returned unchanged.
    static std::string Formatar(const std::string& texto);
    // Digits in pairs separated by ".".
    static std::string EmPares(const std::string& digitos);
};
