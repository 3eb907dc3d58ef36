// The folder tree pane over a started core: the tree follows the delivery
// tree through its subject and observer, and the pane's hook turns drops,
// label edits and right clicks into requests to the main window.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QInputMethodEvent>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/coremain.h"
#include "framework/controllers/fileinfoinputcontroller.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnauserfolder.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/controller.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mement.h"
#include "framework/panes/maintoolbarwndproc.h"
#include "framework/panes/maintree.h"
#include "framework/panes/treelistctrl.h"
#include "framework/panes/treecontextmenureceiver.h"
#include "framework/panes/treeobserver.h"
#include "framework/panes/treesubject.h"
#include "framework/tests/settle.h"
#include "platform/mfc/ccontrolbar.h"
#include "platform/mfc/cedit.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/dropfiles.h"
#include "platform/win/menu.h"
#include "platform/win/message.h"
#include "platform/win/resource.h"
#include "platform/win/scriptedmessagebox.h"
#include "registrationfixture.h"

namespace {

using namespace regtest;
using brisco::IPelna;
using brisco::TreeNode;

// What reached the main window from the tree, with the bag's keys read out;
// it takes the bags as the commands would.
class RequestRecorder : public veltro::Controller {
public:
    // Holds copies of what the bag carried, since the bag is gone by the time a test looks. A null
    // item stands for a request that named no row.
    struct Request {
        unsigned id = 0;
        HTREEITEM item = nullptr;
        std::vector<std::string> paths;
        std::string rename;
    };

    // Both pointers lead into the test fixture, which has to outlive the controller. The flag is
    // read at each command, so a test may switch it after the controller was appended.
    RequestRecorder(std::vector<Request>* seen, const bool* renamesGoOn)
        : Controller(PRODUCT), m_seen(seen), m_renamesGoOn(renamesGoOn)
    {
    }

    int OnCommand(unsigned id, void* extra) override
    {
        // The answer 0 hands a command on to the next controller; this one is interested in three
        // ids and leaves all others alone.
        if (id != 32769 && id != 32835 && id != 28672)
            return 0;
        // For the tests that rename through the program's own controller the request must pass
        // through here untouched, with the bag still owned by the sender.
        if (id == 32835 && *m_renamesGoOn)
            return 0;
        auto* bag = static_cast<veltro::CommandParameter*>(extra);
        Request request;
        request.id = id;
        if (HTREEITEM* item = veltro::getFirstParameter<HTREEITEM>(bag, "TREEITEM"))
            request.item = *item;
        // "Path" may hold several strings under one key, so the whole list is read. The other two
        // keys hold one value, and the first is taken.
        if (std::list<void*>* paths = bag->getParameter("Path")) {
            for (void* path : *paths)
                request.paths.push_back(*static_cast<std::string*>(path));
        }
        if (std::string* name = veltro::getFirstParameter<std::string>(bag, "Rename"))
            request.rename = *name;
        m_seen->push_back(request);
        // The strings were copied above, so the bag can go. Whoever answers 1 has taken the bag
        // over, and deleting it after answering 0 would leave the next controller with a dangling
        // pointer.
        delete bag;
        return 1;
    }
    // Leaves the state of menu items to the other controllers, which the rename tests depend on
    // when they ask whether the item is enabled.
    int OnUpdateCmdUI(CCmdUI*) override { return 0; }

private:
    std::vector<Request>* m_seen;
    const bool* m_renamesGoOn;
};

// Puts a real pane on the fixture's main frame and connects it as subject, observer and window.
// The recorder sits among the controllers and catches what the pane sends to the main window.
class TreePaneTest : public RegistrationFixture {
protected:
    void SetUp() override
    {
        RegistrationFixture::SetUp();
        if (HasFatalFailure())
            return;
        pane = std::make_unique<veltro::MainTree>();
        {
            // The dialog template lies in the framework's module, so resources are looked up there
            // while the pane is created. The inner braces end this right afterwards.
            pelna::ResourceModuleScope scope(veltro::frameworkModule());
            ASSERT_TRUE(pane->Create(veltro::MainTree::IDD, frame));
        }
        pane->MoveWindow(0, 0, 420, 260);
        subject = new veltro::TreeSubject(PRODUCT);
        observer = new veltro::TreeObserver;
        // The chain is built from the inside out: the observer is attached to the subject and
        // given its window before initUpdate runs. The subject joins the change manager last, so
        // that changes reach it only when it can show them.
        subject->attachObserver(observer);
        observer->setTargetWindow(pane.get());
        windows->tree = observer;
        ASSERT_TRUE(subject->initUpdate());
        brisco::fetchManager<veltro::ChangeManager>(PRODUCT, veltro::ChangeManager::MANAGER_ID)->appendSubject(subject);
        // The recorder gets the addresses of two members of this fixture, and so sees a later
        // change of renamesGoOn.
        brisco::fetchManager<veltro::ControllerManager>(PRODUCT, veltro::ControllerManager::MANAGER_ID)
            ->appendController(new RequestRecorder(&requests, &renamesGoOn));

        // This bag lives on the stack and goes straight to the subject, which does not take it
        // over. Bags given to the command helpers are made with new instead.
        veltro::CommandParameter created({PRODUCT, 32792, 0});
        ASSERT_TRUE(subject->update(&created));
        frame->ShowWindow(SW_SHOW);
        pane->ShowWindow(SW_SHOW);
        settle();
    }

    void TearDown() override
    {
        // The way from model to window is cut first: the window manager forgets the observer and
        // the change manager drops the subject. Only then is the window destroyed, so a late
        // change cannot reach a pane that is gone. The null checks cover a SetUp that stopped
        // early.
        windows->tree = nullptr;
        if (subject)
            brisco::fetchManager<veltro::ChangeManager>(PRODUCT, veltro::ChangeManager::MANAGER_ID)
                ->removeSubject(subject);
        if (pane)
            pane->DestroyWindow();
        pane.reset();
        // The label edit's widgets go with deferred deletes.
        settle();
        // Qt carries out a deferred delete from the event loop, and none runs after the test.
        // Sending these events by hand frees the widgets before the base class goes on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RegistrationFixture::TearDown();
    }

    veltro::TreeListCtrl& tree() { return *pane->getTreeCtrl(); }

