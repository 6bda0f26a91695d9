#pragma once
// A declaration's stored state kept aside while a change that must be all or nothing replaces
// it (a restore, last year's import over it). The store makes it (IRepositorioDeclaracao::
// Guardar); the change ends with exactly one of Confirmar or Repor. Should the program stop
// before that, the next start puts the kept state back.

class IGuardaDeclaracao {
public:
    virtual ~IGuardaDeclaracao() = default;

    // The change succeeded. One step makes it final: from then on the kept state is never put
    // back, even when dropping its files fails (that is only logged).
    virtual void Confirmar() = 0;
    // The change failed: whatever the store now holds for the declaration goes and the kept
    // state comes back (a declaration that did not exist is gone again).
    virtual void Repor() = 0;
};
