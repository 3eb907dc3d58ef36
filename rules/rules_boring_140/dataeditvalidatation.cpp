#include "rules/rules_boring_140/dataeditvalidatation.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/designbase/designcommonfunction.h"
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
        // Written as the registration wrote it: the edit's undo runs the edit again with the old
        // value, which comes here and takes the folder back too.
        if (!element.empty() && folder->hasRole(brisco::ROLE_XMLDATA))
            dynamic_cast<brisco::PelnaXmlData&>(folder->getRole(brisco::ROLE_XMLDATA)).setData(element, elementData);
        return true;
    }
    return true;
}

}  // namespace rules_boring_140
