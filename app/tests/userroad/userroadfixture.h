#pragma once
// The program under the user's hands for the road tests: the fixture that starts it in a home of
// its own with the keys, clicks and dialogs of a user's steps, and the delivery made by hand on it
// (guidelines ticked, files registered, values typed, the check, the image and its reading back).

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QTreeView>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTabBar>
#include <QStyleOptionTitleBar>
#include <QStyleOptionViewItem>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <utility>
#include <variant>
#include <vector>
#include "apptestenvironment.h"
#include "deliveryfiles.h"
#include "handroad.h"
#include "programfixture.h"
#include "userhands.h"
#include "wizardpages.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/dlgbar.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/observer.h"
#include "framework/kernel/tabsheet.h"
#include "framework/kernel/windowmanager.h"
#include "framework/dialogs/relatedlg.h"
#include "framework/dialogs/selectspecdlg.h"
#include "framework/dialogs/templatedlg.h"
#include "framework/panes/filelistwnd.h"
#include "framework/panes/treelistctrl.h"
#include "framework/panes/treeobserver.h"
#include "framework/panes/treesubject.h"
#include "platform/mfc/ccontrolbar.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/cgrid.h"
#include "platform/mfc/cmdichildwnd.h"
#include "platform/mfc/clistview.h"
#include "platform/mfc/widgetpeer.h"
#include "handsfinished.h"

namespace userroad {

namespace fs = std::filesystem;
using namespace apptest;

class UserRoad : public ProgramTest {
protected:
    void SetUp() override
    {
        makeHome("/tmp/pelna-userroad-XXXXXX", {"out"});
        // The user's home holds the folder the image goes to; a picture for the README may be
        // taken in a home of its own.
        const char* shown = std::getenv("PELNA_USERROAD_HOME");
        userHome = shown && *shown ? fs::path(shown) : home / "user";
        fs::create_directories(outputFolder());
        const char* saved = std::getenv("HOME");
        savedHome = saved ? saved : "";
        ::setenv("HOME", userHome.c_str(), 1);
        ASSERT_NO_FATAL_FAILURE(startProgram());
        mainWidget = pelna::mfc::widgetOf(frame->GetSafeHwnd());
        ASSERT_NE(mainWidget, nullptr);
        UserHands::waitUntil([&] { return mainWidget->isActiveWindow(); }, 3000);
    }

    void TearDown() override
    {
        ProgramTest::TearDown();
        ::setenv("HOME", savedHome.c_str(), 1);
        // Closing the frame asked the application to quit, which ends every modal loop that
        // starts afterwards at once; a run of the application's own loop clears that, as the
        // next test's program starts.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    fs::path outputFolder() const { return userHome / "納品"; }

    // Ctrl+N, then INDEX 1.00 and REPORT 1.00 ticked in the guideline choice by keyboard.
    void newProjectByKeys(const char* shot)
    {
        hands.inModal(QStringLiteral("要領"), [&](QWidget* dialog) {
            expectCentredOnMain(dialog, "dialog 122");
            if (shot)
                screenshot(shot);
            ASSERT_NE(QApplication::focusWidget(), nullptr) << "the guideline list has the focus";
            // INDEX 1.00 under its group row, REPORT 1.00 four rows below; the ticks are in column 0.
            UserHands::key(Qt::Key_Down);
            UserHands::key(Qt::Key_Left);
            UserHands::key(Qt::Key_Space);
            for (int i = 0; i < 4; ++i)
                UserHands::key(Qt::Key_Down);
            UserHands::key(Qt::Key_Space);
            if (shot)
                screenshot("03-guidelines-ticked");
            // Out of the list (whose Enter edits the cell) to the buttons; Enter is OK.
            UserHands::key(Qt::Key_Tab);
            UserHands::key(Qt::Key_Return);
        });
        UserHands::key(Qt::Key_N, Qt::ControlModifier);
        settle();
        expectFinished(hands);
        ASSERT_NE(first(INDEX_FOLDER), nullptr);
        EXPECT_TRUE(UserHands::waitUntil([&] { return mainWidget->isActiveWindow(); }, 3000))
            << "the main window has the focus back once the dialog is closed";
    }

    // The main toolbar's button of that name clicked with the mouse; it must be enabled.
    void clickToolButton(const QString& name)
    {
        for (QToolBar* bar : mainWidget->findChildren<QToolBar*>()) {
            for (QAction* action : bar->actions()) {
                if (!action->text().startsWith(name))
                    continue;
                // Buttons are brought up to date when the program is idle, as a user sees them.
                UserHands::waitUntil([action] { return action->isEnabled(); }, 5000);
                ASSERT_TRUE(action->isEnabled()) << name.toStdString() << " is enabled";
                UserHands::click(bar->widgetForAction(action));
                settle();
                return;
            }
        }
        FAIL() << "no toolbar button " << name.toStdString();
    }

    // A menu of the menu bar by Alt and its letter, then one of its items by its letter.
    void menu(Qt::Key bar, Qt::Key item)
    {
        UserHands::key(bar, Qt::AltModifier);
        UserHands::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 3000);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the menu opens";
        UserHands::key(item);
        settle();
    }

    // The Tools menu opened by Alt+T and its item of that name clicked with the mouse.
    void chooseFromTools(const QString& name)
    {
        UserHands::key(Qt::Key_T, Qt::AltModifier);
        UserHands::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 3000);
        auto* tools = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(tools, nullptr) << "the Tools menu opens";
        QAction* item = nullptr;
        for (QAction* action : tools->actions())
            if (action->text().startsWith(name))
                item = action;
        ASSERT_NE(item, nullptr) << "the Tools menu offers " << name.toStdString();
        UserHands::click(tools, tools->actionGeometry(item).center());
    }

