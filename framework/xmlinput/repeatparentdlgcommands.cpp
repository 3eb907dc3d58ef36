// The updates that bring the record to the repetition dialog's grid, appended
// to the opener's macro command: the first repetitions of the grid are
// written over the record's, in order, and only the difference in number is
// appended or deleted at the end; nested groups are reconciled the same way
// inside each repetition. An unchanged value makes no command.

#include <algorithm>
#include <cstdlib>
#include <list>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/xmlinput/repeatparentdlg.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using brisco::SchemaMasterOperator;

using frameworkids::XML_UPDATE;
using frameworkids::REPEAT_EDIT;
using frameworkids::PARENT_APPEND;
using frameworkids::PARENT_DELETE;

void setText(CommandParameter* bag, const char* key, const std::string& text)
{
    bag->setParameter(key, new std::string(text), nullptr);
}

long countOf(const XcsXmlNode& node, const std::string& name)
{
    return node.getElementsByTagName(name).getLength();
}

}  // namespace

// Takes the snapshot that the command methods read instead of the grid, so it has to run before
// createMacroCommand. The header row is left out: entry 0 is grid row 1.
void CRepeatParentDlg::settingOKList()
{
    m_rows.clear();
    for (long row = 1; row < m_grid.GetRows(); ++row)
        m_rows.push_back({levelOf(row), !isValueRow(row), getCellData(row, 0), getCellData(row, 1)});
}

// Takes over `bag` in every case: it goes to the new command, or is deleted before the exception
// is thrown. Callers must not touch it afterwards.
void CRepeatParentDlg::appendCommand(unsigned commandId, CommandParameter* bag)
{
    if (!m_macro) {
        delete bag;
        throw brisco::PelnaCoreException();
    }
    ICommand* command = createCommandWithParameter(commandId, bag);
    if (!command) {
        delete bag;
        throw brisco::PelnaCoreException();
    }
    m_macro->appendCommand(command);
}

// Existing repetitions are finished before their number changes, because a new one can be filled
// only after its append command. With 2 in the record and 3 in the grid, the order is nested
// groups and values of repetitions 0 and 1, one append, then nested groups and values of
// repetition 2. With fewer in the grid, the last two calls add nothing.
void CRepeatParentDlg::createMacroCommand()
{
    std::vector<XcsXmlNode> record = repetitions();
    const long newCount = std::count_if(m_rows.begin(), m_rows.end(),
                                        [](const RepeatRowEntry& entry) { return entry.group && entry.level == 1; });
    const long oldCount = static_cast<long>(record.size());
    level2Update(record, true);
    xmlDataUpdate(std::min(newCount, oldCount), true);
    level1Update(m_repeatParent, oldCount);
    level2Update(record, false);
    xmlDataUpdate(oldCount, false);
}

void CRepeatParentDlg::level1Update(std::string name, long oldCount)
{
    const long newCount = std::count_if(m_rows.begin(), m_rows.end(),
                                        [](const RepeatRowEntry& entry) { return entry.group && entry.level == 1; });
    // The -1 says that the repetition has no enclosing group, so no parent index goes into the
    // command.
    action_level_item(std::move(name), newCount, oldCount, -1);
}

// Compares the number of nested groups per repetition and name. `existing` selects the half to
// handle: repetitions the record already has, or those that are still to be appended.
void CRepeatParentDlg::level2Update(std::vector<XcsXmlNode>& repetitions, bool existing)
{
    int repetition = -1;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const RepeatRowEntry& entry = m_rows[i];
        if (!entry.group)
            continue;
        if (entry.level == 1) {
            ++repetition;
            continue;
        }
        if (entry.level != 2)
            continue;
        // The run of this nested group: the entry and the following groups of its name.
        long run = 1;
        std::size_t last = i;
        for (std::size_t j = i + 1; j < m_rows.size(); ++j) {
            const RepeatRowEntry& next = m_rows[j];
            // Value rows between two groups do not end the run; a repetition header or a group of
            // another name does.
            if (!next.group)
                continue;
            if (next.level == 1 || next.name != entry.name)
                break;
            ++run;
            last = j;
        }
        // `repetition` is the zero-based position in the grid and is matched to the record's
        // repetition at the same position. It is -1 before the first repetition row.
        const bool known = repetition >= 0 && repetition < static_cast<int>(repetitions.size());
        if (existing && known)
            action_level_item(entry.name, run, countOf(repetitions[repetition], entry.name), repetition);
        else if (!existing && !known && repetition >= 0)
            action_level_item(entry.name, run, 1, repetition);
        // Continues behind the last group of the run, so that its members are not counted again as
        // a shorter run.
        i = last;
    }
}

// Appends one command per missing or surplus element, each with its own bag: newCount 1 and
// oldCount 3 give two deletions, equal counts give nothing.
void CRepeatParentDlg::action_level_item(std::string name, long newCount, long oldCount, int parentIndex)
{
    const unsigned commandId = newCount < oldCount ? PARENT_DELETE : PARENT_APPEND;
    for (long n = std::abs(newCount - oldCount); n > 0; --n) {
        auto* bag = new CommandParameter({brisco::CoreMain::getActiveProductID(), commandId, 1});
        bag->setTarget(new unsigned(m_object->getID()));
        setText(bag, "RepeatParent", name);
        if (parentIndex != -1)
            bag->setParameter("ParentRepeatIndex", new int(parentIndex), nullptr);
        appendCommand(commandId, bag);
    }
}

