/*
 * Relations are stored twice, once in the acceptor's relate role and once in the sender's, and
 * doRelate and unRelate change both sides or try to restore the first when the second fails.
 * Before relating, checkCondition consults the object-type master for the permitted type and the
 * maximum count. Derived rules can override each single step, since the steps call one another
 * through virtual methods.
 */
#include "core/rules/irelate.h"

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/relatemasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/treenode.h"

namespace brisco {

namespace {

IMaster* typeMaster()
{
    auto* manager = fetchActiveManager<CommonMasterManager>(CommonMasterManager::MANAGER_ID);
    return manager->getMaster({CoreMain::getActiveProductID(), MT_PELNATYPE});
}

} // namespace

// The acceptor may be null at this point: getAcceptorShownName then gives an empty name, while
// getAcceptor throws when a relation is attempted.
IRelate::IRelate(IRule* rule, IPelna* acceptor) : IRuleOperator(rule), m_acceptor(acceptor) {}

IRelate::~IRelate() = default;

PelnaRelate& IRelate::getAcceptor()
{
    if (!m_acceptor)
        throw PelnaCoreException();
    return dynamic_cast<PelnaRelate&>(m_acceptor->getRole(ROLE_RELATE));
}

PelnaRelate& IRelate::getSender(IPelna* sender)
{
    if (!sender)
        throw RelateError();
    return dynamic_cast<PelnaRelate&>(sender->getRole(ROLE_RELATE));
}

// By default a sender takes part in one relation at a time, so one that already has an entry is
// refused until it is unrelated.
bool IRelate::isEnableRelate(PelnaRelate& sender) { return sender.getRelateCount() == 0; }

bool IRelate::typeCheck(PELNA_TYPE type)
{
    IMaster* master = typeMaster();
    if (!master)
        return false;
    PelnaTypeMasterOperator types(master, false);
    if (!types.initData())
        return false;
    const unsigned acceptorType = getAcceptor().getType().pelnaID;
    for (unsigned i = 1; i <= types.getCount(); ++i) {
        MasterData entry = types.indexOf(i);
        // The first entry with the acceptor's type decides: the sender's type must equal the
        // relate id of that entry. An acceptor type without an entry accepts nothing.
        if (entry.getParam(PelnaTypeMasterOperator::PRT_PELNAID).toUInt() == acceptorType)
            return type.pelnaID == entry.getParam(PelnaTypeMasterOperator::PRT_RELATEID).toUInt();
    }
    return false;
}

unsigned IRelate::getRelateMaxCount(IPelna* sender)
{
    IMaster* master = typeMaster();
    // A maximum of 0 makes checkCondition refuse every sender, because even an empty relate list
    // has reached it. A missing master therefore blocks relating.
    if (!master)
        return 0;
    RelateMasterOperator relates(master);
    if (!relates.initData())
        return 0;
    return relates.getRelateMax(getAcceptor().getType().pelnaID, sender->getType().pelnaID);
}

bool IRelate::checkCondition(IPelna* sender)
{
    if (!typeCheck(sender->getType()))
        return false;
    if (!isEnableRelate(getSender(sender)))
        return false;
    PelnaRelate& acceptor = getAcceptor();
    if (acceptor.getRelateCount() >= getRelateMaxCount(sender))
        return false;
    return !acceptor.isRelate(sender);
}

IPelna* IRelate::getInsertPoint(IPelna* sender)
{
    PelnaRelate& acceptor = getAcceptor();
    TreeNode* main = sender->getTreeMainRef();
    // Only siblings after the sender are searched. With siblings A, B, C, D and A and D already
    // related, sender B gets D, and the list becomes A, B, D.
    for (TreeNode* node = main ? main->getNextSibling() : nullptr; node; node = node->getNextSibling()) {
        IPelna* object = node->getReference();
        if (object && acceptor.isRelate(object))
            return object;
    }
    return nullptr;
}

bool IRelate::doRelate(IPelna* sender)
{
    if (!checkCondition(sender))
        return false;
    PelnaRelate& acceptor = getAcceptor();
    if (!acceptor.insertBeforeRelate(sender, getInsertPoint(sender)))
        return false;
    if (getSender(sender).addRelate(m_acceptor))
        return true;
    // The sender refused its half, so the acceptor's entry is taken out again; otherwise the
    // acceptor would list an object that does not point back.
    acceptor.removeRelate(sender);
    return false;
}

bool IRelate::unRelate(IPelna* sender)
{
    PelnaRelate& acceptor = getAcceptor();
    if (!acceptor.removeRelate(sender))
        return false;
    if (getSender(sender).removeRelate(m_acceptor))
        return true;
    acceptor.addRelate(sender);
    return false;
}

bool IRelate::afterRelateAction(IPelna*) { return true; }
bool IRelate::afterUnRelateAction(IPelna*) { return true; }
bool IRelate::action(unsigned) { return true; }

std::string IRelate::getAcceptorShownName()
{
    return m_acceptor ? m_acceptor->getName() : std::string();
}

} // namespace brisco