    // A client point on the REPORT folder's label, and one on the empty space below the rows.
    CPoint onReportLabel()
    {
        // The last argument limits the rectangle to the label, so its centre lies on the text and
        // not on the button or the indent.
        CRect label;
        tree().GetItemRect(subject->findData(report->getTreeMainRef()), &label, TRUE);
        return label.CenterPoint();
    }
    CPoint belowTheRows()
    {
        // Four pixels above the lower edge of the client area. This is empty space only as long as
        // the rows do not fill the pane, which SetUp made 260 pixels high.
        CRect client;
        tree().GetClientRect(&client);
        return CPoint(10, client.bottom - 4);
    }

    // Column 0 of every row in pre-order, indented by depth.
    std::vector<std::string> rows()
    {
        // The format is the same as that of modelRows(), so that the two lists can be compared
        // directly.
        std::vector<std::string> texts;
        walk(tree().GetRootItem(), "", texts);
        return texts;
    }

    void walk(HTREEITEM item, const std::string& indent, std::vector<std::string>& texts)
    {
        // Goes along the siblings in a loop and down to the children by recursion, adding two
        // spaces per level. The loop ends at a null item, so an empty tree or a row without
        // children adds nothing.
        for (; item; item = tree().GetNextSiblingItem(item)) {
            texts.push_back(indent + tree().GetItemText(item, 0).GetString());
            walk(tree().GetChildItem(item), indent + "  ", texts);
        }
    }

    // The item list agrees with the delivery tree: same nodes in pre-order,
    // each with the row that shows it.
    void expectListMatchesModel()
    {
        std::vector<TreeNode*> model;
        // Visits the model with a stack of its own instead of recursion and starts at the project
        // node alone.
        std::vector<TreeNode*> pending{project->getTreeMainRef()};
        while (!pending.empty()) {
            TreeNode* node = pending.back();
            pending.pop_back();
            model.push_back(node);
            std::vector<TreeNode*> children;
            for (TreeNode* child = node->getFirstChild(); child; child = child->getNextSibling())
                children.push_back(child);
            // The children are pushed in reverse, because the stack gives back the last one first:
            // for children A and B the stack holds B, A, so A is visited next, followed by
            // everything below it, before B.
            pending.insert(pending.end(), children.rbegin(), children.rend());
        }
        std::vector<TreeNode*> listed;
        // An entry pairs a row with its node. Both the text of each row and, at the end, the order
        // of all nodes are compared, so a missing, doubled or misplaced entry is noticed.
        for (const veltro::TreeItemEntry& entry : subject->getItemList()) {
            listed.push_back(entry.second);
            ASSERT_NE(entry.first, nullptr);
            EXPECT_EQ(std::string(tree().GetItemText(entry.first, 0).GetString()),
                      entry.second->getReference()->getName());
        }
        EXPECT_EQ(listed, model);
    }

    std::vector<std::string> modelRows()
    {
        std::vector<std::string> texts;
        modelWalk(project->getTreeMainRef(), "", texts);
        return texts;
    }

    void modelWalk(TreeNode* node, const std::string& indent, std::vector<std::string>& texts)
    {
        // Walks the model just as walk() goes through the rows, so a difference between the two
        // lists is a difference between tree and model and not one of format.
        for (; node; node = node->getNextSibling()) {
            texts.push_back(indent + node->getReference()->getName());
            modelWalk(node->getFirstChild(), indent + "  ", texts);
        }
    }

    IPelna* addUserFolder(TreeNode* parent)
    {
        auto* objects = brisco::CoreMain::getObjectManager(PRODUCT);
        // The folder is put into the model alone. No subject is told, so it has no row until a
        // test sends an update or a refresh, and it has no name until one is set.
        IPelna* folder =
            objects->create({PRODUCT, ORG_FOLDER, brisco::ROLE_FOLDER | brisco::ROLE_USERFOLDER}, 0);
        brisco::CoreMain::getHierarchyManager(PRODUCT)->appendChild(folder, parent);
        return folder;
    }

    void grab(const char* name)
    {
        // Writes a picture of the pane when the environment variable names a folder, and does
        // nothing otherwise.
        if (const char* dir = std::getenv("PELNA_SHOT_DIR"))
            pelna::mfc::widgetOf(pane->m_hWnd)->grab().toImage().save(QString::fromUtf8(dir) + "/" + name);
    }

