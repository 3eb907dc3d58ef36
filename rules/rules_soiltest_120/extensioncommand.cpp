/*
 * Turns a command ID into a new command object for registering or removing an existing hole, a
 * site, a boring or a store folder, and offers that factory under a plain C name as well.
 */
#include "rules/rules_soiltest_120/extensioncommand.h"

#include "framework/kernel/icommand.h"
#include "rules/rules_soiltest_120/registreciver.h"
#include "rules/rules_soiltest_120/removereciver.h"
#include "rules/rules_soiltest_120/rule.h"
#include "rules/rules_soiltest_120/soiltesttypes.h"
#include "rules/rules_soiltest_120/storereciver.h"

namespace rules_soiltest_120 {

// The command is a bare new object, so whoever calls this has to delete it or hand it on.
veltro::ICommand* createExtentionCommand(unsigned commandId)
{
    const veltro::COMMAND_TYPE type{Rule::getInstance()->getProductID(), commandId, 1};
    switch (commandId) {
    case REGIST_EXISTING_HOLE:
        return new BoringARegistCommand(type);
    case REMOVE_EXISTING_HOLE:
        return new BoringARemoveCommand(type);
    case REGIST_SITE:
        return new SiteRegistCommand(type);
    case REMOVE_SITE:
        return new SiteRemoveCommand(type);
    case REGIST_BORING:
        return new BoringRegistCommand(type);
    case REMOVE_BORING:
        return new BoringRemoveCommand(type);
    case REGIST_STORE:
        return new StoreRegistCommand(type);
    case REMOVE_STORE:
        return new StoreRemoveCommand(type);
    default:
        return nullptr;
    }
}

}  // namespace rules_soiltest_120

// C linkage keeps the symbol unmangled, so it can be looked up by its plain name.
extern "C" veltro::ICommand* createExtentionCommand(unsigned commandId)
{
    return rules_soiltest_120::createExtentionCommand(commandId);
}
