// The drawing sub-folders of guideline 3.00 as the user handles them: the tree's context menu
// offers "サブフォルダの追加", "サブフォルダの削除" and "ファイル移動" where they apply; dialog
// 101 adds and changes a sub-folder, the removal asks first, dialog 103 moves drawings between
// the folders; each is one undo step over the tree, the DRAWING.XML record and the drawings.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/testids.h"
#include "apptestenvironment.h"
#include "programfixture.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/rules/icomboselectdatacreater.h"
#include "core/rules/irepeatparentelement.h"
#include "core/rules/rulesfactory.h"
#include "framework/commands/guidelinelookup.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "platform/mfc/cbutton.h"
#include "platform/mfc/ccombobox.h"
#include "platform/mfc/cgrid.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/clistctrl.h"
#include "platform/mfc/ctreectrl.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/scriptedmessagebox.h"

namespace {

namespace fs = std::filesystem;
using brisco::IPelna;
using brisco::TreeNode;
using namespace apptest;

using apptest::DRAWING_FOLDER;
using apptest::DRAWING_XML;
using apptest::DRAWING_FILE;
constexpr unsigned SUBFOLDER = 3004;

constexpr UINT ADD = 36875;
constexpr UINT REMOVE = 36876;
constexpr UINT MOVE = 36877;
using apptest::UNDO;
using apptest::REDO;

// The sub-folder elements of the DRAWING.XML record.
constexpr const char* PARENT = "サブフォルダ";
constexpr const char* NAME = "追加サブフォルダ名称";
constexpr const char* SUMMARY = "追加サブフォルダ名称の概要";
constexpr const char* FILE_SUBFOLDER = "格納サブフォルダ";

bool holds(const std::vector<UINT>& ids, UINT id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::vector<IPelna*> childrenOf(IPelna* folder)
{
    std::vector<IPelna*> found;
    for (TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling())
        found.push_back(child->getReference());
    return found;
}

std::vector<std::string> namesOf(const std::vector<IPelna*>& objects)
{
    std::vector<std::string> names;
    for (IPelna* object : objects)
        names.push_back(object->getName());
    return names;
}

std::string textOf(CWnd* control)
{
    CString text;
    if (control)
        control->GetWindowText(text);
    return text.GetString();
}

class DrawingSubfoldersTest : public ProgramTest {
protected:
    void SetUp() override
    {
        makeHome("/tmp/pelnasubfolders-XXXXXX");
        startProgram();
        ASSERT_TRUE(newProject({{0, "DEFAULT"}, {INDEX_FOLDER, GUIDELINE_300}, {DRAWING_FOLDER, GUIDELINE_300}}));
        drawing = first(DRAWING_FOLDER);
        record = first(DRAWING_XML);
        ASSERT_NE(drawing, nullptr);
        ASSERT_NE(record, nullptr);
    }

    std::vector<IPelna*> subFolders() { return all(SUBFOLDER); }

    IPelna* subFolder(const std::string& name)
    {
        for (IPelna* sub : subFolders()) {
            if (sub->getName() == name)
                return sub;
        }
        return nullptr;
    }

    // The name and summary of each sub-folder element of the record, in order.
    std::vector<std::pair<std::string, std::string>> elements()
    {
        std::vector<std::pair<std::string, std::string>> found;
        brisco::PelnaXmlData& data = recordOf(record);
        const unsigned count = data.getCompositeElementCount(PARENT);
        for (unsigned i = 0; i < count; ++i)
            found.emplace_back(data.getData(PARENT, i, NAME), data.getData(PARENT, i, SUMMARY));
        return found;
    }

    // Runs `act` in dialog 101 when the next command opens it, then presses OK with the mouse.
    void inSubFolderDialog(const std::string& name, const std::string& summary, std::function<void(CDialog&)> more = {})
    {
        dialogs.push_back([name, summary, more](CDialog& dialog) {
            typeInto(dialog.GetDlgItem(1009), name);
            typeInto(dialog.GetDlgItem(1010), summary);
            if (more)
                more(dialog);
            clickOn(dialog.GetDlgItem(IDOK));
        });
    }

    // Dialog 101 by the tree's menu on the DRAWING folder.
    void addSubFolder(const std::string& name, const std::string& summary)
    {
        inSubFolderDialog(name, summary);
        runDialogs([&] { chooseInContextMenu(drawing, ADD); });
    }

    // A drawing registered into a folder as the user does.
    IPelna* registerDrawing(IPelna* folder, const std::string& file)
    {
        const std::vector<IPelna*> before = all(DRAWING_FILE);
        EXPECT_TRUE(registerFileInto(folder, home / "source" / file));
        for (IPelna* object : all(DRAWING_FILE)) {
            if (std::find(before.begin(), before.end(), object) == before.end())
                return object;
        }
        return nullptr;
    }

    // Runs `act` with the scripted dialogs answering each modal dialog in turn; a dialog that
    // nothing expected is cancelled and counted.
    void runDialogs(const std::function<void()>& act)
    {
        pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
            shownCaptions.push_back(titleOf(&dialog));
            if (dialogs.empty()) {
                ++unexpected;
                dialog.EndDialog(IDCANCEL);
                return;
            }
            auto next = dialogs.front();
            dialogs.erase(dialogs.begin());
            next(dialog);
        });
        act();
        settle();
    }

    IPelna* drawing = nullptr;
    IPelna* record = nullptr;
    std::vector<std::function<void(CDialog&)>> dialogs;
    std::vector<std::string> shownCaptions;
    int unexpected = 0;
};

// The items stay only where they apply, and the module's separator never ends a menu.
TEST_F(DrawingSubfoldersTest, theTreeMenuOffersEachSubFolderCommandOnlyWhereItApplies)
{
    addSubFolder("SUBA", "サブフォルダA");
    IPelna* sub = subFolder("SUBA");
    ASSERT_NE(sub, nullptr);
    IPelna* file = registerDrawing(drawing, "plan.p21");
    ASSERT_NE(file, nullptr);
    struct Case {
        IPelna* object;
        bool add;
        bool remove;
        bool move;
    };
    const Case cases[] = {
        {drawing, true, false, true},
        {sub, false, true, true},
        {file, false, false, false},
        {first(INDEX_FOLDER), false, false, false},
        {record, false, false, false},
    };
    for (const Case& c : cases) {
        selectInTree(c.object);
        const std::vector<UINT> ids = contextMenuFor(c.object);
        ASSERT_FALSE(ids.empty()) << c.object->getName();
        EXPECT_EQ(holds(ids, ADD), c.add) << c.object->getName();
        EXPECT_EQ(holds(ids, REMOVE), c.remove) << c.object->getName();
        EXPECT_EQ(holds(ids, MOVE), c.move) << c.object->getName();
        EXPECT_NE(ids.back(), 0u) << c.object->getName() << ": the menu ends with a separator";
    }
}