    std::unique_ptr<veltro::MainTree> pane;
    veltro::TreeSubject* subject = nullptr;
    veltro::TreeObserver* observer = nullptr;
    std::vector<RequestRecorder::Request> requests;
    // A rename request goes on to the controllers of the program.
    bool renamesGoOn = false;
};

TEST_F(TreePaneTest, aNewProjectShowsItsTreeInTheModelsOrder)
{
    EXPECT_EQ(rows(), modelRows());
    // The project, the REPORT folder, and below it the two files of types 2001 and 2002 and the
    // ORG folder.
    EXPECT_EQ(rows().size(), 5u);
    expectListMatchesModel();
    // GetItemState returns the bits under the mask, so a result other than zero means the folder
    // is expanded.
    EXPECT_TRUE(tree().GetItemState(subject->findData(report->getTreeMainRef()), TVIS_EXPANDED) & TVIS_EXPANDED);
    EXPECT_EQ(tree().GetColumnsNum(), 2);
    tree().SelectItem(subject->findData(org->getTreeMainRef()));
    settle();
    grab("treepane.png");
}

TEST_F(TreePaneTest, aRegisteredFileGetsItsRowBeforeTheFirstSubFolderAndUndoTakesItAway)
{
    ASSERT_TRUE(registerFile(makeFile("第1章.pdf"), report->getID()));
    IPelna* file = lastRegistered(REPORT_FILE);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(rows(), modelRows());
    expectListMatchesModel();
    HTREEITEM row = subject->findData(file->getTreeMainRef());
    ASSERT_NE(row, nullptr);
    // The new row stands directly before ORG, the first sub folder, not at the end of the list.
    EXPECT_EQ(tree().GetNextSiblingItem(row), subject->findData(org->getTreeMainRef()));
    grab("registered.png");

    auto* commands = brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    ASSERT_TRUE(commands->undo());
    // The file object is still asked for its node after the undo; what is gone is the row that
    // belonged to it.
    EXPECT_EQ(subject->findData(file->getTreeMainRef()), nullptr);
    EXPECT_EQ(rows().size(), 5u);
    EXPECT_EQ(rows(), modelRows());

    ASSERT_TRUE(commands->redo());
    // The file is looked up again after the redo instead of using the earlier pointer, so the test
    // does not depend on getting the same object back.
    IPelna* back = lastRegistered(REPORT_FILE);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(rows(), modelRows());
    expectListMatchesModel();
}

// The information column of a row is what a rebuilt tree shows, whether the row came with the
// project, with a registration or with the undo of a removal: a file of a section that marks no
// element about it shows the comment of its kind.
TEST_F(TreePaneTest, aRowsInformationIsTheRebuiltTreesWhicheverWayTheRowCame)
{
    // Joins name and information of each row with a bar, as in "第1章.pdf|報告書ファイル", so that one
    // comparison covers both columns in list order.
    const auto comments = [&] {
        std::vector<std::string> texts;
        for (const veltro::TreeItemEntry& entry : subject->getItemList())
            texts.push_back(std::string(tree().GetItemText(entry.first, 0).GetString()) + "|" +
                            tree().GetItemText(entry.first, 1).GetString());
        return texts;
    };
    // Forces a full rebuild through the subject and returns what the rebuilt rows show. Comparing
    // this with the state before tells whether the rows were already right.
    const auto rebuilt = [&] {
        veltro::CommandParameter refresh({PRODUCT, 24782, 0});
        EXPECT_TRUE(subject->update(&refresh));
        return comments();
    };
    ASSERT_TRUE(registerFile(makeFile("第1章.pdf"), report->getID()));
    IPelna* file = lastRegistered(REPORT_FILE);
    ASSERT_NE(file, nullptr);
    // Taken before any rebuild, this is the state left by the registration itself, and everything
    // that follows is measured against it.
    const std::vector<std::string> registered = comments();
    EXPECT_NE(std::find(registered.begin(), registered.end(), "第1章.pdf|報告書ファイル"), registered.end())
        << ::testing::PrintToString(registered);
    EXPECT_EQ(rebuilt(), registered);

    // The file is removed and the removal undone, so its row is made a second time by another path
    // than the registration.
    auto* removal = new veltro::CommandParameter({PRODUCT, 24684, 1});
    removal->setTarget(new unsigned(file->getID()));
    ASSERT_TRUE(veltro::processCommandWithParameter(24684, removal));
    auto* commands = brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    ASSERT_TRUE(commands->undo());
    EXPECT_EQ(comments(), registered) << "the undo gives the row back as it was";
    EXPECT_EQ(rebuilt(), registered);
}

TEST_F(TreePaneTest, filesDroppedOnARowOrBelowTheRowsAreSentForRegistration)
{
    HTREEITEM folder = subject->findData(report->getTreeMainRef());
    struct Case {
        POINT point;
        HTREEITEM item;
    };
    // A drop below the rows is still sent, with no item in the request.
    const Case cases[] = {{onReportLabel(), folder}, {belowTheRows(), nullptr}};
    for (const Case& c : cases) {
        requests.clear();
        // The point is in client coordinates, like those delivered by the two helpers. One path
        // holds Japanese characters, so their encoding has to survive the way through the drop.
        HDROP drop = pelna::makeDrop({"/tmp/a.pdf", "/tmp/資料/b.pdf"}, c.point, true);
        tree().SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
        // SendMessage returns after the pane's hook has run, so the request is already recorded.
        // The list must be cleared per case, or the second case would count two.
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].id, 32769u);
        EXPECT_EQ(requests[0].item, c.item);
        EXPECT_EQ(requests[0].paths, (std::vector<std::string>{"/tmp/a.pdf", "/tmp/資料/b.pdf"}));
    }
}

TEST_F(TreePaneTest, onlyAUserFolderHasItsLabelEditedAndTheNewNameIsSentAsARename)
{
    HTREEITEM folder = subject->findData(report->getTreeMainRef());
    tree().SelectItem(folder);
    // A folder of the guideline refuses the edit: there is no edit control and no request.
    EXPECT_EQ(tree().EditLabel(folder), nullptr);
    EXPECT_TRUE(requests.empty());

    // The folder goes into the model first and the subject is told afterwards with the parent as
    // target and the new object in "ObjectID". The other order would have the subject look for a
    // node that is not there yet.
    IPelna* user = addUserFolder(org->getTreeMainRef());
    auto* bag = new veltro::CommandParameter({PRODUCT, 24683, 1});
    bag->setTarget(new unsigned(org->getID()));
    bag->setParameter("ObjectID", new unsigned(user->getID()), nullptr);
    ASSERT_TRUE(subject->update(bag));
    // update() leaves the bag with its caller, unlike the command helpers, which are given theirs
    // for good.
    delete bag;
    HTREEITEM row = subject->findData(user->getTreeMainRef());
    ASSERT_NE(row, nullptr);
    // ORG is the last entry of the tree and had no children, so in pre-order its new child comes
    // at the very end of the list.
    EXPECT_EQ(subject->getItemList().back().second, user->getTreeMainRef());
    tree().SelectItem(row);
    CEdit* edit = tree().EditLabel(row);
    ASSERT_NE(edit, nullptr);
    CString started;
    edit->GetWindowText(started);
    // The folder was never named, so the edit starts empty.
    EXPECT_EQ(std::string(started.GetString()), "");
    edit->SetWindowText("打合せ記録");
    // Enter is handed in as the message loop would do it, before it is dispatched. The tree
    // answers TRUE to show that it used the key to end the edit.
    MSG enter{};
    enter.hwnd = edit->m_hWnd;
    enter.message = WM_KEYDOWN;
    enter.wParam = VK_RETURN;
    EXPECT_TRUE(tree().PreTranslateMessage(&enter));
    settle();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, 32835u);
    EXPECT_EQ(requests[0].item, row);
    EXPECT_EQ(requests[0].rename, "打合せ記録");
    // The row shows the typed text even though the recorder took the request and no rename command
    // ran.
    EXPECT_EQ(std::string(tree().GetItemText(row, 0).GetString()), "打合せ記録");

    // Escape cancels and sends nothing.
    requests.clear();
    edit = tree().EditLabel(row);
    ASSERT_NE(edit, nullptr);
    // TRUE cancels the edit, so the text is dropped.
    tree().EndEditLabelNow(TRUE);
    EXPECT_TRUE(requests.empty());
}

