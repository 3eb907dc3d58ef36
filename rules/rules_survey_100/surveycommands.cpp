/*
 * Runs the XML update and the file removal as in-process commands. Each function packs the target
 * and its values into a parameter bag, which bagFor addresses by active product and command id,
 * hands the bag to the design command utilities and passes their answer back.
 */
#include "rules/rules_survey_100/surveycommands.h"

#include "core/runtime/coremain.h"
#include "design/designcommandfunction.h"
#include "framework/kernel/commandparameter.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_100 {

namespace {

veltro::CommandParameter* bagFor(unsigned commandId, brisco::IPelna* target)
{
    auto* bag = new veltro::CommandParameter({brisco::CoreMain::getActiveProductID(), commandId, 1});
    bag->setTarget(target);
    return bag;
}

}  // namespace

bool updateXmlInProcess(brisco::IPelna* target, const std::string& element, const std::string& data, bool asItIs)
{
    veltro::CommandParameter* bag = bagFor(XML_UPDATE_COMMAND, target);
    bag->setParameter("ElementName", new std::string(element), nullptr);
    bag->setParameter("ElementData", new std::string(data), nullptr);
    // The flag is added only when it is set; an ordinary update carries no such parameter.
    if (asItIs)
        bag->setParameter("GeneralBool", new bool(true), nullptr);
    return tarnel::DesignCommandFunction::inProcess_updateXmlData(bag);
}

bool removeFileInProcess(brisco::IPelna* target)
{
    return tarnel::DesignCommandFunction::inProcess_removeFile(bagFor(FILE_REMOVE_COMMAND, target));
}

}  // namespace rules_survey_100
