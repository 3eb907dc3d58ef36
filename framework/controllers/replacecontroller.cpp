/*
 * Works out which folder a replace should act on and runs the replace command with that folder's
 * object id as target. The path goes from the selected node to its guideline folder, from there
 * through the specification and structure masters to the guideline it depends on, and then to that
 * guideline's first node in the tree. The lookup steps are virtual and accept null, so a gap at
 * one step carries through to the target id instead of stopping the command.
 */
#include "framework/controllers/replacecontroller.h"

#include <memory>
#include <string>

#include "core/masters/commonfunction.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/masters/structmasteroperator.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/treeobserver.h"
#include "platform/mfc/ccmdtarget.h"

namespace veltro {

namespace {

constexpr unsigned REPLACE = 24686;

WindowManager* replaceWindows(unsigned productId)
{
    return brisco::fetchManager<WindowManager>(productId, WindowManager::MANAGER_ID);
}

}  // namespace

int ReplaceController::OnCommand(unsigned id, void*)
{
    return id == REPLACE ? onReplace() : 0;
}

int ReplaceController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return cmdUI->m_nID == REPLACE ? onUpdateReplace(cmdUI) : 0;
}

TreeObserver* ReplaceController::getObserver()
{
    // The cast gives null when the main tree is absent or of another observer type; getSelectNode
    // then reports no selection.
    return dynamic_cast<TreeObserver*>(replaceWindows(getProductID())->getMainTreeObserver());
}

brisco::TreeNode* ReplaceController::getSelectNode()
{
    TreeObserver* tree = getObserver();
    return tree ? tree->getSelectTreeNode() : nullptr;
}

brisco::IPelna* ReplaceController::getSpecFolder(brisco::TreeNode* node)
{
    brisco::IPelna* object = node ? node->getReference() : nullptr;
    if (!object)
        return nullptr;
    // An object that is itself an index control file is its own folder; for others the folder is
    // looked up by type id.
    if (object->hasRole(brisco::ROLE_INDEXCONTROLFILE))
        return object;
    return CommonFunction::getSpecFolder(object->getType().pelnaID);
}

// Missing master data is treated like having no dependency: each early return gives the node back,
// so the replace stays in the guideline's own folder.
brisco::TreeNode* ReplaceController::getDependency(brisco::TreeNode* node)
{
    if (!node || !node->getReference())
        return node;
    const unsigned type = node->getReference()->getType().pelnaID;
    auto* masters =
        brisco::fetchManager<brisco::CommonMasterManager>(getProductID(), brisco::CommonMasterManager::MANAGER_ID);
    brisco::SpecDefMasterOperator specDef(masters->getMaster({getProductID(), brisco::MT_SPECDEF}), false);
    if (!specDef.initData())
        return node;
    brisco::MasterData entry = specDef.getSpecDataByPelnaID(type);
    // A type without an entry goes on with an empty specification name; the structure master is
    // still asked.
    const std::string spec =
        entry.isNull() ? std::string() : entry.getParam(brisco::SpecDefMasterOperator::MFM_SPEC).toString();
    // The structure master is owned here and must outlive the operator built on it, so it is
    // declared first.
    std::unique_ptr<brisco::IMaster> structure(specDef.getStructMaster(type));
    if (!structure)
        return node;
    brisco::StructMasterOperator kinds(structure.get(), false);
    if (!kinds.initData())
        return node;
    const unsigned dependency = kinds.getDependency(spec);
    // 0 stands for no dependency.
    if (dependency == 0)
        return node;
    auto* hierarchy =
        brisco::fetchManager<brisco::HierarchyManager>(getProductID(), brisco::HierarchyManager::MANAGER_ID);
    brisco::PelnaIDFilter filter(dependency, true);
    brisco::NodeIterator walk(hierarchy->getRoot(), true, &filter);
    // The walk starts at the root and only its first match is used. With a dependency of 7, the
    // first node whose object has type id 7 is returned, and null when there is none.
    return walk.getNext();
}

bool ReplaceController::onReplace()
{
    brisco::TreeNode* node = getSelectNode();
    auto* bag = new CommandParameter({getProductID(), REPLACE, 0});
    // Owns the bag until a command exists, so the early returns below free it along with its
    // target.
    std::unique_ptr<CommandParameter> held(bag);
    if (!node) {
        brisco::TreeNode* root =
            brisco::fetchManager<brisco::HierarchyManager>(getProductID(), brisco::HierarchyManager::MANAGER_ID)
                ->getRoot();
        if (!root || !root->getReference())
            return false;
        bag->setTarget(new unsigned(root->getReference()->getID()));
    } else {
        // Without a guideline folder there is no folder to replace in.
        brisco::IPelna* folder = getSpecFolder(node);
        brisco::TreeNode* dependency = folder ? getDependency(folder->getTreeMainRef()) : nullptr;
        brisco::IPelna* target = dependency ? dependency->getReference() : nullptr;
        // Without a folder or a dependency node the target is 0 and the command is still created,
        // so it has to cope with an id of 0.
        bag->setTarget(new unsigned(target ? target->getID() : 0));
    }
    ICommand* command = createCommandWithParameter(REPLACE, bag);
    if (!command)
        return false;
    // Let go only after the command was created; before that point the bag would have no owner on
    // the failure path.
    held.release();
    runProcessCommand(command);
    return true;
}

bool ReplaceController::onUpdateReplace(CCmdUI* cmdUI)
{
    // Only the main tree has to exist. A selection is not required, because onReplace falls back
    // to the root.
    cmdUI->Enable(replaceWindows(getProductID())->getMainTreeObserver() ? TRUE : FALSE);
    return true;
}

}  // namespace veltro
