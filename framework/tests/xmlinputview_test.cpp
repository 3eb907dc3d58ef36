// The XML input view over the registration fixture's REPORT folder: opened by
// command 24781 for a report file, it shows one row per input item of every
// report record, and edits of its cells go to the main window as commands.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTableWidget>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/controller.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/resourcemanager.h"
#include "framework/tests/settle.h"
#include "framework/tests/testids.h"
#include "framework/xmlinput/xmlinputnaviobserver.h"
#include "framework/xmlinput/xmlinputobserver.h"
#include "framework/xmlinput/xmlinputsubject.h"
#include "framework/xmlinput/xmlinputview.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/cgrid.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/message.h"
#include "platform/win/window.h"
#include "elementdialogs.h"
#include "framework/xmlinput/commentdlg.h"
#include "framework/xmlinput/schemainfomationdlg.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/win/scriptedmessagebox.h"
#include "registrationfixture.h"

namespace {

using namespace regtest;
using brisco::IPelna;

constexpr unsigned XML_INPUT = 24781;
using frameworktest::INPUT_RULE;
using frameworktest::XML_UPDATE;
using frameworktest::UNDO;
// TITLE and SUBTITLE are the first two entries of REPORT_ROWS, so their rows are neighbours. Tests
// that select the rows `first` to `first + 1` depend on that.
const char* const TITLE = "報告書名";
const char* const SUBTITLE = "報告書副題";
using frameworktest::FILE_NAME;
// The input items of the management file's record and of a report file's, in document order.
const std::vector<std::string> FOLDER_ROWS = {"報告書フォルダ名", "報告書オリジナルファイルフォルダ名", "適用要領基準",
                                              "ソフトウェア名", "バージョン情報", "ソフトウェアメーカ名", "ソフトメーカ用TAG"};
// The order matters: the first entry is the row on which a record's block begins, and the last one
// is the repeated element that gives a record more rows when it holds more values.
const std::vector<std::string> REPORT_ROWS = {"報告書名", "報告書副題", "報告書ファイル名", "報告書ファイル日本語名",
                                              "報告書ファイル作成ソフトウェア名", "受注者説明文", "予備"};

// Records every request that reaches the main window and passes it on to its
// controller; the input-rule query of an element listed in `forms` it answers
// itself, with that form and a choice list of two entries.
class RequestLog : public veltro::Controller {
public:
    // Both pointers are borrowed from the test fixture. The test can therefore clear the log or
    // add a form after the controller has been handed to the manager.
    RequestLog(std::vector<unsigned>* seen, std::map<std::string, int>* forms)
        : Controller(PRODUCT), m_seen(seen), m_forms(forms) {}

    // Returns 0 to let a request go on and 1 once it has answered it. The id is logged before
    // either decision, so the log also holds the input-rule queries that are answered here.
    int OnCommand(unsigned id, void* extra) override
    {
        m_seen->push_back(id);
        if (id != INPUT_RULE)
            return 0;
        // The cast comes after the id check because `extra` is taken to be a parameter bag for the
        // input-rule query alone; other requests are never looked into.
        auto* bag = static_cast<veltro::CommandParameter*>(extra);
        const std::string* name = veltro::getFirstParameter<std::string>(bag, "ElementName");
        // A query without an element name gets the end iterator, so it leaves by the same path as
        // an element that is not listed in the forms.
        auto form = name ? m_forms->find(*name) : m_forms->end();
        if (form == m_forms->end())
            return 0;
        bag->setParameter("InputRuleForm", new int(form->second), nullptr);
        // Forms 1 and 3 also get a choice list; another form gets just its number. Values and
        // display texts go in as two runs under repeated keys and are paired by position: A with
        // 甲種, B with 乙種.
        if (form->second == 1 || form->second == 3) {
            for (const char* value : {"A", "B"})
                bag->setParameter("InputRule", new std::string(value), nullptr);
            for (const char* text : {"甲種", "乙種"})
                bag->setParameter("InputRuleDisp", new std::string(text), nullptr);
        }
        return 1;
    }
    int OnUpdateCmdUI(CCmdUI*) override { return 0; }

private:
    std::vector<unsigned>* m_seen;
    std::map<std::string, int>* m_forms;
};

// The edition's window manager as far as the XML input view goes: each view in
// a frame of its own, once per key.
class ViewWindows : public FixtureWindowManager {
public:
    using FixtureWindowManager::FixtureWindowManager;

    // Creates a window for type 3 with an observer alone, and asks isCreateWindow() first, which
    // is what keeps a second opening for the same key from making a second frame. Returns null
    // when nothing was created.
    CWnd* showWnd(unsigned type, veltro::Observer* observer, unsigned id) override
    {
        if (type != 3 || !observer || !isCreateWindow({type, nullptr, observer, id}))
            return nullptr;
        CCreateContext context;
        // The frame creates the view itself, from the class named in this context, while Create()
        // runs. The context therefore has to be filled in before that call and can be a local.
        context.m_pNewViewClass = &veltro::XMLInputView::classXMLInputView;
        auto* frame = new CFrameWnd;
        if (!frame->Create(nullptr, "XML入力", WS_OVERLAPPEDWINDOW, RECT{0, 0, 900, height}, nullptr, nullptr, 0,
                           &context)) {
            // A frame whose creation failed has not been put in `frames`, so TearDown would not
            // reach it; it is deleted on the spot.
            delete frame;
            return nullptr;
        }
        // AFX_IDW_PANE_FIRST is the child id under which MFC places a frame's main view, so this
        // finds the view that Create() has just made.
        auto* view = dynamic_cast<veltro::XMLInputView*>(frame->GetDlgItem(AFX_IDW_PANE_FIRST));
        frame->SetActiveView(view);
        frame->ShowWindow(SW_SHOW);
        // The frame is not opened through a document template, which would normally trigger the
        // initial update, so it is called by hand. The layout is recalculated afterwards.
        view->OnInitialUpdate();
        frame->RecalcLayout();
        // From here on the window list knows the view; subject() in the fixture finds its observer
        // through this entry and its type 3.
        getWndList().push_back({type, frame, observer, id});
        // The observer's target is the view inside the frame, not the frame that this method
        // returns.
        observer->setTargetWindow(view);
        frames.push_back(frame);
        return frame;
    }

    // The frames created here, oldest first. TearDown destroys and deletes them, and the fixture's
    // view() looks at the last one.
    std::vector<CFrameWnd*> frames;
    // Read when a frame is created, so a test has to set it before it opens the view. Two tests
    // lower it to 200 so that the grid has rows it does not fill at first.
    int height = 480;
};

// Registers three report files and installs the window manager, the request log and the record
// navigator. A test then calls open() and works from view() to the grid, the Qt table behind it or
// the subject, and checks the stored values through record().
class XMLInputViewTest : public RegistrationFixture {
protected:
    // The environment variable is set ahead of the base SetUp so that the base already runs with
    // it; TearDown removes it after the base has been torn down.
    void SetUp() override
    {
        ::setenv("FIXTURE_SEQUENCE", "1", 1);
        RegistrationFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function only. Without this check
        // the code below would go on with a half-built fixture.
        if (HasFatalFailure())
            return;
        views = new ViewWindows({PRODUCT, ViewWindows::MANAGER_ID});
        // The same object is entered in the core's manager table, where code looks it up by key,
        // and in the inherited `windows` pointer, so both ways lead to the manager that can create
        // the view.
        brisco::CoreMain::appendManager({PRODUCT, ViewWindows::MANAGER_ID}, views);
        windows = views;
        // lastRegistered() is asked right after each registration, while the new file is still the
        // latest. files[0] to files[2] thus stand for a.pdf, b.pdf and c.pdf, and as records they
        // have the numbers 2 to 4, after the folder's management file.
        for (const char* name : {"a.pdf", "b.pdf", "c.pdf"}) {
            ASSERT_TRUE(registerFile(makeFile(name), report->getID()));
            files.push_back(lastRegistered(REPORT_FILE));
        }
        // The log collects from here on, including what opening the view causes. Tests that look
        // at particular requests clear it just before the step they examine.
        brisco::fetchManager<veltro::ControllerManager>(PRODUCT, veltro::ControllerManager::MANAGER_ID)
            ->appendController(new RequestLog(&requests, &forms));
        // The record navigator, as the framework registers it when it starts.
        brisco::fetchManager<veltro::ResourceManager>(PRODUCT, veltro::ResourceManager::MANAGER_ID)
            ->setToolBar(3, 103, veltro::frameworkModule());
        stack = brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    }

