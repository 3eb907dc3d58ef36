/*
 * Edits a repeating element along one of two paths, chosen by the schema. An element inside a
 * repeating parent goes to the rule module first and then to the repetition dialog for its group;
 * other elements go to the rule module and then to the element data dialog. Whatever the dialogs
 * yield is run as a command, and the rule and group paths then request an element check. The
 * virtual steps return true when they have dealt with the edit, which is what stops the next one
 * from being tried.
 */
#include "framework/controllers/repeatelementeditcontroller.h"

#include <list>
#include <memory>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/rules/irepeatparentelement.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/commands/guidelinelookup.h"
#include "framework/commands/xmlupdatereciver.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/xmlinput/commentdlg.h"
#include "platform/win/window.h"
#include "framework/xmlinput/repeatparentdlg.h"
#include "framework/xmlinput/xmlobserver.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/win/resource.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

using frameworkids::REPEAT_EDIT;
using frameworkids::DATA_CHECK_ELEMENT;
using frameworkids::SPECIAL_IN_REPEAT_PARENT;
using frameworkids::NO_INPUT;

// Null for a missing object, one without the XML role, or a record without a schema, so callers
// can build a schema operator from the result directly. The role is tested first because the
// reference cast throws on a mismatch.
PelnaXmlData* repeatRecordOf(IPelna* object)
{
    if (!object || !object->hasRole(ROLE_XMLDATA))
        return nullptr;
    auto& record = dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA));
    return record.getSchemaMaster() ? &record : nullptr;
}

bool isRepeatingKind(const MasterData& item)
{
    const unsigned appearance = item.getParam(SchemaMasterOperator::SCM_APPEARANCE).toUInt();
    return appearance == 2 || appearance == 3;
}

}  // namespace

int RepeatElementEditController::OnCommand(unsigned id, void*)
{
    if (id != REPEAT_EDIT)
        return 0;
    return action() ? 1 : 0;
}

int RepeatElementEditController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return cmdUI && cmdUI->m_nID == REPEAT_EDIT && onUpdate(cmdUI) ? 1 : 0;
}

bool RepeatElementEditController::onUpdate(CCmdUI* cmdUI)
{
    auto* observer = dynamic_cast<XMLObserver*>(getTargetObserver());
    if (!isActive() || !observer)
        return false;
    cmdUI->Enable(observer->isRepeatElement() ? TRUE : FALSE);
    return true;
}

// False means the edit could not be placed: no active XML view, record, schema or element. A
// cancelled dialog is still a handled command and gives true.
bool RepeatElementEditController::action()
{
    auto* observer = dynamic_cast<XMLObserver*>(getTargetObserver());
    if (!isActive() || !observer)
        return false;
    std::string name = observer->getSelElmentName();
    const unsigned id = observer->getSelPelnaObjectID();
    IPelna* object = getManagerAs<ObjectManager>()->getIPelna(id);
    PelnaXmlData* record = repeatRecordOf(object);
    if (!record)
        return false;
    SchemaMasterOperator schema(record->getSchemaMaster(), false);
    if (!schema.initData())
        return false;
    MasterData item = schema.getElement(name);
    if (item.isNull())
        return false;

    if (schema.isIncludeSpecial(item, SPECIAL_IN_REPEAT_PARENT)) {
        const int index = observer->getRepeatParentDataIndex();
        // The order matters: the dialog is tried only when the rule module has declined. If both
        // decline, the command is reported as not handled.
        return ruleVisitor(object, name, index) || actionParentComposite(object, name, index);
    }
    // An element that takes no input is handled by doing nothing, before any rule or dialog is
    // asked.
    if (item.getParam(SchemaMasterOperator::SCM_INPUTFORM).toUInt() == NO_INPUT)
        return true;
    // This path counts repetitions of the element itself, while the branch above uses the index of
    // the repeating parent.
    const int index = observer->getRepeatDataIndex();
    if (ruleVisitor(object, name, index))
        return true;

    std::list<std::string> rows;
    {
        // The keys go back where they were, the view's grid, once the dialog is closed.
        const HWND focused = ::GetFocus();
        // The destructor runs on every way out of the block, cancel included. Being declared
        // before the dialog, it is destroyed after it, so focus moves only once the dialog object
        // is gone. IsWindow covers a window destroyed in the meantime.
        struct FocusBack {
            HWND window;
            ~FocusBack()
            {
                if (window && ::IsWindow(window))
                    ::SetFocus(window);
            }
        } back{focused};
        pelna::ResourceModuleScope resources(frameworkModule());
        // A negative index, meaning no repetition to point at, opens the dialog at 0.
        CommentDlg dialog(id, name, static_cast<unsigned>(index < 0 ? 0 : index), nullptr);
        if (dialog.DoModal() != IDOK)
            return true;
        dialog.getCommenData(rows);
    }
    // The old values must be read before the command runs, because they travel in the bag beside
    // the new ones.
    std::list<std::string> before;
    record->getData(name, before);
    auto* bag = new CommandParameter({getProductID(), REPEAT_EDIT, 1});
    bag->setTarget(new unsigned(id));
    bag->setParameter("ElementName", new std::string(name), nullptr);
    // The same key is set once per repetition, in list order. The old and new lists may differ in
    // length when rows were added or removed.
    for (const std::string& value : before)
        bag->setParameter("BeforeElementData", new std::string(value), nullptr);
    for (const std::string& value : rows)
        bag->setParameter("ElementData", new std::string(value), nullptr);
    ICommand* command = createCommandWithParameter(REPEAT_EDIT, bag);
    // No command has taken the bag, so it is freed here; the edit is dropped but the command still
    // counts as handled.
    if (!command) {
        delete bag;
        return true;
    }
    runProcessCommand(command);
    return true;
}

