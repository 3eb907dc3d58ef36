/*
 * Searches object data for a text and replaces it, one match at a time or all in one run. A search
 * is a FindDataSubject registered with the change manager; m_subject points to it, and m_running
 * tells whether Find Next may continue it. Each replacement takes the current match from that
 * subject, checks the new text against the schema and is sent to the main window as an XML update.
 * reset() must take the old subject out before another search begins, and editing the search text
 * or closing the dialog does so too.
 */
#include "framework/dialogs/replacedlg.h"

#include <cstdlib>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/commands/findsubjects.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandgroup.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "framework/panes/findresultobservers.h"
#include "framework/dialogs/targetlist.h"
#include "interfaces/verikit/verikit.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/messagebox.h"
#include "platform/win/module.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::FIND_EDIT;
using frameworkids::TARGET_LIST;
using frameworkids::SELECT_ALL;
// Control ids: the template below and the handlers mapped in the constructor have to use the same
// ones.
constexpr int FIND_NEXT = 1015;
constexpr int REPLACE_BUTTON = 1016;
constexpr int REPLACE_EDIT = 1018;
constexpr int REPLACE_ALL = 1021;
constexpr int CLOSE = 1022;
using frameworkids::XML_UPDATE;
// Serves twice: as the id of the command group and as the id of the string that names it.
constexpr unsigned REPLACE_COMMAND = 24686;
using frameworkids::SEARCH_START;
// String ids. The first, third and fourth are shown as they are; the others go through formatted()
// and take arguments.
constexpr unsigned SEARCH_ENDED = 61308;
constexpr unsigned ALL_REPLACED = 61309;
constexpr unsigned REPLACE_NO_FIND_STRING = 61310;
constexpr unsigned REPLACE_NO_TARGET = 61311;
constexpr unsigned NOT_REPLACED = 61400;
constexpr unsigned SOME_NOT_REPLACED = 61401;
constexpr unsigned NOTHING_TO_REPLACE = 61402;
// Refusals listed in the box after a replace-all; the count names the rest.
constexpr std::size_t LISTED_REFUSALS = 10;

// The inner lambda is called on the spot, so the table holds a finished template under the
// dialog's id, built when the module's static objects are initialised.
const pelna::DialogResources replaceDialogs(PELNA_THIS_MODULE(), {
    {ReplaceDlg::IDD, [] {
         pelna::DialogTemplate dialog;
         dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME;
         dialog.cx = 271;
         dialog.cy = 180;
         dialog.caption = "置換";
         dialog.fontName = "ＭＳ Ｐゴシック";
         dialog.pointSize = 9;
         const DWORD child = WS_CHILD | WS_VISIBLE;
         const DWORD button = child | WS_TABSTOP | BS_PUSHBUTTON;
         // Labels and the group box have the id -1 because no code addresses them. The list box
         // needs owner drawing together with LBS_HASSTRINGS to work as a list with check boxes.
         dialog.items = {
             {WC_STATIC, "検索文字列", -1, child | SS_LEFT, 0, 7, 9, 60, 8},
             {WC_EDIT, "", FIND_EDIT, child | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, 70, 7, 130, 12},
             {WC_STATIC, "置換後の文字列", -1, child | SS_LEFT, 0, 7, 26, 60, 8},
             {WC_EDIT, "", REPLACE_EDIT, child | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, 70, 24, 130, 12},
             {WC_BUTTON, "置換対象の選択", -1, child | BS_GROUPBOX, 0, 7, 42, 193, 131},
             {WC_BUTTON, "全て置換対象にする", SELECT_ALL, child | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 16, 54, 100, 10},
             {WC_LISTBOX, "", TARGET_LIST,
              child | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY, 0,
              16, 68, 175, 98},
             // Enter looks for the next match: replacing everything takes the button itself.
             {WC_BUTTON, "次を検索", FIND_NEXT, child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 207, 7, 57, 14},
             {WC_BUTTON, "置換", REPLACE_BUTTON, button, 0, 207, 24, 57, 14},
             {WC_BUTTON, "全て置換", REPLACE_ALL, button, 0, 207, 41, 57, 14},
             {WC_BUTTON, "閉じる", CLOSE, button, 0, 207, 58, 57, 14},
         };
         return dialog;
     }()},
});


