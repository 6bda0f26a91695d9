#pragma once
// A fixture whose tests run twice: with the file system's flock ("ComFlock") and where the file
// system refuses it ("SemFlock": TravaRecusada from the fixture's making to its end, in the
// children it forks too). Ownership is then read from the process a file names, so a helper
// that stands for a running owner holds its files that way (ProcessoTravando::Modo::Assinar).
//
//   class X : public ComESemFlock<Base> {};
//   TEST_P(X, ...) { ... Flock() ... }
//   INSTANTIATE_TEST_SUITE_P(, X, ComESemFlock<>::Valores(), ComESemFlock<>::Rotulo);

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/apoio/TravaRecusada.h"

// The name of a run with flock or without.
inline std::string NomeFlock(bool flock) { return flock ? "ComFlock" : "SemFlock"; }

template <class Base = ::testing::Test>
class ComESemFlock : public Base, public ::testing::WithParamInterface<bool> {
public:
    static auto Valores() { return ::testing::Values(true, false); }
    static std::string Rotulo(const ::testing::TestParamInfo<bool>& info) { return NomeFlock(info.param); }

protected:
    ComESemFlock()
    {
        if (!Flock()) semFlock_.emplace();
    }
    // Whether the file system locks (the parameter).
    bool Flock() const { return GetParam(); }

private:
    std::optional<TravaRecusada> semFlock_;
};
