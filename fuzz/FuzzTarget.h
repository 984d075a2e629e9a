#pragma once

#include <QByteArrayView>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The body of every fuzz target: the bytes go to the reader's check, and a
// broken promise stops the run with what went wrong, so the fuzzer keeps the
// input.
inline int RunFuzzCheck(const std::uint8_t* data, std::size_t size, const char* (*check)(QByteArrayView))
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const char* fault = check(bytes)) {
        std::fprintf(stderr, "%s\n", fault);
        std::abort();
    }
    return 0;
}