// The first sub-folder fills the empty element the record starts with, the second appends one;
// each add is one undo step that takes back the folder and its element, and redo makes the
// folder again under its old id.
TEST_F(DrawingSubfoldersTest, addingSubFoldersFillsThenAppendsElementsAndEachUndoesInOneStep)
{
    using Elements = std::vector<std::pair<std::string, std::string>>;
    ASSERT_EQ(elements(), (Elements{{"", ""}}));
    addSubFolder("SUBA", "一般図");
    EXPECT_EQ(unexpected, 0);
    EXPECT_EQ(namesOf(subFolders()), (std::vector<std::string>{"SUBA"}));
    EXPECT_EQ(elements(), (Elements{{"SUBA", "一般図"}}));
    addSubFolder("SUBB", "詳細図");
    EXPECT_EQ(namesOf(subFolders()), (std::vector<std::string>{"SUBA", "SUBB"}));
    EXPECT_EQ(elements(), (Elements{{"SUBA", "一般図"}, {"SUBB", "詳細図"}}));
    EXPECT_EQ(childrenOf(drawing).back(), subFolder("SUBB"));
    const unsigned madeId = subFolder("SUBB")->getID();

    menuCommand(UNDO);
    EXPECT_EQ(namesOf(subFolders()), (std::vector<std::string>{"SUBA"}));
    EXPECT_EQ(elements(), (Elements{{"SUBA", "一般図"}}));
    menuCommand(UNDO);
    EXPECT_TRUE(subFolders().empty());
    EXPECT_EQ(elements(), (Elements{{"", ""}}));
    menuCommand(REDO);
    menuCommand(REDO);
    EXPECT_EQ(elements(), (Elements{{"SUBA", "一般図"}, {"SUBB", "詳細図"}}));
    ASSERT_NE(subFolder("SUBB"), nullptr);
    EXPECT_EQ(subFolder("SUBB")->getID(), madeId);
}

// Each refusal shows its message, leaves the dialog open and puts the focus on the field to mend.
TEST_F(DrawingSubfoldersTest, theSubFolderDialogRefusesBadNamesAndSummariesWithTheFieldToMend)
{
    addSubFolder("SUBA", "一般図");
    struct Case {
        std::string name;
        std::string summary;
        std::string message;
        int focus;
    };
    const Case cases[] = {
        {"", "概要", "追加するサブフォルダ名を入力してください。", 1009},
        {"", "", "追加するサブフォルダ名を入力してください。", 1009},
        {"AB?C", "概要", "フォルダ名には次の文字は使用できません。\n\\/:*?\"<>|", 1009},
        {"SUBC", "", "追加するサブフォルダの概要を入力してください。", 1010},
        {"SUBA", "別の概要", "既に同名のサブフォルダが登録されています。", 1009},
    };
    for (const Case& c : cases) {
        pelna::ScriptedMessageBox boxes;
        bool stayedOpen = false;
        int focused = 0;
        dialogs.push_back([&](CDialog& dialog) {
            typeInto(dialog.GetDlgItem(1009), c.name);
            typeInto(dialog.GetDlgItem(1010), c.summary);
            clickOn(dialog.GetDlgItem(IDOK));
            stayedOpen = dialog.IsWindowVisible();
            if (CWnd* focus = CWnd::GetFocus())
                focused = focus->GetDlgCtrlID();
            dialog.EndDialog(IDCANCEL);
        });
        runDialogs([&] { chooseInContextMenu(drawing, ADD); });
        ASSERT_EQ(boxes.shown().size(), 1u) << c.name;
        EXPECT_EQ(boxes.shown().front().text, c.message) << c.name;
        EXPECT_TRUE(stayedOpen) << c.name;
        EXPECT_EQ(focused, c.focus) << c.name;
    }
    // Nine characters, and lower-case letters, fail the guideline's own checks.
    for (const char* name : {"ABCDEFGHI", "suba"}) {
        pelna::ScriptedMessageBox boxes;
        dialogs.push_back([&](CDialog& dialog) {
            typeInto(dialog.GetDlgItem(1009), name);
            typeInto(dialog.GetDlgItem(1010), "概要");
            clickOn(dialog.GetDlgItem(IDOK));
            dialog.EndDialog(IDCANCEL);
        });
        runDialogs([&] { chooseInContextMenu(drawing, ADD); });
        EXPECT_EQ(boxes.shown().size(), 1u) << name;
    }
    EXPECT_EQ(namesOf(subFolders()), (std::vector<std::string>{"SUBA"}));
}

// Editing a sub-folder's name in the record goes to dialog 101 on that sub-folder: the drawings
// in it, the tree and the record follow the new name in one undo step; a summary alone changes
// the summary only; confirming without a change records nothing.
TEST_F(DrawingSubfoldersTest, renamingASubFolderRenamesItsDrawingsTreeAndRecordInOneUndoStep)
{
    addSubFolder("SUBA", "一般図");
    addSubFolder("SUBB", "詳細図");
    IPelna* sub = subFolder("SUBB");
    ASSERT_NE(sub, nullptr);
    std::vector<IPelna*> files;
    for (const char* file : {"d1.p21", "d2.p21", "d3.p21"})
        files.push_back(registerDrawing(sub, file));
    IPelna* elsewhere = registerDrawing(subFolder("SUBA"), "other.p21");
    for (IPelna* file : files)
        ASSERT_EQ(recordOf(file).getData(FILE_SUBFOLDER), "SUBB");
    ASSERT_EQ(recordOf(elsewhere).getData(FILE_SUBFOLDER), "SUBA");

    std::unique_ptr<brisco::IRepeatParentElement> editor(veltro::GuidelineLookup(PRODUCT).findOperator(
        record, &brisco::RulesFactory::createRepeatParentElement));
    ASSERT_NE(editor, nullptr);
    auto editElement = [&](int index) {
        std::string element = NAME;
        EXPECT_TRUE(editor->action(record, element, index));
    };
    std::string opened;
    dialogs.push_back([&](CDialog& dialog) {
        opened = textOf(dialog.GetDlgItem(1009)) + "/" + textOf(dialog.GetDlgItem(1010)) + "/" + titleOf(&dialog);
        typeInto(dialog.GetDlgItem(1009), "SUBC");
        clickOn(dialog.GetDlgItem(IDOK));
    });
    runDialogs([&] { editElement(1); });
    EXPECT_EQ(opened, "SUBB/詳細図/追加サブフォルダの編集");
    EXPECT_EQ(sub->getName(), "SUBC");
    EXPECT_EQ(elements()[1], (std::pair<std::string, std::string>{"SUBC", "詳細図"}));
    for (IPelna* file : files)
        EXPECT_EQ(recordOf(file).getData(FILE_SUBFOLDER), "SUBC");
    EXPECT_EQ(recordOf(elsewhere).getData(FILE_SUBFOLDER), "SUBA");

    menuCommand(UNDO);
    EXPECT_EQ(sub->getName(), "SUBB");
    EXPECT_EQ(elements()[1], (std::pair<std::string, std::string>{"SUBB", "詳細図"}));
    for (IPelna* file : files)
        EXPECT_EQ(recordOf(file).getData(FILE_SUBFOLDER), "SUBB");

    // The summary alone: the name, the tree and the drawings stay.
    dialogs.push_back([&](CDialog& dialog) {
        typeInto(dialog.GetDlgItem(1010), "詳細図その2");
        clickOn(dialog.GetDlgItem(IDOK));
    });
    runDialogs([&] { editElement(1); });
    EXPECT_EQ(elements()[1], (std::pair<std::string, std::string>{"SUBB", "詳細図その2"}));
    EXPECT_EQ(sub->getName(), "SUBB");
    menuCommand(UNDO);
    EXPECT_EQ(elements()[1], (std::pair<std::string, std::string>{"SUBB", "詳細図"}));
    // Its own name kept, OK records nothing: the undo after it takes back the second add.
    dialogs.push_back([&](CDialog& dialog) { clickOn(dialog.GetDlgItem(IDOK)); });
    runDialogs([&] { editElement(1); });
    EXPECT_EQ(unexpected, 0);
    EXPECT_EQ(elements()[1], (std::pair<std::string, std::string>{"SUBB", "詳細図"}));
}

