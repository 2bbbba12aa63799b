// Loaded with LD_PRELOAD into a program that saves files: the program is killed (SIGKILL) at
// the moment it renames a file onto the name that TASKWICK_KILL_AT_RENAME gives (the last part
// of the new path), as a crash at that very moment ends it. Every other rename goes through.
#include <dlfcn.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool IsTarget(const char* to)
{
    const char* name = std::getenv("TASKWICK_KILL_AT_RENAME");
    if (name == nullptr || *name == '\0' || to == nullptr)
        return false;
    const char* slash = std::strrchr(to, '/');
    return std::strcmp(slash != nullptr ? slash + 1 : to, name) == 0;
}

template <typename Fn> Fn Next(const char* symbol)
{
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, symbol));
}

} // namespace

extern "C" int rename(const char* from, const char* to)
{
    if (IsTarget(to))
        std::raise(SIGKILL);
    static const auto next = Next<int (*)(const char*, const char*)>("rename");
    return next(from, to);
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to)
{
    if (IsTarget(to))
        std::raise(SIGKILL);
    static const auto next = Next<int (*)(int, const char*, int, const char*)>("renameat");
    return next(fromFolder, from, toFolder, to);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags)
{
    if (IsTarget(to))
        std::raise(SIGKILL);
    static const auto next = Next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    return next(fromFolder, from, toFolder, to, flags);
}
