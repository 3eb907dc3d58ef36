/*
 * Builds the choice lists for a subdivision folder's elements and for a virtual management file's
 * subdivision information, from the class master and from folders already in the tree.
 * entryChoices finds out which special element is asked for and hands it to one of the setCombo
 * methods, which append to the caller's list and return its size, or 0 when there is nothing to
 * offer. The subdivision names depend on the folder's place: earlier siblings already related to a
 * class folder type raise the number put into the name. A class master that cannot be opened
 * leaves the lists built on it empty.
 */
#include "rules/rules_topo_100/comboselectdatacreater.h"

#include <memory>
#include <vector>

#include "core/masters/masterdata.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/rules_topo_100/topotree.h"
#include "rules/rules_topo_100/topotypes.h"

namespace rules_topo_100 {

using brisco::IPelna;
using brisco::SelectListItem;
using brisco::TreeNode;
using rules_survey_100::SurveyClassMasterOperator;
using vanto::DesignCommonFunction;

namespace {

std::string itemText(const brisco::MasterData& item, const char* key)
{
    return item.getParam(key).toString();
}

}  // namespace

ComboSelectDataCreater::ComboSelectDataCreater(brisco::IRule* rule) : KindChoices(rule) {}

ComboSelectDataCreater::~ComboSelectDataCreater() = default;

bool ComboSelectDataCreater::isSubdivisionEntry(unsigned type)
{
    return type == kindOf(getIRule()).subdivision;
}

bool ComboSelectDataCreater::isResultEntry(unsigned type)
{
    return topoOf(getIRule()).topoVersion().isRecord(type);
}

// The two empty answers differ: 0 says the element belongs here but has no choices, while nullopt
// says it is none of these elements and leaves it to the caller. Element names are looked up for
// the object itself, since they are not fixed texts.
std::optional<unsigned> ComboSelectDataCreater::entryChoices(IPelna* object, const std::string& element,
                                                             std::list<SelectListItem>& out)
{
    const TopoVersion& version = topoOf(getIRule()).topoVersion();
    if (element == DesignCommonFunction::getXMLSpecialElement(object, rules_survey_100::SUBDIVISION))
        return setComboSaikubun(object, element, out);
    if (element == DesignCommonFunction::getXMLSpecialElement(object, rules_survey_100::AREA_REFERENCE))
        return setComboKuikiNo(object, element, out);
    if (element == DesignCommonFunction::getXMLSpecialElement(object, rules_survey_100::RESULT_FOLDER_PATH))
        return setComboDataFolder(object, element, out, version.kind->data);
    if (version.twoHundred) {
        if (element == DesignCommonFunction::getXMLSpecialElement(object, OTHRS_PATH))
            return setComboDataFolder(object, element, out, version.kind->othrs);
        // The grade is typed, not chosen.
        if (element == DesignCommonFunction::getXMLSpecialElement(object, rules_survey_100::GRADE))
            return 0u;
    }
    return std::nullopt;
}

// The match is by substring, because a folder's name carries a number or letter after the class
// name. Only level 3 classes whose parent path contains the kind's name count, so a class of
// another kind with the same name does not match.
bool ComboSelectDataCreater::judgeSaikubun(std::string name)
{
    std::unique_ptr<SurveyClassMasterOperator> classes = openClasses();
    if (!classes)
        return false;
    for (unsigned i = 1; i <= classes->getCount(); ++i) {
        const brisco::MasterData item = classes->indexOf(i);
        if (itemText(item, SurveyClassMasterOperator::SVY_LEVEL) != "3" ||
            itemText(item, SurveyClassMasterOperator::SVY_PARENTPATH).find(kindOf(getIRule()).name) == std::string::npos)
            continue;
        if (name.find(itemText(item, SurveyClassMasterOperator::SVY_CLASSNAME)) != std::string::npos)
            return true;
    }
    return false;
}

unsigned ComboSelectDataCreater::setComboSaikubun(IPelna* subFolder, std::string, std::list<SelectListItem>& out)
{
    // A folder whose path is already set has its class folder, so no other subdivision is offered.
    if (!DesignCommonFunction::getXMLSpecialData(subFolder, rules_survey_100::FOLDER_PATH).empty())
        return 0;
    std::unique_ptr<SurveyClassMasterOperator> classes = openClasses();
    if (!classes)
        return 0;
    std::vector<brisco::MasterData> items;
    const TopoVersion& version = topoOf(getIRule()).topoVersion();
    classes->getMasterData(folderPathOf(DesignCommonFunction::getFolderPelna(subFolder, version.kind->work)),
                           SurveyClassMasterOperator::SVY_LEVEL_3, items);
    // With a single class the number is simply the folder's place among its siblings, a negative
    // answer being taken as 0. Relations are not looked at, unlike in the loop for several classes
    // below.
    if (items.size() == 1) {
        const int number = DesignCommonFunction::getSiblingNumber(subFolder);
        const std::string text = classes->getQuestionReplace(
            itemText(items.front(), SurveyClassMasterOperator::SVY_CLASSNAME) + "?",
            number < 0 ? 0u : static_cast<unsigned>(number), true);
        out.push_back({text, text});
        return sizeOf(out);
    }
    // Position is the only link between a class and its folder type: items[2] goes with
    // workFolders[2], so the master's order and that table must be kept in step.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i >= version.workFolders.size())
            return 0;
        const brisco::MasterData& item = items[i];
        const unsigned type = version.workFolders[i];
        // A class drops out of the list once its count is above 35; a count of exactly 35 is still
        // offered.
        if (DesignCommonFunction::getSiblingMaxRelate(subFolder, type) > 35)
            continue;
        const std::string text = classes->getQuestionReplace(itemText(item, SurveyClassMasterOperator::SVY_CLASSNAME) + "?",
                                                             getSiblingNumberRelateEx(subFolder, type), true);
        out.push_back({text, text});
    }
    return sizeOf(out);
}