// The removal asks first; No leaves everything. Yes removes the sub-folder with its drawings
// only, the elements after it close the gap, and one undo brings back the folder (same id and
// place), its element and its drawings.
TEST_F(DrawingSubfoldersTest, removingASubFolderAsksThenTakesItsDrawingsAndElementAndUndoRestoresThem)
{
    addSubFolder("SUBA", "一般図");
    addSubFolder("SUBB", "詳細図");
    addSubFolder("SUBC", "構造図");
    IPelna* sub = subFolder("SUBB");
    const unsigned subId = sub->getID();
    IPelna* inSub1 = registerDrawing(sub, "b1.p21");
    IPelna* inSub2 = registerDrawing(sub, "b2.p21");
    IPelna* direct = registerDrawing(drawing, "top.p21");
    IPelna* other = registerDrawing(subFolder("SUBC"), "c1.p21");
    const std::vector<std::string> treeBefore = treeRows();
    using Elements = std::vector<std::pair<std::string, std::string>>;
    {
        pelna::ScriptedMessageBox boxes({IDNO});
        runDialogs([&] { chooseInContextMenu(sub, REMOVE); });
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown().front().caption, "サブフォルダ削除");
        EXPECT_EQ(boxes.shown().front().text,
                  "\" SUBB \" サブフォルダを削除します。よろしいですか？\n\n【 注意 】\n削除するフォルダに登録されているファイルはすべて削除されます。");
        EXPECT_EQ(treeRows(), treeBefore);
    }
    {
        pelna::ScriptedMessageBox boxes({IDYES});
        runDialogs([&] { chooseInContextMenu(sub, REMOVE); });
    }
    EXPECT_EQ(namesOf(subFolders()), (std::vector<std::string>{"SUBA", "SUBC"}));
    EXPECT_EQ(elements(), (Elements{{"SUBA", "一般図"}, {"SUBC", "構造図"}}));
    const std::vector<IPelna*> files = all(DRAWING_FILE);
    EXPECT_EQ(files.size(), 2u);
    EXPECT_NE(std::find(files.begin(), files.end(), direct), files.end());
    EXPECT_NE(std::find(files.begin(), files.end(), other), files.end());

    menuCommand(UNDO);
    EXPECT_EQ(treeRows(), treeBefore);
    ASSERT_NE(subFolder("SUBB"), nullptr);
    EXPECT_EQ(subFolder("SUBB")->getID(), subId);
    EXPECT_EQ(elements(), (Elements{{"SUBA", "一般図"}, {"SUBB", "詳細図"}, {"SUBC", "構造図"}}));
    EXPECT_EQ(namesOf(childrenOf(subFolder("SUBB"))), (std::vector<std::string>{inSub1->getName(), inSub2->getName()}));
}

// The last sub-folder's element stays, emptied.
TEST_F(DrawingSubfoldersTest, removingTheOnlySubFolderKeepsOneEmptyElement)
{
    addSubFolder("SUBA", "一般図");
    pelna::ScriptedMessageBox boxes({IDYES});
    runDialogs([&] { chooseInContextMenu(subFolder("SUBA"), REMOVE); });
    EXPECT_TRUE(subFolders().empty());
    EXPECT_EQ(elements(), (std::vector<std::pair<std::string, std::string>>{{"", ""}}));
}

// What a user does in dialog 103: picks the source folder in the drop-down list, the target in
// the tree, the drawings in the list, and "<<".
struct MoveDialog {
    CDialog& dialog;
    CTreeCtrl& tree() { return *dynamic_cast<CTreeCtrl*>(dialog.GetDlgItem(1004)); }
    CComboBox& folders() { return *dynamic_cast<CComboBox*>(dialog.GetDlgItem(1003)); }
    CListCtrl& list() { return *dynamic_cast<CListCtrl*>(dialog.GetDlgItem(1011)); }
    CWnd* moveButton() { return dialog.GetDlgItem(1005); }

    HTREEITEM find(HTREEITEM from, const std::string& text)
    {
        for (HTREEITEM item = from; item; item = tree().GetNextSiblingItem(item)) {
            if (tree().GetItemText(item).GetString() == text)
                return item;
            if (HTREEITEM inner = find(tree().GetChildItem(item), text))
                return inner;
        }
        return nullptr;
    }
    void target(const std::string& folder) { tree().SelectItem(find(tree().GetRootItem(), folder)); settle(); }
    void source(const std::string& folder)
    {
        folders().SetCurSel(folders().FindStringExact(-1, folder.c_str()));
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(1003, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(folders().GetSafeHwnd()));
        settle();
    }
    std::vector<std::string> listed()
    {
        std::vector<std::string> rows;
        for (int i = 0; i < list().GetItemCount(); ++i)
            rows.push_back(list().GetItemText(i, 0).GetString());
        return rows;
    }
    void pick(const std::vector<std::string>& names)
    {
        for (int i = 0; i < list().GetItemCount(); ++i) {
            const bool chosen = std::find(names.begin(), names.end(), list().GetItemText(i, 0).GetString()) != names.end();
            list().SetItemState(i, chosen ? LVIS_SELECTED : 0, LVIS_SELECTED);
        }
    }
};

