/*
 * Handles the menu command that deletes the selected drawing sub-folder. After the user confirms,
 * it builds one macro from commands that remove the drawings, shorten and rewrite the sub-folder
 * list in the record, and remove the folder itself. Each helper appends its part and reports
 * failure, and the first failure drops the whole macro before anything has run. The record is read
 * while the macro is being built, so the helpers see the list as it was before the removal.
 */
#include "rules/rules_drawing_300/subfolderremovecontroller.h"

#include <utility>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/controllers/treecontroller.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "rules/designbase/designcommonfunction.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/win/messagebox.h"
#include "rules/rules_drawing_300/drawinguitree.h"

namespace rules_drawing_300 {

using brisco::IPelna;
using vanto::DesignCommonFunction;

namespace {

// Finds the elements at any depth of the record's document. A record without a document, or an
// empty name, gives an empty list, so callers can loop without a check.
XcsXmlNodeList elementsOf(IPelna* record, const std::string& name)
{
    auto& data = dynamic_cast<brisco::PelnaXmlData&>(record->getRole(brisco::ROLE_XMLDATA));
    brisco::MasterDocument* document = data.getXmlDocument();
    return document && !name.empty() ? document->getDocument().getElementsByTagName(name) : XcsXmlNodeList();
}

// Node type 3 is the DOM's text node. hasText tells an element without text apart from a filled
// one, as the returned string is empty for the first.
std::string firstTextOf(const XcsXmlNode& element, bool& hasText)
{
    XcsXmlNode child = element.getFirstChild();
    hasText = !child.isNull() && child.getNodeType() == 3;
    return hasText ? child.getValue() : std::string();
}

}  // namespace

SubfolderRemoveController::SubfolderRemoveController(unsigned productId) : Controller(productId) {}

SubfolderRemoveController::~SubfolderRemoveController() = default;

int SubfolderRemoveController::OnCommand(unsigned id, void*)
{
    // Answering No, or a selection that is not a drawing sub-folder, also gives 0.
    return id == CMD_SUBFOLDER_REMOVE && action() ? 1 : 0;
}

int SubfolderRemoveController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return cmdUI && cmdUI->m_nID == CMD_SUBFOLDER_REMOVE && onUpdate(cmdUI) ? 1 : 0;
}

bool SubfolderRemoveController::onUpdate(CCmdUI* cmdUI)
{
    return updateTreeMenu(cmdUI);
}

veltro::ICommand* SubfolderRemoveController::createCommand(veltro::CommandUtils* utils)
{
    return utils ? utils->createCommand(CMD_SUBFOLDER_REMOVE) : nullptr;
}

void SubfolderRemoveController::CommandName(veltro::ICommand* command)
{
    if (command)
        command->setName(loadCommandName(getProductID(), SPEC_DRAWING, CMD_SUBFOLDER_REMOVE));
}

