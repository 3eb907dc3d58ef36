/*
 * Runs the input dialogs behind certain elements of the management data and keeps the work type
 * numbers in the drawings in step with what is entered. The entry point, action, compares the
 * element with the object's special elements and passes it to a sub-folder command or to one of
 * three dialog handlers. The handlers gather their changes in a macro; stored values are compared
 * with the new ones before it runs, because afterwards the old values are gone. The checkEndDialog
 * overloads judge entered values, and the second remembers layer abbreviations between calls, so
 * its rows must arrive in order.
 */
#include "rules/rules_drawing_300/repeatparentelement.h"

#include <algorithm>
#include <list>
#include <memory>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/rules/checkermasters.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/commands/editdatamement.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/mement.h"
#include "framework/xmlinput/commentdlg.h"
#include "rules/designbase/designcommonfunction.h"
#include "platform/win/message.h"
#include "platform/win/messagebox.h"
#include "platform/win/resource.h"
#include "rules/rules_drawing_300/datachecker.h"
#include "rules/rules_drawing_300/dlg_addzumentype.h"
#include "rules/rules_drawing_300/drawinguitree.h"
#include "rules/rules_drawing_300/drw_repeatparentdlg.h"

namespace rules_drawing_300 {

using brisco::IPelna;
using vanto::DesignCommonFunction;

namespace {

// Pairs names and values by position and stops at the shorter list. A missing name gives the same
// empty string as an empty value, so the checks below treat both as not entered.
std::string valueAt(const std::vector<std::string>& names, const std::vector<std::string>& values,
                    const std::string& name)
{
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
        if (names[i] == name)
            return values[i];
    }
    return {};
}

void plainMessage(const char* text)
{
    ::MessageBox(veltro::mainwindow::handle(), text, "", MB_OK);
}

constexpr unsigned SPECIAL_IN_REPEAT_PARENT = 23;
constexpr const char* FRAMEWORK_LIBRARY = "pelnaui.so";

// The caller owns the macro until it is passed to runProcessCommand; on every path that does not
// run it, the caller has to delete it.
veltro::MacroCommand* newRepeatMacro()
{
    return newMacro(CMD_REPEAT_EDIT, veltro::loadShortName(CMD_REPEAT_EDIT, FRAMEWORK_LIBRARY));
}

// Anything that is neither of the two value records counts as structural when the records are
// regrouped.
bool isDataRecord(veltro::Mement* record)
{
    return dynamic_cast<veltro::EditDataMement*>(record) || dynamic_cast<veltro::EditRepeatDataMement*>(record);
}

// After the macro ran, its element updates are gathered behind the first structural record
// (an occurrence appended or deleted), so that undo takes that record back first and the
// values afterwards, whatever command left them.
void regroupMements(veltro::MacroCommand* macro)
{
    std::list<veltro::ICommand*> commands;
    macro->getCommandList(commands);
    // Value records popped before any structural one go to first, later ones to second. The flag
    // is not reset between commands, so a structural record in one command also sends the value
    // records of the following commands to second.
    std::vector<veltro::Mement*> first;
    std::vector<veltro::Mement*> second;
    bool structural = false;
    veltro::ICommand* holder = nullptr;
    struct Taken {
        veltro::ICommand* command;
        std::vector<veltro::Mement*> records;
    };
    // Keeps each command's records in the order they were popped, because popping empties the
    // command and the fallback at the end has to rebuild it.
    std::vector<Taken> taken;
    for (veltro::ICommand* command : commands) {
        veltro::MacroMement* records = command->getMement();
        if (!records)
            continue;
        Taken own{command, {}};
        std::vector<veltro::Mement*> kept;
        while (veltro::Mement* record = records->pop()) {
            own.records.push_back(record);
            if (isDataRecord(record)) {
                (structural ? second : first).push_back(record);
            } else {
                structural = true;
                kept.push_back(record);
            }
        }
        // The structural records go back in their order; the front one is taken again below.
        for (auto it = kept.rbegin(); it != kept.rend(); ++it)
            records->appendMement(*it);
        // Ends up as the last command that has a structural record. Other commands keep their
        // structural records but give up their value records to this one.
        if (!kept.empty())
            holder = command;
        taken.push_back(std::move(own));
    }
    // Example: one command whose records pop as D1, S, D2, with S structural, has only S left
    // here. S is lifted off, D1 and D2 are appended and S goes back last, so the next pops give S,
    // D2, D1.
    if (structural && holder) {
        veltro::MacroMement* records = holder->getMement();
        veltro::Mement* front = records->pop();
        for (veltro::Mement* record : first)
            records->appendMement(record);
        for (veltro::Mement* record : second)
            records->appendMement(record);
        records->appendMement(front);
        return;
    }
    // With no structural record nothing is regrouped: each command gets its own records back,
    // appended in reverse of the popping order, which restores the original sequence.
    for (const Taken& own : taken) {
        veltro::MacroMement* records = own.command->getMement();
        for (auto it = own.records.rbegin(); it != own.records.rend(); ++it)
            records->appendMement(*it);
    }
}

}  // namespace

