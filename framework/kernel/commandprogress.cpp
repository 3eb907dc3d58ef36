#include "framework/kernel/commandprogress.h"

#include "framework/kernel/statusbarwithprogress.h"
#include "framework/kernel/veltroextension.h"

namespace veltro::commandprogress {

namespace {
StatusBarWithProgress* bar()
{
    return VeltroExtension::instance().getStatusBar();
}

// The batches living now (they are made and ended on the user-interface thread).
int batches = 0;
}  // namespace

Batch::Batch()
{
    ++batches;
}

Batch::~Batch()
{
    if (--batches == 0)
        hide();
}

void begin(unsigned steps)
{
    if (StatusBarWithProgress* status = bar()) {
        if (batches > 0 && status->isProgressShown())
            return;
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
    int lower = 0;
    int upper = 0;
    status->getProgressRange(lower, upper);
    if (status->getProgressPos() < upper)
        status->stepProgress();
}

void hide()
{
    if (batches > 0)
        return;
    if (StatusBarWithProgress* status = bar())
        status->ShowProgress(false);
}

}  // namespace veltro::commandprogress