// The in-place rename through the program's own controller: the Edit menu's
// item starts the edit, the keyboard types and ends it.
class TreeRenameTest : public TreePaneTest {
protected:
    // The same id is used twice: with the code -1 to ask whether the item is enabled, and with 273
    // to carry it out.
    static constexpr unsigned START_RENAME = 24689;

    void SetUp() override
    {
        TreePaneTest::SetUp();
        if (HasFatalFailure())
            return;
        // Set after the base SetUp, which creates the recorder with the flag's address; from now
        // on rename requests pass on to the program's controllers.
        renamesGoOn = true;
        user = addUserFolder(org->getTreeMainRef());
        // The name is set before the subject is told, so the row appears with it. The cast to a
        // reference throws if the role has another type, which ends the test instead of using a
        // wrong object.
        dynamic_cast<brisco::PelnaUserFolder&>(user->getRole(brisco::ROLE_USERFOLDER)).setFolderName("打合せ");
        veltro::CommandParameter added({PRODUCT, 24683, 1});
        added.setTarget(new unsigned(org->getID()));
        added.setParameter("ObjectID", new unsigned(user->getID()), nullptr);
        ASSERT_TRUE(subject->update(&added));
        row = subject->findData(user->getTreeMainRef());
        ASSERT_NE(row, nullptr);
    }

    veltro::ControllerManager* controllers()
    {
        return brisco::fetchManager<veltro::ControllerManager>(PRODUCT, veltro::ControllerManager::MANAGER_ID);
    }
    veltro::CommandManager* commands()
    {
        return brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    }
    bool startEnabled()
    {
        CCmdUI state;
        state.m_nID = START_RENAME;
        // The answer 1 shows that some controller knows the command. Without this check an
        // unanswered question would look the same as a state that nobody set.
        EXPECT_EQ(controllers()->OnCmdMsg(START_RENAME, -1, &state, nullptr), 1);
        return state.enabled();
    }
    // A click on a row's label, as the mouse gives it.
    void clickRow(HTREEITEM item)
    {
        CRect label;
        tree().GetItemRect(item, &label, TRUE);
        QWidget* widget = pelna::mfc::widgetOf(tree().m_hWnd);
        // The control may pass its focus on to an inner widget, which then is the one to receive
        // the mouse. The point is therefore mapped from the outer widget into the one that gets
        // the event.
        QWidget* target = widget->focusProxy() ? widget->focusProxy() : widget;
        const QPoint point = target->mapFrom(widget, QPoint(label.CenterPoint().x, label.CenterPoint().y));
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // Qt lists in the fourth argument the button that caused the event and in the fifth
            // those still held down, so the release carries the left button in the one and none in
            // the other.
            QMouseEvent event(type, point, target->mapToGlobal(point), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &event);
        }
        settle();
    }
    void key(QWidget* target, Qt::Key code)
    {
        // Press and release are sent as a pair and settled afterwards, so a reaction that is
        // posted, such as the end of the edit, has taken place on return.
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
        settle();
    }
    // Edit > rename on the selected row, the old text replaced by typing,
    // then Enter or Esc.
    void renameInPlace(const std::string& name, Qt::Key end = Qt::Key_Return)
    {
        // A failed ASSERT leaves this helper but not the test that called it, so the caller's own
        // checks still run.
        ASSERT_EQ(controllers()->OnCmdMsg(START_RENAME, 273, nullptr, nullptr), 1);
        settle();
        CEdit* edit = tree().GetEditControl();
        ASSERT_NE(edit, nullptr) << "the label edit opened";
        QWidget* field = pelna::mfc::widgetOf(edit->m_hWnd);
        ASSERT_NE(field, nullptr);
        field->setFocus();
        // Ctrl+A and Delete clear the old name, so that the typed text replaces it and is not
        // appended.
        QKeyEvent all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
        QCoreApplication::sendEvent(field, &all);
        key(field, Qt::Key_Delete);
        // The characters come in as input method commits, the way Japanese text is entered, since
        // they have no key codes of their own. Each QChar is one UTF-16 unit, so names with
        // characters outside the basic plane would be cut into halves here.
        for (const QChar c : QString::fromStdString(name)) {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QCoreApplication::sendEvent(field, &commit);
        }
        settle();
        grab("renameinplace.png");
        key(field, end);
    }
    std::string shown() { return tree().GetItemText(row, 0).GetString(); }

    IPelna* user = nullptr;
    // The row of the user folder. It stays valid through a rename, but a rebuild of the tree would
    // call for a new findData.
    HTREEITEM row = nullptr;
};

TEST_F(TreeRenameTest, onlyAUserFolderSelectedEnablesTheRenameItem)
{
    ASSERT_TRUE(registerFile(makeFile("報告.pdf"), report->getID()));
    IPelna* file = lastRegistered(REPORT_FILE);
    ASSERT_NE(file, nullptr);
    struct Case {
        const char* what;
        IPelna* object;
        bool enabled;
    };
    // The three kinds of row that can be selected here. They share one table, so the item has to
    // be switched off again as well as on: the user folder comes last, after two refusals.
    const Case cases[] = {{"a guideline folder", report, false},
                          {"a file", file, false},
                          {"a user folder", user, true}};
    for (const Case& c : cases) {
        HTREEITEM item = subject->findData(c.object->getTreeMainRef());
        ASSERT_NE(item, nullptr) << c.what;
        // The selection is made with the mouse and not with SelectItem, so the item's state
        // follows what a user would do; the next check confirms that the click hit the intended
        // row.
        clickRow(item);
        EXPECT_EQ(tree().GetSelectedItem(), item) << c.what;
        EXPECT_EQ(startEnabled(), c.enabled) << c.what;
    }
}

TEST_F(TreeRenameTest, aRenameInPlaceIsOneStepThatUndoAndRedoTakeWhole)
{
    clickRow(row);
    // The folder was added without a command, so the count before the rename is kept and the test
    // asks for exactly one more.
    const unsigned before = commands()->getUndoListCount();
    renameInPlace("工程会議");
    EXPECT_EQ(user->getName(), "工程会議");
    EXPECT_EQ(shown(), "工程会議");
    ASSERT_EQ(commands()->getUndoListCount(), before + 1);
    std::list<std::string> names;
    commands()->getUndoList(names);
    // The front of the list is the newest step.
    EXPECT_EQ(names.front(), "名前の変更");

    ASSERT_TRUE(commands()->undo());
    // Model and row are checked separately, as the undo must reach both the object's name and the
    // text in the tree.
    EXPECT_EQ(user->getName(), "打合せ");
    EXPECT_EQ(shown(), "打合せ");
    ASSERT_TRUE(commands()->redo());
    EXPECT_EQ(user->getName(), "工程会議");
    EXPECT_EQ(shown(), "工程会議");
}