RepeatParentElement::RepeatParentElement(brisco::IRule* rule) : IRepeatParentElement(rule) {}

RepeatParentElement::~RepeatParentElement() = default;

// Returns false when no case covers the element. A cancelled dialog still counts as handled and
// gives true.
bool RepeatParentElement::action(IPelna* object, std::string& element, int index)
{
    auto is = [&](unsigned special) { return element == DesignCommonFunction::getXMLSpecialElement(object, special); };
    if (is(SP_SUBFOLDER_NAME) || is(SP_SUBFOLDER_SUMMARY)) {
        auto* bag = new veltro::CommandParameter({brisco::CoreMain::getActiveProductID(), CMD_SUBFOLDER_ADD, 0});
        bag->setTarget(object);
        auto* record = brisco::checker::xmlDataOf(object);
        const std::string composite = DesignCommonFunction::getXMLSpecialElement(object, SP_SUBFOLDER);
        // A negative index reads the first occurrence, while the command parameter further down
        // receives the index unchanged.
        const unsigned occurrence = static_cast<unsigned>(std::max(index, 0));
        const std::string name =
            record ? record->getData(composite, occurrence, DesignCommonFunction::getXMLSpecialElement(object, SP_SUBFOLDER_NAME))
                   : std::string();
        const std::string summary =
            record ? record->getData(composite, occurrence,
                                     DesignCommonFunction::getXMLSpecialElement(object, SP_SUBFOLDER_SUMMARY))
                   : std::string();
        // With an empty name the command gets only its target. Otherwise name and summary are
        // stored under the same key, so their order is what tells them apart.
        if (!name.empty()) {
            putInt(bag, "ParentRepeatIndex", index);
            putText(bag, "ElementData", name);
            putText(bag, "ElementData", summary);
        }
        ::SendMessage(veltro::mainwindow::handle(), WM_USER, CMD_SUBFOLDER_ADD, reinterpret_cast<LPARAM>(bag));
        // SendMessage returns only after the message has been processed, so the bag can be deleted
        // here; a posted message would still need it.
        delete bag;
        return true;
    }
    if (is(SP_ADDED_TYPE_NAME) || is(SP_ADDED_TYPE_ABBREVIATION) || is(SP_ADDED_TYPE_SUMMARY))
        return actionDrawingType(object, element);
    if (is(SP_WORK_TYPE))
        return actionRepeat(object, element, index);
    if (is(SP_ADDED_WORK_NAME) || is(SP_ADDED_WORK_NUMBER) || is(SP_ADDED_WORK_SUMMARY))
        return actionParentComposite(object, element, index);
    return false;
}

// Lets the user edit all values of a repeated element, then replaces them in one macro that also
// clears the drawings using a removed value.
bool RepeatParentElement::actionRepeat(IPelna* object, std::string& element, int index)
{
    std::list<std::string> entered;
    {
        // The inner block ends the resource scope together with the dialog, before any command is
        // built or run. Cancelling leaves before a macro exists.
        pelna::ResourceModuleScope resources(brisco::CoreMain::getLibraryHandle(FRAMEWORK_LIBRARY));
        veltro::CommentDlg dialog(object->getID(), element, static_cast<unsigned>(std::max(index, 0)), nullptr);
        if (dialog.DoModal() != IDOK)
            return true;
        dialog.getCommenData(entered);
    }
    const std::vector<std::string> values(entered.begin(), entered.end());
    veltro::MacroCommand* macro = newRepeatMacro();
    try {
        appendRepeatCommand(macro, object, element, values);
        // Must come before the macro runs: it finds removed values by comparing the new list with
        // what the record still stores.
        totalCheck(macro, object, element, values);
    } catch (...) {
        delete macro;
        throw;
    }
    veltro::runProcessCommand(macro);
    return true;
}

