// One libFuzzer target: built once per reader with QUORVAN_FUZZ_ENTRY naming its entry function.
//
// With QUORVAN_FUZZ_BUDGET_MB set (the spreadsheet targets) and AddressSanitizer's allocator in the
// program, the heap the entry holds at once is measured through the allocator's hooks: an input that
// makes it hold more than the budget fails the run, as a crash would, so that a file the readers' caps
// do not bound is found however it is formed.

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_entries.h"

#if defined(QUORVAN_FUZZ_BUDGET_MB) && defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVAN_FUZZ_HEAP_BUDGET 1
#endif
#endif

#ifdef QUORVAN_FUZZ_HEAP_BUDGET
#include <sanitizer/allocator_interface.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<long long> g_heapLive{0};
std::atomic<long long> g_heapPeak{0};

void OnHeapMalloc(const volatile void*, size_t size) {
    const long long live = g_heapLive.fetch_add(static_cast<long long>(size)) + static_cast<long long>(size);
    long long peak = g_heapPeak.load();
    while (live > peak && !g_heapPeak.compare_exchange_weak(peak, live)) {
    }
}

void OnHeapFree(const volatile void* p) {
    g_heapLive.fetch_sub(static_cast<long long>(__sanitizer_get_allocated_size(const_cast<const void*>(p))));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    __sanitizer_install_malloc_and_free_hooks(OnHeapMalloc, OnHeapFree);
    return 0;
}
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
#ifdef QUORVAN_FUZZ_HEAP_BUDGET
    const long long before = g_heapLive.load();
    g_heapPeak.store(before);
#endif
    quorvan::QUORVAN_FUZZ_ENTRY(data, size);
#ifdef QUORVAN_FUZZ_HEAP_BUDGET
    const long long held = (g_heapPeak.load() - before) >> 20;
    if (held > QUORVAN_FUZZ_BUDGET_MB) {
        std::fprintf(stderr, "heap budget: the input made the reader hold %lld MB at once, over %d MB\n", held,
                     QUORVAN_FUZZ_BUDGET_MB);
        std::abort();
    }
#endif
    return 0;
}
