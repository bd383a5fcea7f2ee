// One libFuzzer target: built once per reader with QUORVAN_FUZZ_ENTRY naming its entry function.

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quorvan::QUORVAN_FUZZ_ENTRY(data, size);
    return 0;
}
