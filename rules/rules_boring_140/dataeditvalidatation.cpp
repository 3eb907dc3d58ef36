#include "rules/rules_boring_140/dataeditvalidatation.h"

#include <memory>

#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandstate.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/mement.h"
#include "interfaces/designbase/designcommonfunction.h"
#include "rules/rules_boring_100/boringtypes.h"
#include "rules/rules_boring_140/commondata.h"

namespace rules_boring_140 {

using brisco::IPelna;
using vanto::DesignCommonFunction;

namespace {

constexpr unsigned XML_UPDATE = 32771;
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

void updateNested(IPelna* target, const std::string& element, const std::string& value)
{
    auto* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    if (!utils)
        throw brisco::PelnaCoreException();
    std::unique_ptr<veltro::ICommand> command(utils->createCommand(XML_UPDATE));
    if (!command)
        throw brisco::PelnaCoreException();
    auto* bag = new veltro::CommandParameter(command->getType());
    command->setParameter(bag);
    bag->setTarget(new unsigned(target->getID()));
    bag->setParameter("ElementName", new std::string(element), nullptr);
    bag->setParameter("ElementData", new std::string(value), nullptr);
    if (!utils->inProcessCommand(command.get()))
        return;
    veltro::ICommand* edit = veltro::CommandState::getInstance().getRunning();
    if (edit && edit != command.get() && edit->getMement() && command->getMement())
        edit->getMement()->transmit(*command->getMement());
}

}  // namespace

DataEditValidatation::DataEditValidatation(brisco::IRule* rule) : IDataEditValidatation(rule) {}

DataEditValidatation::~DataEditValidatation() = default;

bool DataEditValidatation::action(IPelna*, const std::string&, veltro::CommandParameter*)
{
    return true;
}

bool DataEditValidatation::action(IPelna* object, const std::string& elementName, const std::string& elementData,
                                  veltro::CommandParameter*)
{
    if (!object || object->getType().pelnaID != rules_boring_100::BED_FILE)
        return true;
    for (unsigned id : COMMON_DATA) {
        if (DesignCommonFunction::getXMLSpecialElement(object, id) != elementName)
            continue;
        IPelna* folder = folderOf(object);
        if (!folder)
            return true;
        const std::string element = DesignCommonFunction::getXMLSpecialElement(folder, id);
        if (!element.empty() && DesignCommonFunction::getXMLSpecialData(folder, id) != elementData)
            updateNested(folder, element, elementData);
        return true;
    }
    return true;
}

}  // namespace rules_boring_140
