#include "framework/commands/relationremoval.h"

#include <list>
#include <memory>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/relatemasteroperator.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnarelate.h"
#include "framework/commands/targetcommand.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {
using frameworkids::UNRELATE;
}

bool hasRelations(IPelna* object)
{
    return object->hasRole(ROLE_RELATE) &&
           !dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE)).getRelateList().empty();
}

bool removeRelations(unsigned productId, IPelna* object)
{
    if (!hasRelations(object))
        return true;
    auto* masters = fetchManager<CommonMasterManager>(productId, CommonMasterManager::MANAGER_ID);
    RelateMasterOperator relations(masters->getMaster({productId, MT_PELNATYPE}));
    if (!relations.initData())
        return false;
    // Each partner is asked once, so a pair the relation master does not
    // classify cannot hold the loop.
    const std::list<IPelna*> partners = dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE)).getRelateList();
    for (IPelna* partner : partners) {
        const auto kind = relations.isOwnerOrSub(object->getType().pelnaID, partner->getType().pelnaID);
        if (kind == RelateMasterOperator::RELATE_NONE)
            continue;
        IPelna* acceptor = kind == RelateMasterOperator::RELATE_OWNER ? partner : object;
        IPelna* sender = kind == RelateMasterOperator::RELATE_OWNER ? object : partner;
        std::unique_ptr<ICommand> unrelate = createTargetCommand(UNRELATE, acceptor->getID());
        if (!unrelate)
            return false;
        unrelate->getParameter()->setParameter("ObjectID", new unsigned(sender->getID()), nullptr);
        if (!getManagerAs<CommandUtils>()->runNested(unrelate.get()))
            return false;
    }
    return true;
}

}  // namespace veltro
