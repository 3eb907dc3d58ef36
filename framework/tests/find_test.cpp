// The search tabs of the result bar and the find and replace commands over the
// registration fixture: file and data searches from the find dialog with
// their rows in "ファイル検索結果" and "データ検索結果", replacing with undo, the
// tabs' context menu and the enable states of their commands.

#include <gtest/gtest.h>

#include <cstdlib>

#include <QCoreApplication>
#include <QCursor>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <string>
#include <thread>
#include <vector>

#include "core/rules/checkresult.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/commands/datacheckresultsubject.h"
#include "framework/commands/findresultsubject.h"
#include "framework/commands/resultsubject.h"
#include "framework/dialogs/replacedlg.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/dlgbar.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/resourcemanager.h"
#include "framework/kernel/tabsheet.h"
#include "framework/panes/datacheckresultobserver.h"
#include "framework/panes/findresultobservers.h"
#include "framework/tests/cutcells.h"
#include "framework/panes/findresultwnd.h"
#include "framework/panes/resultobserver.h"
#include "framework/tests/settle.h"
#include "framework/tests/testids.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cdockbar.h"
#include "platform/mfc/clistbox.h"
#include "platform/mfc/cursorpos.h"
#include "platform/win/menu.h"
#include "platform/win/message.h"
#include "platform/win/resource.h"
#include "platform/win/scriptedmessagebox.h"
#include "elementdialogs.h"
#include "registrationfixture.h"
#include "testreset/testshared.h"

using namespace regtest;
using brisco::IPelna;

namespace {

using frameworktest::CODE_COMMAND;  // WM_COMMAND
// Runs the find and replace commands against a result bar with four tabs and checks the rows,
// messages, data values and undo steps they leave. Commands go to the controller manager, and a
// driver callback fills in the dialog while it runs modally; hits reach the result subjects as
// notifications, and their observers write the list rows. The parts of one tab share an index: 0
// is the file search, 1 the data search, 2 the data check and 3 a quiet filler. The commands are
// enabled only while windows->tree is set, so a test sets it before it opens a dialog.
constexpr unsigned FIND = 24685;
constexpr unsigned REPLACE = 24686;
using frameworktest::UNDO;
constexpr unsigned REDO = 24681;
const char* const ELEMENT = "報告書名";
using frameworktest::TAB_NAMES;

// Stands for a shown project in the update rules; nothing is selected in it.
class FoundTree : public veltro::Observer {
public:
    bool update(veltro::CommandParameter*) override { return false; }
    unsigned getType() override { return 1; }
};

// Takes the fourth tab's place on the view side. It answers false to each notification and writes
// no row.
class QuietObserver : public veltro::Observer {
public:
    bool update(veltro::CommandParameter*) override { return false; }
    unsigned getType() override { return 0; }
};

// Model side of the fourth tab, without a filter. With it the loop in SetUp can treat all four
// tabs alike.
class QuietSubject : public veltro::Subject {
public:
    QuietSubject() : Subject(PRODUCT) {}
    veltro::SubjectFilter* createFilter() override { return nullptr; }
};

// The targets of the notifications of one id.
class TargetsSeen : public veltro::Subject {
public:
    TargetsSeen(unsigned id, std::vector<unsigned>* targets) : Subject(PRODUCT), m_id(id), m_targets(targets)
    {
        // The call reaches this class's own createFilter, since the constructor body already runs
        // as TargetsSeen. The filter lets each bag through, so the id test in update alone decides
        // what is recorded.
        setFilter(createFilter());
    }
    veltro::SubjectFilter* createFilter() override { return new Pass(this); }
    bool update(veltro::CommandParameter* bag) override
    {
        if (bag && bag->getType().commandId == m_id) {
            const unsigned* target = veltro::getFirstParameter<unsigned>(bag, "Target");
            // A notification without a target is recorded as 0, so it still counts as an entry and
            // makes a comparison with the expected ids fail.
            m_targets->push_back(target ? *target : 0);
        }
        return false;
    }

private:
    class Pass : public veltro::SubjectFilter {
    public:
        explicit Pass(veltro::Subject* subject) : SubjectFilter(subject) {}
        bool get(veltro::CommandParameter*) override { return true; }
        bool isInclude(veltro::CommandParameter*) override { return true; }
        bool equals(const veltro::SubjectFilter&) override { return true; }
    };
    unsigned m_id;
    // Borrowed from the test: the vector has to be alive for as long as notifications of this id
    // can arrive.
    std::vector<unsigned>* m_targets;
};

// What a find or replace dialog is to do once it is shown.
struct Search {
    std::string text;
    // With data set the search looks at data values instead of file names. The flag after it makes
    // sure box 1014 is ticked, in whatever state the dialog opens.
    bool data = false;
    bool all = true;
};

// Adds a hand-built result bar to the registration fixture, and three files named for the
// searches: ABC.PDF and xAbCx.pdf contain abc in different letter cases, other.pdf does not. The
// helpers hide the routing of commands and messages, so that a test reads as dialog input followed
// by rows, values and undo counts.
class FindTest : public RegistrationFixture {
protected:
    void SetUp() override
    {
        RegistrationFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be asked
        // for here before the frame and the report are used.
        if (HasFatalFailure())
            return;
        frame->EnableDocking(CBRS_ALIGN_ANY);
        bar = new veltro::DlgBar;
        ASSERT_TRUE(bar->Create(frame, new veltro::TabDialog, "結果表示", veltro::TabDialog::TEMPLATE, 0x40008200, TRUE));
        bar->EnableDocking(CBRS_ALIGN_ANY);
        frame->DockControlBar(bar, AFX_IDW_DOCKBAR_BOTTOM);
        frame->ShowWindow(SW_SHOW);

        barObserver = new veltro::ResultObserver;
        barObserver->setTargetWindow(bar);
        subject = new veltro::ResultSubject(PRODUCT);
        subject->attachObserver(barObserver);
        // The change manager holds the subject from here on; TearDown takes it out again by the
        // same pointer.
        changes()->appendSubject(subject);
        windows->bar = barObserver;

        // This array and the next run in parallel, and their index is also the tab number used by
        // pages, TAB_NAMES, row and rows. Both search tabs share one subject class and differ only
        // in their observers. A tab moved in one array has to move in the other as well.
        veltro::Observer* tabs[4] = {new veltro::FindFileResultObserver, new veltro::FindDataResultObserver,
                                     new veltro::DataCheckResultObserver, new QuietObserver};
        veltro::Subject* models[4] = {new veltro::FindResultSubject(PRODUCT), new veltro::FindResultSubject(PRODUCT),
                                      new veltro::DataCheckResultSubject(PRODUCT), new QuietSubject};
        for (int tab = 0; tab < 4; ++tab) {
            models[tab]->attachObserver(tabs[tab]);
            barObserver->append(tabs[tab]);
            subject->append(models[tab]);
            models[tab]->initUpdate();
            pages[tab] = new veltro::FindResultWnd;
            ASSERT_TRUE(pages[tab]->Create(nullptr, "", veltro::FindResultWnd::CREATE_STYLE, CRect(0, 0, 400, 100),
                                           frame, static_cast<UINT>(100 + tab)));
            // The page is handed over only after its Create has succeeded, so the observer never
            // gets a page without a window.
            tabs[tab]->setTargetWindow(pages[tab]);
        }
        // Each tab is announced to the main window, as the new project's bar does.
        for (int tab = 0; tab < 4; ++tab) {
            auto* bag = new veltro::CommandParameter({PRODUCT, 32786, 0});
            bag->setParameter("TabName", new std::string(TAB_NAMES[tab]), nullptr);
            // The tests go on using the page after this message, so the bag gets keepWindow, which
            // deletes nothing, in the place of a deleter.
            bag->setParameter("TabWindow", pages[tab], &keepWindow);
            ::SendMessage(frameHandle, WM_USER, 32786, reinterpret_cast<LPARAM>(bag));
        }
        frame->RecalcLayout();
        settle();
        // The order counts: files[0] to files[2] follow it, and the tests expect their rows in
        // this order or in its reverse.
        for (const char* name : {"ABC.PDF", "other.pdf", "xAbCx.pdf"}) {
            ASSERT_TRUE(registerFile(makeFile(name), report->getID()));
            files.push_back(lastRegistered(REPORT_FILE));
        }
    }