TEST_F(TreeRenameTest, escapeOrARefusedNameLeavesTheFolderAndTheUndoListAsTheyWere)
{
    // The sibling exists in the model without a row, because the subject is not told of it. The
    // refusal therefore depends on the names of the objects and not on the rows shown.
    IPelna* sibling = addUserFolder(org->getTreeMainRef());
    dynamic_cast<brisco::PelnaUserFolder&>(sibling->getRole(brisco::ROLE_USERFOLDER)).setFolderName("工程会議");
    clickRow(row);
    const unsigned before = commands()->getUndoListCount();
    struct Case {
        const char* what;
        std::string name;
        Qt::Key end;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"Esc", "別名", Qt::Key_Escape, {}},
        {"a sibling's name", "工程会議", Qt::Key_Return,
         {"名前を変更できません。指定された名前は既に存在します。別の名前を指定してください。"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new recorder for each case, so messages do not add up: Esc must show none, and the
        // name already taken must show exactly one.
        pelna::ScriptedMessageBox boxes;
        renameInPlace(c.name, c.end);
        std::vector<std::string> texts;
        for (const auto& box : boxes.shown())
            texts.push_back(box.text);
        EXPECT_EQ(texts, c.messages);
        // After a refused name the edit may still be open. It is cancelled here, so that the
        // checks below see the row at rest and the fixture is taken down without an open edit.
        if (tree().GetEditControl())
            tree().EndEditLabelNow(TRUE);
        settle();
        EXPECT_EQ(user->getName(), "打合せ");
        EXPECT_EQ(shown(), "打合せ");
        EXPECT_EQ(commands()->getUndoListCount(), before);
    }
}

TEST_F(TreePaneTest, aRenameChangesEveryRowOfTheObject)
{
    auto* bag = new veltro::CommandParameter({PRODUCT, 32835, 1});
    // Only the subject is told of a rename, and the new text comes from the bag. No command is
    // run, so this covers the tree's part of it alone.
    bag->setTarget(new unsigned(org->getID()));
    bag->setParameter("Rename", new std::string("原本"), nullptr);
    EXPECT_TRUE(subject->update(bag));
    delete bag;
    EXPECT_EQ(std::string(tree().GetItemText(subject->findData(org->getTreeMainRef()), 0).GetString()), "原本");
}

TEST_F(TreePaneTest, theFirstEndOfCommandLeavesTheTreeAndALaterOneRebuildsIt)
{
    HTREEITEM before = subject->findData(report->getTreeMainRef());
    veltro::CommandParameter end({PRODUCT, 32800, 0});
    // The observer is called directly, past the subject. The first call must keep the row's
    // handle, which shows that nothing was rebuilt; after the second the handle is not compared
    // again, since a rebuild makes new rows.
    observer->update(&end);
    EXPECT_EQ(subject->findData(report->getTreeMainRef()), before);
    observer->update(&end);
    EXPECT_EQ(rows(), modelRows());
    expectListMatchesModel();
}

TEST_F(TreePaneTest, theUndoDropDownListsTheStacksCommandsNewestFirst)
{
    for (const char* name : {"a.pdf", "b.pdf"})
        ASSERT_TRUE(registerFile(makeFile(name), report->getID()));
    auto* commands = brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    std::list<std::string> names;
    ASSERT_EQ(commands->getUndoList(names), 2u);

    std::vector<std::pair<UINT, std::string>> shown;
    // The chooser takes the place of the popup on screen: it notes the id and text of each command
    // and returns 0, as if nothing had been picked. Items with id 0 are separators, and 0xFFFFFFFF
    // is what GetMenuItemID returns for a sub menu.
    pelna::PopupMenuChooser previous = pelna::setPopupMenuChooser([&](HMENU menu, int, int, HWND) -> UINT {
        for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
            const UINT id = ::GetMenuItemID(menu, i);
            if (id == 0 || id == 0xFFFFFFFF)
                continue;
            char text[256] = {0};
            ::GetMenuString(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            shown.emplace_back(id, text);
        }
        return 0;
    });
    MainToolBarWndProc hook(nullptr);
    NMTOOLBAR notification{};
    notification.hdr.code = TBN_DROPDOWN;
    notification.iItem = MainToolBarWndProc::UNDO;
    // This call does not handle the notification, and the comparison at the end also shows that it
    // listed nothing, because the shown entries would otherwise outnumber the expected ones.
    EXPECT_FALSE(hook.OnCmdMsg(WM_NOTIFY, 0, &notification, nullptr));
    notification.iItem = 24577;
    EXPECT_EQ(hook.setDropDownList(&notification), 1);
    // Put back before the checks, since the lambda refers to a local variable and must not outlive
    // this test.
    pelna::setPopupMenuChooser(previous);

    std::vector<std::pair<UINT, std::string>> expected;
    UINT id = MainToolBarWndProc::UNDO_MENU;
    // The id is raised before it is used, so the first name gets UNDO_MENU + 1 and the second
    // UNDO_MENU + 2. The texts are expected in the order in which getUndoList gives them.
    for (const std::string& name : names)
        expected.emplace_back(++id, name);
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(names.front().empty());
}

// The commands and separators (0) left in the tree menu's popup for an object.
std::vector<UINT> menuLeftFor(IPelna* object)
{
    // The framework's own items of the tree menu's domain.
    HMENU menu = ::LoadMenu(veltro::frameworkModule(), 28672);
    // The receiver gets the addresses of the bag and the records, so both are declared before it
    // and live longer.
    veltro::CommandParameter bag({PRODUCT, 28672, 0});
    veltro::MacroMement records;
    veltro::TreeContextMenuReceiver receiver(&records, &bag);
    receiver.checkMenu(object, menu);
    std::vector<UINT> left;
    // The loaded menu is a bar whose first sub menu is the popup itself. If there is none, the
    // loop does not run and the list stays empty.
    HMENU popup = ::GetSubMenu(menu, 0);
    for (int i = 0; popup && i < ::GetMenuItemCount(popup); ++i)
        left.push_back(::GetMenuItemID(popup, i));
    ::DestroyMenu(menu);
    return left;
}

TEST_F(TreePaneTest, theContextMenuKeepsOnlyTheCommandsOfTheObjectsKind)
{
    // The first child of REPORT is a management file; the role check makes sure of this before its
    // exact menu is compared.
    IPelna* management = report->getTreeMainRef()->getFirstChild()->getReference();
    ASSERT_TRUE(management->hasRole(brisco::ROLE_CONTROLFILE));
    // This is the one object whose menu is compared as a whole, with the order and the single
    // separator included. The others are checked for commands that must be there or must be gone.
    EXPECT_EQ(menuLeftFor(management), (std::vector<UINT>{24781, 24877, 24685, 0, 24777}));

    const std::vector<UINT> user = menuLeftFor(addUserFolder(org->getTreeMainRef()));
    for (UINT kept : {24688u, 24689u})
        EXPECT_NE(std::find(user.begin(), user.end(), kept), user.end()) << kept;
    for (UINT gone : {24877u, 24685u, 24781u, 24777u, 24684u})
        EXPECT_EQ(std::find(user.begin(), user.end(), gone), user.end()) << gone;
    ASSERT_FALSE(user.empty());
    // A separator has the id 0, so this says that the menu does not end with one after its last
    // group was removed.
    EXPECT_NE(user.back(), 0u);

    const std::vector<UINT> folder = menuLeftFor(report);
    for (UINT gone : {24781u, 24684u, 24688u, 24689u})
        EXPECT_EQ(std::find(folder.begin(), folder.end(), gone), folder.end()) << gone;
}

TEST_F(TreePaneTest, adjacentAndTrailingSeparatorsGoButALeadingOneStays)
{
    HMENU menu = ::CreatePopupMenu();
    ::AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenu(menu, MF_STRING, 1, "a");
    ::AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenu(menu, MF_STRING, 2, "b");
    ::AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    // The menu now reads 0, 1, 0, 0, 2, 0. The pair in the middle shrinks to one and the last
    // goes, which leaves 0, 1, 0, 2.
    veltro::CommandParameter bag({PRODUCT, 28672, 0});
    veltro::MacroMement records;
    veltro::TreeContextMenuReceiver(&records, &bag).checkSeparator(menu);
    std::vector<UINT> left;
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i)
        left.push_back(::GetMenuItemID(menu, i));
    EXPECT_EQ(left, (std::vector<UINT>{0, 1, 0, 2}));
    ::DestroyMenu(menu);
}

