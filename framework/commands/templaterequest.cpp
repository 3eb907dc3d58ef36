/*
 * Sends the template request to the main window and returns the flag lent with it; the flag lives
 * on this stack frame, so it may be written only until sendRequest() returns.
 */
#include "framework/commands/templaterequest.h"

#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkids.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"

namespace veltro {

bool requestTemplate(unsigned productId, brisco::IPelna* object)
{
    bool applied = true;
    auto* request = new CommandParameter({productId, frameworkids::TEMPLATE_APPLY, 0});
    request->setTarget(object);
    request->setParameter(TEMPLATE_ANSWER_KEY, &applied, nullptr);
    mainwindow::sendRequest(frameworkids::TEMPLATE_APPLY, request);
    return applied;
}

}  // namespace veltro
