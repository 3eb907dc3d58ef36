// The external tools: the tool list file, the tool items of the main menu, starting a tool with
// its parameters as an argument vector, and the settings dialog with its editable list.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include "addins/frame/addinframe.h"
#include "addins/testsupport/dialogdriver.h"
#include "addins/toollaunch/externalapp.h"
#include "addins/toollaunch/listboxexdlg.h"
#include "addins/toollaunch/toollaunch.h"
#include "addins/toollaunch/toollaunchids.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/resourcemanager.h"
#include "framework/tests/kernelfixture.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/cwinapp.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/menu.h"
#include "platform/win/message.h"
#include "platform/win/module.h"
#include "platform/win/scriptedmessagebox.h"
#include "testreset/testshared.h"

// Declared by hand with C linkage because the tests call these exports directly, without looking
// them up in the loaded module.
extern "C" brisco::IAddIn* getAddIn();
extern "C" veltro::ICommand* createExtentionCommand(unsigned commandId);

namespace {

using namespace Extern;
namespace fs = std::filesystem;

// Binary mode hands back the bytes as they stand on disk, so two readings can be compared exactly.
// A file that cannot be opened gives an empty string and no error.
std::string readBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// One tool without its number, so that content and order are compared through toolsOf and the
// numbering separately through numbersOf.
struct Tool {
    std::string command;
    std::string exePath;
    std::string parameter;
};

// The texts go into the XML unescaped, so callers must pass none with an ampersand or a less-than
// sign. Quotes, semicolons and backticks are plain characters in element content and need no care.
std::string toolFile(const std::vector<Tool>& tools)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ExternalApp>\n";
    for (const Tool& tool : tools)
        xml += "<appinfo><command>" + tool.command + "</command><exepath>" + tool.exePath + "</exepath><parameter>" +
               tool.parameter + "</parameter></appinfo>\n";
    return xml + "</ExternalApp>\n";
}

// Keeps the order of entries() and drops the numbers, so lists numbered differently still compare
// equal when their tools match.
std::vector<Tool> toolsOf(const ExternalApp& list)
{
    std::vector<Tool> tools;
    for (const auto& [number, data] : list.entries())
        tools.push_back({data.command, data.exePath, data.parameter});
    return tools;
}

// EXPECT_EQ on vectors of Tool needs this operator. It is found because it stands in the same
// namespace as Tool.
bool operator==(const Tool& a, const Tool& b)
{
    return a.command == b.command && a.exePath == b.exePath && a.parameter == b.parameter;
}

std::vector<int> numbersOf(const ExternalApp& list)
{
    std::vector<int> numbers;
    for (const auto& entry : list.entries())
        numbers.push_back(entry.first);
    return numbers;
}

class ToolFile : public fwtest::KernelFixture {
protected:
    void SetUp() override
    {
        KernelFixture::SetUp();
        // The stream in write() creates a file but no directory, so conf must be there before the
        // first write.
        fs::create_directories(masterPath() / "conf");
    }
    // The stream is a temporary that is closed at the end of the statement, so the content is on
    // disk before the next loadFile. An earlier file is replaced as a whole.
    void write(const std::string& content) { std::ofstream(path(), std::ios::binary) << content; }
    std::string path() const { return ExternalApp::filePath(fwtest::PRODUCT); }
    // Held by the fixture so that a document created inside a lambda is still alive while the test
    // walks the nodes taken from it.
    std::unique_ptr<XcsXmlDOMDocument> document;
};

