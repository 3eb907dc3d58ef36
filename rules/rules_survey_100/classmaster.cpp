#include "rules/rules_survey_100/classmaster.h"

#include <tuple>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/imaster.h"
#include "core/masters/masterdata.h"
#include "core/masters/revisioncache.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnafolder.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_100 {

std::string classPathOf(brisco::IPelna* folder)
{
    if (!folder || !folder->hasRole(brisco::ROLE_FOLDER))
        return {};
    std::string path = dynamic_cast<brisco::PelnaFolder&>(folder->getRole(brisco::ROLE_FOLDER)).getPath();
    if (!path.empty() && path.front() == '/')
        path.erase(0, 1);
    return path;
}

std::unique_ptr<SurveyClassMasterOperator> openClassMaster()
{
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    auto classes = std::make_unique<SurveyClassMasterOperator>(
        masters->getMaster({brisco::CoreMain::getActiveProductID(), SURVEY_CLASS_MASTER}), false);
    if (!classes->initData())
        return nullptr;
    return classes;
}

bool resultPatternOf(const std::string& pathPart, const std::string& className, std::optional<std::string>& pattern)
{
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    const brisco::IMaster* master = masters->getMaster({brisco::CoreMain::getActiveProductID(), SURVEY_CLASS_MASTER});
    using Key = std::tuple<const void*, std::string, std::string>;
    thread_local brisco::RevisionCache<Key, std::optional<std::string>> kept;
    const unsigned long long revision = master && master->isLoad() ? master->getRevision() : 0;
    const Key key{master, pathPart, className};
    if (const std::optional<std::string>* known = kept.find(revision, key)) {
        pattern = *known;
        return true;
    }
    std::unique_ptr<SurveyClassMasterOperator> classes = openClassMaster();
    if (!classes)
        return false;
    std::vector<brisco::MasterData> results;
    classes->getMasterData(pathPart, SurveyClassMasterOperator::SVY_LEVEL_4, results);
    pattern.reset();
    for (const brisco::MasterData& item : results) {
        if (item.getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString() == className) {
            pattern = item.getParam(SurveyClassMasterOperator::SVY_REGULATION).toString();
            break;
        }
    }
    kept.keep(revision, key, pattern);
    return true;
}

bool isNumberedClass(SurveyClassMasterOperator& classes, const std::string& folderPath, const std::string& className)
{
    std::vector<brisco::MasterData> items;
    classes.getMasterData(folderPath, SurveyClassMasterOperator::SVY_LEVEL_4, items);
    for (const brisco::MasterData& item : items) {
        if (item.getParam(SurveyClassMasterOperator::SVY_CLASSNAME).toString() == className &&
            item.getParam(SurveyClassMasterOperator::SVY_REGULATION).toString().find('?') != std::string::npos)
            return true;
    }
    return false;
}

brisco::PelnaXmlData* unnumberedRecordNamed(brisco::IPelna* folder, const std::string& folderPath, const std::string& name)
{
    std::unique_ptr<SurveyClassMasterOperator> classes;
    for (brisco::TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
        brisco::IPelna* object = child->getReference();
        if (!object || !object->hasRole(brisco::ROLE_VIRTUALFILE))
            continue;
        if (!classes) {
            classes = openClassMaster();
            if (!classes || isNumberedClass(*classes, folderPath, name))
                return nullptr;
        }
        if (object->getName() == name && object->hasRole(brisco::ROLE_XMLDATA))
            return dynamic_cast<brisco::PelnaXmlData*>(&object->getRole(brisco::ROLE_XMLDATA));
    }
    return nullptr;
}

}  // namespace rules_survey_100
