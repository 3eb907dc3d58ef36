// The file list over the registration fixture's REPORT folder: opened by
// command 24780, it lists the folder's report files with their element,
// size, time and path columns, follows registrations and removals, sorts by
// a clicked title, and edits, empties and removes through the main window as
// undoable commands.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableWidget>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <list>
#include <sstream>
#include <string>
#include <vector>

#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/treenode.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/commands/filelistsubject.h"
#include "framework/controllers/linkreferencecontroller.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/frameworkids.h"
#include "framework/kernel/helpers.h"
#include "framework/panes/filelistobserver.h"
#include "framework/panes/filelistwnd.h"
#include "framework/dialogs/filelistattrcopydlg.h"
#include "framework/dialogs/filerenamedlg.h"
#include "framework/tests/settle.h"
#include "framework/tests/testids.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/clistctrl.h"
#include "platform/mfc/cbutton.h"
#include "platform/mfc/controlstyles.h"
#include "schemaedit.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/mfc/cgrid.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/message.h"
#include "platform/win/scriptedmessagebox.h"
#include "platform/win/window.h"
#include "kernelfixture.h"
#include "registrationfixture.h"
#include "testreset/testshared.h"

namespace {

using namespace regtest;
using brisco::IPelna;

// Plays the user of a file list: a test opens the list by command, sends Qt mouse and key events
// or menu ids, and compares the grid's text with the records, the tree and the undo count. SetUp
// puts a ListWindows in place and registers three files; open() then makes the frame that pane(),
// grid(), table() and subject() look up, so those helpers are called after it. The vector files
// keeps the objects in order of registration, whatever order the list shows. The derived fixtures
// alter the masters or the environment first and then register further files or fill in elements
// for the move, copy, renumber and rename tests. Message boxes and modal dialogs are answered by
// scoped scripts set up just before the command that raises them.
constexpr unsigned FILE_LIST = 24780;
constexpr unsigned FILE_REMOVE = 24684;
using frameworktest::XML_UPDATE;
using frameworktest::UNDO;
constexpr unsigned PROPERTY = 24779;
constexpr unsigned LINK_REFERENCE = 24785;
const char* const TITLE = "報告書名";

// The edition's window manager as far as the file list goes: each list in a
// frame of its own, once per folder.
class ListWindows : public FixtureWindowManager {
public:
    using FixtureWindowManager::FixtureWindowManager;

    // A request of another type, without an observer or turned down by isCreateWindow returns null
    // before anything is built, so frames holds just the windows that really came up.
    CWnd* showWnd(unsigned type, veltro::Observer* observer, unsigned id) override
    {
        if (type != 4 || !observer || !isCreateWindow({type, nullptr, observer, id}))
            return nullptr;
        CCreateContext context;
        // The frame makes the view itself while it is being created, from the class named in the
        // context. That is why the view is looked up afterwards under the first pane's id instead
        // of being constructed here.
        context.m_pNewViewClass = &veltro::FileListWnd::classFileListWnd;
        auto* frame = new CFrameWnd;
        if (!frame->Create(nullptr, "ファイル一覧", WS_OVERLAPPEDWINDOW, RECT{0, 0, 1000, 420}, nullptr, nullptr, 0,
                           &context)) {
            // At this point the frame is in neither the window list nor frames, so TearDown would
            // not find it and it has to be freed here.
            delete frame;
            return nullptr;
        }
        auto* view = dynamic_cast<veltro::FileListWnd*>(frame->GetDlgItem(AFX_IDW_PANE_FIRST));
        frame->SetActiveView(view);
        frame->ShowWindow(SW_SHOW);
        // Creating a frame does not send its view the initial update; in MFC a document template
        // would see to that, and none takes part here. The call comes after the view is made
        // active and the frame shown.
        view->OnInitialUpdate();
        frame->RecalcLayout();
        // The entry ties the observer to the frame, and subject() later goes through this list to
        // reach the list's data. The same frame also goes into frames below, so both hold the
        // lists in the order they were opened.
        getWndList().push_back({type, frame, observer, id});
        observer->setTargetWindow(view);
        frames.push_back(frame);
        return frame;
    }

    // The frames built by showWnd, in opening order. pane(1) and subject(1) therefore both mean
    // the second list opened. TearDown destroys and deletes what is in here.
    std::vector<CFrameWnd*> frames;
};

class FileListTest : public RegistrationFixture {
protected:
    void SetUp() override
    {
        RegistrationFixture::SetUp();
        // A failed ASSERT in the base SetUp leaves just that function, so the failure has to be
        // asked for here. Going on would use a report folder that may not exist.
        if (HasFatalFailure())
            return;
        // The manager is put in place before any test sends the list command. The pointer is kept
        // in views as well, because the tests need frames, which the base type of the manager does
        // not have.
        views = new ListWindows({PRODUCT, ListWindows::MANAGER_ID});
        brisco::CoreMain::appendManager({PRODUCT, ListWindows::MANAGER_ID}, views);
        windows = views;
        // Registered in this order; names, sizes and times each order them differently.
        const std::vector<std::pair<std::string, std::string>> made = {
            {"b.pdf", std::string(3000, 'x')}, {"c.pdf", std::string(10, 'x')}, {"a.pdf", std::string(2100, 'x')}};
        const auto now = std::filesystem::file_time_type::clock::now();
        // Ages in days for b, c and a. From old to new that is c, b, a; by size it is c (10), a
        // (2100), b (3000); by name a, b, c. None of these equals the registration order b, c, a,
        // so a sort by the wrong column or no sort at all shows up.
        const int ages[] = {2, 3, 1};
        for (std::size_t i = 0; i < made.size(); ++i) {
            const std::string path = makeFile(made[i].first);
            // The stream is a temporary and is closed at the end of this statement. It must be
            // closed before the time is set in the next line, since a later flush would give the
            // file the current time again.
            std::ofstream(path, std::ios::binary) << made[i].second;
            std::filesystem::last_write_time(path, now - std::chrono::hours(24 * ages[i]));
            ASSERT_TRUE(registerFile(path, report->getID()));
            // Fetched right after its own registration, so files[i] belongs to made[i]: files[0]
            // is b.pdf, files[1] is c.pdf and files[2] is a.pdf.
            files.push_back(lastRegistered(REPORT_FILE));
        }
    }

    void TearDown() override
    {
        // views is still null when the base SetUp failed, and then the loop runs over an empty
        // vector. Otherwise the conditional yields a copy of frames, so the loop does not depend
        // on the member staying unchanged while windows are destroyed.
        for (CFrameWnd* frame : views ? views->frames : std::vector<CFrameWnd*>{}) {
            frame->DestroyWindow();
            delete frame;
        }
        if (views)
            views->frames.clear();
        settle();
        RegistrationFixture::TearDown();
    }

