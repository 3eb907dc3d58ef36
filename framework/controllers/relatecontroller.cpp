#include "framework/controllers/relatecontroller.h"

#include <cstdint>
#include <list>
#include <memory>

#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/controllers/treecontroller.h"
#include "framework/dialogs/relatedlg.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "platform/mfc/ccmdtarget.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

constexpr unsigned RELATE_DIALOG = 24687;
using frameworkids::IMAGE_NAME_UPDATE;

}  // namespace

int RelateController::OnCommand(unsigned id, void* extra)
{
    bool done = false;
    switch (id) {
    case RELATE_DIALOG: done = onRelate(); break;
    case relatedlg::RELATE: done = onRelateFile(extra); break;
    case relatedlg::UNRELATE: done = onUnRelateFile(extra); break;
    case relatedlg::DIALOG_INIT: done = onRelateDlgInit(); break;
    case relatedlg::OWNER_CHANGED: done = onRelateOwnerSelectChanged(extra); break;
    case relatedlg::CATEGORY_CHANGED: done = onRelateSubCategorySelectChanged(extra); break;
    case relatedlg::DIALOG_CANCEL: done = onRelateDlgCancel(); break;
    default: return 0;
    }
    return done ? 1 : 0;
}

int RelateController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return cmdUI->m_nID == RELATE_DIALOG && onUpdateRelate(cmdUI) ? 1 : 0;
}

ICommand* RelateController::createUnrelateCommand(unsigned ownerId, unsigned objectId)
{
    auto* bag = new CommandParameter({getProductID(), relatedlg::UNRELATE, 1});
    bag->setTarget(new unsigned(ownerId));
    bag->setParameter("ObjectID", new unsigned(objectId), nullptr);
    return createCommandWithParameter(relatedlg::UNRELATE, bag);
}

ICommand* RelateController::createRelateCommand(unsigned ownerId, unsigned objectId)
{
    auto* bag = new CommandParameter({getProductID(), relatedlg::RELATE, 1});
    bag->setTarget(new unsigned(ownerId));
    bag->setParameter("ObjectID", new unsigned(objectId), nullptr);
    return createCommandWithParameter(relatedlg::RELATE, bag);
}

ICommand* RelateController::createImageNameUpdateCommand(unsigned objectId)
{
    auto* bag = new CommandParameter({getProductID(), IMAGE_NAME_UPDATE, 0});
    bag->setTarget(new unsigned(objectId));
    return createCommandWithParameter(IMAGE_NAME_UPDATE, bag);
}

bool RelateController::onRelate()
{
    TreeNode* node = TreeController::getSelectNode();
    if (!node || !node->getReference())
        return false;
    auto* bag = new CommandParameter({getProductID(), RELATE_DIALOG, 0});
    bag->setTarget(node->getReference());
    processCommandWithParameter(RELATE_DIALOG, bag);
    return true;
}

bool RelateController::onUpdateRelate(CCmdUI* cmdUI)
{
    try {
        TreeNode* node = TreeController::getSelectNode();
        IPelna* object = node ? node->getReference() : nullptr;
        cmdUI->Enable(object && object->hasRole(ROLE_RELATE));
    } catch (...) {
        cmdUI->Enable(FALSE);
    }
    return true;
}

bool RelateController::notify(unsigned commandId, const char* key, unsigned value, bool nested)
{
    auto* bag = new CommandParameter({getProductID(), commandId, 0});
    if (key)
        bag->setParameter(key, new unsigned(value), nullptr);
    ICommand* change = createChangeCommand(getProductID(), commandId, 0, bag);
    if (!change) {
        delete bag;
        return false;
    }
    if (!nested) {
        runProcessCommand(change);
        return true;
    }
    std::unique_ptr<ICommand> owned(change);
    runInProcessCommand(owned.get());
    return true;
}

bool RelateController::onRelateDlgInit()
{
    TreeNode* node = TreeController::getSelectNode();
    if (!node || !node->getReference())
        return false;
    return notify(relatedlg::DIALOG_INIT, "Target", node->getReference()->getID(), true);
}

bool RelateController::onRelateOwnerSelectChanged(void* extra)
{
    return notify(relatedlg::OWNER_CHANGED, "Target", static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(extra)), true);
}

bool RelateController::onRelateSubCategorySelectChanged(void* extra)
{
    return notify(relatedlg::CATEGORY_CHANGED, "PelnaID", static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(extra)), true);
}

bool RelateController::onRelateDlgCancel()
{
    return notify(relatedlg::DIALOG_CANCEL, nullptr, 0, false);
}

bool RelateController::changeRelations(void* extra, unsigned commandId, bool relate)
{
    auto* dialogBag = static_cast<CommandParameter*>(extra);
    const unsigned* owner = getFirstParameter<unsigned>(dialogBag, "Target");
    std::list<void*>* ids = dialogBag ? dialogBag->getParameter("ObjectID") : nullptr;
    if (!owner || !ids)
        return false;
    MacroCommand* macro = createMacroCommandWithParameter(commandId, true);
    if (!macro)
        throw PelnaCoreException();
    for (void* id : *ids) {
        const unsigned objectId = *static_cast<unsigned*>(id);
        macro->appendCommand(relate ? createRelateCommand(*owner, objectId) : createUnrelateCommand(*owner, objectId));
    }
    const unsigned first = ids->empty() ? 0 : *static_cast<unsigned*>(ids->front());
    if (IPelna* object = first ? getManagerAs<ObjectManager>()->getIPelna(first) : nullptr) {
        PelnaIDFilter sameType(object->getType().pelnaID, true);
        NodeIterator walk(object->getTreeMainRef(), false, &sameType);
        for (TreeNode* node = walk.getNext(); node; node = walk.getNext())
            macro->appendCommand(createImageNameUpdateCommand(node->getReference()->getID()));
    }
    runProcessCommand(macro);
    return true;
}

bool RelateController::onRelateFile(void* extra)
{
    return changeRelations(extra, relatedlg::RELATE, true);
}

bool RelateController::onUnRelateFile(void* extra)
{
    return changeRelations(extra, relatedlg::UNRELATE, false);
}

}  // namespace veltro
