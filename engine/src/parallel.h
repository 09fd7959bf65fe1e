// Decodes a list of files on a few threads while the calling thread takes
// the results in the list's order. Each piece of work writes only its own
// output slot, so the workers share nothing that changes; whatever must
// happen in order (handles, errors, log lines) is done by take on the
// calling thread.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace hgeimpl {

// The threads a list may use: the machine's cores, at most 4, at least 1.
unsigned parallelThreads();

// Calls work(i) for every i below costs.size() on up to parallelThreads()
// worker threads, and take(i) on the calling thread for i = 0, 1, 2... as
// soon as work(i) has returned. costs[i] estimates what work(i) costs: each
// worker gets a fixed share, balanced by them. With one core both run on the
// calling thread in turn. work must not throw.
void forEachInOrder(const std::vector<double>& costs, const std::function<void(size_t)>& work,
                    const std::function<void(size_t)>& take);

}  // namespace hgeimpl
