#pragma once
// Waits until the file's last change lies a whole tick of the file-time clock in the past, so a
// document read from it may remember it as unchanged (DocumentoXML::MesmoArquivo).

#include <algorithm>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <time.h>

inline void EsperarArquivoAntigo(const std::string& caminho)
{
    const auto ns = [](const timespec& t) { return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec; };
    struct stat estado;
    if (::stat(caminho.c_str(), &estado) != 0) return;
    timespec passo{};
    ::clock_getres(CLOCK_REALTIME_COARSE, &passo);
    const long long ultima = std::max(ns(estado.st_mtim), ns(estado.st_ctim)) + ns(passo);
    for (timespec agora{}; ::clock_gettime(CLOCK_REALTIME_COARSE, &agora) == 0 && ns(agora) <= ultima;)
        std::this_thread::yield();
}
