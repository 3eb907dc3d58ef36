#include "framework/kernel/commandprogress.h"

#include "framework/kernel/statusbarwithprogress.h"
#include "framework/kernel/veltroextension.h"

namespace veltro::commandprogress {

namespace {
StatusBarWithProgress* bar()
{
    return VeltroExtension::instance().getStatusBar();
}
}  // namespace

void begin(unsigned steps)
{
    if (StatusBarWithProgress* status = bar()) {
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
    if (StatusBarWithProgress* status = bar())
        status->ShowProgress(false);
}

}  // namespace veltro::commandprogress
