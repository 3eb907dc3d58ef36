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
#include "interfaces/designbase/designcommonfunction.h"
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

unsigned countOf(const std::list<SelectListItem>& out)
{
    return static_cast<unsigned>(out.size());
}

std::string itemText(const brisco::MasterData& item, const char* key)
{
    return item.getParam(key).toString();
}

// The main objects of the type from the first child of the object's grandparent on.
std::vector<IPelna*> ofTypeBelowGrandparent(IPelna* object, unsigned type)
{
    std::vector<IPelna*> found;
    TreeNode* parent = object->getTreeMainRef()->getParentNode();
    TreeNode* grandparent = parent ? parent->getParentNode() : nullptr;
    for (TreeNode* node = grandparent ? grandparent->getFirstChild() : nullptr; node; node = node->getNextSibling()) {
        IPelna* candidate = node->getReference();
        if (candidate && candidate->getType().pelnaID == type && candidate->getTreeMainRef() == node)
            found.push_back(candidate);
    }
    return found;
}

}  // namespace

ComboSelectDataCreater::ComboSelectDataCreater(brisco::IRule* rule) : IComboSelectDataCreater(rule) {}

ComboSelectDataCreater::~ComboSelectDataCreater() = default;

std::unique_ptr<SurveyClassMasterOperator> ComboSelectDataCreater::openClasses()
{
    try {
        return rules_survey_100::openClassMaster();
    } catch (const brisco::PelnaCoreException&) {
        return nullptr;
    }
}

unsigned ComboSelectDataCreater::getSelectList(IPelna* object, const std::string& element, std::list<SelectListItem>& out)
{
    out.clear();
    const TopoVersion& version = topoOf(getIRule()).topoVersion();
    const unsigned type = object ? object->getType().pelnaID : 0;
    if (type == version.kind->subdivision) {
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
                return 0;
        }
    } else if (version.isRecord(type)) {
        if (element == DesignCommonFunction::getXMLSpecialElement(object, rules_survey_100::VIRTUAL_SUBDIVISION))
            return setComboSaikubunInfo(object, element, out);
        if (element == DesignCommonFunction::getXMLSpecialElement(object, rules_topo_100::RESULT_NAME))
            return setComboSeikaName(object, element, out);
    }
    return IComboSelectDataCreater::getSelectList(object, element, out);
}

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
    if (!DesignCommonFunction::getXMLSpecialData(subFolder, rules_survey_100::FOLDER_PATH).empty())
        return 0;
    std::unique_ptr<SurveyClassMasterOperator> classes = openClasses();
    if (!classes)
        return 0;
    std::vector<brisco::MasterData> items;
    const TopoVersion& version = topoOf(getIRule()).topoVersion();
    classes->getMasterData(folderPathOf(DesignCommonFunction::getFolderPelna(subFolder, version.kind->work)),
                           SurveyClassMasterOperator::SVY_LEVEL_3, items);
    if (items.size() == 1) {
        const int number = DesignCommonFunction::getSiblingNumber(subFolder);
        const std::string text = classes->getQuestionReplace(
            itemText(items.front(), SurveyClassMasterOperator::SVY_CLASSNAME) + "?",
            number < 0 ? 0u : static_cast<unsigned>(number), true);
        out.push_back({text, text});
        return countOf(out);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i >= version.workFolders.size())
            return 0;
        const brisco::MasterData& item = items[i];
        const unsigned type = version.workFolders[i];
        if (DesignCommonFunction::getSiblingMaxRelate(subFolder, type) > 35)
            continue;
        const std::string text = classes->getQuestionReplace(itemText(item, SurveyClassMasterOperator::SVY_CLASSNAME) + "?",
                                                             getSiblingNumberRelateEx(subFolder, type), true);
        out.push_back({text, text});
    }
    return countOf(out);
}

unsigned ComboSelectDataCreater::setComboKuikiNo(IPelna* folder, std::string, std::list<SelectListItem>& out)
{
    for (IPelna* location : ofTypeBelowGrandparent(folder, rules_survey_100::LOCATION_RECORD)) {
        const std::string number = DesignCommonFunction::getXMLSpecialData(location, rules_survey_100::AREA_NUMBER);
        out.push_back({number, number});
    }
    return countOf(out);
}

unsigned ComboSelectDataCreater::setComboDataFolder(IPelna* subFolder, std::string, std::list<SelectListItem>& out,
                                                   unsigned folderType)
{
    std::unique_ptr<SurveyClassMasterOperator> classes = openClasses();
    if (!classes)
        return 0;
    const std::string path = folderPathOf(DesignCommonFunction::getFolderPelna(subFolder, folderType));
    out.push_back({path.substr(1), path.substr(1)});
    out.push_back({"", "設定無し"});
    return countOf(out);
}

unsigned ComboSelectDataCreater::setComboSaikubunInfo(IPelna* file, std::string element, std::list<SelectListItem>& out)
{
    const TopoKind& kind = kindOf(getIRule());
    const unsigned type = file->getType().pelnaID;
    // A class folder's record keeps its own; DATA's and OTHRS's name a subdivision folder.
    if (type != kind.othrsRecord && (kind.dataRecord == 0 || type != kind.dataRecord)) {
        brisco::PelnaXmlData* data =
            file->hasRole(brisco::ROLE_XMLDATA) ? dynamic_cast<brisco::PelnaXmlData*>(&file->getRole(brisco::ROLE_XMLDATA))
                                                : nullptr;
        const std::string value = data ? data->getData(element) : std::string();
        out.push_back({value, value});
        return countOf(out);
    }
    for (IPelna* folder : ofTypeBelowGrandparent(file, kind.subdivision)) {
        if (judgeSaikubun(folder->getName()))
            out.push_back({folder->getName(), folder->getName()});
    }
    return countOf(out);
}

unsigned ComboSelectDataCreater::setComboSeikaName(IPelna* file, std::string, std::list<SelectListItem>& out)
{
    std::unique_ptr<SurveyClassMasterOperator> classes = openClasses();
    if (!classes)
        return 0;
    TreeNode* parent = file->getTreeMainRef()->getParentNode();
    std::string path = parent && parent->getReference() ? folderPathOf(parent->getReference()) : "";
    path = path.substr(0, path.find('_'));
    std::vector<brisco::MasterData> names;
    classes->getMasterData(path, SurveyClassMasterOperator::SVY_LEVEL_4, names);
    for (const brisco::MasterData& item : names) {
        const std::string name = itemText(item, SurveyClassMasterOperator::SVY_CLASSNAME);
        out.push_back({name, name});
    }
    return countOf(out);
}

unsigned ComboSelectDataCreater::getSiblingNumberRelateEx(IPelna* folder, unsigned typeId)
{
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