    // The cast is to a reference, so a role of another class throws std::bad_cast and ends the
    // test there instead of handing back a null that callers would have to check.
    static brisco::PelnaXmlData& record(IPelna* file)
    {
        return dynamic_cast<brisco::PelnaXmlData&>(file->getRole(brisco::ROLE_XMLDATA));
    }

    bool open(unsigned folder)
    {
        // The folder's id travels as the target of the bag, and neither is touched again here once
        // the command has them. The command's answer is kept before settle(), which gives the new
        // window time to be filled before the caller reads it.
        auto* bag = new veltro::CommandParameter({PRODUCT, FILE_LIST, 0});
        bag->setTarget(new unsigned(folder));
        const bool done = veltro::processCommandWithParameter(FILE_LIST, bag);
        settle();
        return done;
    }

    // Changes one element by command, the way the program itself does it. Tests that want to
    // prepare data without a command write through record(file).setData() instead.
    bool setData(IPelna* file, const std::string& element, const std::string& value)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, XML_UPDATE, 1});
        bag->setTarget(new unsigned(file->getID()));
        bag->setParameter("ElementName", new std::string(element), nullptr);
        bag->setParameter("ElementData", new std::string(value), nullptr);
        return veltro::processCommandWithParameter(XML_UPDATE, bag);
    }

    // Null when fewer than index + 1 lists have been opened, or when the frame's active view is
    // not a file list.
    veltro::FileListWnd* pane(std::size_t index = 0)
    {
        if (views->frames.size() <= index)
            return nullptr;
        return dynamic_cast<veltro::FileListWnd*>(views->frames[index]->GetActiveView());
    }
    // Needs an open list, because the result of pane() is used unchecked. The same holds for
    // table() and for the helpers below that read or click cells.
    CGrid& grid() { return pane()->getGrid(); }
    // The Qt widget behind the grid's window handle. Events are sent to this widget while texts
    // are read through grid(), and the two count rows differently: grid row 0 holds the titles, so
    // grid row 2 is model row 1.
    QTableWidget* table() { return static_cast<QTableWidget*>(pelna::mfc::widgetOf(grid().m_hWnd)); }

    veltro::FileListSubject* subject(std::size_t index = 0)
    {
        std::size_t seen = 0;
        for (const auto& entry : views->getWndList()) {
            // The counter moves on just for entries that passed the first two tests, thanks to the
            // short circuit. Windows of other types in the list therefore do not shift the index.
            if (entry.type == 4 && entry.observer && seen++ == index)
                return dynamic_cast<veltro::FileListSubject*>(entry.observer->getSubject());
        }
        return nullptr;
    }

    std::vector<std::string> titles()
    {
        std::vector<std::string> found;
        for (long col = 0; col < grid().GetCols(); ++col)
            found.push_back(grid().GetTextMatrix(0, col));
        return found;
    }

    // Compares the whole title and returns the first match, or -1 when the list has no such
    // column. Tests look columns up by title because the element columns in the middle depend on
    // the file type.
    long colOf(const std::string& title)
    {
        for (long col = 0; col < grid().GetCols(); ++col) {
            if (grid().GetTextMatrix(0, col) == title)
                return col;
        }
        return -1;
    }

    // Reads column 0 from row 1 down, leaving out the title row, so names()[0] is the file in grid
    // row 1. An empty list gives an empty vector.
    std::vector<std::string> names()
    {
        std::vector<std::string> found;
        for (long row = 1; row < grid().GetRows(); ++row)
            found.push_back(grid().GetTextMatrix(row, 0));
        return found;
    }

    void mouse(QWidget* target, QEvent::Type type, QPoint point)
    {
        // Qt tells the button that caused an event from the buttons held during it. A move is
        // caused by none but has the left one held, and a release has it as cause but no longer
        // held. With these values press, move and release add up to a drag.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons buttons =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent event(type, point, target->mapToGlobal(point), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
        settle();
    }

    void clickTitle(long col)
    {
        QHeaderView* header = table()->horizontalHeader();
        // Four pixels in from the section's left edge at half height. The section's viewport
        // position takes horizontal scrolling into account, and the events go to the viewport
        // because that is where Qt's item views receive the mouse.
        const QPoint title(header->sectionViewportPosition(static_cast<int>(col)) + 4, header->height() / 2);
        mouse(header->viewport(), QEvent::MouseButtonPress, title);
        mouse(header->viewport(), QEvent::MouseButtonRelease, title);
    }

    void clickCell(long row, long col)
    {
        // The row is a grid row, counted with the title row, so one is taken off for the model.
        // clickCell(2, 0) hits model row 1, which is c.pdf while the list stands in registration
        // order.
        const QRect cell = table()->visualRect(table()->model()->index(static_cast<int>(row - 1), static_cast<int>(col)));
        mouse(table()->viewport(), QEvent::MouseButtonPress, cell.center());
        mouse(table()->viewport(), QEvent::MouseButtonRelease, cell.center());
    }

    void key(Qt::Key code, const QString& text = {})
    {
        // Once a cell editor is open and has the focus, keys must reach the editor and not the
        // table. The focus is therefore asked for at each call, and the table is used when no
        // widget has it.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : table();
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &release);
        settle();
    }

    // Sends the command id to the main frame and returns its answer. The tests expect 1 even when
    // the user says No or cancels, so 1 means that the command was taken, not that something
    // changed.
    long menu(unsigned id) { return static_cast<long>(::SendMessage(frameHandle, WM_USER, id, 0)); }
    bool enabled(unsigned id)
    {
        CCmdUI state;
        state.m_nID = id;
        // The code -1 is MFC's request to update a command's state, with the CCmdUI as its extra
        // data. The handlers only set the state; the command itself is not run.
        brisco::fetchManager<veltro::ControllerManager>(PRODUCT, veltro::ControllerManager::MANAGER_ID)
            ->OnCmdMsg(id, -1, &state, nullptr);
        return state.enabled();
    }
    veltro::CommandManager* stack()
    {
        return brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    }

    // Null until SetUp has got past the base fixture, which TearDown has to allow for.
    ListWindows* views = nullptr;
    // Stays in registration order through sorts and moves, so files[i] and grid row i + 1 agree
    // just while the list is in that same order.
    std::vector<IPelna*> files;
};