// Two of five drawings of SUBA go to SUBB: in the project they follow SUBB's own drawing, each
// names SUBB, and one undo puts everything back; drawings moved into the DRAWING folder stand
// before its first sub-folder with an empty sub-folder element.
TEST_F(DrawingSubfoldersTest, movingDrawingsBetweenFoldersInDialog103IsOneUndoStep)
{
    addSubFolder("SUBA", "一般図");
    addSubFolder("SUBB", "詳細図");
    std::vector<IPelna*> inA;
    for (const char* file : {"a1.p21", "a2.p21", "a3.p21", "a4.p21", "a5.p21"})
        inA.push_back(registerDrawing(subFolder("SUBA"), file));
    IPelna* inB = registerDrawing(subFolder("SUBB"), "b1.p21");
    const std::vector<std::string> treeBefore = treeRows();
    std::vector<std::string> sourceList;
    bool enabledOnSame = true;
    dialogs.push_back([&](CDialog& shown) {
        MoveDialog move{shown};
        move.source("SUBA");
        move.target("SUBA");
        enabledOnSame = move.moveButton()->IsWindowEnabled();
        sourceList = move.listed();
        move.target("SUBB");
        move.pick({inA[1]->getName(), inA[3]->getName()});
        EXPECT_TRUE(move.moveButton()->IsWindowEnabled());
        clickOn(move.moveButton());
        EXPECT_EQ(move.listed(), (std::vector<std::string>{inA[0]->getName(), inA[2]->getName(), inA[4]->getName()}));
        grab(shown.GetSafeHwnd(), "dialog103.png");
        clickOn(shown.GetDlgItem(IDOK));
    });
    runDialogs([&] { chooseInContextMenu(drawing, MOVE); });
    EXPECT_FALSE(enabledOnSame);
    EXPECT_EQ(sourceList, namesOf(inA));
    EXPECT_EQ(childrenOf(subFolder("SUBA")), (std::vector<IPelna*>{inA[0], inA[2], inA[4]}));
    EXPECT_EQ(childrenOf(subFolder("SUBB")), (std::vector<IPelna*>{inB, inA[1], inA[3]}));
    EXPECT_EQ(recordOf(inA[1]).getData(FILE_SUBFOLDER), "SUBB");
    EXPECT_EQ(recordOf(inA[3]).getData(FILE_SUBFOLDER), "SUBB");
    EXPECT_EQ(recordOf(inA[0]).getData(FILE_SUBFOLDER), "SUBA");

    menuCommand(UNDO);
    EXPECT_EQ(treeRows(), treeBefore);
    EXPECT_EQ(recordOf(inA[1]).getData(FILE_SUBFOLDER), "SUBA");

    // Back into the DRAWING folder, all of SUBB's drawings at once.
    dialogs.push_back([&](CDialog& shown) {
        MoveDialog move{shown};
        move.source("SUBB");
        move.target(drawing->getName());
        CButton* all = dynamic_cast<CButton*>(shown.GetDlgItem(1007));
        clickOn(all);
        EXPECT_EQ(move.list().GetSelectedCount(), 1u);
        clickOn(move.moveButton());
        EXPECT_EQ(all->GetCheck(), BST_UNCHECKED);
        clickOn(shown.GetDlgItem(IDOK));
    });
    runDialogs([&] { chooseInContextMenu(subFolder("SUBB"), MOVE); });
    const std::vector<IPelna*> top = childrenOf(drawing);
    const auto at = std::find(top.begin(), top.end(), inB);
    ASSERT_NE(at, top.end());
    EXPECT_EQ(*(at + 1), subFolder("SUBA"));
    EXPECT_EQ(recordOf(inB).getData(FILE_SUBFOLDER), "");
}

// Without a sub-folder the only folder is the source: "<<" never enables; OK records nothing.
TEST_F(DrawingSubfoldersTest, withoutSubFoldersTheMoveButtonStaysDisabledAndOkRecordsNothing)
{
    registerDrawing(drawing, "top.p21");
    const std::vector<std::string> treeBefore = treeRows();
    bool enabled = true;
    dialogs.push_back([&](CDialog& shown) {
        MoveDialog move{shown};
        move.target(drawing->getName());
        move.pick(move.listed());
        enabled = move.moveButton()->IsWindowEnabled();
        clickOn(shown.GetDlgItem(IDOK));
    });
    runDialogs([&] { chooseInContextMenu(drawing, MOVE); });
    EXPECT_FALSE(enabled);
    EXPECT_EQ(treeRows(), treeBefore);
}

constexpr const char* WORK_TYPE = "対象工種-数値";
constexpr const char* DRAWING_TYPE = "図面種類";
constexpr const char* FILE_NAME = "図面ファイル名";
constexpr const char* ADDED_NAME = "追加図面種類-名称";
constexpr const char* ADDED_ABBREVIATION = "追加図面種類-略語";
constexpr const char* ADDED_SUMMARY = "追加図面種類-概要";
constexpr unsigned ADDED_TYPES = 84;

// The entries of the master of added drawing types as (work type, name, abbreviation, summary).
using Entry = std::vector<std::string>;

class DrawingTypesTest : public DrawingSubfoldersTest {
protected:
    void SetUp() override
    {
        DrawingSubfoldersTest::SetUp();
        plan = registerDrawing(drawing, "plan.p21");
        ASSERT_NE(plan, nullptr);
    }

    // One element edit as the XML input view makes it (32771), one undo step.
    void edit(IPelna* object, const std::string& element, const std::string& value)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, 32771, 1});
        bag->setTarget(object);
        bag->setParameter("ElementName", new std::string(element), nullptr);
        bag->setParameter("ElementData", new std::string(value), nullptr);
        ASSERT_TRUE(veltro::processCommandWithParameter(32771, bag));
        settle();
    }

    std::vector<Entry> addedTypes()
    {
        std::vector<Entry> found;
        brisco::CommonMasterOperator entries(
            brisco::CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, ADDED_TYPES}), false);
        if (!entries.initData())
            return found;
        using C = brisco::CommonMasterOperator;
        for (unsigned i = 1; i <= entries.getCount(); ++i) {
            brisco::MasterData entry = entries.indexOf(i);
            found.push_back({entry.getParam(C::PRT_TARGET).toString(), entry.getParam(C::PRT_CONDITION).toString(),
                             entry.getParam(C::PRT_DATA).toString(), entry.getParam(C::PRT_DISP).toString()});
        }
        return found;
    }

    // The added-type items and the drawing type of the drawing.
    std::vector<std::string> addedItems(IPelna* object)
    {
        brisco::PelnaXmlData& data = recordOf(object);
        return {data.getData(ADDED_NAME), data.getData(ADDED_ABBREVIATION), data.getData(ADDED_SUMMARY),
                data.getData(DRAWING_TYPE)};
    }

    // Asks the drawing module to edit the added drawing type of the drawing, as the input view does.
    void editAddedType(IPelna* object)
    {
        std::unique_ptr<brisco::IRepeatParentElement> editor(veltro::GuidelineLookup(PRODUCT).findOperator(
            object, &brisco::RulesFactory::createRepeatParentElement));
        ASSERT_NE(editor, nullptr);
        std::string element = ADDED_NAME;
        EXPECT_TRUE(editor->action(object, element, 0));
        settle();
    }

    // Dialog 102 filled by typing, then OK by the mouse.
    void inTypeDialog(const std::string& name, const std::string& abbreviation, const std::string& summary)
    {
        dialogs.push_back([=](CDialog& dialog) {
            typeInto(dialog.GetDlgItem(1003), name);
            typeInto(dialog.GetDlgItem(1009), abbreviation);
            typeInto(dialog.GetDlgItem(1010), summary);
            clickOn(dialog.GetDlgItem(IDOK));
        });
    }

    IPelna* plan = nullptr;
};