    // Whether each item of the File menu is enabled, as the menu shows it.
    std::map<QString, bool> fileMenu(const char* shot)
    {
        std::map<QString, bool> enabled;
        UserHands::key(Qt::Key_F, Qt::AltModifier);
        UserHands::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 3000);
        auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_NE(shown, nullptr) << "Alt+F opens the File menu";
        if (!shown)
            return enabled;
        screenshot(shot);
        for (QAction* action : shown->actions())
            enabled[action->text().section(QLatin1Char('('), 0, 0)] = action->isEnabled();
        UserHands::key(Qt::Key_Escape);
        UserHands::key(Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        return enabled;
    }

    // File > Close, answering no should it ask to save.
    void closeByKeys()
    {
        menu(Qt::Key_F, Qt::Key_C);
        EXPECT_TRUE(hands.done()) << hands.pending();
        EXPECT_EQ(treeObserver(), nullptr) << "the project is closed";
    }

    // A row of the folder tree clicked with the mouse.
    void clickInTree(brisco::IPelna* object, bool twice = false, Qt::MouseButton button = Qt::LeftButton)
    {
        handroad::clickTreeRow(treeObserver(), object, twice, button);
    }

    // The shown input grid with a row of that name; of several, the one in the window in front,
    // where the user types (two guidelines' files may have items of one name).
    QTableWidget* inputGrid(const QString& name)
    {
        QTableWidget* found = nullptr;
        for (QTableWidget* grid : mainWidget->findChildren<QTableWidget*>()) {
            for (int row = 0; grid->isVisible() && row < grid->rowCount(); ++row) {
                if (!grid->item(row, 0) || grid->item(row, 0)->text() != name)
                    continue;
                QWidget* window = grid->parentWidget();
                while (window && !qobject_cast<QMdiSubWindow*>(window))
                    window = window->parentWidget();
                auto* sub = qobject_cast<QMdiSubWindow*>(window);
                if (sub && sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub)
                    return grid;
                if (!found)
                    found = grid;
                break;
            }
        }
        return found;
    }

    // Each value typed into the value cell of its row, clicked with the mouse; a name given
    // again is the next row of that name. With `from`, the rows of one record that begins there.
    void typeRows(const std::vector<std::pair<QString, QString>>& values, int from = 0)
    {
        std::map<QString, int> used;
        for (const auto& [name, value] : values) {
            QTableWidget* grid = inputGrid(name);
            ASSERT_NE(grid, nullptr) << name.toStdString();
            int row = used.count(name) ? used[name] + 1 : from;
            while (row < grid->rowCount() && !(grid->item(row, 0) && grid->item(row, 0)->text() == name))
                ++row;
            ASSERT_LT(row, grid->rowCount()) << name.toStdString();
            used[name] = row;
            const QModelIndex cell = grid->model()->index(row, 1);
            grid->scrollTo(cell);
            settle();
            UserHands::click(grid->viewport(), grid->visualRect(cell).center());
            UserHands::type(value);
            UserHands::key(Qt::Key_Return);
            settle();
            EXPECT_EQ(grid->model()->index(row, 1).data().toString(), value) << name.toStdString();
        }
    }

