/*
 * Finds the file-register operator that governs an object and runs one of its three hooks on that
 * same object, keeping the operator only for the length of the call.
 */
#include "framework/commands/fileregisterhook.h"

#include <memory>

#include "core/rules/ifileregister.h"
#include "core/rules/rulesfactory.h"
#include "framework/commands/guidelinelookup.h"

namespace veltro {

bool callFileRegisterHook(unsigned productId, brisco::IPelna* start, FileRegisterHook hook, CommandParameter* bag)
{
    // A caller whose id lookup found nothing may pass the null straight on.
    if (!start)
        return false;
    std::unique_ptr<brisco::IFileRegister> hooks(GuidelineLookup(productId).findOperator<brisco::IFileRegister>(
        start, &brisco::RulesFactory::createFileRegister));
    if (!hooks)
        return false;
    switch (hook) {
    case FileRegisterHook::BEFORE: return hooks->beforeAction(start, bag);
    case FileRegisterHook::ACTION: return hooks->action(start, bag);
    case FileRegisterHook::AFTER: return hooks->afterAction(start, bag);
    }
    return false;
}

}  // namespace veltro
