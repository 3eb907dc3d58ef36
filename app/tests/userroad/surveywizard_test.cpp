// The survey register wizard as a user walks it, by keyboard and mouse only, in a SURVEY 2.00
// project: Tools > 測量オプション opens it; the welcome page, page 1 (basic information), page 2
// (survey areas in the attribute grid), pages 3 and 4 (classes and sub-classes of the class
// master). Back undoes the edits of the page left, Cancel answered No undoes all of the wizard's
// edits, answered Yes keeps them as the project's records. Each page leaves a picture of the
// screen beside the test binary (userroad-wizard-*.png).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTableWidget>

#include <string>
#include <vector>

#include "apptestenvironment.h"
#include "programfixture.h"
#include "userhands.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandmanager.h"
#include "core/runtime/managerfetch.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/window.h"

namespace wizardroad {

using namespace apptest;
using userroad::UserHands;
using userroad::screenshot;

constexpr unsigned SURVEY_FOLDER_ID = 6000;
constexpr unsigned SURVEY_RECORD_ID = 6001;
constexpr unsigned AREA_RECORD_ID = 6003;
constexpr int BACK = 12323;
constexpr int NEXT = 12324;
constexpr int CANCEL = 2;
constexpr int ICON_HELP = 57670;

class SurveyWizardRoad : public ProgramTest {
protected:
    void SetUp() override
    {
        makeHome("/tmp/pelna-wizardroad-XXXXXX");
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(newProject({{0, "DEFAULT"}, {1001, "DEF_2004_6"}, {SURVEY_FOLDER_ID, "DEF_2004_6"}}));
        ASSERT_NE(first(SURVEY_RECORD_ID), nullptr);
        mainWidget = pelna::mfc::widgetOf(frame->GetSafeHwnd());
        ASSERT_NE(mainWidget, nullptr);
        UserHands::waitUntil([&] { return mainWidget->isActiveWindow(); }, 3000);
    }

    // Tools > 測量オプション by Alt and the letters.
    void openWizard()
    {
        UserHands::key(Qt::Key_T, Qt::AltModifier);
        UserHands::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 3000);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the Tools menu opens";
        UserHands::key(Qt::Key_S);
        settle();
    }

    static HWND sheetOf(QWidget* dialog) { return pelna::mfc::windowOf(dialog); }

    // A picture once the posted button states are shown.
    static void shot(const char* name)
    {
        settle();
        screenshot(name);
    }

    // The page dialog on show: the sheet's visible child dialog that holds the control.
    static HWND pageWith(HWND sheet, int control)
    {
        for (HWND child : pelna::childWindows(sheet)) {
            if (::IsWindowVisible(child) && ::GetDlgItem(child, control))
                return child;
        }
        return nullptr;
    }

    static QWidget* control(HWND parent, int id)
    {
        HWND window = parent ? ::GetDlgItem(parent, id) : nullptr;
        return window ? pelna::mfc::widgetOf(window) : nullptr;
    }

    // Waits until the page with the control shows.
    static HWND waitForPage(HWND sheet, int control)
    {
        UserHands::waitUntil([&] { return pageWith(sheet, control) != nullptr; }, 5000);
        settle();
        return pageWith(sheet, control);
    }

    static void press(HWND sheet, int id)
    {
        QWidget* button = control(sheet, id);
        ASSERT_NE(button, nullptr) << id;
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << "button " << id << " can be pressed";
        UserHands::click(button);
        settle();
    }

    static void typeIn(QWidget* edit, const QString& text)
    {
        ASSERT_NE(edit, nullptr);
        UserHands::click(edit);
        UserHands::type(text);
        settle();
    }