    // A repeated element's value typed into its first row in the element data dialog, which a
    // double click on its cell opens; OK writes it. Typed on the cell instead, its first key
    // opens the dialog with that key in the first row's editor, where the rest of the keys go.
    void typeRepeated(const QString& name, const QString& value, const char* shot, bool onTheCell = false)
    {
        QTableWidget* grid = inputGrid(name);
        ASSERT_NE(grid, nullptr) << name.toStdString();
        int row = 0;
        while (row < grid->rowCount() && !(grid->item(row, 0) && grid->item(row, 0)->text() == name))
            ++row;
        ASSERT_LT(row, grid->rowCount()) << name.toStdString();
        const QModelIndex cell = grid->model()->index(row, 1);
        grid->scrollTo(cell);
        settle();
        hands.inModal(name + QStringLiteral("の編集"), [&](QWidget* dialog) {
            expectCentredOnMain(dialog, "dialog 233");
            QTableWidget* values = nullptr;
            for (QTableWidget* table : dialog->findChildren<QTableWidget*>())
                values = table;
            ASSERT_NE(values, nullptr);
            if (onTheCell) {
                UserHands::waitUntil([] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr; }, 3000);
                ASSERT_GT(values->rowCount(), 0) << "the typed key made the first row";
                auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                ASSERT_NE(editor, nullptr) << "the first row's editor has the focus";
                EXPECT_EQ(editor->text(), value.left(1)) << "the key that opened the dialog is in the editor";
                if (shot)
                    screenshot((std::string(shot) + "-typed").c_str());
                UserHands::type(value.mid(1));
                if (shot)
                    screenshot(shot);
                // Typing begun on the view's cell ends with one Enter: the value is written and
                // the dialog closes by itself.
                UserHands::key(Qt::Key_Return);
                settle();
                return;
            } else {
                if (values->rowCount() == 0)
                    clickButton(dialog, QStringLiteral("追加"));
                ASSERT_GT(values->rowCount(), 0);
                const QModelIndex first = values->model()->index(0, 1);
                UserHands::click(values->viewport(), values->visualRect(first).center());
                UserHands::type(value);
            }
            UserHands::key(Qt::Key_Return);
            settle();
            EXPECT_EQ(values->model()->index(0, 1).data().toString(), value) << name.toStdString();
            if (shot)
                screenshot(shot);
            clickButton(dialog, QStringLiteral("OK"));
        });
        UserHands::click(grid->viewport(), grid->visualRect(cell).center());
        if (onTheCell) {
            UserHands::type(value.left(1));
        } else {
            UserHands::click(grid->viewport(), grid->visualRect(cell).center(), true);
        }
        settle();
        EXPECT_TRUE(hands.done()) << hands.pending();
    }

    // A path typed into the file dialog's name field, and Enter.
    static void typePath(QWidget* dialog, const fs::path& path)
    {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr) << "the file dialog has its name field";
        UserHands::click(name);
        UserHands::key(Qt::Key_A, Qt::ControlModifier);
        UserHands::type(QString::fromStdString(path.string()));
        UserHands::key(Qt::Key_Return);
    }

    static QAbstractButton* button(QWidget* dialog, const QString& text)
    {
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->text().remove(QLatin1Char('&')).startsWith(text))
                return button;
        }
        return nullptr;
    }

    static std::string textOfButtons(QWidget* dialog)
    {
        std::string texts;
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            texts += "[" + button->text().toStdString() + (button->isVisible() ? "" : " hidden") + "]";
        return texts;
    }

    // The text a message box shows.
    static QString textOf(QWidget* dialog)
    {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        return box ? box->text() : QString();
    }

    static void clickButton(QWidget* dialog, const QString& text)
    {
        QAbstractButton* found = button(dialog, text);
        ASSERT_NE(found, nullptr) << text.toStdString() << " in [" << dialog->windowTitle().toStdString() << "] "
                                  << textOfButtons(dialog) << " " << textOf(dialog).toStdString();
        UserHands::click(found);
    }

    // The worker's progress window: once its button reads OK the work is done, `done` sees what
    // the user sees then, and the user clicks it.
    static void finishProgress(QWidget* dialog, const char* shot, const std::function<void()>& done = {})
    {
        if (shot)
            screenshot(shot);
        const QPointer<QWidget> window = dialog;
        EXPECT_TRUE(UserHands::waitUntil([&] { return window && button(dialog, QStringLiteral("OK")) != nullptr; }, 120000))
            << (window ? (window->isVisible() ? "the progress shows: " : "the progress is hidden: ") +
                             textOfButtons(dialog)
                       : std::string("the progress is gone"));
        if (!window)
            return;
        if (done)
            done();
        clickButton(dialog, QStringLiteral("OK"));
    }

    // In dialog 180, which opens at the home folder: the folder below it, by keys.
    static void chooseOutputFolder(QWidget* dialog)
    {
        auto* folders = dialog->findChild<QTreeWidget*>();
        ASSERT_NE(folders, nullptr);
        QTreeWidgetItem* current = folders->currentItem();
        ASSERT_NE(current, nullptr) << "the folder tree opens at a folder";
        UserHands::click(folders->viewport(), folders->visualItemRect(current).center());
        if (!current->isExpanded())
            UserHands::key(Qt::Key_Right);
        UserHands::key(Qt::Key_Down);
        ASSERT_NE(folders->currentItem(), nullptr);
        EXPECT_EQ(folders->currentItem()->text(0), QStringLiteral("納品"));
    }

    // The result bar, and the list of its tab (2 the check, 3 the log); null for either when missing.
    veltro::DlgBar* resultBar()
    {
        veltro::Observer* observer = windows() ? windows()->getResultBarObserver() : nullptr;
        return observer ? dynamic_cast<veltro::DlgBar*>(observer->getTargetWindow()) : nullptr;
    }
    CListView* resultTab(int page)
    {
        veltro::DlgBar* bar = resultBar();
        auto* tabs = bar ? dynamic_cast<veltro::TabDialog*>(bar->getDlg()) : nullptr;
        return tabs ? dynamic_cast<CListView*>(tabs->getTabCtrl().GetPageWnd(page)) : nullptr;
    }

    // The rows of the result bar's check tab.
    std::size_t checkRows()
    {
        CListView* checks = resultTab(2);
        if (!checks || !checks->IsWindowVisible() || !resultBar()->IsWindowVisible())
            return 0;
        return static_cast<std::size_t>(checks->GetListCtrl().GetItemCount());
    }

    // A word in Latin letters, as an English text of Qt's would hold one.
    static inline const QRegularExpression LATIN_WORD{QStringLiteral("[A-Za-z]*[a-z][A-Za-z]*")};

    // The texts of a dialog's shown labels and buttons, with the buttons' tips, that hold a Latin word.
    static std::vector<std::string> englishIn(QWidget* dialog)
    {
        std::vector<std::string> english;
        for (QWidget* control : dialog->findChildren<QWidget*>()) {
            if (!control->isVisible())
                continue;
            QString text;
            if (auto* label = qobject_cast<QLabel*>(control))
                text = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(control))
                text = button->text() + button->toolTip();
            if (LATIN_WORD.match(text).hasMatch())
                english.push_back(text.toStdString());
        }
        return english;
    }

    // The texts of the check tab's cells that do not show whole in their columns.
    std::vector<std::string> cutCheckCells()
    {
        CListView* checks = resultTab(2);
        auto* view = checks ? qobject_cast<QTreeView*>(pelna::mfc::widgetOf(checks->GetListCtrl().GetSafeHwnd())) : nullptr;
        if (!view)
            return {"no check list"};
        std::vector<std::string> cut;
        const QAbstractItemView& cells = *view;
        const QAbstractItemModel* rows = view->model();
        for (int row = 0; row < rows->rowCount(); ++row) {
            for (int column = 0; column < rows->columnCount(); ++column) {
                const QModelIndex cell = rows->index(row, column);
                if (view->columnWidth(column) < cells.sizeHintForIndex(cell).width())
                    cut.push_back(cell.data().toString().toStdString());
            }
        }
        return cut;
    }

    // The list of the check tab is shown inside the main window, with room for its rows.
    bool resultsOnScreen()
    {
        CListView* checks = resultTab(2);
        QWidget* list = checks ? pelna::mfc::widgetOf(checks->GetListCtrl().GetSafeHwnd()) : nullptr;
        if (!list || !list->isVisible() || list->visibleRegion().isEmpty())
            return false;
        const QRect shown(list->mapToGlobal(QPoint(0, 0)), list->size());
        return shown.height() >= 40 && mainWidget->frameGeometry().contains(shown);
    }

    // The centre of a window lies within the main window's middle third.
    void expectCentredOnMain(QWidget* window, const char* what)
    {
        const QRect main = mainWidget->frameGeometry();
        const QPoint centre = window->frameGeometry().center();
        EXPECT_LT(std::abs(centre.x() - main.center().x()), main.width() / 6) << what;
        EXPECT_LT(std::abs(centre.y() - main.center().y()), main.height() / 6) << what;
    }

    // Once a popup menu is open, `act` runs in it: a popup runs its own loop inside the click
    // that opened it.
    void inPopup(std::function<void(QMenu*)> act)
    {
        auto* timer = new QTimer(mainWidget);
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
            auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!shown || !shown->isVisible())
                return;
            timer->stop();
            timer->deleteLater();
            QTest::qWait(100);
            act(shown);
        });
        timer->start();
    }

    // Whether the shown menu's item of that text is enabled; false when it has none.
    static bool itemEnabled(QMenu* shown, const QString& text)
    {
        for (QAction* action : shown->actions()) {
            if (action->text().startsWith(text))
                return action->isEnabled();
        }
        ADD_FAILURE() << "the menu has no item " << text.toStdString();
        return false;
    }

    UserHands hands;
    QWidget* mainWidget = nullptr;
    fs::path userHome;
    std::string savedHome;
};

