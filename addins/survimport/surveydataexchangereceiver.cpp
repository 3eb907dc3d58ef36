/*
 * Runs one import session from folder choice to clean-up. action() closes the open views, settles
 * the folder, builds the sheet, then the model with its three observers, and blocks in DoModal()
 * while the sheet and the model exchange notifications. The spec tags and the folder must be set
 * before initUpdate(), and the observers must know the sheet before it opens. From the loading of
 * the class master on, each way out unloads it again.
 */
#include "addins/survimport/surveydataexchangereceiver.h"

#include <filesystem>
#include <list>
#include <memory>

#include "addins/frame/addinframe.h"
#include "addins/survimport/pageprogress.h"
#include "addins/survimport/pagereport.h"
#include "addins/survimport/surveydataexchangesheet.h"
#include "addins/survimport/surveydataexchangesubject.h"
#include "addins/survimport/survimport.h"
#include "addins/survimport/survimportids.h"
#include "core/masters/commonmastermanager.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/win/module.h"

namespace survimport {

namespace {

// The survey class master file of the survey spec tag; "" when there is none.
std::string classMasterFile(const std::string& surveyTag)
{
    // Only the survey tag picks a class master; the index tag plays no part.
    if (surveyTag == "DEF_2004_6")
        return "conf/surveyclass_def_2004_6.xml";
    if (surveyTag == "DEF_2005_4")
        return "conf/surveyclass_def_2005_4.xml";
    return {};
}

// Removes the model from the change manager (which deletes it) however the sheet ended.
class RegisteredModel {
public:
    // Takes a model that the change manager already holds. Copying is barred because a second
    // destructor would remove the same model again.
    RegisteredModel(veltro::ChangeManager* changes, SurveyDataExchangeSubject* model) : m_changes(changes), m_model(model) {}
    ~RegisteredModel() { m_changes->removeSubject(m_model); }
    RegisteredModel(const RegisteredModel&) = delete;
    RegisteredModel& operator=(const RegisteredModel&) = delete;

private:
    veltro::ChangeManager* m_changes;
    SurveyDataExchangeSubject* m_model;
};

}  // namespace

std::string SurveyDataExchangeReceiver::getIndexSpecTag()
{
    return currentSpecTag(INDEX_TYPE);
}

std::string SurveyDataExchangeReceiver::getSurveySpecTag()
{
    return currentSpecTag(SURVEY_TYPE);
}

bool SurveyDataExchangeReceiver::loadClassMaster(const std::string&, const std::string& surveyTag)
{
    // A survey tag without a class master is no failure: nothing is loaded and the import goes on.
    const std::string file = classMasterFile(surveyTag);
    if (file.empty())
        return true;
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    const std::filesystem::path folder(brisco::CoreMain::getMasterPath(brisco::CoreMain::getActiveProductID()));
    masters->setMasterType(CLASS_MASTER, (folder / file).string());
    return true;
}

bool SurveyDataExchangeReceiver::unloadClassMaster()
{
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    masters->unloadMaster({brisco::CoreMain::getActiveProductID(), CLASS_MASTER});
    return true;
}

bool SurveyDataExchangeReceiver::action()
{
    // SendMessage returns only after the main window has handled the request, so the views are
    // dealt with before the import touches the project.
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_USER, CLOSE_ALL_VIEWS, 0);
    std::string folder;
    bool autoClose = false;
    veltro::CommandParameter* bag = getParameter();
    // Both entries are optional: a missing "Path" leads to the folder dialog, a missing
    // "GeneralBool" leaves automatic closing off.
    if (const std::string* given = veltro::getFirstParameter<std::string>(bag, "Path"))
        folder = *given;
    if (const bool* flag = veltro::getFirstParameter<bool>(bag, "GeneralBool"))
        autoClose = *flag;
    if (folder.empty()) {
        char chosen[520] = {};
        // 2 means the user cancelled. That counts as success, and nothing has been loaded or
        // registered yet that would need undoing.
        if (browseResultFolder(AfxGetMainWnd(), survimport::getInstance()->getPath().c_str(), chosen, sizeof chosen) == 2)
            return true;
        folder = chosen;
    }
    // A given folder is stored as well as a chosen one; the dialog above takes its start folder
    // from the same object.
    survimport::getInstance()->setPath(folder);

    // Comes before the bitmap and the sheet because their picture and caption ids are resources of
    // this module.
    const addinframe::ResourceScope resources(PELNA_THIS_MODULE());
    // Declared before the sheet, so it is destroyed after it: the sheet is handed the bitmap's
    // handle and must not outlive it.
    CBitmap header;
    header.LoadBitmap(IDB_SHEET_HEADER);
    CSurveyDataExchangeSheet sheet(IDS_SHEET_CAPTION, nullptr, 0, nullptr, nullptr, header);
    sheet.setAutoClose(autoClose);
    // Fetched outside the try block: a throw here leaves action() while there is no class master
    // to unload.
    auto* changes = brisco::fetchActiveManager<veltro::ChangeManager>(veltro::ChangeManager::MANAGER_ID);
    try {
        const std::string indexTag = getIndexSpecTag();
        const std::string surveyTag = getSurveySpecTag();
        auto model = std::make_unique<SurveyDataExchangeSubject>(getProductID());
        model->SetSpecIndexTag(indexTag);
        model->SetSpecSurveyTag(surveyTag);
        model->SetProductID(getProductID());
        loadClassMaster(indexTag, surveyTag);
        model->SetLoadPath(folder);
        model->attachObserver(new Page_ProgressObserver);
        model->attachObserver(new Page_ReportObserver);
        model->attachObserver(new SurveyDataExchangeSheetObserver);
        model->initUpdate();
        const std::list<veltro::Observer*> observers = model->getObserver();
        // The sheet observer finds its sheet through this target window. Without it, its handlers
        // would return false and the sheet could not be closed by Cancel.
        for (veltro::Observer* observer : observers)
            observer->setTargetWindow(&sheet);
        // On refusal the unique_ptr still owns the model and deletes it. Ownership is released
        // only after the change manager has accepted it.
        if (!changes->appendSubject(model.get())) {
            unloadClassMaster();
            return false;
        }
        // Goes out of scope after DoModal() returns or throws, so the model is removed while the
        // sheet still exists and before the class master is unloaded.
        const RegisteredModel registered(changes, model.release());
        sheet.DoModal();
    } catch (...) {
        // Any exception ends as a plain false; no message is shown from here.
        unloadClassMaster();
        return false;
    }
    unloadClassMaster();
    return true;
}

}  // namespace survimport