    void TearDown() override
    {
        // `views` is still null when SetUp stopped early, and the loop then runs over an empty
        // vector. Otherwise the conditional yields a copy of the list, so destroying frames cannot
        // disturb the iteration.
        for (CFrameWnd* frame : views ? views->frames : std::vector<CFrameWnd*>{}) {
            frame->DestroyWindow();
            delete frame;
        }
        if (views)
            views->frames.clear();
        // Pending work is settled after the frames are gone and before the base fixture is taken
        // down.
        settle();
        RegistrationFixture::TearDown();
        ::unsetenv("FIXTURE_SEQUENCE");
    }

    // Gives the record's live data, not a copy. Writing through it bypasses the command path,
    // which lets a test prepare values without issuing an edit command. A role of another class
    // makes the reference cast throw std::bad_cast.
    static brisco::PelnaXmlData& record(IPelna* file)
    {
        return dynamic_cast<brisco::PelnaXmlData&>(file->getRole(brisco::ROLE_XMLDATA));
    }

    // Opens the view for the file as the view menu's controller does, then
    // selects the file as a double click in the tree does.
    bool open(IPelna* file)
    {
        // The target is the file's id, not a pointer to the file. The bag is allocated here and
        // handed over with the command; this function does not delete it.
        auto* bag = new veltro::CommandParameter({PRODUCT, XML_INPUT, 0});
        bag->setTarget(new unsigned(file->getID()));
        if (!veltro::processCommandWithParameter(XML_INPUT, bag))
            return false;
        // Selecting is a notification and not a command to the main window: it is built and run
        // directly. The change object is deleted here, its parameter bag is not.
        auto* select = new veltro::CommandParameter({PRODUCT, 32879, 0});
        select->setTarget(new unsigned(file->getID()));
        veltro::ICommand* change = veltro::createChangeCommand(PRODUCT, 32879, 0, select);
        const bool selected = veltro::runInProcessCommand(change);
        delete change;
        // Settling before the return lets a caller read the grid and the subject straight away.
        settle();
        return selected;
    }

    // Returns the view in the newest frame, or null as long as none has been opened. grid() and
    // table() dereference the result without asking, so they are for use after open() has
    // succeeded.
    veltro::XMLInputView* view()
    {
        if (views->frames.empty())
            return nullptr;
        return dynamic_cast<veltro::XMLInputView*>(views->frames.back()->GetActiveView());
    }
    CGrid& grid() { return *view()->getGrid(); }
    // The Qt widget behind the grid's window handle. Tests send it key events, while they read
    // contents and selection through the grid. The static cast relies on the grid's peer being a
    // QTableWidget.
    QTableWidget* table() { return static_cast<QTableWidget*>(pelna::mfc::widgetOf(grid().m_hWnd)); }

    // Goes through the window list to the first entry of type 3 that has an observer, and from
    // there to the subject. Without such an entry the result is null.
    veltro::XMLInputSubject* subject()
    {
        for (const auto& entry : views->getWndList()) {
            if (entry.type == 3 && entry.observer)
                return dynamic_cast<veltro::XMLInputSubject*>(entry.observer->getSubject());
        }
        return nullptr;
    }

    // Returns the first row of the element in the file's block, or -1. For a repeated element that
    // is its first occurrence; the others follow directly below. Rows the view has not filled have
    // no name in column 0 and are therefore not found.
    long rowOf(IPelna* file, const std::string& element)
    {
        // Row 0 is the header. Name and file id must both match, because the report files all show
        // the same element names.
        for (long row = 1; row < grid().GetRows(); ++row) {
            // The row data is a variant. A row that carries no long is skipped instead of being
            // compared.
            const GridValue data = grid().GetRowData(row);
            if (std::get_if<long>(&data) && *std::get_if<long>(&data) == static_cast<long>(file->getID()) &&
                grid().GetTextMatrix(row, 0) == element)
                return row;
        }
        return -1;
    }