// Without a work type there is nothing to register the type under: one message, no dialog.
TEST_F(DrawingTypesTest, aDrawingWithoutAWorkTypeGetsOnlyTheMessage)
{
    pelna::ScriptedMessageBox boxes;
    runDialogs([&] { editAddedType(plan); });
    EXPECT_TRUE(shownCaptions.empty());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown().front().text, "追加図面種類を登録する対象工種-数値を入力する必要があります。");
}

// A new added type is asked about, registered under the work type and written into the drawing
// (its abbreviation as the drawing type) as one undo step; the master keeps it for the next one.
TEST_F(DrawingTypesTest, aNewAddedTypeIsRegisteredInItsMasterAndWrittenIntoTheDrawingAsOneStep)
{
    edit(plan, WORK_TYPE, "001");
    pelna::ScriptedMessageBox boxes({IDOK});
    inTypeDialog("配筋詳細図", "HK", "鉄筋の配置");
    runDialogs([&] { editAddedType(plan); });
    ASSERT_EQ(shownCaptions, (std::vector<std::string>{"追加図面種類の設定"}));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown().front().text, "追加図面種類の名称を登録します。よろしいですか？");
    EXPECT_EQ(addedTypes(), (std::vector<Entry>{{"001", "配筋詳細図", "HK", "鉄筋の配置"}}));
    EXPECT_EQ(addedItems(plan), (std::vector<std::string>{"配筋詳細図", "HK", "鉄筋の配置", "HK"}));

    // A second drawing of the work type finds it in the list; choosing it fills the fields.
    IPelna* second = registerDrawing(drawing, "second.p21");
    edit(second, WORK_TYPE, "001");
    std::vector<std::string> offered;
    std::string filled;
    dialogs.push_back([&](CDialog& dialog) {
        auto* names = dynamic_cast<CComboBox*>(dialog.GetDlgItem(1003));
        for (int i = 0; i < names->GetCount(); ++i) {
            CString text;
            names->GetLBText(i, text);
            offered.push_back(text.GetString());
        }
        names->SetCurSel(0);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(1003, CBN_SELCHANGE), reinterpret_cast<LPARAM>(names->GetSafeHwnd()));
        filled = textOf(dialog.GetDlgItem(1009)) + "/" + textOf(dialog.GetDlgItem(1010));
        grab(dialog.GetSafeHwnd(), "dialog102.png");
        clickOn(dialog.GetDlgItem(IDOK));
    });
    runDialogs([&] { editAddedType(second); });
    EXPECT_EQ(offered, (std::vector<std::string>{"配筋詳細図"}));
    EXPECT_EQ(filled, "HK/鉄筋の配置");
    EXPECT_EQ(addedItems(second), (std::vector<std::string>{"配筋詳細図", "HK", "鉄筋の配置", "HK"}));

    menuCommand(UNDO);
    EXPECT_EQ(addedItems(second), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(addedItems(plan), (std::vector<std::string>{"配筋詳細図", "HK", "鉄筋の配置", "HK"}));
}

// Each refusal is one message with the dialog kept open; nothing reaches the master or the drawing.
TEST_F(DrawingTypesTest, theAddedTypeDialogRefusesMissingAndClashingEntries)
{
    edit(plan, WORK_TYPE, "001");
    {
        pelna::ScriptedMessageBox boxes({IDOK});
        inTypeDialog("配筋詳細図", "HK", "鉄筋の配置");
        runDialogs([&] { editAddedType(plan); });
    }
    IPelna* second = registerDrawing(drawing, "second.p21");
    edit(second, WORK_TYPE, "001");
    struct Case {
        std::string name;
        std::string abbreviation;
        std::string summary;
        std::string message;
        int focus;
    };
    const Case cases[] = {
        {"", "AB", "概要", "追加図面種類の名称を入力してください。", 1003},
        {"名前", "", "概要", "追加図面種類の略語を入力してください。", 1009},
        {"名前", "AB", "", "追加図面種類の概要を入力してください。", 1010},
        {"平面図", "AB", "概要", "追加図面種類の名称が重複しています。", 1003},
        {"名前", "PL", "概要", "追加図面種類の略語が重複しています。", 1009},
        {"別の名前", "HK", "概要", "追加図面種類の略語が重複しています。", 1009},
    };
    for (const Case& c : cases) {
        pelna::ScriptedMessageBox boxes({IDOK});
        int focused = 0;
        bool open = false;
        dialogs.push_back([&](CDialog& dialog) {
            typeInto(dialog.GetDlgItem(1003), c.name);
            typeInto(dialog.GetDlgItem(1009), c.abbreviation);
            typeInto(dialog.GetDlgItem(1010), c.summary);
            clickOn(dialog.GetDlgItem(IDOK));
            open = dialog.IsWindowVisible();
            if (CWnd* focus = CWnd::GetFocus())
                focused = focus->GetDlgCtrlID();
            dialog.EndDialog(IDCANCEL);
        });
        runDialogs([&] { editAddedType(second); });
        ASSERT_EQ(boxes.shown().size(), 1u) << c.name << c.abbreviation;
        EXPECT_EQ(boxes.shown().front().text, c.message);
        EXPECT_TRUE(open);
        EXPECT_EQ(focused, c.focus) << c.message;
    }
    // The guideline's own checks of the abbreviation: kind, then length.
    for (const char* abbreviation : {"hk", "ABC"}) {
        pelna::ScriptedMessageBox boxes({IDOK});
        dialogs.push_back([&](CDialog& dialog) {
            typeInto(dialog.GetDlgItem(1003), "名前");
            typeInto(dialog.GetDlgItem(1009), abbreviation);
            typeInto(dialog.GetDlgItem(1010), "概要");
            clickOn(dialog.GetDlgItem(IDOK));
            dialog.EndDialog(IDCANCEL);
        });
        runDialogs([&] { editAddedType(second); });
        EXPECT_EQ(boxes.shown().size(), 1u) << abbreviation;
    }
    EXPECT_EQ(addedTypes(), (std::vector<Entry>{{"001", "配筋詳細図", "HK", "鉄筋の配置"}}));
    EXPECT_EQ(addedItems(second), (std::vector<std::string>{"", "", "", ""}));
}

