#pragma once
// Cursor over the representations abroad.

#include "model/tabelas/IIteratorCursor.h"

class Representacao;

using IIteratorRepresentacao = IIteratorCursor<Representacao>;
using ListaRepresentacoes = IIteratorRepresentacao::Lista;