    // Edits a cell as a user would: select, press a key to open the editor, set the text, press
    // Enter. SetEditText replaces the x that opened the editor. When no editor opens, the
    // assertion leaves this helper but not the calling test, which then fails on its own checks as
    // well.
    void type(long row, const std::string& text)
    {
        grid().Select(row, 1);
        settle();
        table()->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        QCoreApplication::sendEvent(table(), &press);
        ASSERT_NE(grid().GetEditWindow(), nullptr);
        grid().SetEditText(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // Enter goes to the widget that has the focus and not to the table, since the open editor
        // is what has to take the key.
        QCoreApplication::sendEvent(QApplication::focusWidget(), &enter);
        settle();
    }

    // Saves a picture only if PELNA_SHOT_DIR is set, so an ordinary run writes nothing. A null
    // widget is ignored.
    void shot(QWidget* widget, const char* name)
    {
        const char* dir = std::getenv("PELNA_SHOT_DIR");
        if (dir && widget)
            widget->grab().toImage().save(QString::fromUtf8(dir) + "/" + name);
    }

    // Stays null when the base SetUp failed, which TearDown checks before it touches the frames.
    ViewWindows* views = nullptr;
    std::vector<IPelna*> files;
    std::vector<unsigned> requests;
    // Input form by element name. An element that is missing here has its rule query passed on to
    // the other controllers.
    std::map<std::string, int> forms;
    veltro::CommandManager* stack = nullptr;
};

// Checks the opened view as a whole: the records and their order, the rows and colours, the active
// record, the navigator's name box and the frame's title.
TEST_F(XMLInputViewTest, theViewShowsOneRowPerInputItemOfEveryRecordWithRequiredNamesColoured)
{
    ASSERT_TRUE(open(files[1]));
    ASSERT_NE(view(), nullptr);
    ASSERT_NE(subject(), nullptr);
    // The folder's management file first, then the report files in tree order.
    ASSERT_EQ(subject()->getList().size(), 4u);
    // The comparison starts at the second entry because the first is the folder's management file,
    // which is not in `files`.
    EXPECT_EQ(std::vector<unsigned>(subject()->getList().begin() + 1, subject()->getList().end()),
              (std::vector<unsigned>{files[0]->getID(), files[1]->getID(), files[2]->getID()}));
    // One header row, 7 folder items and 3 times 7 report items make 29 rows.
    EXPECT_EQ(grid().GetRows(), static_cast<long>(1 + FOLDER_ROWS.size() + 3 * REPORT_ROWS.size()));
    EXPECT_EQ(grid().GetTextMatrix(0, 0), "項目名");
    EXPECT_EQ(grid().GetTextMatrix(0, 1), "データ");
    std::vector<std::string> names;
    std::vector<std::string> numbers;
    // Covers the first two blocks, rows 1 to 14. Column 5 holds the number of the record, so it
    // reads 1 on the first of these rows and 2 on the last.
    for (long row = 1; row < 1 + static_cast<long>(FOLDER_ROWS.size() + REPORT_ROWS.size()); ++row) {
        names.push_back(grid().GetTextMatrix(row, 0));
        numbers.push_back(grid().GetTextMatrix(row, 5));
    }
    std::vector<std::string> expected = FOLDER_ROWS;
    expected.insert(expected.end(), REPORT_ROWS.begin(), REPORT_ROWS.end());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(numbers.front(), "1");
    EXPECT_EQ(numbers.back(), "2");
    // Required items in red, optional ones near black; neighbouring records alternate.
    EXPECT_EQ(grid().GetCell(gridCellForeColor, rowOf(files[0], TITLE), 0), GridValue(0x0101FFL));
    // Windows colour values hold blue, green and red from the high byte to the low one: 0x0101FF
    // is red and 0x010101 nearly black. The backgrounds below are a pale yellow and white.
    EXPECT_EQ(grid().GetCell(gridCellForeColor, rowOf(files[0], SUBTITLE), 0), GridValue(0x010101L));
    EXPECT_EQ(grid().GetCell(gridCellBackColor, rowOf(files[0], TITLE), 1), GridValue(0xE9FFFFL));
    EXPECT_EQ(grid().GetCell(gridCellBackColor, rowOf(files[1], TITLE), 4), GridValue(0xFFFFFFL));
    // The tree's choice is the active record; the navigator names it; the frame is titled.
    EXPECT_EQ(subject()->getActiveFile(), files[1]);
    // The record number counts from 1 and includes the management file, so files[1] is number 3.
    EXPECT_EQ(subject()->getActiveNumber(), 3u);
    EXPECT_EQ(grid().GetRow(), rowOf(files[1], TITLE));
    // The navigator is one of several possible observers of the subject and is recognised by its
    // class. It is there because SetUp registered its toolbar before the view was opened.
    veltro::XMLInputNaviObserver* navigator = nullptr;
    for (veltro::Observer* each : subject()->getObserver())
        if (auto* found = dynamic_cast<veltro::XMLInputNaviObserver*>(each))
            navigator = found;
    ASSERT_NE(navigator, nullptr);
    ASSERT_NE(navigator->getNameBox(), nullptr);
    char name[256] = {};
    ::GetWindowText(navigator->getNameBox(), name, sizeof name);
    EXPECT_EQ(std::string(name), files[1]->getName());
    // The box stands in the place of button 1003, between the second and the fourth button.
    RECT box{};
    ::GetWindowRect(navigator->getNameBox(), &box);
    EXPECT_TRUE(::IsWindowVisible(navigator->getNameBox()));
    EXPECT_GT(box.right - box.left, 100);
    // FromHandlePermanent returns just those window objects that are already attached, so the cast
    // shows that the box's parent is the toolbar itself and not a wrapper made for the lookup.
    auto* bar = dynamic_cast<CToolBar*>(CWnd::FromHandlePermanent(::GetParent(navigator->getNameBox())));
    ASSERT_NE(bar, nullptr);
    CRect second;
    // Button indices count from 0, so 1 is the second button. Its rectangle is in client
    // coordinates and must be converted before it can be compared with the box's window rectangle,
    // which is in screen coordinates.
    bar->GetItemRect(1, &second);
    bar->ClientToScreen(&second);
    EXPECT_GE(box.left, second.right) << "the box comes after the first two buttons";
    CString title;
    views->frames.back()->GetWindowText(title);
    EXPECT_NE(std::string(title).find("XML入力"), std::string::npos);
    shot(pelna::mfc::widgetOf(views->frames.back()->m_hWnd), "xmlview-view.png");
    shot(table(), "xmlview-grid.png");
}

// Both files lie in the same folder. The second open() finds the existing window, adds neither
// frame nor list entry, and just moves the active record to files[2], number 4.
TEST_F(XMLInputViewTest, openingTheViewTwiceForOneFolderKeepsOneViewAndOneSubject)
{
    ASSERT_TRUE(open(files[0]));
    ASSERT_TRUE(open(files[2]));
    EXPECT_EQ(views->frames.size(), 1u);
    EXPECT_EQ(views->getWndList().size(), 1u);
    EXPECT_EQ(subject()->getActiveFile(), files[2]);
    EXPECT_EQ(subject()->getActiveNumber(), 4u);
}

// Follows one edit there and back: typed text, rule query, update command, record and grid, and
// then the undo that must restore both.
TEST_F(XMLInputViewTest, typingIntoAFreeTextCellAsksTheInputRuleThenUpdatesTheRecordAndUndoRestoresIt)
{
    ASSERT_TRUE(open(files[0]));
    const std::string before = record(files[0]).getData(TITLE);
    const long row = rowOf(files[0], TITLE);
    ASSERT_GT(row, 0);
    // Opening the view may already have asked for rules, so the log is emptied to hold only what
    // the typing causes.
    requests.clear();
    type(row, "地質調査報告書");
    EXPECT_EQ(record(files[0]).getData(TITLE), "地質調査報告書");
    EXPECT_EQ(grid().GetTextMatrix(row, 1), "地質調査報告書");
    // The input form is asked before the edit goes out as 32771.
    const auto rule = std::find(requests.begin(), requests.end(), INPUT_RULE);
    const auto update = std::find(requests.begin(), requests.end(), XML_UPDATE);
    ASSERT_NE(rule, requests.end());
    ASSERT_NE(update, requests.end());
    // The iterators can be compared for order because both were found, as the two assertions above
    // ensure.
    EXPECT_LT(rule, update);
    // The command goes as a WM_USER message with its id to the main window, not to the view's
    // frame. The result 1 is the sign that it was carried out.
    EXPECT_EQ(::SendMessage(frameHandle, WM_USER, UNDO, 0), 1);
    settle();
    EXPECT_EQ(record(files[0]).getData(TITLE), before);
    EXPECT_EQ(grid().GetTextMatrix(row, 1), before);
}

// The same key press that opens an editor on the title must have no effect on the file name. No
// form is listed for it, so the log passes its query on.
TEST_F(XMLInputViewTest, anElementWithoutDirectInputCannotBeEdited)
{
    ASSERT_TRUE(open(files[0]));
    const long row = rowOf(files[0], FILE_NAME);
    grid().Select(row, 1);
    settle();
    table()->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QCoreApplication::sendEvent(table(), &press);
    EXPECT_EQ(grid().GetEditWindow(), nullptr);
}

TEST_F(XMLInputViewTest, aChoiceListStoresTheValueOfTheChosenEntry)
{
    // The form has to be in place before the cell is selected, since the combo list is already
    // expected after the selection, before any editing starts.
    forms[SUBTITLE] = 1;
    ASSERT_TRUE(open(files[0]));
    const long row = rowOf(files[0], SUBTITLE);
    grid().Select(row, 1);
    settle();
    // An entry has the form #value;text| with the stored value in front of the text shown: A goes
    // with 甲種 and B with 乙種.
    EXPECT_EQ(grid().GetComboList(), "#A;甲種|#B;乙種|");
    grid().EditCell();
    auto* box = table()->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    box->showPopup();
    settle();
    EXPECT_TRUE(view()->isComboSelected());
    // The open list is a window of its own: drawn over the view where it stands.
    if (const char* dir = std::getenv("PELNA_SHOT_DIR")) {
        // The popup's picture is painted onto the frame's picture at the difference of their
        // global positions, which places the list where it appears on the screen. Painting is
        // ended before the image is saved.
        QWidget* frameWidget = pelna::mfc::widgetOf(views->frames.back()->m_hWnd);
        QImage image = frameWidget->grab().toImage();
        QWidget* popup = box->view()->window();
        QPainter painter(&image);
        painter.drawImage(popup->mapToGlobal(QPoint(0, 0)) - frameWidget->mapToGlobal(QPoint(0, 0)),
                          popup->grab().toImage());
        painter.end();
        image.save(QString::fromUtf8(dir) + "/xmlview-combo.png");
    }
    box->hidePopup();
    box->setCurrentIndex(1);
    // Setting the index by program does not make a QComboBox emit activated(), which stands for a
    // user's choice, so the test emits it itself.
    emit box->activated(1);
    settle();
    // Index 1 is the second entry, so B is stored and shown in the cell, not the display text 乙種.
    EXPECT_EQ(record(files[0]).getData(SUBTITLE), "B");
    EXPECT_EQ(grid().GetTextMatrix(row, 1), "B");
}

TEST_F(XMLInputViewTest, deleteOnDataCellsEmptiesEveryRowThatTakesInput)
{
    ASSERT_TRUE(open(files[0]));
    // The values are written straight into the record, so both elements are known to be non-empty
    // before the key is pressed and the empty results below cannot be left over from the start.
    record(files[0]).setData(TITLE, "題");
    record(files[0]).setData(SUBTITLE, "副題");
    const long first = rowOf(files[0], TITLE);
    // The selection spans two rows of the data column. One press of Delete has to empty both, not
    // just the row with the cursor.
    grid().Select(first, 1, first + 1, 1);
    settle();
    table()->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(table(), &press);
    settle();
    EXPECT_EQ(record(files[0]).getData(TITLE), "");
    EXPECT_EQ(record(files[0]).getData(SUBTITLE), "");
}

// Walks through the records with the four move commands and checks after each step that the
// subject's active record, its number and the grid's row agree.
TEST_F(XMLInputViewTest, navigationMovesTheActiveRecordAndTheNameBoxFollows)
{
    ASSERT_TRUE(open(files[0]));
    struct Step {
        unsigned id;
        // Null stands for the folder's management file, whose id is taken from the front of the
        // subject's list when the step is checked.
        IPelna* active;
        unsigned number;
    };
    // A move without a neighbour leaves the active record where it is.
    const std::vector<Step> steps = {{32808, files[1], 3}, {32808, files[2], 4}, {32808, files[2], 4},
                                     {32807, files[1], 3}, {32806, nullptr, 1}, {32809, files[2], 4}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.id);
        auto* bag = new veltro::CommandParameter({PRODUCT, step.id, 0});
        // The move starts from the record that is active now, so the target is read anew in each
        // pass.
        bag->setTarget(new unsigned(subject()->getActiveFile()->getID()));
        veltro::ICommand* change = veltro::createChangeCommand(PRODUCT, step.id, 0, bag);
        veltro::runInProcessCommand(change);
        delete change;
        IPelna* active = step.active ? step.active : object(subject()->getList().front());
        EXPECT_EQ(subject()->getActiveFile(), active);
        EXPECT_EQ(subject()->getActiveNumber(), step.number);
        // The first check says that the current row belongs to the active record, the one after it
        // that this row is where the record's block begins.
        EXPECT_EQ(grid().GetRow(), rowOf(active, grid().GetTextMatrix(grid().GetRow(), 0)));
        long first = 0;
        long last = 0;
        subject()->getObjectByRow(active->getID(), first, last);
        EXPECT_EQ(grid().GetRow(), first);
    }
}

}  // namespace