// Edits the repeated composite that contains the element, then carries added, renumbered and
// deleted work types over to the work type list and the drawings. False means that there is no
// record, no usable schema or no such composite.
bool RepeatParentElement::actionParentComposite(IPelna* object, std::string& element, int index)
{
    brisco::PelnaXmlData* record = brisco::checker::xmlDataOf(object);
    if (!record)
        return false;
    brisco::SchemaMasterOperator schema(record->getSchemaMaster(), false);
    if (!schema.initData())
        return false;
    std::string composite;
    // Climbs from the element through its parents and does not stop at a match, so the outermost
    // qualifying ancestor wins. The climb ends at an unknown item or an empty parent name.
    for (std::string current = element;;) {
        const brisco::MasterData item = schema.getElement(current);
        if (item.isNull())
            break;
        const std::string parent = item.getParam(brisco::SchemaMasterOperator::SCM_PARENTNAME).toString();
        if (parent.empty())
            break;
        brisco::MasterData parentItem = schema.getElement(parent);
        if (parentItem.isNull())
            break;
        const unsigned appearance = parentItem.getParam(brisco::SchemaMasterOperator::SCM_APPEARANCE).toUInt();
        if ((appearance == 2 || appearance == 3) && schema.isIncludeSpecial(parentItem, SPECIAL_IN_REPEAT_PARENT))
            composite = parent;
        current = parent;
    }
    if (composite.empty())
        return false;

    const std::string workType = DesignCommonFunction::getXMLSpecialElement(object, SP_WORK_TYPE);
    const std::string nameElement = DesignCommonFunction::getXMLSpecialElement(object, SP_ADDED_WORK_NAME);

    pelna::ResourceModuleScope resources(brisco::CoreMain::getLibraryHandle(FRAMEWORK_LIBRARY));
    CDrw_RepeatParentDlg dialog(object, element, composite, static_cast<unsigned>(std::max(index, 0)), nullptr);
    // Owned here until release, so a cancelled dialog, an OK without commands or an exception
    // before that point destroys the macro.
    std::unique_ptr<veltro::MacroCommand> macro(newRepeatMacro());
    dialog.setMacroCommand(macro.get());
    if (dialog.DoModal() != IDOK || macro->getCount() == 0)
        return true;

    // The rows are a flat list in which the number must directly follow its name. Rows with name
    // A, number 101 and a summary give the entry A, 101; a name in the last row gets an empty
    // number.
    std::vector<CONST_TYPE> newList;
    const std::vector<veltro::RepeatRowEntry>& rows = dialog.getOKList();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].name == nameElement)
            newList.push_back({rows[i].value, i + 1 < rows.size() ? rows[i + 1].value : std::string(), ""});
    }
    // The document still holds the state before the edit, since the dialog's commands have only
    // been collected in the macro. Reading it after the run would make old and new look alike.
    std::vector<CONST_TYPE> oldList;
    getOldData(object, composite, oldList);
    std::vector<CONST_TYPE> deleted;
    std::vector<CONST_TYPE> modified;
    getDelModiList(newList, oldList, deleted, modified);

    std::list<std::string> present;
    record->getData(workType, present);
    std::vector<std::string> numbers(present.begin(), present.end());
    // A single empty value stands for no work type at all; left in, it would be written back as an
    // empty entry in front of the new numbers.
    if (numbers.size() == 1 && numbers.front().empty())
        numbers.clear();
    bool changed = false;
    // A deleted number that the work type list does not contain is skipped, and then the drawings
    // are left alone as well.
    for (const CONST_TYPE& entry : deleted) {
        auto found = std::find(numbers.begin(), numbers.end(), entry.number);
        if (found == numbers.end())
            continue;
        resetDrawingFile(macro.get(), workType, entry.number, "");
        numbers.erase(found);
        changed = true;
    }
    // Example: B changes from 102 to 103 while the list is 101, 102. Drawings with 102 get an
    // update to 103, and the list becomes 101, 103.
    for (const CONST_TYPE& entry : modified) {
        changed = true;
        resetDrawingFile(macro.get(), workType, entry.oldNumber, entry.number);
        std::replace(numbers.begin(), numbers.end(), entry.oldNumber, entry.number);
    }
    // Numbers already in the list are not added a second time, so an unchanged entry does not
    // create a duplicate.
    if (deleted.empty()) {
        for (const CONST_TYPE& entry : newList) {
            changed = true;
            if (std::find(numbers.begin(), numbers.end(), entry.number) == numbers.end())
                numbers.push_back(entry.number);
        }
    }
    // Replaces the whole list with one update, queued after the dialog's commands and the drawing
    // updates.
    if (changed)
        appendRepeatCommand(macro.get(), object, workType, numbers);
    // Ownership is released before the run, but the pointer is kept because regrouping needs the
    // records that exist only once the commands have run.
    veltro::MacroCommand* running = macro.release();
    veltro::runProcessCommand(running);
    regroupMements(running);
    return true;
}

