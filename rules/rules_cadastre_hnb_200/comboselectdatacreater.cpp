/*
 * Builds the drop-down choices for one XML element of a survey-info or result record. The
 * requested element name is compared with the names the record's own schema gives to a few
 * special-data codes, and the first match picks the builder; what matches none goes to the base
 * class. The builders draw on the class master, the record's place in the tree and its stored
 * paths. They append to a list that is emptied once per request, and return its size, where 0
 * means no choices.
 */
#include "rules/rules_cadastre_hnb_200/comboselectdatacreater.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "core/masters/masterdata.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "rules/designbase/designcommonfunction.h"
#include "platform/text/cp932.h"
#include "rules/rules_cadastre_hnb_200/cadastretypes.h"
#include "rules/rules_cadastre_hnb_200/kindtree.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/surveykind/kindobjects.h"

namespace rules_cadastre_hnb_200 {

using brisco::IPelna;
using brisco::SelectListItem;
using brisco::TreeNode;
using rules_survey_100::SurveyClassMasterOperator;
using vanto::DesignCommonFunction;

namespace {

// Highest sibling number at which a class is still offered for a subdivision: at 35 it is listed,
// at 36 it is left out.
constexpr unsigned MAX_LETTERS = 35;

// An empty name never matches; otherwise a schema without the special element would match a
// request with an empty element name.
bool names(IPelna* object, const std::string& element, unsigned code)
{
    const std::string name = DesignCommonFunction::getXMLSpecialElement(object, code);
    return !name.empty() && name == element;
}

void append(std::list<SelectListItem>& out, const std::string& value, const std::string& shown)
{
    out.push_back({value, shown});
}

}  // namespace

ComboSelectDataCreater::ComboSelectDataCreater(brisco::IRule* rule) : IComboSelectDataCreater(rule) {}

ComboSelectDataCreater::~ComboSelectDataCreater() = default;

// The list is cleared before the type is looked at, so choices from an earlier call never remain,
// even when 0 is returned. The object is dereferenced at once and must not be null.
unsigned ComboSelectDataCreater::getSelectList(IPelna* object, const std::string& element, std::list<SelectListItem>& out)
{
    out.clear();
    const unsigned type = object->getType().pelnaID;
    if (type == SURVEY_INFO) {
        if (names(object, element, SUBDIVISION))
            return setComboSaikubun(object, element, out);
        if (names(object, element, AREA_REFERENCE))
            return setComboKuikiNo(object, element, out);
        if (names(object, element, DATA_PATH))
            return setComboDataFolder(object, element, out, DATA_FOLDER);
        if (names(object, element, OTHRS_PATH))
            return setComboDataFolder(object, element, out, OTHRS_FOLDER);
        // Ends here with an empty list, so the base class is not asked for choices for this
        // element.
        if (names(object, element, GRADE))
            return 0;
    } else if (isResultRecord(type)) {
        if (names(object, element, SUBDIVISION_INFO))
            return setComboSaikubunInfo(object, element, out);
        if (names(object, element, RESULT_NAME))
            return setComboSeikaName(object, element, out);
    }
    return IComboSelectDataCreater::getSelectList(object, element, out);
}

// Looks for a class name anywhere in the text, so a name followed by a letter or number still
// counts. The comparison is case-sensitive, and without a class master the answer is false.
bool ComboSelectDataCreater::judgeSaikubun(std::string text)
{
    std::unique_ptr<SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;
    std::vector<brisco::MasterData> items;
    classes->getMasterData(KIND_FOLDER_NAME, SurveyClassMasterOperator::SVY_LEVEL_3, items);
    for (const brisco::MasterData& item : items) {
        if (text.find(itemText(item, SurveyClassMasterOperator::SVY_CLASSNAME)) != std::string::npos)
            return true;
    }
    return false;
}

// Offers choices only while the record has neither a WORK nor a DATA path. Each choice is a class
// name plus "?", which the class master's operator replaces using a sibling number.
unsigned ComboSelectDataCreater::setComboSaikubun(IPelna* record, std::string, std::list<SelectListItem>& out)
{
    if (!DesignCommonFunction::getXMLSpecialData(record, WORK_PATH).empty() ||
        !DesignCommonFunction::getXMLSpecialData(record, DATA_PATH).empty())
        return 0;
    std::unique_ptr<SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return 0;
    std::string parent = surveykind::folderPathOf(kindFolderOf(record, WORK_FOLDER));
    const auto slash = parent.rfind('/');
    if (slash != std::string::npos && slash > 0)
        parent.resize(slash - 1);
    std::vector<brisco::MasterData> items;
    classes->getMasterData(parent, SurveyClassMasterOperator::SVY_LEVEL_3, items);
    // With a single class the number comes from the record's own place among its siblings, and the
    // upper limit used below is not applied.
    if (items.size() == 1) {
        append(out, classes->getQuestionReplace(itemText(items.front(), SurveyClassMasterOperator::SVY_CLASSNAME) + "?",
                                                static_cast<unsigned>(DesignCommonFunction::getSiblingNumber(record)), true),
               classes->getQuestionReplace(itemText(items.front(), SurveyClassMasterOperator::SVY_CLASSNAME) + "?",
                                           static_cast<unsigned>(DesignCommonFunction::getSiblingNumber(record)), true));
        return 1;
    }
    // The set groups the choices by regulation, in sorted order, instead of leaving them in the
    // master's order.
    std::set<std::string> regulations;
    for (const brisco::MasterData& item : items)
        regulations.insert(itemText(item, SurveyClassMasterOperator::SVY_REGULATION));
    for (const std::string& regulation : regulations) {
        for (const brisco::MasterData& item : items) {
            if (!cp932::equalsNoCase(itemText(item, SurveyClassMasterOperator::SVY_REGULATION), regulation))
                continue;
            // A missing or non-numeric type id becomes 0.
            const unsigned type = static_cast<unsigned>(std::atoi(itemText(item, SurveyClassMasterOperator::SVY_PELNAID).c_str()));
            const std::string candidate = classes->getQuestionReplace(
                itemText(item, SurveyClassMasterOperator::SVY_CLASSNAME) + "?", getSiblingNumberRelateEx(record, type), true);
            // The set tells upper from lower case but the comparison above does not, so
            // regulations differing only in case visit the same classes twice. This test keeps
            // such repeats, and classes that yield the same text, out of the list.
            const bool listed = std::any_of(out.begin(), out.end(), [&](const SelectListItem& choice) {
                return cp932::equalsNoCase(choice.data, candidate);
            });
            // The cast turns a negative sibling number into a very large one, so it fails the
            // limit as well.
            if (!listed && !candidate.empty() &&
                static_cast<unsigned>(DesignCommonFunction::getSiblingMaxRelate(record, type)) <= MAX_LETTERS)
                append(out, candidate, candidate);
        }
    }
    return static_cast<unsigned>(out.size());
}

// Takes the element name of the area number from this record's schema, then reads that element
// from the location records that are children of the record's grandparent node. Equal values are
// listed as often as they occur.
unsigned ComboSelectDataCreater::setComboKuikiNo(IPelna* record, std::string, std::list<SelectListItem>& out)
{
    if (!record->hasRole(brisco::ROLE_XMLDATA))
        return 0;
    // The reference cast throws if the role object has another type; the role test above guards
    // only against a missing role.
    brisco::SchemaMasterOperator schema(
        dynamic_cast<brisco::PelnaXmlData&>(record->getRole(brisco::ROLE_XMLDATA)).getSchemaMaster(), false);
    if (!schema.initData())
        return 0;
    const std::string element =
        schema.getSpecialElement(AREA_NUMBER).getParam(brisco::SchemaMasterOperator::SCM_NAME).toString();
    TreeNode* parent = record->getTreeMainRef() ? record->getTreeMainRef()->getParentNode() : nullptr;
    TreeNode* grandparent = parent ? parent->getParentNode() : nullptr;
    for (TreeNode* child = grandparent ? grandparent->getFirstChild() : nullptr; child; child = child->getNextSibling()) {
        IPelna* location = child->getReference();
        // Only the node that is the location's main tree reference counts, so a location that is
        // also referenced from another node is not listed twice.
        if (location && location->getType().pelnaID == rules_survey_100::LOCATION_RECORD && location->getTreeMainRef() == child)
            append(out, elementValue(location, element), elementValue(location, element));
    }
    return static_cast<unsigned>(out.size());
}

// Offers one computed path and an empty value that lets the user clear the setting. The class
// master is opened only as a condition; nothing is read from it.
unsigned ComboSelectDataCreater::setComboDataFolder(IPelna* record, std::string, std::list<SelectListItem>& out,
                                                    unsigned folderType)
{
    if (!rules_survey_100::openClassMaster())
        return 0;
    std::string path = surveykind::folderPathOf(kindFolderOf(record, folderType));
    if (folderType == DATA_FOLDER) {
        // The DATA path reuses the last part of the WORK path, so both folders carry the same
        // name. A folder path "/TISEKI/DATA" and a WORK path "TISEKI/WORK/X" give
        // "/TISEKI/DATA/X", offered below without its first character. A WORK path that is empty
        // or has no slash yields no choices.
        const std::string work = DesignCommonFunction::getXMLSpecialData(record, WORK_PATH);
        const auto slash = work.rfind('/');
        if (slash == std::string::npos)
            return 0;
        path += work.substr(slash);
    }
    const std::string value = path.empty() ? path : path.substr(1);
    append(out, value, value);
    append(out, "", "設定無し");
    return static_cast<unsigned>(out.size());
}

// Outside the OTHRS folder the current value is the only choice, so the list cannot change it. An
// OTHRS record may choose among the survey-info records found from its folder's parent node,
// limited to names that judgeSaikubun accepts.
unsigned ComboSelectDataCreater::setComboSaikubunInfo(IPelna* record, std::string element, std::list<SelectListItem>& out)
{
    if (record->getType().pelnaID != OTHRS_RECORD) {
        const std::string current = elementValue(record, element);
        append(out, current, current);
        return 1;
    }
    TreeNode* parent = record->getTreeMainRef() ? record->getTreeMainRef()->getParentNode() : nullptr;
    for (IPelna* info : surveyInfoRecords(parent ? parent->getParentNode() : nullptr)) {
        if (judgeSaikubun(info->getName()))
            append(out, info->getName(), info->getName());
    }
    return static_cast<unsigned>(out.size());
}

unsigned ComboSelectDataCreater::setComboSeikaName(IPelna* record, std::string, std::list<SelectListItem>& out)
{
    std::unique_ptr<SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return 0;
    // The path is cut at its first underscore so that a numbered folder finds the classes of its
    // base name: "/TISEKI/WORK/X_A" is looked up as "/TISEKI/WORK/X".
    std::string path = surveykind::folderPathOf(parentObject(record));
    if (const auto underscore = path.find('_'); underscore != std::string::npos)
        path.resize(underscore);
    std::vector<brisco::MasterData> items;
    classes->getMasterData(path, SurveyClassMasterOperator::SVY_LEVEL_4, items);
    for (const brisco::MasterData& item : items) {
        const std::string name = itemText(item, SurveyClassMasterOperator::SVY_CLASSNAME);
        append(out, name, name);
    }
    return static_cast<unsigned>(out.size());
}

}  // namespace rules_cadastre_hnb_200