TEST_F(FileListTest, theListOfAFolderShowsItsFilesWithTheElementAndFileColumns)
{
    ASSERT_TRUE(open(report->getID()));
    ASSERT_NE(pane(), nullptr);
    ASSERT_NE(subject(), nullptr);
    EXPECT_EQ(subject()->getPelnaID(), REPORT_FILE);
    const std::vector<std::string> shown = titles();
    ASSERT_GE(shown.size(), 5u);
    EXPECT_EQ(shown.front(), "元ファイル名");
    // Checked from the end, because the number of element columns between the file name and these
    // three depends on the type's schema.
    EXPECT_EQ(std::vector<std::string>(shown.end() - 3, shown.end()),
              (std::vector<std::string>{"サイズ", "更新日時", "パス"}));
    EXPECT_NE(colOf(TITLE), -1);
    EXPECT_EQ(names(), (std::vector<std::string>{"b.pdf", "c.pdf", "a.pdf"}));
    const long size = colOf("サイズ");
    // Sizes are shown in whole KB, rounded up: 3000 bytes are about 2.9 KB and show as 3, and 10
    // bytes still show as 1.
    EXPECT_EQ(grid().GetTextMatrix(1, size), "3 KB");
    EXPECT_EQ(grid().GetTextMatrix(2, size), "1 KB");
    EXPECT_NE(grid().GetTextMatrix(1, colOf("パス")).find("b.pdf"), std::string::npos);
    EXPECT_EQ(grid().GetTextMatrix(1, colOf(TITLE)), record(files[0]).getData(TITLE));
    // The title row's data carries the folder's id as a long. The value is a variant, so the held
    // type is checked before it is read; get_if gives null for another type.
    const GridValue folder = grid().GetRowData(0);
    ASSERT_TRUE(std::get_if<long>(&folder));
    EXPECT_EQ(*std::get_if<long>(&folder), static_cast<long>(report->getID()));
    char title[256] = {};
    ::GetWindowText(views->frames.front()->GetSafeHwnd(), title, sizeof title);
    EXPECT_NE(std::string(title).find("一覧"), std::string::npos) << title;
    EXPECT_NE(std::string(title).find("REPORT"), std::string::npos) << title;

    // A second list of another folder leaves the first one's folder alone; the same folder opens no second.
    ASSERT_TRUE(open(org->getID()));
    EXPECT_EQ(views->frames.size(), 2u);
    EXPECT_EQ(subject(0)->getTargetID(), report->getID());
    EXPECT_EQ(subject(1)->getTargetID(), org->getID());
    ASSERT_TRUE(open(report->getID()));
    EXPECT_EQ(views->frames.size(), 2u);
}

TEST_F(FileListTest, theListFollowsARegistrationOfItsTypeARemovalAndTheirUndo)
{
    ASSERT_TRUE(open(report->getID()));
    auto* bag = new veltro::CommandParameter({PRODUCT, FILE_REMOVE, 1});
    bag->setTarget(new unsigned(files[1]->getID()));
    ASSERT_TRUE(veltro::processCommandWithParameter(FILE_REMOVE, bag));
    settle();
    EXPECT_EQ(names(), (std::vector<std::string>{"b.pdf", "a.pdf"}));
    EXPECT_EQ(subject()->getFileList().size(), 2u);

    ASSERT_TRUE(registerFile(makeFile("d.pdf"), report->getID()));
    settle();
    EXPECT_EQ(names(), (std::vector<std::string>{"b.pdf", "a.pdf", "d.pdf"}));
    // Row 3 is the new d.pdf. A row added by a registration must get its file columns as well as
    // its name.
    EXPECT_FALSE(grid().GetTextMatrix(3, colOf("サイズ")).empty());
    // A file of another type in the same folder is not listed.
    ASSERT_TRUE(registerVirtual(report->getID()));
    settle();
    EXPECT_EQ(names().size(), 3u);

    // Takes back, in this order, the registration of the other type, that of d.pdf and the
    // removal. c.pdf must return to its old place between b.pdf and a.pdf and not to the end of
    // the list.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(menu(UNDO), 1);
        settle();
    }
    EXPECT_EQ(names(), (std::vector<std::string>{"b.pdf", "c.pdf", "a.pdf"}));
}

// A column and the file names from top to bottom after the first click on its title. The order for
// the second click is this one reversed, which holds because no two of the three files have equal
// values in any tested column.
struct SortCase {
    const char* column;
    std::vector<std::string> ascending;
};

TEST_F(FileListTest, clickingATitleSortsUpThenDownThenBackToTreeOrderForEveryColumn)
{
    // Set before the list is opened. By the bytes given below, 丙 of c.pdf comes first, then 乙 of
    // b.pdf, then 甲 of a.pdf, so the title column is expected in the order c, b, a.
    ASSERT_TRUE(setData(files[0], TITLE, "乙"));
    ASSERT_TRUE(setData(files[1], TITLE, "丙"));
    ASSERT_TRUE(setData(files[2], TITLE, "甲"));
    ASSERT_TRUE(open(report->getID()));
    const std::vector<std::string> treeOrder = {"b.pdf", "c.pdf", "a.pdf"};
    // 乙 E4 B9 99, 丙 E4 B8 99, 甲 E7 94 B2 byte-wise.
    const SortCase cases[] = {
        {"元ファイル名", {"a.pdf", "b.pdf", "c.pdf"}},
        {"サイズ", {"c.pdf", "a.pdf", "b.pdf"}},
        {"更新日時", {"c.pdf", "b.pdf", "a.pdf"}},
        {"パス", {"a.pdf", "b.pdf", "c.pdf"}},
        {TITLE, {"c.pdf", "b.pdf", "a.pdf"}},
    };
    for (const SortCase& sort : cases) {
        const long col = colOf(sort.column);
        ASSERT_NE(col, -1) << sort.column;
        // A click on a title asks first, so the three clicks need three answers. The script is
        // made anew for each column, which lets the count of three below cover that column alone.
        // The third click also brings back tree order, from which the next column starts.
        pelna::ScriptedMessageBox boxes({IDYES, IDYES, IDYES});
        clickTitle(col);
        EXPECT_EQ(names(), sort.ascending) << sort.column;
        EXPECT_EQ(subject()->getSortDirection(), veltro::FileListSubject::ASCENDING);
        clickTitle(col);
        EXPECT_EQ(names(), std::vector<std::string>(sort.ascending.rbegin(), sort.ascending.rend())) << sort.column;
        clickTitle(col);
        EXPECT_EQ(names(), treeOrder) << sort.column;
        ASSERT_EQ(boxes.shown().size(), 3u) << sort.column;
        EXPECT_EQ(boxes.shown().front().text, std::string("項目名「") + sort.column + "」でソートします。よろしいですか？");
    }
    // A No leaves the order as it is.
    pelna::ScriptedMessageBox no({IDNO});
    clickTitle(0);
    EXPECT_EQ(names(), treeOrder);
    EXPECT_EQ(subject()->getSortDirection(), veltro::FileListSubject::NO_SORT);
}

