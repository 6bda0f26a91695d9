#pragma once
// The importers behind the import screens of the statements filled only by import, installed
// by the program at start-up: kind 0, the capital-gains program's export file; kind 1, the
// foreign-currency program's export file.

void InstalarImportadoresExtrato();
