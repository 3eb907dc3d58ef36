// Copy, cut and paste of the XML data views: a cut or a paste sent to the main
// window is one undoable macro of element updates, taken only while the focus
// is in the view; the navigator's and the view's requests reach the views as
// notifications; the grid's context menu shows the record's commands.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/controllers/xmleditcontroller.h"
#include "framework/controllers/xmlinputcontrollers.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/resourcemanager.h"
#include "framework/xmlinput/xmlinputobserver.h"
#include "framework/xmlinput/xmlobserver.h"
#include "interfaces/xmlshim/stringtokenizer.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/clipboard.h"
#include "platform/win/window.h"
#include "platform/win/menu.h"
#include "registrationfixture.h"

namespace {

using namespace regtest;
using brisco::IPelna;

const char* const NAME = "報告書名";

void putOnClipboard(HWND owner, const std::string& text)
{
    // Returns nothing because ASSERT needs a void function.
    ASSERT_TRUE(::OpenClipboard(owner));
    ::EmptyClipboard();
    // An empty text leaves the clipboard with no CF_TEXT block at all, which is not the same as a
    // block holding an empty string.
    if (!text.empty()) {
        // SetClipboardData wants a moveable block, and on success the system owns it, so it is not
        // freed here. The extra byte holds the terminating zero, which clipboard() relies on to
        // find the end.
        HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
        std::memcpy(::GlobalLock(block), text.c_str(), text.size() + 1);
        ::GlobalUnlock(block);
        ::SetClipboardData(CF_TEXT, block);
    }
    ::CloseClipboard();
}

std::string clipboard(HWND owner)
{
    // A clipboard that cannot be opened gives "<closed>", so it is not mistaken for one without
    // text, which gives "".
    if (!::OpenClipboard(owner))
        return "<closed>";
    std::string text;
    if (HGLOBAL block = ::GetClipboardData(CF_TEXT)) {
        // The assignment copies the characters while the block is locked; the pointer must not be
        // used after the unlock.
        text = static_cast<const char*>(::GlobalLock(block));
        ::GlobalUnlock(block);
    }
    ::CloseClipboard();
    return text;
}

// A view's observer with a selection of cells and the focus when told.
class ViewStandIn : public veltro::XMLObserver {
public:
    bool update(veltro::CommandParameter*) override { return false; }
    unsigned getType() override { return 2; }
    bool IsIncludeWnd(HWND) override { return focused; }
    // Paste is offered even with nothing selected, while cut and copy depend on the selection.
    bool isPaste() override { return true; }
    bool isCut() override { return !cells.empty(); }
    bool isCopy() override { return !cells.empty(); }
    bool copy2Clipboard() override
    {
        std::string text;
        // Each cell makes one row ended by CR LF, so 一, 二 and 三 become "一\r\n二\r\n三\r\n".
        for (const veltro::ElementDataInfo& cell : cells)
            text += cell.elementData + "\r\n";
        putOnClipboard(owner, text);
        return true;
    }
    // Row k of the text goes into the element of the k-th selected cell.
    unsigned getPasteData(StringTokenizer& pasted, std::list<veltro::ElementDataInfo>& data) override
    {
        data.clear();
        // Rows and columns of the pasted text are counted from 1. Three cells and two rows give
        // two entries; surplus rows are ignored.
        int row = 1;
        // Taken by value, so writing the pasted text changes the copy and leaves the selection as
        // it was.
        for (veltro::ElementDataInfo cell : cells) {
            if (row > pasted.rowCount)
                break;
            cell.elementData = pasted.getValue(row++, 1);
            data.push_back(cell);
        }
        return static_cast<unsigned>(data.size());
    }
    unsigned getSelectData(std::list<veltro::ElementDataInfo>& data) override
    {
        data = cells;
        return static_cast<unsigned>(data.size());
    }
    std::string getSelElmentName() override { return NAME; }
    int getRepeatDataIndex() override { return -1; }
    int getRepeatParentDataIndex() override { return -1; }
    // 0 stands for no selection.
    unsigned getSelPelnaObjectID() override { return cells.empty() ? 0 : cells.front().objectId; }
    unsigned getSelPelnaObjID() override { return getSelPelnaObjectID(); }

    std::list<veltro::ElementDataInfo> cells;
    bool focused = true;
    HWND owner = nullptr;
};

class XMLEditControllerTest : public RegistrationFixture {
protected:
    void SetUp() override
    {
        RegistrationFixture::SetUp();
        if (HasFatalFailure())
            return;
        const char* values[] = {"一", "二", "三"};
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(registerFile(makeFile(std::string("f") + std::to_string(i) + ".pdf"), report->getID()));
            files.push_back(lastRegistered(REPORT_FILE));
            // Written straight into the record and not by a command, so the values themselves add
            // no undo step.
            record(files.back()).setData(NAME, values[i]);
            veltro::ElementDataInfo cell;
            cell.objectId = files.back()->getID();
            cell.elementName = NAME;
            cell.elementData = values[i];
            view.cells.push_back(cell);
        }
        view.owner = frameHandle;
        // The keyboard focus is in the main window (offscreen windows never get it);
        // the view says whether that is inside it.
        pelna::setFocusQuery([handle = frameHandle] { return handle; });
        // The controller asks this observer for focus, selection and clipboard text, so a test
        // steers it by changing the view's fields.
        edit.setTargetObserver(&view);
        controllers()->appendController(&edit);
        stack = brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    }