// Only the work type element is checked. The later of two equal values is reported: 1, 2, 1 gives
// index 2. Two empty values count as equal too.
bool RepeatParentElement::checkEndDialog(IPelna* object, std::string& element, std::vector<std::string>& values,
                                         long& errorIndex)
{
    if (element != DesignCommonFunction::getXMLSpecialElement(object, SP_WORK_TYPE))
        return true;
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (std::size_t j = i + 1; j < values.size(); ++j) {
            if (values[i] == values[j]) {
                plainMessage("対象工種-数値が重複しています。");
                errorIndex = static_cast<long>(j);
                return false;
            }
        }
    }
    return true;
}

// Checks one occurrence of a composite, with its child names and values in parallel lists. The
// error offset counts within these children: 0 is the first and n - 1 the last. Other composites
// pass unchecked.
bool RepeatParentElement::checkEndDialog(IPelna* object, std::string& element, long parentRow, long rowCount,
                                         std::vector<std::string>& names, std::vector<std::string>& values,
                                         long& errorOffset)
{
    const long n = static_cast<long>(names.size());
    if (element == DesignCommonFunction::getXMLSpecialElement(object, SP_ADDED_WORK)) {
        const std::string name = valueAt(names, values, DesignCommonFunction::getXMLSpecialElement(object, SP_ADDED_WORK_NAME));
        const std::string number =
            valueAt(names, values, DesignCommonFunction::getXMLSpecialElement(object, SP_ADDED_WORK_NUMBER));
        const std::string summary =
            valueAt(names, values, DesignCommonFunction::getXMLSpecialElement(object, SP_ADDED_WORK_SUMMARY));
        // The one case in which name and summary may both stay empty: number 100 in an occurrence
        // that fits the row count, for example three children with parentRow 1 and rowCount 5. If
        // just one is filled, the offset points to the empty one.
        if (number == "100" && rowCount == n + parentRow + 1) {
            if (name.empty() == summary.empty())
                return true;
            plainMessage("追加対象工種-名称あるいは追加対象工種-概要の両方に入力する必要があります。");
            errorOffset = name.empty() ? 0 : n - 1;
            return false;
        }
        if (name.empty()) {
            plainMessage("追加対象工種-名称 を入力してください。");
            errorOffset = 0;
            return false;
        }
        if (summary.empty()) {
            plainMessage("追加対象工種-概要 を入力してください。");
            errorOffset = n - 1;
            return false;
        }
        if (number.empty()) {
            plainMessage("追加対象工種-数値 が設定されておりません。数値が 999 を超える工種は登録できません。");
            errorOffset = 1;
            return false;
        }
        return true;
    }
    if (element == DesignCommonFunction::getXMLSpecialElement(object, SP_NEW_LAYER)) {
        // Row 1 starts a new pass, so abbreviations from an earlier check do not count as
        // duplicates. Later rows rely on the ones before them having been checked in the same
        // pass.
        if (parentRow == 1)
            m_layerAbbreviations.clear();
        const std::string abbreviation =
            valueAt(names, values, DesignCommonFunction::getXMLSpecialElement(object, SP_NEW_LAYER_ABBREVIATION));
        const std::string summary =
            valueAt(names, values, DesignCommonFunction::getXMLSpecialElement(object, SP_NEW_LAYER_SUMMARY));
        DataChecker checker(getIRule());
        if (checker.IsStanderdLayer(DesignCommonFunction::getXMLSpecialData(object, SP_WORK_TYPE),
                                    DesignCommonFunction::getXMLSpecialData(object, SP_DRAWING_TYPE), abbreviation)) {
            plainMessage("基準に規定されています。");
            return false;
        }
        // Both filled or both empty is accepted; the offset points to the half that is missing.
        if (abbreviation.empty() != summary.empty()) {
            plainMessage("新規レイヤ名-略語あるいは新規レイヤ名-概要の両方に入力する必要があります。");
            errorOffset = abbreviation.empty() ? 0 : n - 1;
            return false;
        }
        if (std::find(m_layerAbbreviations.begin(), m_layerAbbreviations.end(), abbreviation) !=
            m_layerAbbreviations.end()) {
            plainMessage("新規レイヤ名-略語が重複しています。");
            errorOffset = 0;
            return false;
        }
        // Recorded only after all checks have passed, so a rejected row does not block its own
        // abbreviation.
        m_layerAbbreviations.push_back(abbreviation);
        return true;
    }
    return true;
}

