#include "rules/rules_survey_100/comboselectdatacreater.h"

#include <vector>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnafolder.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "core/rules/irule.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_100 {

namespace {

// The folder of the object in the tree; a document not yet placed belongs to DOC.
brisco::IPelna* folderOf(brisco::IPelna* object, unsigned productId)
{
    if (brisco::TreeNode* node = object->getTreeMainRef()) {
        brisco::TreeNode* parent = node->getParentNode();
        return parent ? parent->getReference() : nullptr;
    }
    auto* hierarchy = brisco::fetchManager<brisco::HierarchyManager>(productId, brisco::HierarchyManager::MANAGER_ID);
    brisco::PelnaIDFilter filter(DOC_FOLDER, true);
    brisco::NodeIterator walk(hierarchy->getRoot(), true, &filter);
    brisco::TreeNode* doc = walk.getNext();
    return doc ? doc->getReference() : nullptr;
}

}  // namespace

ComboSelectDataCreater::ComboSelectDataCreater(brisco::IRule* rule) : IComboSelectDataCreater(rule) {}

ComboSelectDataCreater::~ComboSelectDataCreater() = default;

unsigned ComboSelectDataCreater::getSelectList(brisco::IPelna* object, const std::string& elementName,
                                               std::list<brisco::SelectListItem>& out)
{
    out.clear();
    if (object && object->getType().pelnaID == DOCUMENT_FILE &&
        elementName == vanto::DesignCommonFunction::getXMLSpecialElement(object, editionOf(getIRule()).documentKindSpecial))
        return setComboSeikaName(object, elementName, out);
    return IComboSelectDataCreater::getSelectList(object, elementName, out);
}

unsigned ComboSelectDataCreater::setComboSeikaName(brisco::IPelna* object, std::string,
                                                   std::list<brisco::SelectListItem>& out)
{
    std::unique_ptr<SurveyClassMasterOperator> classes = openClassMaster();
    if (!classes)
        return 0;
    brisco::IPelna* folder = folderOf(object, getIRule()->getProductID());
    std::string path = classPathOf(folder);
    if (path.empty())
        return 0;
    if (const auto underscore = path.find('_'); underscore != std::string::npos)
        path.resize(underscore);
    std::vector<brisco::MasterData> entries;
    classes->getMasterData(path, SurveyClassMasterOperator::SVY_LEVEL_4, entries);
    for (const auto& entry : entries) {
        const std::string name = entry.getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString();
        out.push_back({name, name});
    }
    return static_cast<unsigned>(out.size());
}

}  // namespace rules_survey_100
