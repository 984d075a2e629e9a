/*
 * Hands each fuzz input and the slot-file round-trip check to RunFuzzCheck.
 */
#include "fuzz/FuzzTarget.h"
#include "fuzz/SavedCampaignReaderCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return RunFuzzCheck(data, size, CheckSavedCampaignReader);
}
