/*
 * Gives the files selected in the file list new names taken from a dialog. The selected ids go
 * into the dialog, the names come back in a list, and the two are paired by position into XML
 * update commands inside one macro. The menu state depends on the same list view, on a selection
 * and on the listed type having a suitable element.
 */
#include "framework/controllers/filerenamecontroller.h"

#include <list>
#include <memory>

#include "core/runtime/msgloader.h"
#include "core/runtime/pelnacoreexception.h"
#include "framework/controllers/listedtypeschema.h"
#include "framework/dialogs/filerenamedlg.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/panes/filelistobserver.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/win/resource.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

constexpr unsigned FILE_RENAME = 32814;
using frameworkids::XML_UPDATE;
using frameworkids::SPECIAL_FILE_NAME;
constexpr unsigned SPECIAL_NAMED_BY_PATTERN = 17;

}  // namespace

int FileRenameController::OnCommand(unsigned id, void*)
{
    return id == FILE_RENAME && onRename() ? 1 : 0;
}

int FileRenameController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return cmdUI && cmdUI->m_nID == FILE_RENAME && onUpdateRename(cmdUI) ? 1 : 0;
}

bool FileRenameController::onUpdateRename(CCmdUI* cmdUI)
{
    // While the controller is inactive the item's state is left untouched and the update is
    // reported as not handled.
    if (!isActive())
        return false;
    cmdUI->Enable(isRenameEnable() ? TRUE : FALSE);
    return true;
}

bool FileRenameController::isRenameEnable()
{
    auto* view = dynamic_cast<FileListObserver*>(getTargetObserver());
    std::list<unsigned> selected;
    if (!view || !view->getSelectFiles(selected) || selected.empty())
        return false;
    std::string name;
    // Only the existence of an element with special 17 counts here; the name found is dropped. The
    // element written to is looked up separately, by SPECIAL_FILE_NAME.
    return listedElementWithSpecial(view, getProductID(), SPECIAL_NAMED_BY_PATTERN, name);
}

std::string FileRenameController::getFileNameElement()
{
    std::string name;
    return listedElementWithSpecial(getTargetObserver(), getProductID(), SPECIAL_FILE_NAME, name) ? name : std::string();
}

bool FileRenameController::onRename()
{
    auto* view = dynamic_cast<FileListObserver*>(getTargetObserver());
    if (!isActive() || !view)
        return false;
    std::list<unsigned> ids;
    view->getSelectFiles(ids);
    std::list<std::string> names;
    {
        // The scope makes the framework module the source of the dialog's resources and ends with
        // this block, as does the dialog, so the names are copied out before that.
        pelna::ResourceModuleScope resources(frameworkModule());
        FileRenameDlg dialog(ids, nullptr);
        if (dialog.DoModal() != IDOK)
            return true;
        names = dialog.getRenameList();
    }
    // The macro stays owned here until the release at the end, so an exception while it is being
    // filled destroys it.
    std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(FILE_RENAME, true));
    if (!macro)
        throw brisco::PelnaCoreException();
    std::string text;
    brisco::MsgLoader(frameworkModule()).loadMsg(FILE_RENAME, text);
    macro->setName(extractLine(text, 1));
    const std::string element = getFileNameElement();
    auto id = ids.begin();
    // Ids and names are paired in order and the shorter list sets the end: three ids with two
    // names give two updates, and the third file is not touched.
    for (const std::string& name : names) {
        if (id == ids.end())
            break;
        auto* bag = new CommandParameter({getProductID(), XML_UPDATE, 1});
        // The bag gets its own heap copy of the id, since the local list is gone once this method
        // returns.
        bag->setTarget(new unsigned(*id++));
        bag->setParameter("ElementName", new std::string(element), nullptr);
        bag->setParameter("ElementData", new std::string(name), nullptr);
        ICommand* update = createCommandWithParameter(XML_UPDATE, bag);
        if (!update) {
            delete bag;
            throw brisco::PelnaCoreException();
        }
        macro->appendCommand(update);
    }
    runProcessCommand(macro.release());
    return true;
}

}  // namespace veltro
