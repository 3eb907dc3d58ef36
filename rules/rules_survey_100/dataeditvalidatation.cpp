/*
 * Carries an edited area number of a location record over to the objects related to it, so that
 * their references keep pointing at the same record. The work is done in the overload that
 * receives the new value; the other one accepts the edit and does nothing. Both answer true in
 * every case, so an edit is not refused here.
 */
#include "rules/rules_survey_100/dataeditvalidatation.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_survey_100/surveycommands.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_100 {

using vanto::DesignCommonFunction;

DataEditValidatation::DataEditValidatation(brisco::IRule* rule) : IDataEditValidatation(rule) {}

DataEditValidatation::~DataEditValidatation() = default;

bool DataEditValidatation::action(brisco::IPelna*, const std::string&, veltro::CommandParameter*)
{
    return true;
}

bool DataEditValidatation::action(brisco::IPelna* object, const std::string& elementName,
                                  const std::string& elementData, veltro::CommandParameter*)
{
    // Edits of other elements or other record types need no follow-up and leave at once.
    if (!object || object->getType().pelnaID != LOCATION_RECORD ||
        elementName != DesignCommonFunction::getXMLSpecialElement(object, AREA_NUMBER) ||
        !object->hasRole(brisco::ROLE_RELATE))
        return true;
    // Works on its own copy of the list, so a change to the relations during the updates would not
    // disturb the loop.
    const brisco::PelnaRelate::RelateList related =
        dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateList();
    // The first related object that names the element names it for all of them.
    std::string target;
    for (brisco::IPelna* other : related) {
        if (target.empty())
            target = DesignCommonFunction::getXMLSpecialElement(other, AREA_REFERENCE);
        updateXmlInProcess(other, target, elementData);
    }
    return true;
}

}  // namespace rules_survey_100
