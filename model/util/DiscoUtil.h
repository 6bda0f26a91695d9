#pragma once
// Whether a target for recorded files is usable.

#include <string>

class DiscoUtil {
public:
    // On this system a "drive" is a folder: it counts as holding a disk when the folder
    // exists and this process may create files in it.
    static bool ExisteDisco(const std::string& pasta);
};
