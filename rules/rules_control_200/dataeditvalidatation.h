#pragma once
// The 2.00 follow-up: the subdivision entry's OTHRS path, a missing sub-folder accepted when a
// path is cleared, and an OTHRS result's subdivision entry given the OTHRS path. The steps sit
// over a kind's own follow-up, so that a kind of several sub-folder kinds (the river kind) takes
// them over its 1.00 one.

#include <string>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/surveykind/dataeditvalidatation.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"

namespace rules_control_200 {

template <class Base>
class OthrsFollowUp : public Base {
public:
    using Base::Base;

protected:
    bool actionSubdivisionEntry(brisco::IPelna* entry, const std::string& element, const std::string& value) override
    {
        using vanto::DesignCommonFunction;
        const std::string othrsPath = DesignCommonFunction::getXMLSpecialElement(entry, surveykind::OTHRS_PATH);
        const std::string subdivision = DesignCommonFunction::getXMLSpecialElement(entry, surveykind::SUBDIVISION);
        const std::string workPath = DesignCommonFunction::getXMLSpecialElement(entry, surveykind::WORK_PATH);
        const std::string dataPath = DesignCommonFunction::getXMLSpecialElement(entry, surveykind::DATA_PATH);
        const std::string area = DesignCommonFunction::getXMLSpecialElement(entry, surveykind::AREA_NUMBER);
        if (element == subdivision || element == workPath || element == dataPath || element == area)
            return Base::actionSubdivisionEntry(entry, element, value);
        if (element == othrsPath && value.empty())
            return actionDeleteRegulationFolder(entry, surveykind::kindOf(this->getIRule()).othrs.entry);
        return true;
    }

    bool actionDeleteRegulationFolder(brisco::IPelna* entry, unsigned type) override
    {
        if (surveykind::relatedOfType(entry, type).empty())
            return true;
        return Base::actionDeleteRegulationFolder(entry, type);
    }

    bool afterSubdivisionChosen(brisco::IPelna* result, brisco::IPelna* entry) override
    {
        if (result->getType().pelnaID == surveykind::kindOf(this->getIRule()).othrs.entry)
            setSeikaFolderPath(entry);
        return true;
    }

    // The OTHRS folder's path into the subdivision entry.
    bool setSeikaFolderPath(brisco::IPelna* entry)
    {
        using vanto::DesignCommonFunction;
        const std::string path = surveykind::folderPathOf(
            DesignCommonFunction::getFolderPelna(entry, surveykind::kindOf(this->getIRule()).othrs.folder));
        surveykind::updateElement(entry, DesignCommonFunction::getXMLSpecialElement(entry, surveykind::OTHRS_PATH),
                                  path.empty() ? path : path.substr(1));
        return true;
    }
};

class DataEditValidatation : public OthrsFollowUp<surveykind::DataEditValidatation> {
public:
    using OthrsFollowUp::OthrsFollowUp;
};

}  // namespace rules_control_200
