/*
 * Connects the wizard to the main program: loading registers its open command and a controller,
 * and that controller turns the window's messages into commands. DoModal sends OPEN_WIZARD to the
 * main window, from where it reaches OnCommand and runs as a command of its own. While the wizard
 * is open, its other ids take the same way but run as a DefaultCommand carrying the id. DoModal
 * ends by removing the controller, so registerController has to run again before the next opening.
 */
#include "addins/survwizard/surveyoption01.h"

#include <memory>

#include "addins/survwizard/survwizardids.h"
#include "addins/survwizard/swzsheetopenreceiver.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/defaultcommand.h"
#include "platform/mfc/afxwin.h"
#include "platform/win/module.h"
#include "platform/win/window.h"

namespace SurveyOp01 {

namespace {

// The ids whose message carries its sender's parameter bag.
bool carriesSendersBag(unsigned id)
{
    // OnCommand casts the message's extra pointer to a parameter bag for these ids without a
    // check. An id may stand here only if all its senders pass such a bag; for the others the
    // pointer is ignored.
    switch (id) {
    case PAGE1_JYOGEN:
    case PAGE1_NAME:
    case PAGE2_DOWN:
    case PAGE2_SELECT:
    case PAGE2_NAME:
    case PAGE2_CELL:
    case PAGE3_CHECK_ON:
    case PAGE3_CHECK_OFF:
    case PAGE4_CHECK_ON:
    case PAGE4_CHECK_OFF:
    case PAGE6_UPDATE:
    case PAGE7_DROP:
    case PAGE7_DELETE:
    case PAGE7_SELECT:
        return true;
    default:
        return false;
    }
}

bool isWizardId(unsigned id)
{
    // An id that is neither in this range nor PAGE7_SELECT is turned away by OnCommand, so a new
    // wizard id has to fit here.
    return (id >= OPEN_WIZARD && id <= FINISH_ACTIVE) || id == PAGE7_SELECT;
}

}  // namespace

SurveyOption01* SurveyOption01::getInstance()
{
    static const std::unique_ptr<SurveyOption01> instance(new SurveyOption01);
    return instance.get();
}

SurveyOption01::SurveyOption01() = default;

SurveyOption01::~SurveyOption01() = default;

HINSTANCE SurveyOption01::getModuleHandle()
{
    return PELNA_THIS_MODULE();
}

bool SurveyOption01::load(unsigned productId)
{
    if (!IOption::load(productId))
        return false;
    // The id is set before the registration, which uses it to fetch the managers and to build the
    // controller.
    setProductID(productId);
    return registerController();
}

void SurveyOption01::setExtensionCommand(unsigned id, veltro::CommandUtils* utils)
{
    utils->setExtensionCommand({id, getModuleHandle(), true});
}

bool SurveyOption01::registerController()
{
    auto* controllers =
        brisco::fetchManager<veltro::ControllerManager>(m_productId, veltro::ControllerManager::MANAGER_ID);
    // Both managers are fetched before anything is registered, so a missing one throws while the
    // option is still unchanged.
    auto* utils = brisco::fetchManager<veltro::CommandUtils>(m_productId, veltro::CommandUtils::MANAGER_ID);
    setExtensionCommand(OPEN_WIZARD, utils);
    // A controller still registered from a load without DoModal goes first.
    if (m_controller)
        controllers->removeController(m_controller.get());
    // The assignment deletes the old controller, which is why it was taken off the manager's list
    // just before; the list holds plain pointers.
    m_controller = std::make_unique<SurveyOption01Controller>(m_productId);
    controllers->appendController(m_controller.get());
    return true;
}

bool SurveyOption01::removeController()
{
    auto* controllers =
        brisco::fetchManager<veltro::ControllerManager>(m_productId, veltro::ControllerManager::MANAGER_ID);
    // When the manager does not confirm the removal, the controller is kept alive, because the
    // manager may still hold its pointer.
    if (!m_controller || !controllers->removeController(m_controller.get()))
        return false;
    m_controller.reset();
    return true;
}

bool SurveyOption01::DoModal()
{
    // SendMessage returns only when the message has been handled, and so after the modal wizard
    // has closed. A posted message would let the controller be removed before the wizard opened.
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_USER, OPEN_WIZARD, 0);
    try {
        removeController();
    } catch (const brisco::PelnaCoreException&) {
        // Without a controller manager nothing is registered that could be removed.
    }
    // The wizard's help windows: none opens here (see framework/kernel/helpfiles.h), so none is found.
    while (HWND help = FindWindow("HH Parent", "Pelnaアシスト　測量オプションのヘルプ"))
        ::SendMessage(help, WM_CLOSE, 0, 0);
    return true;
}

veltro::Reciver* SwzSheetOpenCommand::createReceiver()
{
    return new SwzSheetOpenReceiver(getMement(), getParameter());
}

int SurveyOption01Controller::OnCommand(unsigned id, void* extra)
{
    // The two named messages start no command and give 0, just like ids foreign to the wizard.
    if (!isWizardId(id) || id == MSG_VALUE_LEFT || id == MSG_FOCUS_GAINED)
        return 0;
    if (id == OPEN_WIZARD)
        return openWizardCommand() ? 1 : 0;
    return sendSheetCommand(id, carriesSendersBag(id) ? static_cast<veltro::CommandParameter*>(extra) : nullptr)
               ? 1
               : 0;
}

bool SurveyOption01Controller::openWizardCommand()
{
    auto* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    std::unique_ptr<veltro::ICommand> command(utils->createCommand(OPEN_WIZARD));
    if (!command)
        throw brisco::PelnaCoreException();
    // This bag is left with the command, unlike the one in sendSheetCommand, which is taken back
    // after the run.
    command->setParameter(new veltro::CommandParameter({getProductID(), OPEN_WIZARD, 0}));
    utils->inProcessCommand(command.get());
    return true;
}

bool SurveyOption01Controller::sendSheetCommand(unsigned id, veltro::CommandParameter* senders)
{
    auto* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    std::unique_ptr<veltro::ICommand> command(utils->createCommand(veltro::DefaultCommand::COMMAND_ID));
    // The cast gives null both when no command was created and when it is of another type, so one
    // test covers both.
    auto* change = dynamic_cast<veltro::DefaultCommand*>(command.get());
    if (!change)
        throw brisco::PelnaCoreException();
    change->setCmdType({getProductID(), id, 0});
    std::unique_ptr<veltro::CommandParameter> own;
    if (!senders) {
        // The new bag carries the id in its type as well, since the sheet observer picks its
        // action from the type of the bag.
        own = std::make_unique<veltro::CommandParameter>(veltro::COMMAND_TYPE{getProductID(), id, 0});
        senders = own.get();
    }
    change->setParameter(senders);
    try {
        utils->inProcessCommand(change);
    } catch (...) {
        // The bag is detached on the failure path too. Otherwise the command would still point to
        // a bag that belongs to the sender, or to the local one, which is destroyed before the
        // command.
        change->setParameter(nullptr);
        throw;
    }
    // The bag stays its sender's (or this call's): the command only used it.
    change->setParameter(nullptr);
    return true;
}

}  // namespace SurveyOp01
