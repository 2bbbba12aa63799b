// A full disk for the process, as a file-size limit makes every write past one byte fail; the
// signal such a write raises is ignored meanwhile, so the write returns its error instead.
#pragma once

#include <csignal>
#include <sys/resource.h>

class FullDisk
{
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &FOld);
        rlimit tight = FOld;
        tight.rlim_cur = 1;
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FOldHandler);
    }

private:
    rlimit FOld{};
    void (*FOldHandler)(int) = SIG_DFL;
};
