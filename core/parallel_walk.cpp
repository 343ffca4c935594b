// Blocks of the walk shared among threads, kept in order by their place in the output.
#include "core/parallel_walk.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace {

std::atomic<unsigned> threadSetting{0};

// Walks shorter than this stay on one thread: starting threads costs more than they save.
constexpr std::size_t kParallelPoints = 1 << 16;

// The blocks a thread takes at once: enough work (some 16,000 points) that taking it
// costs nothing beside it.
constexpr std::size_t kBlocksPerTask = 32;
constexpr std::size_t kBlock = detail::WalkBlock::kCapacity;

// The one-thread path: the blocks as WalkBlocks forms them, copied into place.
WalkResult WalkHere(const std::vector<double>& c, const WalkPlan& plan, double* xs, double* ys, WalkProgress* progress)
{
    WalkResult result;
    const detail::WalkBound bound = detail::BoundOf(plan.End(), plan.Step());
    detail::WalkBlock block;
    double x = plan.Start();
    do {
        if (progress && progress->cancel.load(std::memory_order_relaxed)) {
            result.cancelled = true;
            return result;
        }
        x = detail::FillWalkBlock(c, x, bound, plan.Step(), block);
        std::memcpy(xs + result.count, block.xs, block.count * sizeof(double));
        std::memcpy(ys + result.count, block.ys, block.count * sizeof(double));
        result.count += block.count;
        if (progress)
            progress->points.fetch_add(block.count, std::memory_order_relaxed);
        if (block.overflow) {
            result.overflow = true;
            return result;
        }
    } while (!block.done);
    return result;
}

// What the threads share: the blocks' starting abscissas as the chain reaches them, and
// what each block turned out to hold.
class SharedWalk {
public:
    SharedWalk(const std::vector<double>& c, const WalkPlan& plan, double* xs, double* ys, WalkProgress* progress)
        : c_(c), bound_(detail::BoundOf(plan.End(), plan.Step())), step_(plan.Step()), xs_(xs), ys_(ys),
          progress_(progress)
    {
        const std::size_t blocks = plan.MaxPoints() / kBlock + 1;
        starts_.resize(blocks);
        counts_.resize(blocks);
        ends_.resize(blocks, 0);
    }

    // The chain, on the calling thread: each block's first abscissa, published as found.
    // The degree-0 polynomial 0 walks the same abscissas as any other and costs nothing
    // to evaluate.
    void FormChain(double start)
    {
        const std::vector<double> zero = {0.0};
        detail::WalkBlock block;
        double x = start;
        std::size_t made = 0;
        for (;;) {
            if (Stopping())
                break;
            starts_[made] = x;
            x = detail::FillWalkBlock(zero, x, bound_, step_, block);
            ++made;
            const bool last = block.done || block.overflow || made == starts_.size();
            if (last || made % kBlocksPerTask == 0)
                Publish(made, last);
            if (last)
                break;
        }
        Publish(made, true);
    }

    // A thread's share: tasks of kBlocksPerTask blocks, taken in order.
    void Work()
    {
        detail::WalkBlock block;
        for (;;) {
            const std::size_t first = nextTask_.fetch_add(kBlocksPerTask);
            std::size_t available = 0;
            if (!WaitFor(first + kBlocksPerTask, available) && available <= first)
                return; // the chain ended before this task
            const std::size_t end = std::min(first + kBlocksPerTask, available);
            for (std::size_t b = first; b < end; ++b) {
                if (Stopping() || b > stopBlock_.load(std::memory_order_relaxed))
                    return;
                detail::FillWalkBlock(c_, starts_[b], bound_, step_, block);
                std::memcpy(xs_ + b * kBlock, block.xs, block.count * sizeof(double));
                std::memcpy(ys_ + b * kBlock, block.ys, block.count * sizeof(double));
                counts_[b] = block.count;
                ends_[b] = block.overflow ? 2 : block.done ? 1 : 0;
                if (block.overflow || block.done)
                    LowerStop(b); // nothing after it counts
                if (progress_)
                    progress_->points.fetch_add(block.count, std::memory_order_relaxed);
            }
        }
    }

