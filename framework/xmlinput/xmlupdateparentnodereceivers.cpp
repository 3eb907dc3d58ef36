/*
 * Adds or removes one occurrence of a repeating parent element and records the opposite operation
 * for undo. The command opens a transaction on its parameter bag and hands the bag to a receiver,
 * whose action resolves the target, changes the record, appends the undo record and then runs the
 * inherited action between two hooks. A removal first goes through the children of the occurrence
 * and runs a nested command for them; nested groups come back through the same delete command, so
 * the work is recursive.
 */
#include "framework/xmlinput/xmlupdateparentnodereceivers.h"

#include <algorithm>
#include <list>
#include <memory>
#include <vector>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/commands/editdatamement.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mement.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

using frameworkids::XML_UPDATE;
using frameworkids::REPEAT_EDIT;
using frameworkids::PARENT_DELETE;
constexpr short PARENT_TEXT_NODE = 3;

// What a command works on, with nothing owned. An index of -1 means the bag gave none; the child
// walk of a removal then takes the last container.
struct Target {
    IPelna* object;
    PelnaXmlData* record;
    std::string repeatParent;
    int index = -1;
};

// Throws when the bag has no target id, the object is not found or it lacks the XML data role, so
// callers can use both pointers unchecked. ParentRepeatIndex is read only together with
// RepeatParent.
Target targetOf(CommandParameter* bag)
{
    auto* id = getFirstParameter<unsigned>(bag, "Target");
    IPelna* object = id ? getManagerAs<ObjectManager>()->getIPelna(*id) : nullptr;
    if (!object || !object->hasRole(ROLE_XMLDATA))
        throw PelnaCoreException();
    Target target{object, &dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA)), {}, -1};
    if (auto* name = getFirstParameter<std::string>(bag, "RepeatParent")) {
        target.repeatParent = *name;
        if (auto* index = getFirstParameter<int>(bag, "ParentRepeatIndex"))
            target.index = *index;
    }
    return target;
}

CommandParameter* childBag(unsigned commandId, unsigned productId, unsigned objectId)
{
    auto* bag = new CommandParameter({productId, commandId, 1});
    bag->setTarget(new unsigned(objectId));
    return bag;
}

void setBagText(CommandParameter* bag, const char* key, const std::string& text)
{
    bag->setParameter(key, new std::string(text), nullptr);
}

}  // namespace

unsigned XMLUpdateParentNodeAppendReceiver::getProductID()
{
    return Reciver::getProductID();
}

bool XMLUpdateParentNodeAppendReceiver::before_ruleVisitor(IPelna*)
{
    return true;
}

bool XMLUpdateParentNodeAppendReceiver::ruleVisitor(IPelna*)
{
    return true;
}

bool XMLUpdateParentNodeAppendReceiver::action()
{
    CommandParameter* bag = getParameter();
    Target target = targetOf(bag);
    if (!before_ruleVisitor(target.object))
        return false;
    // A null result means that nothing was created. The command still succeeds, but leaves no undo
    // record and runs no follow-ups.
    if (target.record->createCompositeElement(target.repeatParent, target.index).isNull())
        return true;
    // Recorded straight after the change and before the follow-ups, with the same parent name and
    // index, so that undo addresses the same place.
    getMement()->appendMement(
        new EditParentNodeDeleteMement(target.repeatParent, target.index, target.object->getID()));
    bag->rollback();
    Reciver::action();
    bag->rollback();
    if (!ruleVisitor(target.object))
        return false;
    bag->rollback();
    return true;
}

unsigned XMLUpdateParentNodeDeleteReceiver::getProductID()
{
    return Reciver::getProductID();
}

bool XMLUpdateParentNodeDeleteReceiver::before_ruleVisitor(IPelna*)
{
    return true;
}

bool XMLUpdateParentNodeDeleteReceiver::ruleVisitor(IPelna*)
{
    return true;
}

bool XMLUpdateParentNodeDeleteReceiver::action()
{
    CommandParameter* bag = getParameter();
    Target target = targetOf(bag);
    // The children must be handled while the occurrence is still in the document, because their
    // values are read from it and their commands address it by index.
    if (!actionChildNode(target.object, target.repeatParent, target.index))
        return false;
    if (target.record->removeCompositeElement(target.repeatParent, target.index).isNull())
        return true;
    getMement()->appendMement(
        new EditParentNodeAppendMement(target.repeatParent, target.index, target.object->getID()));
    if (!before_ruleVisitor(target.object))
        return false;
    bag->rollback();
    Reciver::action();
    bag->rollback();
    if (!ruleVisitor(target.object))
        return false;
    bag->rollback();
    return true;
}