TEST_F(TreePaneTest, focusSelectsTheRowOfAnObjectOrOfTheFirstObjectOfAType)
{
    struct Case {
        unsigned objectId;
        unsigned pelnaId;
        IPelna* shown;
    };
    // An id of 0 means not given. The third case names both an object and a type that lead to
    // different rows, and the object wins.
    const Case cases[] = {
        {org->getID(), 0, org},
        {0, REPORT_FOLDER, report},
        {org->getID(), REPORT_FOLDER, org},
    };
    for (const Case& c : cases) {
        // Each case starts from the root row, so a selection left over from the case before cannot
        // pass for a result.
        tree().SelectItem(tree().GetRootItem());
        auto* bag = new veltro::CommandParameter({PRODUCT, 32864, 0});
        bag->setTarget(new unsigned(c.objectId));
        bag->setParameter("PelnaID", new unsigned(c.pelnaId), nullptr);
        EXPECT_TRUE(veltro::inProcessCommandWithParameter(32864, bag));
        EXPECT_EQ(tree().GetSelectedItem(), subject->findData(c.shown->getTreeMainRef()));
    }
    // With neither an object nor a type there is nothing to select, and the command reports
    // failure.
    auto* none = new veltro::CommandParameter({PRODUCT, 32864, 0});
    none->setTarget(new unsigned(0));
    EXPECT_FALSE(veltro::inProcessCommandWithParameter(32864, none));
}

TEST_F(TreePaneTest, aRightClickOnARowAsksForTheContextMenuAndOneOnEmptySpaceDoesNot)
{
    HTREEITEM folder = subject->findData(report->getTreeMainRef());
    struct Case {
        CPoint point;
        std::size_t requests;
    };
    const Case cases[] = {{onReportLabel(), 1}, {belowTheRows(), 0}};
    for (const Case& c : cases) {
        requests.clear();
        CPoint screen = c.point;
        // WM_CONTEXTMENU carries screen coordinates, so the client point has to be converted
        // first. Otherwise the hook would test another place and might find no row.
        tree().ClientToScreen(&screen);
        tree().SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(tree().m_hWnd), MAKELPARAM(screen.x, screen.y));
        ASSERT_EQ(requests.size(), c.requests);
        // The case without a request ends here, since there is no first element to look at.
        if (c.requests) {
            EXPECT_EQ(requests[0].id, 28672u);
            EXPECT_EQ(requests[0].item, folder);
        }
    }
}

TEST_F(TreePaneTest, aRefreshRebuildsTheRowsFromTheModelAndExpandsThemAll)
{
    // The tree is not told of this folder, so its row can only come from the refresh: five rows
    // before, six after.
    addUserFolder(org->getTreeMainRef());
    veltro::CommandParameter refresh({PRODUCT, 24782, 0});
    EXPECT_TRUE(subject->update(&refresh));
    EXPECT_EQ(rows(), modelRows());
    EXPECT_EQ(rows().size(), 6u);
    expectListMatchesModel();
    for (const veltro::TreeItemEntry& entry : subject->getItemList()) {
        // A row without children cannot be expanded, so the expanded bit is asked of the others
        // alone.
        if (tree().ItemHasChildren(entry.first)) {
            EXPECT_TRUE(tree().GetItemState(entry.first, TVIS_EXPANDED) & TVIS_EXPANDED);
        }
    }
}

