/*
 * Adds a sub-folder or changes an existing one, keeping the tree folder, its row in the
 * DRAWING.XML record and the drawings' own element in step. The action method collects the old
 * values, shows the dialog and picks the adding or the modifying path. Both paths fill one macro
 * through small append helpers, run it only when all its steps could be built, and delete it
 * otherwise. Lookups and counts are made while the macro is built, so they see the state before
 * its commands run.
 */
#include "rules/rules_drawing_300/subfolderregistcontroller.h"

#include <list>

#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/controllers/treecontroller.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "rules/designbase/designcommonfunction.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/win/resource.h"
#include "rules/rules_drawing_300/dlg_addsubfolder.h"
#include "rules/rules_drawing_300/drawinguitree.h"

namespace rules_drawing_300 {

using brisco::IPelna;
using vanto::DesignCommonFunction;

namespace {

brisco::PelnaXmlData& recordData(IPelna* record)
{
    // A role of another type makes this reference cast throw std::bad_cast, as a reference has no
    // null to answer with.
    return dynamic_cast<brisco::PelnaXmlData&>(record->getRole(brisco::ROLE_XMLDATA));
}

unsigned countElements(IPelna* record, const std::string& name)
{
    brisco::MasterDocument* document = recordData(record).getXmlDocument();
    if (!document || name.empty())
        return 0;
    // Counts the elements of that name in the whole document, at any depth, empty ones included.
    return static_cast<unsigned>(document->getDocument().getElementsByTagName(name).getLength());
}

}  // namespace

SubfolderRegistController::SubfolderRegistController(unsigned productId) : Controller(productId) {}

SubfolderRegistController::~SubfolderRegistController() = default;

int SubfolderRegistController::OnCommand(unsigned id, void* extra)
{
    return id == CMD_SUBFOLDER_ADD && action(extra) ? 1 : 0;
}

int SubfolderRegistController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return cmdUI && cmdUI->m_nID == CMD_SUBFOLDER_ADD && onUpdate(cmdUI) ? 1 : 0;
}

bool SubfolderRegistController::onUpdate(CCmdUI* cmdUI)
{
    return updateTreeMenu(cmdUI);
}

veltro::ICommand* SubfolderRegistController::createCommand(veltro::CommandUtils* utils)
{
    return utils ? utils->createCommand(CMD_SUBFOLDER_ADD) : nullptr;
}

void SubfolderRegistController::CommandName(veltro::ICommand* command)
{
    if (command)
        command->setName(loadCommandName(getProductID(), SPEC_DRAWING, CMD_SUBFOLDER_ADD));
}

bool SubfolderRegistController::action(void* extra)
{
    auto* objects = brisco::fetchManager<brisco::ObjectManager>(getProductID(), brisco::ObjectManager::MANAGER_ID);
    IPelna* record = nullptr;
    unsigned repeatIndex = 0;
    std::string oldName;
    std::string oldSummary;
    // With a parameter bag the call names the record and the row to edit; without one these stay
    // empty and the record is found from the tree selection below.
    if (extra && veltro::CommandParameter::isParameter(extra)) {
        auto* bag = static_cast<veltro::CommandParameter*>(extra);
        // The lambda lets the reading stop at the first missing entry while keeping what was read:
        // a bag with only Target sets the record, and the row stays 0 with empty texts.
        [&] {
            const unsigned* target = veltro::getFirstParameter<unsigned>(bag, "Target");
            if (!target)
                return;
            record = objects->getIPelna(*target);
            const int* index = veltro::getFirstParameter<int>(bag, "ParentRepeatIndex");
            if (!index)
                return;
            repeatIndex = static_cast<unsigned>(*index);
            std::list<void*>* texts = bag->getParameter("ElementData");
            if (!texts || texts->empty())
                return;
            // The order counts: the first text is the old name, the second the old summary, which
            // may be left out.
            auto it = texts->begin();
            oldName = *static_cast<std::string*>(*it);
            if (++it != texts->end())
                oldSummary = *static_cast<std::string*>(*it);
        }();
    }

    CDlg_AddSubFolder dialog;
    {
        // This scope ends before commands are built and run, so the spec library serves as
        // resource source for the dialog alone.
        pelna::ResourceModuleScope resources(brisco::CoreMain::getSpecLibraryHandle(getProductID(), SPEC_DRAWING));
        if (record && !oldName.empty())
            dialog.m_subFolder = getSubFolder(record, oldName);
        dialog.m_name = oldName;
        dialog.m_summary = oldSummary;
        // Cancel counts as handled, so OnCommand answers 1 though nothing changed.
        if (dialog.DoModal() != IDOK)
            return true;
    }
    const std::string name = dialog.m_name;
    const std::string summary = dialog.m_summary;
    if (!record) {
        brisco::TreeNode* selected = veltro::TreeController::getSelectNode();
        if (!selected)
            return false;
        record = firstBelow(selected, DRAWING_XML);
        if (!record)
            return false;
    }
    if (dialog.m_newFolder)
        return actionAddSubFolder(record, name, summary);
    // OK without a change builds no macro and leaves nothing to undo.
    if (name != oldName || summary != oldSummary)
        return actionModifySubFolder(record, repeatIndex, oldName, oldSummary, name, summary);
    return true;
}

IPelna* SubfolderRegistController::getSubFolder(IPelna* record, const std::string& name)
{
    brisco::TreeNode* node = record ? record->getTreeMainRef() : nullptr;
    // The search covers only the siblings that follow the record, so a sub-folder has to stand
    // after it in the tree to be found.
    for (brisco::TreeNode* next = node ? node->getNextSibling() : nullptr; next; next = next->getNextSibling()) {
        IPelna* object = next->getReference();
        if (typeOf(object) == DRAWING_SUBFOLDER && object->getName() == name)
            return object;
    }
    return nullptr;
}

