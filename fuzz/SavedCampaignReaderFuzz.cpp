#include "fuzz/SavedCampaignReaderCheck.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const char* fault = CheckSavedCampaignReaders(bytes)) {
        std::fprintf(stderr, "%s\n", fault);
        std::abort();
    }
    return 0;
}