TEST_F(ToolFile, KeepsTheToolsWithAMenuTextNumberedInFileOrder)
{
    // The input mixes a root of another name, an unknown element, a tool with an empty command and
    // one nested in a group. The empty command is dropped without using up a number, so メモ becomes
    // 2 and not 3.
    write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AnyRoot><appinfo><command>電卓</command>"
          "<exepath>/usr/bin/calc</exepath><parameter>-x \"a b\"</parameter><other>lost</other></appinfo>"
          "<appinfo><command></command><exepath>/bin/none</exepath></appinfo>"
          "<group><appinfo><command>メモ</command></appinfo></group></AnyRoot>\n");
    ExternalApp list;
    ASSERT_TRUE(list.loadFile(path()));
    EXPECT_EQ(numbersOf(list), (std::vector<int>{1, 2}));
    EXPECT_EQ(toolsOf(list), (std::vector<Tool>{{"電卓", "/usr/bin/calc", "-x \"a b\""}, {"メモ", "", ""}}));

    // Loading does not stop at MAX_TOOLS: all twenty tools are kept and numbered. The limit of
    // sixteen shows in the menu and in the dialog's New button.
    std::vector<Tool> twenty;
    for (int i = 1; i <= 20; ++i)
        twenty.push_back({"tool" + std::to_string(i), "/bin/true", ""});
    write(toolFile(twenty));
    ExternalApp many;
    ASSERT_TRUE(many.loadFile(path()));
    EXPECT_EQ(many.entries().size(), 20u);
    EXPECT_EQ(many.entries().back().first, 20);

    // One list meets both failures, a file that does not exist and XML that breaks off, and must
    // still be empty after them.
    ExternalApp missing;
    EXPECT_FALSE(missing.loadFile((masterPath() / "conf" / "none.xml").string()));
    write("<ExternalApp><appinfo>");
    EXPECT_FALSE(missing.loadFile(path()));
    EXPECT_TRUE(missing.entries().empty());
}

TEST_F(ToolFile, WritesEveryToolWithItsThreeElementsAndReadsBackEqual)
{
    // The second tool carries non-ASCII text, quotes, a space, a semicolon and escaped angle
    // brackets, so saving has to escape again whatever loading unescaped. The first has just a
    // command, which shows how absent elements are written.
    write("<ExternalApp><appinfo><command>メモ</command></appinfo>"
          "<appinfo><command>表示</command><exepath>/usr/bin/viewer</exepath>"
          "<parameter>\"報告 書.pdf\" a;b &lt;x&gt;</parameter></appinfo></ExternalApp>");
    ExternalApp list;
    ASSERT_TRUE(list.loadFile(path()));
    ASSERT_TRUE(list.saveFile(path()));
    // The first tool is written with its empty program and parameter elements.
    XcsXmlNodeList tools = [&] {
        document.reset(XmlDocumentFactory::createDocument());
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value and this lambda
        // returns a node list.
        EXPECT_TRUE(document->load(path(), false));
        return document->getDocument().getElementsByTagName("appinfo");
    }();
    ASSERT_EQ(tools.getLength(), 2);
    std::vector<std::string> names;
    // Text nodes between the elements, such as line breaks, are passed over. For an element
    // getValue() gives its name, so the loop collects the names in document order.
    for (XcsXmlNode child = tools.item(0).getFirstChild(); !child.isNull(); child = child.getNextSibling())
        if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE)
            names.push_back(child.getValue());
    EXPECT_EQ(names, (std::vector<std::string>{"command", "exepath", "parameter"}));
    ExternalApp again;
    ASSERT_TRUE(again.loadFile(path()));
    EXPECT_EQ(toolsOf(again), toolsOf(list));

    ExternalApp empty;
    ASSERT_TRUE(empty.saveFile(path()));
    // The reset destroys the document that the node list above came from, so tools must not be
    // used from here on.
    document.reset(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(document->load(path(), false));
    const XcsXmlNode root = document->getDocument().getDocumentElement();
    EXPECT_EQ(root.getValue(), "ExternalApp");
    // A list without tools is written as a bare root: not even a whitespace node may stand inside
    // it.
    EXPECT_TRUE(root.getFirstChild().isNull());
}

