#include "framework/commands/datacheckthread.h"

#include <memory>

#include "core/rules/checkresult.h"
#include "core/rules/idatachecker.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "framework/commands/datacheckresultsubject.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/defaultcommand.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/progresswindow.h"
#include "framework/panes/progressdlg.h"
#include "platform/win/kernel.h"
#include "platform/win/message.h"
#include "platform/win/window.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::CHECK_RESULT;
using frameworkids::USER_FOLDER_TYPE;
constexpr const char* RUNNING = "データチェック実行中です。しばらくお待ちください。";
constexpr const char* CANCELLED = "データチェックをキャンセルしました。";
constexpr const char* COMPLETED = "データチェックが完了しました。";
constexpr const char* NOTHING_FOUND = "エラーは検出されませんでした。";
constexpr const char* FAILED = "データチェック中にエラーが発生したため、チェックを中断しました。";
constexpr const char* ERROR_MARK = "×";
constexpr const char* WARNING_MARK = "△";

// Waits, half a second at a time and at most five seconds, until the main window shows.
void waitForMainWindow()
{
    HWND main = mainwindow::handle();
    for (int i = 0; main && i < 10 && !IsWindowVisible(main); ++i)
        Sleep(500);
}

}  // namespace

DataCheckThread::DataCheckThread() = default;

DataCheckThread::~DataCheckThread() = default;

std::string DataCheckThread::KillThreadMessage()
{
    return "データチェックを中止しました。";
}

void DataCheckThread::set(std::list<unsigned>& ids)
{
    m_ids = ids;
}

std::list<unsigned>& DataCheckThread::get()
{
    return m_ids;
}

unsigned DataCheckThread::ThreadFunc()
{
    waitStart();
    setMessage(RUNNING);
    waitForMainWindow();
    setMessage(RUNNING);
    // A check that could not run to its end vouches for nothing: its end row is an error.
    std::string message = FAILED;
    std::string mark = ERROR_MARK;
    try {
        message = checkAll();
        mark.clear();
    } catch (...) {
    }
    postEndRow(message, mark);
    // The check reports its end also after a cancel: its dialog then offers OK.
    if (ProgressWindow* window = getProgressWnd())
        window->endDialog();
    ResetEvent(getCancelEvent());
    return 0;
}

std::string DataCheckThread::checkAll()
{
    auto* objects = brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID);
    auto* rules = brisco::fetchActiveManager<brisco::RulesFactory>(brisco::RulesFactory::MANAGER_ID);
    if (auto* dialog = dynamic_cast<ProgressDlg*>(getProgressWnd()))
        dialog->setRange(static_cast<unsigned>(m_ids.size()));
    bool found = false;
    m_errors = 0;
    m_warnings = 0;
    for (unsigned id : m_ids) {
        if (getProgressWnd())
            stepIt(RUNNING);
        brisco::IPelna* object = objects->getIPelna(id);
        if (!object)
            continue;
        const unsigned type = object->getType().pelnaID;
        std::unique_ptr<brisco::IDataChecker> checker(
            rules->createDataChecker(type == USER_FOLDER_TYPE ? 0 : type));
        if (!checker)
            continue;
        for (bool more = checker->checkData(); more; more = checker->checkNextData()) {
            const unsigned target = checker->getCurrentObject() ? checker->getCurrentObject()->getID() : 0;
            for (const brisco::CheckResult& finding : checker->getCheckResults()) {
                found = true;
                if (finding.mark == ERROR_MARK)
                    ++m_errors;
                else if (finding.mark == WARNING_MARK)
                    ++m_warnings;
                sendFinding(target, finding);
                if (isCancelled())
                    return CANCELLED;
            }
        }
    }
    return found ? COMPLETED : NOTHING_FOUND;
}

void DataCheckThread::sendFinding(unsigned targetId, const brisco::CheckResult& finding)
{
    const COMMAND_TYPE type{brisco::CoreMain::getActiveProductID(), CHECK_RESULT, 0};
    auto makeParameter = [&] {
        auto* parameter = new CommandParameter(type);
        parameter->setTarget(new unsigned(targetId));
        parameter->setParameter("CheckResult", new brisco::CheckResult(finding), CommandParameter::defaultDeleteFunc);
        return parameter;
    };
    // With a main window the finding reaches the subject on the user-interface thread, where the
    // posted end row of an earlier check and the element checks' findings arrive too: written from
    // here, the subject's list would be changed by two threads at once.
    if (mainwindow::handle() && mainwindow::sendRequest(CHECK_RESULT, makeParameter()))
        return;
    auto* utils = brisco::fetchActiveManager<CommandUtils>(CommandUtils::MANAGER_ID);
    std::unique_ptr<ICommand> command(utils->createCommand(DefaultCommand::COMMAND_ID));
    auto* notification = dynamic_cast<DefaultCommand*>(command.get());
    if (!notification)
        return;
    notification->setCmdType(type);
    command->setParameter(makeParameter());
    utils->inProcessCommand(command.get());
}

void DataCheckThread::sendCheckEndMessage(std::string message)
{
    postEndRow(message, "");
}

void DataCheckThread::postEndRow(const std::string& message, const std::string& mark)
{
    auto* end = new brisco::CheckResult();
    end->kind = DataCheckResultSubject::END_KIND;
    end->message = message;
    end->mark = mark;
    auto* parameter = new CommandParameter({brisco::CoreMain::getActiveProductID(), CHECK_RESULT, 0});
    parameter->setParameter("CheckResult", end, CommandParameter::defaultDeleteFunc);
    // Posted, as the module's notices are: the end row comes after every one of them. Sent, it
    // would overtake notices still in the queue, and the list would end with one.
    if (!PostMessage(mainwindow::handle(), WM_USER, CHECK_RESULT, reinterpret_cast<LPARAM>(parameter)))
        delete parameter;
}

}  // namespace veltro