// Enter writes the value typed and goes to the next file, and in the last row, where the cursor
// stays, it writes the value all the same.
TEST_F(FileListTest, typingIntoAnElementCellChangesTheRecordAndUndoRestoresIt)
{
    ASSERT_TRUE(open(report->getID()));
    const long col = colOf(TITLE);
    ASSERT_NE(col, -1);
    const long last = grid().GetRows() - 1;
    ASSERT_EQ(last, static_cast<long>(files.size()));
    // Row 2 has a row below it and the last row has none; these are the two ways Enter can go.
    // files is indexed with row - 1 because the list is unsorted.
    for (const long row : {2L, last}) {
        SCOPED_TRACE(row);
        IPelna* file = files[static_cast<std::size_t>(row - 1)];
        const std::string before = record(file).getData(TITLE);
        clickCell(row, col);
        EXPECT_EQ(grid().GetRow(), row);
        EXPECT_EQ(grid().GetCol(), col);
        key(Qt::Key_X, "x");
        ASSERT_NE(grid().GetEditWindow(), nullptr);
        // The key typed before opens the editor with its own character in it. This replaces that
        // text, so what Enter writes is the full value and not "x".
        grid().SetEditText("地質調査報告書");
        key(Qt::Key_Return);
        EXPECT_EQ(grid().GetEditWindow(), nullptr);
        EXPECT_EQ(record(file).getData(TITLE), "地質調査報告書");
        EXPECT_EQ(grid().GetTextMatrix(row, col), "地質調査報告書");
        // From row 2 the cursor goes to min(3, 3) = 3, and from row 3 it stays at min(4, 3) = 3.
        EXPECT_EQ(grid().GetRow(), std::min(row + 1, last));
        EXPECT_EQ(menu(UNDO), 1);
        settle();
        EXPECT_EQ(record(file).getData(TITLE), before);
        EXPECT_EQ(grid().GetTextMatrix(row, col), before);
    }
}

TEST_F(FileListTest, deleteOnAnElementCellEmptiesItAsAnUndoableEdit)
{
    ASSERT_TRUE(setData(files[0], TITLE, "乙"));
    ASSERT_TRUE(open(report->getID()));
    const long col = colOf(TITLE);
    clickCell(1, col);
    key(Qt::Key_Delete);
    EXPECT_EQ(record(files[0]).getData(TITLE), "");
    EXPECT_EQ(grid().GetTextMatrix(1, col), "");
    // One undo takes back the deletion alone. The value given by command at the start lies one
    // step deeper and must be what comes back, in the record and in the cell.
    EXPECT_EQ(menu(UNDO), 1);
    settle();
    EXPECT_EQ(record(files[0]).getData(TITLE), "乙");
    EXPECT_EQ(grid().GetTextMatrix(1, col), "乙");
}

TEST_F(FileListTest, removingSelectedRowsAsksOnceAndIsOneUndoStep)
{
    ASSERT_TRUE(open(report->getID()));
    // Read before the removal, so that the check afterwards can look the object up by its id
    // without touching files[0].
    const unsigned firstId = files[0]->getID();
    // One row: the question names its file; No removes nothing.
    clickCell(2, 0);
    {
        pelna::ScriptedMessageBox boxes({IDNO});
        EXPECT_EQ(menu(FILE_REMOVE), 1);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown().front().text, "c.pdf のデータを削除します。");
    }
    EXPECT_EQ(names().size(), 3u);

    // Two rows dragged over: one question without names, both removed.
    const QRect first = table()->visualRect(table()->model()->index(0, 0));
    const QRect second = table()->visualRect(table()->model()->index(1, 0));
    // Press on b.pdf, move to c.pdf, release: the drag selects both rows. The removal must then be
    // a single step, since one undo further down has to bring both files back to their places.
    mouse(table()->viewport(), QEvent::MouseButtonPress, first.center());
    mouse(table()->viewport(), QEvent::MouseMove, second.center());
    mouse(table()->viewport(), QEvent::MouseButtonRelease, second.center());
    {
        pelna::ScriptedMessageBox boxes({IDYES});
        EXPECT_EQ(menu(FILE_REMOVE), 1);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown().front().text, "選択した行を削除します。\nよろしいですか？");
    }
    settle();
    EXPECT_EQ(names(), (std::vector<std::string>{"a.pdf"}));
    EXPECT_EQ(object(firstId), nullptr);
    EXPECT_EQ(menu(UNDO), 1);
    settle();
    EXPECT_EQ(names(), (std::vector<std::string>{"b.pdf", "c.pdf", "a.pdf"}));
}

// Delivery names follow the files' places; moving a row renumbers them.
TEST_F(FileListTest, propertiesShowTheTopSelectedFileAndLeaveNoUndoStep)
{
    ASSERT_TRUE(open(report->getID()));
    // Counted after the list is open, so that opening it has no part in the comparison at the end.
    // Showing properties twice must leave the count as it is.
    const auto undoable = stack()->getUndoListCount();
    clickCell(2, 0);
    EXPECT_TRUE(enabled(PROPERTY));
    {
        pelna::ScriptedMessageBox boxes;
        EXPECT_EQ(menu(PROPERTY), 1);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown().front().caption, "プロパティ");
        // A position of 0 means that the text begins with the name line. The size is given here in
        // exact bytes, 10, where the list column shows 1 KB.
        EXPECT_EQ(boxes.shown().front().text.find("名前: c.pdf\n"), 0u) << boxes.shown().front().text;
        EXPECT_NE(boxes.shown().front().text.find("サイズ: 10 バイト"), std::string::npos);
    }
    // Gone from the disk: the desktop's answer says so, the list stays as it was.
    const std::string path = dynamic_cast<brisco::PelnaRealFile&>(files[1]->getRole(brisco::ROLE_REALFILE)).getPath();
    // Deletes the file from the disk but not its registration. The command then has to answer with
    // a message, while the row stays in the list.
    std::filesystem::remove(path);
    {
        pelna::ScriptedMessageBox boxes;
        EXPECT_EQ(menu(PROPERTY), 1);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown().front().text, "ファイル " + path + " が見つかりません。");
    }
    EXPECT_EQ(names(), (std::vector<std::string>{"b.pdf", "c.pdf", "a.pdf"}));
    EXPECT_EQ(stack()->getUndoListCount(), undoable);
}

