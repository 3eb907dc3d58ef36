/*
 * Renews delivery names after a BED file has been moved, and tells whether an object stands in a
 * folder of its own kind. After a move, afterAction() has the unlocked borings and their related
 * files collected and one name command run for each. The folder test is separate from this:
 * ownFolderKindIfElsewhere() compares the parent's type with the type master, and
 * movedIntoItsFolderKind() turns a mismatch into a message and a false result.
 */
#include "rules/rules_boring_100/filemover.h"

#include <memory>
#include <string>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/icommand.h"
#include "platform/mfc/afxwin.h"
#include "rules/rules_boring_100/boringtypes.h"

namespace rules_boring_100 {

using brisco::IPelna;

namespace {

constexpr unsigned IMAGE_NAME_UPDATE = 32822;

// Every BED file of the project in tree order.
std::vector<IPelna*> bedFilesInOrder()
{
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    std::vector<IPelna*> files;
    brisco::PelnaIDFilter filter(BED_FILE, true);
    brisco::NodeIterator walk(hierarchy->getRoot(), true, &filter);
    // The list is complete before any name command runs, so the tree walk is already over when
    // names change.
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext())
        if (node->getReference())
            files.push_back(node->getReference());
    return files;
}

}  // namespace

bool renewBedDeliveryNames()
{
    std::vector<IPelna*> renewed;
    for (IPelna* file : bedFilesInOrder()) {
        // A locked boring is left out, but its related files are still considered. If B1 is locked
        // and related to L1, and B2 is related to L2, with only B1 locked, the list becomes L1,
        // B2, L2.
        if (!file->isLock())
            renewed.push_back(file);
        if (!file->hasRole(brisco::ROLE_RELATE))
            continue;
        for (IPelna* related : dynamic_cast<brisco::PelnaRelate&>(file->getRole(brisco::ROLE_RELATE)).getRelateList()) {
            if (related->hasRole(brisco::ROLE_XMLDATA) && !related->isLock())
                renewed.push_back(related);
        }
    }
    return renewDeliveryNamesOf(renewed);
}

bool renewDeliveryNamesOf(const std::vector<IPelna*>& objects)
{
    auto* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    // Stops at the first failure: objects before it have already been updated, those after it are
    // not touched. An empty list counts as success.
    for (IPelna* object : objects) {
        std::unique_ptr<veltro::ICommand> update(utils->createCommand(IMAGE_NAME_UPDATE));
        if (!update)
            return false;
        // The parameter has to be set first, because the target is stored in it through
        // getParameter().
        update->setParameter(new veltro::CommandParameter(update->getType()));
        update->getParameter()->setTarget(new unsigned(object->getID()));
        if (!utils->runNested(update.get()))
            return false;
    }
    return true;
}

std::string ownFolderKindIfElsewhere(IPelna* object)
{
    // An empty result means either that the object is in place or that this cannot be told, for
    // example without a parent folder or type master.
    brisco::TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    IPelna* folder = node && node->getParentNode() ? node->getParentNode()->getReference() : nullptr;
    const unsigned product = brisco::CoreMain::getActiveProductID();
    brisco::CommonMasterManager* masters = folder ? brisco::CoreMain::getCommonMasterManager(product) : nullptr;
    if (!masters)
        return std::string();
    brisco::PelnaTypeMasterOperator types(masters->getMaster({product, brisco::MT_PELNATYPE}), false);
    if (!types.initData())
        return std::string();
    const unsigned own = types.getParentID(object->getType().pelnaID);
    // If the master names LOG_FOLDER as the parent of LOG_FILE, a log below DATA_FOLDER gives the
    // name of the log folder type, and one below LOG_FOLDER gives an empty string. A parent of 0
    // is never a mismatch.
    return own == 0 || own == folder->getType().pelnaID ? std::string() : types.getName(own);
}

bool movedIntoItsFolderKind(IPelna* moved)
{
    const std::string own = ownFolderKindIfElsewhere(moved);
    if (own.empty())
        return true;
    // A non-empty kind proves that the object, its parent node and the folder exist, so the chain
    // of calls below needs no null tests.
    const std::string text = "「" + moved->getName() + "」は" + own + "フォルダのファイルです。フォルダ「" +
                             moved->getTreeMainRef()->getParentNode()->getReference()->getName() +
                             "」へは移動できません。";
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONWARNING);
    return false;
}

FileMover::FileMover(brisco::IRule* rule) : IFileMover(rule) {}

FileMover::~FileMover() = default;

bool FileMover::afterAction(IPelna* moved, IPelna*)
{
    // Other types succeed without any renewal. For a BED file the names of all unlocked borings
    // are renewed, not just that of the moved one.
    return moved->getType().pelnaID != BED_FILE || renewDeliveryNames();
}

bool FileMover::renewDeliveryNames()
{
    return renewBedDeliveryNames();
}

}  // namespace rules_boring_100