// Walks the snapshot once, tracking the repetition and nested group that each value row belongs
// to. With `existing`, values of repetitions below `count` are written, otherwise those from
// `count` on; the groups of skipped repetitions are still counted, since the nested index depends
// on them.
void CRepeatParentDlg::xmlDataUpdate(long count, bool existing)
{
    std::vector<XcsXmlNode> record = repetitions();
    int repetition = -1;
    std::string nestedName;
    int nestedIndex = -1;
    std::vector<std::string> nestedNames;
    for (std::size_t position = 0; position < m_rows.size(); ++position) {
        const RepeatRowEntry& entry = m_rows[position];
        if (entry.group) {
            if (entry.level == 1) {
                ++repetition;
                nestedName.clear();
                nestedIndex = -1;
            } else if (entry.level == 2) {
                if (entry.name != nestedName)
                    nestedIndex = -1;
                ++nestedIndex;
                nestedName = entry.name;
                nestedNames.push_back(entry.name);
            }
            continue;
        }
        const bool wanted = existing ? repetition < count : repetition >= count;
        if (repetition < 0 || !wanted)
            continue;
        // A value of level 2 belongs to the repetition itself, also after a nested group.
        const bool nested = nestedIndex != -1 && entry.level > 2;
        const std::string parent = nested ? nestedName : m_repeatParent;
        int parentIndex = repetition;
        int recordIndex = repetition;
        if (nested) {
            // The index of a nested group runs through the whole grid and does not restart with
            // each repetition. If the first repetition has two groups of this name and the second
            // has one, that last one gets 3 - 1 = 2.
            parentIndex = static_cast<int>(std::count(nestedNames.begin(), nestedNames.end(), parent)) - 1;
            // -1 stands for "nothing in the record to compare with" and makes setElementData write
            // the value without a lookup.
            if (repetition >= static_cast<int>(record.size())) {
                recordIndex = -1;
            } else {
                recordIndex = parentIndex;
                long total = 0;
                for (int j = 0; j <= repetition; ++j) {
                    total += countOf(record[j], parent);
                    if (j < repetition && recordIndex < total)
                        recordIndex = static_cast<int>(total);
                }
                if (recordIndex >= total)
                    recordIndex = -1;
            }
        }
        auto* bag = new CommandParameter({brisco::CoreMain::getActiveProductID(), XML_UPDATE, 1});
        bag->setTarget(new unsigned(m_object->getID()));
        setText(bag, "ElementName", entry.name);
        unsigned commandId = XML_UPDATE;
        // The call may move `position` to the end of a run of equal names, also when it answers
        // -1. The bag has not been handed on in that case and is freed here.
        if (setElementData(bag, commandId, position, parent, parentIndex, recordIndex) == -1) {
            delete bag;
            continue;
        }
        setText(bag, "RepeatParent", parent);
        if (parentIndex != -1)
            bag->setParameter("ParentRepeatIndex", new int(parentIndex), nullptr);
        bag->setParameter("CheckElement", new bool(false), nullptr);
        appendCommand(commandId, bag);
    }
}

// Fills the bag with the old and new data and picks the command. An element of appearance 2 or 3
// is sent as one list of all its adjacent values, any other as a single value.
int CRepeatParentDlg::setElementData(CommandParameter* bag, unsigned& commandId, std::size_t& position,
                                     const std::string& parent, int, int recordIndex)
{
    // Bound before `position` moves, so it keeps naming the first row of the run.
    const RepeatRowEntry& entry = m_rows[position];
    auto& record = dynamic_cast<brisco::PelnaXmlData&>(m_object->getRole(brisco::ROLE_XMLDATA));
    const brisco::MasterData item = m_schema->getElement(entry.name);
    // An element unknown to the schema gets 0 and is handled as a single value.
    const unsigned appearance = item.isNull() ? 0 : item.getParam(SchemaMasterOperator::SCM_APPEARANCE).toUInt();
    if (appearance == 2 || appearance == 3) {
        commandId = REPEAT_EDIT;
        std::list<std::string> before;
        if (recordIndex != -1 && record.getData(parent, static_cast<unsigned>(recordIndex), entry.name, before)) {
            for (const std::string& value : before)
                setText(bag, "BeforeElementData", value);
        } else {
            // A failed lookup may have left entries behind; they must not take part in the
            // comparison below.
            before.clear();
            setText(bag, "BeforeElementData", "");
        }
        std::list<std::string> after;
        std::size_t last = position;
        for (std::size_t i = position; i < m_rows.size() && !m_rows[i].group && m_rows[i].name == entry.name; ++i) {
            after.push_back(m_rows[i].value);
            setText(bag, "ElementData", m_rows[i].value);
            last = i;
        }
        // Leaves the caller on the last row of the run: for values at 4 to 6 this is 6, and the
        // caller's loop goes on with 7.
        position = last;
        // The lists are compared value by value in order, so swapping two values is a change.
        // `after` holds at least the current row and therefore never equals an empty `before`.
        return after == before ? -1 : 0;
    }
    commandId = XML_UPDATE;
    // With recordIndex -1 the comparison is skipped and the value is sent even if it is empty.
    if (recordIndex != -1 && record.getData(parent, static_cast<unsigned>(recordIndex), entry.name) == entry.value)
        return -1;
    setText(bag, "ElementData", entry.value);
    return 0;
}

}  // namespace veltro
