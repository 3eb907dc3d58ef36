/*
 * Writes running numbers into one element of the listed records. The menu update looks up once
 * whether the listed type has such an element and keeps the answer; the action looks it up again
 * for its name and length, collects one update per file in a macro and runs the macro as a whole.
 * No record is touched before that run, so an early return changes nothing.
 */
#include "framework/controllers/renumberdatacontroller.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "core/masters/masterdata.h"
#include "core/masters/schemamasteroperator.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/pelnacoreexception.h"
#include "framework/commands/filelistsubject.h"
#include "framework/controllers/listedtypeschema.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/logoutputitem.h"
#include "framework/kernel/observer.h"
#include "framework/panes/filelistwnd.h"
#include "platform/mfc/ccmdtarget.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

using frameworkids::RENUMBER;
using frameworkids::XML_UPDATE;
constexpr unsigned SPECIAL_SERIAL = 12;
constexpr unsigned MSG_TOO_LARGE = 61328;

// The first line of the command's resource text, used both as the macro's name and as the title of
// the log entry.
std::string shortName()
{
    std::string text;
    MsgLoader(frameworkModule()).loadMsg(RENUMBER, text);
    return extractLine(text, 1);
}

}  // namespace

int RenumberDataController::OnCommand(unsigned id, void* extra)
{
    return id == RENUMBER && action(extra) ? 1 : 0;
}

int RenumberDataController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return cmdUI && cmdUI->m_nID == RENUMBER && onUpdate(cmdUI) ? 1 : 0;
}

bool RenumberDataController::onUpdate(CCmdUI* cmdUI)
{
    if (!isActive())
        return false;
    // -1 means not looked up yet. The 0 or 1 found first is kept for the life of the controller,
    // so later menu updates skip the schema lookup.
    if (m_hasElement == -1)
        m_hasElement = includeRenumberElement();
    cmdUI->Enable(m_hasElement == 1 ? TRUE : FALSE);
    return true;
}

bool RenumberDataController::renumberElement(std::string& name, long& length)
{
    MasterData item;
    if (!listedElementWithSpecial(getTargetObserver(), getProductID(), SPECIAL_SERIAL, name, &item))
        return false;
    // A null item or a text that does not start with a number gives length 0. Even "1" is then too
    // long, and the numbering stops at the first file.
    length = item.isNull() ? 0 : std::strtol(item.getParam(SchemaMasterOperator::SCM_DATALENGTH).toString().c_str(), nullptr, 10);
    return true;
}

// Called from the menu update, so an exception from the lookup is turned into 0 and the item is
// greyed out.
int RenumberDataController::includeRenumberElement()
{
    try {
        std::string name;
        long length = 0;
        return renumberElement(name, length) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

ICommand* RenumberDataController::createXMLUpdateCommand(unsigned objectId, const std::string& data,
                                                         const std::string& elementName)
{
    auto* bag = new CommandParameter({getProductID(), XML_UPDATE, 1});
    bag->setTarget(new unsigned(objectId));
    bag->setParameter("ElementName", new std::string(elementName), nullptr);
    bag->setParameter("ElementData", new std::string(data), nullptr);
    ICommand* command = createCommandWithParameter(XML_UPDATE, bag);
    // Without a command nobody else holds the bag, so it is freed here together with its values.
    if (!command)
        delete bag;
    return command;
}

bool RenumberDataController::action(void*)
{
    if (!isActive())
        return false;
    std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(RENUMBER, true));
    if (!macro)
        throw PelnaCoreException();
    macro->setName(shortName());
    auto* subject = dynamic_cast<FileListSubject*>(getTargetObserver()->getSubject());
    std::string name;
    long length = 0;
    // The macro is still owned by the unique_ptr here, so leaving frees it unrun.
    if (!subject || !renumberElement(name, length))
        return false;
    const std::vector<unsigned> listed = subject->getFileList();
    int number = 1;
    for (unsigned id : listed) {
        const std::string text = formatString("%d", number);
        // The digits are counted against the element's length. With length 2, 99 passes, but "100"
        // has 3 characters: a warning naming 100 is logged and the loop ends. The 99 updates
        // already collected are still run below.
        if (static_cast<long>(text.size()) > length) {
            LogOutputItem item;
            item.kind = 1;
            item.title = shortName();
            item.content = formatString(loadFrameworkString(MSG_TOO_LARGE).c_str(), number);
            sendLogOutputItem(item);
            break;
        }
        if (ICommand* update = createXMLUpdateCommand(id, text, name))
            macro->appendCommand(update);
        // The number advances even when no update could be made for a file, so a number always
        // matches the file's place in the list.
        ++number;
    }
    // The macro is handed over here, so it must not be used afterwards.
    runProcessCommand(macro.release());
    showNumbers(name);
    return true;
}

void RenumberDataController::showNumbers(const std::string& element)
{
    Observer* list = getTargetObserver();
    if (auto* view = dynamic_cast<FileListWnd*>(list ? list->getTargetWindow() : nullptr))
        view->showElement(element);
}

}  // namespace veltro
