/*
 * Fills the choice lists of an edited record, mostly from the class master, which each method
 * opens for itself and drops on return. Level 3 classes below the record's WORK folder become
 * lettered subdivision choices, while the DATA sub-folder choice is put together from the stored
 * WORK path, so there is none before that path is set. The list methods here append to the
 * caller's list and return its whole size, or 0 where they give up. A class master that cannot be
 * opened means no choices, not an error.
 */
#include "rules/rules_river_100/comboselectdatacreater.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "core/masters/masterdata.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"

namespace rules_river_100 {

using brisco::IPelna;
using brisco::SelectListItem;
using rules_survey_100::SurveyClassMasterOperator;
using surveykind::kindOf;
using vanto::DesignCommonFunction;

namespace {

// Highest getSiblingMaxRelate result at which a class is still offered: 35 passes, 36 leaves the
// class out.
constexpr unsigned MAX_LETTERS = 35;

// Null when the master cannot be opened, so callers test a pointer instead of catching. Other
// exception types still pass through.
std::unique_ptr<SurveyClassMasterOperator> riverComboClasses()
{
    try {
        return rules_survey_100::openClassMaster();
    } catch (const brisco::PelnaCoreException&) {
        return nullptr;
    }
}

unsigned riverListSize(const std::list<SelectListItem>& list)
{
    return static_cast<unsigned>(list.size());
}

// The kind folder's node above a record of the kind; null outside one.
brisco::TreeNode* kindNodeAbove(IPelna* record, unsigned kindFolder)
{
    // The search starts at the record's own node, so the kind folder itself is found as well.
    // Nodes without an object are stepped over.
    brisco::TreeNode* node = record ? record->getTreeMainRef() : nullptr;
    while (node && !(node->getReference() && node->getReference()->getType().pelnaID == kindFolder))
        node = node->getParentNode();
    return node;
}

}  // namespace

bool ComboSelectDataCreater::judgeSaikubun(std::string name)
{
    std::unique_ptr<SurveyClassMasterOperator> classes = riverComboClasses();
    if (!classes)
        return false;
    // Looked up by the kind's folder name, not by a record's path as in setComboSaikubun, so no
    // record is needed.
    const std::string& folder = kindOf(getIRule()).folderName;
    std::vector<brisco::MasterData> items;
    classes->getMasterData(folder, SurveyClassMasterOperator::SVY_LEVEL_3, items);
    for (const brisco::MasterData& item : items) {
        const std::string className = item.getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString();
        // An empty class name is found in any string and would accept every entry.
        if (!className.empty() && name.find(className) != std::string::npos)
            return true;
    }
    return false;
}

unsigned ComboSelectDataCreater::setComboSaikubun(IPelna* record, std::string, std::list<SelectListItem>& list)
{
    if (!DesignCommonFunction::getXMLSpecialData(record, surveykind::WORK_PATH).empty())
        return 0;
    std::unique_ptr<SurveyClassMasterOperator> classes = riverComboClasses();
    if (!classes)
        return 0;
    const std::string path =
        surveykind::folderPathOf(DesignCommonFunction::getFolderPelna(record, kindOf(getIRule()).work.folder));
    std::vector<brisco::MasterData> items;
    classes->getMasterData(path, SurveyClassMasterOperator::SVY_LEVEL_3, items);
    // The question mark holds the place of the letter. A negative number counts as 0, since the
    // cast would make it huge.
    const auto offer = [&](const std::string& className, int number) {
        const std::string text =
            classes->getQuestionReplace(className + "?", static_cast<unsigned>(number < 0 ? 0 : number), true);
        list.push_back({text, text});
    };
    // A single class needs no count per sub-folder kind: the plain sibling number gives the
    // letter, and MAX_LETTERS is not applied.
    if (items.size() == 1) {
        offer(items.front().getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString(),
              DesignCommonFunction::getSiblingNumber(record));
        return riverListSize(list);
    }
    for (const brisco::MasterData& item : items) {
        const auto type =
            static_cast<unsigned>(std::atoi(item.getParam(SurveyClassMasterOperator::SVY_PELNAID).toString().c_str()));
        if (DesignCommonFunction::getSiblingMaxRelate(record, type) > static_cast<int>(MAX_LETTERS))
            continue;
        offer(item.getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString(),
              static_cast<int>(getSiblingNumberRelateEx(record, type)));
    }
    return riverListSize(list);
}

unsigned ComboSelectDataCreater::setComboDataFolder(IPelna* record, std::string element, std::list<SelectListItem>& list,
                                                    unsigned folderType)
{
    if (folderType != kindOf(getIRule()).data.folder)
        return surveykind::ComboSelectDataCreater::setComboDataFolder(record, element, list, folderType);
    std::unique_ptr<SurveyClassMasterOperator> classes = riverComboClasses();
    if (!classes)
        return 0;
    std::string path =
        surveykind::folderPathOf(DesignCommonFunction::getFolderPelna(record, kindOf(getIRule()).data.folder));
    const std::string workPath = DesignCommonFunction::getXMLSpecialData(record, surveykind::WORK_PATH);
    // With the DATA folder at "/K/DATA" and the WORK path "K/WORK/X_B", "/X_B" is appended and the
    // leading slash dropped, giving "K/DATA/X_B". A WORK path without a slash offers nothing, not
    // even the empty choice.
    const std::size_t slash = workPath.rfind('/');
    if (slash == std::string::npos)
        return 0;
    path += workPath.substr(slash);
    const std::string value = path.substr(1);
    list.push_back({value, value});
    list.push_back({"", "設定無し"});
    return riverListSize(list);
}

unsigned ComboSelectDataCreater::setComboSaikubunInfo(IPelna* record, std::string element,
                                                      std::list<SelectListItem>& list)
{
    const surveykind::KindModel& kind = kindOf(getIRule());
    // Only a result in OTHRS has a real choice; any other record is offered just the value it
    // already has.
    if (record->getType().pelnaID != kind.othrs.entry) {
        brisco::PelnaXmlData* data = surveykind::recordOf(record);
        const std::string value = data ? data->getData(element) : std::string();
        list.push_back({value, value});
        return riverListSize(list);
    }
    brisco::TreeNode* node = record->getTreeMainRef();
    brisco::TreeNode* parent = node ? node->getParentNode() : nullptr;
    brisco::TreeNode* grand = parent ? parent->getParentNode() : nullptr;
    if (!grand)
        return 0;
    // The subdivision entries are sought two levels up, beside the result's parent.
    for (IPelna* entry : surveykind::siblingsOfType(grand->getFirstChild(), kind.subdivisionEntry)) {
        if (judgeSaikubun(entry->getName()))
            list.push_back({entry->getName(), entry->getName()});
    }
    return riverListSize(list);
}

// Numbers the entry within one sub-folder kind. If the entries before it use types 1, 2 and 1, it
// is number 3 for type 1 and number 2 for type 2. Outside a kind folder the number is 1.
unsigned ComboSelectDataCreater::getSiblingNumberRelateEx(IPelna* entry, unsigned typeId)
{
    const surveykind::KindModel& kind = kindOf(getIRule());
    brisco::TreeNode* kindNode = kindNodeAbove(entry, kind.kindFolder);
    unsigned number = 1;
    if (!kindNode)
        return number;
    for (IPelna* before : surveykind::siblingsOfType(kindNode->getFirstChild(), kind.subdivisionEntry)) {
        if (before->getID() == entry->getID())
            break;
        if (!surveykind::relatedOfType(before, typeId).empty())
            ++number;
    }
    return number;
}

}  // namespace rules_river_100
