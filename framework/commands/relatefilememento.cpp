/*
 * Two undo records for the relation between an acceptor and a sender, one relating them again and
 * one separating them. Both store ids and run the ordinary command for the pair through
 * runPairCommand, so an undo takes the same path as a direct call. Relating also restores the old
 * position and, for a sender with XML data, may follow with an update of its name.
 */
#include "framework/commands/relatefilememento.h"

#include <memory>

#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/commands/deliverynameelement.h"
#include "framework/commands/targetcommand.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

using frameworkids::RELATE;
using frameworkids::UNRELATE;
using frameworkids::IMAGE_NAME_UPDATE;

// The acceptor is the command's target and the sender its "ObjectID". Position keys are set only
// when they carry something: with followingId 12 and the other defaults, the bag gains "insertID"
// 12 and none of the remaining position keys. A command that cannot be made throws instead of
// answering false.
bool runPairCommand(unsigned id, unsigned acceptorId, unsigned senderId, unsigned followingId = 0,
                    unsigned followingNodeId = 0, bool nodeWasLast = false, bool relationWasLast = false)
{
    std::unique_ptr<ICommand> command = createTargetCommand(id, acceptorId);
    if (!command)
        throw PelnaCoreException();
    command->getParameter()->setParameter("ObjectID", new unsigned(senderId), nullptr);
    if (followingId)
        command->getParameter()->setParameter("insertID", new unsigned(followingId), nullptr);
    if (followingNodeId)
        command->getParameter()->setParameter("insertNodeID", new unsigned(followingNodeId), nullptr);
    if (nodeWasLast)
        command->getParameter()->setParameter("insertNodeLast", new bool(true), nullptr);
    if (relationWasLast)
        command->getParameter()->setParameter("insertLast", new bool(true), nullptr);
    return runInProcessCommand(command.get());
}

}  // namespace

// Keeps ids because the objects may be gone and created again before the undo runs. Acceptor and
// sender must not be null; a null follower is stored as 0, and the two flags tell whether the node
// or the relation stood last.
RelateFileMemento::RelateFileMemento(IPelna* acceptor, IPelna* sender, IPelna* following, IPelna* followingNode,
                                     bool nodeWasLast, bool relationWasLast)
    : m_senderId(sender->getID()),
      m_acceptorId(acceptor->getID()),
      m_followingId(following ? following->getID() : 0),
      m_followingNodeId(followingNode ? followingNode->getID() : 0),
      m_nodeWasLast(nodeWasLast),
      m_relationWasLast(relationWasLast)
{
}

bool RelateFileMemento::action()
{
    if (!m_senderId || !m_acceptorId)
        return false;
    if (!runPairCommand(RELATE, m_acceptorId, m_senderId, m_followingId, m_followingNodeId, m_nodeWasLast,
                        m_relationWasLast))
        return false;
    // Looked up again after the command has run; a sender without XML data has no name to update,
    // so the restored relation is already the full result.
    IPelna* sender = getManagerAs<ObjectManager>()->getIPelna(m_senderId);
    if (!sender || !sender->hasRole(ROLE_XMLDATA))
        return true;
    const DeliveryNameElement element = deliveryNameElement(dynamic_cast<PelnaXmlData&>(sender->getRole(ROLE_XMLDATA)));
    // Fails although the relation is already back, since without a readable element it is unknown
    // whether the name needs the update.
    if (!element.readable)
        return false;
    // A sender numbered over its followers got its name back with the relation.
    if (!element.name.empty() && element.serial)
        return true;
    // Here a missing command counts as success, unlike in runPairCommand, because the relation
    // itself has been restored.
    std::unique_ptr<ICommand> update = createTargetCommand(IMAGE_NAME_UPDATE, m_senderId);
    return !update || runInProcessCommand(update.get());
}

// Separating a pair needs no position, so the two ids are enough.
UnRelateFileMement::UnRelateFileMement(IPelna* acceptor, IPelna* sender)
    : m_senderId(sender->getID()), m_acceptorId(acceptor->getID())
{
}

bool UnRelateFileMement::action()
{
    if (!m_senderId || !m_acceptorId)
        return false;
    return runPairCommand(UNRELATE, m_acceptorId, m_senderId);
}

}  // namespace veltro