// A delivery made by hand: the guideline versions ticked by mouse, files registered through the
// file dialog, values typed into the input views, the data check's findings and the image
// written through its dialog.
class DeliveryByHand : public UserRoad {
protected:
    // The check box of a cell clicked with the mouse where the style draws it, scrolled into view.
    static void clickCheckBox(QAbstractItemView* view, const QModelIndex& cell)
    {
        view->scrollTo(cell);
        settle();
        QStyleOptionViewItem option;
        option.initFrom(view->viewport());
        option.rect = view->visualRect(cell);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
        UserHands::click(view->viewport(), box.center());
        settle();
    }

    // In the guideline choice: the box of each kind's version (its tag) clicked with the mouse
    // where it is not ticked yet (a version ticks those it requires), then OK.
    static void tickGuidelines(QWidget* dialog, const std::vector<std::pair<unsigned, std::string>>& versions,
                               const std::string& shots)
    {
        auto* shown = CWnd::FromHandleAs<CDialog>(pelna::mfc::windowOf(dialog));
        ASSERT_NE(shown, nullptr);
        auto* grid = dynamic_cast<CGrid*>(shown->GetDlgItem(veltro::SelectSpecDlg::IDC_GRID));
        ASSERT_NE(grid, nullptr);
        auto* table = qobject_cast<QTableWidget*>(pelna::mfc::widgetOf(grid->m_hWnd));
        ASSERT_NE(table, nullptr);
        screenshot((shots + "-02-guidelines").c_str());
        const auto rowOf = [&](unsigned wanted, const std::string& tag) {
            long kind = 0;
            for (long row = 1; row < grid->GetRows(); ++row) {
                const GridValue data = grid->GetRowData(row);
                if (const long* group = std::get_if<long>(&data))
                    kind = *group;
                else if (const auto* found = std::get_if<std::string>(&data);
                         found && *found == tag && kind == static_cast<long>(wanted))
                    return static_cast<int>(row);
            }
            return -1;
        };
        for (const auto& [kind, tag] : versions) {
            const int row = rowOf(kind, tag);
            ASSERT_GE(row, 0) << kind;
            if (grid->GetCell(gridCellChecked, row, 0) == GridValue(static_cast<long>(gridChecked)))
                continue;
            // The table's rows start below the grid's fixed title row.
            clickCheckBox(table, table->model()->index(row - 1, 0));
            EXPECT_EQ(grid->GetCell(gridCellChecked, row, 0), GridValue(static_cast<long>(gridChecked)))
                << "the click ticked the version of " << kind;
        }
        screenshot((shots + "-03-guidelines-ticked").c_str());
        clickButton(dialog, QStringLiteral("OK"));
    }

    // Ctrl+N and the guideline choice, as above; one version tag for every kind, or one each.
    void newProjectByMouse(const std::vector<unsigned>& kinds, const std::string& tag, const std::string& shots)
    {
        std::vector<std::pair<unsigned, std::string>> versions;
        for (unsigned kind : kinds)
            versions.emplace_back(kind, tag);
        newProjectByMouse(versions, shots);
    }
    void newProjectByMouse(const std::vector<std::pair<unsigned, std::string>>& versions, const std::string& shots)
    {
        hands.inModal(QStringLiteral("要領"), [=](QWidget* dialog) { tickGuidelines(dialog, versions, shots); });
        UserHands::key(Qt::Key_N, Qt::ControlModifier);
        settle();
        expectFinished(hands);
    }

    // The folder's row clicked, 編集 > ファイル登録, the file's path typed into the file dialog.
    void registerByHand(unsigned folder, const fs::path& file)
    {
        ASSERT_NE(first(folder), nullptr) << "folder " << folder;
        clickInTree(first(folder));
        hands.inModal(QStringLiteral("ファイル登録"), [&](QWidget* dialog) { typePath(dialog, file); });
        menu(Qt::Key_E, Qt::Key_I);
        UserHands::waitUntil([&] { return hands.done() && !QApplication::activeModalWidget(); }, 10000);
        ASSERT_TRUE(hands.done()) << "a file dialog for " << file << ": " << hands.pending();
        EXPECT_EQ(hands.stuck(), std::vector<std::string>{}) << hands.history();
    }

