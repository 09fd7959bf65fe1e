// One libFuzzer target; ZARVO_FUZZ_TARGET names its entry in entries.h.
#include "entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::ZARVO_FUZZ_TARGET(data, size);
}
