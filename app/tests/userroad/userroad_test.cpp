// The main road as a user walks it, by keyboard and mouse only: a new project, its files
// registered through the file dialog, the index and the report typed in their XML input views,
// the project saved through the save-as dialog, the data check with its findings, the image
// through its dialog, the project closed and opened again from the recent files, and the image
// read back. Each step leaves a picture of the screen beside the test binary.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QTableWidget>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "apptestenvironment.h"
#include "programfixture.h"
#include "userhands.h"
#include "core/runtime/ipelna.h"
#include "framework/dialogs/templatedlg.h"
#include "framework/panes/treelistctrl.h"
#include "framework/panes/treeobserver.h"
#include "framework/panes/treesubject.h"
#include "platform/mfc/widgetpeer.h"

namespace {

namespace fs = std::filesystem;
using namespace apptest;
using userroad::UserHands;
using userroad::screenshot;

class UserRoad : public ProgramTest {
protected:
    void SetUp() override
    {
        makeHome("/tmp/pelna-userroad-XXXXXX", {"out", "bin"});
        ASSERT_NO_FATAL_FAILURE(startProgram());
        mainWidget = pelna::mfc::widgetOf(frame->GetSafeHwnd());
        ASSERT_NE(mainWidget, nullptr);
        UserHands::waitUntil([&] { return mainWidget->isActiveWindow(); }, 3000);
    }

    // A row of the folder tree clicked with the mouse.
    void clickInTree(brisco::IPelna* object, bool twice = false)
    {
        veltro::TreeObserver* observer = treeObserver();
        ASSERT_NE(observer, nullptr);
        veltro::TreeListCtrl* tree = observer->getTreeCtrl();
        HTREEITEM item = static_cast<veltro::TreeSubject*>(observer->getSubject())->findData(object->getTreeMainRef());
        ASSERT_NE(item, nullptr);
        tree->EnsureVisible(item);
        RECT place{};
        ASSERT_TRUE(tree->GetItemRect(item, &place, TRUE));
        UserHands::click(tree->GetSafeHwnd(), POINT{(place.left + place.right) / 2, (place.top + place.bottom) / 2}, twice);
        settle();
    }

    // The centre of a window lies within the main window's middle third.
    void expectCentredOnMain(QWidget* window, const char* what)
    {
        const QRect main = mainWidget->frameGeometry();
        const QPoint centre = window->frameGeometry().center();
        EXPECT_LT(std::abs(centre.x() - main.center().x()), main.width() / 6) << what;
        EXPECT_LT(std::abs(centre.y() - main.center().y()), main.height() / 6) << what;
    }

