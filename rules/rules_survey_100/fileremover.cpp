#include "rules/rules_survey_100/fileremover.h"

#include <cstdlib>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "interfaces/designbase/designcommonfunction.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_100 {

using brisco::IPelna;
using vanto::DesignCommonFunction;

FileRemover::FileRemover(brisco::IRule* rule) : SurveyFileRemover(rule) {}

FileRemover::~FileRemover() = default;

bool FileRemover::action(IPelna*, veltro::CommandParameter*)
{
    return true;
}

bool FileRemover::ActionEx(std::list<IPelna*>&, unsigned, veltro::CommandParameter*)
{
    return true;
}

bool FileRemover::beforeAction(IPelna* object, veltro::CommandParameter* parameter)
{
    if (!setNextObjectID(parameter, object))
        return false;
    return unRelateSaikubun(object, parameter);
}

bool FileRemover::afterAction(IPelna*, unsigned, veltro::CommandParameter* parameter)
{
    if (!updateSokuryoAreaCount())
        return false;
    return renumber(parameter);
}

bool FileRemover::setNextObjectID(veltro::CommandParameter* parameter, IPelna* object)
{
    unsigned next = 0;
    const std::vector<IPelna*> records = surveyObjectsOf(LOCATION_RECORD);
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i]->getID() == object->getID()) {
            if (i + 1 < records.size())
                next = records[i + 1]->getID();
            break;
        }
    }
    parameter->setParameter("ObjectID", new unsigned(next), nullptr);
    return true;
}

bool FileRemover::unRelateSaikubun(IPelna* object, veltro::CommandParameter*)
{
    if (!object->hasRole(brisco::ROLE_RELATE))
        return true;
    const brisco::PelnaRelate::RelateList related =
        dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateList();
    // The edits run inside the removal, so its undo brings the references back.
    for (IPelna* other : related)
        xmlDataUpdate(other, DesignCommonFunction::getXMLSpecialElement(other, AREA_REFERENCE), "");
    return true;
}

bool FileRemover::getReNumberIPelnaList(veltro::CommandParameter* parameter, std::list<IPelna*>& list)
{
    try {
        const unsigned* id = veltro::getFirstParameter<unsigned>(parameter, "ObjectID");
        if (!id)
            return false;
        bool from = false;
        for (IPelna* record : surveyObjectsOf(LOCATION_RECORD)) {
            from = from || record->getID() == *id;
            if (from)
                list.push_back(record);
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool FileRemover::renumber(veltro::CommandParameter* parameter)
{
    std::list<IPelna*> list;
    if (!getReNumberIPelnaList(parameter, list))
        return false;
    std::string element;
    for (IPelna* record : list) {
        if (!record->hasRole(brisco::ROLE_XMLDATA))
            continue;
        if (element.empty())
            element = DesignCommonFunction::getXMLSpecialElement(record, AREA_NUMBER);
        auto& data = dynamic_cast<brisco::PelnaXmlData&>(record->getRole(brisco::ROLE_XMLDATA));
        xmlDataUpdate(record, element, std::to_string(std::atoi(data.getData(element).c_str()) - 1));
    }
    return true;
}

}  // namespace rules_survey_100
