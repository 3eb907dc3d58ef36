#include "framework/controllers/filelistattreditcontroller.h"

#include <algorithm>
#include <memory>

#include "core/runtime/ipelna.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/dialogs/filelistattrcopydlg.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/panes/filelistobserver.h"
#include "framework/xmlinput/xmlcommandfunctors.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/win/messagebox.h"
#include "platform/win/resource.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

constexpr unsigned COPY_ATTR = 32796;
constexpr unsigned PASTE_ATTR = 32797;
using frameworkids::PASTE;
using frameworkids::REPEAT_EDIT;
using frameworkids::PARENT_APPEND;
using frameworkids::PARENT_DELETE;
constexpr unsigned MSG_OVERWRITE = 61327;

int countOf(PelnaXmlData* record, const std::string& name)
{
    MasterDocument* holder = record->getXmlDocument();
    return holder ? holder->getDocument().getElementsByTagName(name).getLength() : 0;
}

void append(MacroCommand* macro, unsigned commandId, CommandParameter* bag)
{
    ICommand* command = createCommandWithParameter(commandId, bag);
    if (!command) {
        delete bag;
        throw PelnaCoreException();
    }
    macro->appendCommand(command);
}

}  // namespace

int FileListAttrEditController::OnCommand(unsigned id, void*)
{
    switch (id) {
    case COPY_ATTR: return onCopyAttr() ? 1 : 0;
    case PASTE_ATTR: return onPasteAttr() ? 1 : 0;
    default: return 0;
    }
}

int FileListAttrEditController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    switch (cmdUI ? cmdUI->m_nID : 0) {
    case COPY_ATTR: return onUpdateCopyAttr(cmdUI) ? 1 : 0;
    case PASTE_ATTR: return onUpdatePasteAttr(cmdUI) ? 1 : 0;
    default: return 0;
    }
}

bool FileListAttrEditController::onUpdateCopyAttr(CCmdUI* cmdUI)
{
    auto* view = dynamic_cast<FileListObserver*>(getTargetObserver());
    if (!isActive() || !view)
        return false;
    cmdUI->Enable(view->getRowSelectCount() == 1 ? TRUE : FALSE);
    return true;
}

bool FileListAttrEditController::onUpdatePasteAttr(CCmdUI* cmdUI)
{
    auto* view = dynamic_cast<FileListObserver*>(getTargetObserver());
    if (!isActive() || !view)
        return false;
    cmdUI->Enable(view->getCopyData().empty() ? FALSE : TRUE);
    return true;
}

bool FileListAttrEditController::onCopyAttr()
{
    auto* view = dynamic_cast<FileListObserver*>(getTargetObserver());
    if (!isActive() || !view)
        return false;
    pelna::ResourceModuleScope resources(frameworkModule());
    try {
        IPelna* selected = view->getSelectIPelna();
        if (!selected)
            return true;
        FileListAttrCopyDlg dialog(view->getCopyData(), selected, nullptr);
        view->setCopySrcFile(selected->getID());
        dialog.DoModal();
    } catch (const std::exception&) {
        // A copy that fails leaves the buffer as the dialog left it.
    }
    return true;
}

bool FileListAttrEditController::onPasteAttr()
{
    if (!isActive())
        return false;
    std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(PASTE, true));
    if (!macro)
        throw PelnaCoreException();
    std::string text;
    MsgLoader(frameworkModule()).loadMsg(PASTE, text);
    macro->setName(extractLine(text, 1));
    auto* view = dynamic_cast<FileListObserver*>(getTargetObserver());
    if (!view)
        return false;
    std::list<unsigned> targets;
    if (!view->getSelectFiles(targets))
        return false;
    if (targets.empty() && !view->getActiveFile(targets))
        return false;
    if (frameworkMessageBox(loadFrameworkString(MSG_OVERWRITE), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return true;
    appendRepeatUpdateCommand(targets, macro.get());
    for (unsigned id : targets)
        appendAttrEditCommand(id, view->getCopyData(), macro.get());
    runProcessCommand(macro.release());
    return true;
}

bool FileListAttrEditController::appendRepeatUpdateCommand(std::list<unsigned> targetIds, MacroCommand* macro)
{
    auto* view = dynamic_cast<FileListObserver*>(getTargetObserver());
    PelnaXmlData* source = view ? getXmlData(view->getCopySrcFile()) : nullptr;
    if (!source)
        return false;
    for (unsigned id : targetIds) {
        PelnaXmlData* target = getXmlData(id);
        if (!target)
            continue;
        std::list<std::string> handled;
        for (const ElementDataInfo& cell : view->getCopyData()) {
            if (!cell.repeat)
                continue;
            const std::string key = cell.parentRepeatIndex == -1 ? cell.elementName : cell.repeatParent;
            if (isContain(handled, key))
                continue;
            if (cell.parentRepeatIndex != -1) {
                const int have = countOf(source, key);
                const int there = countOf(target, key);
                if (there < have)
                    appendParentNodeCommand(id, static_cast<unsigned>(have - there), PARENT_APPEND, key, macro);
                else if (there > have)
                    appendParentNodeCommand(id, static_cast<unsigned>(there - have), PARENT_DELETE, key, macro);
            } else {
                appendRepeatDataCommand(cell.elementName, source, target, macro);
            }
            handled.push_back(key);
        }
    }
    return true;
}

bool FileListAttrEditController::appendParentNodeCommand(unsigned targetId, unsigned count, unsigned commandId,
                                                         std::string repeatParent, MacroCommand* macro)
{
    IPelna* target = getManagerAs<ObjectManager>()->getIPelna(targetId);
    for (unsigned i = 0; i < count && target; ++i) {
        auto* bag = new CommandParameter({getProductID(), commandId, 1});
        bag->setTarget(target);
        bag->setParameter("RepeatParent", new std::string(repeatParent), nullptr);
        append(macro, commandId, bag);
    }
    return true;
}

bool FileListAttrEditController::appendRepeatDataCommand(std::string elementName, PelnaXmlData* source,
                                                         PelnaXmlData* target, MacroCommand* macro)
{
    IPelna* object = getManagerAs<ObjectManager>()->getIPelna(target->getID());
    if (!object)
        return false;
    auto* bag = new CommandParameter({getProductID(), REPEAT_EDIT, 1});
    bag->setTarget(object);
    bag->setParameter("ElementName", new std::string(elementName), nullptr);
    std::list<std::string> before;
    target->getData(elementName, before);
    for (const std::string& value : before)
        bag->setParameter("BeforeElementData", new std::string(value), nullptr);
    std::list<std::string> values;
    source->getData(elementName, values);
    for (const std::string& value : values)
        bag->setParameter("ElementData", new std::string(value), nullptr);
    append(macro, REPEAT_EDIT, bag);
    return true;
}

bool FileListAttrEditController::appendAttrEditCommand(unsigned targetId, std::list<ElementDataInfo>& cells,
                                                       MacroCommand* macro)
{
    std::for_each(cells.begin(), cells.end(), XmlAttrEditFunctor(macro, targetId));
    return true;
}

PelnaXmlData* FileListAttrEditController::getXmlData(IPelna* object)
{
    return object && object->hasRole(ROLE_XMLDATA) ? &dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA))
                                                   : nullptr;
}

PelnaXmlData* FileListAttrEditController::getXmlData(unsigned objectId)
{
    return getXmlData(getManagerAs<ObjectManager>()->getIPelna(objectId));
}

bool FileListAttrEditController::isContain(std::list<std::string>& names, std::string name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace veltro