TEST_F(TreePaneTest, removingAFolderTakesTheEntriesOfItsFilesAlongSoTheNextRegistrationFindsItsPlace)
{
    ASSERT_TRUE(registerFile(makeFile("original.doc"), org->getID()));
    // The file must have its entry before the folder goes, or the test would not show that the
    // entry is removed along with it.
    ASSERT_NE(subject->findData(org->getTreeMainRef()->getFirstChild()), nullptr);
    auto* bag = new veltro::CommandParameter({PRODUCT, 32874, 1});
    bag->setTarget(new unsigned(org->getID()));
    // The command is run in process, not handed to the command stack, so the test keeps it in a
    // unique_ptr. It stays alive until the end of the test, together with whatever it needs for
    // the removed folder.
    std::unique_ptr<veltro::ICommand> removal(veltro::createCommandWithParameter(32874, bag));
    ASSERT_TRUE(veltro::runInProcessCommand(removal.get()));
    EXPECT_EQ(rows(), modelRows());
    expectListMatchesModel();

    // With ORG gone there is no sub folder left to insert before, so the place is worked out from
    // the remaining entries. An entry left over from the deleted folder would lead to a row that
    // no longer exists.
    ASSERT_TRUE(registerFile(makeFile("第2章.pdf"), report->getID()));
    EXPECT_EQ(rows(), modelRows());
    expectListMatchesModel();
}

TEST_F(TreePaneTest, aMovedFileTakesItsRowToItsNewFolderAndTheNextEndOfCommandLeavesTheTree)
{
    ASSERT_TRUE(registerFile(makeFile("移動.pdf"), report->getID()));
    IPelna* file = lastRegistered(REPORT_FILE);
    ASSERT_NE(file, nullptr);
    // The model is changed first and the subject told afterwards, as with an added folder. In this
    // overload the parent node comes first and the moved node second, while the one in
    // addUserFolder takes the object first.
    brisco::CoreMain::getHierarchyManager(PRODUCT)->appendChild(org->getTreeMainRef(), file->getTreeMainRef());
    auto* bag = new veltro::CommandParameter({PRODUCT, 32803, 1});
    bag->setTarget(new unsigned(file->getID()));
    bag->setParameter("ObjectID", new unsigned(org->getID()), nullptr);
    EXPECT_TRUE(subject->update(bag));
    delete bag;
    EXPECT_EQ(rows(), modelRows());
    expectListMatchesModel();
    // The row is looked up after the move, as the moved file may have been given a new one. This
    // handle then serves to show that the end of command leaves it alone.
    HTREEITEM moved = subject->findData(file->getTreeMainRef());
    EXPECT_EQ(tree().GetParentItem(moved), subject->findData(org->getTreeMainRef()));

    // The move's end of command reaches the observer once, which neither rebuilds nor redraws.
    veltro::CommandParameter end({PRODUCT, 32800, 0});
    EXPECT_TRUE(subject->update(&end));
    EXPECT_EQ(subject->findData(file->getTreeMainRef()), moved);
    // The same bag a second time is no longer passed on, so the update reports false. In the
    // earlier test a second end reaching the observer led to a rebuild.
    EXPECT_FALSE(subject->update(&end));
}

}  // namespace

namespace {

TEST_F(TreePaneTest, theFileInformationOfAnEditedRecordIsReadAgainForItsRow)
{
    ASSERT_TRUE(registerFile(makeFile("a.pdf"), report->getID()));
    settle();
    IPelna* file = lastRegistered(REPORT_FILE);
    ASSERT_NE(file, nullptr);
    auto& record = dynamic_cast<brisco::PelnaXmlData&>(file->getRole(brisco::ROLE_XMLDATA));
    // The edition names the element that its tree shows beside a file.
    const std::string element = "報告書名";
    // The element is set per section type, so it is taken from the record of the file itself. This
    // holds for later reads and does not yet change the row.
    subject->setAboutFileElement(record.getSectionType(), element);
    HTREEITEM row = subject->findData(file->getTreeMainRef());
    ASSERT_NE(row, nullptr);
    record.setData(element, "書き換えた情報");
    // Writing to the record does not notify the tree; without this check the test could not tell
    // the refresh from an update that happened by itself.
    EXPECT_NE(std::string(tree().GetItemText(row, 1).GetString()), "書き換えた情報");
    auto* bag = new veltro::CommandParameter({PRODUCT, 32842, 0});
    bag->setTarget(new unsigned(file->getID()));
    EXPECT_TRUE(veltro::inProcessCommandWithParameter(32842, bag));
    EXPECT_EQ(std::string(tree().GetItemText(row, 1).GetString()), "書き換えた情報");

    auto* unknown = new veltro::CommandParameter({PRODUCT, 32842, 0});
    // No object has this id, so the request fails instead of refreshing something else.
    unknown->setTarget(new unsigned(999999));
    EXPECT_FALSE(veltro::inProcessCommandWithParameter(32842, unknown));
}

// A refresh rewrites the comment from the element about the file, or shows the comment of the
// kind where the section names none; asked for the comment it replaced, the tree gives it.
TEST_F(TreePaneTest, aRefreshRewritesTheCommentOnlyFromTheElementAboutTheFile)
{
    ASSERT_TRUE(registerFile(makeFile("a.pdf"), report->getID()));
    settle();
    IPelna* file = lastRegistered(REPORT_FILE);
    ASSERT_NE(file, nullptr);
    auto& record = dynamic_cast<brisco::PelnaXmlData&>(file->getRole(brisco::ROLE_XMLDATA));
    HTREEITEM row = subject->findData(file->getTreeMainRef());
    ASSERT_NE(row, nullptr);
    auto comment = [&] { return std::string(tree().GetItemText(row, 1).GetString()); };
    // The bag is made anew for each call, because the helper takes it over.
    auto refresh = [&] {
        auto* bag = new veltro::CommandParameter({PRODUCT, 32842, 0});
        bag->setTarget(new unsigned(file->getID()));
        return veltro::inProcessCommandWithParameter(32842, bag);
    };
    struct Case {
        const char* element;  // about the file; "" for none
        const char* value;
        bool rewritten;
    };
    // The order is part of the test. After two cases with an element the last one has none again,
    // and the row must return to the comment of the kind and not keep the value written before it.
    const Case cases[] = {
        {"", "書き換えない情報", false},
        {"報告書名", "一度目の情報", true},
        {"報告書名", "二度目の情報", true},
        {"", "また書き換えない情報", false},
    };
    const unsigned section = record.getSectionType();
    const std::string kind = "報告書ファイル";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        subject->setAboutFileElement(section, c.element);
        record.setData("報告書名", c.value);
        ASSERT_TRUE(refresh());
        EXPECT_EQ(comment(), c.rewritten ? std::string(c.value) : kind);
        // The record moves on without a refresh, so that row and record differ.
        // setItemCommentAccess then returns the old comment and writes the new one: for "一度目の情報"
        // it gives back just that, and the row shows "一度目の情報の次". Without an element both are the
        // comment of the kind.
        record.setData("報告書名", std::string(c.value) + "の次");
        EXPECT_EQ(observer->setItemCommentAccess(row), c.rewritten ? std::string(c.value) : kind)
            << "the comment the item had";
        EXPECT_EQ(comment(), c.rewritten ? std::string(c.value) + "の次" : kind);
    }
}