    // The owner's row clicked, 編集 > 関連付け; in the dialog the owner clicked, then on each tab
    // the first file not related yet clicked and added, and OK. With `ownerName`, the dialog's
    // first owner is shown by that name.
    void relateByHand(brisco::IPelna* owner, const std::string& shots, const std::string& ownerName = {})
    {
        ASSERT_NE(owner, nullptr);
        clickInTree(owner);
        hands.inModal(QStringLiteral("関連付け"), [&](QWidget* window) {
            auto* dialog = CWnd::FromHandleAs<veltro::RelateDlg>(pelna::mfc::windowOf(window));
            ASSERT_NE(dialog, nullptr);
            auto* owners = qobject_cast<QTreeView*>(pelna::mfc::widgetOf(dialog->ownerList().GetSafeHwnd()));
            QWidget* tabControl = pelna::mfc::widgetOf(dialog->categoryTabs().GetSafeHwnd());
            auto* tabs = qobject_cast<QTabBar*>(tabControl);
            if (!tabs && tabControl)
                tabs = tabControl->findChild<QTabBar*>();
            ASSERT_NE(owners, nullptr);
            ASSERT_NE(tabs, nullptr);
            ASSERT_GT(owners->model()->rowCount(), 0);
            if (!ownerName.empty()) {
                EXPECT_EQ(owners->model()->index(0, 0).data().toString().toStdString(), ownerName);
            }
            UserHands::click(owners->viewport(), owners->visualRect(owners->model()->index(0, 0)).center());
            settle();
            screenshot((shots + "-10-relate-dialog").c_str());
            expectCentredOnMain(window, "the relate dialog");
            // Every tab shows whole, none behind scroll arrows.
            for (int tab = 0; tab < tabs->count(); ++tab)
                EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(tab))) << tabs->tabText(tab).toStdString() << " shows whole";
            for (int tab = 0; tab < tabs->count(); ++tab) {
                UserHands::click(tabs, tabs->tabRect(tab).center());
                settle();
                if (dialog->unrelatedList().GetItemCount() == 0)
                    continue;
                // The file clicked in the list of those not related yet, then added.
                auto* unrelated = qobject_cast<QTreeView*>(pelna::mfc::widgetOf(dialog->unrelatedList().GetSafeHwnd()));
                ASSERT_NE(unrelated, nullptr);
                const QRect first = unrelated->visualRect(unrelated->model()->index(0, 0));
                UserHands::click(unrelated->viewport(), QPoint(unrelated->viewport()->width() / 3, first.center().y()));
                settle();
                UserHands::click(pelna::mfc::widgetOf(dialog->addButton().GetSafeHwnd()));
                settle();
                screenshot((shots + "-11-related-tab" + std::to_string(tab)).c_str());
                EXPECT_EQ(dialog->unrelatedList().GetItemCount(), 0) << "tab " << tab << " has its file related";
            }
            screenshot((shots + "-11-related").c_str());
            clickButton(window, QStringLiteral("OK"));
        });
        menu(Qt::Key_E, Qt::Key_Z);
        UserHands::waitUntil([&] { return hands.done() && !QApplication::activeModalWidget(); }, 10000);
        ASSERT_TRUE(hands.done()) << hands.pending();
        EXPECT_EQ(hands.stuck(), std::vector<std::string>{}) << hands.history();
    }

    // The object's row clicked, 編集 > ファイル削除, the question answered はい.
    void removeByHand(brisco::IPelna* object)
    {
        ASSERT_NE(object, nullptr);
        clickInTree(object);
        hands.inModal(QStringLiteral("Pelnaアシスト"), [](QWidget* question) { clickButton(question, QStringLiteral("はい")); });
        menu(Qt::Key_E, Qt::Key_D);
        UserHands::waitUntil([&] { return hands.done() && !QApplication::activeModalWidget(); }, 10000);
        ASSERT_TRUE(hands.done()) << hands.pending();
    }

    // The grid's row of that name in the shown input view, or -1.
    static int rowNamed(QTableWidget* grid, const QString& name)
    {
        for (int row = 0; grid && row < grid->rowCount(); ++row) {
            if (grid->item(row, 0) && grid->item(row, 0)->text() == name)
                return row;
        }
        return -1;
    }

    // The value cell of the row clicked, its list opened (by F4, a double click or the key typed)
    // and the entry clicked that starts with `entry` (the first one for an empty text); answers
    // the entry's text.
    enum class Opens { byF4, byDoubleClick, byTyping };
    static QString pickFromList(QTableWidget* grid, const QString& name, Opens opens, const QString& entry,
                                const char* shot)
    {
        const int row = rowNamed(grid, name);
        EXPECT_GE(row, 0) << name.toStdString();
        if (row < 0)
            return {};
        const QModelIndex cell = grid->model()->index(row, 1);
        grid->scrollTo(cell);
        settle();
        const QPoint centre = grid->visualRect(cell).center();
        UserHands::click(grid->viewport(), centre);
        settle();
        switch (opens) {
        case Opens::byF4:
            UserHands::key(Qt::Key_F4);
            break;
        case Opens::byDoubleClick:
            UserHands::click(grid->viewport(), centre, true);
            break;
        case Opens::byTyping:
            UserHands::type(entry.left(1));
            break;
        }
        EXPECT_TRUE(UserHands::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 3000))
            << name.toStdString() << ": the list shows";
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            return {};
        auto* entries = popup->findChild<QAbstractItemView*>();
        if (!entries)
            entries = qobject_cast<QAbstractItemView*>(popup);
        EXPECT_NE(entries, nullptr);
        if (!entries)
            return {};
        settle();
        if (shot)
            screenshot(shot);
        int chosen = -1;
        for (int i = 0; i < entries->model()->rowCount() && chosen < 0; ++i) {
            if (entries->model()->index(i, 0).data().toString().startsWith(entry))
                chosen = i;
        }
        EXPECT_GE(chosen, 0) << name.toStdString() << " offers " << entry.toStdString();
        if (chosen < 0) {
            UserHands::key(Qt::Key_Escape);
            return {};
        }
        const QString text = entries->model()->index(chosen, 0).data().toString();
        if (opens == Opens::byTyping) {
            // The list opened at the entry the key starts; Enter takes it.
            EXPECT_EQ(entries->currentIndex().row(), chosen) << name.toStdString();
            UserHands::key(Qt::Key_Return);
        } else {
            entries->scrollTo(entries->model()->index(chosen, 0));
            settle();
            UserHands::click(entries->viewport(), entries->visualRect(entries->model()->index(chosen, 0)).center());
        }
        settle();
        return text;
    }

    // The folder's row clicked, the Edit menu opened by Alt+E and its item of the record kind
    // clicked with the mouse.
    void registerRecordByHand(brisco::IPelna* folder, const QString& item, const char* shot = nullptr)
    {
        ASSERT_NE(folder, nullptr);
        clickInTree(folder);
        UserHands::key(Qt::Key_E, Qt::AltModifier);
        UserHands::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 3000);
        auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(shown, nullptr) << "the Edit menu opens";
        // Its items are brought up to date as it opens.
        settle();
        QAction* found = nullptr;
        std::string items;
        for (QAction* action : shown->actions()) {
            items += action->text().toStdString() + "|";
            if (action->text().startsWith(item))
                found = action;
        }
        ASSERT_NE(found, nullptr) << item.toStdString() << " among " << items;
        EXPECT_TRUE(found->isEnabled());
        if (shot)
            screenshot(shot);
        UserHands::click(shown, shown->actionGeometry(found).center());
        settle();
    }

    // The object's row clicked, 表示 > XML入力, and the values typed into their rows.
    void typeValues(brisco::IPelna* object, const std::vector<std::pair<QString, QString>>& values, const char* shot)
    {
        ASSERT_NE(object, nullptr);
        clickInTree(object);
        menu(Qt::Key_V, Qt::Key_X);
        ASSERT_NO_FATAL_FAILURE(typeRows(values));
        for (const auto& [name, value] : values)
            EXPECT_EQ(recordOf(object).getData(name.toStdString()), value.toStdString()) << name.toStdString();
        screenshot(shot);
    }

    // Whether the check asks for its PDF settings (a report guideline's check of its PDF files
    // does) while its progress shows; they are taken as they are.
    bool asksPdfSettings = false;
    void acceptPdfSettings()
    {
        if (asksPdfSettings)
            hands.inModal(QStringLiteral("PDFチェックの設定"), [](QWidget* dialog) { clickButton(dialog, QStringLiteral("OK")); });
    }

    // The object's row clicked, Ctrl+D, the check's dialog taken by Enter, its progress closed.
    void checkByHand(brisco::IPelna* object, const char* shot)
    {
        ASSERT_NE(object, nullptr);
        clickInTree(object);
        hands.inModal(QStringLiteral("データチェック"), [&](QWidget*) { UserHands::key(Qt::Key_Return); });
        hands.inModal(QStringLiteral("データチェック中"), [&](QWidget* dialog) { finishProgress(dialog, nullptr); });
        acceptPdfSettings();
        UserHands::key(Qt::Key_D, Qt::ControlModifier);
        expectFinished(hands, 60000);
        screenshot(shot);
    }

    // The rows of the check tab that hold an error mark, each with its texts.
    std::vector<std::string> checkErrors()
    {
        CListView* checks = resultTab(2);
        if (!checks)
            return {"no check list"};
        CListCtrl& list = checks->GetListCtrl();
        std::vector<std::string> errors;
        for (int row = 0; row < list.GetItemCount(); ++row) {
            std::string texts;
            bool error = false;
            for (int column = 0; column < 8; ++column) {
                const std::string text = list.GetItemText(row, column).GetString();
                error = error || text == "×";
                texts += text + "|";
            }
            if (error)
                errors.push_back(texts);
        }
        return errors;
    }

    // The image through the toolbar button into `output`, typed into the dialog's path field:
    // the check before it, its go-on question, the writing; answers the closing message.
    // With `refused`, the image stops at the first box, whose text is answered, and the box that
    // says the image was not made follows; its text goes to `refused`. With `checkFirst` false
    // the option of the check before the image is clicked off in the dialog. `done` runs once the
    // image's progress says that the work is done.
    QString writeImageByHand(const fs::path& output, const char* shot, QString* refused = nullptr, bool checkFirst = true,
                             const std::function<void()>& done = {})
    {
        fs::create_directories(output);
        QString closing;
        hands.inModal(QStringLiteral("イメージ作成"), [&](QWidget* dialog) {
            if (writesLog) {
                ASSERT_NO_FATAL_FAILURE(clickOption(dialog, QStringLiteral("PelnaLog.CSVを出力する"), Qt::Unchecked));
            }
            QLineEdit* path = nullptr;
            for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
                if (!edit->isReadOnly() && edit->text().startsWith(QLatin1Char('/')))
                    path = edit;
            }
            ASSERT_NE(path, nullptr);
            UserHands::click(path);
            UserHands::key(Qt::Key_A, Qt::ControlModifier);
            UserHands::type(QString::fromStdString(output.string()));
            UserHands::key(Qt::Key_Return);
            settle();
            if (!checkFirst) {
                ASSERT_NO_FATAL_FAILURE(clickOption(dialog, QStringLiteral("イメージ作成前にデータチェックを行う"), Qt::Checked));
            }
            screenshot((std::string(shot) + "-dialog").c_str());
            clickButton(dialog, QStringLiteral("OK"));
        });
        if (checkFirst) {
            hands.inModal(QStringLiteral("データチェック中"), [&](QWidget* dialog) { finishProgress(dialog, nullptr); });
            acceptPdfSettings();
            hands.inModal(QStringLiteral("Pelnaアシスト"), [&](QWidget* question) {
                EXPECT_TRUE(textOf(question).contains(QStringLiteral("このまま処理を続けますか")))
                    << textOf(question).toStdString();
                clickButton(question, QStringLiteral("はい"));
            });
        }
        hands.inModal(QStringLiteral("イメージ作成中"), [&](QWidget* dialog) { finishProgress(dialog, nullptr, done); });
        hands.inModal(QStringLiteral("Pelnaアシスト"), [&](QWidget* done) {
            closing = textOf(done);
            screenshot(shot);
            UserHands::key(Qt::Key_Return);
        });
        if (refused)
            hands.inModal(QStringLiteral("Pelnaアシスト"), [&](QWidget* done) {
                *refused = textOf(done);
                screenshot((std::string(shot) + "-end").c_str());
                UserHands::key(Qt::Key_Return);
            });
        clickToolButton(QStringLiteral("イメージ作成"));
        expectFinished(hands, 60000);
        return closing;
    }

    // Whether the image dialog's option to write PelnaLog.CSV is ticked (it starts unticked).
    bool writesLog = false;

    // The box of a check list's row of that text, which stands at `from`, clicked once with the
    // mouse: it then stands the other way.
    static void clickOption(QWidget* dialog, const QString& text, Qt::CheckState from)
    {
        for (QListWidget* list : dialog->findChildren<QListWidget*>()) {
            const QList<QListWidgetItem*> rows = list->findItems(text, Qt::MatchExactly);
            if (rows.isEmpty())
                continue;
            QListWidgetItem* row = rows.front();
            ASSERT_EQ(row->checkState(), from) << text.toStdString();
            clickCheckBox(list, list->model()->index(list->row(row), 0));
            EXPECT_NE(row->checkState(), from) << "one click changes " << text.toStdString();
            return;
        }
        ADD_FAILURE() << "no option " << text.toStdString();
    }

    // The other project a user had open before reading a medium back: INDEX 3.00 and PHOTO 3.00
    // ticked by mouse, then closed.
    static constexpr unsigned OTHER_PHOTO_FOLDER = 4000;
    void anotherProjectOpenedAndClosed(const std::string& shots)
    {
        newProjectByMouse({INDEX_FOLDER, OTHER_PHOTO_FOLDER}, "DEF_2008_5", shots + "-other");
        ASSERT_NE(first(OTHER_PHOTO_FOLDER), nullptr) << "the other project has its PHOTO folder";
        closeByKeys();
    }

    // In the read's file dialog: the medium's folder typed into the name field and Enter, the
    // filter that starts with `filter` picked by keys from the dialog's list of file kinds, the
    // file clicked in the list of those it shows, and 開く clicked. `offered` takes the filters shown.
    static void chooseThroughFilter(QWidget* dialog, const fs::path& file, const QString& filter, QStringList& offered,
                                    const std::string& shot)
    {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr) << "the read's file dialog";
        offered = files->nameFilters();
        const QString folder = QString::fromStdString(file.parent_path().string());
        typePath(dialog, file.parent_path());
        EXPECT_TRUE(UserHands::waitUntil([&] { return files->directory().absolutePath() == folder; }, 60000))
            << "the dialog opens " << folder.toStdString();
        auto* kinds = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(kinds, nullptr) << "the dialog's list of file kinds";
        UserHands::click(kinds);
        ASSERT_TRUE(UserHands::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 3000))
            << "the list of file kinds opens";
        auto* entries = QApplication::activePopupWidget()->findChild<QAbstractItemView*>();
        ASSERT_NE(entries, nullptr);
        int row = 0;
        while (row < entries->model()->rowCount() && !entries->model()->index(row, 0).data().toString().startsWith(filter))
            ++row;
        ASSERT_LT(row, entries->model()->rowCount()) << "the dialog offers " << filter.toStdString() << " among "
                                                     << offered.join(QStringLiteral(" | ")).toStdString();
        // The list opens at the filter shown; the arrow keys go to the one wanted, Enter takes it.
        for (int at = kinds->currentIndex(); at < row; ++at)
            UserHands::key(Qt::Key_Down);
        UserHands::key(Qt::Key_Return);
        settle();
        EXPECT_TRUE(kinds->currentText().startsWith(filter)) << kinds->currentText().toStdString();
        // The file as the list shows it, once the folder's entries have come in. The entries may
        // still be coming in and sorting when it is clicked: as a user whose row moved, it is
        // clicked again until the dialog has it selected.
        auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        const QString name = QString::fromStdString(file.filename().string());
        const auto shownRow = [&] {
            const QModelIndex root = list->rootIndex();
            for (int i = 0; i < list->model()->rowCount(root); ++i) {
                if (list->model()->index(i, 0, root).data().toString() == name)
                    return list->model()->index(i, 0, root);
            }
            return QModelIndex();
        };
        const auto selected = [&] {
            const QStringList chosen = files->selectedFiles();
            return chosen.size() == 1 && QFileInfo(chosen.front()).fileName() == name;
        };
        ASSERT_TRUE(UserHands::waitUntil([&] { return shownRow().isValid(); }, 60000)) << "the list shows " << name.toStdString();
        for (int tries = 0; tries < 10 && !selected(); ++tries) {
            const QModelIndex shown = shownRow();
            ASSERT_TRUE(shown.isValid()) << "the list shows " << name.toStdString();
            list->scrollTo(shown);
            settle();
            UserHands::click(list->viewport(), list->visualRect(shown).center());
            settle();
        }
        ASSERT_TRUE(selected()) << "the dialog has " << name.toStdString() << " selected";
        screenshot(shot.c_str());
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_NE(buttons, nullptr);
        QPushButton* open = buttons->button(QDialogButtonBox::Open);
        ASSERT_NE(open, nullptr);
        UserHands::click(open);
    }

    // The step for File > 納品媒体読込's file dialog, the file chosen through its filter.
    void chooseMediumFile(const fs::path& file, const QString& filter, const std::string& shot)
    {
        hands.inModal(QStringLiteral("納品媒体読込"), [this, file, filter, shot](QWidget* dialog) {
            chooseThroughFilter(dialog, file, filter, offeredFilters, shot);
        });
    }

    // The step for the guideline choice of a read without a project: it offers `expected` ticked,
    // and OK takes it as it is.
    void acceptOfferedGuidelines(std::vector<std::pair<unsigned, std::string>> expected, const std::string& shot)
    {
        hands.inModal(QStringLiteral("要領"), [expected, shot](QWidget* dialog) {
            // The list brought to its first ticked version, as the user scrolls to look at it.
            if (auto* table = dialog->findChild<QTableWidget*>()) {
                for (int row = 0; row < table->rowCount(); ++row) {
                    if (table->item(row, 0) && table->item(row, 0)->checkState() == Qt::Checked) {
                        table->scrollTo(table->model()->index(row, 0), QAbstractItemView::PositionAtTop);
                        break;
                    }
                }
            }
            settle();
            screenshot(shot.c_str());
            auto* shown = CWnd::FromHandleAs<CDialog>(pelna::mfc::windowOf(dialog));
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(tickedVersions(*shown), expected) << "the guidelines the medium was written to";
            clickButton(dialog, QStringLiteral("OK"));
        });
    }

    // ファイル > 納品媒体読込 by keys; every step given before it has run once the read is done.
    void readByMenu()
    {
        menu(Qt::Key_F, Qt::Key_R);
        expectFinished(hands, 60000);
    }

    // The steps for the boxes in which a read says which guideline each file was written to, each
    // taken by Enter; `said` takes their texts.
    void readSaysVersions(int boxes, std::vector<std::string>& said, const std::string& shots)
    {
        for (int box = 0; box < boxes; ++box) {
            // The box's number by value: the handler runs after the loop has ended.
            hands.inModal(QStringLiteral("イメージ読込"), [&said, box, shots](QWidget* shown) {
                said.push_back(textOf(shown).toStdString());
                settle();
                screenshot((shots + std::to_string(box)).c_str());
                UserHands::key(Qt::Key_Return);
            });
        }
    }

    // The File menu's item by its letter asks whether to save the changed project, and the
    // question is answered with the button of that text.
    void askedToSave(Qt::Key item, const QString& answer, const char* shot)
    {
        QString asked;
        hands.inModal(QString(), [&](QWidget* box) {
            asked = textOf(box);
            screenshot(shot);
            clickButton(box, answer);
        });
        menu(Qt::Key_F, item);
        UserHands::waitUntil([&] { return hands.done() && !QApplication::activeModalWidget(); }, 10000);
        EXPECT_TRUE(hands.done()) << "the project's save is asked: " << hands.pending();
        EXPECT_TRUE(asked.contains(QStringLiteral("変更されたデータがあります"))) << asked.toStdString();
    }

    // File > Close asks whether to save the changed project, and No closes it.
    void closeAskingToSave(const char* shot)
    {
        askedToSave(Qt::Key_C, QStringLiteral("いいえ"), shot);
        EXPECT_EQ(treeObserver(), nullptr) << "No closes the project";
    }

    QStringList offeredFilters;

    // Every XML file below the image checked by xmllint against the DTD beside it; answers how
    // many there were.
    static int validatedXmlFiles(const fs::path& image)
    {
        int checked = 0;
        for (const auto& [name, bytes] : filesBelow(image)) {
            if (fs::path(name).extension() != ".XML")
                continue;
            ++checked;
            // In the file's folder: xmllint finds no DTD beside a file by a path of Japanese names.
            const fs::path file = image / name;
            const std::string command =
                "cd '" + file.parent_path().string() + "' && xmllint --valid --noout '" + file.filename().string() + "'";
            EXPECT_EQ(std::system(command.c_str()), 0) << name << " is valid against its DTD";
        }
        return checked;
    }

    // The files below a folder, relative to it, with their bytes.
    static std::map<std::string, std::string> filesBelow(const fs::path& folder)
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file())
                files[fs::relative(entry.path(), folder).string()] = readFile(entry.path());
        }
        return files;
    }

    // The files that differ between two images, or are in one only; the log of the second image
    // names the files of the medium, not the consultant's, and is left out.
    static std::vector<std::string> differingFiles(const fs::path& first, const fs::path& second)
    {
        std::map<std::string, std::string> before = filesBelow(first);
        std::map<std::string, std::string> after = filesBelow(second);
        before.erase("DISK01/PelnaLog.CSV");
        after.erase("DISK01/PelnaLog.CSV");
        std::vector<std::string> differing;
        for (const auto& [name, bytes] : before) {
            const auto found = after.find(name);
            if (found == after.end() || found->second != bytes)
                differing.push_back(name);
        }
        for (const auto& [name, bytes] : after) {
            if (!before.count(name))
                differing.push_back(name);
        }
        return differing;
    }
};

}  // namespace userroad
