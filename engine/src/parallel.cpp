#include "parallel.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace hgeimpl {

unsigned parallelThreads() {
    // hardware_concurrency may say 0 when it cannot tell.
    return std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
}

void forEachParallel(size_t count, const std::function<void(size_t)>& work) {
    const size_t threads = std::min<size_t>(parallelThreads(), count);
    // Thread k takes the pieces k, k + threads, k + 2 * threads...: no counter
    // to share, and large files listed together still spread across threads.
    const auto share = [&](size_t first) {
        for (size_t i = first; i < count; i += threads) work(i);
    };
    if (threads <= 1) {
        for (size_t i = 0; i < count; ++i) work(i);
        return;
    }
    std::vector<std::thread> helpers;
    helpers.reserve(threads - 1);
    for (size_t k = 1; k < threads; ++k) helpers.emplace_back(share, k);
    share(0);
    for (std::thread& helper : helpers) helper.join();
}

}  // namespace hgeimpl