unsigned ComboSelectDataCreater::setComboDataFolder(IPelna* subFolder, std::string, std::list<SelectListItem>& out,
                                                   unsigned folderType)
{
    // The master's contents are not used here; opening it is only a condition for offering the
    // list.
    std::unique_ptr<SurveyClassMasterOperator> classes = openClasses();
    if (!classes)
        return 0;
    const std::string path = folderPathOf(DesignCommonFunction::getFolderPelna(subFolder, folderType));
    out.push_back({path.substr(1), path.substr(1)});
    out.push_back({"", "設定無し"});
    return sizeOf(out);
}

unsigned ComboSelectDataCreater::setComboSaikubunInfo(IPelna* file, std::string element, std::list<SelectListItem>& out)
{
    const TopoKind& kind = kindOf(getIRule());
    const unsigned type = file->getType().pelnaID;
    // A class folder's record keeps its own; DATA's and OTHRS's name a subdivision folder.
    if (type != kind.othrsRecord && (kind.dataRecord == 0 || type != kind.dataRecord)) {
        // The record's present value is the single choice. A file without XML data still gets one
        // entry, with an empty text.
        brisco::PelnaXmlData* data =
            file->hasRole(brisco::ROLE_XMLDATA) ? dynamic_cast<brisco::PelnaXmlData*>(&file->getRole(brisco::ROLE_XMLDATA))
                                                : nullptr;
        const std::string value = data ? data->getData(element) : std::string();
        out.push_back({value, value});
        return sizeOf(out);
    }
    for (IPelna* folder : belowGrandparent(file, kind.subdivision)) {
        if (judgeSaikubun(folder->getName()))
            out.push_back({folder->getName(), folder->getName()});
    }
    return sizeOf(out);
}

unsigned ComboSelectDataCreater::getSiblingNumberRelateEx(IPelna* folder, unsigned typeId)
{
    // Counting starts at 1 and stops at the folder itself: with three earlier siblings of its
    // type, two of them related to typeId, the result is 3. A folder without a parent node starts
    // the loop at itself and so gets 1.
    unsigned number = 1;
    TreeNode* own = folder->getTreeMainRef();
    TreeNode* parent = own->getParentNode();
    for (TreeNode* node = parent ? parent->getFirstChild() : own; node && node != own; node = node->getNextSibling()) {
        IPelna* sibling = node->getReference();
        if (!sibling || sibling->getType().pelnaID != folder->getType().pelnaID || !sibling->hasRole(brisco::ROLE_RELATE))
            continue;
        brisco::PelnaRelate::RelateList related;
        if (dynamic_cast<brisco::PelnaRelate&>(sibling->getRole(brisco::ROLE_RELATE)).getRelateByPelnaID(typeId, related) > 0)
            ++number;
    }
    return number;
}

}  // namespace rules_topo_100
