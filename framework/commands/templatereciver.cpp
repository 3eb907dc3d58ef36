/*
 * Runs the template dialog modally over a subject that stays registered with the change manager
 * for just as long as action() needs it. The stored folder path is read from the settings rows and
 * given to the template manager before its load(), and the dialog opens only once both have been
 * read. After OK, store() replaces the settings rows with the subject's state, saves the master
 * and then the templates. Only when all of that succeeds does control pass on to
 * Reciver::action().
 */
#include "framework/commands/templatereciver.h"

#include <string>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/imaster.h"
#include "core/masters/mastertype.h"
#include "core/masters/templatemastermanager.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "framework/dialogs/templatedlg.h"
#include "framework/dialogs/templatedlgobserver.h"
#include "framework/dialogs/templatedlgsubject.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "platform/win/files.h"
#include "platform/win/resource.h"

namespace veltro {

using namespace brisco;

namespace {

// Written into the rows as PRT_TARGET and used again as the search key in action(), so a changed
// text no longer finds a folder row saved earlier.
constexpr const char* FOLDER = "テンプレートパス";
constexpr const char* TEMPLATE_APPLIED = "テンプレート適用";

IMaster* settingsMaster()
{
    const unsigned product = CoreMain::getActiveProductID();
    return fetchManager<CommonMasterManager>(product, CommonMasterManager::MANAGER_ID)
        ->getMaster({product, MT_TEMPLATEAPPLY});
}

// An empty `shown` leaves PRT_DISP unset, as for the folder row. A template "A" applied to record
// type 12 gives the display text "12" and the data "A".
void appendEntry(CommonMasterOperator& settings, const char* target, const std::string& shown,
                 const std::string& data)
{
    MasterData entry = settings.appendData();
    entry.setParam(CommonMasterOperator::PRT_TARGET, std::string(target));
    if (!shown.empty())
        entry.setParam(CommonMasterOperator::PRT_DISP, shown);
    entry.setParam(CommonMasterOperator::PRT_DATA, data);
}

// The master file stays read-only between saves.
bool saveReadOnly(IMaster* master)
{
    const std::string path = master->getPath();
    ::SetFileAttributes(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    // The result is held back so that the read-only attribute returns after a failed save too.
    const bool saved = master->save();
    ::SetFileAttributes(path.c_str(), FILE_ATTRIBUTE_READONLY);
    return saved;
}

// The settings of an ended dialog: the folder and one entry per applied
// template, in ascending record type, in place of everything before.
bool store(CommonMasterOperator& settings, TemplateDlgSubject& subject, TemplateMasterManager& templates)
{
    // Rows count from 1, so taking the first one until none is left needs no index that could run
    // past the shrinking count.
    while (settings.getCount() > 0) {
        if (!settings.removeData(1))
            return false;
    }
    appendEntry(settings, FOLDER, "", subject.getTemplateFolderPath());
    for (const auto& [xmlFileId, name] : subject.getSelectedMap())
        appendEntry(settings, TEMPLATE_APPLIED, std::to_string(xmlFileId), name);
    IMaster* master = fetchManager<CommonMasterManager>(CoreMain::getActiveProductID(), CommonMasterManager::MANAGER_ID)
                          ->getMaster({subject.getProductID(), MT_TEMPLATEAPPLY});
    // The templates are saved only after the settings file was written; a missing master or a
    // failed save stops the chain.
    return master && saveReadOnly(master) && templates.save();
}

}  // namespace

bool TemplateReciver::action()
{
    TemplateDlg dialog(nullptr);
    dialog.setProductID(getProductID());
    auto* changes = getManagerAs<ChangeManager>();
    // Owned by this function until appendSubject() has succeeded, which is why the handler deletes
    // it.
    auto* subject = new TemplateDlgSubject(getProductID());
    try {
        auto* observer = new TemplateDlgObserver;
        subject->attachObserver(observer);
        subject->initUpdate();
        observer->setTargetWindow(&dialog);
        changes->appendSubject(subject);
    } catch (...) {
        delete subject;
        return false;
    }
    // The subject gives the previous stack back and takes its observer with it.
    struct Registered {
        ChangeManager* changes;
        TemplateDlgSubject* subject;
        // Runs on each way out below, early returns and exceptions included. `registered` is
        // declared after `dialog` and so destroyed before it, while the observer's target window
        // still exists.
        ~Registered() { changes->removeSubject(subject); }
    } registered{changes, subject};

    TemplateMasterManager* templates = CoreMain::getTemplateMasterManager(getProductID());
    if (!templates)
        throw PelnaCoreException();
    CommonMasterOperator settings(settingsMaster(), true);
    if (!settings.initData())
        return false;
    std::vector<MasterData> folders;
    settings.getData(folders, FOLDER, "");
    // Only the first folder row counts. Without one, or with an empty path in it, the manager
    // keeps the folder it already has.
    if (!folders.empty()) {
        const std::string folder = folders.front().getParam(CommonMasterOperator::PRT_DATA).toString();
        if (!folder.empty())
            templates->setTemplateFolderPath(folder);
    }
    if (!templates->load())
        return false;
    INT_PTR answer = IDCANCEL;
    {
        pelna::ResourceModuleScope resources(frameworkModule());
        answer = dialog.DoModal();
    }
    // Any answer but IDOK ends here as a success, without Reciver::action().
    if (answer != IDOK)
        return true;
    if (!store(settings, *subject, *templates))
        return false;
    return Reciver::action();
}

}  // namespace veltro
