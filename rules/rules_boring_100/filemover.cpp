#include "rules/rules_boring_100/filemover.h"

#include <memory>
#include <vector>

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
    for (IPelna* object : objects) {
        std::unique_ptr<veltro::ICommand> update(utils->createCommand(IMAGE_NAME_UPDATE));
        if (!update)
            return false;
        update->setParameter(new veltro::CommandParameter(update->getType()));
        update->getParameter()->setTarget(new unsigned(object->getID()));
        utils->runNested(update.get());
    }
    return true;
}

FileMover::FileMover(brisco::IRule* rule) : IFileMover(rule) {}

FileMover::~FileMover() = default;

bool FileMover::afterAction(IPelna* moved, IPelna*)
{
    return moved->getType().pelnaID != BED_FILE || renewDeliveryNames();
}

bool FileMover::renewDeliveryNames()
{
    return renewBedDeliveryNames();
}

}  // namespace rules_boring_100
