// Files dropped on the result list: a dropped link stands for its target, a duplicate is told
// once however many there were, without the callback flag files go to the list's own add and a
// folder's files with them; and the read-only looking edit beside the page's inputs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QEnterEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "addins/survwizard/wizardcontrols.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/dropfiles.h"
#include "platform/win/scriptedmessagebox.h"
#include "platform/win/window.h"

namespace {

using SurveyOp01::CFileDropIconList;
namespace fs = std::filesystem;

// A list that keeps what reaches its own add.
class AddingList : public CFileDropIconList {
public:
    // In order of arrival, so a test can check the sequence as well as the set.
    std::vector<std::string> added;

protected:
    // Records the path instead of adding a row, which shows which files took the way without a
    // callback.
    void addDroppedFile(const std::string& path) override { added.push_back(path); }
};

// Gives each test a real list in a real frame and an empty temporary folder of its own. A test
// writes files, chooses a drop setting, calls drop and then looks at what reached the callback
// (dropped) or the list's own add (list.added).
class FileDropList : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A writable array, because mkdtemp replaces the X's in place with the name it made.
        char pattern[] = "/tmp/pelna-filedrop-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = fs::path(pattern);
        ASSERT_TRUE(frame.Create(nullptr, "成果"));
        frame.SetWindowPos(nullptr, 0, 0, 300, 200, SWP_NOZORDER);
        frame.ShowWindow(SW_SHOW);
        // Made by the list itself, as a page without a dialog control would.
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(5, 5, 255, 155), &frame, 1022));
        list.InsertColumn(0, "成果", LVCFMT_LEFT, 200);
        list.InsertItem(0, "基準点成果表");
        // Marks row 0 as the drop target, the state a row has while files are dragged over it;
        // drop sends only the final message, with no drag before it to set this.
        list.SetItemState(0, LVIS_DROPHILITED, LVIS_DROPHILITED);
    }
    void TearDown() override
    {
        list.DestroyWindow();
        frame.DestroyWindow();
        QApplication::processEvents();
        // Removes symbolic links themselves without following them, so a link that points back up
        // to the root does no harm here.
        fs::remove_all(root);
    }

    // Creates the parent folders as needed. The stream is a temporary that closes at the end of
    // its statement, so the text is on disk before the path is returned.
    fs::path write(const fs::path& relative, const std::string& text = "1\n")
    {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
        return root / relative;
    }
    // Installs a callback that notes each path, with a "/" appended for a folder, so one string
    // shows both path and kind. Its return value is what tells the list that the file is a
    // duplicate; no real duplicate has to exist.
    void callbackRecords(unsigned flags, bool duplicate = false)
    {
        CFileDropIconList::FileDropSetting setting;
        setting.flags = flags;
        setting.callback = [this, duplicate](CFileDropIconList*, const std::string& path, int kind, int) {
            dropped.push_back(path + (kind == CFileDropIconList::KIND_FOLDER ? "/" : ""));
            return duplicate;
        };
        ASSERT_TRUE(list.setDropSetting(setting));
    }
    // SendMessage returns only after the list has handled the drop, so results can be checked
    // right after this call. The point (20, 20) lies inside the list, which is 250 by 150 pixels.
    void drop(const std::vector<std::string>& paths)
    {
        HDROP files = pelna::makeDrop(paths, POINT{20, 20}, true);
        list.SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(files));
        ::DragFinish(files);
    }

    fs::path root;
    CFrameWnd frame;
    AddingList list;
    std::vector<std::string> dropped;
};

