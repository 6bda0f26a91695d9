/*
 * Checks that a folder exists and grants this process write and search access.
 */
#include "model/util/DiscoUtil.h"

#include <filesystem>
#include <unistd.h>

bool DiscoUtil::ExisteDisco(const std::string& pasta)
{
    std::error_code erro;
    return !pasta.empty() && std::filesystem::is_directory(pasta, erro) &&
           ::access(pasta.c_str(), W_OK | X_OK) == 0;
}
