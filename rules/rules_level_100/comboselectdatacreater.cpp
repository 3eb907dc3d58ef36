#include "rules/rules_level_100/comboselectdatacreater.h"

#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "interfaces/designbase/designcommonfunction.h"
#include "rules/rules_level_100/levelcommon.h"
#include "rules/rules_level_100/levelrule.h"
#include "rules/rules_level_100/leveltypes.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_level_100 {

using brisco::IPelna;
using brisco::SelectListItem;
using brisco::TreeNode;
using rules_survey_100::SurveyClassMasterOperator;
using vanto::DesignCommonFunction;

namespace {

constexpr unsigned CODE_MASTER = 7;
const char* const NOT_SET = "設定無し";

unsigned sizeOf(const std::list<SelectListItem>& out)
{
    return static_cast<unsigned>(out.size());
}

// The node two levels above the record's main node.
TreeNode* grandparentNode(IPelna* record)
{
    TreeNode* node = record->getTreeMainRef();
    node = node ? node->getParentNode() : nullptr;
    return node ? node->getParentNode() : nullptr;
}

}  // namespace

ComboSelectDataCreater::ComboSelectDataCreater(brisco::IRule* rule) : IComboSelectDataCreater(rule) {}

ComboSelectDataCreater::~ComboSelectDataCreater() = default;

unsigned ComboSelectDataCreater::getSelectList(IPelna* record, const std::string& element,
                                               std::list<SelectListItem>& out)
{
    out.clear();
    const unsigned type = record->getType().pelnaID;
    const bool twoHundred = levelVersionOf(getIRule()) == LevelVersion::V200;
    const auto special = [record](unsigned id) { return DesignCommonFunction::getXMLSpecialElement(record, id); };
    if (type == SUBDIVISION_FILE) {
        if (element == special(rules_survey_100::SUBDIVISION))
            return setComboSaikubun(record, element, out);
        if (element == special(rules_survey_100::AREA_REFERENCE))
            return setComboKuikiNo(record, element, out);
        if (element == special(rules_survey_100::RESULT_FOLDER_PATH))
            return setComboDataFolder(record, element, out, DATA_FOLDER);
        if (twoHundred && element == special(OTHRS_PATH))
            return setComboDataFolder(record, element, out, OTHRS_FOLDER);
        if (twoHundred && element == special(rules_survey_100::GRADE))
            return setComboCoded(record, out);
    } else if (isResultEntry(type)) {
        if (element == special(SUBDIVISION_INFO))
            return setComboSaikubunInfo(record, element, out);
        if (element == special(RESULT_NAME))
            return setComboSeikaName(record, element, out);
    }
    return IComboSelectDataCreater::getSelectList(record, element, out);
}

unsigned ComboSelectDataCreater::setComboSaikubun(IPelna* record, std::string element, std::list<SelectListItem>& out)
{
    // Once the record has its WORK path its subdivision is fixed (1.10 on).
    if (levelVersionOf(getIRule()) != LevelVersion::V100 &&
        !DesignCommonFunction::getXMLSpecialData(record, rules_survey_100::FOLDER_PATH).empty())
        return 0;
    auto classes = rules_survey_100::openClassMaster();
    if (!classes)
        return 0;
    std::vector<brisco::MasterData> items;
    classes->getMasterData(folderPathOf(DesignCommonFunction::getFolderPelna(record, WORK_FOLDER)),
                           SurveyClassMasterOperator::SVY_LEVEL_3, items);
    const int number = DesignCommonFunction::getSiblingNumber(record);
    if (items.size() == 1) {
        const std::string current = dataOf(record, element);
        out.push_back({current, current});
        return sizeOf(out);
    }
    for (const brisco::MasterData& item : items) {
        const std::string name = classes->getQuestionReplace(
            item.getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString() + "?", static_cast<unsigned>(number), true);
        out.push_back({name, name});
    }
    return sizeOf(out);
}

unsigned ComboSelectDataCreater::setComboKuikiNo(IPelna* record, std::string, std::list<SelectListItem>& out)
{
    for (IPelna* area : objectsFrom(grandparentNode(record), rules_survey_100::LOCATION_RECORD)) {
        const std::string number = DesignCommonFunction::getXMLSpecialData(area, rules_survey_100::AREA_NUMBER);
        out.push_back({number, number});
    }
    return sizeOf(out);
}

unsigned ComboSelectDataCreater::setComboDataFolder(IPelna* record, std::string, std::list<SelectListItem>& out,
                                                    unsigned folderType)
{
    auto classes = rules_survey_100::openClassMaster();
    if (!classes)
        return 0;
    std::string path = folderPathOf(DesignCommonFunction::getFolderPelna(record, folderType));
    if (folderType == DATA_FOLDER) {
        std::vector<brisco::MasterData> items;
        classes->getMasterData(path, SurveyClassMasterOperator::SVY_LEVEL_3, items);
        // Without a subdivision class the path ends at "/".
        const std::string regulation =
            items.empty() ? std::string() : items.front().getParam(SurveyClassMasterOperator::SVY_REGULATION).toString();
        const int number = DesignCommonFunction::getSiblingNumber(record);
        path += "/" + classes->getQuestionReplace(regulation, static_cast<unsigned>(number), true);
    }
    const std::string value = path.empty() ? path : path.substr(1);
    out.push_back({value, value});
    out.push_back({"", NOT_SET});
    return sizeOf(out);
}

unsigned ComboSelectDataCreater::setComboSaikubunInfo(IPelna* record, std::string element,
                                                      std::list<SelectListItem>& out)
{
    const unsigned type = record->getType().pelnaID;
    if (type == WORK_ENTRY || type == DATA_ENTRY) {
        const std::string current = dataOf(record, element);
        out.push_back({current, current});
    } else if (type == OTHRS_ENTRY) {
        for (IPelna* subdivision : objectsFrom(grandparentNode(record), SUBDIVISION_FILE))
            out.push_back({subdivision->getName(), subdivision->getName()});
    }
    return sizeOf(out);
}

unsigned ComboSelectDataCreater::setComboSeikaName(IPelna* record, std::string, std::list<SelectListItem>& out)
{
    auto classes = rules_survey_100::openClassMaster();
    if (!classes)
        return 0;
    std::string path = folderPathOf(parentOf(record));
    if (const auto underscore = path.find('_'); underscore != std::string::npos)
        path.erase(underscore);
    std::vector<brisco::MasterData> items;
    classes->getMasterData(path, SurveyClassMasterOperator::SVY_LEVEL_4, items);
    for (const brisco::MasterData& item : items) {
        const std::string name = item.getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString();
        out.push_back({name, name});
    }
    return sizeOf(out);
}

unsigned ComboSelectDataCreater::setComboCoded(IPelna* record, std::list<SelectListItem>& out)
{
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    brisco::IMaster* codes = masters->getMaster({brisco::CoreMain::getActiveProductID(), CODE_MASTER});
    if (!codes)
        return 0;
    brisco::CommonMasterOperator master(codes, false);
    if (!master.initData())
        return 0;
    std::vector<brisco::MasterData> entries;
    master.getData(entries, std::to_string(static_cast<unsigned>(rules_survey_100::GRADE)),
                   std::to_string(record->getType().pelnaID));
    for (const brisco::MasterData& entry : entries)
        out.push_back({entry.getParam(brisco::CommonMasterOperator::PRT_DATA).toString(),
                       entry.getParam(brisco::CommonMasterOperator::PRT_DISP).toString()});
    return sizeOf(out);
}

}  // namespace rules_level_100
