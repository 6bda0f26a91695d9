#pragma once
// A running process named so that a later process given the same number is not taken for it:
// its number and its start time (clock ticks after boot, field 22 of /proc/<pid>/stat). Files
// that a change in progress leaves on the disk carry their owner, so that another process
// settles them only once that owner has ended. Numbers mean something only in one PID
// namespace (a sandbox has its own): an owner of another namespace is named with it. A process
// outside it cannot tell whether that owner has ended, except that it has once its namespace has
// (a sandbox of this machine that ended), which the host's namespace can tell. A process that
// cannot read its own namespace (/proc missing or covered) cannot tell any owner's end, and names
// its own namespace as unknown, an owner whose end no reader can tell either.

#include <string>
#include <string_view>
#include <sys/types.h>

struct DonoProcesso {
    pid_t pid = 0;
    unsigned long long inicio = 0;  // 0 when it could not be read
    unsigned long long espaco = 0;  // its PID namespace; 0 for the first one (the host's)

    // The namespace of a process that could not read its own. Written as the host's own number,
    // which a process that reads its namespace never writes (the host's is written as none), and
    // which older readers, too, take for a namespace whose end cannot be told.
    static constexpr unsigned long long kEspacoDesconhecido = 0xEFFFFFFCULL;

    // This process.
    static DonoProcesso Proprio();
    // "<pid>.<inicio>", or "<pid>.<inicio>.<espaco>" in another namespace (or an unknown one), as
    // it goes into file names and contents.
    std::string Texto() const;
    // The owner written by Texto (surrounding blanks ignored); false for anything else.
    static bool Ler(std::string_view texto, DonoProcesso& dono);

    // Whether the process still runs. When that cannot be told (its start time unknown, or the
    // process hidden from this user) while a process of that number exists, it is taken to run;
    // so is a process of another PID namespace than this one's, or of an unknown one, or any when
    // this process's /proc shows another namespace or none, unless its namespace has ended.
    bool Executando() const;
    // Whether this process can tell if it runs: it names no process, or one of this PID namespace
    // while this process's /proc is that namespace's own, or one of a namespace that has ended
    // (no process of this machine is in it any longer: told only from the host's namespace, see
    // ChamadasSistema for the reads of /proc). Otherwise whether it has ended cannot be told from
    // here: never for an owner of an unknown namespace, nor for any owner when this process could
    // not read its own.
    bool Visivel() const;

    bool operator==(const DonoProcesso&) const = default;

private:
    // Of this PID namespace, seen through its own /proc: its number names it here.
    bool DesteEspaco() const;
};