// The requests of one object (32842), of one schema section (32843, "ScetionType") and of the
// whole tree (32844) read the file information again from the records; none of them is an undo
// step or marks the project changed.
TEST_F(TreePaneTest, theFileInformationRequestsOfAnObjectASectionAndTheWholeTreeReachTheRows)
{
    std::vector<IPelna*> files;
    for (const char* name : {"a.pdf", "b.pdf"}) {
        ASSERT_TRUE(registerFile(makeFile(name), report->getID()));
        files.push_back(lastRegistered(REPORT_FILE));
    }
    settle();
    // Two different files of the same section are needed to tell a request for one object from one
    // for the section.
    ASSERT_NE(files[0], files[1]);
    auto recordOf = [](IPelna* object) -> brisco::PelnaXmlData& {
        return dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
    };
    const std::string element = "報告書名";
    const unsigned section = recordOf(files[0]).getSectionType();
    subject->setAboutFileElement(section, element);
    auto shown = [&](IPelna* object) {
        return std::string(tree().GetItemText(subject->findData(object->getTreeMainRef()), 1).GetString());
    };
    auto* stack = brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    std::list<std::string> names;
    // Counted after the two registrations; the last check of the refreshes must find the same
    // number.
    const unsigned undoSteps = stack->getUndoList(names);
    // The controller is called directly and not through the manager, so its return values can be
    // checked one by one: 1 for handled, 0 for not.
    veltro::FileInfoInputController controller(PRODUCT);

    // Both records change but only the second file is asked for. The first row keeps its old text
    // until the section request below, which shows how far each request reaches.
    recordOf(files[0]).setData(element, "一つ目");
    recordOf(files[1]).setData(element, "二つ目");
    auto* one = new veltro::CommandParameter({PRODUCT, 32842, 0});
    one->setTarget(new unsigned(files[1]->getID()));
    EXPECT_EQ(controller.OnCommand(32842, one), 1);
    EXPECT_EQ(shown(files[1]), "二つ目");
    EXPECT_NE(shown(files[0]), "一つ目") << "only the object asked for";

    auto* ofSection = new veltro::CommandParameter({PRODUCT, 32843, 0});
    // The section is passed by value in the bag and there is no target. The key has to be spelled
    // exactly as the existing one, or the value would not be found.
    ofSection->setParameter("ScetionType", new unsigned(section), nullptr);
    EXPECT_EQ(controller.OnCommand(32843, ofSection), 1);
    EXPECT_EQ(shown(files[0]), "一つ目");

    recordOf(files[0]).setData(element, "全体の一つ目");
    recordOf(files[1]).setData(element, "全体の二つ目");
    // The whole tree needs no further data, so this request is accepted without a bag, while the
    // one for a single object is not.
    EXPECT_EQ(controller.OnCommand(32844, nullptr), 1);
    EXPECT_EQ(shown(files[0]), "全体の一つ目");
    EXPECT_EQ(shown(files[1]), "全体の二つ目");
    EXPECT_EQ(stack->getUndoList(names), undoSteps) << "a refresh is no undo step";

    // A menu command carries no object: not handled.
    EXPECT_EQ(controller.OnCommand(32842, nullptr), 0);
    EXPECT_EQ(controller.OnCommand(32845, nullptr), 0);
}

}  // namespace

namespace {

// The report file's file-name element is also the record's own name.
class NamedRecordTreeTest : public TreePaneTest {
protected:
    void editMasters(const std::filesystem::path& user) override { addSpecialCode(user, "報告書ファイル名", 1, 16); }
};

TEST_F(NamedRecordTreeTest, anEditOfTheRecordsNameElementRenamesItsRowAndUndoNamesItBack)
{
    ASSERT_TRUE(registerFile(makeFile("第1章.pdf"), report->getID()));
    IPelna* file = lastRegistered(REPORT_FILE);
    ASSERT_NE(file, nullptr);
    HTREEITEM row = subject->findData(file->getTreeMainRef());
    ASSERT_NE(row, nullptr);
    auto& record = dynamic_cast<brisco::PelnaXmlData&>(file->getRole(brisco::ROLE_XMLDATA));
    const std::string old = record.getData("報告書ファイル名");
    // Keeps the extension of the old name: from "x.pdf" the part ".pdf" is added to the new text.
    // Without a dot rfind gives npos, which min turns into the length, so substr yields an empty
    // string and does not throw.
    const std::string renamed = "改めた名前" + old.substr(std::min(old.rfind('.'), old.size()));
    // The registration left its own ids behind; after this the list holds just those that the edit
    // brings about.
    seenIds.clear();

    auto* bag = new veltro::CommandParameter({PRODUCT, 32771, 1});
    bag->setTarget(new unsigned(file->getID()));
    bag->setParameter("ElementName", new std::string("報告書ファイル名"), nullptr);
    bag->setParameter("ElementData", new std::string(renamed), nullptr);
    bag->setParameter("CheckElement", new bool(false), nullptr);
    ASSERT_TRUE(veltro::processCommandWithParameter(32771, bag));
    EXPECT_EQ(file->getName(), renamed);
    EXPECT_EQ(std::string(tree().GetItemText(row, 0).GetString()), renamed);
    // The edit of one element must set off all three of these requests, in whatever order.
    for (unsigned id : {32835u, 32867u, 32868u})
        EXPECT_NE(std::find(seenIds.begin(), seenIds.end(), id), seenIds.end()) << id;

    auto* commands = brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    ASSERT_TRUE(commands->undo());
    // Object and row are both checked after the undo, since the name was changed as a consequence
    // of the edit and not by a rename of its own.
    EXPECT_EQ(file->getName(), old);
    EXPECT_EQ(std::string(tree().GetItemText(row, 0).GetString()), old);
}

}  // namespace