    // Takes SetUp apart: first the subject leaves the change manager, then the pages leave the tab
    // control, then the bar is deleted, and the base fixture goes last. The pointers are tested
    // because a SetUp that stopped early leaves them null.
    void TearDown() override
    {
        if (subject)
            changes()->removeSubject(subject);
        if (bar && bar->getDlg())
            static_cast<veltro::TabDialog*>(bar->getDlg())->getTabCtrl().DeleteAllPage();
        delete bar;
        RegistrationFixture::TearDown();
    }

    // Stands in for a deleter in the parameter bag: it frees nothing and answers true only for the
    // key of the page.
    static bool keepWindow(std::string key, void*) { return key == "TabWindow"; }
    veltro::ChangeManager* changes()
    {
        return brisco::fetchManager<veltro::ChangeManager>(PRODUCT, veltro::ChangeManager::MANAGER_ID);
    }
    veltro::ControllerManager* controllers()
    {
        return brisco::fetchManager<veltro::ControllerManager>(PRODUCT, veltro::ControllerManager::MANAGER_ID);
    }
    static brisco::PelnaXmlData& record(IPelna* file)
    {
        // A cast to a reference throws std::bad_cast when the role has another type, so a wrong
        // object ends the test here and no null is passed on.
        return dynamic_cast<brisco::PelnaXmlData&>(file->getRole(brisco::ROLE_XMLDATA));
    }
    // Gives a command straight to the controllers, as a menu choice would reach them. The tests
    // expect 1 from a command that was taken.
    LRESULT command(unsigned id, veltro::CommandParameter* bag = nullptr)
    {
        return controllers()->OnCmdMsg(id, CODE_COMMAND, bag, nullptr);
    }
    // The update answer of an item, and whether it was enabled.
    int update(unsigned id, bool* enabled = nullptr)
    {
        CCmdUI state;
        state.m_nID = id;
        // The code -1 is MFC's CN_UPDATE_COMMAND_UI: it asks for the state of the item, which
        // comes back in the CCmdUI, and does not run the command.
        const int answer = controllers()->OnCmdMsg(id, -1, &state, nullptr);
        if (enabled)
            *enabled = state.enabled();
        return answer;
    }
    bool enabled(unsigned id)
    {
        bool on = false;
        update(id, &on);
        return on;
    }
    // Replaces the whole text of the control at once, so nothing the dialog put there beforehand
    // is left in it.
    static void type(CDialog& dialog, int id, const std::string& text)
    {
        dialog.GetDlgItem(id)->SetWindowText(text.c_str());
    }
    // The find dialog filled in and confirmed.
    void find(const Search& search)
    {
        // Without a tree the find command is disabled, so each search first makes a project count
        // as shown.
        windows->tree = &tree;
        // The driver has to exist before the command is sent: the dialog runs inside that call,
        // and the callback must close it or the call does not return.
        pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
            type(dialog, 1012, search.text);
            if (search.data)
                dialog.GetDlgItem(1011)->SendMessage(BM_CLICK);
            // A click toggles the box, so its state is read first; a blind click would untick a
            // box that the dialog opened ticked.
            if (search.all && dialog.IsDlgButtonChecked(1014) != BST_CHECKED)
                dialog.GetDlgItem(1014)->SendMessage(BM_CLICK);
            dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        EXPECT_EQ(command(FIND), 1);
        // The callers read the rows as soon as this returns, so outstanding work is settled first.
        settle();
    }
    // Gives a row as one string with | between its cells, so that one comparison covers both the
    // texts and their order. For example row(0, 1, 2) joins the first two cells of the second row
    // of the file tab, as in ABC.PDF|path.
    std::string row(int tab, int index, int columns)
    {
        std::string text;
        for (int column = 0; column < columns; ++column)
            text += std::string(column ? "|" : "") + pages[tab]->GetListCtrl().GetItemText(index, column).GetString();
        return text;
    }
    int rows(int tab) { return pages[tab]->GetListCtrl().GetItemCount(); }
    static std::string path(IPelna* file)
    {
        return dynamic_cast<brisco::PelnaRealFile&>(file->getRole(brisco::ROLE_REALFILE)).getPath();
    }
    // Brings the tab to the front before selecting, because open and preview go by the active tab.
    // The row is added to the selection and others are not cleared: two calls in a row leave two
    // rows selected.
    void select(int tab, int index)
    {
        barObserver->setActivePage(pages[tab]);
        pages[tab]->GetListCtrl().SetItemState(index, LVIS_SELECTED, LVIS_SELECTED);
    }
    // Expected values are computed with the dialog's own replacement; the results of that function
    // are pinned with literal texts in a test of their own further down.
    static std::string replaceAllOf(const std::string& text, const std::string& from, const std::string& to)
    {
        return veltro::ReplaceDlg::replaceAll(text, from, to);
    }
    // Newest first.
    std::list<std::string> undoNames()
    {
        std::list<std::string> names;
        brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID)->getUndoList(names);
        return names;
    }
    // Tests compare this with a count taken beforehand and not with zero, since the registrations
    // in SetUp can have left steps too.
    unsigned undoCount()
    {
        return brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID)
            ->getUndoListCount();
    }

    // As a member it is in place before SetUp creates the bar, and it stays through the whole test
    // for the dialogs the commands open.
    pelna::ResourceModuleScope resources{veltro::frameworkModule()};
    veltro::DlgBar* bar = nullptr;
    veltro::ResultObserver* barObserver = nullptr;
    veltro::ResultSubject* subject = nullptr;
    veltro::FindResultWnd* pages[4] = {};
    std::vector<IPelna*> files;
    // Its address is put into windows->tree. As a member it outlives the test body and TearDown,
    // which a local variable would not.
    FoundTree tree;
};