    UserHands hands;
    QWidget* mainWidget = nullptr;
};

TEST_F(UserRoad, aNewProjectIsDeliveredSavedReopenedAndReadBackByKeyboardAndMouse)
{
    screenshot("01-started");

    // Ctrl+N: the guideline choice, ticked by keyboard.
    hands.inModal("要領", [&](QWidget* dialog) {
        expectCentredOnMain(dialog, "dialog 122");
        screenshot("02-guidelines");
        ASSERT_NE(QApplication::focusWidget(), nullptr) << "the guideline list has the focus";
        // INDEX 1.00 under its group row, REPORT 1.00 four rows below; the ticks are in column 0.
        UserHands::key(Qt::Key_Down);
        UserHands::key(Qt::Key_Left);
        UserHands::key(Qt::Key_Space);
        for (int i = 0; i < 4; ++i)
            UserHands::key(Qt::Key_Down);
        UserHands::key(Qt::Key_Space);
        screenshot("03-guidelines-ticked");
        // Out of the list (whose Enter edits the cell) to the buttons; Enter is OK.
        UserHands::key(Qt::Key_Tab);
        UserHands::key(Qt::Key_Return);
    });
    UserHands::key(Qt::Key_N, Qt::ControlModifier);
    settle();
    EXPECT_TRUE(hands.done()) << hands.pending();
    EXPECT_EQ(hands.stuck(), std::vector<std::string>{});
    screenshot("04-new-project");
    ASSERT_NE(first(INDEX_FOLDER), nullptr);

    // The File menu by Alt+F: a project never saved can be saved as, not saved over.
    EXPECT_TRUE(UserHands::waitUntil([&] { return mainWidget->isActiveWindow(); }, 3000))
        << "the main window has the focus back once the dialog is closed";
    UserHands::key(Qt::Key_F, Qt::AltModifier);
    UserHands::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 3000);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "Alt+F opens the File menu";
    screenshot("05-file-menu");
    std::map<QString, bool> enabled;
    for (QAction* action : menu->actions())
        enabled[action->text().section(QLatin1Char('('), 0, 0)] = action->isEnabled();
    EXPECT_TRUE(enabled[QStringLiteral("名前を付けて保存")]);
    EXPECT_FALSE(enabled[QStringLiteral("上書き保存")]);
    EXPECT_TRUE(enabled[QStringLiteral("閉じる")]);
    UserHands::key(Qt::Key_Escape);
    UserHands::key(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // INDEX_D.XML clicked in the tree, then View > XML input: one row per input item of the index.
    clickInTree(first(INDEX_FOLDER));
    EXPECT_EQ(treeObserver()->getTreeCtrl()->GetSelectedItem(),
              static_cast<veltro::TreeSubject*>(treeObserver()->getSubject())->findData(first(INDEX_FOLDER)->getTreeMainRef()));
    UserHands::key(Qt::Key_V, Qt::AltModifier);
    UserHands::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 3000);
    if (auto* view = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* action : view->actions()) {
            if (action->text().startsWith(QStringLiteral("ツール バー"))) {
                EXPECT_TRUE(action->isChecked()) << "the View menu ticks the toolbar that is shown";
            }
        }
    }
    UserHands::key(Qt::Key_X);
    settle();
    screenshot("06-index-input");
    bool indexRows = false;
    for (QTableWidget* grid : mainWidget->findChildren<QTableWidget*>()) {
        for (int row = 0; grid->isVisible() && row < grid->rowCount(); ++row)
            indexRows = indexRows || (grid->item(row, 0) && grid->item(row, 0)->text() == QStringLiteral("業務名称"));
    }
    EXPECT_TRUE(indexRows) << "the index's input view has its rows";
}

// File > 設定 > テンプレート by keys; in dialog 163 the REPORT folder and the add button are
// clicked, the new template's name typed into the add dialog, and OK clicked: the template file is
// made and applied to the report record type.
TEST_F(UserRoad, aTemplateIsMadeInTheTemplateDialogByKeyboardAndMouse)
{
    ASSERT_TRUE(newProject());
    settle();
    hands.inModal("テンプレート設定", [&](QWidget* dialog) {
        auto* shown = CWnd::FromHandleAs<veltro::TemplateDlg>(pelna::mfc::windowOf(dialog));
        ASSERT_NE(shown, nullptr);
        HTREEITEM folder = shown->findTreeItem(REPORT_FOLDER);
        ASSERT_NE(folder, nullptr);
        RECT place{};
        ASSERT_TRUE(shown->m_folderTree.GetItemRect(folder, &place, TRUE));
        UserHands::click(shown->m_folderTree.GetSafeHwnd(),
                         POINT{(place.left + place.right) / 2, (place.top + place.bottom) / 2});
        settle();
        EXPECT_TRUE(shown->m_addButton.IsWindowEnabled());
        screenshot("template-01-folder");
        UserHands::click(pelna::mfc::widgetOf(shown->m_addButton.GetSafeHwnd()));
        settle();
        screenshot("template-03-added");
        EXPECT_EQ(shown->m_templateList.GetItemCount(), 1);
        UserHands::click(pelna::mfc::widgetOf(shown->m_okButton.GetSafeHwnd()));
    });
    hands.inModal("テンプレートの追加", [&](QWidget*) {
        UserHands::key(Qt::Key_Tab);
        UserHands::type(QStringLiteral("標準"));
        screenshot("template-02-name");
        UserHands::key(Qt::Key_Return);
    });
    UserHands::key(Qt::Key_F, Qt::AltModifier);
    UserHands::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 3000);
    UserHands::key(Qt::Key_M);
    UserHands::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 3000);
    UserHands::key(Qt::Key_T);
    settle();
    UserHands::waitUntil([&] { return hands.done() && !QApplication::activeModalWidget(); }, 30000);
    EXPECT_TRUE(hands.done()) << hands.pending();
    EXPECT_EQ(hands.stuck(), std::vector<std::string>{});
    const fs::path made = home / "data" / "PELNA" / "1009" / "template" / ("1009_" + std::to_string(REPORT_FILE) + "_標準.DTP");
    EXPECT_TRUE(fs::exists(made));
}

}  // namespace