TEST_F(ToolFile, EraseKeepsTheOthersInOrderWithTheirNumbers)
{
    write(toolFile({{"a", "", ""}, {"b", "", ""}, {"c", "", ""}}));
    ExternalApp list;
    ASSERT_TRUE(list.loadFile(path()));
    // Numbers are not closed up after an erase. With 1 gone the others stay 2 and 3, and a second
    // erase of 1 finds nothing and returns false.
    EXPECT_TRUE(list.eraseEntry(1));
    EXPECT_FALSE(list.eraseEntry(1));
    EXPECT_EQ(numbersOf(list), (std::vector<int>{2, 3}));
    ExternalAppData* found = nullptr;
    // The search goes by number and not by position: 3 finds "c", although it is now the second
    // entry.
    ASSERT_TRUE(list.findEntry(3, found));
    EXPECT_EQ(found->command, "c");
    EXPECT_FALSE(list.findEntry(1, found));
}

// The add-in loaded into a product whose main window has a menu with the merged Tools popup.
class ToolLaunch : public ToolFile {
protected:
    void SetUp() override
    {
        ToolFile::SetUp();
        // The managers have to be in place before load() further down, which fetches the command
        // utilities and the controller manager by product id.
        installCommandManagers();
        controllers = install<veltro::ControllerManager>();
        resources = install<veltro::ResourceManager>();
        module = LoadLibrary(PELNA_STAGE "/ADDIN/toollaunch.so");
        // The library loaded by path and the exports linked into the test must be one and the same
        // module. Otherwise the tests would look at a different add-in object from the one the
        // product uses.
        ASSERT_EQ(module, getAddIn()->getModuleHandle());
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, "Pelna", WS_OVERLAPPEDWINDOW, RECT{0, 0, 600, 400}));
        HMENU menu = CreateMenu();
        HMENU file = CreatePopupMenu();
        AppendMenu(file, MF_STRING, 57600, "新規作成(&N)");
        AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "ファイル(&F)");
        tools = CreatePopupMenu();
        AppendMenu(tools, MF_STRING, 25080, "ラベル作成(&L)");
        // The sub-popup starts with the settings item alone. The separator and the tool items that
        // the tests expect are put in by the add-in when it updates the menu.
        popup = CreatePopupMenu();
        AppendMenu(popup, MF_STRING, SETTINGS_COMMAND, "設定(&C)");
        AppendMenu(tools, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), "外部アプリケーション(&A)");
        AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(tools), "ツール(&T)");
        ::SetMenu(frame->GetSafeHwnd(), menu);
        // The add-in reaches the main window through AfxGetMainWnd, for instance as the owner of
        // its warning, so this must be set before a command runs.
        app.m_pMainWnd = frame;
        ASSERT_TRUE(getAddIn()->load(fwtest::PRODUCT));
        // A project window hears what the commands tell.
        changes->appendSubject(project);
        bin = masterPath().parent_path() / "bin";
        fs::create_directories(bin);
    }
    void TearDown() override
    {
        changes->removeSubject(project);  // which deletes it
        // Cleared before the frame is deleted, so that the application object is not left pointing
        // at a destroyed window.
        app.m_pMainWnd = nullptr;
        frame->DestroyWindow();
        delete frame;
        FreeLibrary(module);
        ToolFile::TearDown();
    }

    // What the Tools popup's sub-popup shows: "id text" per item, "-" for a separator, "(grey)" after a greyed one.
    std::vector<std::string> popupItems()
    {
        std::vector<std::string> items;
        for (int i = 0; i < GetMenuItemCount(popup); ++i) {
            const UINT id = GetMenuItemID(popup, i);
            // A separator has the id 0, which no command here uses, so the id alone tells the two
            // apart.
            if (id == 0) {
                items.push_back("-");
                continue;
            }
            char text[128] = {};
            // Read by position, so the result shows the order on screen as well as the texts. A
            // text longer than 127 bytes would be cut to the buffer.
            GetMenuString(popup, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            const bool grey = (GetMenuState(popup, static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) != 0;
            items.push_back(std::to_string(id) + " " + text + (grey ? " (grey)" : ""));
        }
        return items;
    }
    // The popup about to open: the settings item's update (which rebuilds the tool items).
    bool openPopup()
    {
        CCmdUI item;
        item.m_nID = SETTINGS_COMMAND;
        item.Enable(FALSE);  // as a menu left greyed by an earlier update
        // The update counts as handled even when the tool file is missing, so TRUE is expected in
        // both cases. Whether the file could be used shows in the item's enabled state, which is
        // what this method returns.
        EXPECT_EQ(controllers->OnCmdMsg(SETTINGS_COMMAND, CN_UPDATE_COMMAND_UI, &item, nullptr), TRUE);
        return item.enabled();
    }
    // Gives TRUE when the command's action ended with true and 0 when it ended with false, as it
    // does without a tool file.
    BOOL run(unsigned id) { return controllers->OnCmdMsg(id, WM_COMMAND, nullptr, nullptr); }
    // A program that writes its arguments, one a line, into `out` and then renames it to `done`.
    std::string argumentWriter()
    {
        // The space in the name is deliberate: the program path has to reach the system as one
        // piece and must not be split as the parameters are.
        const fs::path script = bin / "argv writer";
        // The rename comes last so that a waiting reader finds either no file named done or a
        // complete one, never half of the arguments.
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << (bin / "out").string()
                              << "'\nmv '" << (bin / "out").string() << "' '" << (bin / "done").string() << "'\n";
        ::chmod(script.c_str(), 0755);
        return script.string();
    }
    std::string awaitArguments()
    {
        // The started program runs on its own while the test continues, so its result has to be
        // waited for. Should the file still be absent afterwards, readBytes gives an empty string
        // and the caller's comparison fails.
        pelnatest::awaitUntil([this] { return fs::exists(bin / "done"); });
        return readBytes(bin / "done");
    }

    CWinApp app;
    std::vector<unsigned> told;
    fwtest::RecordingSubject* project = new fwtest::RecordingSubject(
        {FIRST_TOOL_COMMAND, FIRST_TOOL_COMMAND + 1, FIRST_TOOL_COMMAND + 5, SETTINGS_COMMAND}, &told);
    veltro::ControllerManager* controllers = nullptr;
    veltro::ResourceManager* resources = nullptr;
    HMODULE module = nullptr;
    CFrameWnd* frame = nullptr;
    HMENU tools = nullptr;
    HMENU popup = nullptr;
    fs::path bin;
};

TEST_F(ToolLaunch, RegistersTheSettingsAndSixteenToolCommandsWithTwoControllers)
{
    EXPECT_EQ(getAddIn()->getName(), "toollaunch");
    EXPECT_EQ(getAddIn()->getComment(), "外部アプリケーション起動アドイン");
    struct Case {
        unsigned id;
        bool made;
    };
    // The ids sit on the edges of the range: 25095, 25110 and 25111 give a command, while 25094
    // just below and 25112 just above give none.
    for (const Case c : {Case{SETTINGS_COMMAND, true}, Case{FIRST_TOOL_COMMAND, true}, Case{LAST_TOOL_COMMAND, true},
                         Case{TOOL_COMMAND_BASE, false}, Case{SETTINGS_COMMAND + 1, false}}) {
        std::unique_ptr<veltro::ICommand> command(utils->createCommand(c.id));
        EXPECT_EQ(command != nullptr, c.made) << c.id;
        if (command) {
            EXPECT_EQ(command->getType().flags, 0u);
        }
    }
    // The casts prove which class the export picks for an id. A null command would fail here too,
    // since the cast of a null pointer is null.
    std::unique_ptr<veltro::ICommand> settings(createExtentionCommand(SETTINGS_COMMAND));
    EXPECT_NE(dynamic_cast<toollaunchCommand*>(settings.get()), nullptr);
    std::unique_ptr<veltro::ICommand> tool(createExtentionCommand(LAST_TOOL_COMMAND));
    EXPECT_NE(dynamic_cast<ExternCmdCommand*>(tool.get()), nullptr);
    ExternMenuController menuController(fwtest::PRODUCT);
    // Answering 0 leaves the id to the other controller. If this one claimed a tool id, the tool
    // might not be started.
    for (unsigned id : {FIRST_TOOL_COMMAND, SETTINGS_COMMAND, 0u})
        EXPECT_EQ(menuController.OnCommand(id, nullptr), 0);
    HMENU merged = resources->getMenu(addinframe::TOOLS_MENU);
    ASSERT_NE(merged, nullptr);
    // The settings item lies two levels down in the registered template, in the first popup of the
    // first popup.
    HMENU inner = GetSubMenu(GetSubMenu(merged, 0), 0);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(GetMenuItemID(inner, 0), SETTINGS_COMMAND);
    // The test destroys the menu it was handed, and the nested popups go with it.
    DestroyMenu(merged);
}

TEST_F(ToolLaunch, ThePopupShowsTheToolsOfTheFileEachTimeItOpens)
{
    write(toolFile({{"電卓", "/bin/true", ""}, {"未設定", "", ""}}));
    EXPECT_TRUE(openPopup());
    // Tool 1 shows as 25094 + 1 = 25095 and tool 2 as 25096, which is grey because its exepath is
    // empty.
    EXPECT_EQ(popupItems(), (std::vector<std::string>{"25111 設定(&C)", "-", "25095 電卓", "25096 未設定 (grey)"}));
    CCmdUI second;
    second.m_nID = FIRST_TOOL_COMMAND + 1;
    // Enabled first, so that the grey state checked afterwards can come only from the controller.
    second.Enable(TRUE);
    EXPECT_EQ(controllers->OnCmdMsg(second.m_nID, CN_UPDATE_COMMAND_UI, &second, nullptr), TRUE);
    EXPECT_FALSE(second.enabled());

    std::vector<Tool> twenty;
    for (int i = 1; i <= 20; ++i)
        twenty.push_back({"t" + std::to_string(i), "/bin/true", ""});
    write(toolFile(twenty));
    EXPECT_TRUE(openPopup());
    const std::vector<std::string> items = popupItems();
    // Eighteen items are the settings item, the separator and sixteen tools. t17 to t20 are left
    // out, since 25094 + 17 would be 25111, the id of the settings item.
    ASSERT_EQ(items.size(), 18u);
    EXPECT_EQ(items[2], "25095 t1");
    EXPECT_EQ(items.back(), "25110 t16");

    // A file without tools is still a usable file: the settings item stays enabled and the
    // separator goes away with the tools.
    write(toolFile({}));
    EXPECT_TRUE(openPopup());
    EXPECT_EQ(popupItems(), (std::vector<std::string>{"25111 設定(&C)"}));

    write(toolFile({{"電卓", "/bin/true", ""}}));
    EXPECT_TRUE(openPopup());
    // Without the file the settings item turns grey and the tool items of the last opening are
    // removed. Once a file is back the item must be enabled again explicitly, because openPopup
    // hands it over greyed.
    fs::remove(path());
    EXPECT_FALSE(openPopup());
    EXPECT_EQ(popupItems(), (std::vector<std::string>{"25111 設定(&C)"}));
    write(toolFile({{"電卓", "/bin/true", ""}}));
    EXPECT_TRUE(openPopup());
}

TEST_F(ToolLaunch, AToolStartsWithExactlyTheArgumentsOfItsParametersAndNoShell)
{
    const std::string parameters = R"("報告 書.pdf" a;b 'single' "say \"hi\"" $(touch pwned) `id` * ; rm -rf x)";
    write(toolFile({{"引数", argumentWriter(), parameters}}));
    pelna::ScriptedMessageBox boxes;
    EXPECT_EQ(run(FIRST_TOOL_COMMAND), TRUE);
    // Double quotes hold an argument together and are dropped, and a backslash keeps a quote
    // inside it. Single quotes, $( ), backticks, * and ; mean nothing: $(touch pwned) simply
    // splits at its space into two arguments.
    EXPECT_EQ(awaitArguments(), "報告 書.pdf\na;b\n'single'\nsay \"hi\"\n$(touch\npwned)\n`id`\n*\n;\nrm\n-rf\nx\n");
    EXPECT_TRUE(boxes.shown().empty());
    // Had a shell run the touch, the file would lie in the directory of the program or in the
    // working directory of the test, so both are looked at.
    EXPECT_FALSE(fs::exists(bin / "pwned"));
    EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(ToolLaunch, AMissingProgramGivesTheWarningOnceAndTheCommandEnds)
{
    write(toolFile({{"無い", (bin / "no such program").string(), "a"}, {"空", "", ""}}));
    // Takes the place of the real message box, so the test does not wait for a user and can read
    // what would have been shown.
    pelna::ScriptedMessageBox boxes;
    // The command succeeds although the program did not start: the failure is told to the user and
    // not through the result.
    EXPECT_EQ(run(FIRST_TOOL_COMMAND), TRUE);
    const auto shown = boxes.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "外部アプリケーションの起動に失敗しました。\nアプリケーションパスを確認してください。");
    EXPECT_EQ(shown[0].caption, "外部アプリケーションコマンド登録 エラー");
    EXPECT_EQ(shown[0].type, static_cast<UINT>(MB_ICONWARNING));
    EXPECT_EQ(shown[0].owner, frame->GetSafeHwnd());
    // No program named, no tool of that number, no file: nothing is started and nothing is said.
    EXPECT_EQ(run(FIRST_TOOL_COMMAND + 1), TRUE);
    EXPECT_EQ(run(FIRST_TOOL_COMMAND + 5), TRUE);
    fs::remove(path());
    // A missing file differs from a missing tool. Here the command itself fails and gives 0, while
    // an unknown number or an empty program still gives TRUE.
    EXPECT_EQ(run(FIRST_TOOL_COMMAND), 0);
    EXPECT_EQ(boxes.shown().size(), 1u);
}

}  // namespace