std::string editText(CWnd& dialog, int id)
{
    CString text;
    dialog.GetDlgItemText(id, text);
    return static_cast<const char*>(text);
}

// Loads a message and fills in up to two arguments; the remaining places are given empty strings.
std::string formatted(unsigned id, const std::string& first, const std::string& second = std::string())
{
    std::string text;
    brisco::MsgLoader(frameworkModule()).loadMsg(id, text, first, second, "", "");
    return text;
}

// Reads the column as a decimal number. Empty text or text that does not start with a number gives
// 0.
unsigned long columnNumber(const brisco::MasterData& item, const char* column)
{
    return std::strtoul(item.getParam(column).toString().c_str(), nullptr, 10);
}

}  // namespace

ReplaceDlg::ReplaceDlg(CWnd* parent) : CDialog(IDD, parent)
{
    mapCommand(FIND_NEXT, [this] { onFindNext(); });
    mapCommand(REPLACE_BUTTON, [this] { onReplace(); });
    mapCommand(REPLACE_ALL, [this] { onReplaceAll(); });
    // Close takes the same way as the dialog's cancel, so the search is dropped in both cases.
    mapCommand(CLOSE, [this] { OnCancel(); });
    mapCommand(SELECT_ALL, [this] { onSelectAll(); });
    mapControlNotify(TARGET_LIST, CLBN_CHKCHANGE, [this] { targetlist::followRows(m_targetList, m_selectAll); });
    mapControlNotify(FIND_EDIT, EN_CHANGE, [this] { onFindStringChange(); });
}

// Covers a dialog that is destroyed without passing through OnCancel(). After an earlier reset
// this finds no subject and only clears the strings again.
ReplaceDlg::~ReplaceDlg()
{
    reset();
}

void ReplaceDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, SELECT_ALL, m_selectAll);
}

BOOL ReplaceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The control has to exist before it can be subclassed, so this follows the base class call,
    // and the rows are filled only afterwards.
    m_targetList.SubclassDlgItem(TARGET_LIST, this);
    m_targetList.SetCheckStyle(BS_CHECKBOX);
    // Fixed for the life of the dialog, so reset() looks for the subject in the same product that
    // startSearch() registered it with.
    m_productId = brisco::CoreMain::getActiveProductID();
    fillTargets();
    // Opened on the root, the dialog starts with every target checked; opened on another object,
    // with just the row holding its id. An id of 0 never counts as the root.
    const bool all = m_currentObject != 0 && m_currentObject == targetlist::rootId();
    m_selectAll.SetCheck(all ? BST_CHECKED : BST_UNCHECKED);
    for (int i = 0; i < m_targetList.GetCount(); ++i) {
        if (all || m_targetList.GetItemData(i) == m_currentObject)
            m_targetList.SetCheck(i, 1);
    }
    return TRUE;
}

void ReplaceDlg::OnCancel()
{
    // The last search's subject goes with the dialog.
    reset();
    CDialog::OnCancel();
}

void ReplaceDlg::fillTargets()
{
    m_targetList.ResetContent();
    targetlist::addTargets(m_targetList, true);
}

void ReplaceDlg::onSelectAll()
{
    targetlist::checkAll(m_targetList, m_selectAll);
}


// A changed search text makes the current match worthless. Find Next then starts a new search, and
// Replace does nothing until it has.
void ReplaceDlg::onFindStringChange()
{
    reset();
    m_running = false;
}

// Wants a search text and at least one checked target, and reports only the first thing missing.
// The row check is enough even for "select all", which also has to leave a row checked.
bool ReplaceDlg::checkInput()
{
    if (editText(*this, FIND_EDIT).empty()) {
        frameworkMessageBox(loadFrameworkString(REPLACE_NO_FIND_STRING), MB_OK);
        return false;
    }
    for (int i = 0; i < m_targetList.GetCount(); ++i) {
        if (m_targetList.GetCheck(i))
            return true;
    }
    frameworkMessageBox(loadFrameworkString(REPLACE_NO_TARGET), MB_OK);
    return false;
}

