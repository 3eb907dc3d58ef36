#include "rules/rules_soiltest_100/filemover.h"

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "rules/rules_soiltest_100/sheetnames.h"
#include "rules/rules_soiltest_100/soiltesttypes.h"

namespace rules_soiltest_100 {

using brisco::IPelna;

FileMover::FileMover(brisco::IRule* rule) : IFileMover(rule) {}

FileMover::~FileMover() = default;

bool FileMover::afterAction(IPelna* moved, IPelna*)
{
    if (!moved || moved->getType().pelnaID != DATASHEET_FILE)
        return true;
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    return renewSheetNamesBelow(hierarchy->getRoot());
}

}  // namespace rules_soiltest_100