namespace {

// The settings dialog run from its menu item, with the test as its user.
class ToolSettings : public ToolLaunch {
protected:
    void settings(const std::function<void(CListBoxExDlg&)>& drive)
    {
        // The scope must be alive while the command runs, because the callback is called from
        // inside the dialog's modal loop.
        pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
            auto& settings = static_cast<CListBoxExDlg&>(dialog);
            closed = false;
            drive(settings);
            // Ends a dialog the test left open, also when a failed ASSERT returned early from the
            // callback. Without this the modal loop would not return.
            if (!closed)
                settings.EndDialog(IDCANCEL);
        });
        run(SETTINGS_COMMAND);
    }
    // Presses OK or キャンセル.
    void close(CListBoxExDlg& dialog, int button)
    {
        // Tells settings() that the dialog has been ended, so that it does not add a cancel after
        // the button.
        closed = true;
        addintest::click(dialog, button);
    }
    bool closed = false;
    static void choose(CListBoxExDlg& dialog, int item)
    {
        dialog.list().SetCurSel(item);
        // SetCurSel sends no notification, unlike a click by a user, so it is sent by hand.
        // Without it the fields would go on showing the tool chosen before.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TOOL_LIST, LBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(dialog.list().GetSafeHwnd()));
    }
    static void altKey(CListBoxExDlg& dialog, UINT key)
    {
        pelna::setKeyModifiers(false, false, true);
        dialog.list().SendMessage(WM_KEYDOWN, key, 1);
        // The key state outlives the message, so it is put back or later keys would count as
        // pressed with Alt.
        pelna::setKeyModifiers(false, false, false);
    }
    static std::vector<std::string> items(CListBoxExDlg& dialog)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < dialog.list().GetCount(); ++i) {
            CString text;
            dialog.list().GetText(i, text);
            texts.push_back(text.GetString());
        }
        return texts;
    }
    static bool enabled(CListBoxExDlg& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    // Types into the open in-place edit and ends it with the key.
    static void type(CListBoxExDlg& dialog, const char* text, UINT key)
    {
        // The in-place edit must be open already, through the New button or beginEdit. Return
        // takes the text over, and Escape gives the typing up.
        dialog.list().edit().SetWindowText(text);
        dialog.list().edit().SendMessage(WM_KEYDOWN, key, 1);
    }
    std::vector<Tool> fileTools()
    {
        // Reads the file afresh, so the result is what was really written and not what the dialog
        // held in memory.
        ExternalApp list;
        EXPECT_TRUE(list.loadFile(path()));
        return toolsOf(list);
    }
};