// May be called at any time, also without a search. The subject is not deleted here but handed to
// the change manager for removal, and the pointer is cleared even if the manager is gone, so
// nothing uses it afterwards.
void ReplaceDlg::reset()
{
    if (m_subject) {
        if (auto* changes = dynamic_cast<ChangeManager*>(
                brisco::CoreMain::getManager({m_productId, ChangeManager::MANAGER_ID})))
            changes->removeSubject(m_subject);
    }
    m_subject = nullptr;
    m_findString.clear();
    m_replaceString.clear();
}

bool ReplaceDlg::startSearch()
{
    // Has to come before the texts are read, because it empties both strings. They are then kept
    // as read for the whole search.
    reset();
    m_findString = editText(*this, FIND_EDIT);
    m_replaceString = editText(*this, REPLACE_EDIT);
    auto* bag = new CommandParameter({m_productId, SEARCH_START, 0});
    bag->setParameter("FindString", new std::string(m_findString), nullptr);
    // With everything selected the root's id stands for all targets; otherwise each checked row
    // adds its own id.
    if (m_selectAll.GetCheck() == BST_CHECKED) {
        bag->setTarget(new unsigned(targetlist::rootId()));
    } else {
        for (int i = 0; i < m_targetList.GetCount(); ++i) {
            if (m_targetList.GetCheck(i))
                bag->setTarget(new unsigned(static_cast<unsigned>(m_targetList.GetItemData(i))));
        }
    }
    auto* changes = brisco::fetchManager<ChangeManager>(m_productId, ChangeManager::MANAGER_ID);
    m_subject = new FindDataSubject(m_productId);
    m_subject->attachObserver(new FindObserver);
    // The subject is registered and initialised before the request goes out, so it is already in
    // place when the main window handles SEARCH_START. Only then does findData() look for the
    // first match, whose result is returned.
    changes->appendSubject(m_subject);
    m_subject->initUpdate();
    mainwindow::sendRequest(SEARCH_START, bag);
    m_running = true;
    return m_subject->findData(true);
}

// The first press starts a search, later ones continue it. When no match is left, m_running is
// cleared, so the next press begins again from the start.
void ReplaceDlg::onFindNext()
{
    if (!checkInput())
        return;
    const bool found = m_running && m_subject ? m_subject->findNextData(true) : startSearch();
    if (!found) {
        frameworkMessageBox(loadFrameworkString(SEARCH_ENDED), MB_OK);
        m_running = false;
    }
}

// Without a running search there is no current match, and the button does nothing. It does not
// move on to the next match either.
void ReplaceDlg::onReplace()
{
    if (m_running && m_subject)
        replaceCurrent();
}

// Builds the result from the original text and never searches what it has inserted, so replacing
// "a" by "aa" ends. For "abcabc" with "bc" replaced by "x", the hits are at 1 and 4 and the result
// is "axax".
std::string ReplaceDlg::replaceAll(const std::string& text, const std::string& from, const std::string& to)
{
    // An empty search text would be found at every position without moving forward, and the loop
    // would not end.
    if (from.empty())
        return text;
    std::string result;
    std::string::size_type position = 0;
    for (std::string::size_type hit = text.find(from); hit != std::string::npos; hit = text.find(from, position)) {
        result.append(text, position, hit - position);
        result += to;
        position = hit + from.size();
    }
    result.append(text, position, std::string::npos);
    return result;
}

// Checks the new text against the element's length and input type in the schema. An object without
// XML data or schema, a schema that cannot be loaded and an element it does not list set no
// limits, so the text is accepted and reason is left as it was.
bool ReplaceDlg::fitsElement(unsigned objectId, const std::string& element, const std::string& text,
                             std::string& reason)
{
    using brisco::SchemaMasterOperator;
    auto* objects = brisco::fetchManager<brisco::ObjectManager>(brisco::CoreMain::getActiveProductID(),
                                                               brisco::ObjectManager::MANAGER_ID);
    brisco::IPelna* object = objects->getIPelna(objectId);
    auto* record = object && object->hasRole(brisco::ROLE_XMLDATA)
                       ? dynamic_cast<brisco::PelnaXmlData*>(&object->getRole(brisco::ROLE_XMLDATA))
                       : nullptr;
    if (!record || !record->getSchemaMaster())
        return true;
    SchemaMasterOperator schema(record->getSchemaMaster(), false);
    if (!schema.initData())
        return true;
    const brisco::MasterData item = schema.getElement(element);
    if (item.isNull())
        return true;
    const auto length = static_cast<unsigned>(columnNumber(item, SchemaMasterOperator::SCM_DATALENGTH));
    const auto kind = static_cast<unsigned>(columnNumber(item, SchemaMasterOperator::SCM_INPUTTYPE));
    reason.clear();
    // The length is checked first, and if it fails the character check is skipped, so reason
    // describes the first refusal only.
    return CheckDataLenChar(text, length, reason) && CheckDataExpChar(text, kind, reason);
}

