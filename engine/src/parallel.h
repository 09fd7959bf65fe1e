// Runs independent pieces of work on a few threads at once. Each piece
// writes only its own output slot, so the threads share nothing that
// changes; whatever must happen in order (handles, errors, log lines) is done
// by the caller afterwards.
#pragma once

#include <cstddef>
#include <functional>

namespace hgeimpl {

// The threads a batch may use: the machine's cores, at most 4, at least 1.
unsigned parallelThreads();

// Calls work(i) for every i below count, on up to parallelThreads() threads
// (the calling thread among them), and returns when all are done. work must
// not throw.
void forEachParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace hgeimpl
