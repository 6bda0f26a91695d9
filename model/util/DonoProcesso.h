#pragma once
// A running process named so that a later process given the same number is not taken for it:
// its number and its start time (clock ticks after boot, field 22 of /proc/<pid>/stat). Files
// that a change in progress leaves on the disk carry their owner, so that another process
// settles them only once that owner has ended.

#include <string>
#include <string_view>
#include <sys/types.h>

struct DonoProcesso {
    pid_t pid = 0;
    unsigned long long inicio = 0;  // 0 when it could not be read

    // This process.
    static DonoProcesso Proprio();
    // "<pid>.<inicio>", as it goes into file names and contents.
    std::string Texto() const;
    // The owner written by Texto (surrounding blanks ignored); false for anything else.
    static bool Ler(std::string_view texto, DonoProcesso& dono);

    // Whether the process still runs. When that cannot be told (its start time unknown, or the
    // process hidden from this user) while a process of that number exists, it is taken to run.
    bool Executando() const;

    bool operator==(const DonoProcesso&) const = default;
};