    static QAbstractButton* buttonOf(QWidget* dialog, const QString& text)
    {
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->text().contains(text))
                return button;
        }
        return nullptr;
    }

    static QString textOf(QWidget* box)
    {
        auto* message = qobject_cast<QMessageBox*>(box);
        return message ? message->text() : QString();
    }

    // A question box: its text holds `part`; the button of that label is clicked.
    void answer(const QString& part, const QString& label, const char* shot = nullptr)
    {
        // The application's message boxes bear its name, which the test program leaves empty.
        hands.inModal(QString(), [part, label, shot](QWidget* box) {
            EXPECT_TRUE(textOf(box).contains(part)) << textOf(box).toStdString();
            if (shot)
                screenshot(shot);
            QAbstractButton* button = buttonOf(box, label);
            ASSERT_NE(button, nullptr) << label.toStdString();
            UserHands::click(button);
        });
    }

    // The grid's data cell of the element clicked, the value typed and Enter.
    static void typeCell(QTableWidget* grid, const QString& element, const QString& value)
    {
        ASSERT_NE(grid, nullptr);
        int row = 0;
        while (row < grid->rowCount() && !(grid->item(row, 0) && grid->item(row, 0)->text() == element))
            ++row;
        std::string rows;
        for (int i = 0; i < grid->rowCount(); ++i)
            rows += (grid->item(i, 0) ? grid->item(i, 0)->text().toStdString() : std::string("-")) + "|";
        ASSERT_LT(row, grid->rowCount()) << element.toStdString() << " among " << rows;
        const QModelIndex cell = grid->model()->index(row, 1);
        grid->scrollTo(cell);
        settle();
        UserHands::click(grid->viewport(), grid->visualRect(cell).center());
        UserHands::type(value);
        UserHands::key(Qt::Key_Return);
        settle();
    }

    // The check box of a list row clicked.
    static void tick(QListWidget* list, int row)
    {
        ASSERT_NE(list, nullptr);
        ASSERT_LT(row, list->count());
        const QRect place = list->visualItemRect(list->item(row));
        UserHands::click(list->viewport(), QPoint(place.left() + 8, place.center().y()));
        settle();
    }

    std::string surveyValue(const char* element)
    {
        return recordOf(first(SURVEY_RECORD_ID)).getData(element);
    }

    unsigned applicationUndoCount()
    {
        return brisco::fetchActiveManager<veltro::CommandManager>(veltro::CommandManager::MANAGER_ID)
            ->getUndoListCount();
    }

    // Welcome, then page 1 filled: the work-rules name typed, "no advice number" chosen.
    void throughPageOne(HWND sheet)
    {
        ASSERT_NE(waitForPage(sheet, 2000), nullptr) << "the welcome page shows";
        shot("wizard-0-welcome");
        press(sheet, NEXT);
        HWND page1 = waitForPage(sheet, 1015);
        ASSERT_NE(page1, nullptr) << "page 1 shows";
        shot("wizard-1-basic");
        EXPECT_FALSE(control(sheet, NEXT)->isEnabled()) << "Next waits for the work-rules name";
        typeIn(control(page1, 1015), QStringLiteral("公共測量作業規程"));
        UserHands::click(control(page1, 2009));
        settle();
        EXPECT_TRUE(control(sheet, NEXT)->isEnabled()) << "both inputs complete";
        shot("wizard-1-filled");
        press(sheet, NEXT);
    }

    QWidget* mainWidget = nullptr;
    UserHands hands;
};

TEST_F(SurveyWizardRoad, backAndCancelUndoTheWizardsEditsAndLeaveTheProjectAsItWas)
{
    const unsigned before = applicationUndoCount();
    const std::string specBefore = surveyValue("適用要領基準");
    hands.inModal(QStringLiteral("測量オプション"), [&](QWidget* dialog) {
        const HWND sheet = sheetOf(dialog);
        ASSERT_NO_FATAL_FAILURE(throughPageOne(sheet));
        HWND page2 = waitForPage(sheet, 1011);
        ASSERT_NE(page2, nullptr) << "page 2 shows";
        EXPECT_EQ(all(AREA_RECORD_ID).size(), 1u) << "page 2 made the first survey area";
        auto* grid = qobject_cast<QTableWidget*>(control(page2, 1011));
        ASSERT_NE(grid, nullptr);
        typeCell(grid, QStringLiteral("測量区域名"), QStringLiteral("第一区域"));
        EXPECT_EQ(recordOf(first(AREA_RECORD_ID)).getData("測量区域名"), "第一区域");
        shot("wizard-2-areas");
        // Required items are left empty: the wizard asks, No goes on to the classes.
        press(sheet, NEXT);
        HWND page3 = waitForPage(sheet, 1020);
        ASSERT_NE(page3, nullptr) << "page 3 shows";
        auto* classes = qobject_cast<QListWidget*>(control(page3, 1020));
        ASSERT_NE(classes, nullptr);
        EXPECT_GT(classes->count(), 2) << "the classes of the SURVEY 2.00 class master";
        shot("wizard-3-classes");
        EXPECT_FALSE(control(sheet, NEXT)->isEnabled()) << "no class chosen: Next waits";
        int several = -1;
        for (int row = 0; row < classes->count() && several < 0; ++row) {
            if (classes->item(row)->text() == QStringLiteral("地形測量"))
                several = row;
        }
        ASSERT_GE(several, 0) << "地形測量 is offered";
        tick(classes, several);
        EXPECT_TRUE(control(sheet, NEXT)->isEnabled());
        press(sheet, NEXT);
        HWND page4 = nullptr;
        UserHands::waitUntil([&] {
            HWND shown = pageWith(sheet, 1020);
            return shown && shown != page3;
        }, 5000);
        page4 = pageWith(sheet, 1020);
        ASSERT_NE(page4, page3) << "page 4 shows";
        auto* subClasses = qobject_cast<QListWidget*>(control(page4, 1020));
        ASSERT_NE(subClasses, nullptr);
        EXPECT_GT(subClasses->count(), 1) << "the sub-classes of 地形測量";
        shot("wizard-4-subclasses");
        tick(subClasses, 0);
        shot("wizard-4-ticked");
        // Back to page 3 (nothing was recorded there), and to page 2, whose edits are undone.
        press(sheet, BACK);
        EXPECT_TRUE(UserHands::waitUntil([&] { return pageWith(sheet, 1020) == page3; }, 5000));
        EXPECT_TRUE(classes->item(several)->checkState() == Qt::Checked) << "page 3 shows the choice made";
        press(sheet, BACK);
        EXPECT_NE(waitForPage(sheet, 1011), nullptr);
        press(sheet, BACK);
        ASSERT_NE(waitForPage(sheet, 1015), nullptr) << "page 1 again";
        EXPECT_TRUE(all(AREA_RECORD_ID).empty()) << "Back undid the area that page 2 made";
        // Cancel: the question, answered No, undoes what is left of the wizard's work.
        press(sheet, CANCEL);
    });
    answer(QStringLiteral("必須項目に入力されていない項目があります"), QStringLiteral("いいえ"), "wizard-2-required");
    answer(QStringLiteral("この画面でのすべての処理が戻されます"), QStringLiteral("はい"), "wizard-back-question");
    answer(QStringLiteral("データを更新して測量オプションを終了しますか"), QStringLiteral("いいえ"), "wizard-cancel");
    openWizard();
    settle();
    EXPECT_TRUE(hands.done()) << hands.pending();
    EXPECT_EQ(hands.stuck(), std::vector<std::string>{}) << hands.history();
    EXPECT_TRUE(all(AREA_RECORD_ID).empty());
    EXPECT_EQ(surveyValue("適用要領基準"), specBefore);
    EXPECT_EQ(applicationUndoCount(), before) << "the application's undo list is as before the wizard";
}