namespace {

// Tests the filter by itself: first which notifications concern this view, then how it holds the
// view's update back between a removal and the end of the command.
TEST_F(XMLInputViewTest, theFilterKeepsToTheNotificationsOfItsOwnRecords)
{
    ASSERT_TRUE(open(files[2]));
    veltro::SubjectFilter* filter = subject()->getFilter();
    ASSERT_NE(filter, nullptr);
    struct Case {
        const char* what;
        unsigned id;
        unsigned target;
        bool included;
    };
    // The same id can give either result, depending on the target. 32771 and 32879 count for
    // records in the list, 24682 for the shown folder but not for the root above it, and 32800
    // even with the target 0.
    const std::vector<Case> cases = {
        {"another view being opened", 24781, files[0]->getID(), false},
        {"an element of one of its records", 32771, files[1]->getID(), true},
        {"an element of an object it does not list", 32771, org->getID(), false},
        {"a registration under the root", 24682, project->getID(), false},
        {"a registration in a folder", 24682, report->getID(), true},
        {"a record chosen in the tree", 32879, files[0]->getID(), true},
        {"an object chosen that it does not list", 32879, org->getID(), false},
        {"the end of a command", 32800, 0, true},
        {"an unknown notification", 32999, files[0]->getID(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        veltro::CommandParameter bag({PRODUCT, c.id, 0});
        bag.setTarget(new unsigned(c.target));
        EXPECT_EQ(filter->isInclude(&bag), c.included);
    }

    // The end of a command that changed no tree leaves the view alone; after a
    // removal the list is rebuilt once and the first record is active.
    veltro::CommandParameter end({PRODUCT, 32800, 0});
    // The order of the calls matters, because the filter remembers what went before: the same end
    // notification yields false here and true after the removal.
    EXPECT_FALSE(filter->get(&end));
    veltro::CommandParameter removed({PRODUCT, 24684, 0});
    removed.setTarget(new unsigned(files[1]->getID()));
    EXPECT_TRUE(filter->get(&removed));
    // After the removal the observers are made to wait. The end of the command releases them, and
    // by then the active record has gone from files[2], number 4, to the first in the list.
    EXPECT_EQ(subject()->getObserverUpdate(), veltro::Subject::WAIT);
    EXPECT_TRUE(filter->get(&end));
    EXPECT_EQ(subject()->getObserverUpdate(), veltro::Subject::NO_WAIT);
    EXPECT_EQ(subject()->getActiveNumber(), 1u);
    EXPECT_EQ(subject()->getActiveFile()->getID(), subject()->getList().front());
}

// A removed record must shorten the grid by its own block and shift the blocks below, without
// touching their rows.
TEST_F(XMLInputViewTest, aRemovedRecordTakesExactlyItsRowsAndTheNextBlocksMoveUp)
{
    ASSERT_TRUE(open(files[0]));
    const long rows = grid().GetRows();
    const long secondTitle = rowOf(files[1], TITLE);
    long first = 0;
    long last = 0;
    subject()->getObjectByRow(files[0]->getID(), first, last);
    // Both bounds are inclusive, hence the plus one. The block of files[0] covers rows 8 to 14,
    // which gives 7 rows.
    ASSERT_EQ(last - first + 1, static_cast<long>(REPORT_ROWS.size()));
    auto* bag = new veltro::CommandParameter({PRODUCT, 24684, 1});
    bag->setTarget(new unsigned(files[0]->getID()));
    ASSERT_TRUE(veltro::processCommandWithParameter(24684, bag));
    settle();
    // The grid goes from 29 rows to 22, and the title of files[1] moves from row 15 to row 8. The
    // list keeps three records: the management file and two report files.
    EXPECT_EQ(grid().GetRows(), rows - static_cast<long>(REPORT_ROWS.size()));
    EXPECT_EQ(rowOf(files[1], TITLE), secondTitle - static_cast<long>(REPORT_ROWS.size()));
    EXPECT_EQ(subject()->getList().size(), 3u);
}

}  // namespace

namespace {

const char* const SPARE = "予備";

// Replaces the values of the repeated element of a file as the repeated-element editor does.
bool editRepeated(IPelna* file, const std::vector<std::string>& before, const std::vector<std::string>& after)
{
    auto* bag = new veltro::CommandParameter({PRODUCT, 32815, 1});
    bag->setTarget(new unsigned(file->getID()));
    bag->setParameter("ElementName", new std::string(SPARE), nullptr);
    // A value is one more parameter under the same name, so the order of the calls is the order of
    // the occurrences. The old values go along under a name of their own.
    for (const std::string& value : after)
        bag->setParameter("ElementData", new std::string(value), nullptr);
    for (const std::string& value : before)
        bag->setParameter("BeforeElementData", new std::string(value), nullptr);
    return veltro::processCommandWithParameter(32815, bag);
}

TEST_F(XMLInputViewTest, moreOccurrencesOfARepeatedElementGiveTheirRecordMoreRowsAndUndoTakesThemAway)
{
    ASSERT_TRUE(open(files[0]));
    // With one value at the start, the record gains two rows when it gets three: the grid grows
    // from 29 to 31 rows and the next title moves from row 15 to row 17.
    const long rows = grid().GetRows();
    const long nextTitle = rowOf(files[1], TITLE);
    const std::string old = record(files[0]).getData(SPARE);
    ASSERT_TRUE(editRepeated(files[0], {old}, {"一", "二", "三"}));
    settle();
    EXPECT_EQ(grid().GetRows(), rows + 2);
    EXPECT_EQ(rowOf(files[1], TITLE), nextTitle + 2);
    const long spare = rowOf(files[0], SPARE);
    ASSERT_GT(spare, 0);
    EXPECT_EQ(grid().GetTextMatrix(spare, 1), "一");
    EXPECT_EQ(grid().GetTextMatrix(spare + 1, 0), SPARE);
    EXPECT_EQ(grid().GetTextMatrix(spare + 2, 1), "三");
    long first = 0;
    long last = 0;
    subject()->getObjectByRow(files[0]->getID(), first, last);
    EXPECT_EQ(last - first + 1, static_cast<long>(REPORT_ROWS.size()) + 2);

    // The data search's focus on the third occurrence selects the row two below the first.
    auto* focus = new veltro::CommandParameter({PRODUCT, 32798, 0});
    focus->setTarget(new unsigned(files[0]->getID()));
    focus->setParameter("ElementName", new std::string(SPARE), nullptr);
    // The occurrence is counted from 0, so 2 means the third value, which stands two rows below
    // the first one.
    focus->setParameter("RepeatCount", new short(2), nullptr);
    veltro::ICommand* change = veltro::createChangeCommand(PRODUCT, 32798, 0, focus);
    veltro::runInProcessCommand(change);
    delete change;
    EXPECT_EQ(grid().GetRow(), spare + 2);
    EXPECT_EQ(grid().GetCol(), 1);

    // Undo has to take back the rows as well as the values, so the row count and the next record's
    // position are compared with those from the start.
    EXPECT_EQ(::SendMessage(frameHandle, WM_USER, UNDO, 0), 1);
    settle();
    EXPECT_EQ(grid().GetRows(), rows);
    EXPECT_EQ(rowOf(files[1], TITLE), nextTitle);
}

// Uses the row model directly on the record's data, without going through the grid. Three values
// of the repeated element add two rows to the seven the record normally has.
TEST_F(XMLInputViewTest, theRowModelFindsShownElementsAndTheirOccurrences)
{
    ASSERT_TRUE(open(files[0]));
    record(files[0]).setData(SPARE, std::list<std::string>{"p", "q", "r"});
    veltro::XmlInputPXDOperatorEx rows(&record(files[0]));
    std::list<veltro::ShowElement> shown;
    EXPECT_EQ(rows.getShowElements(shown), static_cast<int>(REPORT_ROWS.size()) + 2);
    EXPECT_EQ(rows.countShowElements(), static_cast<int>(shown.size()));
    // The record's root and its containers are walked through but are no rows.
    EXPECT_EQ(shown.front().name, TITLE);
    // An empty parent name places no condition on the parent. Otherwise parentIndex selects which
    // element of that name is meant, counted from 0; there is no second その他, so index 1 finds
    // nothing.
    struct Case {
        std::string name;
        std::string parent;
        int parentIndex;
        int position;
    };
    // Positions count from 0 within the record. The repeated element is found at 6, where its
    // first occurrence stands, however many values follow. Containers such as その他 are not shown.
    const std::vector<Case> positions = {
        {TITLE, "", 0, 0},
        {SPARE, "", 0, static_cast<int>(REPORT_ROWS.size()) - 1},
        {SPARE, "その他", 0, static_cast<int>(REPORT_ROWS.size()) - 1},
        {SPARE, "その他", 1, veltro::PXDOperator::NOT_SHOWN},
        {"filepath", "", 0, veltro::PXDOperator::NOT_SHOWN},
        {"その他", "", 0, veltro::PXDOperator::NOT_SHOWN},
    };
    for (const Case& c : positions) {
        SCOPED_TRACE(c.name + "/" + c.parent);
        EXPECT_EQ(rows.getShowElementIndex(c.name, c.parent, c.parentIndex), c.position);
    }
    EXPECT_EQ(rows.getElementData(SPARE, 2, "その他", 0), "r");
    // An index past the last of the three values gives an empty string instead of an error.
    EXPECT_EQ(rows.getElementData(SPARE, 3, "その他", 0), "");
    // Unlike the position lookup above, reading a value needs the parent's name: with an empty one
    // the result is empty although the element has values.
    EXPECT_EQ(rows.getElementData(SPARE, 0, "", 0), "");
}

TEST_F(XMLInputViewTest, cuttingAndPastingGridCellsAreEachOneUndoableStep)
{
    // The values are set before the view is opened, so the grid already shows them when it is
    // first filled.
    record(files[0]).setData(TITLE, "題");
    record(files[0]).setData(SUBTITLE, "副題");
    ASSERT_TRUE(open(files[0]));
    const long first = rowOf(files[0], TITLE);
    ASSERT_EQ(rowOf(files[0], SUBTITLE), first + 1);
    ASSERT_EQ(grid().GetTextMatrix(first, 1), "題");
    // The keyboard focus is in the grid (offscreen windows never get it).
    pelna::setFocusQuery([handle = grid().m_hWnd] { return handle; });
    auto selectBoth = [&] {
        grid().Select(first, 1, first + 1, 1);
        settle();
    };
    // The newest step is at the front of the undo list. An empty list gives an empty name, so the
    // comparison fails instead of reading a missing entry.
    auto lastStep = [&] {
        std::list<std::string> names;
        stack->getUndoList(names);
        return names.empty() ? std::string() : names.front();
    };

    selectBoth();
    const unsigned before = stack->getUndoListCount();
    EXPECT_EQ(::SendMessage(frameHandle, WM_USER, 24678, 0), 1);
    settle();
    EXPECT_EQ(record(files[0]).getData(TITLE), "");
    EXPECT_EQ(record(files[0]).getData(SUBTITLE), "");
    // Two cells were cut, yet the undo list grows by one, because both changes belong to the same
    // step.
    EXPECT_EQ(stack->getUndoListCount(), before + 1);
    EXPECT_EQ(lastStep(), "切り取り");
    EXPECT_EQ(grid().GetTextMatrix(first, 1), "");

    // The cells are selected again so that the paste starts from the same two rows, now empty, and
    // takes its text from the preceding cut.
    selectBoth();
    EXPECT_EQ(::SendMessage(frameHandle, WM_USER, 24679, 0), 1);
    settle();
    EXPECT_EQ(record(files[0]).getData(TITLE), "題");
    EXPECT_EQ(record(files[0]).getData(SUBTITLE), "副題");
    EXPECT_EQ(stack->getUndoListCount(), before + 2);
    EXPECT_EQ(lastStep(), "貼り付け");

    // The first undo takes back the paste and the second the cut, so the texts from the start are
    // shown again.
    EXPECT_EQ(::SendMessage(frameHandle, WM_USER, UNDO, 0), 1);
    EXPECT_EQ(::SendMessage(frameHandle, WM_USER, UNDO, 0), 1);
    settle();
    EXPECT_EQ(record(files[0]).getData(TITLE), "題");
    EXPECT_EQ(grid().GetTextMatrix(first, 1), "題");
}

// Of two equal values of a repeated element, the cut empties the one selected, whichever the
// value would find first, and its undo gives the run back in its order.
TEST_F(XMLInputViewTest, cuttingOneOfTwoEqualValuesOfARepeatedElementEmptiesTheSelectedOne)
{
    using Values = std::list<std::string>;
    ASSERT_TRUE(open(files[0]));
    ASSERT_TRUE(editRepeated(files[0], {record(files[0]).getData(SPARE)}, {"同", "同", "後"}));
    settle();
    // The keyboard focus is in the grid (offscreen windows never get it).
    pelna::setFocusQuery([handle = grid().m_hWnd] { return handle; });
    const long spare = rowOf(files[0], SPARE);
    ASSERT_GT(spare, 0);
    // The undo at the end of a pass restores the three values, so the second pass starts from the
    // same run as the first.
    for (const int selected : {0, 1}) {
        SCOPED_TRACE(selected);
        ASSERT_EQ(grid().GetTextMatrix(spare + selected, 1), "同");
        grid().Select(spare + selected, 1);
        settle();
        EXPECT_EQ(::SendMessage(frameHandle, WM_USER, 24678, 0), 1);
        settle();
        Values now;
        record(files[0]).getData(SPARE, now);
        EXPECT_EQ(now, selected == 0 ? Values({"", "同", "後"}) : Values({"同", "", "後"}));
        EXPECT_EQ(grid().GetTextMatrix(spare + selected, 1), "");
        // With `selected` at 0 this is the row below, with 1 the row above: in both passes the
        // equal value that was not cut and must still be there.
        EXPECT_EQ(grid().GetTextMatrix(spare + 1 - selected, 1), "同");

        EXPECT_EQ(::SendMessage(frameHandle, WM_USER, UNDO, 0), 1);
        settle();
        Values undone;
        record(files[0]).getData(SPARE, undone);
        EXPECT_EQ(undone, Values({"同", "同", "後"}));
    }
}

}  // namespace

namespace {

// Sends a notification as the main window's relays pass the view's requests on.
void notify(unsigned id, veltro::CommandParameter* bag)
{
    veltro::ICommand* change = veltro::createChangeCommand(PRODUCT, id, 0, bag);
    veltro::runInProcessCommand(change);
    delete change;
}

TEST_F(XMLInputViewTest, onlyTheRowsAroundTheViewAreFilledAndScrollingFillsTheRest)
{
    // The low height has to be set before open(), because it is used when the frame is created.
    views->height = 200;
    ASSERT_TRUE(open(files[0]));
    auto* observer = dynamic_cast<veltro::XMLInputObserver*>(views->getWndList().front().observer);
    ASSERT_NE(observer, nullptr);
    const long lastRow = grid().GetRows() - 1;
    // The grid has its full number of rows from the start. The observer fills them only up to its
    // loaded end; the rows behind it are still empty.
    ASSERT_LT(observer->getLoadedEnd(), lastRow);
    EXPECT_EQ(grid().GetTextMatrix(lastRow, 0), "");
    // An update of an element beyond the filled rows writes only its data cell.
    auto* update = new veltro::CommandParameter({PRODUCT, XML_UPDATE, 0});
    // The repeated element is the last item of the last record, so its row is the last of the grid
    // and lies well beyond the filled part.
    update->setTarget(new unsigned(files[2]->getID()));
    update->setParameter("ElementName", new std::string(SPARE), nullptr);
    update->setParameter("ElementData", new std::string("遠く"), nullptr);
    notify(XML_UPDATE, update);
    // The text arrives although the row is unfilled. The name in column 0 stays empty, so the
    // update has not caused the row to be filled.
    EXPECT_EQ(grid().GetTextMatrix(lastRow, 1), "遠く");
    EXPECT_EQ(grid().GetTextMatrix(lastRow, 0), "");

    // Scrolling a little inside the filled rows changes nothing.
    const long end = observer->getLoadedEnd();
    auto* inside = new veltro::CommandParameter({PRODUCT, 32790, 1});
    // The scroll notification is built by hand and sent without moving the grid, so an unchanged
    // loaded end shows that a position within the filled rows gives no reason to load more.
    inside->setParameter("ViewScroll", new int(2), nullptr);
    inside->setParameter("ViewScrollDirection", new int(1), nullptr);
    notify(32790, inside);
    EXPECT_EQ(observer->getLoadedEnd(), end);

    // At the end of the grid the blocks from the record at the top down to the bottom are filled.
    grid().SetTopRow(lastRow);
    settle();
    auto* down = new veltro::CommandParameter({PRODUCT, 32790, 1});
    down->setParameter("ViewScroll", new int(static_cast<int>(lastRow)), nullptr);
    down->setParameter("ViewScrollDirection", new int(1), nullptr);
    notify(32790, down);
    // Now the name and the row data are there as well, which is also what rowOf() needs to find a
    // row.
    EXPECT_EQ(grid().GetTextMatrix(lastRow, 0), SPARE);
    EXPECT_EQ(observer->getLoadedEnd(), lastRow);
    EXPECT_EQ(grid().GetRowData(lastRow), GridValue(static_cast<long>(files[2]->getID())));
}

TEST_F(XMLInputViewTest, anEditThatKeepsTheStoredValueSendsNoUpdateAndAnUpdateWhileTypingGoesIntoTheEditor)
{
    ASSERT_TRUE(open(files[0]));
    record(files[0]).setData(TITLE, "同じ");
    const long row = rowOf(files[0], TITLE);
    // Counted after the direct write to the record and before the typing, so that any new undo
    // step must come from the typed text.
    const unsigned undoBefore = stack->getUndoListCount();
    requests.clear();
    type(row, "同じ");
    // The typed text equals what the record already holds, so confirming it sends no update and
    // leaves no undo step.
    EXPECT_EQ(std::count(requests.begin(), requests.end(), XML_UPDATE), 0);
    EXPECT_EQ(stack->getUndoListCount(), undoBefore);

    // Another editor changes the element while the user types in its cell.
    grid().Select(row, 1);
    settle();
    table()->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QCoreApplication::sendEvent(table(), &press);
    // The editor must really be open at this point. Otherwise the notification below would go to
    // the cell and the last check would say nothing about typing.
    ASSERT_NE(grid().GetEditWindow(), nullptr);
    auto* update = new veltro::CommandParameter({PRODUCT, XML_UPDATE, 0});
    update->setTarget(new unsigned(files[0]->getID()));
    update->setParameter("ElementName", new std::string(TITLE), nullptr);
    update->setParameter("ElementData", new std::string("他から"), nullptr);
    notify(XML_UPDATE, update);
    // The change from outside replaces the x in the open editor, so the user goes on from the
    // current value.
    EXPECT_EQ(grid().GetEditText(), "他から");
}

}  // namespace

namespace {

// Paste of the edit menu with the text on the clipboard, the keyboard focus in the grid.
void pasteAt(CGrid& grid, long row, const std::string& text, HWND frame)
{
    // The paste command goes by the keyboard focus, so the query is made to name the grid first.
    // It stays that way after the helper returns. The row given is where the first line of the
    // text lands.
    pelna::setFocusQuery([handle = grid.m_hWnd] { return handle; });
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    grid.Select(row, 1);
    settle();
    EXPECT_EQ(::SendMessage(frame, WM_USER, 24679, 0), 1);
    settle();
}

// A paste onto the second of three rows must change the second value and leave its neighbours
// alone, as one step that can be undone.
TEST_F(XMLInputViewTest, aPasteOntoAnOccurrenceOfARepeatedElementWritesThatOccurrence)
{
    ASSERT_TRUE(open(files[0]));
    ASSERT_TRUE(editRepeated(files[0], {record(files[0]).getData(SPARE)}, {"一", "二", "三"}));
    settle();
    const long spare = rowOf(files[0], SPARE);
    ASSERT_GT(spare, 0);
    const unsigned before = stack->getUndoListCount();
    pasteAt(grid(), spare + 1, "弐", frameHandle);
    std::list<std::string> values;
    record(files[0]).getData(SPARE, values);
    EXPECT_EQ(values, (std::list<std::string>{"一", "弐", "三"}));
    EXPECT_EQ(grid().GetTextMatrix(spare, 1), "一");
    EXPECT_EQ(grid().GetTextMatrix(spare + 1, 1), "弐");
    EXPECT_EQ(stack->getUndoListCount(), before + 1);

    EXPECT_EQ(::SendMessage(frameHandle, WM_USER, UNDO, 0), 1);
    settle();
    // The list is used a second time. Clearing it makes the comparison independent of whether
    // getData() replaces the contents or adds to them.
    values.clear();
    record(files[0]).getData(SPARE, values);
    EXPECT_EQ(values, (std::list<std::string>{"一", "二", "三"}));
    EXPECT_EQ(grid().GetTextMatrix(spare + 1, 1), "二");
}

// What a user types onto a selected cell goes into it whole, whether the keys arrive queued at
// once or an input method commits them together: onto a single value, and onto one occurrence of
// a repeated element, which it edits in place (Enter writes that occurrence as one undo step;
// only a double click opens the values' dialog).
TEST_F(XMLInputViewTest, everyCharacterTypedOntoACellReachesItAndEnterWritesItAsOneUndoStep)
{
    // One way of typing onto one cell, with the values the whole element must hold afterwards. For
    // the single title that is one value, for the repeated element the full run with one entry
    // changed.
    struct Case {
        const char* element;
        // which of the element's rows
        long occurrence;
        Typing how;
        std::list<std::string> after;
    };
    const Case cases[] = {
        {TITLE, 0, Typing::queuedKeys, {"地質調査"}},
        {TITLE, 0, Typing::inputMethodCommit, {"地質調査"}},
        {SPARE, 1, Typing::queuedKeys, {"一", "地質調査", "三"}},
        {SPARE, 1, Typing::inputMethodCommit, {"一", "地質調査", "三"}},
        {SPARE, 0, Typing::inputMethodCommit, {"地質調査", "二", "三"}},
    };
    ASSERT_TRUE(open(files[0]));
    // Reads all values of an element, so a write to the wrong occurrence shows up, not just a
    // missing text.
    const auto values = [this](const char* element) {
        std::list<std::string> held;
        record(files[0]).getData(element, held);
        return held;
    };
    for (const Case& c : cases) {
        const std::string name = std::string(c.element) + " " + std::to_string(c.occurrence) + ", " + typingName(c.how);
        auto* title = new veltro::CommandParameter({PRODUCT, XML_UPDATE, 1});
        title->setTarget(new unsigned(files[0]->getID()));
        title->setParameter("ElementName", new std::string(TITLE), nullptr);
        title->setParameter("ElementData", new std::string("題"), nullptr);
        veltro::processCommandWithParameter(XML_UPDATE, title);
        const std::list<std::string> spare = values(SPARE);
        // Brings the repeated element to three values. The first pass has to do this; later ones
        // normally find them in place, since each case ends with an undo.
        if (spare != std::list<std::string>{"一", "二", "三"}) {
            ASSERT_TRUE(editRepeated(files[0], {spare.begin(), spare.end()}, {"一", "二", "三"}));
        }
        settle();
        const std::list<std::string> before = values(c.element);
        const long row = rowOf(files[0], c.element) + c.occurrence;
        // A missing element gives -1 from rowOf(), and adding an occurrence of 0 or 1 keeps the
        // sum below 1, so this check still catches it.
        ASSERT_GT(row, 0) << name;
        ASSERT_EQ(grid().GetTextMatrix(row, 0), c.element) << name;
        grid().Select(row, 1);
        settle();
        table()->setFocus();
        // Taken after the preparation, whose own commands may have added steps. Only the typed
        // edit is counted.
        const unsigned steps = stack->getUndoListCount();
        std::vector<std::string> dialogs;
        {
            // A dialog that opens by mistake would wait for input. The driver notes its caption
            // and cancels it, so the test goes on and fails on the list of dialogs below.
            pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
                CString caption;
                shown.GetWindowText(caption);
                dialogs.push_back(caption.GetString());
                shown.EndDialog(IDCANCEL);
            });
            typeAsUser(table(), QStringLiteral("地質調査"), c.how);
            // The editor's text is checked before Enter, which separates characters lost while
            // typing from a fault in writing the value.
            EXPECT_EQ(grid().GetEditText(), "地質調査") << name;
            pressKey(QApplication::focusWidget() ? QApplication::focusWidget() : table(), Qt::Key_Return);
            settle();
        }
        EXPECT_EQ(dialogs, std::vector<std::string>{}) << name;
        EXPECT_EQ(values(c.element), c.after) << name;
        EXPECT_EQ(grid().GetTextMatrix(row, 1), "地質調査") << name;
        EXPECT_EQ(stack->getUndoListCount(), steps + 1) << name;
        EXPECT_EQ(::SendMessage(frameHandle, WM_USER, UNDO, 0), 1) << name;
        settle();
        EXPECT_EQ(values(c.element), before) << name;
    }
}

TEST_F(XMLInputViewTest, copiedValuesWithLineBreaksAndTabsPasteBackIntoTheirOwnRows)
{
    record(files[0]).setData(TITLE, "一行目\n二行目");
    record(files[0]).setData(SUBTITLE, "\"列\"\t区切り");
    // This is the row right below the two that are pasted onto. If the line break inside the first
    // value were taken for the end of a row, the paste would run on into it.
    const std::string fileName = record(files[1]).getData(FILE_NAME);
    ASSERT_TRUE(open(files[0]));
    const long first = rowOf(files[0], TITLE);
    pelna::setFocusQuery([handle = grid().m_hWnd] { return handle; });
    grid().Select(first, 1, first + 1, 1);
    settle();
    EXPECT_EQ(::SendMessage(frameHandle, WM_USER, 24677, 0), 1);
    // The text is taken off the clipboard and put back by pasteAt(), so the values must survive as
    // plain text and cannot rely on other clipboard formats.
    const std::string copied = QGuiApplication::clipboard()->text().toStdString();

    pasteAt(grid(), rowOf(files[1], TITLE), copied, frameHandle);
    // The line break, the tab and the quotation marks all belong to the values and must come back
    // unchanged, in the same two rows.
    EXPECT_EQ(record(files[1]).getData(TITLE), "一行目\n二行目");
    EXPECT_EQ(record(files[1]).getData(SUBTITLE), "\"列\"\t区切り");
    EXPECT_EQ(record(files[1]).getData(FILE_NAME), fileName);
}

TEST_F(XMLInputViewTest, copyAndPasteReachRowsNotYetFilled)
{
    views->height = 200;
    // The last row of files[1] borders on the title of files[2]. Giving it a known value lets the
    // copy below show both sides of the border.
    record(files[1]).setData(SPARE, "前の値");
    ASSERT_TRUE(open(files[0]));
    auto* observer = dynamic_cast<veltro::XMLInputObserver*>(views->getWndList().front().observer);
    ASSERT_NE(observer, nullptr);
    long first = 0;
    long last = 0;
    subject()->getObjectByRow(files[2]->getID(), first, last);
    // The last row of the record before, in view; the next record's rows stay empty.
    grid().Select(first - 1, 1);
    settle();
    // Makes sure that the first row of files[2] is really unfilled. If the view had loaded it, the
    // rest would test nothing new.
    ASSERT_LT(observer->getLoadedEnd(), first);
    ASSERT_EQ(grid().GetTextMatrix(first, 0), "");

    // A copy that reaches rows not yet filled takes their values.
    record(files[2]).setData(TITLE, "記録の題");
    pelna::setFocusQuery([handle = grid().m_hWnd] { return handle; });
    grid().Select(first - 1, 1, first, 1);
    settle();
    // Selecting the row has not filled it either, so the value in the copy has to come from the
    // record.
    ASSERT_EQ(grid().GetTextMatrix(first, 0), "");
    EXPECT_EQ(::SendMessage(frameHandle, WM_USER, 24677, 0), 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "前の値\n記録の題");

    // Three lines, starting on the last row of files[1]: the first goes there, the other two to
    // title and subtitle of files[2], across the border between the records and into unfilled
    // rows.
    pasteAt(grid(), first - 1, "前の予備\n遠い題\n遠い副題", frameHandle);
    EXPECT_EQ(record(files[1]).getData(SPARE), "前の予備");
    EXPECT_EQ(record(files[2]).getData(TITLE), "遠い題");
    EXPECT_EQ(record(files[2]).getData(SUBTITLE), "遠い副題");

}

// A double click on a repeated value opens the element data dialog on its
// values; OK writes the rows as one 32815 and one undo step.
TEST_F(XMLInputViewTest, aDoubleClickOnARepeatedCellEditsItsValuesInTheDataDialogAsOneUndoStep)
{
    ASSERT_TRUE(open(files[0]));
    ASSERT_TRUE(record(files[0]).setData(SPARE, std::list<std::string>{"一", "二"}));
    settle();
    pelna::setFocusQuery([handle = grid().m_hWnd] { return handle; });
    const auto spare = [this] {
        std::list<std::string> values;
        record(files[0]).getData(SPARE, values);
        return values;
    };
    // One way of leaving the dialog. `refuse` is null or the value for the fixture's edit check,
    // and `steps` is the number of undo steps that remain afterwards.
    struct Case {
        const char* name;
        bool ok;
        const char* refuse;
        std::list<std::string> after;
        unsigned steps;
    };
    const Case cases[] = {
        {"cancel", false, nullptr, {"一", "二"}, 0},
        {"ok", true, nullptr, {"一", "二", "三"}, 1},
        {"refused by the rule module", true, "before", {"一", "二"}, 0},
    };
    for (const Case& c : cases) {
        if (c.refuse) {
            ::setenv("FIXTURE_EDIT_CHECK", "yes", 1);
            ::setenv("FIXTURE_EDIT_REFUSE", c.refuse, 1);
        }
        // Written directly and not by command, so that a case starts from two values without
        // adding an undo step.
        ASSERT_TRUE(record(files[0]).setData(SPARE, std::list<std::string>{"一", "二"}));
        settle();
        const unsigned before = stack->getUndoListCount();
        requests.clear();
        std::string caption;
        std::vector<std::string> rows;
        {
            // The message boxes and the driver are set up before the double click, because the
            // dialog is modal: the click does not return until the driver has closed it.
            pelna::ScriptedMessageBox boxes({IDYES});
            pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
                // The keyboard goes to the dialog now.
                pelna::setFocusQuery(nullptr);
                CString text;
                shown.GetWindowText(text);
                caption = text.GetString();
                auto& cells = *dynamic_cast<CGrid*>(shown.GetDlgItem(veltro::CommentDlg::IDC_GRID));
                clickCell(cells, 2, 1);
                // The dialog's grid has two values below its header, so the added one is row 3,
                // into which the text is typed.
                clickButton(shown, veltro::CommentDlg::IDC_ADD);
                typeInto(cells, 3, 1, "三");
                // The rows are read while the dialog is still open, since its controls are not to
                // be used once the button below has closed it.
                for (long row = 1; row < cells.GetRows(); ++row)
                    rows.push_back(cells.GetTextMatrix(row, 1));
                clickButton(shown, c.ok ? IDOK : IDCANCEL);
            });
            clickCell(grid(), rowOf(files[0], SPARE), 1, true);
            // The driver took the simulated focus away from the grid for the dialog. It is given
            // back for the commands that follow.
            pelna::setFocusQuery([handle = grid().m_hWnd] { return handle; });
        }
        settle();
        EXPECT_EQ(caption, "予備の編集") << c.name;
        // The dialog shows three values in all cases. What differs is whether they reach the
        // record: after cancelling or a refusal it still holds two.
        EXPECT_EQ(rows, (std::vector<std::string>{"一", "二", "三"})) << c.name;
        EXPECT_EQ(spare(), c.after) << c.name;
        EXPECT_EQ(stack->getUndoListCount(), before + c.steps) << c.name;
        ::unsetenv("FIXTURE_EDIT_CHECK");
        ::unsetenv("FIXTURE_EDIT_REFUSE");
        // Undo is sent only where a step was made; otherwise it would take back something from
        // before this case.
        if (c.steps) {
            EXPECT_EQ(::SendMessage(frameHandle, WM_USER, UNDO, 0), 1);
            EXPECT_EQ(spare(), (std::list<std::string>{"一", "二"}));
        }
    }
}

