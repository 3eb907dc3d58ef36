/*
 * Runs the wizard once, from the lookup of the guideline tag to the removal of the model after the
 * dialog closes. The tag goes into the model first, then the observers are attached, and only then
 * does initUpdate decide whether there is anything to edit. Once the observers know the sheet as
 * their target window, the change manager gets the model and the modal run starts. Every failure
 * before that point ends the run with false and shows no sheet.
 */
#include "addins/survwizard/swzsheetopenreceiver.h"

#include <list>
#include <memory>
#include <vector>

#include "addins/survwizard/pagegrid.h"
#include "addins/survwizard/pagekiso.h"
#include "addins/survwizard/pagekubun.h"
#include "addins/survwizard/pagefileregister.h"
#include "addins/survwizard/pageinfoinput.h"
#include "addins/survwizard/pageinforegister.h"
#include "addins/survwizard/pagewelcome.h"
#include "addins/survwizard/surveyoptionsheet.h"
#include "addins/survwizard/surveyoptionsheetobserver.h"
#include "addins/survwizard/surveyoptionsheetsubject.h"
#include "addins/survwizard/survwizardids.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "framework/kernel/changemanager.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/win/module.h"

namespace SurveyOp01 {

// Takes the spec of the first current setting whose id is SURVEY_FOLDER_TYPE. A master that does
// not load, settings that cannot be read and a missing entry all give the same empty string, so
// the caller cannot tell them apart.
std::string SwzSheetOpenReceiver::getSurveySpecTag()
{
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    brisco::SpecDefMasterOperator specs(masters->getMaster({brisco::CoreMain::getActiveProductID(), SPECDEF_MASTER}),
                                        false);
    if (!specs.initData())
        return {};
    std::vector<SpecDefItem> settings;
    if (!specs.getCurrentSettings(settings))
        return {};
    for (const SpecDefItem& setting : settings) {
        if (setting.id == SURVEY_FOLDER_TYPE)
            return setting.spec;
    }
    return {};
}

bool SwzSheetOpenReceiver::action()
{
    // The sheet and its pages are built from this library's templates.
    pelna::ResourceModuleScope resources(PELNA_THIS_MODULE());
    // Declared before the sheet that is given them, so both bitmaps are destroyed after it.
    CBitmap watermark;
    CBitmap header;
    watermark.LoadBitmap(IDB_WATERMARK);
    header.LoadBitmap(IDB_HEADER);
    CSurveyOptionSheet sheet(IDS_CAPTION, nullptr, 0, watermark, nullptr, header);
    auto* changes = brisco::fetchActiveManager<veltro::ChangeManager>(veltro::ChangeManager::MANAGER_ID);
    // Held by the unique_ptr until the manager has accepted it, so each early return and each
    // exception below deletes the model.
    auto model = std::make_unique<SurveyOptionSheetSubject>(getProductID());
    try {
        model->SetSpecTag(getSurveySpecTag());
        model->SetProductID(getProductID());
        model->attachObserver(new SurveyOptionSheetObserver);
        model->attachObserver(new Page_WelcomeObserver);
        model->attachObserver(new Page_KisoInfoRegisterObserver);
        model->attachObserver(new Page_KuikiRegisterObserver);
        model->attachObserver(new Page_KubunSelectionObserver);
        model->attachObserver(new Page_SaikubunSelectionObserver);
        model->attachObserver(new Page_SaikubunInfoRegisterObserver);
        model->attachObserver(new Page_SaikubunInfoInputObserver);
        model->attachObserver(new Page_FileRegisterObserver);
        model->attachObserver(new Page_FinishObserver);
        // Without a SURVEY folder no page has a record to edit: say so rather than open the
        // wizard on nothing.
        if (!model->initUpdate()) {
            AfxMessageBox("この業務には測量フォルダがないため、測量オプションを開けません。", MB_OK | MB_ICONWARNING);
            return false;
        }
        // The loop walks a list of its own, which stays valid even if a call changes the model's.
        const std::list<veltro::Observer*> observers = model->getObserver();
        for (veltro::Observer* observer : observers)
            observer->setTargetWindow(&sheet);
        if (!changes->appendSubject(model.get()))
            return false;
    } catch (...) {
        // Whatever is thrown while building becomes a plain false; DoModal runs outside this try.
        return false;
    }
    // Ownership is given up only after appendSubject succeeded; deleting through the unique_ptr as
    // well would destroy a model the manager knows.
    SurveyOptionSheetSubject* registered = model.release();
    // Blocks until the wizard closes. Its result is not used, so finishing and cancelling both
    // return true.
    sheet.DoModal();
    changes->removeSubject(registered);
    return true;
}

}  // namespace SurveyOp01