TEST_F(FindTest, theSearchTabsHaveTheirColumnsAndServeFindOnlyWithAProject)
{
    struct Tab {
        int tab;
        std::vector<std::string> captions;
        int elementCol;
        int dataCol;
    };
    // The file tab reports element column 3, which lies past the two captions checked here,
    // whereas the data tab reports column 1, the one headed with the item name.
    const Tab tabs[] = {{0, {"検索該当ファイル名", "フォルダ"}, 3, 0},
                        {1, {"検索該当データ", "データ項目名", "ファイル"}, 1, 0}};
    for (const Tab& t : tabs) {
        for (std::size_t column = 0; column < t.captions.size(); ++column) {
            // GetColumn copies the caption into this buffer. It is cleared for each column, so the
            // caption of the column before cannot pass for the new one.
            char text[64] = {};
            LVCOLUMN info{};
            info.mask = LVCF_TEXT;
            info.pszText = text;
            info.cchTextMax = sizeof text;
            ASSERT_TRUE(pages[t.tab]->GetListCtrl().GetColumn(static_cast<int>(column), &info));
            EXPECT_EQ(text, t.captions[column]);
            EXPECT_EQ(pages[t.tab]->GetListCtrl().GetColumnWidth(static_cast<int>(column)), column ? 100 : 200);
        }
        EXPECT_EQ(pages[t.tab]->getElementCol(), t.elementCol);
        EXPECT_EQ(pages[t.tab]->getDataCol(), t.dataCol);
    }
    // The same two commands are asked twice with only the tree set in between, so the shown
    // project is what decides.
    EXPECT_FALSE(enabled(FIND));
    EXPECT_FALSE(enabled(REPLACE));
    windows->tree = &tree;
    EXPECT_TRUE(enabled(FIND));
    EXPECT_TRUE(enabled(REPLACE));
}

TEST_F(FindTest, aFileSearchIgnoresLetterCaseAndListsTheNewestHitFirst)
{
    // Another tab is put in front on purpose: only then does the later check of the active window
    // prove that a hit brings the file tab forward.
    barObserver->setActivePage(pages[2]);
    find({"abc"});
    ASSERT_EQ(rows(0), 2);
    // files[2] is hit last and stands in row 0, so new rows go in at the top. The subject's own
    // list, compared below, keeps the order of the hits instead.
    EXPECT_EQ(row(0, 0, 2), "xAbCx.pdf|" + path(files[2]));
    EXPECT_EQ(row(0, 1, 2), "ABC.PDF|" + path(files[0]));
    EXPECT_EQ(pages[0]->GetListCtrl().GetItemData(0), files[2]->getID());
    EXPECT_EQ(barObserver->getActiveWnd(), pages[0]) << "the first hit brings its tab to the front";
    EXPECT_TRUE((bar->GetStyle() & WS_VISIBLE) != 0) << "a hidden bar is shown for the results";
    EXPECT_EQ(static_cast<veltro::FindResultSubject*>(subject->getSubjects().front())->getObjects(),
              (std::vector<unsigned>{files[0]->getID(), files[2]->getID()}));

    // The next search clears the selected tab before its first hit.
    find({"ZZZ"});
    EXPECT_EQ(rows(0), 0);
    EXPECT_EQ(barObserver->getActiveWnd(), pages[0]) << "a search without hits still shows its tab";
}

TEST_F(FindTest, aSearchStartedWhileAnotherTabIsSelectedLeavesTheOldRows)
{
    find({"other"});
    ASSERT_EQ(rows(0), 1);
    barObserver->setActivePage(pages[1]);
    find({"abc"});
    // The old row of other.pdf and two new hits make 1 + 2 = 3. Clearing goes to the selected tab,
    // which is the data tab here.
    EXPECT_EQ(rows(0), 3) << "the file tab was not the selected one when the search began";
}

TEST_F(FindTest, aDataSearchIsExactAndShowsTheValueOfEachHitInTheDataTab)
{
    // The values tell the two kinds of search apart. ABC differs only in letter case and must be
    // missed, although a file search would take it; 二abc shows that the text may stand anywhere in
    // the value.
    record(files[0]).setData(ELEMENT, "abc報告");
    record(files[1]).setData(ELEMENT, "ABC");
    record(files[2]).setData(ELEMENT, "二abc");
    // Drops what the set-up and the setData calls have announced, so that the counts below belong
    // to this search alone.
    seenIds.clear();
    find({"abc", true});
    ASSERT_EQ(rows(1), 2);
    // Rows of the data tab run in the order of the files, the first hit on top, unlike those of
    // the file tab.
    EXPECT_EQ(row(1, 0, 3), std::string("abc報告|") + ELEMENT + "|" + files[0]->getName());
    EXPECT_EQ(row(1, 1, 3), std::string("二abc|") + ELEMENT + "|" + files[2]->getName());
    EXPECT_EQ(pages[1]->GetListCtrl().GetItemData(1), files[2]->getID());
    EXPECT_EQ(rows(0), 0) << "a data hit adds no file row";
    EXPECT_EQ(barObserver->getActiveWnd(), pages[1]);
    auto count = [&](unsigned id) { return std::count(seenIds.begin(), seenIds.end(), id); };
    // One 32785 belongs to the search as a whole, while the three ids counted after it come once
    // for each of the two hits.
    EXPECT_EQ(count(32785), 1);
    EXPECT_EQ(count(32783), 2);
    EXPECT_EQ(count(32877), 2);
    EXPECT_EQ(count(32798), 2) << "each hit moves the XML data input view to its element";
    EXPECT_EQ(count(24685), 1) << "the find command ends with its own notification";
}

// A hit's name, path, value and element show whole: a column widens where its text does not fit.
TEST_F(FindTest, theTextsOfAHitShowWholeInTheSearchTabs)
{
    // The value starts with abc, so the data search finds it, and it is too long for the 200 that
    // the first column starts with.
    record(files[0]).setData(ELEMENT, "abc 第1編 設計報告書 ○○川流域治水計画業務 報告書ファイル");
    find({"abc"});
    ASSERT_GT(rows(0), 0);
    // cutCells is compared with an empty list and not by its size, so a failure prints the cells
    // that are cut.
    EXPECT_EQ(regtest::cutCells(pages[0]->GetListCtrl()), std::vector<std::string>{}) << "the file tab";
    EXPECT_GT(pages[0]->GetListCtrl().GetColumnWidth(1), 100) << "a hit's path is longer than the column";
    // The data search clears the selected tab, the file tab, before its first hit.
    find({"abc", true});
    ASSERT_GT(rows(1), 0);
    EXPECT_EQ(regtest::cutCells(pages[1]->GetListCtrl()), std::vector<std::string>{}) << "the data tab";
    EXPECT_GT(pages[1]->GetListCtrl().GetColumnWidth(0), 200) << "so is the long value";
}