// The bar above the view names the version and comment of the records' schema; other
// notifications leave it as it is, and Enter in it does nothing.
TEST_F(XMLInputViewTest, theSchemaBarShowsTheVersionAndCommentOfTheShownSchema)
{
    // The bar is registered before the view is opened, so that it is there when the frame is made.
    brisco::fetchManager<veltro::ResourceManager>(PRODUCT, veltro::ResourceManager::MANAGER_ID)
        ->setToolBar(3, 142, veltro::frameworkModule());
    ASSERT_TRUE(open(files[0]));
    veltro::SchemaInfomationDlg* bar = nullptr;
    std::vector<HWND> pending{views->frames.back()->GetSafeHwnd()};
    // Searches the frame's window tree with a stack of handles and stops at the first window of
    // the bar's class. A handle without an attached object gives null, and its children are
    // searched all the same.
    while (!pending.empty() && !bar) {
        HWND window = pending.back();
        pending.pop_back();
        bar = dynamic_cast<veltro::SchemaInfomationDlg*>(CWnd::FromHandlePermanent(window));
        for (HWND child : pelna::childWindows(window))
            pending.push_back(child);
    }
    ASSERT_NE(bar, nullptr);
    const auto text = [](CWnd& edit) {
        CString value;
        edit.GetWindowText(value);
        return std::string(value.GetString());
    };
    EXPECT_EQ(text(bar->m_version), "1.0");
    EXPECT_EQ(text(bar->m_comment), "報告書管理ファイル REPORT.XML 1.0");
    // The changed text serves as a marker. If the update notification made the bar fill itself
    // again, the marker would be overwritten.
    bar->m_comment.SetWindowText("変えた");
    ASSERT_TRUE(record(files[0]).setData(TITLE, "別の題"));
    auto* bag = new veltro::CommandParameter({PRODUCT, XML_UPDATE, 0});
    bag->setTarget(new unsigned(files[0]->getID()));
    veltro::ICommand* change = veltro::createChangeCommand(PRODUCT, XML_UPDATE, 0, bag);
    veltro::runInProcessCommand(change);
    delete change;
    EXPECT_EQ(text(bar->m_comment), "変えた");
    MSG enter{bar->m_comment.GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 1, 0, {0, 0}};
    // A true result means the message has been dealt with and is not dispatched further, so Enter
    // does not reach the dialog's default handling.
    EXPECT_TRUE(bar->PreTranslateMessage(&enter));
    shot(pelna::mfc::widgetOf(bar->GetSafeHwnd()), "schemabar.png");
}

}  // namespace