bool SubfolderRemoveController::action()
{
    brisco::TreeNode* selected = veltro::TreeController::getSelectNode();
    IPelna* sub = selected ? selected->getReference() : nullptr;
    if (typeOf(sub) != DRAWING_SUBFOLDER)
        return false;
    const std::string question = veltro::formatString(
        "\" %s \" サブフォルダを削除します。よろしいですか？\n\n【 注意 】\n削除するフォルダに登録されているファイルはすべて削除されます。",
        sub->getName().c_str());
    if (::MessageBox(nullptr, question.c_str(), "サブフォルダ削除", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    // The search starts at the parent of the selected node because the record describes the whole
    // drawing folder and is not part of the sub-folder.
    IPelna* record = firstBelow(selected->getParentNode(), DRAWING_XML);
    if (!record)
        return false;
    const std::string parent = DesignCommonFunction::getXMLSpecialElement(record, SP_SUBFOLDER);
    const int parents = elementsOf(record, parent).getLength();
    veltro::MacroCommand* macro =
        newMacro(CMD_SUBFOLDER_REMOVE, loadCommandName(getProductID(), SPEC_DRAWING, CMD_SUBFOLDER_REMOVE));
    const std::string removedName = sub->getName();
    bool built = removeChildNodeFile(macro, sub);
    // The last occurrence is never deleted: with one sub-folder left, updateNode blanks its name
    // and summary instead, which keeps the element in the record for a later sub-folder. With
    // three occurrences, one is deleted and two are rewritten.
    if (built && parents > 1)
        built = removeParentNode(macro, record, parent);
    built = built && updateNode(macro, record, parent, removedName) && removeSubFolder(macro, sub);
    if (!built) {
        delete macro;
        return false;
    }
    if (macro->getCount() > 0)
        veltro::runProcessCommand(macro);
    else
        delete macro;
    return true;
}

// A sub-folder without drawings appends nothing and still succeeds.
bool SubfolderRemoveController::removeChildNodeFile(veltro::MacroCommand* macro, IPelna* subFolder)
{
    const std::vector<IPelna*> files = childrenOfType(subFolder, DRAWING_FILE);
    for (IPelna* file : files) {
        if (!appendToMacro(macro, CMD_FILE_REMOVE, newBag(CMD_FILE_REMOVE, file)))
            return false;
    }
    return true;
}

bool SubfolderRemoveController::removeParentNode(veltro::MacroCommand* macro, IPelna* record, std::string parentElement)
{
    veltro::CommandParameter* bag = newBag(CMD_PARENT_DELETE, record);
    putText(bag, "RepeatParent", parentElement);
    return appendToMacro(macro, CMD_PARENT_DELETE, bag);
}

// Collects the name and summary pairs that stay, then writes them back from index 0 without gaps.
// Removing ROAD02 from ROAD01, ROAD02, ROAD03 keeps two pairs, so ROAD01 goes to index 0 and
// ROAD03 moves from index 2 to index 1.
bool SubfolderRemoveController::updateNode(veltro::MacroCommand* macro, IPelna* record, std::string parentElement,
                                           std::string removedName)
{
    // The reference cast in elementsOf throws when the role has another type; turning that into
    // false lets action delete the macro.
    try {
        const std::string nameElement = DesignCommonFunction::getXMLSpecialElement(record, SP_SUBFOLDER_NAME);
        const std::string summaryElement = DesignCommonFunction::getXMLSpecialElement(record, SP_SUBFOLDER_SUMMARY);
        std::vector<std::pair<std::string, std::string>> kept;
        XcsXmlNodeList parents = elementsOf(record, parentElement);
        for (int i = 0; i < parents.getLength(); ++i) {
            XcsXmlNode occurrence = parents.item(i);
            XcsXmlNodeList names = occurrence.getElementsByTagName(nameElement);
            XcsXmlNodeList summaries = occurrence.getElementsByTagName(summaryElement);
            if (names.getLength() == 0 || summaries.getLength() == 0)
                continue;
            bool named = false;
            const std::string name = firstTextOf(names.item(0), named);
            // Occurrences whose name holds no text are dropped along with the removed one.
            if (!named || name == removedName)
                continue;
            bool summarised = false;
            // A missing summary text does not drop the entry; it is carried on as an empty string.
            kept.emplace_back(name, firstTextOf(summaries.item(0), summarised));
        }
        // One empty pair makes the loop below clear the occurrence that action left standing.
        if (kept.empty())
            kept.emplace_back("", "");
        for (std::size_t k = 0; k < kept.size(); ++k) {
            const int index = static_cast<int>(k);
            if (!updateChildNode(macro, record, nameElement, kept[k].first, parentElement, index) ||
                !updateChildNode(macro, record, summaryElement, kept[k].second, parentElement, index))
                return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool SubfolderRemoveController::removeSubFolder(veltro::MacroCommand* macro, IPelna* subFolder)
{
    return appendToMacro(macro, CMD_SUBFOLDER_REMOVE, newBag(CMD_SUBFOLDER_REMOVE, subFolder));
}

bool SubfolderRemoveController::updateChildNode(veltro::MacroCommand* macro, IPelna* target, std::string elementName,
                                                std::string elementData, std::string repeatParent,
                                                int parentRepeatIndex)
{
    return appendElementUpdate(macro, target, elementName, elementData, repeatParent, parentRepeatIndex);
}

}  // namespace rules_drawing_300
