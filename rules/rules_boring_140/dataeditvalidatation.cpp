#include "rules/rules_boring_140/dataeditvalidatation.h"

#include <memory>

#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/frameworkids.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_boring_100/boringtypes.h"
#include "rules/rules_boring_140/commondata.h"

namespace rules_boring_140 {

using brisco::IPelna;
using vanto::DesignCommonFunction;

namespace {

constexpr unsigned DATASHEET_FOLDER = 5018;

// The data-sheet folder the boring data file is related to; null when it has none.
IPelna* folderOf(IPelna* bed)
{
    if (!bed->hasRole(brisco::ROLE_RELATE))
        return nullptr;
    brisco::PelnaRelate::RelateList related;
    dynamic_cast<brisco::PelnaRelate&>(bed->getRole(brisco::ROLE_RELATE)).getRelateByPelnaID(DATASHEET_FOLDER, related);
    return related.empty() ? nullptr : related.front();
}

}  // namespace

DataEditValidatation::DataEditValidatation(brisco::IRule* rule) : IDataEditValidatation(rule) {}

DataEditValidatation::~DataEditValidatation() = default;

bool DataEditValidatation::action(IPelna* object, const std::string& elementName, const std::string& elementData,
                                  veltro::CommandParameter* parameter)
{
    if (!object || object->getType().pelnaID != rules_boring_100::BED_FILE)
        return true;
    // An undo replays the boring's old value: the folder's own record of the edit below gives the
    // folder back the value it held, which may have differed from the boring's.
    if (const bool* replay = veltro::getFirstParameter<bool>(parameter, "GeneralBool"); replay && *replay)
        return true;
    for (unsigned id : COMMON_DATA) {
        if (DesignCommonFunction::getXMLSpecialElement(object, id) != elementName)
            continue;
        IPelna* folder = folderOf(object);
        if (!folder)
            return true;
        const std::string element = DesignCommonFunction::getXMLSpecialElement(folder, id);
        if (element.empty() || !folder->hasRole(brisco::ROLE_XMLDATA))
            return true;
        // The folder follows as an edit of its own inside the boring's, whose undo takes both back.
        auto* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
        std::unique_ptr<veltro::ICommand> follow(utils->createCommand(frameworkids::XML_UPDATE));
        if (!follow)
            return false;
        follow->setParameter(new veltro::CommandParameter(follow->getType()));
        follow->getParameter()->setTarget(new unsigned(folder->getID()));
        follow->getParameter()->setParameter("ElementName", new std::string(element), nullptr);
        follow->getParameter()->setParameter("ElementData", new std::string(elementData), nullptr);
        return utils->runNested(follow.get());
    }
    return true;
}

}  // namespace rules_boring_140
