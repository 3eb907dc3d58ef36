#include "rules/rules_soiltest_100/fileregister.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/treenode.h"
#include "framework/commands/restoredfile.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "rules/rules_soiltest_100/sheetnames.h"
#include "rules/rules_soiltest_100/soiltesttypes.h"

namespace rules_soiltest_100 {

FileRegister::FileRegister(brisco::IRule* rule) : IFileRegister(rule) {}

FileRegister::~FileRegister() = default;

bool FileRegister::afterAction(brisco::IPelna* object, veltro::CommandParameter* parameter)
{
    if (!object || object->getType().pelnaID != DATASHEET_FILE || veltro::isRestoring(parameter))
        return true;
    const bool* reading = parameter ? veltro::getFirstParameter<bool>(parameter, "ReadImage") : nullptr;
    if (reading && *reading)
        return true;
    brisco::TreeNode* node = object->getTreeMainRef();
    return !node || !node->getParentNode() || renewSheetNamesBelow(node->getParentNode());
}

}  // namespace rules_soiltest_100