// The same name with a new summary asks to update the entry; Cancel keeps the dialog open.
TEST_F(DrawingTypesTest, aRegisteredNameWithANewSummaryAsksToUpdateItsEntry)
{
    edit(plan, WORK_TYPE, "001");
    {
        pelna::ScriptedMessageBox boxes({IDOK});
        inTypeDialog("配筋詳細図", "HK", "鉄筋の配置");
        runDialogs([&] { editAddedType(plan); });
    }
    pelna::ScriptedMessageBox boxes({IDCANCEL, IDOK});
    dialogs.push_back([&](CDialog& dialog) {
        typeInto(dialog.GetDlgItem(1010), "鉄筋の配置と継手");
        clickOn(dialog.GetDlgItem(IDOK));
        EXPECT_TRUE(dialog.IsWindowVisible());
        clickOn(dialog.GetDlgItem(IDOK));
    });
    runDialogs([&] { editAddedType(plan); });
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].text, "追加図面種類の名称の略語、概要を更新します。よろしいですか？");
    EXPECT_EQ(addedTypes(), (std::vector<Entry>{{"001", "配筋詳細図", "HK", "鉄筋の配置と継手"}}));
    EXPECT_EQ(addedItems(plan), (std::vector<std::string>{"配筋詳細図", "HK", "鉄筋の配置と継手", "HK"}));
}

// A changed work type or drawing type clears what depends on it, or fills the added type's
// items, inside the same undo step as the edit itself.
TEST_F(DrawingTypesTest, changingTheWorkOrDrawingTypeClearsOrFillsTheDependentItemsInTheSameStep)
{
    edit(plan, WORK_TYPE, "001");
    {
        pelna::ScriptedMessageBox boxes({IDOK});
        inTypeDialog("配筋詳細図", "HK", "鉄筋の配置");
        runDialogs([&] { editAddedType(plan); });
    }
    using Items = std::vector<std::string>;
    const Items added{"配筋詳細図", "HK", "鉄筋の配置", "HK"};
    ASSERT_EQ(addedItems(plan), added);
    // A standard type clears the added-type items; back to the added type fills them again.
    edit(plan, DRAWING_TYPE, "CS");
    EXPECT_EQ(addedItems(plan), (Items{"", "", "", "CS"}));
    edit(plan, DRAWING_TYPE, "HK");
    EXPECT_EQ(addedItems(plan), added);
    menuCommand(UNDO);
    EXPECT_EQ(addedItems(plan), (Items{"", "", "", "CS"}));
    menuCommand(UNDO);
    EXPECT_EQ(addedItems(plan), added);
    // CS is standard for 001 and 002, not for 003: only the last change clears.
    edit(plan, DRAWING_TYPE, "CS");
    edit(plan, WORK_TYPE, "002");
    EXPECT_EQ(addedItems(plan), (Items{"", "", "", "CS"}));
    edit(plan, WORK_TYPE, "003");
    EXPECT_EQ(addedItems(plan), (Items{"", "", "", ""}));
    EXPECT_EQ(recordOf(plan).getData(FILE_NAME), "");
    menuCommand(UNDO);
    EXPECT_EQ(recordOf(plan).getData(WORK_TYPE), "002");
    EXPECT_EQ(addedItems(plan), (Items{"", "", "", "CS"}));
}

// The common information lists the work types the drawings use, sorted; a value leaves it with
// the last drawing that held it, and an empty list keeps one empty value.
TEST_F(DrawingTypesTest, theCommonWorkTypesFollowTheDrawingsSortedAndEachChangeIsOneStep)
{
    IPelna* second = registerDrawing(drawing, "second.p21");
    auto common = [&] {
        std::list<std::string> values;
        recordOf(record).getData(WORK_TYPE, values);
        return std::vector<std::string>(values.begin(), values.end());
    };
    using Values = std::vector<std::string>;
    edit(plan, WORK_TYPE, "003");
    EXPECT_EQ(common(), (Values{"003"}));
    edit(second, WORK_TYPE, "001");
    EXPECT_EQ(common(), (Values{"001", "003"}));
    edit(second, WORK_TYPE, "003");
    EXPECT_EQ(common(), (Values{"003"}));
    menuCommand(UNDO);
    EXPECT_EQ(common(), (Values{"001", "003"}));
    EXPECT_EQ(recordOf(second).getData(WORK_TYPE), "001");
    edit(plan, WORK_TYPE, "");
    edit(second, WORK_TYPE, "");
    EXPECT_EQ(common(), (Values{""}));
}

// The work-type list offers the added work types after the standard ones; the drawing-type list
// the standard types of the drawing's work type, then its added ones.
TEST_F(DrawingTypesTest, theChoiceListsOfferAddedWorkTypesAndTheDrawingTypesOfTheWorkType)
{
    edit(plan, WORK_TYPE, "001");
    {
        pelna::ScriptedMessageBox boxes({IDOK});
        inTypeDialog("配筋詳細図", "HK", "鉄筋の配置");
        runDialogs([&] { editAddedType(plan); });
    }
    std::unique_ptr<brisco::IComboSelectDataCreater> lists(veltro::GuidelineLookup(PRODUCT).findOperator(
        plan, &brisco::RulesFactory::createComboSelectDataCreater));
    ASSERT_NE(lists, nullptr);
    std::list<brisco::SelectListItem> choices;
    lists->getSelectList(plan, DRAWING_TYPE, choices);
    std::vector<std::string> data;
    for (const auto& choice : choices)
        data.push_back(choice.data + ":" + choice.display);
    EXPECT_EQ(data, (std::vector<std::string>{"LC:位置図", "PL:平面図", "PF:縦断図", "CS:横断図", "ST:構造図",
                                              "DT:詳細図", "HK:配筋詳細図"}));
}

constexpr const char* ADDED_WORK = "追加工種";
constexpr const char* ADDED_WORK_NAME = "追加対象工種-名称";
constexpr const char* ADDED_WORK_NUMBER = "追加対象工種-数値";
constexpr const char* ADDED_WORK_SUMMARY = "追加対象工種-概要";
constexpr int GRID = 1013;
constexpr int GRID_ADD = 1100;
constexpr int GRID_DELETE = 1203;

using Values = std::vector<std::string>;

CGrid& gridOf(CDialog& dialog)
{
    return *dynamic_cast<CGrid*>(dialog.GetDlgItem(GRID));
}