TEST_F(ToolSettings, EditsGoToTheirToolsAndOkWritesTheFileInTheListsOrder)
{
    write(toolFile({{"A", "/bin/a", "-x \"1 2\""}, {"B", "/bin/b", ""}, {"C", "/bin/c", ""}}));
    std::string picture;
    settings([&](CListBoxExDlg& dialog) {
        EXPECT_EQ(items(dialog), (std::vector<std::string>{"A", "B", "C"}));
        EXPECT_EQ(dialog.list().GetCurSel(), 0);
        EXPECT_EQ(addintest::text(dialog, IDC_EXE_PATH), "/bin/a");
        EXPECT_FALSE(dialog.GetDlgItem(IDC_PARAMETER)->IsWindowVisible());
        const QImage image = pelna::mfc::widgetOf(dialog.GetSafeHwnd())->grab().toImage();
        image.save(PELNA_TEST_BINARY_DIR "/toollaunch_settings.png");
        // Checked after the dialog is gone. It proves that the callback ran at all, since checks
        // inside a callback that is not called would be missed in silence.
        picture = image.isNull() ? "" : "taken";
        dialog.SetDlgItemText(IDC_EXE_PATH, "/bin/a2");
        // Choosing another item has to store the typed path with A before the fields are filled
        // from C.
        choose(dialog, 2);
        EXPECT_EQ(addintest::text(dialog, IDC_EXE_PATH), "/bin/c");
        // Both keys move the chosen item up by one: A B C becomes A C B and then C A B.
        altKey(dialog, VK_UP);
        altKey(dialog, VK_LEFT);
        EXPECT_EQ(items(dialog), (std::vector<std::string>{"C", "A", "B"}));
        altKey(dialog, VK_UP);  // the first stays first
        EXPECT_EQ(dialog.list().GetCurSel(), 0);
        choose(dialog, 2);
        altKey(dialog, VK_DOWN);  // the last stays last
        EXPECT_EQ(items(dialog), (std::vector<std::string>{"C", "A", "B"}));
        close(dialog, IDOK);
    });
    EXPECT_EQ(picture, "taken");
    // The changed path moved along with A, and A keeps its parameter although the parameter field
    // is hidden in the dialog.
    EXPECT_EQ(fileTools(), (std::vector<Tool>{{"C", "/bin/c", ""}, {"A", "/bin/a2", "-x \"1 2\""}, {"B", "/bin/b", ""}}));
    // The popup is right without being opened again, because OK also rebuilds the menu. Ids follow
    // the new order, so C, once tool 3, now runs as 25095.
    EXPECT_EQ(popupItems(), (std::vector<std::string>{"25111 設定(&C)", "-", "25095 C", "25096 A", "25097 B"}));
}

