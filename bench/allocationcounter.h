// Counts the heap allocations and bytes of a benchmark program: include it
// in exactly one source file of the program, which then replaces the global
// new and delete.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<long long> gAllocations{0};
inline std::atomic<long long> gBytes{0};
// Through a pointer, so that the compiler does not pair it with new.
inline void (*const volatile gFree)(void*) = std::free;

}  // namespace bench

void* operator new(std::size_t size)
{
    ++bench::gAllocations;
    bench::gBytes += static_cast<long long>(size);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    bench::gFree(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    bench::gFree(memory);
}
