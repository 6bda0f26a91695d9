#pragma once
// What an interrupted or half-failed write of the program leaves in a folder it writes files
// to: the write probe's empty "TEste.tst" (or "TEste.tst.<suffix>"), and the "<file>.novo" and
// "<file>[.novo].tmp<owner>-<n>" of a declaration, backup or receipt file. They are removed the
// next time the program writes there, except a ".novo" or a temporary file still held by its
// writer (another program's write in progress, or this one's: see ArquivoAtomico::TipoTemporario;
// where the file system refuses flock, a ".novo" names no writer and only this program's own
// recording keeps it); any other file (".BAK", ".DEC", ".DBK", ".REC", the user's) is never
// touched. A removal that fails, and a folder that cannot be read, are logged.

#include <string>

class SobrasGravacao {
public:
    static bool EhSobra(const std::string& nome);
    // Removes the leftovers found directly in the folder; the number removed.
    static int Remover(const std::string& pasta);
};