// Disposes of the macro in both cases; callers must not touch it afterwards.
void SubfolderRegistController::runOrDelete(veltro::MacroCommand* macro)
{
    if (macro->getCount() > 0)
        veltro::runProcessCommand(macro);
    else
        delete macro;
}

bool SubfolderRegistController::actionAddSubFolder(IPelna* record, const std::string& name, const std::string& summary)
{
    const std::string parent = DesignCommonFunction::getXMLSpecialElement(record, SP_SUBFOLDER);
    const std::string nameElement = DesignCommonFunction::getXMLSpecialElement(record, SP_SUBFOLDER_NAME);
    const std::string summaryElement = DesignCommonFunction::getXMLSpecialElement(record, SP_SUBFOLDER_SUMMARY);
    const std::string firstName = recordData(record).getData(parent, 0, nameElement);
    // Taken before a row is appended, the count is also the zero-based index of the new one: with
    // two rows present, name and summary go to row 2.
    const unsigned parents = countElements(record, parent);
    veltro::MacroCommand* macro = newMacro(CMD_SUBFOLDER_ADD, loadCommandName(getProductID(), SPEC_DRAWING, CMD_SUBFOLDER_ADD));
    int index = 0;
    bool built = registerSubFolderCommand(macro, name);
    // A first row with an empty name is filled instead of adding another; index then stays 0.
    if (built && !firstName.empty()) {
        built = registerRepeatParentNode(macro, record, parent);
        index = static_cast<int>(parents);
    }
    // These updates address the row by its index, so the command that appends it has to stand
    // earlier in the macro.
    built = built && updateChildNode(macro, record, nameElement, name, parent, index) &&
            updateChildNode(macro, record, summaryElement, summary, parent, index);
    if (!built) {
        delete macro;
        return false;
    }
    runOrDelete(macro);
    return true;
}

bool SubfolderRegistController::actionModifySubFolder(IPelna* record, unsigned repeatIndex, const std::string& oldName,
                                                      const std::string& oldSummary, const std::string& newName,
                                                      const std::string& newSummary)
{
    const std::string parent = DesignCommonFunction::getXMLSpecialElement(record, SP_SUBFOLDER);
    const std::string nameElement = DesignCommonFunction::getXMLSpecialElement(record, SP_SUBFOLDER_NAME);
    const std::string summaryElement = DesignCommonFunction::getXMLSpecialElement(record, SP_SUBFOLDER_SUMMARY);
    veltro::MacroCommand* macro = newMacro(CMD_SUBFOLDER_ADD, "追加サブフォルダの更新");
    const int index = static_cast<int>(repeatIndex);
    bool built = true;
    // A rename touches three places: the drawings' element, the folder object and the record's
    // row. renameFolder answers false when no folder has the old name, which drops the whole macro
    // rather than renaming the row alone.
    if (newName != oldName)
        built = updateFiles(macro, record, oldName, newName) && renameFolder(macro, record, oldName, newName) &&
                updateChildNode(macro, record, nameElement, newName, parent, index);
    // With only the summary changed, the macro holds this single update and the folder is not
    // looked up.
    if (built && newSummary != oldSummary)
        built = updateChildNode(macro, record, summaryElement, newSummary, parent, index);
    if (!built) {
        delete macro;
        return false;
    }
    runOrDelete(macro);
    return true;
}

bool SubfolderRegistController::registerSubFolderCommand(veltro::MacroCommand* macro, std::string name)
{
    // No target is given: the receiver of this command finds the DRAWING folder itself and takes
    // the name from the bag.
    veltro::CommandParameter* bag = newBag(CMD_SUBFOLDER_ADD, nullptr);
    putText(bag, "name", name);
    return appendToMacro(macro, CMD_SUBFOLDER_ADD, bag);
}

bool SubfolderRegistController::registerRepeatParentNode(veltro::MacroCommand* macro, IPelna* record,
                                                         std::string parentElement)
{
    veltro::CommandParameter* bag = newBag(CMD_PARENT_APPEND, record);
    putText(bag, "RepeatParent", parentElement);
    return appendToMacro(macro, CMD_PARENT_APPEND, bag);
}

bool SubfolderRegistController::updateChildNode(veltro::MacroCommand* macro, IPelna* target, std::string elementName,
                                                std::string elementData, std::string repeatParent,
                                                int parentRepeatIndex)
{
    return appendElementUpdate(macro, target, elementName, elementData, repeatParent, parentRepeatIndex);
}

bool SubfolderRegistController::updateFiles(veltro::MacroCommand* macro, IPelna* record, const std::string& oldName,
                                            const std::string& newName)
{
    // The search by the old name works here and in renameFolder because the rename in the macro
    // has not run yet.
    IPelna* sub = getSubFolder(record, oldName);
    for (IPelna* file : childrenOfType(sub, DRAWING_FILE)) {
        if (!updateChildNode(macro, file, SUBFOLDER_ELEMENT, newName, "", -1))
            return false;
    }
    return true;
}

bool SubfolderRegistController::renameFolder(veltro::MacroCommand* macro, IPelna* record, const std::string& oldName,
                                             const std::string& newName)
{
    IPelna* sub = getSubFolder(record, oldName);
    if (!sub)
        return false;
    veltro::CommandParameter* bag = newBag(CMD_RENAME, sub);
    putText(bag, "Rename", newName);
    return appendToMacro(macro, CMD_RENAME, bag);
}

}  // namespace rules_drawing_300
