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

// Over-aligned types (an explosion's shards are one cache line each) come
// through these: counted alike.
void* operator new(std::size_t size, std::align_val_t alignment)
{
    ++bench::gAllocations;
    bench::gBytes += static_cast<long long>(size);
    const std::size_t align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a whole number of alignments.
    const std::size_t rounded = size == 0 ? align : (size + align - 1) / align * align;
    if (void* memory = std::aligned_alloc(align, rounded))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory, std::align_val_t) noexcept
{
    bench::gFree(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    bench::gFree(memory);
}
