/*
 * Decides what happens to typed text and unpicked edits in grid cells; both checks apply only to a
 * list that is not empty and does not begin with "|".
 */
#include "framework/xmlinput/unlistedvalue.h"

#include "core/runtime/formatstring.h"
#include "framework/kernel/mainwindow.h"
#include "platform/mfc/gridcombolist.h"
#include "platform/win/messagebox.h"

namespace veltro {

namespace {

bool listOnly(const std::string& comboList)
{
    return !comboList.empty() && comboList.front() != '|';
}

}  // namespace

bool refusesUnlisted(HWND owner, const std::string& comboList, const std::string& typed)
{
    // Empty text is never refused, and the list is parsed only for a list-only cell. A negative
    // index means that no entry matches.
    if (typed.empty() || !listOnly(comboList) || pelna::mfc::GridComboList(comboList).indexOfTyped(typed) >= 0)
        return false;
    std::string text;
    brisco::formatString(text, "「%s」は一覧にない値です。\n一覧から選択してください。", typed.c_str());
    MessageBox(owner ? owner : mainwindow::handle(), text.c_str(), "Pelnaアシスト", MB_OK | MB_ICONWARNING);
    return true;
}

bool keepsUnpicked(const std::string& comboList, long comboIndex)
{
    return listOnly(comboList) && comboIndex < 0;
}

}  // namespace veltro