// The grid below its header as "name=value" rows.
Values gridRows(CDialog& dialog)
{
    Values rows;
    CGrid& grid = gridOf(dialog);
    for (long row = 1; row < grid.GetRows(); ++row)
        rows.push_back(grid.GetTextMatrix(row, 0) + "=" + grid.GetTextMatrix(row, 1));
    return rows;
}

long rowOf(CDialog& dialog, const std::string& name, int nth = 0)
{
    CGrid& grid = gridOf(dialog);
    for (long row = 1; row < grid.GetRows(); ++row) {
        if (grid.GetTextMatrix(row, 0) == name && nth-- == 0)
            return row;
    }
    return -1;
}

// The work-type numbers of the common information and the added work types of the DRAWING.XML
// record, edited through the module as the input view asks it to; a removed or renumbered work
// type leaves or follows the drawings that use it in the same undo step.
class WorkTypeNumbersTest : public DrawingTypesTest {
protected:
    void SetUp() override
    {
        DrawingTypesTest::SetUp();
        second = registerDrawing(drawing, "second.p21");
        ASSERT_NE(second, nullptr);
    }

    void editRecord(const std::string& element)
    {
        std::unique_ptr<brisco::IRepeatParentElement> editor(veltro::GuidelineLookup(PRODUCT).findOperator(
            record, &brisco::RulesFactory::createRepeatParentElement));
        ASSERT_NE(editor, nullptr);
        std::string name = element;
        EXPECT_TRUE(editor->action(record, name, 0));
        settle();
    }

    Values common()
    {
        std::list<std::string> values;
        recordOf(record).getData(WORK_TYPE, values);
        return Values(values.begin(), values.end());
    }

    // The added work types as "name/number/summary".
    Values addedWork()
    {
        Values found;
        brisco::PelnaXmlData& data = recordOf(record);
        const unsigned count = data.getCompositeElementCount(ADDED_WORK);
        for (unsigned i = 0; i < count; ++i)
            found.push_back(data.getData(ADDED_WORK, i, ADDED_WORK_NAME) + "/" +
                            data.getData(ADDED_WORK, i, ADDED_WORK_NUMBER) + "/" +
                            data.getData(ADDED_WORK, i, ADDED_WORK_SUMMARY));
        return found;
    }

    Values workTypes() { return {recordOf(plan).getData(WORK_TYPE), recordOf(second).getData(WORK_TYPE)}; }

    // Two added work types A (100) and B (101) typed into the grid dialog.
    void addTwoWorkTypes()
    {
        pelna::ScriptedMessageBox boxes({IDOK, IDOK, IDOK});
        dialogs.push_back([&](CDialog& dialog) {
            ASSERT_TRUE(typeInCell(gridOf(dialog), rowOf(dialog, ADDED_WORK_NAME), 1, "A工種"));
            ASSERT_TRUE(typeInCell(gridOf(dialog), rowOf(dialog, ADDED_WORK_SUMMARY), 1, "A概要"));
            clickCell(gridOf(dialog), rowOf(dialog, ADDED_WORK), 0);
            clickOn(dialog.GetDlgItem(GRID_ADD));
            ASSERT_EQ(rowOf(dialog, ADDED_WORK, 1), 5) << ::testing::PrintToString(gridRows(dialog));
            ASSERT_TRUE(typeInCell(gridOf(dialog), rowOf(dialog, ADDED_WORK_NAME, 1), 1, "B工種"));
            ASSERT_TRUE(typeInCell(gridOf(dialog), rowOf(dialog, ADDED_WORK_SUMMARY, 1), 1, "B概要"));
            shown = gridRows(dialog);
            grab(dialog.GetSafeHwnd(), "dialog276-addedwork.png");
            clickOn(dialog.GetDlgItem(IDOK));
        });
        runDialogs([&] { editRecord(ADDED_WORK_NAME); });
    }

    IPelna* second = nullptr;
    Values shown;
};

// A repeated number is refused with the later row made current; the dialog stays open.
TEST_F(WorkTypeNumbersTest, equalWorkTypeNumbersAreRefusedAtTheLaterRow)
{
    edit(plan, WORK_TYPE, "001");
    edit(second, WORK_TYPE, "002");
    ASSERT_EQ(common(), (Values{"001", "002"}));
    pelna::ScriptedMessageBox boxes({IDOK});
    long current = 0;
    bool open = false;
    dialogs.push_back([&](CDialog& dialog) {
        gridOf(dialog).SetTextMatrix(2, 1, "001");
        clickOn(dialog.GetDlgItem(IDOK));
        open = dialog.IsWindowVisible();
        current = gridOf(dialog).GetRow();
        dialog.EndDialog(IDCANCEL);
    });
    runDialogs([&] { editRecord(WORK_TYPE); });
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown().front().text, "対象工種-数値が重複しています。");
    EXPECT_TRUE(open);
    EXPECT_EQ(current, 2);
    EXPECT_EQ(common(), (Values{"001", "002"}));
}

// Deleting a number tells once what it clears; every drawing with it loses its work type and
// what depends on it, and one undo brings list and drawings back.
TEST_F(WorkTypeNumbersTest, aDeletedWorkTypeNumberLeavesEveryDrawingThatUsesItInOneStep)
{
    IPelna* third = registerDrawing(drawing, "third.p21");
    edit(plan, WORK_TYPE, "001");
    edit(plan, DRAWING_TYPE, "PL");
    edit(second, WORK_TYPE, "002");
    edit(third, WORK_TYPE, "001");
    ASSERT_EQ(common(), (Values{"001", "002"}));
    pelna::ScriptedMessageBox boxes({IDYES, IDOK});
    dialogs.push_back([&](CDialog& dialog) {
        clickCell(gridOf(dialog), 1, 1);
        clickOn(dialog.GetDlgItem(GRID_DELETE));
        clickOn(dialog.GetDlgItem(IDOK));
    });
    runDialogs([&] { editRecord(WORK_TYPE); });
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[1].text,
              "対象工種を削除します。削除する対象工種を既に図面ファイルに設定している場合には、\n\n"
              "図面種類、図面ファイル名、追加図面種類-略語などがクリアされます。");
    EXPECT_EQ(boxes.shown()[1].type & 0xF, static_cast<UINT>(MB_OK));
    EXPECT_EQ(common(), (Values{"002"}));
    EXPECT_EQ(workTypes(), (Values{"", "002"}));
    EXPECT_EQ(recordOf(third).getData(WORK_TYPE), "");
    EXPECT_EQ(recordOf(plan).getData(DRAWING_TYPE), "");

    menuCommand(UNDO);
    EXPECT_EQ(common(), (Values{"001", "002"}));
    EXPECT_EQ(workTypes(), (Values{"001", "002"}));
    EXPECT_EQ(recordOf(third).getData(WORK_TYPE), "001");
    EXPECT_EQ(recordOf(plan).getData(DRAWING_TYPE), "PL");
}