// Covers symbolic links and desktop entries. An entry counts as a link only with the right group,
// Type=Link and a local file URL; the other entries break one condition each and must arrive as
// the files they are.
TEST_F(FileDropList, aDroppedLinkIsReplacedByWhatItPointsTo)
{
    const fs::path target = write("成果/基準点.csv");
    fs::create_symlink(target, root / "link.csv");
    // Points to the link, not to the file, so two steps are needed to reach the target.
    fs::create_symlink(root / "link.csv", root / "chain");
    // create_symlink does not ask for an existing target, which makes a dangling link possible.
    fs::create_symlink(root / "missing.csv", root / "dangling.csv");
    write("entry.desktop", "[Desktop Entry]\nType=Link\nName=成果\nURL=file://" + target.string() + "\n");
    write("remote.desktop", "[Desktop Entry]\nType=Link\nURL=https://example.invalid/a.csv\n");
    const fs::path application = write("app.desktop", "[Desktop Entry]\nType=Application\nExec=true\n");
    // Type and URL are right, but they stand under another group's header.
    write("other.desktop", "[Other]\nType=Link\nURL=file://" + target.string() + "\n");
    // An entry is a few lines: one larger than any entry is not read as a link.
    write("large.desktop", "[Desktop Entry]\nType=Link\nURL=file://" + target.string() + "\n" +
                               "Comment=" + std::string(70 * 1024, 'x') + "\n");
    callbackRecords(CFileDropIconList::ACCEPT_FILES | CFileDropIconList::DROP_CALLBACK);
    struct Case {
        const char* dropped;
        std::string reaches;
    };
    // An empty reaches means that the callback must not be called at all. large.desktop carries
    // the same Type and URL as entry.desktop, and its URL comes before the 71,680 letters of the
    // comment, so its size is what keeps it from being read as a link.
    const Case cases[] = {
        {"link.csv", target.string()},
        {"chain", target.string()},
        {"entry.desktop", target.string()},
        // A link to nowhere or to no local file is taken as the file it is, or not at all.
        {"dangling.csv", ""},
        {"remote.desktop", (root / "remote.desktop").string()},
        {"app.desktop", application.string()},
        {"other.desktop", (root / "other.desktop").string()},
        {"large.desktop", (root / "large.desktop").string()},
    };
    for (const Case& c : cases) {
        dropped.clear();
        drop({(root / c.dropped).string()});
        // Comparing the whole vector also fails when one drop is reported twice.
        EXPECT_EQ(dropped, c.reaches.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.reaches})
            << c.dropped;
    }
}

// The callback calls every file a duplicate. In the second case the folder is dropped between the
// files, yet its line comes first: the text is put together by kind of refusal, not in the order
// of the drop.
TEST_F(FileDropList, twoDuplicatesAndAFolderAreToldInOneMessage)
{
    const fs::path a = write("a.csv");
    const fs::path b = write("b.csv");
    struct Case {
        std::vector<std::string> paths;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {{a.string(), b.string()}, {"同名のファイルが既に登録されています。"}},
        {{a.string(), root.string(), b.string()}, {"フォルダは登録できません。\n同名のファイルが既に登録されています。"}},
    };
    callbackRecords(CFileDropIconList::ACCEPT_FILES | CFileDropIconList::ACCEPT_FOLDERS |
                        CFileDropIconList::DROP_CALLBACK,
                    true);
    for (const Case& c : cases) {
        // Made anew for each case, so shown() holds only that case's boxes. Comparing the list of
        // texts checks the number of messages as well as their wording.
        pelna::ScriptedMessageBox boxes;
        drop(c.paths);
        std::vector<std::string> texts;
        for (const pelna::MessageBoxRequest& box : boxes.shown())
            texts.push_back(box.text);
        EXPECT_EQ(texts, c.messages);
    }
}

// Expects kansoku.sim first, then a.csv, inside.csv and readme in name order. Unlike a link
// dropped directly, inside.csv keeps its own path. Left out are sub/deeper.csv, as subfolders are
// not entered, outside.key, whose target lies beyond the folder, and up, which leads to a parent
// and would make a descent endless.
TEST_F(FileDropList, withoutTheCallbackFlagFilesAndTheFilesOfAFolderGoToTheListsOwnAdd)
{
    const fs::path file = write("kansoku.sim");
    const fs::path outside = write("secret.key");
    const fs::path folder = root / "results";
    const fs::path first = write("results/a.csv");
    const fs::path plain = write("results/readme");
    write("results/sub/deeper.csv");
    fs::create_symlink(first, folder / "inside.csv");
    fs::create_symlink(outside, folder / "outside.key");
    fs::create_symlink(root, folder / "up");
    CFileDropIconList::FileDropSetting setting;
    // Without DROP_CALLBACK the setting is valid with no callback set.
    setting.flags = CFileDropIconList::ACCEPT_FILES | CFileDropIconList::ACCEPT_FOLDERS;
    ASSERT_TRUE(list.setDropSetting(setting));
    pelna::ScriptedMessageBox boxes;
    drop({file.string(), folder.string()});
    // The folder's own files and a link to one of them; never what lies beyond the folder.
    EXPECT_EQ(list.added, (std::vector<std::string>{file.string(), first.string(), (folder / "inside.csv").string(),
                                                     plain.string()}));
    EXPECT_TRUE(boxes.shown().empty());
}

