/*
 * Numbers the drawings of a project folder when the file list shows drawing entries, and leaves
 * other lists to the framework's controller. The action method finds the schema element that holds
 * the number and its allowed length, walks the tree from the first child of getBaseFolder's
 * folder, and collects the update commands in a macro. The macro is run once at the end, and
 * showNumbers then gets the same element.
 */
#include "design/renumberdrawcontroller.h"

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "core/masters/masterdata.h"
#include "core/masters/schemamasteroperator.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/commands/filelistsubject.h"
#include "framework/controllers/listedtypeschema.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/logoutputitem.h"
#include "framework/kernel/observer.h"

namespace tarnel {

namespace {

constexpr unsigned RENUMBER_COMMAND = 32819;
constexpr unsigned SERIAL_SPECIAL = 12;
constexpr unsigned NUMBER_TOO_LARGE = 61328;
constexpr unsigned DRAWING_FOLDER_TYPE = 3000;
const std::set<unsigned> DRAWING_ENTRY_TYPES = {3003, 3005};

std::string frameworkText(unsigned id)
{
    std::string text;
    if (HINSTANCE module = brisco::CoreMain::getLibraryHandle("pelnaui.so"))
        brisco::MsgLoader(module).loadMsg(id, text);
    return text;
}

}  // namespace

// Gives 1 only when the id is the renumber command and action succeeds; for another id action is
// not called at all.
int RenumberDrawController::OnCommand(unsigned id, void* extra)
{
    return id == RENUMBER_COMMAND && action(extra) ? 1 : 0;
}

brisco::IPelna* RenumberDrawController::getBaseFolder()
{
    auto* hierarchy = veltro::getManagerAs<brisco::HierarchyManager>();
    brisco::PelnaIDFilter folders(DRAWING_FOLDER_TYPE, true);
    brisco::NodeIterator walk(hierarchy->getRoot(), true, &folders);
    brisco::TreeNode* node = walk.getNext();
    return node ? node->getReference() : nullptr;
}

bool RenumberDrawController::action(void* extra)
{
    if (!isActive())
        return false;
    // The cast gives null for a subject that is not a file list, and that case also goes to the
    // framework.
    auto* subject = dynamic_cast<veltro::FileListSubject*>(getTargetObserver()->getSubject());
    if (!subject || !DRAWING_ENTRY_TYPES.count(subject->getPelnaID()))
        return veltro::RenumberDataController::action(extra);

    // Held by a unique_ptr so that the early returns below free it.
    std::unique_ptr<veltro::MacroCommand> macro(veltro::createMacroCommandWithParameter(RENUMBER_COMMAND, true));
    if (!macro)
        throw brisco::PelnaCoreException();
    const std::string title = veltro::extractLine(frameworkText(RENUMBER_COMMAND), 1);
    macro->setName(title);
    std::string element;
    brisco::MasterData entry;
    if (!veltro::listedElementWithSpecial(getTargetObserver(), getProductID(), SERIAL_SPECIAL, element, &entry))
        return false;
    // A missing entry or a length that is not a number counts as 0, and then even number 1 is too
    // long.
    const int length =
        entry.isNull() ? 0 : std::atoi(entry.getParam(brisco::SchemaMasterOperator::SCM_DATALENGTH).toString().c_str());
    // Without a drawing folder there are no drawings to number.
    brisco::IPelna* folder = getBaseFolder();
    brisco::TreeNode* start = folder ? folder->getTreeMainRef()->getFirstChild() : nullptr;
    if (!start)
        return false;

    brisco::PelnaIdSetFilter drawings(DRAWING_ENTRY_TYPES);
    brisco::NodeIterator walk(start, true, &drawings);
    int number = 1;
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext(), ++number) {
        const std::string text = veltro::formatString("%d", number);
        // With a length of 2 the numbers 1 to 99 fit; 100 has three digits, so it is logged and
        // the walk stops. The commands collected up to then still run.
        if (static_cast<int>(text.size()) > length) {
            LogOutputItem item;
            item.kind = 1;
            item.title = title;
            item.content = veltro::formatString(frameworkText(NUMBER_TOO_LARGE).c_str(), number);
            veltro::sendLogOutputItem(item);
            break;
        }
        // The number advances even when no command comes back for a node, which leaves a gap in
        // the sequence.
        if (veltro::ICommand* update = createXMLUpdateCommand(node->getReference()->getID(), text, element))
            macro->appendCommand(update);
    }
    veltro::runProcessCommand(macro.release());
    showNumbers(element);
    return true;
}

}  // namespace tarnel