    // Once every thread is done: the points in order up to the first block that ends the walk.
    WalkResult Result() const
    {
        WalkResult result;
        if (progress_ && progress_->cancel.load()) {
            result.cancelled = true;
            return result;
        }
        for (std::size_t b = 0; b < published_; ++b) {
            result.count += counts_[b];
            if (ends_[b] != 0) {
                result.overflow = ends_[b] == 2;
                break;
            }
        }
        return result;
    }

private:
    bool Stopping() const { return progress_ && progress_->cancel.load(std::memory_order_relaxed); }

    void Publish(std::size_t made, bool finished)
    {
        {
            const std::lock_guard lock(mutex_);
            published_ = made;
            finished_ = finished;
        }
        ready_.notify_all();
    }

    // Waits until the chain has reached block count, or has ended; false if it ended
    // before. available: the blocks whose starts are known.
    bool WaitFor(std::size_t count, std::size_t& available)
    {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return published_ >= count || finished_ || Stopping(); });
        available = published_;
        return published_ >= count;
    }

    void LowerStop(std::size_t block)
    {
        std::size_t current = stopBlock_.load();
        while (block < current && !stopBlock_.compare_exchange_weak(current, block)) {
        }
    }

    const std::vector<double>& c_;
    const detail::WalkBound bound_;
    const double step_;
    double* const xs_;
    double* const ys_;
    WalkProgress* const progress_;
    std::vector<double> starts_;
    std::vector<std::size_t> counts_;
    std::vector<unsigned char> ends_; // 1: the bound ended the walk in the block, 2: an overflow
    std::atomic<std::size_t> nextTask_{0};
    std::atomic<std::size_t> stopBlock_{static_cast<std::size_t>(-1)};
    std::mutex mutex_;
    std::condition_variable ready_;
    std::size_t published_ = 0;
    bool finished_ = false;
};

} // namespace

unsigned WalkThreads()
{
    const unsigned set = threadSetting.load();
    if (set != 0)
        return set;
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
#if defined(__linux__)
    // The cores this process may run on, which a container or taskset may limit.
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0)
        cores = static_cast<unsigned>(std::max(1, CPU_COUNT(&allowed)));
#endif
    // Where there are many, one is left to the rest of the system: a walk on every one of
    // them was measured slower, its chain (which every block waits for) crowded out. And
    // no more than the chain can feed: it forms an abscissa in about 1.7 ns on one thread,
    // a thread evaluates one in about 8.5, so some five evaluate as fast as it forms them.
    constexpr unsigned kMostThatHelp = 6;
    return std::min(cores > 4 ? cores - 1 : cores, kMostThatHelp);
}

void SetWalkThreads(unsigned threads)
{
    threadSetting.store(threads);
}

WalkResult WalkInto(const std::vector<double>& c, const WalkPlan& plan, double* xs, double* ys, WalkProgress* progress)
{
    const unsigned threads = WalkThreads();
    if (plan.MaxPoints() == 0)
        return {};
    if (threads <= 1 || plan.MaxPoints() < kParallelPoints)
        return WalkHere(c, plan, xs, ys, progress);
    SharedWalk walk(c, plan, xs, ys, progress);
    // The calling thread forms the chain and then evaluates beside the others: one thread
    // a core, so that the chain, which every block waits for, is never crowded out.
    std::vector<std::thread> workers;
    workers.reserve(threads - 1);
    for (unsigned i = 1; i < threads; ++i)
        workers.emplace_back([&walk] { walk.Work(); });
    walk.FormChain(plan.Start());
    walk.Work();
    for (std::thread& worker : workers)
        worker.join();
    return walk.Result();
}
