#include "rules/rules_soiltest_100/rule.h"

#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "framework/kernel/commandutils.h"
#include "rules/rules_soiltest_100/soiltesttypes.h"
#include "rules/skeleton/ruleentry.h"

PELNA_RULE_MODULE(rules_soiltest_100::Rule)

namespace rules_soiltest_100 {

namespace {

constexpr unsigned FOLDER_COMMANDS[] = {REGIST_EXISTING_HOLE, REMOVE_EXISTING_HOLE, REGIST_SITE,
                                        REMOVE_SITE,          REGIST_BORING,        REMOVE_BORING};

}  // namespace

bool Rule::load()
{
    auto* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    for (unsigned id : FOLDER_COMMANDS)
        utils->setExtensionCommand({id, getModuleHandle(), true});
    return true;
}

// The commands go too: the command utilities must never build them through a module that has gone.
bool Rule::unload()
{
    if (auto* utils = dynamic_cast<veltro::CommandUtils*>(brisco::CoreMain::getManager(
            {brisco::CoreMain::getActiveProductID(), veltro::CommandUtils::MANAGER_ID}))) {
        for (unsigned id : FOLDER_COMMANDS)
            utils->removeExtensionCommand({id, getModuleHandle(), true});
    }
    return true;
}

}  // namespace rules_soiltest_100
