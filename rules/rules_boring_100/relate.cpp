/*
 * Decides whether a sender may be related to the acceptor this object was made for, and builds the
 * name that acceptor is shown under. checkCondition runs the tests in turn and stops at the first
 * that fails: the type master must allow the pair, the sender must be free, the acceptor must have
 * room for the sender's type, and the two must not be related already.
 */
#include "rules/rules_boring_100/relate.h"

#include <list>

#include "core/masters/commonmastermanager.h"
#include "core/masters/masterdata.h"
#include "core/masters/masteritem.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnarelate.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_boring_100/boringtypes.h"

namespace rules_boring_100 {

using brisco::IPelna;
using brisco::PelnaTypeMasterOperator;

Relate::Relate(brisco::IRule* rule, IPelna* acceptor) : IRelate(rule, acceptor) {}

Relate::~Relate() = default;

std::string Relate::getAcceptorShownName()
{
    IPelna* boring = acceptorObject();
    // A missing acceptor, another type or a boring without a name leaves this empty, and the base
    // class's name is then shown alone.
    const std::string name = boring && boring->getType().pelnaID == BED_FILE ? vanto::DesignCommonFunction::getXMLSpecialData(boring, BORING_NAME) : "";
    const std::string file = IRelate::getAcceptorShownName();
    return name.empty() ? file : name + "（" + file + "）";
}

bool Relate::typeCheck(brisco::PELNA_TYPE type)
{
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    brisco::IMaster* master = masters->getMaster({brisco::CoreMain::getActiveProductID(), brisco::MT_PELNATYPE});
    // Without an object-type master for the active product no pair is allowed.
    if (!master)
        return false;
    PelnaTypeMasterOperator types(master, false);
    types.initData();
    const unsigned acceptorType = getAcceptor().getType().pelnaID;
    // Entries are indexed from 1, so the count itself is the last valid index.
    for (unsigned i = 1; i <= types.getCount(); ++i) {
        brisco::MasterData entry = types.indexOf(i);
        if (entry.getParam(PelnaTypeMasterOperator::PRT_PELNAID).toUInt() != acceptorType)
            continue;
        std::list<brisco::MasterItem> ids;
        entry.getParam(PelnaTypeMasterOperator::PRT_RELATEID, ids);
        for (const brisco::MasterItem& id : ids) {
            if (id.toUInt() == type.pelnaID)
                return true;
        }
    }
    return false;
}

bool Relate::relateCheckSender(IPelna* sender)
{
    // Only relations to the sender's own type are counted: with a limit of 2, two related logs
    // refuse a third log but do not count against a drawing.
    brisco::PelnaRelate::RelateList sameType;
    getAcceptor().getRelateByPelnaID(sender->getType().pelnaID, sameType);
    return sameType.size() < getRelateMaxCount(sender);
}

bool Relate::checkCondition(IPelna* sender)
{
    if (!typeCheck(sender->getType()))
        return false;
    if (getSender(sender).getRelateCount() != 0)
        return false;
    if (!relateCheckSender(sender))
        return false;
    return !getAcceptor().isRelate(sender);
}

}  // namespace rules_boring_100
