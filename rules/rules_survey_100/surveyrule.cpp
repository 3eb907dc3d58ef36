/*
 * Sets up and takes down what a survey module adds to the framework: two controllers and the path
 * of its class master. The registration object owns both controllers, while the manager and the
 * factory are given plain pointers to them. SurveyRule registers the controllers first and sets
 * the master only if that succeeded; unloading goes in the same order.
 */
#include "rules/rules_survey_100/surveyrule.h"

#include <filesystem>

#include "core/masters/commonmastermanager.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "framework/kernel/controllerfactory.h"
#include "framework/kernel/controllermanager.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_100 {

namespace {

// The observer type of the file list.
constexpr unsigned FILE_LIST_OBSERVER = 3;

}  // namespace

// Both managers are fetched before anything is allocated, so a missing one raises with no
// controller to clean up. On return either both pointers are set or both are null.
bool SurveyRegistration::registerController(const SurveyEdition& edition)
{
    auto* manager = brisco::fetchActiveManager<veltro::ControllerManager>(veltro::ControllerManager::MANAGER_ID);
    auto* factory = brisco::fetchActiveManager<veltro::ControllerFactory>(veltro::ControllerFactory::MANAGER_ID);
    const unsigned productId = brisco::CoreMain::getActiveProductID();
    m_relateController = new RelateController(productId);
    if (!manager->appendController(m_relateController)) {
        delete m_relateController;
        m_relateController = nullptr;
        return false;
    }
    m_fileListController = new FileListMoveController(productId, edition);
    if (factory->appendController(FILE_LIST_OBSERVER, m_fileListController))
        return true;
    // The first controller is already with the manager, so it is withdrawn before its deletion.
    // The second was refused by the factory and only needs deleting.
    manager->removeController(m_relateController);
    delete m_relateController;
    delete m_fileListController;
    m_relateController = nullptr;
    m_fileListController = nullptr;
    return false;
}

// Each controller is withdrawn before it is deleted, or its holder would keep a dangling pointer.
bool SurveyRegistration::removeController()
{
    auto* manager = brisco::fetchActiveManager<veltro::ControllerManager>(veltro::ControllerManager::MANAGER_ID);
    auto* factory = brisco::fetchActiveManager<veltro::ControllerFactory>(veltro::ControllerFactory::MANAGER_ID);
    manager->removeController(m_relateController);
    delete m_relateController;
    factory->removeController(m_fileListController);
    delete m_fileListController;
    m_relateController = nullptr;
    m_fileListController = nullptr;
    return true;
}

bool SurveyRegistration::registerCommonMaster(const SurveyEdition& edition)
{
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    const std::string master = brisco::CoreMain::getMasterPath(brisco::CoreMain::getActiveProductID());
    // The manager loads the file when the master is first asked for.
    masters->setMasterType(SURVEY_CLASS_MASTER, (std::filesystem::path(master) / edition.classMasterFile).string());
    return true;
}

bool SurveyRegistration::removeCommonMaster()
{
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    // The key is built from the product active now, so unloading has to run under the same product
    // as the registration.
    masters->unloadMaster({brisco::CoreMain::getActiveProductID(), SURVEY_CLASS_MASTER});
    return true;
}

}  // namespace rules_survey_100
