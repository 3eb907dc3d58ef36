/*
 * Handles the start request: it first recovers interrupted image runs, once per controller, and
 * then either runs the given line or offers the start-up guide. A line goes into a new command as
 * its GeneralStr value. Without a line, the environment master decides whether the guide appears,
 * and the choice made in the guide is sent to the main window as a request. The same master entry
 * is read by isShowDialog and cleared by saveHideDialog.
 */
#include "framework/controllers/startingcontroller.h"

#include <string>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/imaster.h"
#include "core/masters/mastertype.h"
#include "core/rules/imagefiles.h"
#include "core/rules/imageoperator.h"
#include "core/rules/imagestaging.h"
#include "core/runtime/coremain.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/startguidedlg.h"
#include "platform/win/message.h"
#include "platform/win/resource.h"

namespace veltro {

namespace {

constexpr unsigned STARTING = 32878;
constexpr const char* OPTIONS = "その他オプション";
constexpr const char* GUIDE_OPTION = "2";
constexpr const char* SHOWN = "default";

// Frees a value only under the key whose type is known here, GeneralStr, and tells the caller by
// its answer whether it did.
bool deleteLine(std::string key, void* value)
{
    if (key != "GeneralStr")
        return false;
    delete static_cast<std::string*>(value);
    return true;
}

brisco::IMaster* environmentMaster()
{
    const unsigned product = brisco::CoreMain::getActiveProductID();
    return getManagerAs<brisco::CommonMasterManager>()->getMaster({product, brisco::MT_CODE});
}

}  // namespace

int StartingController::OnCommand(unsigned id, void* extra)
{
    return id == STARTING && onStarting(extra) ? 1 : 0;
}

bool StartingController::onStarting(void* extra)
{
    if (!m_recovered) {
        // Set before the recovery runs, so a recovery that throws is not tried again by this
        // controller.
        m_recovered = true;
        recoverKilledImages();
    }
    // A null pointer and an empty string both count as no line. The text is copied, so the command
    // does not depend on the sender's buffer.
    const std::string line = extra ? static_cast<const char*>(extra) : "";
    if (!line.empty()) {
        CommandUtils* utils = getCommandUtils();
        if (!utils)
            return false;
        ICommand* command = utils->createCommand(STARTING);
        if (!command)
            return false;
        auto* bag = new CommandParameter(command->getType());
        bag->setParameter("GeneralStr", new std::string(line), &deleteLine);
        command->setParameter(bag);
        return utils->processCommand(command);
    }
    if (!isShowDialog())
        return false;
    StartGuideDlg guide(nullptr);
    INT_PTR result = 0;
    {
        // The resource module is switched for the dialog only; the scope ends before the result is
        // handled.
        pelna::ResourceModuleScope resources(frameworkModule());
        result = guide.DoModal();
    }
    // The check box counts however the guide was closed, so this comes before the test for IDOK.
    // Cancelling with the box cleared also hides the guide next time.
    if (!guide.showNextTime())
        saveHideDialog();
    if (result != IDOK)
        return true;
    HWND main = mainwindow::handle();
    // SendMessage waits for the main window, so its answer tells whether the chosen command was
    // handled. Without a main window the start answers false.
    return main && ::SendMessage(main, WM_USER, guide.chosenCommand(), 0) != 0;
}

void StartingController::recoverKilledImages()
{
    const std::string said = brisco::ImageStaging::recoverKnownRuns();
    // One program runs per user: no image of its own is being written now.
    try {
        brisco::imagefiles::removeTemporaryFiles(brisco::ImageOperator(getProductID()).getTempPath());
    } catch (const brisco::PelnaCoreException&) {
    }
    // The message comes last, so the temporary files are already dealt with while the user reads
    // it. Nothing is shown when the recovery had nothing to say.
    if (!said.empty())
        frameworkMessageBox(said, MB_OK | MB_ICONINFORMATION);
}

// The guide needs an entry with data "2" and condition "default". A master that cannot be loaded,
// or an exception, counts as not set, so the start goes on without the guide.
bool StartingController::isShowDialog()
{
    try {
        brisco::CommonMasterOperator options(environmentMaster(), false);
        if (!options.initData())
            return false;
        std::vector<brisco::MasterData> entries;
        options.getData(entries, OPTIONS, "");
        for (const brisco::MasterData& entry : entries) {
            if (entry.getParam(brisco::CommonMasterOperator::PRT_DATA).toString() == GUIDE_OPTION &&
                entry.getParam(brisco::CommonMasterOperator::PRT_CONDITION).toString() == SHOWN)
                return true;
        }
    } catch (...) {
    }
    return false;
}

// Empties the condition of the first entry with data "2" and saves the master. With "default"
// replaced by an empty text, isShowDialog no longer matches that entry. The answer is false when
// no such entry exists or something fails.
bool StartingController::saveHideDialog()
{
    try {
        brisco::IMaster* master = environmentMaster();
        brisco::CommonMasterOperator options(master, true);
        if (!options.initData())
            return false;
        std::vector<brisco::MasterData> entries;
        options.getData(entries, OPTIONS, "");
        for (brisco::MasterData& entry : entries) {
            if (entry.getParam(brisco::CommonMasterOperator::PRT_DATA).toString() == GUIDE_OPTION) {
                entry.setParam(brisco::CommonMasterOperator::PRT_CONDITION, std::string());
                return master->save();
            }
        }
    } catch (...) {
    }
    return false;
}

}  // namespace veltro