// Replaces every occurrence in the text of the current match at once. A refused text is not sent:
// with a list given, the refusal is added to it, and without one it is shown in a message box.
// True only if the update request itself succeeds. Needs m_subject, which both callers make sure
// of.
bool ReplaceDlg::replaceCurrent(std::vector<std::string>* refused)
{
    const FindData match = m_subject->getFindData();
    const unsigned objectId = m_subject->getFindObject();
    const std::string text = replaceAll(match.elementData, m_findString, m_replaceString);
    std::string reason;
    if (!fitsElement(objectId, match.elementName, text, reason)) {
        brisco::IPelna* object =
            brisco::fetchManager<brisco::ObjectManager>(m_productId, brisco::ObjectManager::MANAGER_ID)
                ->getIPelna(objectId);
        const std::string where = (object ? object->getImageName() : std::string()) + " " + match.elementName;
        if (refused)
            refused->push_back(where + ": " + reason);
        else
            frameworkMessageBox(formatted(NOT_REPLACED, where, reason), MB_OK | MB_ICONWARNING);
        return false;
    }
    auto* bag = new CommandParameter({m_productId, XML_UPDATE, 0});
    bag->setTarget(new unsigned(objectId));
    bag->setParameter("ElementName", new std::string(match.elementName), nullptr);
    bag->setParameter("ElementData", new std::string(text), nullptr);
    // The indexes and the parent's name are passed on unchanged from the match, so that the update
    // can tell repeated elements of the same name apart.
    bag->setParameter("GeneralInt", new int(match.repeatIndex), nullptr);
    bag->setParameter("ParentRepeatIndex", new int(match.parentRepeatIndex), nullptr);
    bag->setParameter("RepeatParent", new std::string(match.repeatParent), nullptr);
    return mainwindow::sendRequest(XML_UPDATE, bag);
}

void ReplaceDlg::onReplaceAll()
{
    // A run of replacements starts its own search from the beginning and does not continue one
    // begun with Find Next.
    m_running = false;
    if (!checkInput())
        return;
    std::vector<std::string> refused;
    std::size_t matched = 0;
    std::size_t replaced = 0;
    {
        // Every replacement of the run is undone in one step.
        CommandGroup group(REPLACE_COMMAND, extractLine(loadFrameworkString(REPLACE_COMMAND), 1));
        // A refused match is counted and passed over, so the run goes on to the end. The group
        // closes with this block, before any message box appears.
        for (bool found = startSearch(); found; found = m_subject->findNextData(true)) {
            ++matched;
            replaced += replaceCurrent(&refused) ? 1 : 0;
        }
    }
    // Distinguishes "no match at all" from "matches found but none replaced", which goes on to the
    // messages below.
    if (matched == 0) {
        frameworkMessageBox(formatted(NOTHING_TO_REPLACE, m_findString), MB_OK);
        return;
    }
    if (!refused.empty()) {
        std::string listed;
        // With 12 refusals the box lists the first 10 and a line with an ellipsis, while the
        // message itself gives the count of 12. Exactly 10 are listed without the ellipsis.
        for (std::size_t i = 0; i < refused.size() && i < LISTED_REFUSALS; ++i)
            listed += "\n" + refused[i];
        if (refused.size() > LISTED_REFUSALS)
            listed += "\n…";
        frameworkMessageBox(formatted(SOME_NOT_REPLACED, std::to_string(refused.size()), listed),
                            MB_OK | MB_ICONWARNING);
    }
    // Also follows the warning about refusals: 5 matches with 2 refused and the rest updated give
    // first the warning for 2 and then the count of 3.
    frameworkMessageBox(formatted(ALL_REPLACED, std::to_string(replaced)), MB_OK);
}

}  // namespace veltro