TEST_F(FileListTest, pointingTheTopSelectedRowAtAnotherFileIsOneUndoStepAndRefusesALinkedFile)
{
    ASSERT_TRUE(open(report->getID()));
    auto pathOf = [](IPelna* file) {
        return dynamic_cast<brisco::PelnaRealFile&>(file->getRole(brisco::ROLE_REALFILE)).getPath();
    };
    const std::string before = pathOf(files[1]);
    const std::string elsewhere = makeFile("moved/c2.pdf");
    // One round with the dialog: the path picked, the button pressed, the path c.pdf's object must
    // have afterwards, and the texts of the message boxes expected on the way.
    struct Choice {
        std::string path;
        int answer;
        std::string changedTo;
        std::vector<std::string> boxes;
    };
    // Cancel changes nothing, the path it already has changes nothing and raises no message, and
    // the path of b.pdf is refused because another object holds it. Just the last round may write,
    // so the undo count after all four must have grown by exactly one.
    const std::vector<Choice> choices = {
        {elsewhere, IDCANCEL, before, {}},
        {before, IDOK, before, {}},
        {pathOf(files[0]), IDOK, before, {"既に同じファイルが登録されています。" + pathOf(files[0])}},
        {elsewhere, IDOK, elsewhere, {}},
    };
    // The dialog offers the extensions the folder accepts, under the file type's name.
    veltro::FileListLinkRefController controller(PRODUCT);
    EXPECT_EQ(controller.getFilterString(files[1]), "報告書ファイル(*.PDF)|*.PDF|");
    clickCell(2, 0);
    EXPECT_TRUE(enabled(LINK_REFERENCE));
    const auto undoable = stack()->getUndoListCount();
    for (const Choice& c : choices) {
        std::string offered;
        // Runs in place of the user when the dialog comes up. The path is put in even for the
        // cancelled round, so that round shows that a chosen path is dropped on Cancel. The title
        // is copied into a string because the dialog is gone when it is compared.
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
            auto& dialog = static_cast<CFileDialog&>(shown);
            offered = dialog.m_ofn.lpstrTitle ? dialog.m_ofn.lpstrTitle : "";
            dialog.selectPath(c.path.c_str());
            shown.EndDialog(c.answer);
        });
        pelna::ScriptedMessageBox boxes;
        EXPECT_EQ(menu(LINK_REFERENCE), 1) << c.path;
        settle();
        EXPECT_EQ(offered, "リンク先の参照");
        EXPECT_EQ(pathOf(files[1]), c.changedTo) << c.path;
        std::vector<std::string> texts;
        for (const auto& box : boxes.shown())
            texts.push_back(box.text);
        EXPECT_EQ(texts, c.boxes) << c.path;
    }
    EXPECT_EQ(stack()->getUndoListCount(), undoable + 1);
    EXPECT_EQ(menu(UNDO), 1);
    settle();
    EXPECT_EQ(pathOf(files[1]), before);
}

// A view that follows the file list's selection: the rows the change manager passes on.
class SelectionFollower : public fwtest::RecordingSubject {
public:
    explicit SelectionFollower(std::vector<unsigned>* rows) : RecordingSubject({32780}, &m_ids), m_rows(rows) {}

protected:
    bool ObserverUpdate(veltro::CommandParameter* bag) override
    {
        // A call without a target is recorded as 0 instead of being skipped, so an unexpected
        // notice makes the comparison in the test fail. The base class still gets the call.
        const unsigned* target = veltro::getFirstParameter<unsigned>(bag, "Target");
        m_rows->push_back(target ? *target : 0);
        return RecordingSubject::ObserverUpdate(bag);
    }

private:
    std::vector<unsigned> m_ids;
    // Belongs to the test and must outlive the follower's time with the change manager.
    std::vector<unsigned>* m_rows;
};

TEST_F(FileListTest, selectingARowTellsTheOtherViewsOnceAndLeavesNoUndoStep)
{
    ASSERT_TRUE(open(report->getID()));
    auto* changes = brisco::fetchManager<veltro::ChangeManager>(PRODUCT, veltro::ChangeManager::MANAGER_ID);
    std::vector<unsigned> rows;
    auto* follower = new SelectionFollower(&rows);
    ASSERT_TRUE(changes->appendSubject(follower));
    const auto undoable = stack()->getUndoListCount();
    clickCell(2, 0);
    clickCell(2, colOf(TITLE));
    clickCell(3, 0);
    // Three clicks but two notices: the second click goes to another column of row 2, so the
    // selected file is the same and nothing is passed on.
    EXPECT_EQ(rows, (std::vector<unsigned>{files[1]->getID(), files[2]->getID()}));
    EXPECT_EQ(stack()->getUndoListCount(), undoable);
    EXPECT_TRUE(enabled(32780));
    // The follower writes into the local vector rows, so it has to be off the change manager
    // before the test returns.
    changes->removeSubject(follower);
}

// Three files with the delivery names REPORT01 to REPORT03. The environment variable is set before
// the base SetUp and taken away after the base TearDown, so it holds for as long as the fixture
// exists.
class FileListMoveTest : public FileListTest {
protected:
    void SetUp() override
    {
        ::setenv("FIXTURE_POSITION_NAMES", "1", 1);
        FileListTest::SetUp();
        if (HasFatalFailure())
            return;
        for (std::size_t i = 0; i < files.size(); ++i)
            ASSERT_TRUE(setData(files[i], "報告書ファイル名", "REPORT0" + std::to_string(i + 1) + ".PDF"));
    }
    void TearDown() override
    {
        // The base goes first, still under the variable. Unsetting it afterwards keeps it from
        // leaking into later tests of the same process.
        FileListTest::TearDown();
        ::unsetenv("FIXTURE_POSITION_NAMES");
    }

    // Lists the names in the order of files (b, c, a), not in list order. After a move the result
    // therefore tells which number each file got, and it has to be read together with names().
    std::vector<std::string> deliveryNames()
    {
        std::vector<std::string> found;
        for (IPelna* file : files)
            found.push_back(record(file).getData("報告書ファイル名"));
        return found;
    }
};

TEST_F(FileListMoveTest, movingARowUpOrDownRenumbersTheDeliveryNamesAsOneUndoStep)
{
    ASSERT_TRUE(open(report->getID()));
    const std::vector<std::string> numbered = {"REPORT01.PDF", "REPORT02.PDF", "REPORT03.PDF"};
    ASSERT_EQ(deliveryNames(), numbered);
    // c.pdf (row 2) up over b.pdf.
    clickCell(2, 0);
    EXPECT_EQ(menu(32804), 1);
    settle();
    EXPECT_EQ(names(), (std::vector<std::string>{"c.pdf", "b.pdf", "a.pdf"}));
    // The list is now c, b, a, so c.pdf has number 1, b.pdf 2 and a.pdf 3. In the order of files,
    // b, c, a, that reads 02, 01, 03.
    EXPECT_EQ(deliveryNames(), (std::vector<std::string>{"REPORT02.PDF", "REPORT01.PDF", "REPORT03.PDF"}));
    // The selection goes with the moved file to row 1 and does not stay on row 2, so pressing the
    // button again would act on the same file.
    EXPECT_TRUE(grid().GetIsSelected(1));
    EXPECT_FALSE(grid().GetIsSelected(2));
    // b.pdf, now row 2, down behind a.pdf: the last place.
    clickCell(2, 0);
    EXPECT_EQ(menu(32805), 1);
    settle();
    EXPECT_EQ(names(), (std::vector<std::string>{"c.pdf", "a.pdf", "b.pdf"}));
    // List order c, a, b gives c.pdf 1, a.pdf 2 and b.pdf 3, which reads 03, 01, 02 in the order
    // of files.
    EXPECT_EQ(deliveryNames(), (std::vector<std::string>{"REPORT03.PDF", "REPORT01.PDF", "REPORT02.PDF"}));

    EXPECT_EQ(menu(UNDO), 1);
    settle();
    EXPECT_EQ(names(), (std::vector<std::string>{"c.pdf", "b.pdf", "a.pdf"}));
    EXPECT_EQ(deliveryNames(), (std::vector<std::string>{"REPORT02.PDF", "REPORT01.PDF", "REPORT03.PDF"}));
    EXPECT_EQ(menu(UNDO), 1);
    settle();
    EXPECT_EQ(names(), (std::vector<std::string>{"b.pdf", "c.pdf", "a.pdf"}));
    EXPECT_EQ(deliveryNames(), numbered);
}