// False when the guideline has no such rule or the rule declines, which lets the caller go on to
// its own dialog.
bool RepeatElementEditController::ruleVisitor(IPelna* object, std::string& elementName, int index)
{
    std::unique_ptr<IRepeatParentElement> rule(
        GuidelineLookup(getProductID()).findOperator(object, &RulesFactory::createRepeatParentElement));
    if (!rule)
        return false;
    if (!rule->action(object, elementName, index))
        return false;
    if (PelnaXmlData* record = repeatRecordOf(object)) {
        SchemaMasterOperator schema(record->getSchemaMaster(), false);
        if (schema.initData()) {
            // The name is read after the rule has run, so a change the rule makes to it is
            // honoured. The check is requested for the element's parent, not for the element, and
            // its result does not alter the return value.
            const MasterData item = schema.getElement(elementName);
            if (!item.isNull())
                processCheckCommand(object, item.getParam(SchemaMasterOperator::SCM_PARENTNAME).toString());
        }
    }
    return true;
}

bool RepeatElementEditController::actionParentComposite(IPelna* object, std::string& elementName, int index)
{
    PelnaXmlData* record = repeatRecordOf(object);
    if (!record)
        return false;
    SchemaMasterOperator schema(record->getSchemaMaster(), false);
    if (!schema.initData())
        return false;
    // The outermost repeating ancestor inside a repeating parent wins.
    std::string group;
    // Climbs by parent name until an element is unknown or has no parent. Each qualifying ancestor
    // overwrites the previous one: with A over B over C over the element, and A and C qualifying,
    // group becomes C, stays C at B and ends as A.
    for (std::string current = elementName;;) {
        const MasterData item = schema.getElement(current);
        if (item.isNull())
            break;
        const std::string parent = item.getParam(SchemaMasterOperator::SCM_PARENTNAME).toString();
        if (parent.empty())
            break;
        MasterData parentItem = schema.getElement(parent);
        if (!parentItem.isNull() && isRepeatingKind(parentItem) &&
            schema.isIncludeSpecial(parentItem, SPECIAL_IN_REPEAT_PARENT))
            group = parent;
        current = parent;
    }
    // No qualifying ancestor means there is no group to show, so the edit is declined before any
    // dialog is built.
    if (group.empty())
        return false;

    pelna::ResourceModuleScope resources(frameworkModule());
    CRepeatParentDlg dialog(object, elementName, group, static_cast<unsigned>(index < 0 ? 0 : index), nullptr);
    std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(REPEAT_EDIT, true));
    if (!macro)
        throw PelnaCoreException();
    std::string text;
    MsgLoader(frameworkModule()).loadMsg(REPEAT_EDIT, text);
    macro->setName(extractLine(text, 1));
    // The dialog fills the macro through a plain pointer; ownership stays here, so a cancel drops
    // whatever was collected.
    dialog.setMacroCommand(macro.get());
    // OK without a single change leaves the macro empty. It is then not run, which avoids an empty
    // undo step, and no check follows.
    if (dialog.DoModal() == IDOK && macro->getCount() > 0) {
        runProcessCommand(macro.release());
        // Must follow the run, so that the check sees the new values. It covers the whole group
        // rather than the one element.
        processCheckCommand(object, group);
    }
    return true;
}

bool RepeatElementEditController::isDataCheckElement()
{
    return XMLUpdateReciver::isDataCheckElement();
}

bool RepeatElementEditController::processCheckCommand(IPelna* object, const std::string& elementName)
{
    // With the option off there is nothing to do, and that counts as success; false is left for a
    // check command that could not be created.
    if (!isDataCheckElement())
        return true;
    auto* bag = new CommandParameter({getProductID(), DATA_CHECK_ELEMENT, 0});
    bag->setTarget(new unsigned(object->getID()));
    bag->setParameter("ElementName", new std::string(elementName), nullptr);
    std::unique_ptr<ICommand> command(createCommandWithParameter(DATA_CHECK_ELEMENT, bag));
    if (!command) {
        delete bag;
        return false;
    }
    // Run in place and deleted here by the unique_ptr, unlike runProcessCommand, which is handed
    // the command for good.
    runInProcessCommand(command.get());
    return true;
}

}  // namespace veltro