TEST_F(ToolSettings, CancelLeavesTheFileAndAnEmptyListHasNoFields)
{
    write(toolFile({{"A", "/bin/a", ""}, {"B", "/bin/b", ""}}));
    const std::string before = readBytes(path());
    settings([&](CListBoxExDlg& dialog) {
        dialog.SetDlgItemText(IDC_EXE_PATH, "/bin/changed");
        // Button 1 of the strip deletes the chosen item. B moves up, is chosen in its place and
        // fills the fields.
        dialog.strip().onButton(1);
        EXPECT_EQ(items(dialog), (std::vector<std::string>{"B"}));
        EXPECT_EQ(addintest::text(dialog, IDC_EXE_PATH), "/bin/b");
        close(dialog, IDCANCEL);
    });
    // Compared byte by byte, so even a rewrite with the same tools but another layout would be
    // noticed.
    EXPECT_EQ(readBytes(path()), before);

    write(toolFile({}));
    settings([&](CListBoxExDlg& dialog) {
        for (int id : {IDC_EXE_PATH, IDC_PARAMETER, IDC_BROWSE})
            EXPECT_FALSE(enabled(dialog, id)) << id;
        dialog.strip().onButton(1);  // nothing to delete
        dialog.list().SendMessage(WM_KEYDOWN, VK_DELETE, 1);
        EXPECT_TRUE(items(dialog).empty());
    });
    // No file: no dialog.
    fs::remove(path());
    // Counts the calls of the callback, which must not run because the command ends before it
    // makes a dialog.
    int opened = 0;
    settings([&](CListBoxExDlg&) { ++opened; });
    EXPECT_EQ(opened, 0);
}

