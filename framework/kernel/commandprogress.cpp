#include "framework/kernel/commandprogress.h"

#include <atomic>

#include "framework/kernel/statusbarwithprogress.h"
#include "framework/kernel/veltroextension.h"

namespace veltro::commandprogress {

namespace {
StatusBarWithProgress* bar()
{
    return VeltroExtension::instance().getStatusBar();
}

// The batches living now (they are made and ended on the user-interface thread; the commands of
// other threads may ask for the number).
std::atomic<int> batches{0};
std::atomic<unsigned long long> batchesMade{0};
std::atomic<unsigned long long> outermost{0};
// The batch whose bar has reached its upper end: while a batch lives only this file moves the bar
// and its range stays, so the batch's further steps would show nothing new.
std::atomic<unsigned long long> fullBatch{0};
}  // namespace

Batch::Batch()
{
    if (batches++ == 0)
        outermost = ++batchesMade;
}

Batch::~Batch()
{
    if (--batches == 0) {
        outermost = 0;
        hide();
    }
}

unsigned long long batchNumber()
{
    return outermost;
}

void begin(unsigned steps)
{
    if (StatusBarWithProgress* status = bar()) {
        if (batches > 0 && status->isProgressShown())
            return;
        fullBatch = 0;
        status->setProgressRange(0, static_cast<int>(steps) + 1);
        status->setProgressStep(1);
        status->ShowProgress(true);
    }
}

void step()
{
    StatusBarWithProgress* status = bar();
    if (!status || !status->isProgressShown())
        return;
    const unsigned long long batch = outermost;
    if (batch != 0 && fullBatch == batch)
        return;
    int lower = 0;
    int upper = 0;
    status->getProgressRange(lower, upper);
    if (status->getProgressPos() < upper)
        status->stepProgress();
    else if (batch != 0)
        fullBatch = batch;
}

void hide()
{
    if (batches > 0)
        return;
    if (StatusBarWithProgress* status = bar())
        status->ShowProgress(false);
}

}  // namespace veltro::commandprogress
