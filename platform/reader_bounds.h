#pragma once
// The resource bounds of the separate reader programs, which run a third-party library over a file that
// may be damaged: a damaged file can make the library loop or allocate without end, and the bounds end
// the run instead, which the caller reports as a damaged file.
//
// AddressSanitizer reserves terabytes of private address space for its shadow memory before `main`
// runs, so neither an address-space nor a data-segment bound leaves it room to map anything. A build
// with it therefore bounds the heap through the sanitizer's allocator: an allocation beyond the bound
// fails as it would against the address-space bound, and a resident set beyond it ends the run.
//
// Use, in the reader's main file: `QUORVAN_READER_HEAP_BOUND(2048)` at namespace scope (megabytes; a
// literal), and `quorvan::BoundReaderResources(seconds, bytes)` first thing in `main`.

#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
#define QUORVAN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVAN_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef QUORVAN_ADDRESS_SANITIZER
// The sanitizer runtime reads these defaults at start; ASAN_OPTIONS given at run time still win.
#define QUORVAN_READER_HEAP_BOUND(megabytes)                                    \
    extern "C" const char* __asan_default_options() {                           \
        return "allocator_may_return_null=1:max_allocation_size_mb=" #megabytes \
               ":hard_rss_limit_mb=" #megabytes;                                \
    }
#else
#define QUORVAN_READER_HEAP_BOUND(megabytes)
#endif

namespace quorvan {

// Bounds the processor time and, unless the sanitizer bounds the heap, the address space.
inline void BoundReaderResources(rlim_t cpuSeconds, rlim_t addressSpaceBytes) {
    const rlimit cpu{cpuSeconds, cpuSeconds};
    setrlimit(RLIMIT_CPU, &cpu);
#ifndef QUORVAN_ADDRESS_SANITIZER
    const rlimit memory{addressSpaceBytes, addressSpaceBytes};
    setrlimit(RLIMIT_AS, &memory);
#else
    static_cast<void>(addressSpaceBytes);
#endif
}

}  // namespace quorvan