TEST_F(FindTest, aDataSearchWithoutHitsAnnouncesOneEmptyHit)
{
    seenIds.clear();
    find({"存在しない", true});
    EXPECT_EQ(rows(1), 0);
    // A search without hits still sends 32783 once, but no 32877 with it; a search with two hits
    // sends each of them twice. Code that counts hits by 32783 alone would take an empty search
    // for one hit.
    EXPECT_EQ(std::count(seenIds.begin(), seenIds.end(), 32783u), 1);
    EXPECT_EQ(std::count(seenIds.begin(), seenIds.end(), 32877u), 0);
}

TEST_F(FindTest, theFindDialogRefusesAnEmptyTextAndAnEmptyChoice)
{
    windows->tree = &tree;
    pelna::ScriptedMessageBox boxes;
    bool stayedOpen[2] = {};
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        // Unticking the box makes both inputs missing at the first OK. The text is then filled in,
        // so that the second OK can fail only for the missing choice.
        if (dialog.IsDlgButtonChecked(1014) == BST_CHECKED)
            dialog.GetDlgItem(1014)->SendMessage(BM_CLICK);
        dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        stayedOpen[0] = dialog.IsWindowVisible() != FALSE;
        type(dialog, 1012, "abc");
        dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        stayedOpen[1] = dialog.IsWindowVisible() != FALSE;
        dialog.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(command(FIND), 1);
    const auto shown = boxes.shown();
    // The first OK met two missing inputs but gives one message, the one about the text: the text
    // is checked first, and the check stops there.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "検索文字列を入力してください。");
    EXPECT_EQ(shown[1].text, "検索対象を選択してください。");
    EXPECT_TRUE(stayedOpen[0]);
    EXPECT_TRUE(stayedOpen[1]);
    EXPECT_EQ(rows(0), 0);
}

TEST_F(FindTest, switchingToADataSearchKeepsTheCheckedFoldersAndAddsNoCheck)
{
    windows->tree = &tree;
    // Index 2 holds the ticks as the dialog opens, 0 those after an item was selected, and 1 those
    // after the switch to the data search.
    std::vector<int> checks[3];
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        auto* list = dynamic_cast<CCheckListBox*>(dialog.GetDlgItem(1013));
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->GetCount(); ++i)
            checks[2].push_back(list->GetCheck(i));
        list->SetCurSel(0);
        // SetCurSel sends no notification of its own, so the LBN_SELCHANGE that a click would
        // cause is sent by hand.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(1013, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list->m_hWnd));
        for (int i = 0; i < list->GetCount(); ++i)
            checks[0].push_back(list->GetCheck(i));
        dialog.GetDlgItem(1011)->SendMessage(BM_CLICK);
        for (int i = 0; i < list->GetCount(); ++i)
            checks[1].push_back(list->GetCheck(i));
        // The box for the root must stay unticked as well: the switch may change neither the
        // folder list nor this box.
        EXPECT_EQ(dialog.IsDlgButtonChecked(1014), static_cast<UINT>(BST_UNCHECKED));
        dialog.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(command(FIND), 1);
    ASSERT_FALSE(checks[0].empty());
    EXPECT_EQ(checks[2][0], 1) << "the folder of the guideline of the root's type is preselected";
    EXPECT_EQ(checks[0][0], 1) << "choosing an item only selects it: its box ticks it";
    EXPECT_EQ(checks[1], checks[0]) << "this project has no index file to add";
}

TEST_F(FindTest, replaceAllIsOneUndoStepNamedAfterTheReplacement)
{
    // Two records match and one does not. abcab holds the text twice but is one record, so the
    // message further down says 2 and not 3.
    record(files[0]).setData(ELEMENT, "abcab");
    record(files[1]).setData(ELEMENT, "xyz");
    record(files[2]).setData(ELEMENT, "ab");
    windows->tree = &tree;
    const unsigned before = undoCount();
    pelna::ScriptedMessageBox boxes;
    std::string caption;
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        CString text;
        dialog.GetWindowText(text);
        caption = static_cast<const char*>(text);
        EXPECT_EQ(dialog.IsDlgButtonChecked(1014), static_cast<UINT>(BST_CHECKED)) << "the root was chosen";
        type(dialog, 1012, "ab");
        type(dialog, 1018, "x");
        dialog.GetDlgItem(1021)->SendMessage(BM_CLICK);
        dialog.GetDlgItem(1022)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(command(REPLACE), 1);
    EXPECT_EQ(caption, "置換");
    EXPECT_EQ(record(files[0]).getData(ELEMENT), "xcx");
    EXPECT_EQ(record(files[1]).getData(ELEMENT), "xyz");
    EXPECT_EQ(record(files[2]).getData(ELEMENT), "x");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "全て置換しました。（2件）");
    // Two records were written, yet the count rises by one: the updates are bundled into a single
    // step that carries the name of the command.
    ASSERT_EQ(undoCount(), before + 1);
    EXPECT_EQ(undoNames().front(), "置換");
    EXPECT_EQ(::SendMessage(frameHandle, WM_USER, UNDO, 0), 1);
    EXPECT_EQ(record(files[0]).getData(ELEMENT), "abcab");
    EXPECT_EQ(record(files[2]).getData(ELEMENT), "ab");
    EXPECT_EQ(undoCount(), before);
    // Redo writes the new values again after the dialog has long been closed, so it depends on the
    // recorded step and not on a running search.
    EXPECT_EQ(::SendMessage(frameHandle, WM_USER, REDO, 0), 1);
    EXPECT_EQ(record(files[0]).getData(ELEMENT), "xcx");
    EXPECT_EQ(record(files[2]).getData(ELEMENT), "x");
}

TEST_F(FindTest, aSingleReplacementIsAStepOfItsOwn)
{
    record(files[0]).setData(ELEMENT, "ab");
    windows->tree = &tree;
    const unsigned before = undoCount();
    pelna::ScriptedMessageBox boxes;
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        type(dialog, 1012, "ab");
        type(dialog, 1018, "x");
        dialog.GetDlgItem(1021)->SendMessage(BM_CLICK);
        dialog.GetDlgItem(1022)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(command(REPLACE), 1);
    EXPECT_EQ(record(files[0]).getData(ELEMENT), "x");
    ASSERT_EQ(undoCount(), before + 1);
    // The step keeps the name of the data update when one record changes; with two records, as in
    // the test before, it is named 置換.
    EXPECT_EQ(undoNames().front(), "データ更新") << "no macro around one update";
}