TEST_F(SurveyWizardRoad, cancelAnsweredYesKeepsTheWizardsRecords)
{
    hands.inModal(QStringLiteral("測量オプション"), [&](QWidget* dialog) {
        const HWND sheet = sheetOf(dialog);
        ASSERT_NO_FATAL_FAILURE(throughPageOne(sheet));
        HWND page2 = waitForPage(sheet, 1011);
        ASSERT_NE(page2, nullptr);
        auto* grid = qobject_cast<QTableWidget*>(control(page2, 1011));
        typeCell(grid, QStringLiteral("測量区域名"), QStringLiteral("北地区"));
        // Cut and paste of the data cell, each one step of the wizard's own undo history.
        int row = 0;
        while (row < grid->rowCount() && grid->item(row, 0)->text() != QStringLiteral("測量区域名"))
            ++row;
        UserHands::click(grid->viewport(), grid->visualRect(grid->model()->index(row, 1)).center());
        settle();
        UserHands::key(Qt::Key_X, Qt::ControlModifier);
        settle();
        EXPECT_EQ(recordOf(first(AREA_RECORD_ID)).getData("測量区域名"), "") << "Ctrl+X empties the cell";
        UserHands::key(Qt::Key_V, Qt::ControlModifier);
        settle();
        EXPECT_EQ(recordOf(first(AREA_RECORD_ID)).getData("測量区域名"), "北地区") << "Ctrl+V puts it back";
        shot("wizard-2-pasted");
        press(sheet, CANCEL);
    });
    answer(QStringLiteral("データを更新して測量オプションを終了しますか"), QStringLiteral("はい"));
    openWizard();
    settle();
    EXPECT_TRUE(hands.done()) << hands.pending();
    EXPECT_EQ(hands.stuck(), std::vector<std::string>{}) << hands.history();
    ASSERT_EQ(all(AREA_RECORD_ID).size(), 1u) << "the area stays in the project";
    EXPECT_EQ(recordOf(first(AREA_RECORD_ID)).getData("測量区域名"), "北地区");
    EXPECT_EQ(applicationUndoCount(), 0u) << "the wizard's work is kept, the older undo history dropped";
}

TEST_F(SurveyWizardRoad, helpSaysThatNoHelpViewerIsThere)
{
    hands.inModal(QStringLiteral("測量オプション"), [&](QWidget* dialog) {
        const HWND sheet = sheetOf(dialog);
        ASSERT_NE(waitForPage(sheet, 2000), nullptr);
        EXPECT_FALSE(control(sheet, ICON_HELP)->isVisible()) << "no help on the welcome page";
        press(sheet, NEXT);
        ASSERT_NE(waitForPage(sheet, 1015), nullptr);
        press(sheet, ICON_HELP);
        UserHands::key(Qt::Key_Escape);
        EXPECT_NE(waitForPage(sheet, 1015), nullptr) << "Escape leaves the wizard open";
        press(sheet, CANCEL);
    });
    answer(QStringLiteral("ヘルプビューアがありません"), QStringLiteral("OK"), "wizard-help");
    openWizard();
    settle();
    EXPECT_TRUE(hands.done()) << hands.pending();
    EXPECT_EQ(hands.stuck(), std::vector<std::string>{}) << hands.history();
}

}  // namespace wizardroad
