/*
 * Builds the choice lists for a survey kind's subdivision entries and result entries. entryChoices
 * compares the element with the special elements of the record and hands it to the matching list
 * builder, with entryList as the hook for further elements. The builders append value and display
 * pairs to the caller's list and answer its size. Names are made from class master patterns, whose
 * "?" is filled in from the entry's position among its siblings.
 */
#include "rules/surveykind/comboselectdatacreater.h"

#include <memory>
#include <string>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"

namespace surveykind {

using brisco::IPelna;
using brisco::SelectListItem;
using rules_survey_100::SurveyClassMasterOperator;
using vanto::DesignCommonFunction;

ComboSelectDataCreater::ComboSelectDataCreater(brisco::IRule* rule) : KindChoices(rule) {}

ComboSelectDataCreater::~ComboSelectDataCreater() = default;

bool ComboSelectDataCreater::isSubdivisionEntry(unsigned type)
{
    return type == kindOf(getIRule()).subdivisionEntry;
}

bool ComboSelectDataCreater::isResultEntry(unsigned type)
{
    return kindOf(getIRule()).isResultEntry(type);
}

// A number means the element was handled here, even when it is 0 and the list is empty. Only
// nullopt tells the caller that the element is none of these.
std::optional<unsigned> ComboSelectDataCreater::entryChoices(IPelna* record, const std::string& element,
                                                             std::list<SelectListItem>& list)
{
    if (element == DesignCommonFunction::getXMLSpecialElement(record, SUBDIVISION))
        return setComboSaikubun(record, element, list);
    if (element == DesignCommonFunction::getXMLSpecialElement(record, AREA_NUMBER))
        return setComboKuikiNo(record, element, list);
    if (element == DesignCommonFunction::getXMLSpecialElement(record, DATA_PATH))
        return setComboDataFolder(record, element, list, kindOf(getIRule()).data.folder);
    if (entryList(record, element, list))
        return sizeOf(list);
    return std::nullopt;
}

bool ComboSelectDataCreater::entryList(IPelna*, const std::string&, std::list<SelectListItem>&)
{
    return false;
}

bool ComboSelectDataCreater::withholdsSubdivisionWithWorkPath() const
{
    return true;
}

// True means the element belongs to this method, not that items were found: without a code master
// the grade still answers true with nothing added, so entryChoices would give a size instead of
// nullopt.
bool ComboSelectDataCreater::entryListOf200(IPelna* record, const std::string& element, std::list<SelectListItem>& list)
{
    if (element == DesignCommonFunction::getXMLSpecialElement(record, OTHRS_PATH)) {
        setComboDataFolder(record, element, list, kindOf(getIRule()).othrs.folder);
        return true;
    }
    if (element != DesignCommonFunction::getXMLSpecialElement(record, rules_survey_100::GRADE))
        return false;
    const unsigned product = brisco::CoreMain::getActiveProductID();
    brisco::CommonMasterManager* masters = brisco::CoreMain::getCommonMasterManager(product);
    if (!masters)
        return true;
    brisco::CommonMasterOperator codes(masters->getMaster({product, brisco::MT_CODE}), false);
    if (!codes.initData())
        return true;
    std::vector<brisco::MasterData> items;
    // The codes are looked up by the grade's special number and the record's own type, both as
    // decimal text, so two entry types can have different grades.
    codes.getData(items, std::to_string(rules_survey_100::GRADE), std::to_string(record->getType().pelnaID));
    for (const brisco::MasterData& item : items)
        list.push_back({item.getParam(brisco::CommonMasterOperator::PRT_DATA).toString(),
                        item.getParam(brisco::CommonMasterOperator::PRT_DISP).toString()});
    return true;
}

// Answers 0 and leaves the list untouched when the subdivision is withheld or the class master
// cannot be opened.
unsigned ComboSelectDataCreater::setComboSaikubun(IPelna* record, std::string element, std::list<SelectListItem>& list)
{
    if (withholdsSubdivisionWithWorkPath() && !DesignCommonFunction::getXMLSpecialData(record, WORK_PATH).empty())
        return 0;
    std::unique_ptr<SurveyClassMasterOperator> classes = openClasses();
    if (!classes)
        return 0;
    const std::string path = folderPathOf(DesignCommonFunction::getFolderPelna(record, kindOf(getIRule()).work.folder));
    std::vector<brisco::MasterData> items;
    classes->getMasterData(path, SurveyClassMasterOperator::SVY_LEVEL_3, items);
    // With a single class below the WORK folder there is nothing to choose between, so the
    // record's present value is the one item offered, even if it is empty.
    if (items.size() == 1) {
        brisco::PelnaXmlData* data = recordOf(record);
        const std::string value = data ? data->getData(element) : std::string();
        list.push_back({value, value});
        return sizeOf(list);
    }
    const int position = DesignCommonFunction::getSiblingNumber(record);
    for (const brisco::MasterData& item : items) {
        // The appended "?" is the place getQuestionReplace fills from the entry's position, so two
        // entries at different positions are offered different names for the same class. A
        // negative position counts as 0, since the parameter is unsigned.
        const std::string text = classes->getQuestionReplace(
            item.getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString() + "?",
            position < 0 ? 0u : static_cast<unsigned>(position), true);
        list.push_back({text, text});
    }
    return sizeOf(list);
}

unsigned ComboSelectDataCreater::setComboDataFolder(IPelna* record, std::string, std::list<SelectListItem>& list,
                                                    unsigned folderType)
{
    std::unique_ptr<SurveyClassMasterOperator> classes = openClasses();
    if (!classes)
        return 0;
    const KindModel& kind = kindOf(getIRule());
    std::string path = folderPathOf(DesignCommonFunction::getFolderPelna(record, folderType));
    // Only the DATA folder gets a sub-folder name appended, built from the first class below it;
    // for another folder type, such as OTHRS, the folder's own path is the choice.
    if (folderType == kind.data.folder) {
        std::vector<brisco::MasterData> items;
        classes->getMasterData(path, SurveyClassMasterOperator::SVY_LEVEL_3, items);
        // Without a sub-folder class the folder itself is offered.
        if (!items.empty()) {
            const int position = DesignCommonFunction::getSiblingNumber(record);
            path += "/" + classes->getQuestionReplace(
                              items.front().getParam(SurveyClassMasterOperator::SVY_REGULATION).toString(),
                              position < 0 ? 0u : static_cast<unsigned>(position), true);
        }
    }
    // Drops the leading "/": "/A/B" is offered as "A/B". The empty check is needed because
    // substr(1) throws on an empty string.
    const std::string value = path.empty() ? path : path.substr(1);
    list.push_back({value, value});
    // The value of this item is empty and only its display text says so. Chosen for the DATA path,
    // it reaches DataEditValidatation::actionFolderPath as an empty value, which removes the
    // related sub-folder.
    list.push_back({"", "設定無し"});
    return sizeOf(list);
}

// Only an OTHRS entry can choose among the subdivision entries, listed by name from below its
// grandparent. Another result entry is offered just the value it already has, or an empty one when
// it has no record.
unsigned ComboSelectDataCreater::setComboSaikubunInfo(IPelna* record, std::string element,
                                                      std::list<SelectListItem>& list)
{
    const KindModel& kind = kindOf(getIRule());
    if (record->getType().pelnaID != kind.othrs.entry) {
        brisco::PelnaXmlData* data = recordOf(record);
        const std::string value = data ? data->getData(element) : std::string();
        list.push_back({value, value});
        return sizeOf(list);
    }
    for (IPelna* entry : belowGrandparent(record, kind.subdivisionEntry))
        list.push_back({entry->getName(), entry->getName()});
    return sizeOf(list);
}

}  // namespace surveykind
