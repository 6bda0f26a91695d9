#pragma once
// The application-wide rule for number and date text: the program writes and reads them
// in the Brazilian form through its own formatters (TFormatoNumerico here, Formatador and
// TClasseStr in the model), never through the process locale.
//
// QCoreApplication's constructor switches the C library to the user's locale; Aplicar(),
// called right after the QApplication exists, puts the numeric category back to "C" so
// that snprintf/strtod inside the model keep "." and no grouping, and makes Qt's own
// default locale Brazilian Portuguese for whatever Qt itself writes.

class TRegraLocalidade {
public:
    static void Aplicar();
};
