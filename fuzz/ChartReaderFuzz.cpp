/*
 * libFuzzer entry point: every input goes through CheckChartReader, and a broken rule aborts the
 * run.
 */
#include "fuzz/ChartReaderCheck.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return RunFuzzCheck(data, size, CheckChartReader);
}