// Answers false only when a nested command fails. A missing document, schema, container or
// occurrence leaves nothing to empty and answers true.
bool XMLUpdateParentNodeDeleteReceiver::actionChildNode(IPelna* object, std::string repeatParent, int index)
{
    auto& record = dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA));
    MasterDocument* holder = record.getXmlDocument();
    SchemaMasterOperator schema(record.getSchemaMaster(), false);
    if (!holder || !record.getSchemaMaster() || !schema.initData())
        return true;
    // The whole document: the container may be the record's root itself.
    const XcsXmlDocument root = holder->getDocument();
    const MasterData parentItem = schema.getElement(repeatParent);
    if (parentItem.isNull())
        return true;
    const XcsXmlNodeList containers =
        root.getElementsByTagName(parentItem.getParam(SchemaMasterOperator::SCM_PARENTNAME).toString());
    const int count = containers.getLength();
    if (index >= count)
        return true;
    // The index counts containers, the elements named as the schema parent of repeatParent, and
    // not the occurrences themselves. The occurrence taken is the last one in the chosen
    // container.
    const int last = index == -1 ? count - 1 : index;
    // The last occurrence of a container is never removed, so it keeps its values.
    int inContainer = 0;
    for (XcsXmlNode child = containers.item(last).getFirstChild(); !child.isNull(); child = child.getNextSibling())
        inContainer += child.getValue() == repeatParent ? 1 : 0;
    if (inContainer < 2)
        return true;
    // Turns the container's index into a position among all occurrences in the document. With
    // containers holding 2, 3 and 1 occurrences and index 1, total is 2 + 3 = 5 and
    // occurrenceIndex is 4, the third occurrence of the second container.
    int total = 0;
    for (int i = 0; i <= last; ++i)
        total += containers.item(i).getElementsByTagName(repeatParent).getLength();
    if (total == 0)
        return true;
    const int occurrenceIndex = total - 1;
    const XcsXmlNode occurrence = root.getElementsByTagName(repeatParent).item(occurrenceIndex);
    if (occurrence.isNull())
        return true;

    // The child list is taken once; a repeated element is emptied at its first visit.
    std::vector<XcsXmlNode> children;
    for (XcsXmlNode child = occurrence.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        children.push_back(child);
    std::list<std::string> emptied;
    const unsigned productId = getProductID();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const std::string name = child->getValue();
        const XcsXmlNode first = child->getFirstChild();
        // A child that starts with a text node holds a value and gets an update command; otherwise
        // it is handled as a nested group.
        const bool value = !first.isNull() && first.getNodeType() == PARENT_TEXT_NODE;
        CommandParameter* bag = nullptr;
        unsigned commandId = 0;
        if (value) {
            const MasterData item = schema.getElement(name);
            const unsigned appearance = item.isNull() ? 0 : item.getParam(SchemaMasterOperator::SCM_APPEARANCE).toUInt();
            const bool repeated = appearance == 2 || appearance == 3;
            // One REPEAT_EDIT carries the old values of all elements of this name, so further ones
            // are skipped. For the children x, y, y with y repeating, the walk from the end sends
            // one command for y, skips the other y and sends an XML_UPDATE for x.
            if (repeated && std::find(emptied.begin(), emptied.end(), name) != emptied.end())
                continue;
            commandId = repeated ? REPEAT_EDIT : XML_UPDATE;
            bag = childBag(commandId, productId, object->getID());
            setBagText(bag, "ElementName", name);
            if (repeated) {
                emptied.push_back(name);
                std::list<std::string> before;
                if (record.getData(repeatParent, static_cast<unsigned>(occurrenceIndex), name, before)) {
                    for (const std::string& old : before)
                        setBagText(bag, "BeforeElementData", old);
                } else {
                    // Without stored data the key is still set, with one empty old value.
                    setBagText(bag, "BeforeElementData", "");
                }
            }
            setBagText(bag, "ElementData", "");
            setBagText(bag, "RepeatParent", repeatParent);
            bag->setParameter("ParentRepeatIndex", new int(occurrenceIndex), nullptr);
        } else {
            commandId = PARENT_DELETE;
            bag = childBag(commandId, productId, object->getID());
            setBagText(bag, "RepeatParent", name);
            // The nested removal reads this index as a container position. Where the schema parent
            // of the nested group is repeatParent, that is the same document-wide count, so
            // occurrenceIndex fits and the index parameter would not.
            bag->setParameter("ParentRepeatIndex", new int(occurrenceIndex), nullptr);
        }
        std::unique_ptr<ICommand> command(getManagerAs<CommandUtils>()->createCommand(commandId));
        // No command was made to take the bag, so it is deleted here and the walk goes on with the
        // next child.
        if (!command) {
            delete bag;
            continue;
        }
        command->setParameter(bag);
        // A failure ends the walk, and action then returns before the occurrence itself is
        // removed.
        if (!getManagerAs<CommandUtils>()->runNested(command.get()))
            return false;
    }
    return true;
}

Reciver* XMLUpdateParentNodeAppendCommand::createReceiver()
{
    // The transaction must be open before the receiver runs, since its action calls rollback on
    // this bag between its steps.
    getParameter()->transaction();
    return new XMLUpdateParentNodeAppendReceiver(getMement(), getParameter());
}

Reciver* XMLUpdateParentNodeDeleteCommand::createReceiver()
{
    getParameter()->transaction();
    return new XMLUpdateParentNodeDeleteReceiver(getMement(), getParameter());
}

}  // namespace veltro
