/*
 * Keeps edits as records that are replayed as commands. Each record holds names, values and an
 * object id; its action looks the object up, builds a new command with its own bag, fills in the
 * keys and runs it nested. Holding the id instead of a pointer means that an object gone by then
 * is noticed, and action answers false. The optional setters have to be called before action,
 * since they decide which keys are sent.
 */
#include "framework/commands/editdatamement.h"

#include <memory>

#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using brisco::IPelna;

namespace {

using frameworkids::XML_UPDATE;
using frameworkids::REPEAT_EDIT;
using frameworkids::PARENT_APPEND;
using frameworkids::PARENT_DELETE;

// The object of an id, null for any failure (the manager missing included).
IPelna* lookUp(unsigned id)
{
    try {
        return getManagerAs<brisco::ObjectManager>()->getIPelna(id);
    } catch (...) {
        return nullptr;
    }
}

// The command of `id` with a new bag that targets `object`; null when the
// command utilities know no such command.
std::unique_ptr<ICommand> replayCommand(unsigned id, IPelna* object)
{
    std::unique_ptr<ICommand> command(getManagerAs<CommandUtils>()->createCommand(id));
    if (!command)
        return nullptr;
    // A fresh bag is attached first, so the command starts with no values but the target.
    auto* bag = new CommandParameter(command->getType());
    command->setParameter(bag);
    bag->setTarget(object);
    return command;
}

void setText(CommandParameter* bag, const char* key, const std::string& text)
{
    bag->setParameter(key, new std::string(text), nullptr);
}

void setInt(CommandParameter* bag, const char* key, int value)
{
    bag->setParameter(key, new int(value), nullptr);
}

bool replayParentNode(unsigned id, IPelna* object, const std::string& parentName, int index)
{
    if (!object)
        return false;
    std::unique_ptr<ICommand> command = replayCommand(id, object);
    if (!command)
        return false;
    setText(command->getParameter(), "RepeatParent", parentName);
    // -1 stands for no index and leaves the key out, while 0 is a real index and is sent.
    if (index != -1)
        setInt(command->getParameter(), "ParentRepeatIndex", index);
    return runInProcessCommand(command.get());
}

}  // namespace

EditDataMement::EditDataMement(std::string elementName, std::string elementData, unsigned objectId)
    : m_elementName(std::move(elementName)), m_elementData(std::move(elementData)), m_objectId(objectId)
{
}

void EditDataMement::setRepeatIndex(int index)
{
    m_repeatIndex = index;
}

void EditDataMement::setRepeatParent(std::string parentName, int parentIndex)
{
    // A flag of its own marks the parent as given, so action need not read that from the name or
    // the index.
    m_hasRepeatParent = true;
    m_repeatParent = std::move(parentName);
    m_parentIndex = parentIndex;
}

void EditDataMement::setTakesOccurrenceAway()
{
    m_takesOccurrenceAway = true;
}

IPelna* EditDataMement::getIPelna(unsigned id)
{
    // Unlike lookUp, this does not catch, so an exception from the manager reaches the caller of
    // action.
    return getManagerAs<brisco::ObjectManager>()->getIPelna(id);
}

bool EditDataMement::action()
{
    IPelna* object = getIPelna(m_objectId);
    if (!object)
        return false;
    std::unique_ptr<ICommand> command = replayCommand(XML_UPDATE, object);
    if (!command)
        return false;
    CommandParameter* bag = command->getParameter();
    setText(bag, "ElementName", m_elementName);
    setText(bag, "ElementData", m_elementData);
    if (m_repeatIndex != -1)
        setInt(bag, "GeneralInt", m_repeatIndex);
    if (m_hasRepeatParent) {
        setText(bag, "RepeatParent", m_repeatParent);
        setInt(bag, "ParentRepeatIndex", m_parentIndex);
    }
    if (m_takesOccurrenceAway)
        bag->setParameter(TAKE_OCCURRENCE_AWAY, new bool(true), nullptr);
    // Marks a replay: the guideline's edit validation takes the value as it is.
    bag->setParameter("GeneralBool", new bool(true), nullptr);
    return runInProcessCommand(command.get());
}

EditRepeatDataMement::EditRepeatDataMement(std::string elementName, std::list<std::string> values, unsigned objectId)
    : m_elementName(std::move(elementName)), m_values(std::move(values)), m_objectId(objectId)
{
}

// The index has to be 0 or more, because action turns it into an unsigned number to read the
// present values.
void EditRepeatDataMement::setRepeatParent(std::string parentName, int parentIndex)
{
    m_hasRepeatParent = true;
    m_repeatParent = std::move(parentName);
    m_parentIndex = parentIndex;
}

IPelna* EditRepeatDataMement::getIPelna(unsigned id)
{
    return lookUp(id);
}

bool EditRepeatDataMement::action()
{
    IPelna* object = getIPelna(m_objectId);
    // The role is tested before getRole below, whose result is cast to a reference; such a cast
    // throws when the type does not fit.
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return false;
    std::unique_ptr<ICommand> command = replayCommand(REPEAT_EDIT, object);
    if (!command)
        return false;
    CommandParameter* bag = command->getParameter();
    setText(bag, "ElementName", m_elementName);
    // The whole list goes under one key, value by value in the stored order.
    for (const std::string& value : m_values)
        setText(bag, "ElementData", value);
    // The old values are read at replay time, not kept from the edit, so they match the record as
    // it is now. With a and b in the record and c stored here, ElementData gets c and
    // BeforeElementData gets a and b.
    std::list<std::string> present;
    auto& record = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
    if (m_hasRepeatParent)
        record.getData(m_repeatParent, static_cast<unsigned>(m_parentIndex), m_elementName, present);
    else
        record.getData(m_elementName, present);
    for (const std::string& value : present)
        setText(bag, "BeforeElementData", value);
    if (m_hasRepeatParent) {
        setText(bag, "RepeatParent", m_repeatParent);
        setInt(bag, "ParentRepeatIndex", m_parentIndex);
    }
    return runInProcessCommand(command.get());
}

EditParentNodeAppendMement::EditParentNodeAppendMement(std::string parentName, int index, unsigned objectId)
    : m_parentName(std::move(parentName)), m_index(index), m_objectId(objectId)
{
}

IPelna* EditParentNodeAppendMement::getIPelna(unsigned id)
{
    return lookUp(id);
}

// Runs the append itself, as the delete record below runs the delete; the two actions differ in
// the command id alone.
bool EditParentNodeAppendMement::action()
{
    return replayParentNode(PARENT_APPEND, getIPelna(m_objectId), m_parentName, m_index);
}

EditParentNodeDeleteMement::EditParentNodeDeleteMement(std::string parentName, int index, unsigned objectId)
    : m_parentName(std::move(parentName)), m_index(index), m_objectId(objectId)
{
}

IPelna* EditParentNodeDeleteMement::getIPelna(unsigned id)
{
    return lookUp(id);
}

bool EditParentNodeDeleteMement::action()
{
    return replayParentNode(PARENT_DELETE, getIPelna(m_objectId), m_parentName, m_index);
}

}  // namespace veltro