// 報告書名 holds at most 127 bytes in CP932 of full-width text with half-width
// letters and digits (kind 5).
TEST_F(FindTest, aReplacementThatBreaksTheElementsRuleIsReportedAndNotWritten)
{
    const std::string kana63 = [] {
        std::string text;
        // Each あ takes two bytes in CP932, so the 63 characters make 126 bytes. With the a of aQQ
        // the result has 127 bytes, and with a and c of aQQc it has 128, one too many.
        for (int i = 0; i < 63; ++i)
            text += "あ";
        return text;
    }();
    // `other` is the text of a second record in the same run.
    struct Case {
        const char* what;
        std::string text;
        std::string to;
        bool written;
        std::string reason;
        // QQ in the second record gives a valid replacement beside the first one, while xyz holds
        // no match and leaves that record as it is.
        std::string other;
    };
    const std::string kind5 = "全角文字（ただし英数字は半角）で記入しなければなりません。";
    const Case cases[] = {
        {"127 bytes exactly", "aQQ", kana63, true, "", "QQ"},
        {"128 bytes", "aQQc", kana63, false, "127バイト以内で記入しなければなりません。（128バイトです。）", "QQ"},
        {"half-width katakana", "aQQc", "ｶ", false, kind5 + "（「ｶ」は使用できません。）", "xyz"},
        {"full-width letters", "aQQc", "ＡＢ", false, kind5 + "（「Ａ」は使用できません。）", "xyz"},
        {"a character outside CP932", "aQQc", "😀", false, "「😀」は使用できない文字です。" + kind5, "xyz"},
    };
    windows->tree = &tree;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record(files[0]).setData(ELEMENT, c.text);
        record(files[2]).setData(ELEMENT, c.other);
        // Taken anew for each case, because the steps of earlier cases stay on the undo list.
        const unsigned before = undoCount();
        pelna::ScriptedMessageBox boxes;
        pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
            type(dialog, 1012, "QQ");
            type(dialog, 1018, c.to);
            dialog.GetDlgItem(1021)->SendMessage(BM_CLICK);
            dialog.GetDlgItem(1022)->SendMessage(BM_CLICK);
        });
        EXPECT_EQ(command(REPLACE), 1);
        EXPECT_EQ(record(files[0]).getData(ELEMENT), c.written ? replaceAllOf(c.text, "QQ", c.to) : c.text);
        const std::string other = replaceAllOf(c.other, "QQ", c.to);
        EXPECT_EQ(record(files[2]).getData(ELEMENT), other) << "a value within the rule is still replaced";
        // Both records share one step, so the count rises by 1 when at least one of them was
        // written, and stays the same when none was.
        EXPECT_EQ(undoCount(), before + (c.written || other != c.other ? 1 : 0));
        const auto shown = boxes.shown();
        // A refusal adds a warning in front of the summary, and the summary comes last in both
        // cases.
        ASSERT_EQ(shown.size(), c.written ? 1u : 2u) << shown.front().text;
        if (!c.written) {
            EXPECT_EQ(shown[0].text, "置換後の文字列が入力規則に合わない1件は置換しませんでした。\n" +
                                         files[0]->getImageName() + " " + ELEMENT + ": " + c.reason);
            EXPECT_EQ(shown[0].type & MB_ICONWARNING, static_cast<UINT>(MB_ICONWARNING));
        }
        // Refused records are not counted: the 128-byte case reports 1, from the second record,
        // and the half-width katakana case reports 0.
        const int replaced = (c.written ? 1 : 0) + (other != c.other ? 1 : 0);
        EXPECT_EQ(shown.back().text, "全て置換しました。（" + std::to_string(replaced) + "件）");
    }
}

TEST_F(FindTest, aStepReplacementThatBreaksTheRuleSaysWhyAndKeepsTheMatch)
{
    record(files[0]).setData(ELEMENT, "aQQc");
    windows->tree = &tree;
    const unsigned before = undoCount();
    pelna::ScriptedMessageBox boxes;
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        auto& replace = dynamic_cast<veltro::ReplaceDlg&>(dialog);
        type(dialog, 1012, "QQ");
        type(dialog, 1018, "ｶ");
        // Button 1015 searches for the next match, and 1016 replaces the match the search stands
        // on.
        dialog.GetDlgItem(1015)->SendMessage(BM_CLICK);
        dialog.GetDlgItem(1016)->SendMessage(BM_CLICK);
        EXPECT_TRUE(replace.isRunning()) << "the refused match stays the current one";
        dialog.GetDlgItem(1022)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(command(REPLACE), 1);
    EXPECT_EQ(record(files[0]).getData(ELEMENT), "aQQc");
    // A refused replacement must leave no step behind; otherwise the next undo would appear to do
    // nothing.
    EXPECT_EQ(undoCount(), before);
    const auto shown = boxes.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "置換後の文字列が入力規則に合わないため、置換しませんでした。\n" + files[0]->getImageName() +
                                 " " + ELEMENT + "\n全角文字（ただし英数字は半角）で記入しなければなりません。（「ｶ」は使用できません。）");
}

// A delivery of many report files: the count limit of the report type is lifted.
class ManyRecordsTest : public FindTest {
protected:
    // SetUp of the base registers three of these; the test adds the rest.
    static constexpr int RECORDS = 1000;

