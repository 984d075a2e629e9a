#pragma once

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

// Set-up for the forked child of a death test (EXPECT_EXIT), so that it can
// meet a full disk or a hanging file without root and without taking the
// test run with it.

// Files of this process may grow to at most `bytes`: a write past that fails
// with EFBIG, as on a full disk, rather than killing the process.
inline void LimitFileSize(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

// A child still running after `seconds` (waiting on a FIFO, say) is ended by
// SIGALRM, which fails the death test instead of hanging the run.
inline void EndIfHung(unsigned seconds = 10)
{
    alarm(seconds);
}