    void TearDown() override
    {
        // The controller is a member of the fixture and the manager refers to it, so it is taken
        // out before the base teardown and before the member is destroyed.
        controllers()->removeController(&edit);
        RegistrationFixture::TearDown();
    }

    static veltro::ControllerManager* controllers()
    {
        return brisco::fetchManager<veltro::ControllerManager>(PRODUCT, veltro::ControllerManager::MANAGER_ID);
    }

    static brisco::PelnaXmlData& record(IPelna* file)
    {
        return dynamic_cast<brisco::PelnaXmlData&>(file->getRole(brisco::ROLE_XMLDATA));
    }

    std::vector<std::string> values()
    {
        std::vector<std::string> found;
        // In order of registration, the same as the order of the view's cells, so row k of a paste
        // shows up at place k.
        for (IPelna* file : files)
            found.push_back(record(file).getData(NAME));
        return found;
    }

    std::string lastUndoName()
    {
        std::list<std::string> names;
        stack->getUndoList(names);
        // The undo list begins with the newest step.
        return names.empty() ? std::string() : names.front();
    }

    // SendMessage waits for the window to finish, so results can be checked right after it. It
    // answers 1 when a controller took the id and 0 when none did.
    LRESULT send(unsigned id) { return ::SendMessage(frameHandle, WM_USER, id, 0); }

    std::vector<IPelna*> files;
    ViewStandIn view;
    veltro::XMLEditController edit{PRODUCT};
    veltro::CommandManager* stack = nullptr;
};