namespace {

std::string pathOf(IPelna* file)
{
    // Asks the file's role each time, so it gives the path as it stands after a change or an undo.
    return dynamic_cast<brisco::PelnaRealFile&>(file->getRole(brisco::ROLE_REALFILE)).getPath();
}

// The file functions of the view menu take the record of the focused row: its
// link target is chosen anew as one undo step, a file another record of the
// folder uses is refused, and without the focus the view leaves the commands.
TEST_F(XMLInputViewTest, theLinkTargetOfTheFocusedRowsFileIsChosenAnewAsOneUndoStep)
{
    constexpr unsigned LINK_REFERENCE = 24785;
    ASSERT_TRUE(open(files[0]));
    auto* controllers = brisco::fetchManager<veltro::ControllerManager>(PRODUCT, veltro::ControllerManager::MANAGER_ID);
    // The item starts out disabled, so a true result can come only from a handler that enabled the
    // command. If no controller takes the query, the answer is false.
    auto state = [&](unsigned id) {
        CCmdUI item;
        item.m_nID = id;
        item.Enable(FALSE);
        controllers->OnCmdMsg(id, -1, &item, nullptr);
        return item.enabled();
    };
    const std::string before = pathOf(files[1]);
    // Created on disk but not registered, so no record of the folder uses it yet.
    const std::string elsewhere = makeFile("差替え.pdf");
    struct Choice {
        std::string path;
        int answer;
        std::string changedTo;
        std::vector<std::string> boxes;
    };
    // Cancelling, choosing the present file again and choosing the file of files[2] must all leave
    // the path alone, and only the last of these shows a message. The fourth choice is the one
    // that changes it.
    const std::vector<Choice> choices = {
        {elsewhere, IDCANCEL, before, {}},
        {before, IDOK, before, {}},
        {pathOf(files[2]), IDOK, before, {"既に同じファイルが登録されています。" + pathOf(files[2])}},
        {elsewhere, IDOK, elsewhere, {}},
    };
    pelna::setFocusQuery([handle = grid().m_hWnd] { return handle; });
    // The click picks the record the commands work on: files[1], by way of its title row.
    clickCell(grid(), rowOf(files[1], TITLE), 1);
    EXPECT_TRUE(state(LINK_REFERENCE));
    EXPECT_TRUE(state(24777)) << "a management record can be previewed";
    const unsigned undoable = stack->getUndoListCount();
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.path);
        std::string title, filter;
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
            // The cast relies on the file dialog being the only dialog this command opens. The
            // title is read before the dialog is ended.
            auto& dialog = static_cast<CFileDialog&>(shown);
            title = dialog.m_ofn.lpstrTitle ? dialog.m_ofn.lpstrTitle : "";
            dialog.selectPath(c.path.c_str());
            shown.EndDialog(c.answer);
        });
        pelna::ScriptedMessageBox boxes;
        EXPECT_TRUE(controllers->OnCmdMsg(LINK_REFERENCE, 273, nullptr, nullptr));
        settle();
        EXPECT_EQ(title, "リンク先の参照");
        EXPECT_EQ(pathOf(files[1]), c.changedTo);
        std::vector<std::string> texts;
        for (const auto& box : boxes.shown())
            texts.push_back(box.text);
        EXPECT_EQ(texts, c.boxes);
    }
    // Four choices were made, but only the one that changed the path may have added an undo step.
    EXPECT_EQ(stack->getUndoListCount(), undoable + 1);
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(pathOf(files[1]), before);

    // The focus elsewhere: the view's controller takes no command.
    pelna::setFocusQuery([] { return HWND(nullptr); });
    bool asked = false;
    // Should a file dialog open despite the missing focus, it is cancelled and remembered, so the
    // test fails on the flag instead of waiting.
    pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
        asked = true;
        shown.EndDialog(IDCANCEL);
    });
    controllers->OnCmdMsg(LINK_REFERENCE, 273, nullptr, nullptr);
    EXPECT_FALSE(asked);
    // Removes the test's own focus query, so that the later code does not go on seeing an absent
    // focus.
    pelna::setFocusQuery(nullptr);
}

}  // namespace