// New added work types number themselves from 100 on and join the list of numbers.
TEST_F(WorkTypeNumbersTest, addedWorkTypesNumberThemselvesFrom100AndJoinTheNumbers)
{
    addTwoWorkTypes();
    EXPECT_EQ(shown, (Values{"追加工種=", "追加対象工種-名称=A工種", "追加対象工種-数値=100", "追加対象工種-概要=A概要",
                             "追加工種=", "追加対象工種-名称=B工種", "追加対象工種-数値=101", "追加対象工種-概要=B概要"}));
    EXPECT_EQ(addedWork(), (Values{"A工種/100/A概要", "B工種/101/B概要"}));
    EXPECT_EQ(common(), (Values{"100", "101"}));
    menuCommand(UNDO);
    EXPECT_TRUE(addedWork().empty() || addedWork() == (Values{"//"}));
}

// Deleting the first added work type renumbers the second from 101 to 100: the drawings of the
// deleted one lose their number, those of the renumbered one follow it, all undone at once.
TEST_F(WorkTypeNumbersTest, deletingAnAddedWorkTypeClearsItsDrawingsAndRenumberedOnesFollow)
{
    addTwoWorkTypes();
    ASSERT_EQ(addedWork(), (Values{"A工種/100/A概要", "B工種/101/B概要"}));
    edit(plan, WORK_TYPE, "101");
    edit(second, WORK_TYPE, "100");
    ASSERT_EQ(common(), (Values{"100", "101"}));
    pelna::ScriptedMessageBox boxes({IDYES, IDOK, IDOK});
    dialogs.push_back([&](CDialog& dialog) {
        clickCell(gridOf(dialog), rowOf(dialog, ADDED_WORK), 0);
        clickOn(dialog.GetDlgItem(GRID_DELETE));
        shown = gridRows(dialog);
        clickOn(dialog.GetDlgItem(IDOK));
    });
    runDialogs([&] { editRecord(ADDED_WORK_NAME); });
    EXPECT_EQ(shown, (Values{"追加工種=", "追加対象工種-名称=B工種", "追加対象工種-数値=100", "追加対象工種-概要=B概要"}));
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown()[0].text,
              "追加工種を削除します。削除する追加工種を既に図面ファイルに設定している場合には、\n\n"
              "図面種類、図面ファイル名、追加図面種類-略語などがクリアされます。");
    EXPECT_EQ(addedWork(), (Values{"B工種/100/B概要"}));
    EXPECT_EQ(workTypes(), (Values{"100", ""}));
    EXPECT_EQ(common(), (Values{"100"}));

    menuCommand(UNDO);
    EXPECT_EQ(addedWork(), (Values{"A工種/100/A概要", "B工種/101/B概要"}));
    EXPECT_EQ(workTypes(), (Values{"101", "100"}));
    EXPECT_EQ(common(), (Values{"100", "101"}));
}

// OK refuses a name that is already a work type (a standard one or another row) and a half-filled
// row, with the dialog kept open and nothing written.
TEST_F(WorkTypeNumbersTest, theAddedWorkTypeGridRefusesClashingNamesAndHalfFilledRows)
{
    struct Case {
        std::vector<std::pair<std::string, std::string>> rows;
        std::string message;
    };
    const Case cases[] = {
        {{{"道路", "標準と同じ"}}, "追加対象工種-名称が重複しています。"},
        {{{"A工種", "一つ目"}, {"A工種", "二つ目"}}, "追加対象工種-名称が重複しています。"},
        {{{"", "概要だけ"}}, "追加対象工種-名称あるいは追加対象工種-概要の両方に入力する必要があります。"},
        {{{"名称だけ", ""}}, "追加対象工種-名称あるいは追加対象工種-概要の両方に入力する必要があります。"},
        // Only an occurrence still at the start number may stay blank; a later one must be named.
        {{{"A工種", "一つ目"}, {"", "名称なし"}}, "追加対象工種-名称 を入力してください。"},
        {{{"A工種", "一つ目"}, {"B工種", ""}}, "追加対象工種-概要 を入力してください。"},
    };
    for (const Case& c : cases) {
        pelna::ScriptedMessageBox boxes;
        bool open = false;
        dialogs.push_back([&](CDialog& dialog) {
            for (std::size_t i = 0; i < c.rows.size(); ++i) {
                if (i > 0) {
                    clickCell(gridOf(dialog), rowOf(dialog, ADDED_WORK, static_cast<int>(i) - 1), 0);
                    clickOn(dialog.GetDlgItem(GRID_ADD));
                }
                const int nth = static_cast<int>(i);
                if (!c.rows[i].first.empty()) {
                    ASSERT_TRUE(typeInCell(gridOf(dialog), rowOf(dialog, ADDED_WORK_NAME, nth), 1, c.rows[i].first));
                }
                if (!c.rows[i].second.empty()) {
                    ASSERT_TRUE(typeInCell(gridOf(dialog), rowOf(dialog, ADDED_WORK_SUMMARY, nth), 1, c.rows[i].second));
                }
            }
            shown = gridRows(dialog);
            clickOn(dialog.GetDlgItem(IDOK));
            open = dialog.IsWindowVisible();
            dialog.EndDialog(IDCANCEL);
        });
        runDialogs([&] { editRecord(ADDED_WORK_NAME); });
        Values texts;
        for (const auto& box : boxes.shown())
            texts.push_back(box.text);
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.message), texts.end())
            << c.message << " among " << ::testing::PrintToString(texts) << ::testing::PrintToString(shown);
        EXPECT_TRUE(open) << c.message;
        EXPECT_TRUE(addedWork().empty() || addedWork() == (Values{"//"})) << ::testing::PrintToString(addedWork());
        EXPECT_EQ(common(), (Values{""}));
    }
}

// An occurrence without a number shows the start number; left blank, OK writes no number.
TEST_F(WorkTypeNumbersTest, aBlankAddedWorkTypeShowsTheStartNumberButIsWrittenWithoutIt)
{
    pelna::ScriptedMessageBox boxes;
    dialogs.push_back([&](CDialog& dialog) {
        shown = gridRows(dialog);
        clickOn(dialog.GetDlgItem(IDOK));
    });
    runDialogs([&] { editRecord(ADDED_WORK_NAME); });
    EXPECT_EQ(shown, (Values{"追加工種=", "追加対象工種-名称=", "追加対象工種-数値=100", "追加対象工種-概要="}));
    EXPECT_TRUE(addedWork().empty() || addedWork() == (Values{"//"})) << ::testing::PrintToString(addedWork());
    EXPECT_EQ(common(), (Values{""}));
}

}  // namespace