    void editMasters(const std::filesystem::path& user) override
    {
        const std::filesystem::path structure = user / "schema/REPORT/STRUCT.XML";
        // Read and written in binary, so that all bytes outside the replaced numbers, line ends
        // included, stay as they were.
        std::ifstream in(structure, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Closed here because the same path is opened for writing below.
        in.close();
        // The text stops before the closing bracket, and so does its replacement, which leaves the
        // end of the tag in place.
        const std::string limit = "<registMax>" + std::to_string(REPORT_LIMIT) + "</registMax";
        // The search goes on from the replaced spot, so the loop ends only because the new text
        // does not contain the old one. It needs a REPORT_LIMIT other than 2000.
        for (auto at = text.find(limit); at != std::string::npos; at = text.find(limit, at))
            text.replace(at, limit.size(), "<registMax>2000</registMax");
        std::ofstream(structure, std::ios::binary) << text;
    }
};

TEST_F(ManyRecordsTest, replaceAllChangesEveryHitOfAThousandRecordsAndOneUndoRestoresThem)
{
    // Three files are there from SetUp, so the loop adds 997. This works only with the raised
    // limit of the report type.
    while (files.size() < RECORDS) {
        ASSERT_TRUE(registerFile(makeFile("r" + std::to_string(files.size()) + ".pdf"), report->getID()));
        files.push_back(lastRegistered(REPORT_FILE));
    }
    // Every third record holds the text twice, the others once or not at all.
    auto original = [](std::size_t i) {
        // Index 3 gives 旧名-3-旧名, index 4 gives 旧名4 and index 5 gives 別名. The value depends on the
        // index alone, so it can be computed again for the checks and no copy has to be kept.
        return i % 3 == 0 ? "旧名-" + std::to_string(i) + "-旧名" : i % 3 == 1 ? "旧名" + std::to_string(i) : "別名";
    };
    for (std::size_t i = 0; i < files.size(); ++i)
        record(files[i]).setData(ELEMENT, original(i));
    // The registrations are no steps of the replacement.
    brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID)->clear();
    windows->tree = &tree;
    const unsigned before = undoCount();
    pelna::ScriptedMessageBox boxes;
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        typeText(dialog, 1012, "旧名");
        typeText(dialog, 1018, "新名称");
        shotOf(dialog, "replacedlg.png");
        clickButton(dialog, 1021);
        clickButton(dialog, 1022);
    });
    EXPECT_EQ(command(REPLACE), 1);
    // Mismatches are summed up and compared once, so a failure gives a single number and not up to
    // a thousand messages.
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < files.size(); ++i)
        wrong += record(files[i]).getData(ELEMENT) != replaceAllOf(original(i), "旧名", "新名称");
    EXPECT_EQ(wrong, 0u);
    // Of the indices 0 to 999, 334 hold the text twice and 333 hold it once, which makes 667
    // records. Counting occurrences would give 1001 instead.
    std::size_t hits = 0;
    for (std::size_t i = 0; i < files.size(); ++i)
        hits += original(i).find("旧名") != std::string::npos;
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "全て置換しました。（" + std::to_string(hits) + "件）") << "the records replaced are counted";
    EXPECT_EQ(undoCount(), before + 1);

    EXPECT_EQ(::SendMessage(frameHandle, WM_USER, UNDO, 0), 1);
    wrong = 0;
    for (std::size_t i = 0; i < files.size(); ++i)
        wrong += record(files[i]).getData(ELEMENT) != original(i);
    EXPECT_EQ(wrong, 0u) << "one undo restores every record";
    EXPECT_EQ(undoCount(), before);
}

TEST_F(FindTest, stepByStepReplacementFollowsTheRunningSearch)
{
    // Replacing aa by b in aaa takes the first two letters and leaves ba, which holds no further
    // aa. The record of files[2] then has the only match left.
    record(files[0]).setData(ELEMENT, "aaa");
    record(files[2]).setData(ELEMENT, "aa");
    windows->tree = &tree;
    pelna::ScriptedMessageBox boxes;
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        auto& replace = dynamic_cast<veltro::ReplaceDlg&>(dialog);
        type(dialog, 1012, "aa");
        type(dialog, 1018, "b");
        // Pressed before any search on purpose: without a current match the button must write
        // nothing.
        dialog.GetDlgItem(1016)->SendMessage(BM_CLICK);
        EXPECT_EQ(record(files[0]).getData(ELEMENT), "aaa") << "no search is running yet";
        dialog.GetDlgItem(1015)->SendMessage(BM_CLICK);
        EXPECT_TRUE(replace.isRunning());
        dialog.GetDlgItem(1016)->SendMessage(BM_CLICK);
        EXPECT_EQ(record(files[0]).getData(ELEMENT), "ba");
        type(dialog, 1012, "a");
        EXPECT_FALSE(replace.isRunning()) << "a new search string ends the search";
        // The search has just been ended by the new text, so this click must not touch the a still
        // left in ba.
        dialog.GetDlgItem(1016)->SendMessage(BM_CLICK);
        type(dialog, 1012, "aa");
        // This click starts a new search, which stops at files[2]. The second one finds nothing
        // after it, gives the message about the end and ends the search; nothing is replaced on
        // the way.
        dialog.GetDlgItem(1015)->SendMessage(BM_CLICK);
        dialog.GetDlgItem(1015)->SendMessage(BM_CLICK);
        EXPECT_FALSE(replace.isRunning());
        dialog.GetDlgItem(1022)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(command(REPLACE), 1);
    EXPECT_EQ(record(files[0]).getData(ELEMENT), "ba");
    EXPECT_EQ(record(files[2]).getData(ELEMENT), "aa");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "検索終了しました。");
}

TEST_F(FindTest, replaceAllWithoutAMatchChangesNothingAndSaysSo)
{
    record(files[0]).setData(ELEMENT, "abc");
    windows->tree = &tree;
    const unsigned before = undoCount();
    pelna::ScriptedMessageBox boxes;
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        // Only the search text is filled in, since without a match the replacement text does not
        // come into play.
        type(dialog, 1012, "なし");
        dialog.GetDlgItem(1021)->SendMessage(BM_CLICK);
        dialog.GetDlgItem(1022)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(command(REPLACE), 1);
    EXPECT_EQ(record(files[0]).getData(ELEMENT), "abc");
    EXPECT_EQ(undoCount(), before);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "「なし」は見つかりませんでした。置換したものはありません。")
        << "no success is claimed for nothing replaced";
}

TEST_F(FindTest, replacementTextsReplaceEveryOccurrenceWithoutOverlap)
{
    struct Case {
        const char* text;
        const char* from;
        const char* to;
        const char* result;
    };
    // Matches are taken from the left and the scan goes on behind each of them: aaa loses aa and
    // keeps one a, giving ba. In the last case the inserted abcabc contains the search text and
    // must not be searched again, or the replacement would never end. An empty replacement deletes
    // the matches.
    const Case cases[] = {{"abcab", "ab", "x", "xcx"},
                          {"aaa", "aa", "b", "ba"},
                          {"全角ab全角", "全角", "", "ab"},
                          {"abc", "abc", "abcabc", "abcabc"}};
    for (const Case& c : cases)
        EXPECT_EQ(veltro::ReplaceDlg::replaceAll(c.text, c.from, c.to), c.result) << c.text;
}

TEST_F(FindTest, openAndPreviewOfASearchTabAreLeftToTheSelectedTab)
{
    find({"abc"});
    ASSERT_EQ(rows(0), 2);
    barObserver->setActivePage(pages[2]);
    // The row is selected in a tab that is not in front, so the items would be enabled if they
    // went by this tab's selection.
    pages[0]->GetListCtrl().SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    for (unsigned id : {32851u, 32852u, 32853u}) {
        // Starts with the opposite of the expected answer, here and in the second loop.
        bool on = true;
        update(id, &on);
        EXPECT_FALSE(on) << id << ": the check tab's controller decides, and it has no row";
    }
    barObserver->setActivePage(pages[0]);
    for (unsigned id : {32851u, 32852u, 32853u}) {
        bool on = false;
        EXPECT_EQ(update(id, &on), 1) << id;
        EXPECT_TRUE(on) << id;
    }
}

