/*
 * Drives the edition's window manager with a running core, an MDI frame and files in a temporary
 * folder, and checks the view opened for each kind of file. A preview test registers a file
 * object, asks for a child window, gives the view its path, calls showView() and inspects the
 * control. Destroying a child sends a close request to MainFrame, which takes the window off the
 * manager's list, so closeRequests and that list show whether closing worked. The file list tests
 * extend the same fixture and answer the pane's commands from a handler set on the frame.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <QCoreApplication>
#include <QFont>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableWidget>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>

#include <array>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "design/gtarncommand.h"
#include "design/mdichildwndex.h"
#include "design/previewdxfview.h"
#include "framework/panes/dxfdrawinglibrary.h"
#include "design/previeworgview.h"
#include "design/previewpdfview.h"
#include "design/previewxmlview.h"
#include "design/wndmanager.h"
#include "framework/panes/filelistwnd.h"
#include "framework/panes/fittedfilecontrol.h"
#include "framework/panes/picturecontrol.h"
#include "framework/panes/rzmreferview.h"
#include "framework/tests/settle.h"
#include "platform/mfc/csplitterwnd.h"
#include "framework/kernel/controller.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/observer.h"
#include "framework/kernel/resourcemanager.h"
#include "platform/mfc/cmdiframewnd.h"
#include "platform/mfc/coledispatchdriver.h"
#include "platform/mfc/cwinapp.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/error.h"
#include "platform/win/message.h"
#include "platform/win/registry.h"
#include "platform/win/scriptedmessagebox.h"
#include "testreset/testshared.h"

namespace fs = std::filesystem;

namespace {

using pelnatest::PRODUCT;
// The WM_USER command id by which a closing view asks the main window to drop it; lParam then
// carries the handle of the view's frame.
constexpr WPARAM CLOSE_VIEW = 32770;

// SetUp writes this as PELNA.XML before the core starts. Manager 2 is the one object() asks for
// new file objects, and each master names its manager by mgrid. The window, controller and
// resource managers are not listed here because SetUp appends them by hand.
const char* const CONFIG = R"(<?xml version="1.0" encoding="UTF-8"?>
<pelna>
  <manager id="2" lib="pelnabase.so"/>
  <manager id="3" lib="pelnabase.so"/>
  <manager id="4" lib="pelnabase.so"/>
  <manager id="7" lib="pelnabase.so"/>
  <master id="5" mgrid="3">PELNATYPE.XML</master>
  <master id="1" mgrid="4">schema</master>
  <master id="7" mgrid="3">CODEMASTER.XML</master>
</pelna>
)";

// The processing instruction names REP01.XSL without a folder, so the style sheet is copied next
// to the file. The report name and the report's file name are the two texts looked for in the
// rendered page.
const char* const REPORT_XML = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<?xml-stylesheet type=\"text/xsl\" href=\"REP01.XSL\"?>\n"
                               "<reportdata DTD_version=\"01\">\n"
                               "  <報告書ファイル情報>\n"
                               "    <報告書名>設計報告書</報告書名>\n"
                               "    <報告書ファイル名>REPORT01.PDF</報告書ファイル名>\n"
                               "  </報告書ファイル情報>\n"
                               "</reportdata>\n";


// The CString and its buffer end with this function, so the title is returned as a copy.
std::string titleOf(CWnd* window)
{
    CString text;
    window->GetWindowText(text);
    return static_cast<const char*>(text);
}

// The main window: it takes the close requests of the views as the framework
// does, taking the frame off the window manager's list.
class MainFrame : public CMDIFrameWnd {
public:
    // Answers WM_USER itself and leaves other messages to the base class. CLOSE_VIEW is recorded
    // and carried out, and other command ids go to the requests handler if one is set. Without a
    // handler the answer is 1, so the sender sees its command accepted.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        if (message != WM_USER)
            return CMDIFrameWnd::OnWndMsg(message, wParam, lParam, result);
        LRESULT answer = 1;
        if (wParam == CLOSE_VIEW) {
            closeRequests.push_back(reinterpret_cast<HWND>(lParam));
            // The pointer is null once TearDown has cleared it, and a late request is then only
            // recorded. Otherwise the manager finds its record by the window handle and drops that
            // window.
            if (windows)
                windows->destroyWnd(windows->getWnd(reinterpret_cast<HWND>(lParam)).window);
        } else if (requests) {
            answer = requests(static_cast<unsigned>(wParam), lParam);
        }
        if (result)
            *result = answer;
        return TRUE;
    }

    tarnel::WndManager* windows = nullptr;
    // Handles in the order the requests came; a test clears the list just before the close it
    // wants to count.
    std::vector<HWND> closeRequests;
    // The other requests: the command id and the message's lParam.
    std::function<LRESULT(unsigned, LPARAM)> requests;
};

// The tests use only its target window, which the window manager sets to the view it makes for
// this observer.
class PreviewObserver : public veltro::Observer {
public:
    bool update(veltro::CommandParameter*) override { return false; }
    unsigned getType() override { return 7; }
};

// Takes one command id and counts it.
class CountingController : public veltro::Controller {
public:
    CountingController(unsigned id) : Controller(PRODUCT), m_id(id) {}
    // The comma expression counts the hit and then yields 1 for taken; another id leaves the count
    // alone and yields 0.
    int OnCommand(unsigned id, void*) override { return id == m_id ? ++count, 1 : 0; }
    int OnUpdateCmdUI(CCmdUI*) override { return 0; }
    int count = 0;

private:
    unsigned m_id;
};

// The core on the shipped code master (its extension entries: XML 0, PDF 1,
// DXF 2, P21 and SFC 3), an MDI main frame and the edition's window manager.
class MdiViews : public ::testing::Test {
protected:
    // The order matters: the data tree and configuration are written first, then the registry is
    // reloaded and the core started, and only then are the frame and the managers made. The frame
    // becomes the application's main window before the window manager exists.
    void SetUp() override
    {
        // mkdtemp() writes the final name over the X's, so the pattern has to be a writable array
        // and not a string literal.
        char pattern[] = "/tmp/mdiviews-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
        const fs::path user = root / "data" / "PELNA" / std::to_string(PRODUCT);
        // Only the parent is made, because the recursive copy below creates the product's own
        // folder.
        fs::create_directories(user.parent_path());
        fs::create_directories(root / "config");
        fs::create_directories(root / "files");
        ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        // The core works on a copy of the shipped master, so what it changes there stays in the
        // temporary tree.
        fs::copy(fs::path(PELNA_SOURCE_DIR) / "master" / std::to_string(PRODUCT), user, fs::copy_options::recursive);
        // Written after the copy, so these two files replace any of the same name that the copy
        // brought.
        std::ofstream(user / "MASTERVERSION.TXT") << "999999\n";
        std::ofstream(user / "PELNA.XML") << CONFIG;
        // Loaded again now that both environment variables point into this test's folder.
        pelna::reloadRegistry();
        brisco::CoreMain::initialize(PRODUCT);

        frame = new MainFrame;
        ASSERT_TRUE(frame->Create(nullptr, "新規", WS_OVERLAPPEDWINDOW, RECT{0, 0, 900, 640}));
        app.m_pMainWnd = frame;
        // The core gets each manager under its product and manager id. The fixture keeps pointers
        // to two of them for direct use and deletes none itself.
        windows = new tarnel::WndManager({PRODUCT, tarnel::WndManager::MANAGER_ID});
        frame->windows = windows;
        brisco::CoreMain::appendManager({PRODUCT, tarnel::WndManager::MANAGER_ID}, windows);
        controllers = new veltro::ControllerManager({PRODUCT, veltro::ControllerManager::MANAGER_ID});
        brisco::CoreMain::appendManager({PRODUCT, veltro::ControllerManager::MANAGER_ID}, controllers);
        brisco::CoreMain::appendManager({PRODUCT, veltro::ResourceManager::MANAGER_ID},
                                        new veltro::ResourceManager({PRODUCT, veltro::ResourceManager::MANAGER_ID}));
        frame->ShowWindow(SW_SHOW);
        settle();
    }

    // The child windows go first, while the frame can still pass their close requests to the
    // window manager. Then the frame's pointer is cleared and the three manager slots are emptied,
    // so a late request cannot reach a manager that is gone. The frame follows, and the temporary
    // tree goes last.
    void TearDown() override
    {
        windows->destroyAllWnd();
        settle();
        frame->windows = nullptr;
        brisco::CoreMain::appendManager({PRODUCT, tarnel::WndManager::MANAGER_ID}, nullptr);
        brisco::CoreMain::appendManager({PRODUCT, veltro::ControllerManager::MANAGER_ID}, nullptr);
        brisco::CoreMain::appendManager({PRODUCT, veltro::ResourceManager::MANAGER_ID}, nullptr);
        frame->DestroyWindow();
        delete frame;
        app.m_pMainWnd = nullptr;
        settle();
        // With an error_code the removal reports a failure instead of throwing out of TearDown.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // A registered file of the delivery tree; `management`: it is a management file.
    brisco::IPelna* object(const std::string& path, bool management)
    {
        auto* objects = dynamic_cast<brisco::ObjectManager*>(brisco::CoreMain::getManager({PRODUCT, 2}));
        // The real-file role is what the setPath() call below needs. The control-file role decides
        // how XML is shown: with it the file opens in the style sheet view, without it in the
        // general preview.
        const unsigned roles = brisco::ROLE_REALFILE | (management ? brisco::ROLE_CONTROLFILE : 0u);
        brisco::IPelna* made = objects->create({PRODUCT, 1, roles}, 0);
        // A cast to a reference throws std::bad_cast when the role has another type, so a wrong
        // object stops the test here.
        dynamic_cast<brisco::PelnaRealFile&>(made->getRole(brisco::ROLE_REALFILE)).setPath(path);
        return made;
    }

    // Binary mode keeps the bytes as given, zero bytes included. Writing a name again replaces the
    // old content, which the DXF test uses to change its drawing on disk.
    std::string write(const std::string& name, const std::string& content)
    {
        const fs::path path = root / "files" / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    std::string writePdf(const std::string& name)
    {
        const fs::path path = root / "files" / name;
        QPdfWriter writer(QString::fromStdString(path.string()));
        // At 72 dots to the inch the painter's units are PDF points, so the box is 300 by 120
        // points. No second page is started, which is why the preview must count one page.
        writer.setResolution(72);
        QPainter painter(&writer);
        painter.setFont(QFont("IPAGothic", 24));
        painter.drawText(QPointF(72, 96), QString::fromUtf8("設計報告書"));
        painter.drawRect(QRectF(72, 120, 300, 120));
        painter.end();
        return path.string();
    }

    // The child frame and its first pane as the window manager made them.
    template <class View>
    View* viewOf(CWnd* child)
    {
        // A null child or a pane of another class gives null, so the caller's ASSERT_NE reports it
        // and nothing is dereferenced.
        return child ? dynamic_cast<View*>(child->GetDlgItem(AFX_IDW_PANE_FIRST)) : nullptr;
    }

    // Renders the whole main frame and requires a picture. It is saved only when PELNA_SHOT_DIR is
    // set, so ordinary runs leave no images behind. A failing ASSERT ends this helper, not the
    // test that called it.
    void grab(const char* name)
    {
        QWidget* widget = pelna::mfc::widgetOf(frame->GetSafeHwnd());
        ASSERT_NE(widget, nullptr);
        settle();
        const QImage image = widget->grab().toImage();
        EXPECT_FALSE(image.isNull());
        if (const char* folder = std::getenv("PELNA_SHOT_DIR"))
            image.save(QString::fromUtf8(folder) + "/" + name);
    }

    CWinApp app;
    fs::path root;
    MainFrame* frame = nullptr;
    tarnel::WndManager* windows = nullptr;
    veltro::ControllerManager* controllers = nullptr;
    PreviewObserver observer;
};

// Follows one management file from opening to closing. Closing the view removes the XML file and
// the style sheet it was shown with, while the DTD beside them stays.
TEST_F(MdiViews, aManagementFileIsPreviewedThroughItsStyleSheetOnceAndItsViewDeletesItsCopiesWhenClosed)
{
    fs::copy_file(fs::path(PELNA_SOURCE_DIR) / "master/1009/schema/REPORT/V100/REP01.XSL", root / "files" / "REP01.XSL");
    fs::copy_file(fs::path(PELNA_SOURCE_DIR) / "master/1009/schema/REPORT/V100/REP01.DTD", root / "files" / "REP01.DTD");
    const std::string xml = write("REPORT.XML", REPORT_XML);
    brisco::IPelna* record = object(xml, true);

    CWnd* child = windows->showPreviewWnd(tarnel::WndManager::PREVIEW, &observer, "xml", record->getID());
    auto* view = viewOf<tarnel::CPreviewXMLView>(child);
    ASSERT_NE(view, nullptr);
    EXPECT_NE(dynamic_cast<tarnel::MDIChildWndEx*>(child), nullptr);
    EXPECT_EQ(observer.getTargetWindow(), view);
    EXPECT_EQ(titleOf(child), "プレビュー");
    EXPECT_EQ(windows->getWnd(tarnel::WndManager::PREVIEW, record->getID()), child);
    EXPECT_EQ(dynamic_cast<CMDIChildWnd*>(frame->MDIGetActive()), child);
    EXPECT_NE(view->getReBar().GetSafeHwnd(), nullptr);

    // showView() works from what these setters stored, so they come before it.
    view->setFilePath(xml);
    view->setXSLPath((root / "files" / "REP01.XSL").string());
    view->setDTDPath("");
    view->setIPelna(record);
    EXPECT_TRUE(view->showView());
    settle();
    const std::string shown = view->shownText();
    EXPECT_NE(shown.find("設計報告書"), std::string::npos) << shown;
    EXPECT_NE(shown.find("REPORT01.PDF"), std::string::npos) << shown;
    child->ShowWindow(SW_SHOWMAXIMIZED);
    grab("mdi-xmlpreview.png");

    // Back and forward go through the pages the view was sent to.
    const std::string plain = write("PLAIN.XML", "<?xml version=\"1.0\"?><note>二頁目</note>");
    view->Navigate2(plain.c_str());
    EXPECT_NE(view->shownText().find("二頁目"), std::string::npos);
    // Command 32860 goes back from the note to the report, and 32861 then goes forward to the note
    // again.
    view->SendMessage(WM_COMMAND, 32860, 0);
    EXPECT_NE(view->shownText().find("設計報告書"), std::string::npos);
    view->SendMessage(WM_COMMAND, 32861, 0);
    EXPECT_NE(view->shownText().find("二頁目"), std::string::npos);

    // Asked again for the same object: the open one is brought forward.
    EXPECT_EQ(windows->showPreviewWnd(tarnel::WndManager::PREVIEW, &observer, "XML", record->getID()), nullptr);
    // The nullptr above therefore means that no new window was needed, not that something failed.
    // The extension was passed as XML this time and as xml before, so its case makes no difference
    // either.
    EXPECT_EQ(windows->getWndList().size(), 1u);

    frame->closeRequests.clear();
    // Taken beforehand, because a destroyed CWnd no longer has its handle.
    const HWND childWindow = child->GetSafeHwnd();
    child->DestroyWindow();
    settle();
    ASSERT_EQ(frame->closeRequests.size(), 1u);
    EXPECT_EQ(frame->closeRequests.front(), childWindow);
    EXPECT_TRUE(windows->getWndList().empty());
    EXPECT_FALSE(fs::exists(xml));
    EXPECT_FALSE(fs::exists(root / "files" / "REP01.XSL"));
    EXPECT_TRUE(fs::exists(root / "files" / "REP01.DTD"));
    // The observer belongs to the fixture and outlives the view, so its pointer to the closed
    // window is cleared.
    observer.setTargetWindow(nullptr);
}

TEST_F(MdiViews, aPdfFileIsRenderedPageByPageWhateverTheCaseOfItsExtension)
{
    const std::string pdf = writePdf("REPORT01.PDF");
    brisco::IPelna* file = object(pdf, false);
    // The file's name ends in PDF while the extension is passed as pdf; the PDF view is made all
    // the same.
    CWnd* child = windows->showPreviewWnd(tarnel::WndManager::PREVIEW, &observer, "pdf", file->getID());
    auto* view = viewOf<tarnel::CPreviewPDFView>(child);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(titleOf(child), "プレビュー");
    view->setFilePath(pdf);
    view->setIPelna(file);
    EXPECT_TRUE(view->showView());
    EXPECT_EQ(view->getControl().pageCount(), 1);
    // A refresh has to replace the pages and not add to them, so the count stays at 1.
    EXPECT_TRUE(view->updateAll());
    EXPECT_EQ(view->getControl().pageCount(), 1);
    child->ShowWindow(SW_SHOWMAXIMIZED);
    grab("mdi-pdfpreview.png");

    frame->closeRequests.clear();
    child->DestroyWindow();
    settle();
    EXPECT_EQ(frame->closeRequests.size(), 1u);
    EXPECT_TRUE(windows->getWndList().empty());
    observer.setTargetWindow(nullptr);
}

TEST_F(MdiViews, aPdfFileThatCannotBeReadSaysSoInItsView)
{
    const std::string broken = write("BROKEN.PDF", "%PDF-1.4\nnot a document\n");
    brisco::IPelna* file = object(broken, false);
    auto* view = viewOf<tarnel::CPreviewPDFView>(
        windows->showPreviewWnd(tarnel::WndManager::PREVIEW, &observer, "PDF", file->getID()));
    ASSERT_NE(view, nullptr);
    view->setFilePath(broken);
    // showView() answers true although the document cannot be read. The failure shows as a page
    // count of 0, and the file itself must remain.
    EXPECT_TRUE(view->showView());
    EXPECT_EQ(view->getControl().pageCount(), 0);
    EXPECT_TRUE(fs::exists(broken));
    observer.setTargetWindow(nullptr);
}

// An ASCII drawing of lines from (x0, y0) to (x1, y1).
std::string dxfOfLines(std::initializer_list<std::array<double, 4>> lines)
{
    std::ostringstream text;
    // DXF text is a run of pairs, a group code on one line and its value on the next; here the
    // entities form the only section.
    text << "0\nSECTION\n2\nENTITIES\n";
    // Group 0 starts the entity, 8 is its layer and 62 its colour; 10 and 20 are the start point,
    // 11 and 21 the end point. So {0, 0, 200, 0} becomes a line from (0, 0) to (200, 0). Colour 7
    // has to come out as something other than black, since inkOf() counts such pixels.
    for (const auto& line : lines)
        text << "0\nLINE\n8\n0\n62\n7\n10\n" << line[0] << "\n20\n" << line[1] << "\n11\n" << line[2]
             << "\n21\n" << line[3] << "\n";
    text << "0\nENDSEC\n0\nEOF\n";
    return text.str();
}

// Each line starts where the one before it ended, and the fourth returns to the origin. For 200 by
// 100 the corners are (0, 0), (200, 0), (200, 100) and (0, 100).
std::string dxfOfRectangle(double width, double height)
{
    return dxfOfLines({{0, 0, width, 0}, {width, 0, width, height}, {width, height, 0, height}, {0, height, 0, 0}});
}

// The box of the pixels other than black.
QRect inkOf(const QImage& picture)
{
    // A default QRect is empty, and uniting it with a one-pixel box gives that box, so it grows
    // from the first pixel found. The mask below drops the alpha byte, which makes opaque black
    // count as black. An all-black picture returns the empty box, which expectFitted() reports as
    // nothing drawn.
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((picture.pixel(x, y) & 0xFFFFFF) != 0)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The drawing fills its picture by its longer side, its middle in the picture's middle, its
// sides in the drawing's proportion.
void expectFitted(const QImage& picture, double aspect, const char* what)
{
    // One test calls this helper several times, and the trace tells which stage failed. A failing
    // ASSERT below leaves the helper only.
    SCOPED_TRACE(what);
    ASSERT_FALSE(picture.isNull());
    const QRect ink = inkOf(picture);
    ASSERT_FALSE(ink.isEmpty()) << "nothing is drawn";
    // The tolerance is 8 percent of the expected proportion, which leaves room for whole pixels
    // and line width: for 2.0 a ratio from 1.84 to 2.16 passes.
    EXPECT_NEAR(static_cast<double>(ink.width()) / ink.height(), aspect, 0.08 * aspect);
    // One side reaching nine tenths is enough, because the proportion limits the other. In a 400
    // by 400 picture a drawing of 380 by 190 passes, since 380 is above 360.
    EXPECT_TRUE(ink.width() >= 0.9 * picture.width() || ink.height() >= 0.9 * picture.height())
        << ink.width() << "x" << ink.height() << " in " << picture.width() << "x" << picture.height();
    EXPECT_LE(ink.right() - ink.left(), picture.width());
    EXPECT_NEAR(ink.center().x(), picture.width() / 2.0, 3.0);
    EXPECT_NEAR(ink.center().y(), picture.height() / 2.0, 3.0);
}

TEST_F(MdiViews, aDxfDrawingIsDrawnFittedToItsViewAndAgainWhenTheViewIsResizedOrTheFileChanges)
{
    const std::string plan = write("PLAN.DXF", dxfOfRectangle(200, 100));
    brisco::IPelna* drawing = object(plan, false);
    CWnd* child = windows->showPreviewWnd(tarnel::WndManager::PREVIEW, &observer, "dxf", drawing->getID());
    auto* view = viewOf<tarnel::CPreviewDXFView>(child);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(titleOf(child), "プレビュー");
    view->setFilePath(plan);
    view->setIPelna(drawing);
    // No answers are scripted, because a readable drawing must raise no box; the end of the test
    // checks that none was shown.
    pelna::ScriptedMessageBox boxes;
    EXPECT_TRUE(view->showView());
    child->ShowWindow(SW_SHOWMAXIMIZED);
    settle();
    veltro::CAvViewX& control = view->getControl();
    CRect client;
    view->GetClientRect(&client);
    ASSERT_GT(client.Width(), 100);
    // The control draws into a picture of exactly the view's client size, so the picture's size
    // tells whether a resize was followed.
    EXPECT_EQ(control.picture().size(), QSize(client.Width(), client.Height()));
    expectFitted(control.picture(), 2.0, "shown");
    grab("mdi-dxfpreview.png");

    // Narrower frames: drawn again at the view's new size, from the one reading of the file.
    child->ShowWindow(SW_RESTORE);
    // A drawing twice as wide as high meets a tall, a wide and a square frame. Judged by the frame
    // sizes, 640 by 240 is limited by its height, which gives 480 by 240, and the other two by
    // their width.
    for (const CSize size : {CSize(300, 400), CSize(640, 240), CSize(420, 420)}) {
        child->MoveWindow(0, 0, size.cx, size.cy);
        settle();
        view->GetClientRect(&client);
        EXPECT_EQ(control.picture().size(), QSize(client.Width(), client.Height()));
        expectFitted(control.picture(), 2.0, "resized");
    }
    // The first showing and the three sizes make at least four drawings. Maximizing and restoring
    // the frame may add more, so the count is a lower bound.
    EXPECT_GE(control.drawings(), 4);
    EXPECT_EQ(control.readings(), 1) << "a resize draws what was read";
    grab("mdi-dxfpreview-resized.png");

    // The file saved again, as a square: the change on disk reads and draws it anew.
    write("PLAN.DXF", dxfOfRectangle(100, 100));
    // The notice of the change comes through the event loop, so events are processed until a
    // second reading is counted. The limit of 100 rounds ends the wait when no notice comes, and
    // the next check then fails.
    for (int round = 0; round < 100 && control.readings() == 1; ++round)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(control.readings(), 2) << "the change of the file is seen";
    expectFitted(control.picture(), 1.0, "changed");
    // The refresh of an unchanged file draws it without reading it.
    EXPECT_TRUE(view->updateAll());
    EXPECT_EQ(control.readings(), 2);
    EXPECT_TRUE(boxes.shown().empty());

    frame->closeRequests.clear();
    child->DestroyWindow();
    settle();
    EXPECT_EQ(frame->closeRequests.size(), 1u);
    EXPECT_TRUE(windows->getWndList().empty());
    observer.setTargetWindow(nullptr);
}

// A file that is no drawing, a DWG drawing and a drawing gone from its place: the warning box, and
// the view says why in its place; the file is left as it was.
TEST_F(MdiViews, aDxfFileThatCannotBeShownSaysWhyInItsView)
{
    // A null content stands for a file that is never written; reason is a piece of the text the
    // control must give.
    struct Case {
        const char* name;
        const char* content;
        const char* reason;
    };
    // The second file is named .DXF but begins with AC1015, as DWG drawings do, so its reason has
    // to come from the content and not from the name.
    const Case cases[] = {{"NOTE.DXF", "0\nEOF\n", "DXF図面として読み込めません: "},
                          {"PLAN.DXF", "AC1015\0\0\0\0\0\0", "DWG図面とバイナリ形式のDXF図面は表示できません。"},
                          {"GONE.DXF", nullptr, "ファイルが見つかりません: "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The DWG content holds zero bytes, and strlen() would stop after 6 characters. Its length
        // is therefore given as 12, six characters and six zeros; the leading A picks this case
        // out.
        const std::string path = c.content ? write(c.name, std::string(c.content, c.content[0] == 'A' ? 12 : std::strlen(c.content)))
                                           : (root / "files" / c.name).string();
        brisco::IPelna* drawing = object(path, false);
        auto* view = viewOf<tarnel::CPreviewDXFView>(
            windows->showPreviewWnd(tarnel::WndManager::PREVIEW, &observer, "DXF", drawing->getID()));
        ASSERT_NE(view, nullptr);
        view->setFilePath(path);
        // Each case shows one box, and the one scripted IDOK answers it.
        pelna::ScriptedMessageBox boxes({IDOK});
        EXPECT_TRUE(view->showView());
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown().front().text, "ファイルのオープンにしました。\nファイル形式を確認してください。");
        EXPECT_TRUE(view->getControl().picture().isNull());
        EXPECT_NE(view->getControl().reason().find(c.reason), std::string::npos) << view->getControl().reason();
        // No drawing was read, so there is nothing to draw again and the refresh reports false.
        EXPECT_FALSE(view->updateAll());
        // A file that was written must survive the failed showing, and the missing one must not be
        // created by it.
        EXPECT_EQ(fs::exists(path), c.content != nullptr);
        // The view's parent is the child frame. Destroying it here lets the next case start
        // without an open preview.
        view->GetParent()->DestroyWindow();
        settle();
    }
    observer.setTargetWindow(nullptr);
}

// Without the drawing reader the control is not made, and the last error says why.
TEST_F(MdiViews, theDxfControlIsNotMadeWithoutItsReader)
{
    // The path lies in the test's own folder, where no such library was put, so loading it has to
    // fail.
    veltro::DxfDrawingLibrary missing((root / "GtDxfIO.so").string());
    veltro::CAvViewX control(missing);
    // The failure is reported twice, by the false result and by the thread's last error, which is
    // read next before other calls can replace it.
    EXPECT_FALSE(control.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), frame, 1000));
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    EXPECT_EQ(control.GetSafeHwnd(), nullptr);
}

// The text in a preview's place: its picture control's reason.
std::string reasonOf(tarnel::CPreviewOrgView* view)
{
    // The preview's control has the id 1000. If it is absent or of another class the result is an
    // empty text, so a comparison with the expected reason fails and nothing crashes.
    auto* control = dynamic_cast<veltro::FittedFileControl*>(view->GetDlgItem(1000));
    return control ? control->reason() : std::string();
}

// Without the outside viewer, which is a program of another platform, a file of a kind no view
// here shows says so in the view's place, with what can be shown: no message box.
TEST_F(MdiViews, otherFilesSayInTheirViewWhyTheyCannotBeShownHere)
{
    // The extension is kept apart from the name because showPreviewWnd() receives it as its own
    // argument; kind is how the expected reason begins.
    struct Case {
        const char* name;
        const char* extension;
        bool management;
        const char* kind;
    };
    // No entry; an XML file that is no management file; no extension at all.
    for (const Case& c : {Case{"FILE.doc", "doc", false, "この種類のファイル（.DOC）"},
                          Case{"DATA.XML", "XML", false, "この種類のファイル（.XML）"},
                          Case{"README", "", false, "この種類のファイル"}}) {
        SCOPED_TRACE(c.name);
        const std::string path = write(c.name, "text");
        brisco::IPelna* file = object(path, c.management);
        CWnd* child = windows->showPreviewWnd(tarnel::WndManager::PREVIEW, &observer, c.extension, file->getID());
        auto* view = viewOf<tarnel::CPreviewOrgView>(child);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(titleOf(child), "プレビュー");
        view->setFilePath(path);
        pelna::ScriptedMessageBox boxes;
        EXPECT_TRUE(view->showView());
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(boxes.shown().empty()) << boxes.shown().front().text;
        const std::string reason = reasonOf(view);
        // Searching backwards from position 0 can match only at the start, so the reason has to
        // begin with the kind, the fixed phrase and the path.
        EXPECT_EQ(reason.rfind(std::string(c.kind) + "はここではプレビューできません: " + path + "\n", 0), 0u) << reason;
        EXPECT_NE(reason.find("PDF、DXF図面（アスキー形式）、管理ファイル（XML）と画像（JPEG、PNG、BMP、GIF"), std::string::npos)
            << reason;
        EXPECT_NE(reason.find("「アプリケーションから開く」"), std::string::npos) << reason;
        EXPECT_FALSE(view->updateAll());
        child->ShowWindow(SW_SHOWMAXIMIZED);
        // With a std::string on one side the characters are compared; two plain char pointers
        // would compare addresses.
        if (c.extension == std::string("doc"))
            grab("mdi-otherpreview.png");
        frame->closeRequests.clear();
        child->DestroyWindow();
        settle();
        EXPECT_EQ(frame->closeRequests.size(), 1u);
    }
    EXPECT_TRUE(windows->getWndList().empty());
    // An id no object was created for makes no window, and the list stays empty.
    EXPECT_EQ(windows->showPreviewWnd(tarnel::WndManager::PREVIEW, &observer, "xml", 4242), nullptr);
    EXPECT_TRUE(windows->getWndList().empty());
    observer.setTargetWindow(nullptr);
}

// A photo and the other kinds of picture are shown in their view fitted, drawn again at the
// view's new size from one reading; one that does not decode says why in its place.
TEST_F(MdiViews, photosAndOtherPicturesAreShownFittedInTheirView)
{
    // The names cover four endings in upper and lower case, one of them after Japanese characters.
    // The last file holds plain text and so cannot be decoded.
    for (const char* name : {"現場写真.JPG", "plan.png", "scan.bmp", "broken.jpg"}) {
        SCOPED_TRACE(name);
        const bool broken = name == std::string("broken.jpg");
        // The photo is 4:3, and its green of 160 lies above the limit of 120 used to count green
        // pixels. save() chooses the file format from the ending of the name.
        QImage photo(320, 240, QImage::Format_RGB32);
        photo.fill(QColor(0, 160, 0));
        const std::string path = (root / "files" / name).string();
        if (broken)
            write(name, "no photo");
        else
            ASSERT_TRUE(photo.save(QString::fromStdString(path)));
        brisco::IPelna* file = object(path, false);
        // extension() includes the dot, as in .JPG, and substr(1) leaves JPG.
        const std::string extension = fs::path(name).extension().string().substr(1);
        CWnd* child = windows->showPreviewWnd(tarnel::WndManager::PREVIEW, &observer, extension, file->getID());
        auto* view = viewOf<tarnel::CPreviewOrgView>(child);
        ASSERT_NE(view, nullptr);
        view->setFilePath(path);
        pelna::ScriptedMessageBox boxes;
        EXPECT_TRUE(view->showView());
        child->ShowWindow(SW_SHOWMAXIMIZED);
        settle();
        auto* control = dynamic_cast<veltro::PictureControl*>(view->GetDlgItem(1000));
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(boxes.shown().empty());
        if (broken) {
            EXPECT_TRUE(control->picture().isNull());
            EXPECT_EQ(control->reason(), "画像として読み込めません: " + path);
            EXPECT_FALSE(view->updateAll());
        } else {
            // The first round checks the maximized view, the second the 260 by 420 frame set at
            // the end of the first. The picture is fetched anew in each round because a resize
            // draws it again.
            for (int round = 0; round < 2; ++round) {
                CRect client;
                view->GetClientRect(&client);
                const QImage& shown = control->picture();
                ASSERT_EQ(shown.size(), QSize(client.Width(), client.Height()));
                // Green fills the narrower fit in 4:3, black beside it.
                int green = 0;
                // Counts the green pixels along the middle row. A view of 600 by 300 fits a 4:3
                // photo as 400 by 300, so 400 are expected; a view of 260 by 390 is limited by its
                // width and expects 260.
                for (int x = 0; x < shown.width(); ++x)
                    green += qGreen(shown.pixel(x, shown.height() / 2)) > 120;
                EXPECT_NEAR(green, std::min<double>(shown.width(), shown.height() * 4.0 / 3.0), 3.0);
                // The corner lies beside or above the fitted photo and so stays black.
                EXPECT_EQ(shown.pixel(0, 0) & 0xFFFFFF, 0u);
                if (round == 0 && name == std::string("現場写真.JPG"))
                    grab("mdi-photopreview.png");
                child->ShowWindow(SW_RESTORE);
                child->MoveWindow(0, 0, 260, 420);
                settle();
            }
            EXPECT_EQ(control->readings(), 1);
            EXPECT_TRUE(view->updateAll());
            // The file has not changed, so the refresh manages without reading it again.
            EXPECT_EQ(control->readings(), 1);
        }
        child->DestroyWindow();
        settle();
    }
    EXPECT_TRUE(windows->getWndList().empty());
    observer.setTargetWindow(nullptr);
}

// The outside viewer as a test registers it: it records every call and reports
// the statuses it was given.
struct ViewerScript {
    // The answers to successive status reads, which are calls of id 57; once they are used up the
    // viewer answers 100.
    std::vector<long> statuses;
    // The document's answer to id 18.
    std::string kind;
    // The viewer's answer to the open call, id 70.
    bool opens = true;
    // The calls of the viewer and its document in one sequence. The document's ids are stored with
    // 1000 added, so its id 18 appears as 1018 and cannot be taken for a call to the viewer.
    std::vector<std::pair<DISPID, std::vector<pelna::mfc::DispatchValue>>> calls;
};

class ScriptedDocument : public pelna::mfc::IDispatch {
public:
    explicit ScriptedDocument(ViewerScript& script) : m_script(script) {}
    pelna::mfc::DispatchValue invoke(DISPID id, WORD, const std::vector<pelna::mfc::DispatchValue>&) override
    {
        m_script.calls.push_back({1000 + id, {}});
        return id == 18 ? pelna::mfc::DispatchValue(m_script.kind) : pelna::mfc::DispatchValue();
    }

private:
    // Held by reference, so what was recorded can still be read from the test's script after
    // viewer and document are gone.
    ViewerScript& m_script;
};

class ScriptedViewer : public pelna::mfc::IDispatch {
public:
    explicit ScriptedViewer(ViewerScript& script) : m_script(script) {}
    pelna::mfc::DispatchValue invoke(DISPID id, WORD, const std::vector<pelna::mfc::DispatchValue>& arguments) override
    {
        m_script.calls.push_back({id, arguments});
        switch (id) {
        case 70: return m_script.opens;
        case 57: {
            // Hands out the scripted statuses in order. The final 100 ends the polling even if the
            // view reads more often than the script provides for.
            const long status = m_next < m_script.statuses.size() ? m_script.statuses[m_next++] : 100;
            return status;
        }
        // The cast makes the value hold the interface pointer. The viewer keeps no pointer of its
        // own to the document it hands out.
        case 83: return static_cast<pelna::mfc::IDispatch*>(new ScriptedDocument(m_script));
        default: return {};
        }
    }

private:
    ViewerScript& m_script;
    size_t m_next = 0;
};

TEST_F(MdiViews, theOutsideViewerIsPolledUntilReadyAndFitsWkbDrawingsAlone)
{
    struct Case {
        std::vector<long> statuses;
        std::string kind;
        int statusReads;
        long fit;
    };
    // A status of 100 or -1 ends the polling, while 20 and 60 make the view ask again: {20, 60,
    // 100} takes three reads and the other two cases one each. The fit is -5 for wkb, even after
    // -1, and -2 for doc.
    for (const Case& c : {Case{{100}, "wkb", 1, -5}, Case{{20, 60, 100}, "doc", 3, -2}, Case{{-1}, "wkb", 1, -5}}) {
        ViewerScript script;
        script.statuses = c.statuses;
        script.kind = c.kind;
        // Registered anew in each round, because the factory refers to the script of that round.
        // It has to be in place before the view is shown.
        pelna::mfc::registerAutomationServer(tarnel::CPreviewOrgView::VIEWER_PROG_ID,
                                             [&script] { return std::make_unique<ScriptedViewer>(script); });
        const std::string path = write("SHEET.JWW", "drawing");
        brisco::IPelna* file = object(path, false);
        CWnd* child = windows->showPreviewWnd(tarnel::WndManager::PREVIEW, &observer, "jww", file->getID());
        auto* view = viewOf<tarnel::CPreviewOrgView>(child);
        ASSERT_NE(view, nullptr);
        view->setFilePath(path);
        EXPECT_TRUE(view->showView());
        int statusReads = 0;
        long fit = 0;
        for (const auto& [id, arguments] : script.calls) {
            // Adding the comparison counts 1 for each call of id 57.
            statusReads += id == 57;
            // Id 68 sets the fit and carries it as its first argument. Without such a call fit
            // stays 0, which matches none of the cases.
            if (id == 68 && !arguments.empty())
                fit = std::get<long>(arguments.front());
        }
        EXPECT_EQ(statusReads, c.statusReads) << c.kind;
        EXPECT_EQ(fit, c.fit) << c.kind;
        ASSERT_FALSE(script.calls.empty());
        // Opening comes before any other call and carries the path as its second argument.
        EXPECT_EQ(script.calls.front().first, 70);
        EXPECT_EQ(std::get<std::string>(script.calls.front().second.at(1)), path);
        frame->closeRequests.clear();
        child->DestroyWindow();
        settle();
        // The last call is made when the child closes: the view tells the viewer with id 71. The
        // script outlives the viewer, so the call can still be read here.
        EXPECT_EQ(script.calls.back().first, 71);
        EXPECT_EQ(frame->closeRequests.size(), 1u);
    }
    // The registration is not tied to the fixture. Left in place it would give later tests a
    // viewer whose script no longer exists.
    pelna::mfc::registerAutomationServer(tarnel::CPreviewOrgView::VIEWER_PROG_ID, nullptr);
    observer.setTargetWindow(nullptr);
}

TEST_F(MdiViews, aFileTheOutsideViewerRefusesClosesItsView)
{
    ViewerScript script;
    script.opens = false;
    pelna::mfc::registerAutomationServer(tarnel::CPreviewOrgView::VIEWER_PROG_ID,
                                         [&script] { return std::make_unique<ScriptedViewer>(script); });
    const std::string path = write("SHEET.JWW", "drawing");
    brisco::IPelna* file = object(path, false);
    CWnd* child = windows->showPreviewWnd(tarnel::WndManager::PREVIEW, &observer, "jww", file->getID());
    auto* view = viewOf<tarnel::CPreviewOrgView>(child);
    ASSERT_NE(view, nullptr);
    view->setFilePath(path);
    frame->closeRequests.clear();
    // The refusal makes the view ask for its own closing from within showView(), which still
    // answers true. The request has reached the frame by the time the call returns, so nothing is
    // settled before counting.
    EXPECT_TRUE(view->showView());
    EXPECT_EQ(frame->closeRequests.size(), 1u);
    // After the refused open call there is no status read and no fit.
    EXPECT_EQ(script.calls.size(), 1u);
    EXPECT_TRUE(windows->getWndList().empty());
    // The manager has dropped its record, but the child window is still there for the test to
    // destroy.
    child->DestroyWindow();
    settle();
    pelna::mfc::registerAutomationServer(tarnel::CPreviewOrgView::VIEWER_PROG_ID, nullptr);
    observer.setTargetWindow(nullptr);
}

// An SXF drawing goes to the CAD program, a program of another platform: while none is registered
// here its preview says so in its place. A missing file is named.
TEST_F(MdiViews, drawingsOfTheCadProductSayInTheirViewThatItsProgramIsOfAnotherPlatform)
{
    // This file is never written; the object only carries its path.
    const std::string missing = (root / "files" / "GONE.P21").string();
    brisco::IPelna* file = object(missing, false);
    pelna::ScriptedMessageBox boxes({IDOK});
    // For this kind of drawing a missing file is noticed before any window is made. A missing DXF
    // drawing, by contrast, gets its window and the reason inside it.
    EXPECT_EQ(windows->showPreviewWnd(tarnel::WndManager::PREVIEW, &observer, "p21", file->getID()), nullptr);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown().front().text, missing + "が見つかりませんでした。");
    for (const char* name : {"PLAN.SFC", "D0PL001Z.P21"}) {
        SCOPED_TRACE(name);
        const std::string path = write(name, "ISO-10303-21;\n");
        brisco::IPelna* present = object(path, false);
        CWnd* child = windows->showPreviewWnd(tarnel::WndManager::PREVIEW, &observer,
                                              fs::path(name).extension().string().substr(1), present->getID());
        auto* view = viewOf<tarnel::CPreviewOrgView>(child);
        ASSERT_NE(view, nullptr) << "a preview opens";
        view->setFilePath(path);
        EXPECT_TRUE(view->showView());
        child->ShowWindow(SW_SHOWMAXIMIZED);
        settle();
        EXPECT_EQ(reasonOf(view), "SXF図面はここでは表示できません: " + path +
                                      "\nSXF図面（.P21、.SFC）を表示するCADソフトは別のプラットフォームのプログラムで、"
                                      "このシステムにはありません。");
        if (name == std::string("PLAN.SFC"))
            grab("mdi-sxfpreview.png");
        // Asked again, the open one is brought forward.
        EXPECT_EQ(windows->showPreviewWnd(tarnel::WndManager::PREVIEW, &observer, "SFC", present->getID()), nullptr);
        EXPECT_EQ(windows->getWndList().size(), 1u);
        child->DestroyWindow();
        settle();
    }
    EXPECT_EQ(boxes.shown().size(), 1u) << "no box but the missing file's";
    // Asking directly for the CAD viewer fails too and leaves no record in the list.
    EXPECT_FALSE(windows->createGtarnViewer(""));
    EXPECT_TRUE(windows->getWndList().empty());
    observer.setTargetWindow(nullptr);
}

TEST_F(MdiViews, typesWithoutAViewHereMakeNothing)
{
    // A type without a view must leave no trace: no window, no record and no active child in the
    // frame.
    for (unsigned type : {5u, 11u})
        EXPECT_EQ(windows->showWnd(type, &observer, 1), nullptr) << type;
    EXPECT_TRUE(windows->getWndList().empty());
    EXPECT_EQ(frame->MDIGetActive(), nullptr);
    EXPECT_EQ(windows->createCSVView(tarnel::WndManager::PREVIEW, &observer, 1), nullptr);
}

// Here pdf tells which class the left pane must have, the PDF view when true and the general
// preview when false.
struct SplitCase {
    const char* name;
    bool pdf;
};

TEST_F(MdiViews, theRelatePreviewSplitShowsTheFileLeftAndItsRelatedFilesRight)
{
    const SplitCase cases[] = {{"REPORT01.PDF", true}, {"plan.p21", false}};
    for (const SplitCase& split : cases) {
        // The content is only the beginning of a PDF file. That is enough, because this test looks
        // at the panes that are made and does not load the file into them.
        brisco::IPelna* file = object(write(split.name, "%PDF-1.4\n"), false);
        PreviewObserver left;
        PreviewObserver right;
        PreviewObserver* preview = &left;
        PreviewObserver* thumbnails = &right;
        veltro::ObserverComposite composite;
        // The order of appending decides the panes: the first observer is given the left one and
        // the second the right one, while the composite itself is given the splitter.
        composite.append(preview);
        composite.append(thumbnails);
        CWnd* made = windows->showWnd(tarnel::WndManager::RELATE_PREVIEW_SPLIT, &composite, file->getID());
        auto* splitter = dynamic_cast<CSplitterWnd*>(made);
        ASSERT_NE(splitter, nullptr) << split.name;
        EXPECT_EQ(composite.getTargetWindow(), splitter);
        EXPECT_EQ(preview->getTargetWindow(), splitter->GetPane(0, 0));
        EXPECT_EQ(thumbnails->getTargetWindow(), splitter->GetPane(0, 1));
        EXPECT_NE(dynamic_cast<veltro::CRZMReferView*>(splitter->GetPane(0, 1)), nullptr);
        // Together the two checks allow exactly one class. For plan.p21 the cast to the PDF view
        // has to give null and the cast to the general preview must not.
        EXPECT_EQ(dynamic_cast<tarnel::CPreviewPDFView*>(splitter->GetPane(0, 0)) != nullptr, split.pdf) << split.name;
        EXPECT_EQ(dynamic_cast<tarnel::CPreviewOrgView*>(splitter->GetPane(0, 0)) != nullptr, !split.pdf) << split.name;
        CRect client;
        splitter->GetClientRect(&client);
        int width = 0;
        int minimum = 0;
        splitter->GetColumnInfo(0, width, minimum);
        // The left column takes 60 percent of the width: for a client width of 800 that is 480,
        // and 472 to 488 passes.
        EXPECT_NEAR(width, client.Width() * 60 / 100, 8) << split.name;
        EXPECT_EQ(windows->showWnd(tarnel::WndManager::RELATE_PREVIEW_SPLIT, &composite, file->getID()), nullptr);
        EXPECT_EQ(windows->getWndList().size(), 1u);
        // Closing the child takes the record with it.
        CWnd* child = splitter->GetParent();
        child->DestroyWindow();
        settle();
        EXPECT_TRUE(windows->getWndList().empty()) << split.name;
        // The three observers live until the end of the round and so outlast the panes; their
        // pointers to closed windows are cleared.
        composite.setTargetWindow(nullptr);
        preview->setTargetWindow(nullptr);
        thumbnails->setTargetWindow(nullptr);
    }
}

TEST_F(MdiViews, theThumbnailViewOpensOncePerFolderInItsOwnChild)
{
    // 2000 plays the folder's id. The same type and id asked for again gives nullptr and adds no
    // second record.
    CWnd* child = windows->showWnd(tarnel::WndManager::THUMBNAIL, &observer, 2000);
    ASSERT_NE(child, nullptr);
    auto* view = viewOf<veltro::CRZMReferView>(child);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(observer.getTargetWindow(), view);
    EXPECT_EQ(view->GetItemCount(), 0);
    EXPECT_EQ(windows->showWnd(tarnel::WndManager::THUMBNAIL, &observer, 2000), nullptr);
    EXPECT_EQ(windows->getWndList().size(), 1u);
    child->DestroyWindow();
    settle();
    EXPECT_TRUE(windows->getWndList().empty());
    observer.setTargetWindow(nullptr);
}

TEST_F(MdiViews, theChildFrameOffersCommandsToTheControllersButTheProjectClose)
{
    brisco::IPelna* file = object(write("NOTE.TXT", "text"), false);
    CWnd* child = windows->showPreviewWnd(tarnel::WndManager::PREVIEW, &observer, "txt", file->getID());
    ASSERT_NE(child, nullptr);
    // One controller waits for an ordinary command and one for 24581, the command the child frame
    // must keep to itself.
    auto* mine = new CountingController(32860);
    auto* close = new CountingController(24581);
    controllers->appendController(mine);
    controllers->appendController(close);
    EXPECT_TRUE(child->OnCommand(32860, 0));
    EXPECT_EQ(mine->count, 1);
    // A controller that would count 24581 is registered, so a count of 0 shows that the child did
    // not offer it.
    child->OnCommand(24581, 0);
    EXPECT_EQ(close->count, 0);
    // Both are taken out of the manager before they are deleted, so it holds no pointer to a
    // deleted controller when TearDown runs.
    controllers->removeController(mine);
    controllers->removeController(close);
    delete mine;
    delete close;
    observer.setTargetWindow(nullptr);
}

// What the file list sent: one entry per request with the bag's texts.
struct Sent {
    unsigned id;
    // Stays 0, and the texts stay empty, when the request had no bag or the bag lacked that
    // parameter.
    unsigned target;
    std::string element;
    std::string data;
};

// A file list of three files with a free-text, a read-only and a pick-from-list
// column, answered by the main window as the input-rule command would.
class FileListPane : public MdiViews {
protected:
    void SetUp() override
    {
        MdiViews::SetUp();
        child = windows->showWnd(tarnel::WndManager::FILE_LIST, &observer, FOLDER);
        pane = viewOf<veltro::FileListWnd>(child);
        ASSERT_NE(pane, nullptr);
        CGrid& grid = pane->getGrid();
        // Seven titles separated by bars make columns 0 to 6. Only 1 to 3 are given an input form
        // below.
        grid.SetFormatString("ファイル名|報告書名|報告書ファイル名|作成区分|サイズ|日付|パス");
        grid.SetRows(4);
        grid.SetFixedRows(1);
        // The row data carries the ids that come back as the target of a request: the folder's on
        // the title row, and 101 to 103 on the three file rows.
        grid.SetRowData(0, FOLDER);
        for (long row = 1; row <= 3; ++row) {
            grid.SetRowData(row, 100 + row);
            grid.SetTextMatrix(row, 0, "REPORT0" + std::to_string(row) + ".PDF");
        }
        // The same numbers as the input-rule answer uses: 0 is free text, 2 read-only and 1 a pick
        // from a list. The first entry is not used, as the loop starts at column 1.
        const long forms[] = {0, 0, 2, 1};
        for (long col = 1; col <= 3; ++col)
            grid.SetColData(col, forms[col]);
        frame->requests = [this](unsigned id, LPARAM lParam) -> LRESULT {
            auto* bag = reinterpret_cast<veltro::CommandParameter*>(lParam);
            Sent entry{id, 0, "", ""};
            if (bag) {
                if (const unsigned* target = veltro::getFirstParameter<unsigned>(bag, "Target"))
                    entry.target = *target;
                if (const std::string* name = veltro::getFirstParameter<std::string>(bag, "ElementName"))
                    entry.element = *name;
                if (const std::string* data = veltro::getFirstParameter<std::string>(bag, "ElementData"))
                    entry.data = *data;
            }
            sent.push_back(entry);
            switch (id) {
            // The rule is chosen by the column's title and written into the sender's own bag,
            // where the pane reads it after the call returns.
            case 32788: {
                const int form = entry.element == "報告書ファイル名" ? 2 : entry.element == "作成区分" ? 1 : 0;
                bag->setParameter("InputRuleForm", new int(form), nullptr);
                if (form == 1) {
                    // Setting the same name twice adds a second entry and does not replace the
                    // first. The drop-down text the pane builds, with both values in it, depends
                    // on that.
                    for (const auto& [value, shown] : {std::pair{"1", "新規"}, std::pair{"2", "修正"}}) {
                        bag->setParameter("InputRule", new std::string(value), nullptr);
                        bag->setParameter("InputRuleDisp", new std::string(shown), nullptr);
                    }
                }
                // The bag is left alone here, unlike in the default case, because the sender still
                // has to read the answers from it.
                return 1;
            }
            case 32801:
                // Successive requests answer 1, 2 and 0, which the title marks show as up, down
                // and unsorted.
                bag->setParameter("SortDirection", new int(sortDirection = (sortDirection + 1) % 3), nullptr);
                return 1;
            default:
                // The commands own their bags.
                delete bag;
                return 1;
            }
        };
    }

    void TearDown() override
    {
        // The handler is dropped first, so requests sent while the base class closes the windows
        // are not recorded and get the frame's plain answer of 1.
        frame->requests = nullptr;
        observer.setTargetWindow(nullptr);
        MdiViews::TearDown();
    }

    // Keeps the order of sending, on which the tests rely when they compare entries by index or
    // look at the first or last one.
    std::vector<Sent> sentOf(unsigned id) const
    {
        std::vector<Sent> found;
        for (const Sent& entry : sent) {
            if (entry.id == id)
                found.push_back(entry);
        }
        return found;
    }

    bool key(WPARAM code)
    {
        // The key is given straight to the pane as a message for its grid, without going through a
        // message loop. True means that the pane consumed it.
        MSG message{pane->getGrid().GetSafeHwnd(), WM_KEYDOWN, code, 0, 0, {0, 0}};
        return pane->PreTranslateMessage(&message) != FALSE;
    }

    static constexpr long FOLDER = 2000;
    CWnd* child = nullptr;
    veltro::FileListWnd* pane = nullptr;
    std::vector<Sent> sent;
    int sortDirection = 0;
};

TEST_F(FileListPane, theFileListOpensOncePerFolderInItsOwnChildAndClosesThroughTheMainWindow)
{
    EXPECT_EQ(titleOf(child), "ファイル一覧");
    EXPECT_EQ(observer.getTargetWindow(), pane);
    EXPECT_NE(pane->getReBar()->GetSafeHwnd(), nullptr);
    EXPECT_NE(pane->getGrid().GetSafeHwnd(), nullptr);
    EXPECT_EQ(pane->getGrid().GetDlgCtrlID(), static_cast<int>(veltro::FileListWnd::GRID_ID));
    grab("mdi-filelist.png");
    EXPECT_EQ(windows->showWnd(tarnel::WndManager::FILE_LIST, &observer, FOLDER), nullptr);
    EXPECT_EQ(windows->getWndList().size(), 1u);
    // Another folder id opens a second list, so the limit of one window goes by type and id
    // together.
    CWnd* other = windows->showWnd(tarnel::WndManager::FILE_LIST, &observer, FOLDER + 1);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(windows->getWndList().size(), 2u);
    frame->closeRequests.clear();
    const HWND childWindow = child->GetSafeHwnd();
    child->DestroyWindow();
    settle();
    ASSERT_EQ(frame->closeRequests.size(), 1u);
    EXPECT_EQ(frame->closeRequests.front(), childWindow);
    EXPECT_EQ(windows->getWndList().size(), 1u);
    EXPECT_EQ(windows->getWnd(tarnel::WndManager::FILE_LIST, FOLDER), nullptr);
}

TEST_F(FileListPane, deleteEmptiesTheEditableCellsOfTheRangeAndNothingFromTheTitleRow)
{
    CGrid& grid = pane->getGrid();
    // The range covers rows 1 and 2 and columns 1 to 3. Column 2 is read-only, which leaves two
    // cells in each row and so four requests, sent row by row.
    grid.Select(1, 1, 2, 3);
    key(VK_DELETE);
    std::vector<Sent> updates = sentOf(32771);
    ASSERT_EQ(updates.size(), 4u);
    const std::pair<unsigned, std::string> expected[] = {{101, "報告書名"}, {101, "作成区分"}, {102, "報告書名"}, {102, "作成区分"}};
    for (size_t i = 0; i < updates.size(); ++i) {
        EXPECT_EQ(updates[i].target, expected[i].first) << i;
        EXPECT_EQ(updates[i].element, expected[i].second) << i;
        EXPECT_EQ(updates[i].data, "");
    }
    sent.clear();
    // With the title row in the range nothing is sent, not even for the file rows 1 and 2 that it
    // also covers.
    grid.Select(0, 1, 2, 2);
    key(VK_DELETE);
    EXPECT_TRUE(sentOf(32771).empty());
}

TEST_F(FileListPane, returnMovesDownExceptOnTheLastRowAndIsConsumed)
{
    CGrid& grid = pane->getGrid();
    // The file rows are 1 to 3, so the first Return moves from 2 to 3 and the second has nowhere
    // to go. The key is consumed both times, so it does not reach the grid.
    grid.Select(2, 1);
    EXPECT_TRUE(key(VK_RETURN));
    EXPECT_EQ(grid.GetRow(), 3);
    EXPECT_TRUE(key(VK_RETURN));
    EXPECT_EQ(grid.GetRow(), 3);
}

TEST_F(FileListPane, aListColumnGetsTheRuleAsDropDownAndSelectingACellTellsTheInputMode)
{
    CGrid& grid = pane->getGrid();
    grid.Select(1, 3);
    // Each entry of the rule becomes #value;text with a bar after it, built from the two pairs the
    // fixture answers with.
    EXPECT_EQ(grid.GetComboList(), "#1;新規|#2;修正|");
    EXPECT_EQ(grid.GetEditable(), 2);
    std::vector<Sent> modes = sentOf(32856);
    // Selecting may send more than one notice, so only the last is compared.
    ASSERT_FALSE(modes.empty());
    EXPECT_EQ(modes.back().element, "作成区分");
    EXPECT_EQ(modes.back().target, 101u);
    // Moving to the read-only column turns editing off and must also take away the list left by
    // the cell before.
    grid.Select(2, 2);
    EXPECT_EQ(grid.GetEditable(), 0);
    EXPECT_EQ(grid.GetComboList(), "");
    grid.Select(3, 1);
    EXPECT_EQ(grid.GetEditable(), 2);
    // Column 1 is free text and has no list to offer, so the call reports false.
    EXPECT_FALSE(pane->setDropDownList(103, 1));
}

// The grid is shown by a QTableWidget, which gives the tests a header and a viewport to send mouse
// events to. The grid's title row 0 is the table's header, so grid row 1 is table row 0.
QTableWidget* tableOf(CGrid& grid)
{
    return static_cast<QTableWidget*>(pelna::mfc::widgetOf(grid.GetSafeHwnd()));
}

void mouse(QWidget* target, QEvent::Type type, QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Qt tells apart the button that caused the event and the buttons held after it. A move has no
    // causing button but still holds the left one; a release is caused by the left button and
    // leaves none held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, point, target->mapToGlobal(point), button, buttons, modifiers);
    QCoreApplication::sendEvent(target, &event);
}

// The sort mark is the decoration picture of the header item. As images two marks can be compared
// by their pixels.
QImage titleMark(CGrid& grid, int col)
{
    const QVariant picture = tableOf(grid)->horizontalHeaderItem(col)->data(Qt::DecorationRole);
    return picture.value<QPixmap>().toImage();
}

TEST_F(FileListPane, threeTitleClicksSortUpDownAndBackAndMarkOnlyTheClickedTitle)
{
    CGrid& grid = pane->getGrid();
    child->ShowWindow(SW_SHOWMAXIMIZED);
    settle();
    QHeaderView* header = tableOf(grid)->horizontalHeader();
    // A point 4 pixels inside the left edge of column 1, at half the header's height.
    const QPoint title(header->sectionViewportPosition(1) + 4, header->height() / 2);
    pelna::ScriptedMessageBox boxes({IDYES, IDYES, IDYES});
    std::vector<QImage> marks;
    for (int i = 0; i < 3; ++i) {
        mouse(header->viewport(), QEvent::MouseButtonPress, title);
        mouse(header->viewport(), QEvent::MouseButtonRelease, title);
        marks.push_back(titleMark(grid, 1));
        // The titles that were not clicked carry the same mark as each other after each click.
        EXPECT_EQ(titleMark(grid, 2), titleMark(grid, 3)) << i;
    }
    ASSERT_EQ(boxes.shown().size(), 3u);
    EXPECT_EQ(boxes.shown().front().text, "項目名「報告書名」でソートします。よろしいですか？");
    const std::vector<Sent> sorts = sentOf(32801);
    ASSERT_EQ(sorts.size(), 3u);
    for (const Sent& sort : sorts) {
        EXPECT_EQ(sort.target, static_cast<unsigned>(FOLDER));
        EXPECT_EQ(sort.element, "報告書名");
    }
    // Up, down, then the empty mark of every other title.
    EXPECT_NE(marks[0], titleMark(grid, 2));
    EXPECT_NE(marks[1], titleMark(grid, 2));
    EXPECT_NE(marks[0], marks[1]);
    EXPECT_EQ(marks[2], titleMark(grid, 2));

    // The fourth click is answered with No: the box is shown, but the number of sort requests
    // stays at three.
    boxes.answer(IDNO);
    mouse(header->viewport(), QEvent::MouseButtonPress, title);
    mouse(header->viewport(), QEvent::MouseButtonRelease, title);
    EXPECT_EQ(boxes.shown().size(), 4u);
    EXPECT_EQ(sentOf(32801).size(), 3u);
}

TEST_F(FileListPane, draggingDownTheFileNamesMarksTheRowsBetween)
{
    CGrid& grid = pane->getGrid();
    child->ShowWindow(SW_SHOWMAXIMIZED);
    settle();
    QTableWidget* table = tableOf(grid);
    // Grid rows count from 1 below the title and table rows from 0, hence row - 1.
    auto centre = [table](int row) { return table->visualRect(table->model()->index(row - 1, 0)).center(); };
    // The drag goes upwards from row 3 to row 1. No event touches row 2, so it is marked only if
    // the pane fills in the rows between.
    mouse(table->viewport(), QEvent::MouseButtonPress, centre(3));
    mouse(table->viewport(), QEvent::MouseMove, centre(1));
    mouse(table->viewport(), QEvent::MouseButtonRelease, centre(1));
    for (long row = 1; row <= 3; ++row)
        EXPECT_TRUE(grid.GetIsSelected(row)) << row;
    // A new press in the names starts again from that row alone.
    mouse(table->viewport(), QEvent::MouseButtonPress, centre(2));
    mouse(table->viewport(), QEvent::MouseButtonRelease, centre(2));
    EXPECT_FALSE(grid.GetIsSelected(1));
    EXPECT_TRUE(grid.GetIsSelected(2));
    EXPECT_FALSE(grid.GetIsSelected(3));
}

TEST_F(FileListPane, aDoubleClickEditsAFreeTextCellAndNothingOnTheNamesOrTheFileColumns)
{
    CGrid& grid = pane->getGrid();
    child->ShowWindow(SW_SHOWMAXIMIZED);
    settle();
    QTableWidget* table = tableOf(grid);
    auto centre = [table](int row, int col) { return table->visualRect(table->model()->index(row - 1, col)).center(); };
    // Column 0 holds the file names, and 4 to 6 hold size, date and path. A double click there
    // must open no editor.
    for (int col : {0, 4, 5, 6}) {
        mouse(table->viewport(), QEvent::MouseButtonDblClick, centre(2, col));
        mouse(table->viewport(), QEvent::MouseButtonRelease, centre(2, col));
        EXPECT_EQ(grid.GetEditWindow(), nullptr) << col;
    }
    // Cleared so that the first rule request found below belongs to the cell edited next, which is
    // row 2 with the id 102.
    sent.clear();
    grid.Select(2, 1);
    mouse(table->viewport(), QEvent::MouseButtonDblClick, centre(2, 1));
    mouse(table->viewport(), QEvent::MouseButtonRelease, centre(2, 1));
    EXPECT_NE(grid.GetEditWindow(), nullptr);
    const std::vector<Sent> rules = sentOf(32788);
    ASSERT_FALSE(rules.empty());
    EXPECT_EQ(rules.front().target, 102u);
    EXPECT_EQ(rules.front().element, "報告書名");
    // Closed while the cell is being edited: the editor's end never reaches the pane that went.
    frame->closeRequests.clear();
    child->DestroyWindow();
    settle();
    EXPECT_EQ(frame->closeRequests.size(), 1u);
    EXPECT_TRUE(windows->getWndList().empty());
}

TEST_F(FileListPane, scrollNoticesNameTheRowAndARowWithoutObjectSendsNone)
{
    EXPECT_TRUE(pane->scrollFileList(2, veltro::FileListWnd::DOWNWARD));
    const std::vector<Sent> notices = sentOf(32789);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices.front().target, 102u);
    // A row not filled yet has no object.
    pane->getGrid().SetRowData(3, GridValue{});
    // The pane refuses a row without an id before sending anything, so the number of notices stays
    // at one.
    EXPECT_FALSE(pane->scrollFileList(3, veltro::FileListWnd::UPWARD));
    EXPECT_EQ(sentOf(32789).size(), 1u);
}

TEST_F(FileListPane, sortingAsksFirstAndAnswerNoSendsNothing)
{
    // The No is there only in case a box appears. No title was pressed before the call, so it has
    // to return false without asking.
    pelna::ScriptedMessageBox boxes({IDNO});
    // Only a press on the title row sorts.
    EXPECT_FALSE(pane->setSortAction());
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(sentOf(32801).empty());
}

TEST(GtarnCommand, theRegisteredOpenCommandLosesItsPlaceholderAndTakesTheQuotedPath)
{
    // A quoted %1 gives way to the quoted path, and a command without it gets the path added after
    // a space. The quotes keep a path containing a space together as one argument.
    EXPECT_EQ(tarnel::gtarnCommandLine("/opt/gtarn/bin/viewer \"%1\"", "/home/u/図面 1.p21"),
              "/opt/gtarn/bin/viewer \"/home/u/図面 1.p21\"");
    EXPECT_EQ(tarnel::gtarnCommandLine("/opt/gtarn/viewer", "/tmp/a.p21"), "/opt/gtarn/viewer \"/tmp/a.p21\"");
}

}  // namespace
