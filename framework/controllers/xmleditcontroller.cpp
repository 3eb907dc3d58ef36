#include "framework/controllers/xmleditcontroller.h"

#include <algorithm>
#include <cstring>
#include <list>
#include <memory>
#include <string>

#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/xmlinput/xmlcommandfunctors.h"
#include "framework/xmlinput/xmlobserver.h"
#include "interfaces/xmlshim/stringtokenizer.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/clipboard.h"
#include "platform/mfc/cwnd.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

constexpr unsigned COPY = 24677;
constexpr unsigned CUT = 24678;
using frameworkids::PASTE;

// The clipboard's text; empty when it cannot be opened or holds none.
std::string clipboardText(HWND owner)
{
    if (!::OpenClipboard(owner))
        return {};
    std::string text;
    if (HGLOBAL block = ::GetClipboardData(CF_TEXT)) {
        if (const auto* bytes = static_cast<const char*>(::GlobalLock(block))) {
            text.assign(bytes, ::strnlen(bytes, ::GlobalSize(block)));
            ::GlobalUnlock(block);
        }
    }
    ::CloseClipboard();
    return text;
}

// One undoable macro of the id, named after its string.
std::unique_ptr<MacroCommand> editMacro(unsigned id)
{
    std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(id, true));
    if (!macro)
        throw brisco::PelnaCoreException();
    std::string text;
    brisco::MsgLoader(frameworkModule()).loadMsg(id, text);
    macro->setName(extractLine(text, 1));
    return macro;
}

}  // namespace

XMLObserver* XMLEditController::observer()
{
    return dynamic_cast<XMLObserver*>(getTargetObserver());
}

int XMLEditController::OnCommand(unsigned id, void*)
{
    switch (id) {
    case COPY: return onCopy() ? 1 : 0;
    case CUT: return onCut() ? 1 : 0;
    case PASTE: return onPaste() ? 1 : 0;
    default: return 0;
    }
}

int XMLEditController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    switch (cmdUI->m_nID) {
    case COPY: return onUpdateCopy(cmdUI) ? 1 : 0;
    case CUT: return onUpdateCut(cmdUI) ? 1 : 0;
    case PASTE: return onUpdatePaste(cmdUI) ? 1 : 0;
    default: return 0;
    }
}

bool XMLEditController::onCopy()
{
    if (!isActive() || !observer())
        return false;
    observer()->copy2Clipboard();
    return true;
}

bool XMLEditController::onCut()
{
    if (!isActive() || !observer())
        return false;
    std::unique_ptr<MacroCommand> macro = editMacro(CUT);
    std::list<ElementDataInfo> cells;
    observer()->getSelectData(cells);
    std::for_each(cells.begin(), cells.end(), XmlCutFunctor(macro.get()));
    observer()->copy2Clipboard();
    runProcessCommand(macro.release());
    return true;
}

bool XMLEditController::onPaste()
{
    if (!isActive() || !observer())
        return false;
    CWnd* window = observer()->getTargetWindow();
    const std::string text = clipboardText(window ? window->GetSafeHwnd() : nullptr);
    if (text.empty())
        return true;
    StringTokenizer tokens;
    if (!tokens.analysis(text))
        return true;
    std::list<ElementDataInfo> cells;
    observer()->getPasteData(tokens, cells);
    std::unique_ptr<MacroCommand> macro = editMacro(PASTE);
    std::for_each(cells.begin(), cells.end(), XmlPasteFunctor(macro.get()));
    runProcessCommand(macro.release());
    return true;
}

bool XMLEditController::onUpdateCopy(CCmdUI* cmdUI)
{
    if (!isActive() || !observer())
        return false;
    cmdUI->Enable(observer()->isCopy() ? TRUE : FALSE);
    return true;
}

bool XMLEditController::onUpdateCut(CCmdUI* cmdUI)
{
    if (!isActive() || !observer())
        return false;
    cmdUI->Enable(observer()->isCut() ? TRUE : FALSE);
    return true;
}

bool XMLEditController::onUpdatePaste(CCmdUI* cmdUI)
{
    if (!isActive() || !observer())
        return false;
    cmdUI->Enable(observer()->isPaste() ? TRUE : FALSE);
    return true;
}

}  // namespace veltro