TEST_F(FindTest, openingAHitWhoseFileIsGoneNamesThePath)
{
    find({"abc"});
    ASSERT_EQ(rows(0), 2);
    // Row 1 is ABC.PDF and so files[0], because the newest hit stands on top.
    select(0, 1);
    const std::string gone = path(files[0]);
    std::filesystem::remove(gone);
    pelna::ScriptedMessageBox boxes;
    EXPECT_EQ(command(32852), 1);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, gone + "が見つかりませんでした。");
}

// With two rows selected, open with its application (32852) takes the first
// selected row of a search tab and the last selected row of the check tab; the
// files are gone, so the message names the path that was taken.
TEST_F(FindTest, openTakesTheFirstSelectedSearchHitAndTheLastSelectedFinding)
{
    find({"abc"});
    ASSERT_EQ(rows(0), 2);
    // The check tab gets its rows by hand: one finding is announced for each of two files, with
    // the file's id as the target.
    for (IPelna* file : {files[0], files[2]}) {
        auto* bag = new veltro::CommandParameter({PRODUCT, 32793, 0});
        bag->setTarget(new unsigned(file->getID()));
        auto* finding = new brisco::CheckResult;
        finding->kind = "種別";
        finding->message = "指摘";
        bag->setParameter("CheckResult", finding, veltro::CommandParameter::defaultDeleteFunc);
        ::SendMessage(frameHandle, WM_USER, 32793, reinterpret_cast<LPARAM>(bag));
    }
    ASSERT_EQ(rows(2), 2);
    // Goes from the row to the file by the id in the item data, so the test needs no assumption
    // about the order in which a tab lists its rows. An id that belongs to none of the files gives
    // an empty string.
    auto pathOfRow = [&](int tab, int index) {
        const auto id = static_cast<unsigned>(pages[tab]->GetListCtrl().GetItemData(index));
        for (IPelna* file : files) {
            if (file->getID() == id)
                return path(file);
        }
        return std::string();
    };
    struct Case {
        int tab;
        int taken;
    };
    const Case cases[] = {{0, 0}, {2, 1}};
    for (const Case& c : cases) {
        // If both rows named the same file, the message could not show which of them was taken.
        ASSERT_NE(pathOfRow(c.tab, 0), pathOfRow(c.tab, 1));
        select(c.tab, 0);
        select(c.tab, 1);
        const std::string expected = pathOfRow(c.tab, c.taken);
        // The second case can meet files that the first has already removed;
        // std::filesystem::remove then returns false and reports no error.
        std::filesystem::remove(pathOfRow(c.tab, 0));
        std::filesystem::remove(pathOfRow(c.tab, 1));
        pelna::ScriptedMessageBox boxes;
        EXPECT_EQ(command(32852), 1) << c.tab;
        ASSERT_EQ(boxes.shown().size(), 1u) << c.tab;
        EXPECT_EQ(boxes.shown()[0].text, expected + "が見つかりませんでした。") << c.tab;
    }
}

TEST_F(FindTest, openingAFileStartsItAndAMissingFileOrFolderNamesThePath)
{
    const std::filesystem::path folder = std::filesystem::path(path(files[0])).parent_path();
    const std::filesystem::path marker = folder / "started";
    const std::filesystem::path program = folder / "start.sh";
    {
        // The inner block closes the stream, so the whole script is written before it is started.
        std::ofstream script(program);
        script << "#!/bin/sh\ntouch '" << marker.string() << "'\n";
    }
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    struct Case {
        std::string path;
        bool opened;
    };
    // A file missing from an existing folder and a file whose folder is missing too get the same
    // message, which names the full path.
    const Case cases[] = {
        {program.string(), true},
        {(folder / "gone.pdf").string(), false},
        {(folder / "gone" / "x.pdf").string(), false},
    };
    for (const Case& c : cases) {
        pelna::ScriptedMessageBox boxes;
        auto* bag = new veltro::CommandParameter({PRODUCT, 24778, 0});
        bag->setParameter("Path", new std::string(c.path), nullptr);
        EXPECT_EQ(veltro::inProcessCommandWithParameter(24778, bag), c.opened) << c.path;
        if (c.opened) {
            EXPECT_TRUE(boxes.shown().empty()) << c.path;
        } else {
            ASSERT_EQ(boxes.shown().size(), 1u) << c.path;
            EXPECT_EQ(boxes.shown()[0].text, c.path + "が見つかりませんでした。");
        }
    }
    // The script runs as a process of its own, so the command can return before touch has made the
    // marker. Without the wait the check below would depend on timing.
    pelnatest::awaitUntil([&] { return std::filesystem::exists(marker); });
    EXPECT_TRUE(std::filesystem::exists(marker)) << "the program was started";
}

// Opening a file of a kind the desktop's opener finds no program for says so, and of an SXF
// drawing also that its programs are of another platform: not only that nothing started.
TEST_F(FindTest, openingAKindNoProgramIsAssociatedWithSaysWhy)
{
    const std::filesystem::path folder = std::filesystem::path(path(files[0])).parent_path();
    // The desktop's opener as it answers for a kind it has no program for.
    const std::filesystem::path bin = folder / "opener";
    std::filesystem::create_directories(bin);
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nexit 3\n";
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    // The folder of the stub goes in front of the search path, so it is found before an installed
    // opener, while the other folders can still be searched. If PATH is unset, a plain default is
    // put behind it.
    const char* searched = std::getenv("PATH");
    ::setenv("PATH", (bin.string() + ":" + (searched ? searched : "/usr/bin:/bin")).c_str(), 1);
    const std::string sxf = "\nSXF図面（.P21、.SFC）を表示するCADソフトは別のプラットフォームのプログラムで、このシステムにはありません。";
    struct Case {
        std::string name;
        std::string kind;
        std::string more;
    };
    // The kind is shown in capitals even for plan.sfc, and the extra sentence about SXF appears
    // for .sfc just as for .P21.
    for (const Case& c : {Case{"D0PL001Z.P21", "（.P21）", sxf}, Case{"plan.sfc", "（.SFC）", sxf},
                          Case{"survey.xyz", "（.XYZ）", ""}}) {
        const std::string file = (folder / c.name).string();
        // All three files have the same content, so it is the extension that decides about the
        // extra sentence.
        std::ofstream(file) << "ISO-10303-21;\n";
        pelna::ScriptedMessageBox boxes;
        auto* bag = new veltro::CommandParameter({PRODUCT, 24778, 0});
        bag->setParameter("Path", new std::string(file), nullptr);
        EXPECT_FALSE(veltro::inProcessCommandWithParameter(24778, bag)) << c.name;
        ASSERT_EQ(boxes.shown().size(), 1u) << c.name;
        EXPECT_EQ(boxes.shown()[0].text, "アプリケーションを起動できませんでした。\nこの種類のファイル" + c.kind +
                                             "を開くアプリケーションが、このシステムには関連付けられていません: " + file +
                                             c.more);
    }
}

