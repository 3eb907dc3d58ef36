/*
 * Turns cut, paste and attribute edits of one displayed cell into commands appended to a macro;
 * the record is read here but not changed. Each functor builds a bag with cellBag, adds what its
 * command needs beyond that, and passes it to append, which creates the command. Cells inside a
 * repeated group also carry the group's name and index.
 */
#include "framework/xmlinput/xmlcommandfunctors.h"

#include <list>
#include <memory>
#include <string>

#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "platform/text/cp932.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

using frameworkids::XML_UPDATE;
using frameworkids::REPEAT_EDIT;

// Null for a missing object, one without XML data, or a role of another type; callers test for it
// before reading.
PelnaXmlData* recordOf(IPelna* object)
{
    if (!object || !object->hasRole(ROLE_XMLDATA))
        return nullptr;
    return dynamic_cast<PelnaXmlData*>(&object->getRole(ROLE_XMLDATA));
}

CommandParameter* cellBag(unsigned commandId, unsigned objectId, const ElementDataInfo& cell, const std::string& data)
{
    auto* bag = new CommandParameter({CoreMain::getActiveProductID(), commandId, 0});
    bag->setTarget(new unsigned(objectId));
    bag->setParameter("ElementName", new std::string(cell.elementName), nullptr);
    bag->setParameter("ElementData", new std::string(data), nullptr);
    // An index of -1 marks a cell outside any repeated group, and the command then names no group.
    if (cell.parentRepeatIndex != -1)
        nameRepeatedGroup(*bag, cell.repeatParent, cell.parentRepeatIndex);
    return bag;
}

// The macro owns the command, and the command its bag.
void append(MacroCommand* macro, unsigned commandId, CommandParameter* bag)
{
    // Owned from the first line on, so that the bag is freed if no command can be created.
    // Ownership then moves to the command and with it to the macro.
    std::unique_ptr<CommandParameter> owned(bag);
    std::unique_ptr<ICommand> command(getManagerAs<CommandUtils>()->createCommand(commandId));
    if (!command)
        throw PelnaCoreException();
    command->setParameter(owned.release());
    macro->appendCommand(command.release());
}

}  // namespace

void nameRepeatedGroup(CommandParameter& bag, const std::string& group, int index)
{
    bag.setParameter("RepeatParent", new std::string(group), nullptr);
    bag.setParameter("ParentRepeatIndex", new int(index), nullptr);
}

// Finds the position of the cell's value among all occurrences of its element, the first one if
// several are equal. -1 covers a missing record, an element that does not repeat and a value that
// is not there.
int findRepeatIndex(const ElementDataInfo& cell)
{
    PelnaXmlData* record = recordOf(getManagerAs<ObjectManager>()->getIPelna(cell.objectId));
    if (!record || !record->isRepeatData(cell.elementName))
        return -1;
    std::list<std::string> values;
    record->getData(cell.elementName, values);
    const std::size_t length = cp932::byteLength(cell.elementData);
    int index = 0;
    for (const std::string& value : values) {
        // Equal byte length is required before the comparison that ignores case: "abc" finds "ABC"
        // but not "ABCD".
        if (cp932::byteLength(value) == length && cp932::equalsNoCase(value, cell.elementData))
            return index;
        ++index;
    }
    return -1;
}

void XmlCutFunctor::operator()(ElementDataInfo cell)
{
    // Cutting is an update with empty data.
    std::unique_ptr<CommandParameter> bag(cellBag(XML_UPDATE, cell.objectId, cell, ""));
    // The occurrence the cell shows is the one selected: a value found over the whole record may
    // be another group's, or an equal value's before it. A cell that does not know it (outside a
    // group) is found by its value.
    const int index =
        cell.repeatIndex != -1 || cell.parentRepeatIndex != -1 ? cell.repeatIndex : findRepeatIndex(cell);
    if (index != -1)
        bag->setParameter("GeneralInt", new int(index), nullptr);
    append(m_macro, XML_UPDATE, bag.release());
}

void XmlPasteFunctor::operator()(ElementDataInfo cell)
{
    std::unique_ptr<CommandParameter> bag(cellBag(XML_UPDATE, cell.objectId, cell, cell.elementData));
    // Unlike a cut, a paste cannot search by value: elementData is the new text, not what the
    // record holds.
    if (cell.repeatIndex != -1)
        bag->setParameter("GeneralInt", new int(cell.repeatIndex), nullptr);
    append(m_macro, XML_UPDATE, bag.release());
}

void XmlAttrEditFunctor::operator()(ElementDataInfo cell)
{
    // A repeated element outside a group is left alone and no command is made.
    if (cell.repeat && cell.parentRepeatIndex == -1)
        return;
    PelnaXmlData* record = recordOf(getManagerAs<ObjectManager>()->getIPelna(m_targetId));
    if (!record)
        return;
    const bool inParent = cell.parentRepeatIndex != -1;
    // The edit goes to the functor's target object, which need not be the object the cell came
    // from.
    std::unique_ptr<CommandParameter> bag(
        cellBag(inParent ? REPEAT_EDIT : XML_UPDATE, m_targetId, cell, cell.elementData));
    bag->setParameter("CheckElement", new bool(false), nullptr);
    if (!inParent) {
        append(m_macro, XML_UPDATE, bag.release());
        return;
    }
    const auto occurrence = static_cast<unsigned>(cell.parentRepeatIndex);
    // The edit inside a group also carries the old value, read from the target's own record at the
    // same occurrence.
    bag->setParameter("BeforeElementData",
                      new std::string(record->getData(cell.repeatParent, occurrence, cell.elementName)), nullptr);
    append(m_macro, REPEAT_EDIT, bag.release());
}

}  // namespace veltro