// Opens the dialog for an added drawing type, which needs a work type number first. For numbers
// from 100 on, the dialog receives the work type's name in place of its number.
bool RepeatParentElement::actionDrawingType(IPelna* object, std::string&)
{
    const std::string number = DesignCommonFunction::getXMLSpecialData(object, SP_WORK_TYPE);
    if (number.empty()) {
        ::MessageBox(veltro::mainwindow::handle(), "追加図面種類を登録する対象工種-数値を入力する必要があります。", "", MB_OK);
        return true;
    }
    std::string workType = number;
    // This is a text comparison, which agrees with numeric order for strings of equal length:
    // "041" is passed on as it is, "101" is looked up.
    if (number >= "100") {
        IPelna* control = firstInTree(DRAWING_XML);
        brisco::PelnaXmlData* common = brisco::checker::xmlDataOf(control);
        brisco::MasterDocument* document = common ? common->getXmlDocument() : nullptr;
        if (!document)
            return false;
        XcsXmlNodeList names = document->getDocument().getElementsByTagName(ADDED_WORK_NAME_ELEMENT);
        if (names.getLength() == 0)
            return false;
        workType.clear();
        // The number is expected in the element right after the name. The first occurrence whose
        // number matches supplies its name; without a match the work type stays empty and the
        // dialog still opens.
        for (int i = 0; i < names.getLength(); ++i) {
            XcsXmlNode next = names.item(i).getNextSibling();
            XcsXmlNode text = next.isNull() ? XcsXmlNode() : next.getFirstChild();
            if (!text.isNull() && text.getValue() == number) {
                XcsXmlNode own = names.item(i).getFirstChild();
                workType = own.isNull() ? std::string() : own.getValue();
                break;
            }
        }
    }
    // Declared before the dialog and therefore destroyed after it, so the library's resources stay
    // selected for as long as the dialog exists.
    pelna::ResourceModuleScope resources(
        brisco::CoreMain::getSpecLibraryHandle(brisco::CoreMain::getActiveProductID(), SPEC_DRAWING));
    CDlg_AddZumenType dialog;
    veltro::MacroCommand* macro = newMacro(CMD_XML_UPDATE, veltro::loadShortName(CMD_XML_UPDATE, "pelnaui.so"));
    dialog.setRecord(object);
    dialog.m_name = DesignCommonFunction::getXMLSpecialData(object, SP_ADDED_TYPE_NAME);
    dialog.m_workType = workType;
    dialog.m_abbreviation = DesignCommonFunction::getXMLSpecialData(object, SP_ADDED_TYPE_ABBREVIATION);
    dialog.m_summary = DesignCommonFunction::getXMLSpecialData(object, SP_ADDED_TYPE_SUMMARY);
    // The macro is handed in before the dialog opens and runs only on OK; any other result deletes
    // it here.
    dialog.setMacroCommand(macro);
    if (dialog.DoModal() == IDOK)
        veltro::runProcessCommand(macro);
    else
        delete macro;
    return true;
}

bool RepeatParentElement::appendRepeatCommand(veltro::MacroCommand* macro, IPelna* object, const std::string& element,
                                              const std::vector<std::string>& values)
{
    return appendRepeatUpdate(macro, object, element, values);
}

