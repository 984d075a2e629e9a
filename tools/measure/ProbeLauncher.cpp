#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include <unistd.h>

// Starts a program for the start-up measure with its launch time in
// QOR_PROBE_LAUNCHED_NS, the CLOCK_MONOTONIC nanoseconds read just before the
// exec, so the figure holds the program's own start and nothing of a helper's.
//   qor_probe_launcher PROGRAM [ARGUMENTS...]
int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::string launched = std::to_string(static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
    if (setenv("QOR_PROBE_LAUNCHED_NS", launched.c_str(), 1) != 0) {
        std::perror("setenv");
        return 127;
    }
    execv(argv[1], argv + 1);
    std::fprintf(stderr, "%s: cannot start %s: %s\n", argv[0], argv[1], std::strerror(errno));
    return 127;
}
