/*
 * Gives dialogs that keep their values in column 1 of a grid the shared handling of input rules,
 * choice lists and keys, plus the two-column information list. queryInputForm asks the main window
 * for an element's rule and leaves the answer in the caller's bag; applyInputRule and
 * showChoiceNames turn that answer into an editing mode and entries built by choiceList. While a
 * list is in use, selectEntryOfCell runs when it drops down and keepChosenValue after the edit. No
 * state is kept here between calls.
 */
#include "framework/xmlinput/elementdlgsupport.h"

#include <list>
#include <set>

#include "core/masters/schemadefstype.h"
#include "core/masters/schemamasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "platform/mfc/cgrid.h"
#include "platform/mfc/clistctrl.h"
#include "platform/win/message.h"
#include "framework/kernel/frameworkids.h"

namespace veltro::elementdlg {

namespace {

using brisco::SchemaMasterOperator;

using frameworkids::INPUT_RULE;
// The order must match the texts array in fillInfoList, which fills the second column row by row
// against these labels.
constexpr unsigned LABELS[] = {61219, 61223, 61240, 61226, 61225, 61227};
constexpr long EDIT_NONE = 0;
constexpr long EDIT_KEYBOARD = 1;
constexpr long EDIT_MOUSE = 2;

const std::list<void*>* listOf(CommandParameter& bag, const char* key)
{
    // The key is tested first, so a missing entry comes back as null and the callers need only one
    // check.
    return bag.isExistParameter(key) ? bag.getParameter(key) : nullptr;
}

}  // namespace

void setupInfoList(CListCtrl& list, int contentWidth)
{
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    list.InsertColumn(0, loadFrameworkString(61238).c_str(), LVCFMT_LEFT, 80);
    list.InsertColumn(1, loadFrameworkString(61239).c_str(), LVCFMT_LEFT, contentWidth);
    list.DeleteAllItems();
    int row = 0;
    for (unsigned label : LABELS)
        list.InsertItem(row++, loadFrameworkString(label).c_str());
}

void fillInfoList(CListCtrl& list, brisco::IPelna* object, SchemaMasterOperator& schema, const std::string& element)
{
    const brisco::MasterData item = schema.getElement(element);
    // An element that the schema does not hold gives empty text here and 0 from number below, so
    // the record and element names are still shown.
    const auto field = [&item](const char* name) -> std::string {
        return item.isNull() ? std::string() : item.getParam(name).toString();
    };
    const auto number = [&item](const char* name) { return item.isNull() ? 0u : item.getParam(name).toUInt(); };
    const std::string texts[] = {
        object ? object->getName() : std::string(),
        element,
        brisco::SchemaDefsType::getRequiredDataString(
            static_cast<brisco::SchemaDefsType::REQUIREDDATA>(number(SchemaMasterOperator::SCM_REQUIRED))),
        brisco::SchemaDefsType::getInputTypeString(
            static_cast<brisco::SchemaDefsType::INPUTTYPE>(number(SchemaMasterOperator::SCM_INPUTTYPE))),
        field(SchemaMasterOperator::SCM_DATALENGTH),
        field(SchemaMasterOperator::SCM_EXAMPLE),
    };
    int row = 0;
    // SetItemText only fills existing items, so setupInfoList must have inserted the six rows
    // before.
    for (const std::string& text : texts)
        list.SetItemText(row++, 1, text.c_str());
}

std::string cellText(const CGrid& grid, long row, long col)
{
    if (row == -1 || col == -1)
        return {};
    return grid.GetTextMatrix(row, col);
}

int queryInputForm(unsigned objectId, const std::string& element, CommandParameter& bag)
{
    bag.setTarget(new unsigned(objectId));
    bag.setParameter("ElementName", new std::string(element), nullptr);
    // SendMessage returns only after the main window has handled the request, so the bag may live
    // on the caller's stack and already holds the answer on the next line.
    if (::SendMessage(mainwindow::handle(), WM_USER, INPUT_RULE, reinterpret_cast<LPARAM>(&bag)) == 0)
        return -1;
    const int* form = getFirstParameter<int>(&bag, "InputRuleForm");
    return form ? *form : 2;
}

namespace {

// The choices of a list rule as "#value;text|...", those whose display text `left` holds left
// out; empty when the answer holds no list.
std::string choiceList(CommandParameter& bag, const std::set<std::string>& left)
{
    const std::list<void*>* values = listOf(bag, "InputRule");
    const std::list<void*>* texts = listOf(bag, "InputRuleDisp");
    if (!values || !texts || values->empty() || values->size() != texts->size())
        return {};
    std::string list;
    auto text = texts->begin();
    for (void* value : *values) {
        // The text iterator advances for every value, including those left out, so the pairs stay
        // aligned. With Yes for 1 and No for 2, leaving out Yes gives "#2;No|".
        const std::string& shown = *static_cast<std::string*>(*text++);
        const std::string& held = *static_cast<std::string*>(value);
        if (!left.count(shown))
            list += formatString("#%s;%s|", held.c_str(), shown.c_str());
    }
    return list;
}

}  // namespace

void showChoiceNames(CGrid& grid, unsigned objectId, const std::string& element, long row)
{
    CommandParameter bag({brisco::CoreMain::getActiveProductID(), INPUT_RULE, 0});
    const int form = queryInputForm(objectId, element, bag);
    // Any form other than 1 or 3, a failed query included, passes an empty list.
    grid.SetCellChoices(row, 1, form == 1 || form == 3 ? choiceList(bag, {}) : std::string());
}

void applyInputRule(CGrid& grid, unsigned objectId, const std::string& element, long row)
{
    CommandParameter bag({brisco::CoreMain::getActiveProductID(), INPUT_RULE, 0});
    const int form = queryInputForm(objectId, element, bag);
    if (form == -1) {
        grid.SetEditable(EDIT_NONE);
        return;
    }
    // The combo list belongs to the grid, not to one cell, so the list set for an earlier cell is
    // dropped before the form decides. A failed query returns above and only locks editing.
    grid.SetComboList("");
    switch (form) {
    case 0: grid.SetEditable(EDIT_MOUSE); return;
    case 2: grid.SetEditable(EDIT_NONE); return;
    case 1:
    case 3: break;
    default: return;
    }
    // The cell shows the name of the choice it holds, as the input grid does.
    const std::string every = choiceList(bag, {});
    grid.SetCellChoices(row, 1, every);
    // Without usable entries, form 3 still allows typing, while a list-only cell has nothing to
    // offer and is locked.
    if (every.empty()) {
        grid.SetEditable(form == 3 ? EDIT_KEYBOARD : EDIT_NONE);
        return;
    }
    // A choice that another row already shows is not offered again.
    std::set<std::string> used;
    // Header rows are skipped, and so is the cell's own row: otherwise its present choice would
    // vanish from its own list.
    for (long r = grid.GetFixedRows(); r < grid.GetRows(); ++r) {
        const std::string text = cellText(grid, r, 1);
        if (r != row && !text.empty())
            used.insert(text);
    }
    const std::string list = (form == 3 ? "|" : "") + choiceList(bag, used);
    grid.SetEditable(EDIT_KEYBOARD);
    // Form 3 always has at least the leading bar. The list is empty only for form 1 when other
    // rows use every choice; a single blank entry then keeps the cell a list cell.
    if (!list.empty())
        grid.SetComboList(list);
    else
        grid.SetComboList(formatString("#%s;%s|", " ", ""));
}

void selectEntryOfCell(CGrid& grid, long row, long col)
{
    const std::string text = cellText(grid, row, col);
    for (long i = 0; i < grid.GetComboCount(); ++i) {
        // The cell text is compared with the entry's value, not its display name. The first match
        // wins, and without a match the combo keeps its index.
        if (grid.GetComboData(i) == text) {
            grid.SetComboIndex(i);
            return;
        }
    }
}

void keepChosenValue(CGrid& grid, long row, long col, bool choosing)
{
    if (grid.GetComboList().empty() || !choosing)
        return;
    // A negative index means that no entry is chosen, as when the user typed text of their own;
    // that text then stays in the cell.
    const long index = grid.GetComboIndex();
    if (index >= 0)
        grid.SetTextMatrix(row, col, grid.GetComboData(index));
}

bool gridDialogKey(CWnd& dialog, CGrid& grid, const MSG& message)
{
    if (message.message != WM_KEYDOWN || (message.wParam != VK_RETURN && message.wParam != VK_ESCAPE))
        return false;
    // An open editor is dealt with first, because it decides whether the key belongs to the edit
    // or to the dialog.
    if (grid.GetEditWindow()) {
        // The editor's own Escape cancels the edit.
        if (message.wParam == VK_ESCAPE)
            return false;
        const long row = grid.GetRow();
        // On the last row there is no row to move to, so the key is passed on unhandled.
        if (row + 1 >= grid.GetRows())
            return false;
        grid.SetRow(row + 1);
        return true;
    }
    // A key meant for another control, such as a focused button, is left to the dialog's normal
    // handling.
    if (message.hwnd != grid.GetSafeHwnd())
        return false;
    // Sent as a button click, the key takes the same path as the mouse; in CommentDlg, Enter
    // therefore runs all the checks of OnOK.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(message.wParam == VK_RETURN ? IDOK : IDCANCEL, BN_CLICKED), 0);
    return true;
}

}  // namespace veltro::elementdlg