TEST_F(XMLEditControllerTest, aCutCopiesTheCellsAndEmptiesThemAsOneUndoStep)
{
    const unsigned before = stack->getUndoListCount();
    // The cut reads the cells for the clipboard before it empties them: the clipboard holds the
    // old texts while the records hold "". Three cells still make one step, so a single undo
    // restores them all.
    EXPECT_EQ(send(24678), 1);
    EXPECT_EQ(clipboard(frameHandle), "一\r\n二\r\n三\r\n");
    EXPECT_EQ(values(), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(stack->getUndoListCount(), before + 1);
    EXPECT_EQ(lastUndoName(), "切り取り");
    EXPECT_TRUE(stack->undo());
    EXPECT_EQ(values(), (std::vector<std::string>{"一", "二", "三"}));
}

TEST_F(XMLEditControllerTest, aPasteWritesEachRowIntoItsCellAsOneUndoStepAndAnEmptyClipboardChangesNothing)
{
    putOnClipboard(frameHandle, "い\r\nろ\r\nは\r\n");
    const unsigned before = stack->getUndoListCount();
    EXPECT_EQ(send(24679), 1);
    EXPECT_EQ(values(), (std::vector<std::string>{"い", "ろ", "は"}));
    EXPECT_EQ(stack->getUndoListCount(), before + 1);
    EXPECT_EQ(lastUndoName(), "貼り付け");
    EXPECT_TRUE(stack->undo());
    EXPECT_EQ(values(), (std::vector<std::string>{"一", "二", "三"}));

    putOnClipboard(frameHandle, "");
    const unsigned after = stack->getUndoListCount();
    // The id is still taken, but with no rows to write no step is put on the stack.
    EXPECT_EQ(send(24679), 1);
    EXPECT_EQ(values(), (std::vector<std::string>{"一", "二", "三"}));
    EXPECT_EQ(stack->getUndoListCount(), after);
}

TEST_F(XMLEditControllerTest, withTheFocusOutsideTheViewTheEditCommandsAreLeftToOthers)
{
    view.focused = false;
    // A marker text: had copy or cut run in spite of the focus, it would have been replaced.
    putOnClipboard(frameHandle, "x");
    for (unsigned id : {24677u, 24678u, 24679u})
        EXPECT_EQ(send(id), 0) << id;
    EXPECT_EQ(values(), (std::vector<std::string>{"一", "二", "三"}));
    EXPECT_EQ(clipboard(frameHandle), "x");
    CCmdUI item;
    item.m_nID = 24678;
    // 0 leaves the item to other controllers. Once the focus is inside, the answer is 1 even with
    // no cells, and the controller itself disables the item.
    EXPECT_EQ(edit.OnUpdateCmdUI(&item), 0);
    view.focused = true;
    view.cells.clear();
    EXPECT_EQ(edit.OnUpdateCmdUI(&item), 1);
    EXPECT_FALSE(item.enabled());
}

TEST_F(XMLEditControllerTest, theGridsContextMenuShowsTheCommandsOfTheSelectedRecord)
{
    // The menu the framework's extension object registers when it starts.
    brisco::fetchManager<veltro::ResourceManager>(PRODUCT, veltro::ResourceManager::MANAGER_ID)
        ->setMenu(28675, 28675, veltro::frameworkModule());
    veltro::XMLInputContextMenuController menu(PRODUCT);
    menu.setTargetObserver(&view);
    std::vector<UINT> shown;
    // The chooser takes the place of the popup on the screen. It notes the ids and returns 0 for
    // nothing chosen, so no command follows from the menu.
    pelna::PopupMenuChooser previous = pelna::setPopupMenuChooser([&](HMENU popup, int, int, HWND) -> UINT {
        for (int i = 0; i < ::GetMenuItemCount(popup); ++i)
            shown.push_back(::GetMenuItemID(popup, i));
        return 0;
    });
    POINT at{10, 20};
    EXPECT_EQ(menu.OnCommand(28675, &at), 1);
    // The chooser holds references to locals of this test, so the previous one is put back before
    // they go out of scope.
    pelna::setPopupMenuChooser(previous);
    // The edit commands come first, then the record's own; the 0 between them is an entry without
    // an id, as a separator is.
    EXPECT_EQ(shown, (std::vector<UINT>{24678, 24677, 24679, 0, 24777, 24778, 24779, 24785}));
    view.focused = false;
    EXPECT_EQ(menu.OnCommand(28675, &at), 0);
}

TEST_F(XMLEditControllerTest, theViewsRequestsReachTheViewsAsTheirOwnNotifications)
{
    // Drops the notifications that the registrations in the setup may have caused.
    seenIds.clear();
    for (unsigned id : {32790u, 32879u}) {
        auto* bag = new veltro::CommandParameter({PRODUCT, id, 0});
        bag->setTarget(new unsigned(files[0]->getID()));
        EXPECT_EQ(::SendMessage(frameHandle, WM_USER, id, reinterpret_cast<LPARAM>(bag)), 1) << id;
    }
    // Searched for and not compared as a whole list, so other notifications in between do no harm.
    EXPECT_NE(std::find(seenIds.begin(), seenIds.end(), 32790u), seenIds.end());
    EXPECT_NE(std::find(seenIds.begin(), seenIds.end(), 32879u), seenIds.end());
    CCmdUI item;
    item.m_nID = 24781;
    // This controller has been given no observer, so it answers for the item but disables it.
    veltro::XMLInputController open(PRODUCT);
    EXPECT_EQ(open.OnUpdateCmdUI(&item), 1);
    EXPECT_FALSE(item.enabled());
}

// The input grid's observer as the navigator sees it: where its active file lies.
class NavigatedView : public veltro::XMLInputObserver {
public:
    // The focus counts as inside throughout, so the results below depend on the active file and
    // its place alone.
    bool IsIncludeWnd(HWND) override { return true; }
    IPelna* getActiveFile() override { return active; }
    bool isTop() override { return top; }
    bool isBottom() override { return bottom; }

    IPelna* active = nullptr;
    bool top = false;
    bool bottom = false;
};

TEST_F(XMLEditControllerTest, theNavigatorMovesTheActiveFileAndIsDisabledAtEitherEnd)
{
    NavigatedView navigated;
    veltro::XMLInputNaviController navigator(PRODUCT);
    navigator.setTargetObserver(&navigated);
    auto enabled = [&](unsigned id) {
        CCmdUI item;
        item.m_nID = id;
        // Starts out disabled, so a true result shows that the controller enabled the item and did
        // not merely leave it alone.
        item.Enable(FALSE);
        EXPECT_EQ(navigator.OnUpdateCmdUI(&item), 1) << id;
        return item.enabled() != FALSE;
    };
    // At the top the two ids that go back are disabled and the two that go forward enabled; at the
    // bottom it is the other way round.
    navigated.top = true;
    EXPECT_FALSE(enabled(32806));
    EXPECT_FALSE(enabled(32807));
    EXPECT_TRUE(enabled(32808));
    EXPECT_TRUE(enabled(32809));
    navigated.top = false;
    navigated.bottom = true;
    EXPECT_TRUE(enabled(32807));
    EXPECT_FALSE(enabled(32808));
    EXPECT_FALSE(enabled(32809));

    seenIds.clear();
    // Without an active file the id is still taken, but no notification goes out.
    EXPECT_EQ(navigator.OnCommand(32808, nullptr), 1);
    EXPECT_TRUE(seenIds.empty());
    navigated.active = files[1];
    for (unsigned id : {32806u, 32807u, 32808u, 32809u})
        EXPECT_EQ(navigator.OnCommand(id, nullptr), 1) << id;
    // One notification per command, under the command's own id and in the order sent.
    EXPECT_EQ(seenIds, (std::vector<unsigned>{32806, 32807, 32808, 32809}));
}

}  // namespace