TEST_F(FindTest, theSearchTabsMenuHasOnlyClearOpenAndPreview)
{
    brisco::fetchManager<veltro::ResourceManager>(PRODUCT, veltro::ResourceManager::MANAGER_ID)
        ->setMenu(28676, 28676, veltro::frameworkModule());
    std::vector<std::vector<UINT>> shown;
    // The chooser takes the place of the popup. It notes the item ids and returns 0, meaning that
    // nothing was chosen, so no command follows.
    const pelna::PopupMenuChooser previous = pelna::setPopupMenuChooser([&](HMENU menu, int, int, HWND) {
        std::vector<UINT> items;
        for (int i = 0; i < ::GetMenuItemCount(menu); ++i)
            items.push_back(::GetMenuItemID(menu, i));
        shown.push_back(items);
        return 0u;
    });
    for (unsigned tab : {0u, 1u, 2u, 3u, 4u}) {
        auto* bag = new veltro::CommandParameter({PRODUCT, 28676, 0});
        // The window is the same for each type, so TabType alone picks the menu.
        bag->setParameter("WndHandle", new HWND(pages[0]->m_hWnd), nullptr);
        bag->setParameter("TabType", new unsigned(tab), nullptr);
        bag->setParameter("MenuPoint", new POINT{10, 10}, nullptr);
        EXPECT_EQ(::SendMessage(frameHandle, WM_USER, 28676, reinterpret_cast<LPARAM>(bag)), 1);
    }
    // Put back before the first assertion: a failed ASSERT leaves the function, and the chooser
    // refers to the local list.
    pelna::setPopupMenuChooser(previous);
    ASSERT_EQ(shown.size(), 4u) << "a tab type above 3 shows no menu";
    // The 0 is a separator, for which GetMenuItemID returns 0.
    const std::vector<UINT> search{32851, 0, 32852, 32853};
    EXPECT_EQ(shown[0], search);
    EXPECT_EQ(shown[1], search);
    EXPECT_EQ(shown[2], (std::vector<UINT>{32849, 32850, 0, 32851, 0, 32852, 32853, 0, 32854}));
    EXPECT_EQ(shown[3], (std::vector<UINT>{32838, 32839, 0, 32840}));
}

TEST_F(FindTest, theContextMenuKeyOnATabShowsItsMenuAtTheCursor)
{
    brisco::fetchManager<veltro::ResourceManager>(PRODUCT, veltro::ResourceManager::MANAGER_ID)
        ->setMenu(28676, 28676, veltro::frameworkModule());
    pages[3]->OnInitialUpdate();
    QCursor::setPos(QPoint(123, 45));
    POINT cursor{};
    // The expected point is the one GetCursorPos reports after the move, not the literal 123 and
    // 45, so the test does not depend on how Qt's position maps to it.
    ASSERT_TRUE(GetCursorPos(&cursor));
    struct Shown {
        UINT first;
        int x;
        int y;
    };
    std::vector<Shown> shown;
    const pelna::PopupMenuChooser previous = pelna::setPopupMenuChooser([&](HMENU menu, int x, int y, HWND) {
        // The first item is enough to tell the menus of the tabs in this test apart.
        shown.push_back({::GetMenuItemID(menu, 0), x, y});
        return 0u;
    });
    struct Case {
        int tab;
        UINT firstItem;
    };
    const Case cases[] = {{1, 32851}, {2, 32849}, {3, 32838}};
    for (const Case& c : cases) {
        barObserver->setActivePage(pages[c.tab]);
        shown.clear();
        // The message carries 0 as its point, yet the menu is expected at the cursor, so the
        // position cannot come from the message.
        pages[c.tab]->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pages[c.tab]->m_hWnd), 0);
        ASSERT_EQ(shown.size(), 1u) << c.tab;
        EXPECT_EQ(shown[0].first, c.firstItem) << c.tab;
        EXPECT_EQ(shown[0].x, cursor.x) << c.tab;
        EXPECT_EQ(shown[0].y, cursor.y) << c.tab;
    }
    pelna::setPopupMenuChooser(previous);
}

TEST_F(FindTest, theResultBarItemTogglesTheBarAndIsCheckedWhileItShows)
{
    EXPECT_FALSE(enabled(24783)) << "no project is shown";
    windows->tree = &tree;
    // The state at the start is read and not assumed. The loop switches to the other state and
    // back, which covers both directions from either start.
    const bool shownFirst = (bar->GetStyle() & WS_VISIBLE) != 0;
    for (bool shownAfter : {!shownFirst, shownFirst}) {
        EXPECT_EQ(::SendMessage(frameHandle, WM_USER, 24783, 0), 1);
        settle();
        EXPECT_EQ((bar->GetStyle() & WS_VISIBLE) != 0, shownAfter);
        CCmdUI state;
        state.m_nID = 24783;
        EXPECT_EQ(controllers()->OnCmdMsg(24783, -1, &state, nullptr), 1);
        EXPECT_EQ(state.checked(), shownAfter ? 1 : 0);
    }
}

TEST_F(FindTest, aDoubleClickOnAHitShowsTheFileOrTheElementOfTheRecordThatWasHit)
{
    // Only this record holds abc in its data, and only this file's name holds xAbCx, so each tab
    // ends up with one row for the same file.
    record(files[2]).setData(ELEMENT, "二abc");
    find({"abc", true});
    // The next search clears the selected tab: the check tab then.
    barObserver->setActivePage(pages[2]);
    find({"xAbCx"});
    ASSERT_EQ(rows(0), 1);
    ASSERT_EQ(rows(1), 1);
    std::vector<unsigned> focused;
    std::vector<unsigned> fileRows;
    // Added after the searches, since a data hit sends 32798 by itself and would be recorded along
    // with the double click.
    changes()->appendSubject(new TargetsSeen(32798, &focused));
    changes()->appendSubject(new TargetsSeen(32865, &fileRows));
    for (int tab : {0, 1}) {
        // A double click on row 0 in the form in which the list control reports it. It goes
        // straight to OnChildNotify, where MFC hands a control its own notifications back.
        NMITEMACTIVATE click{};
        click.hdr.hwndFrom = pages[tab]->m_hWnd;
        click.hdr.code = static_cast<UINT>(NM_DBLCLK);
        click.iItem = 0;
        LRESULT result = 0;
        EXPECT_TRUE(pages[tab]->OnChildNotify(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click), &result));
    }
    EXPECT_EQ(fileRows, std::vector<unsigned>{files[2]->getID()}) << "the file row selects the file";
    EXPECT_EQ(focused, std::vector<unsigned>{files[2]->getID()}) << "the data row focuses the element of its record";
}

}  // namespace
