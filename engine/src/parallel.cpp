#include "parallel.h"

#include <algorithm>
#include <future>
#include <numeric>
#include <thread>

namespace hgeimpl {

unsigned parallelThreads() {
    // hardware_concurrency may say 0 when it cannot tell.
    return std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
}

namespace {

// The pieces of each worker: the costliest first, each to the worker with
// the least so far; within a share in the list's order, so that the first
// results come early.
std::vector<std::vector<size_t>> shareOut(const std::vector<double>& costs, size_t workers) {
    std::vector<size_t> byCost(costs.size());
    std::iota(byCost.begin(), byCost.end(), size_t(0));
    std::sort(byCost.begin(), byCost.end(), [&](size_t a, size_t b) {
        return costs[a] != costs[b] ? costs[a] > costs[b] : a < b;
    });
    std::vector<std::vector<size_t>> shares(workers);
    std::vector<double> load(workers, 0.0);
    for (size_t piece : byCost) {
        const size_t least = size_t(std::min_element(load.begin(), load.end()) - load.begin());
        shares[least].push_back(piece);
        load[least] += costs[piece];
    }
    for (std::vector<size_t>& share : shares) std::sort(share.begin(), share.end());
    return shares;
}

// Joins the workers however the caller's loop ends.
struct Joiner {
    std::vector<std::thread>& threads;
    ~Joiner() {
        for (std::thread& thread : threads)
            if (thread.joinable()) thread.join();
    }
};

}  // namespace

void forEachInOrder(const std::vector<double>& costs, const std::function<void(size_t)>& work,
                    const std::function<void(size_t)>& take) {
    const size_t count = costs.size();
    const size_t workers = std::min<size_t>(parallelThreads(), count);
    if (workers <= 1) {
        for (size_t i = 0; i < count; ++i) {
            work(i);
            take(i);
        }
        return;
    }
    const std::vector<std::vector<size_t>> shares = shareOut(costs, workers);
    // One promise per piece, kept by the worker that does it: the only
    // thing a worker hands over.
    std::vector<std::promise<void>> done(count);
    std::vector<std::future<void>> ready;
    ready.reserve(count);
    for (std::promise<void>& promise : done) ready.push_back(promise.get_future());

    std::vector<std::thread> threads;
    threads.reserve(workers);
    {
        Joiner joiner{threads};
        for (const std::vector<size_t>& share : shares) {
            threads.emplace_back([&work, &done, &share] {
                for (size_t piece : share) {
                    work(piece);
                    done[piece].set_value();
                }
            });
        }
        for (size_t i = 0; i < count; ++i) {
            ready[i].wait();
            take(i);
        }
    }
}

}  // namespace hgeimpl