// The report folder's files and its sub-folder ORG in tree order.
std::vector<std::string> filesAndFoldersOf(IPelna* folder)
{
    std::vector<std::string> found;
    for (brisco::TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
        IPelna* object = child->getReference();
        // Looks at direct children alone. Nodes without an object and schema objects are passed
        // over, and of the rest just files on disk and the ORG folder count, the folder under a
        // fixed name so that the expected orders are easy to write.
        if (object && !object->hasRole(brisco::ROLE_SCHEMA) &&
            (object->hasRole(brisco::ROLE_REALFILE) || object->getType().pelnaID == ORG_FOLDER))
            found.push_back(object->getType().pelnaID == ORG_FOLDER ? "ORG" : object->getName());
    }
    return found;
}

// A file behind the folder's sub-folder (as a file dropped on its folder stands in some kinds): a
// row moved down over a row goes right behind that row, before what follows it in the folder.
TEST_F(FileListMoveTest, aRowMovedDownGoesRightBehindTheRowItPassesWhereASubFolderStandsBetween)
{
    auto* bag = new veltro::CommandParameter({PRODUCT, frameworkids::FILE_MOVE, 1});
    bag->setTarget(new unsigned(files[2]->getID()));
    // With an object id of 0 the file goes behind the last child. The assertion on the start order
    // below makes sure that ORG really stands between c.pdf and a.pdf, since without that the
    // cases would prove nothing.
    bag->setParameter("ObjectID", new unsigned(0), nullptr);
    ASSERT_TRUE(veltro::processCommandWithParameter(frameworkids::FILE_MOVE, bag));
    const std::vector<std::string> start = {"b.pdf", "c.pdf", "ORG", "a.pdf"};
    ASSERT_EQ(filesAndFoldersOf(report), start);
    ASSERT_TRUE(open(report->getID()));
    ASSERT_EQ(names(), (std::vector<std::string>{"b.pdf", "c.pdf", "a.pdf"}));

    struct Case {
        long row;
        std::vector<std::string> listed;
        std::vector<std::string> tree;
    };
    // Row 2 is c.pdf: it passes a.pdf and lands behind it, on the far side of ORG. Row 1 is b.pdf:
    // it passes c.pdf and must stay before ORG. Placing it in front of the next listed row, a.pdf,
    // would give the same list but put it behind ORG in the tree, which is why the tree is
    // compared as well.
    const Case cases[] = {
        {2, {"b.pdf", "a.pdf", "c.pdf"}, {"b.pdf", "ORG", "a.pdf", "c.pdf"}},
        {1, {"c.pdf", "b.pdf", "a.pdf"}, {"c.pdf", "b.pdf", "ORG", "a.pdf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        clickCell(c.row, 0);
        EXPECT_EQ(menu(32805), 1);
        settle();
        EXPECT_EQ(names(), c.listed);
        EXPECT_EQ(filesAndFoldersOf(report), c.tree);
        // Brings back the start order, from which the next case is counted.
        EXPECT_EQ(menu(UNDO), 1);
        settle();
        EXPECT_EQ(names(), (std::vector<std::string>{"b.pdf", "c.pdf", "a.pdf"}));
        EXPECT_EQ(filesAndFoldersOf(report), start);
    }
}

TEST_F(FileListMoveTest, theMoveButtonsFollowTheSelectionAndTheSortAndASortedOrderGoesToTheTree)
{
    ASSERT_TRUE(open(report->getID()));
    auto* controllers = brisco::fetchManager<veltro::ControllerManager>(PRODUCT, veltro::ControllerManager::MANAGER_ID);
    auto enabled = [controllers](unsigned id) {
        CCmdUI state;
        state.m_nID = id;
        controllers->OnCmdMsg(id, -1, &state, nullptr);
        return state.enabled() != FALSE;
    };
    // The first row has nowhere to go up and the last, below, nowhere to go down. The command that
    // writes a sorted order to the tree is off as long as nothing is sorted.
    clickCell(1, 0);
    EXPECT_FALSE(enabled(32804));
    EXPECT_TRUE(enabled(32805));
    EXPECT_FALSE(enabled(32802));
    clickCell(3, 0);
    EXPECT_TRUE(enabled(32804));
    EXPECT_FALSE(enabled(32805));

    // Sorted by name: no moves, but the order may go to the tree, which renumbers and cannot be undone.
    const long undoable = static_cast<long>(stack()->getUndoListCount());
    {
        pelna::ScriptedMessageBox boxes({IDYES});
        clickTitle(0);
    }
    EXPECT_EQ(names(), (std::vector<std::string>{"a.pdf", "b.pdf", "c.pdf"}));
    // The middle row could move both ways in tree order, so both buttons being off here comes from
    // the sort and not from the row's place.
    clickCell(2, 0);
    EXPECT_FALSE(enabled(32804));
    EXPECT_FALSE(enabled(32805));
    EXPECT_TRUE(enabled(32802));
    EXPECT_EQ(menu(32802), 1);
    settle();
    // The tree now holds a, b, c, so a.pdf has number 1, b.pdf 2 and c.pdf 3; in the order of
    // files that is 02, 03, 01. The sort is dropped afterwards because the tree itself has this
    // order.
    EXPECT_EQ(deliveryNames(), (std::vector<std::string>{"REPORT02.PDF", "REPORT03.PDF", "REPORT01.PDF"}));
    EXPECT_EQ(subject()->getSortDirection(), veltro::FileListSubject::NO_SORT);
    EXPECT_EQ(static_cast<long>(stack()->getUndoListCount()), undoable);
}

// Lets the staged masters take up to `limit` report files.
void raiseReportLimit(const std::filesystem::path& user, unsigned limit)
{
    const std::filesystem::path structure = user / "schema/REPORT/STRUCT.XML";
    std::ifstream in(structure, std::ios::binary);
    std::ostringstream text;
    // The whole text is read and the input closed before the same path is opened for writing,
    // because opening it for output empties the file. Binary mode on both sides leaves line ends
    // and encoding as they were.
    text << in.rdbuf();
    in.close();
    // The search text takes in the tag, so another 3 in the file is not hit, and it matches while
    // the limit in the masters is 3. Both texts stop before the closing bracket of the end tag,
    // which stays in the file and completes the new one.
    std::ofstream(structure, std::ios::binary) << pelnatest::replaced(
        text.str(), "<registMax>3</registMax", "<registMax>" + std::to_string(limit) + "</registMax");
}

// Six report files: the attribute data of one copied into the five others.
class FileListAttrTest : public FileListTest {
protected:
    // The masters as they come allow three report files, all used up by the base fixture. Without
    // the higher limit the registration of d.pdf in SetUp would be refused.
    void editMasters(const std::filesystem::path& user) override
    {
        raiseReportLimit(user, 9);
    }
    void SetUp() override
    {
        FileListTest::SetUp();
        if (HasFatalFailure())
            return;
        for (const char* name : {"d.pdf", "e.pdf", "f.pdf"}) {
            ASSERT_TRUE(registerFile(makeFile(name), report->getID()));
            files.push_back(lastRegistered(REPORT_FILE));
        }
    }

    // Reads an element that may hold several values. One without data comes back as a list with a
    // single empty string, not as an empty list, which is what the check after the undo compares
    // with.
    std::list<std::string> spare(IPelna* file)
    {
        std::list<std::string> values;
        record(file).getData("予備", values);
        return values;
    }
};

TEST_F(FileListAttrTest, theTickedDataOfOneFileArePastedIntoFiveOthersAsOneUndoStep)
{
    ASSERT_TRUE(open(report->getID()));
    ASSERT_EQ(names().size(), 6u);
    // Three kinds of data: the title and the list of spare values are to be copied, the subtitle
    // is to be left out by unticking it. The other files get a subtitle of their own, so an
    // unwanted overwrite can be seen.
    ASSERT_TRUE(record(files[0]).setData(TITLE, "共通の題"));
    ASSERT_TRUE(record(files[0]).setData("報告書副題", "写さない副題"));
    ASSERT_TRUE(record(files[0]).setData("予備", std::list<std::string>{"一", "二"}));
    for (std::size_t i = 1; i < files.size(); ++i)
        ASSERT_TRUE(record(files[i]).setData("報告書副題", "元の副題"));

    // Questions about the focus are answered with the grid's handle. It is captured by value, so
    // the function does not reach back into the fixture.
    pelna::setFocusQuery([handle = grid().m_hWnd] { return handle; });
    clickCell(1, 0);
    std::vector<std::string> listed;
    // Both flags start with the value the test does not expect. If the dialog never came up, the
    // checks after it would fail instead of passing unnoticed.
    bool allAfterUntick = true;
    bool okAfterUntickAll = true;
    {
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
            auto* list = dynamic_cast<CListCtrl*>(shown.GetDlgItem(veltro::FileListAttrCopyDlg::IDC_ELEMENTS));
            auto* all = dynamic_cast<CButton*>(shown.GetDlgItem(veltro::FileListAttrCopyDlg::IDC_COPY_ALL));
            for (int row = 0; row < list->GetItemCount(); ++row)
                listed.push_back(list->GetItemText(row, 0).GetString());
            for (int row = 0; row < list->GetItemCount(); ++row)
                list->SetCheck(row, FALSE);
            okAfterUntickAll = shown.GetDlgItem(IDOK)->IsWindowEnabled() != FALSE;
            all->SetCheck(BST_CHECKED);
            // Setting a check by code sends no click notice, as in Win32, so the dialog would not
            // react to the box. The notice is sent by hand to make it tick all the rows; after
            // that, unticking the subtitle must clear the box again.
            shown.SendMessage(WM_COMMAND, MAKEWPARAM(veltro::FileListAttrCopyDlg::IDC_COPY_ALL, BN_CLICKED),
                              reinterpret_cast<LPARAM>(all->GetSafeHwnd()));
            for (int row = 0; row < list->GetItemCount(); ++row)
                if (std::string(list->GetItemText(row, 0).GetString()) == "報告書副題")
                    list->SetCheck(row, FALSE);
            allAfterUntick = all->GetCheck() == BST_CHECKED;
            shown.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        EXPECT_EQ(menu(32796), 1);
    }
    // Elements without direct input (the file path, the delivery name) are not offered.
    EXPECT_NE(std::find(listed.begin(), listed.end(), TITLE), listed.end());
    EXPECT_EQ(std::find(listed.begin(), listed.end(), "filepath"), listed.end());
    EXPECT_EQ(std::find(listed.begin(), listed.end(), "報告書ファイル名"), listed.end());
    EXPECT_FALSE(okAfterUntickAll);
    EXPECT_FALSE(allAfterUntick);
    ASSERT_FALSE(subject()->getCopyData().empty());

    // The five others selected by dragging over them; one question, one undo step.
    const QRect from = table()->visualRect(table()->model()->index(1, 0));
    const QRect to = table()->visualRect(table()->model()->index(5, 0));
    // Dragged from model row 1 to row 5, that is files[1] to files[5]. The file copied from, in
    // row 0, stays out of the selection.
    mouse(table()->viewport(), QEvent::MouseButtonPress, from.center());
    mouse(table()->viewport(), QEvent::MouseMove, to.center());
    mouse(table()->viewport(), QEvent::MouseButtonRelease, to.center());
    veltro::CommandManager* stack =
        brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    const unsigned before = stack->getUndoListCount();
    {
        pelna::ScriptedMessageBox boxes({IDYES});
        EXPECT_EQ(menu(32797), 1);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown().front().text, "既に入力されている項目は上書きされます。よろしいですか？");
    }
    settle();
    // Five files with two elements each are written, yet the command stack may grow by one step.
    EXPECT_EQ(stack->getUndoListCount(), before + 1);
    std::list<std::string> steps;
    stack->getUndoList(steps);
    EXPECT_EQ(steps.front(), "貼り付け");
    for (std::size_t i = 1; i < files.size(); ++i) {
        EXPECT_EQ(record(files[i]).getData(TITLE), "共通の題") << i;
        EXPECT_EQ(record(files[i]).getData("報告書副題"), "元の副題") << i;
        EXPECT_EQ(spare(files[i]), (std::list<std::string>{"一", "二"})) << i;
    }
    EXPECT_EQ(menu(UNDO), 1);
    for (std::size_t i = 1; i < files.size(); ++i) {
        EXPECT_EQ(record(files[i]).getData(TITLE), "") << i;
        EXPECT_EQ(spare(files[i]), (std::list<std::string>{""})) << i;
    }

    // No is an answer too: nothing is written.
    {
        pelna::ScriptedMessageBox boxes({IDNO});
        EXPECT_EQ(menu(32797), 1);
    }
    // The undo above brought the count back to its value before the paste, so the same number here
    // means that answering No added no step.
    EXPECT_EQ(stack->getUndoListCount(), before);
    EXPECT_EQ(record(files[1]).getData(TITLE), "");
}

// Eleven report files whose subtitle is their serial number, one character long.
class FileListRenumberTest : public FileListTest {
protected:
    void editMasters(const std::filesystem::path& user) override
    {
        // These two fields turn the subtitle into the serial number element and limit it to one
        // character. The limit is what makes 10 the first number that does not fit.
        setSchemaField(user, "報告書副題", "スペシャル", "12");
        setSchemaField(user, "報告書副題", "データ長", "1");
        raiseReportLimit(user, 20);
    }
    void SetUp() override
    {
        FileListTest::SetUp();
        if (HasFatalFailure())
            return;
        for (int i = 4; i <= 11; ++i) {
            ASSERT_TRUE(registerFile(makeFile("r" + std::to_string(i) + ".pdf"), report->getID()));
            files.push_back(lastRegistered(REPORT_FILE));
        }
        // A filler that fits the one-character limit and is no number, so a record passed over by
        // the renumbering can be told from one that was written.
        for (IPelna* file : files)
            ASSERT_TRUE(record(file).setData("報告書副題", "x"));
    }
    std::vector<std::string> serials()
    {
        std::vector<std::string> found;
        for (IPelna* file : files)
            found.push_back(record(file).getData("報告書副題"));
        return found;
    }
};

TEST_F(FileListRenumberTest, theListedRecordsAreNumberedInListOrderUntilANumberNoLongerFitsAsOneUndoStep)
{
    ASSERT_TRUE(open(report->getID()));
    ASSERT_EQ(names().size(), 11u);
    pelna::setFocusQuery([handle = grid().m_hWnd] { return handle; });
    clickCell(1, 0);
    EXPECT_TRUE(enabled(32819));
    veltro::CommandManager* stack =
        brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    const unsigned before = stack->getUndoListCount();
    // Drops what was reported while the files were registered, so the count of one below covers
    // the renumbering alone.
    seenItems.clear();
    EXPECT_EQ(menu(32819), 1);
    // The first nine files take the one-digit numbers. The tenth would need two characters, so the
    // run stops there: the last two keep their "x", one message names 10 as the limit, and the
    // numbers already written stay.
    const std::vector<std::string> numbered{"1", "2", "3", "4", "5", "6", "7", "8", "9", "x", "x"};
    EXPECT_EQ(serials(), numbered);
    ASSERT_EQ(seenItems.size(), 1u);
    EXPECT_EQ(seenItems[0].kind, 1u);
    EXPECT_EQ(seenItems[0].title, "リナンバー");
    EXPECT_EQ(seenItems[0].content, "10以上はリナンバリングできません。");
    EXPECT_EQ(stack->getUndoListCount(), before + 1);
    std::list<std::string> steps;
    stack->getUndoList(steps);
    EXPECT_EQ(steps.front(), "リナンバー");
    EXPECT_EQ(menu(UNDO), 1);
    EXPECT_EQ(serials(), std::vector<std::string>(11, "x"));
    EXPECT_TRUE(stack->redo());
    EXPECT_EQ(serials(), numbered);
}

// Without a serial-number element the button stays disabled.
TEST_F(FileListTest, theRenumberButtonIsDisabledForATypeWithoutASerialNumber)
{
    ASSERT_TRUE(open(report->getID()));
    pelna::setFocusQuery([handle = grid().m_hWnd] { return handle; });
    // The same focus and selection under which the button is enabled in the test before, so the
    // type's missing serial number is what turns it off here.
    clickCell(1, 0);
    EXPECT_FALSE(enabled(32819));
}

// Six files whose delivery names may be given by a pattern.
class FileListRenameTest : public FileListAttrTest {
protected:
    void editMasters(const std::filesystem::path& user) override
    {
        // The base version is called first because its SetUp still registers six files and needs
        // the raised limit.
        FileListAttrTest::editMasters(user);
        addSpecialCode(user, "報告書ファイル名", 1, 17);
    }
};

TEST_F(FileListRenameTest, fiveSelectedFilesTakeTheirNewDeliveryNamesAsOneUndoStep)
{
    ASSERT_TRUE(open(report->getID()));
    pelna::setFocusQuery([handle = grid().m_hWnd] { return handle; });
    clickCell(1, 0);
    EXPECT_TRUE(enabled(32814));
    for (std::size_t i = 0; i < files.size(); ++i)
        ASSERT_TRUE(record(files[i]).setData("報告書ファイル名", "REPORT0" + std::to_string(i + 1) + ".PDF"));
    std::vector<std::string> before;
    for (IPelna* file : files)
        before.push_back(record(file).getData("報告書ファイル名"));
    // Selects model rows 1 to 5. The first file was clicked before, but the new drag replaces that
    // selection, so its name must stay as it was.
    const QRect from = table()->visualRect(table()->model()->index(1, 0));
    const QRect to = table()->visualRect(table()->model()->index(5, 0));
    mouse(table()->viewport(), QEvent::MouseButtonPress, from.center());
    mouse(table()->viewport(), QEvent::MouseMove, to.center());
    mouse(table()->viewport(), QEvent::MouseButtonRelease, to.center());
    veltro::CommandManager* commands =
        brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    const unsigned steps = commands->getUndoListCount();
    {
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
            // A fixed part of RPT, three digits and a start of 001 give RPT001, RPT002 and so on;
            // the extension is kept from the old names.
            shown.SetDlgItemText(veltro::FileRenameDlg::FIXED_EDIT, "RPT");
            shown.SetDlgItemText(veltro::FileRenameDlg::DIGITS_EDIT, "3");
            shown.SetDlgItemText(veltro::FileRenameDlg::START_EDIT, "001");
            shown.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        EXPECT_EQ(menu(32814), 1);
    }
    EXPECT_EQ(commands->getUndoListCount(), steps + 1);
    std::list<std::string> names;
    commands->getUndoList(names);
    EXPECT_EQ(names.front(), "リネーム");
    EXPECT_EQ(record(files[0]).getData("報告書ファイル名"), before[0]) << "not selected";
    // Counting starts at the first selected file and not at the top of the list: files[1] gets
    // RPT001.PDF and files[5] gets RPT005.PDF.
    for (std::size_t i = 1; i < files.size(); ++i)
        EXPECT_EQ(record(files[i]).getData("報告書ファイル名"), "RPT00" + std::to_string(i) + ".PDF") << i;
    EXPECT_EQ(menu(UNDO), 1);
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(record(files[i]).getData("報告書ファイル名"), before[i]) << i;
}

TEST_F(FileListAttrTest, theRenameByPatternIsDisabledForATypeThatDoesNotOfferIt)
{
    ASSERT_TRUE(open(report->getID()));
    pelna::setFocusQuery([handle = grid().m_hWnd] { return handle; });
    // Focus and selection are as in the rename test, and the masters here differ from that
    // fixture's by the special code on the delivery name alone, so its absence accounts for the
    // disabled command.
    clickCell(1, 0);
    EXPECT_FALSE(enabled(32814));
}

}  // namespace
