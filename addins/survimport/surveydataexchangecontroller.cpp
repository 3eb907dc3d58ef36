/*
 * Turns window command ids into framework commands. The menu command becomes an import command
 * that carries an optional folder, and a sheet notification becomes a DefaultCommand that carries
 * only its id. Both are made by CommandUtils, held in a unique_ptr and run before the method
 * returns. The update handler greys the menu entry when no project tree is open or the guideline
 * has no exchange definition.
 */
#include "addins/survimport/surveydataexchangecontroller.h"

#include <memory>
#include <string>

#include "addins/survimport/survimport.h"
#include "addins/survimport/survimportids.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/defaultcommand.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/windowmanager.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/win/window.h"

namespace survimport {

int SurveyDataExchangeController::OnCommand(unsigned id, void* data)
{
    // An import that ends with false gives 0, the same answer as an id that is not handled here.
    if (id == IMPORT_COMMAND)
        return runDataExchange(data) ? 1 : 0;
    // 34817 is turned away before isSheetNotification() is asked, so it is not sent on whatever
    // that would say. A notification that is sent counts as handled, whatever its command returns.
    if (id == 34817 || !isSheetNotification(id))
        return 0;
    sendSheetCommand(id);
    return 1;
}

int SurveyDataExchangeController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (!cmdUI || cmdUI->m_nID != IMPORT_COMMAND)
        return 0;
    return onUpdateAction(cmdUI) ? 1 : 0;
}

bool SurveyDataExchangeController::runDataExchange(void* data)
{
    auto* utils = brisco::fetchManager<veltro::CommandUtils>(getProductID(), veltro::CommandUtils::MANAGER_ID);
    std::unique_ptr<veltro::ICommand> command(utils->createCommand(IMPORT_COMMAND));
    if (!command)
        throw brisco::PelnaCoreException();
    // Without a "Path" entry the receiver opens the folder dialog. Data that is not a window must
    // be zero-terminated text; it is copied into the bag here.
    auto* bag = new veltro::CommandParameter(command->getType());
    // A window handle (the menu's or the toolbar's sender) is no folder: the user chooses one.
    if (data && !::IsWindow(static_cast<HWND>(data)))
        bag->setParameter("Path", new std::string(static_cast<const char*>(data)), nullptr);
    command->setParameter(bag);
    return utils->inProcessCommand(command.get());
}

bool SurveyDataExchangeController::sendSheetCommand(unsigned id)
{
    auto* utils = brisco::fetchManager<veltro::CommandUtils>(getProductID(), veltro::CommandUtils::MANAGER_ID);
    std::unique_ptr<veltro::ICommand> command(utils->createCommand(veltro::DefaultCommand::COMMAND_ID));
    auto* change = dynamic_cast<veltro::DefaultCommand*>(command.get());
    if (!change)
        throw brisco::PelnaCoreException();
    // The id goes into both the command type and the bag's type; the sheet observer's update()
    // switches on the bag's one.
    change->setCmdType({getProductID(), id, 0});
    change->setParameter(new veltro::CommandParameter({getProductID(), id, 0}));
    return utils->inProcessCommand(change);
}

bool SurveyDataExchangeController::onUpdateAction(CCmdUI* cmdUI)
{
    // The tree observer is tested first, so the spec tags are not read without an open project.
    // The entry is only ever disabled here, not enabled.
    if (!hasTreeObserver() ||
        !isExchangeDefinition(currentSpecTag(INDEX_TYPE), currentSpecTag(SURVEY_TYPE)))
        cmdUI->Enable(FALSE);
    return true;
}

bool SurveyDataExchangeController::hasTreeObserver()
{
    auto* windows = brisco::fetchManager<veltro::WindowManager>(getProductID(), veltro::WindowManager::MANAGER_ID);
    return windows->getMainTreeObserver() != nullptr;
}

// The index tag counts only for DEF_2004_6: index "DEF_2005_4" with an empty survey tag gives
// false, while survey "DEF_2005_4" gives true with any index tag.
bool SurveyDataExchangeController::isExchangeDefinition(const std::string& indexTag, const std::string& surveyTag)
{
    return indexTag == "DEF_2004_6" || surveyTag == "DEF_2004_6" || surveyTag == "DEF_2005_4";
}

}  // namespace survimport
