// A walk long enough that the user would wait for it: made on other threads while the windows stay responsive, and stoppable.
#pragma once

#include <QObject>

#include <memory>
#include <thread>
#include <vector>

#include "core/parallel_walk.h"
#include "core/sampling.h"
#include "platform/tee/point_store.h"

// Walks of more points than this take the long way: about half a second of work on the
// cores this machine gives a walk (the rate measured, with the first touch of fresh
// memory). Unless set: a setting for the tests (0 goes back to the estimate).
double LongWalkPoints();
void SetLongWalkPoints(double points);

// The points go into storage of the walk's own, so that the plot on view stays as it
// was until the walk is done, and stays for good if it is cancelled.
class LongWalk : public QObject {
    Q_OBJECT
public:
    LongWalk(std::vector<double> coefficients, const WalkPlan& plan, QObject* parent = nullptr);
    // Stops a walk still running and waits for its threads.
    ~LongWalk() override;

    // The share of the points made, 0 to 1.
    double Share() const;
    // Stops the walk; once asked, its points are not taken even where it got to its end.
    void Cancel();
    bool CancelAsked() const { return cancelAsked_; }

    // Once Finished: what the walk made (WalkResult::cancelled if it was stopped) and the
    // points themselves, to be taken into a series.
    const WalkResult& Result() const { return result_; }
    PointStore& Points() { return *points_; }

signals:
    // On the thread that made the walk, once its threads are done.
    void Finished();

private:
    WalkPlan plan_;
    WalkProgress progress_;
    std::unique_ptr<PointStore> points_;
    WalkResult result_;
    bool cancelAsked_ = false;
    std::thread thread_;
};