// Collects the stored values that the new list no longer contains and queues the clearing of the
// drawings that use them. Stored 1, 2 and new 2 leaves 1 as removed. The message only informs: the
// removal goes ahead once it is closed.
bool RepeatParentElement::totalCheck(veltro::MacroCommand* macro, IPelna* object, const std::string& element,
                                     const std::vector<std::string>& values)
{
    brisco::PelnaXmlData* record = brisco::checker::xmlDataOf(object);
    std::list<std::string> present;
    if (record)
        record->getData(element, present);
    std::vector<std::string> removed;
    for (const std::string& value : present) {
        if (!value.empty() && std::find(values.begin(), values.end(), value) == values.end())
            removed.push_back(value);
    }
    if (removed.empty())
        return true;
    plainMessage("対象工種を削除します。削除する対象工種を既に図面ファイルに設定している場合には、\n\n図面種類、図面ファイル名、追加図面種類-略語などがクリアされます。");
    for (const std::string& number : removed)
        resetDrawingFile(macro, DesignCommonFunction::getXMLSpecialElement(object, SP_WORK_TYPE), number, "");
    return true;
}

IPelna* RepeatParentElement::getDrawingFolder()
{
    return firstInTree(DRAWING_FOLDER);
}

// Queues a new work type for each drawing whose element equals the given value; an empty
// replacement clears it. Nothing changes until the macro runs. A missing drawing folder is not an
// error, as there is then nothing to update.
bool RepeatParentElement::resetDrawingFile(veltro::MacroCommand* macro, const std::string& element,
                                           const std::string& value, const std::string& replacement)
{
    IPelna* folder = getDrawingFolder();
    if (!folder)
        return true;
    for (IPelna* drawing : subtreeOfTypes(folder, {DRAWING_FILE})) {
        brisco::PelnaXmlData* record = brisco::checker::xmlDataOf(drawing);
        if (record && record->getData(element) == value)
            resetXmlData(macro, drawing, DesignCommonFunction::getXMLSpecialElement(drawing, SP_WORK_TYPE), replacement);
    }
    return true;
}

// An empty element is never filled and an equal value is not rewritten, so the macro gets no
// update without effect.
void RepeatParentElement::resetXmlData(veltro::MacroCommand* macro, IPelna* object, const std::string& element,
                                       const std::string& value)
{
    brisco::PelnaXmlData* record = brisco::checker::xmlDataOf(object);
    if (!record)
        return;
    const std::string present = record->getData(element);
    if (!present.empty() && present != value)
        appendElementUpdate(macro, object, element, value);
}

// Reads name and number by position: the name is the first child of each occurrence and the number
// the element after it, so a change in the child order would mix them up. Occurrences lacking
// either text are left out.
bool RepeatParentElement::getOldData(IPelna* object, const std::string& composite, std::vector<CONST_TYPE>& list)
{
    brisco::PelnaXmlData* record = brisco::checker::xmlDataOf(object);
    brisco::MasterDocument* document = record ? record->getXmlDocument() : nullptr;
    if (!document)
        return true;
    XcsXmlNodeList occurrences = document->getDocument().getElementsByTagName(composite);
    for (int i = 0; i < occurrences.getLength(); ++i) {
        XcsXmlNode nameElement = occurrences.item(i).getFirstChild();
        XcsXmlNode numberElement = nameElement.isNull() ? XcsXmlNode() : nameElement.getNextSibling();
        XcsXmlNode nameText = nameElement.isNull() ? XcsXmlNode() : nameElement.getFirstChild();
        XcsXmlNode numberText = numberElement.isNull() ? XcsXmlNode() : numberElement.getFirstChild();
        if (nameText.isNull() || numberText.isNull() || numberText.getValue().empty())
            continue;
        list.push_back({nameText.getValue(), numberText.getValue(), ""});
    }
    return true;
}

// Entries are matched by name, so a renamed work type counts as deleted. Old A 101 and B 102
// against new A 103 gives A modified from 101 to 103 and B deleted. Entries that are only in the
// new list are not reported; the caller adds them itself.
bool RepeatParentElement::getDelModiList(const std::vector<CONST_TYPE>& newList, const std::vector<CONST_TYPE>& oldList,
                                         std::vector<CONST_TYPE>& deleted, std::vector<CONST_TYPE>& modified)
{
    for (const CONST_TYPE& old : oldList) {
        auto same = std::find_if(newList.begin(), newList.end(), [&](const CONST_TYPE& entry) { return entry.name == old.name; });
        if (same == newList.end())
            deleted.push_back(old);
        else if (same->number != old.number)
            modified.push_back({same->name, same->number, old.number});
    }
    return true;
}

}  // namespace rules_drawing_300
