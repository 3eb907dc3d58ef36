#include "rules/surveykind/comboselectdatacreater.h"

#include <memory>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "interfaces/designbase/designcommonfunction.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"

namespace surveykind {

using brisco::IPelna;
using brisco::SelectListItem;
using rules_survey_100::SurveyClassMasterOperator;
using vanto::DesignCommonFunction;

namespace {

unsigned kindListSize(const std::list<SelectListItem>& list)
{
    return static_cast<unsigned>(list.size());
}

// The class master, or null when it cannot be read.
std::unique_ptr<SurveyClassMasterOperator> comboClasses()
{
    try {
        return rules_survey_100::openClassMaster();
    } catch (const brisco::PelnaCoreException&) {
        return nullptr;
    }
}

// The main objects of the type among the children of the object's grandparent, in tree order.
std::vector<IPelna*> uncleSiblingsOfType(IPelna* record, unsigned type)
{
    brisco::TreeNode* node = record->getTreeMainRef();
    brisco::TreeNode* parent = node ? node->getParentNode() : nullptr;
    brisco::TreeNode* grand = parent ? parent->getParentNode() : nullptr;
    return grand ? siblingsOfType(grand->getFirstChild(), type) : std::vector<IPelna*>{};
}

}  // namespace

ComboSelectDataCreater::ComboSelectDataCreater(brisco::IRule* rule) : IComboSelectDataCreater(rule) {}

ComboSelectDataCreater::~ComboSelectDataCreater() = default;

unsigned ComboSelectDataCreater::getSelectList(IPelna* record, const std::string& element,
                                               std::list<SelectListItem>& list)
{
    list.clear();
    const KindModel& kind = kindOf(getIRule());
    const unsigned type = record ? record->getType().pelnaID : 0;
    if (type == kind.subdivisionEntry) {
        if (element == DesignCommonFunction::getXMLSpecialElement(record, SUBDIVISION))
            return setComboSaikubun(record, element, list);
        if (element == DesignCommonFunction::getXMLSpecialElement(record, AREA_NUMBER))
            return setComboKuikiNo(record, element, list);
        if (element == DesignCommonFunction::getXMLSpecialElement(record, DATA_PATH))
            return setComboDataFolder(record, element, list, kind.data.folder);
        if (entryList(record, element, list))
            return kindListSize(list);
    } else if (kind.isResultEntry(type)) {
        if (element == DesignCommonFunction::getXMLSpecialElement(record, SUBDIVISION_INFO))
            return setComboSaikubunInfo(record, element, list);
        if (element == DesignCommonFunction::getXMLSpecialElement(record, RESULT_NAME))
            return setComboSeikaName(record, element, list);
    }
    return IComboSelectDataCreater::getSelectList(record, element, list);
}

bool ComboSelectDataCreater::entryList(IPelna*, const std::string&, std::list<SelectListItem>&)
{
    return false;
}

bool ComboSelectDataCreater::withholdsSubdivisionWithWorkPath() const
{
    return true;
}

unsigned ComboSelectDataCreater::setComboSaikubun(IPelna* record, std::string element, std::list<SelectListItem>& list)
{
    if (withholdsSubdivisionWithWorkPath() && !DesignCommonFunction::getXMLSpecialData(record, WORK_PATH).empty())
        return 0;
    std::unique_ptr<SurveyClassMasterOperator> classes = comboClasses();
    if (!classes)
        return 0;
    const std::string path = folderPathOf(DesignCommonFunction::getFolderPelna(record, kindOf(getIRule()).work.folder));
    std::vector<brisco::MasterData> items;
    classes->getMasterData(path, SurveyClassMasterOperator::SVY_LEVEL_3, items);
    if (items.size() == 1) {
        brisco::PelnaXmlData* data = recordOf(record);
        const std::string value = data ? data->getData(element) : std::string();
        list.push_back({value, value});
        return kindListSize(list);
    }
    const int position = DesignCommonFunction::getSiblingNumber(record);
    for (const brisco::MasterData& item : items) {
        const std::string text = classes->getQuestionReplace(
            item.getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString() + "?",
            position < 0 ? 0u : static_cast<unsigned>(position), true);
        list.push_back({text, text});
    }
    return kindListSize(list);
}

unsigned ComboSelectDataCreater::setComboKuikiNo(IPelna* record, std::string, std::list<SelectListItem>& list)
{
    for (IPelna* location : uncleSiblingsOfType(record, LOCATION_RECORD)) {
        const std::string number = DesignCommonFunction::getXMLSpecialData(location, AREA_OF_LOCATION);
        list.push_back({number, number});
    }
    return kindListSize(list);
}

unsigned ComboSelectDataCreater::setComboDataFolder(IPelna* record, std::string, std::list<SelectListItem>& list,
                                                    unsigned folderType)
{
    std::unique_ptr<SurveyClassMasterOperator> classes = comboClasses();
    if (!classes)
        return 0;
    const KindModel& kind = kindOf(getIRule());
    std::string path = folderPathOf(DesignCommonFunction::getFolderPelna(record, folderType));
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
    const std::string value = path.empty() ? path : path.substr(1);
    list.push_back({value, value});
    list.push_back({"", "設定無し"});
    return kindListSize(list);
}

unsigned ComboSelectDataCreater::setComboSaikubunInfo(IPelna* record, std::string element,
                                                      std::list<SelectListItem>& list)
{
    const KindModel& kind = kindOf(getIRule());
    if (record->getType().pelnaID != kind.othrs.entry) {
        brisco::PelnaXmlData* data = recordOf(record);
        const std::string value = data ? data->getData(element) : std::string();
        list.push_back({value, value});
        return kindListSize(list);
    }
    for (IPelna* entry : uncleSiblingsOfType(record, kind.subdivisionEntry))
        list.push_back({entry->getName(), entry->getName()});
    return kindListSize(list);
}

unsigned ComboSelectDataCreater::setComboSeikaName(IPelna* record, std::string, std::list<SelectListItem>& list)
{
    std::unique_ptr<SurveyClassMasterOperator> classes = comboClasses();
    if (!classes)
        return 0;
    brisco::TreeNode* node = record->getTreeMainRef();
    brisco::TreeNode* parent = node ? node->getParentNode() : nullptr;
    std::string path = parent ? folderPathOf(parent->getReference()) : std::string();
    if (const std::size_t underscore = path.find('_'); underscore != std::string::npos)
        path.resize(underscore);
    std::vector<brisco::MasterData> names;
    classes->getMasterData(path, SurveyClassMasterOperator::SVY_LEVEL_4, names);
    for (const brisco::MasterData& item : names) {
        const std::string name = item.getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString();
        list.push_back({name, name});
    }
    return kindListSize(list);
}

}  // namespace surveykind
