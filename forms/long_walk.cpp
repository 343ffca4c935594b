// The long walk's thread, its progress, and the estimate that decides which walks are long.
#include "forms/long_walk.h"

#include <QMetaObject>

#include <algorithm>
#include <atomic>

namespace {

std::atomic<double> longSetting{0};

// Measured on AVX-512 (see the README's benchmarks): a degree-7 point costs about 8.5 ns
// on one thread, the abscissas' chain about 1.7 ns whatever the threads, and fresh memory
// about 2 ns a point to touch.
constexpr double kEvaluationSeconds = 8.5e-9;
constexpr double kChainSeconds = 1.7e-9;
constexpr double kTouchSeconds = 2e-9;
constexpr double kLongSeconds = 0.5;

} // namespace

double LongWalkPoints()
{
    const double set = longSetting.load();
    if (set > 0)
        return set;
    const double perPoint = std::max(kEvaluationSeconds / WalkThreads(), kChainSeconds) + kTouchSeconds;
    return kLongSeconds / perPoint;
}

void SetLongWalkPoints(double points)
{
    longSetting.store(points);
}

LongWalk::LongWalk(std::vector<double> coefficients, const WalkPlan& plan, QObject* parent)
    : QObject(parent), plan_(plan), points_(std::make_unique<PointStore>())
{
    const PointStore::Room room = points_->RoomFor(plan.MaxPoints());
    thread_ = std::thread([this, c = std::move(coefficients), room] {
        result_ = WalkInto(c, plan_, room.x, room.y, &progress_);
        QMetaObject::invokeMethod(this, &LongWalk::Finished, Qt::QueuedConnection);
    });
}

LongWalk::~LongWalk()
{
    progress_.cancel = true;
    if (thread_.joinable())
        thread_.join();
}

double LongWalk::Share() const
{
    const double made = static_cast<double>(progress_.points.load(std::memory_order_relaxed));
    return plan_.MaxPoints() == 0 ? 1 : std::min(1.0, made / static_cast<double>(plan_.MaxPoints()));
}

void LongWalk::Cancel()
{
    cancelAsked_ = true;
    progress_.cancel = true;
}