TEST_F(ToolSettings, NewItemsAreTypedInPlaceAndAnEmptyTextTakesTheItemAway)
{
    write(toolFile({{"A", "/bin/a", ""}, {"B", "/bin/b", ""}}));
    settings([&](CListBoxExDlg& dialog) {
        // Button 0 adds the item first and then opens the edit on it, so the list already has
        // three items while nothing has been typed.
        dialog.strip().onButton(0);
        ASSERT_TRUE(dialog.list().editing());
        EXPECT_EQ(items(dialog).size(), 3u);
        EXPECT_FALSE(enabled(dialog, IDC_EXE_PATH));
        type(dialog, "", VK_ESCAPE);  // nothing typed: the new item goes again
        EXPECT_EQ(items(dialog), (std::vector<std::string>{"A", "B"}));
        EXPECT_FALSE(dialog.list().editing());

        dialog.strip().onButton(0);
        type(dialog, "新しいツール", VK_RETURN);
        EXPECT_EQ(items(dialog), (std::vector<std::string>{"A", "B", "新しいツール"}));
        EXPECT_NE(dialog.list().GetItemData(2), 0u);
        EXPECT_FALSE(enabled(dialog, IDC_BROWSE));  // until an item is chosen
        choose(dialog, 2);
        EXPECT_TRUE(enabled(dialog, IDC_BROWSE));
        dialog.SetDlgItemText(IDC_EXE_PATH, "/bin/new");

        // Clearing the text of A takes A and its tool away; B, now first, shows its program.
        choose(dialog, 0);
        // Opens the edit on an existing item. Return on an empty text removes such an item as
        // well, not just one newly added.
        dialog.list().beginEdit(0);
        type(dialog, "", VK_RETURN);
        EXPECT_EQ(items(dialog), (std::vector<std::string>{"B", "新しいツール"}));
        EXPECT_EQ(dialog.list().GetCurSel(), 0);
        EXPECT_EQ(addintest::text(dialog, IDC_EXE_PATH), "/bin/b");
        close(dialog, IDOK);
    });
    // The path typed for the new tool was stored when A was chosen, and it outlasted the removal
    // of A ahead of it in the list.
    EXPECT_EQ(fileTools(), (std::vector<Tool>{{"B", "/bin/b", ""}, {"新しいツール", "/bin/new", ""}}));
}

TEST_F(ToolSettings, ASeventeenthToolIsRefusedWithAWarning)
{
    std::vector<Tool> sixteen;
    for (int i = 1; i <= 16; ++i)
        sixteen.push_back({"t" + std::to_string(i), "/bin/true", ""});
    write(toolFile(sixteen));
    pelna::ScriptedMessageBox boxes;
    settings([&](CListBoxExDlg& dialog) {
        // The refusal comes before an item is added: no edit opens and the count stays at sixteen.
        // The callback leaves the dialog open, so settings() cancels it.
        dialog.strip().onButton(0);
        EXPECT_FALSE(dialog.list().editing());
        EXPECT_EQ(items(dialog).size(), 16u);
    });
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "登録できるアプリケーションは、最大で１６個までです。");
    EXPECT_EQ(boxes.shown()[0].caption, "外部アプリケーションコマンド登録 エラー");
    EXPECT_EQ(CListBoxExBuddy::getToolTipText(2), std::string("アイテムを上へ移動"));
}

}  // namespace