// The refused setting accepts folders but not files. Had any of its flags been taken over, the
// file dropped afterwards would not reach the earlier callback.
TEST_F(FileDropList, theCallbackFlagWithoutACallbackIsRefusedAndChangesNothing)
{
    const fs::path file = write("a.csv");
    callbackRecords(CFileDropIconList::ACCEPT_FILES | CFileDropIconList::DROP_CALLBACK);
    CFileDropIconList::FileDropSetting refused;
    refused.flags = CFileDropIconList::ACCEPT_FOLDERS | CFileDropIconList::DROP_CALLBACK;
    EXPECT_FALSE(list.setDropSetting(refused));
    drop({file.string()});
    EXPECT_EQ(dropped, std::vector<std::string>{file.string()}) << "the earlier setting still holds";
    EXPECT_TRUE(list.added.empty());
}

// Qt delivers drags over an item view to its viewport, so that widget has to accept drops, not
// just the view around it. No drop setting has been made at this point.
TEST_F(FileDropList, aListMadeByItselfTakesDrops)
{
    auto* view = qobject_cast<QTreeWidget*>(pelna::mfc::widgetOf(list.GetSafeHwnd()));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->viewport()->acceptDrops());
}

// Binds the edit class to a window that already exists, as a dialog's control would be.
// ES_MULTILINE makes the widget behind it a QPlainTextEdit, which the cast in SetUp checks.
class StaticEditField : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "記入例"));
        frame.SetWindowPos(nullptr, 0, 0, 300, 200, SWP_NOZORDER);
        frame.ShowWindow(SW_SHOW);
        HWND window = ::CreateWindowEx(0, WC_EDIT, "例：国地達第123号", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 5, 5,
                                       250, 100, frame.m_hWnd, reinterpret_cast<HMENU>(1014), nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(edit.SubclassWindow(window));
        field = qobject_cast<QPlainTextEdit*>(pelna::mfc::widgetOf(edit.GetSafeHwnd()));
        ASSERT_NE(field, nullptr);
        // A widget gets the keyboard focus only in the active window, hence this order; the events
        // are then processed so that the focus is in place before the test starts.
        QApplication::setActiveWindow(field->window());
        field->setFocus();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        edit.DestroyWindow();
        frame.DestroyWindow();
        QApplication::processEvents();
    }
    // Reads the text through the window rather than the widget, and copies it before the CString
    // goes away.
    std::string text()
    {
        CString shown;
        edit.GetWindowText(shown);
        return static_cast<const char*>(shown);
    }

    CFrameWnd frame;
    SurveyOp01::CStaticEdit edit;
    QPlainTextEdit* field = nullptr;
};

TEST_F(StaticEditField, typedLettersChangeNothingAndCtrlCCopiesTheSelection)
{
    QTest::keyClicks(field, "abc");
    QTest::keyClick(field, Qt::Key_Delete);
    EXPECT_EQ(text(), "例：国地達第123号");
    // Selects two characters, which are six bytes in UTF-8. The expected clipboard text holds
    // both, so the positions count characters and not bytes.
    edit.SetSel(0, 2);
    // Emptied first, so that text left from before cannot pass for the copy.
    QApplication::clipboard()->clear();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "例：");
    EXPECT_EQ(text(), "例：国地達第123号");
}

TEST_F(StaticEditField, thePointerOverTheFieldShowsNoTextCursor)
{
    // The page's one-line fields too, whose edit shows the text cursor of its own.
    HWND window = ::CreateWindowEx(0, WC_EDIT, "東地区", WS_CHILD | WS_VISIBLE, 5, 120, 250, 24, frame.m_hWnd,
                                   reinterpret_cast<HMENU>(1015), nullptr, nullptr);
    SurveyOp01::CStaticEdit line;
    ASSERT_TRUE(line.SubclassWindow(window));
    // The multi-line field is checked at its viewport, the widget that lies under the pointer
    // there; the one-line field has none and is checked itself.
    for (QWidget* area : {pelna::mfc::widgetOf(window), field->viewport()}) {
        // Sent directly, so the test does not depend on where the real pointer is.
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), area->mapToGlobal(QPointF(10, 10)));
        QApplication::sendEvent(area, &enter);
        EXPECT_EQ(area->cursor().shape(), Qt::ArrowCursor) << area->metaObject()->className();
    }
    line.DestroyWindow();
}

}  // namespace
