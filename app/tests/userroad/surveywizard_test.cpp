// The survey register wizard as a user walks it, by keyboard and mouse only, in a SURVEY 2.00
// project: Tools > 測量オプション opens it; the welcome page, page 1 (basic information), page 2
// (survey areas in the attribute grid), pages 3 and 4 (classes and sub-classes of the class
// master), and on the control-point class pages 5 to 7 (information records, their input, result
// files dropped, deleted and the file manager opened). Back undoes the edits of the page left,
// Cancel answered No undoes all of the wizard's edits, answered Yes keeps them as the project's
// records. Each page leaves a picture of the
// screen beside the test binary (userroad-wizard-*.png).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QComboBox>
#include <QDropEvent>
#include <QListView>
#include <QMessageBox>
#include <QMimeData>
#include <QTableWidget>
#include <QTreeView>
#include <QUrl>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apptestenvironment.h"
#include "handroad.h"
#include "otherprogramdrag.h"
#include "programfixture.h"
#include "userhands.h"
#include "wizardpages.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "framework/kernel/commandmanager.h"
#include "framework/panes/treelistctrl.h"
#include "framework/panes/treeobserver.h"
#include "core/runtime/managerfetch.h"
#include "platform/mfc/cgrid.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/window.h"
#include "handsfinished.h"
#include "xserver.h"

namespace wizardroad {

using namespace apptest;
using userroad::UserHands;
using userroad::screenshot;

constexpr unsigned SURVEY_FOLDER_ID = 6000;
constexpr unsigned SURVEY_RECORD_ID = 6001;
constexpr unsigned AREA_RECORD_ID = 6003;
constexpr unsigned KITEN_FOLDER_ID = 6004;
using wizardpages::BACK;
using wizardpages::CANCEL;
using wizardpages::NEXT;
using wizardpages::control;
using wizardpages::pageWith;
using wizardpages::press;
using wizardpages::rowOf;
using wizardpages::tick;
using wizardpages::typeCell;
using wizardpages::typeIn;
using wizardpages::waitForPage;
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

    std::string surveyValue(const char* element)
    {
        return recordOf(first(SURVEY_RECORD_ID)).getData(element);
    }

    unsigned applicationUndoCount()
    {
        return brisco::fetchActiveManager<veltro::CommandManager>(veltro::CommandManager::MANAGER_ID)
            ->getUndoListCount();
    }

    // Welcome, then page 1: SURVEY 2.00 has no element for the advice number or the work rules'
    // name, so the page asks for neither and says why.
    void throughPageOne(HWND sheet)
    {
        ASSERT_NE(waitForPage(sheet, 2000), nullptr) << "the welcome page shows";
        shot("wizard-0-welcome");
        press(sheet, NEXT);
        HWND page1 = waitForPage(sheet, 1015);
        ASSERT_NE(page1, nullptr) << "page 1 shows";
        shot("wizard-1-basic");
        auto* note = qobject_cast<QLabel*>(control(page1, 2030));
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisible());
        EXPECT_EQ(note->text(), QStringLiteral("この要領の測量管理ファイルには「助言番号」と「製品仕様書名または作業規程名」の要素が"
                                               "ありません。入力しても保存されないため、入力せずに次へ進めます。"));
        for (int input : {1013, 1015, 2008, 2009})
            EXPECT_FALSE(control(page1, input)->isEnabled()) << input;
        EXPECT_TRUE(control(sheet, NEXT)->isEnabled()) << "nothing to enter that could be kept";
        press(sheet, NEXT);
    }

    // The folder tree's rows that show a name.
    std::size_t treeRowsEndingWith(const std::string& name)
    {
        std::size_t count = 0;
        for (const std::string& row : treeRows()) {
            if (row.size() >= name.size() && row.compare(row.size() - name.size(), name.size(), name) == 0)
                ++count;
        }
        return count;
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
        auto* areas = qobject_cast<QListWidget*>(control(page2, 1020));
        ASSERT_NE(areas, nullptr);
        ASSERT_EQ(areas->count(), 1);
        const QString made = areas->item(0)->text();
        EXPECT_EQ(made.toStdString(), first(AREA_RECORD_ID)->getName());
        typeCell(grid, QStringLiteral("測量区域名"), QStringLiteral("第一区域"));
        EXPECT_EQ(recordOf(first(AREA_RECORD_ID)).getData("測量区域名"), "第一区域");
        // The typed name names the area at once: its list entry, the record the later pages'
        // titles show and its row in the folder tree.
        ASSERT_EQ(areas->count(), 1);
        EXPECT_EQ(areas->item(0)->text(), QStringLiteral("第一区域"));
        EXPECT_TRUE(areas->item(0)->isSelected()) << "the renamed entry stays selected";
        EXPECT_EQ(first(AREA_RECORD_ID)->getName(), "第一区域");
        EXPECT_EQ(treeRowsEndingWith("第一区域"), 1u) << "the folder tree shows the area's name";
        EXPECT_EQ(treeRowsEndingWith(made.toStdString()), 0u);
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
        HWND again = waitForPage(sheet, 1015);
        ASSERT_NE(again, nullptr) << "page 1 again";
        EXPECT_TRUE(control(again, 2030)->isVisible()) << "and says again what it cannot keep";
        EXPECT_TRUE(all(AREA_RECORD_ID).empty()) << "Back undid the area that page 2 made";
        // Cancel: page 1 wrote nothing, so nothing is left to keep or undo and nothing is asked.
        press(sheet, CANCEL);
    });
    answer(QStringLiteral("必須項目に入力されていない項目があります"), QStringLiteral("いいえ"), "wizard-2-required");
    answer(QStringLiteral("この画面でのすべての処理が戻されます"), QStringLiteral("はい"), "wizard-back-question");
    openWizard();
    settle();
    expectFinished(hands);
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
        const unsigned steps = applicationUndoCount();
        UserHands::key(Qt::Key_X, Qt::ControlModifier);
        settle();
        EXPECT_EQ(recordOf(first(AREA_RECORD_ID)).getData("測量区域名"), "") << "Ctrl+X empties the cell";
        EXPECT_EQ(applicationUndoCount(), steps + 1) << "the cut is one undoable change";
        UserHands::key(Qt::Key_V, Qt::ControlModifier);
        settle();
        EXPECT_EQ(recordOf(first(AREA_RECORD_ID)).getData("測量区域名"), "北地区") << "Ctrl+V puts it back";
        EXPECT_EQ(applicationUndoCount(), steps + 2) << "the paste is one more";
        auto* areas = qobject_cast<QListWidget*>(control(page2, 1020));
        ASSERT_NE(areas, nullptr);
        ASSERT_EQ(areas->count(), 1);
        EXPECT_EQ(areas->item(0)->text(), QStringLiteral("北地区")) << "the area list follows the cut and the paste";
        shot("wizard-2-pasted");
        press(sheet, CANCEL);
    });
    answer(QStringLiteral("データを更新して測量オプションを終了しますか"), QStringLiteral("はい"));
    openWizard();
    settle();
    expectFinished(hands);
    ASSERT_EQ(all(AREA_RECORD_ID).size(), 1u) << "the area stays in the project";
    EXPECT_EQ(recordOf(first(AREA_RECORD_ID)).getData("測量区域名"), "北地区");
    EXPECT_EQ(applicationUndoCount(), 0u) << "the wizard's work is kept, the older undo history dropped";
}

TEST_F(SurveyWizardRoad, helpSaysThatTheMasterSetHasNoHelpFiles)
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
    answer(QStringLiteral("ヘルプファイルはマスタセットに含まれていません"), QStringLiteral("OK"), "wizard-help");
    openWizard();
    settle();
    expectFinished(hands);
}

// Files dragged from the desktop's file manager and dropped at a point of the widget: the drag
// enters, moves to the point and drops there, as the window system hands a drop to a program.
static void dropFiles(QWidget* target, QPoint at, const std::vector<std::string>& paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& path : paths)
        urls.push_back(QUrl::fromLocalFile(QString::fromStdString(path)));
    data.setUrls(urls);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    settle();
}

class SurveyWizardFilesRoad : public SurveyWizardRoad {
protected:
    void SetUp() override
    {
        makeHome("/tmp/pelna-wizardfiles-XXXXXX");
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_TRUE(newProject({{0, "DEFAULT"}, {1001, "DEF_2004_6"}, {SURVEY_FOLDER_ID, "DEF_2004_6"},
                                {KITEN_FOLDER_ID, "DEF_2004_6"}}));
        mainWidget = pelna::mfc::widgetOf(frame->GetSafeHwnd());
        ASSERT_NE(mainWidget, nullptr);
        UserHands::waitUntil([&] { return mainWidget->isActiveWindow(); }, 3000);
    }

    std::vector<brisco::IPelna*> infoRecords()
    {
        std::vector<brisco::IPelna*> found;
        for (brisco::IPelna* folder : all(KITEN_FOLDER_ID)) {
            for (brisco::TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child;
                 child = child->getNextSibling()) {
                if (child->getReference() && child->getReference()->hasRole(brisco::ROLE_VIRTUALFILE))
                    found.push_back(child->getReference());
            }
        }
        return found;
    }
    std::size_t records() { return infoRecords().size(); }
    // The real files below the survey folder.
    std::size_t registeredFiles()
    {
        std::size_t count = 0;
        std::vector<brisco::TreeNode*> open{first(SURVEY_FOLDER_ID)->getTreeMainRef()};
        while (!open.empty()) {
            brisco::TreeNode* node = open.back();
            open.pop_back();
            for (brisco::TreeNode* child = node->getFirstChild(); child; child = child->getNextSibling()) {
                open.push_back(child);
                if (child->getReference() && child->getReference()->hasRole(brisco::ROLE_REALFILE))
                    ++count;
            }
        }
        return count;
    }
    std::string opened;

    // From the welcome page to page 7 on the control-point class: two information records on
    // page 5, the first one's area element tried and its grade chosen on page 6.
    void throughPageSix(HWND sheet)
    {
    ASSERT_NO_FATAL_FAILURE(throughPageOne(sheet));
    HWND page2 = waitForPage(sheet, 1011);
    ASSERT_NE(page2, nullptr);
    typeCell(qobject_cast<QTableWidget*>(control(page2, 1011)), QStringLiteral("測量区域名"),
             QStringLiteral("東地区"));
    // Required items of the area are left empty: asked, No goes on.
    press(sheet, NEXT);
    HWND page3 = waitForPage(sheet, 1020);
    ASSERT_NE(page3, nullptr);
    auto* classes = qobject_cast<QListWidget*>(control(page3, 1020));
    const int kiten = rowOf(classes, QStringLiteral("基準点測量"));
    ASSERT_GE(kiten, 0);
    // Ticked as a user ticks it: the box clicked, the row never selected before.
    tick(classes, kiten);
    shot("wizard-3-kiten");
    ASSERT_TRUE(classes->item(kiten)->checkState() == Qt::Checked) << "基準点測量 ticked";
    press(sheet, NEXT);
    UserHands::waitUntil([&] { return pageWith(sheet, 1021) || pageWith(sheet, 1020) != page3; }, 5000);
    if (HWND page4 = pageWith(sheet, 1020); page4 && page4 != page3) {
        tick(qobject_cast<QListWidget*>(control(page4, 1020)), 0);
        shot("wizard-4-kiten");
        press(sheet, NEXT);
    }
    // Page 5: two records of the sub-class.
    HWND page5 = waitForPage(sheet, 1021);
    ASSERT_NE(page5, nullptr) << "page 5 shows";
    shot("wizard-5-count");
    EXPECT_TRUE(control(page5, 2015)->isEnabled());
    UserHands::click(control(page5, 2014));
    settle();
    auto* count = qobject_cast<QComboBox*>(control(page5, 1021));
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(count->isEnabled()) << "the several-records choice enables the count";
    EXPECT_EQ(count->currentText(), QStringLiteral("2"));
    shot("wizard-5-several");
    press(sheet, NEXT);
    // Page 6: the first record's input.
    HWND page6 = waitForPage(sheet, 1011);
    ASSERT_NE(page6, nullptr) << "page 6 shows";
    ASSERT_NE(page6, page2);
    EXPECT_EQ(records(), 2u) << "page 5 made two information records";
    auto* grid = qobject_cast<QTableWidget*>(control(page6, 1011));
    ASSERT_NE(grid, nullptr);
    ASSERT_GT(grid->rowCount(), 1) << "the record's elements";
    // The record the page made is named after the subdivision the wizard gave it, as the tree shows.
    EXPECT_EQ(infoRecords().front()->getName(), recordOf(infoRecords().front()).getData("測量細区分"));
    const std::string area = recordOf(infoRecords().front()).getData("測量区域No");
    EXPECT_EQ(area, "1") << "page 5 wrote the area into the new record";
    typeCell(grid, QStringLiteral("測量区域No"), QStringLiteral("7"));
    EXPECT_EQ(recordOf(infoRecords().front()).getData("測量区域No"), area) << "the area element takes no typing";
    // The grade from its choice list: a double click on the cell shows the list, whose first entry
    // is clicked and stored as its code.
    int gradeRow = 0;
    while (gradeRow < grid->rowCount() && grid->item(gradeRow, 0)->text() != QStringLiteral("等級"))
        ++gradeRow;
    ASSERT_LT(gradeRow, grid->rowCount());
    const QPoint gradeCell = grid->visualRect(grid->model()->index(gradeRow, 1)).center();
    UserHands::click(grid->viewport(), gradeCell);
    settle();
    UserHands::click(grid->viewport(), gradeCell, true);
    EXPECT_TRUE(UserHands::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 3000))
        << "the double click shows the grade list";
    shot("wizard-6-grade");
    if (QWidget* popup = QApplication::activePopupWidget()) {
        auto* entries = popup->findChild<QAbstractItemView*>();
        ASSERT_NE(entries, nullptr);
        UserHands::click(entries->viewport(), entries->visualRect(entries->model()->index(0, 0)).center());
        settle();
    }
    EXPECT_EQ(recordOf(infoRecords().front()).getData("等級"), "10") << "the first grade (電子基準点) is stored as its code";
    // A value that the list does not offer, typed on the cell, is refused and the grade stays.
    UserHands::click(grid->viewport(), gradeCell);
    UserHands::type(QStringLiteral("9"));
    settle();
    EXPECT_EQ(recordOf(infoRecords().front()).getData("等級"), "10") << "the refused value leaves the grade";
    // A key typed on the cell shows the list at the first entry it starts: "2" is 2等基準点.
    UserHands::click(grid->viewport(), gradeCell);
    UserHands::type(QStringLiteral("2"));
    EXPECT_TRUE(UserHands::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 3000))
        << "typing shows the grade list";
    shot("wizard-6-grade-typed");
    UserHands::key(Qt::Key_Return);
    settle();
    EXPECT_EQ(recordOf(infoRecords().front()).getData("等級"), "12") << "the typed choice is stored as its code";
    auto* cells = dynamic_cast<CGrid*>(CWnd::FromHandlePermanent(pelna::mfc::windowOf(grid)));
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->GetShownText(gradeRow + 1, 1), "2等基準点") << "the cell shows the grade by its name";
    shot("wizard-6-input");
    press(sheet, NEXT);
    }

    // The questions on the way to page 7: the area's required items left empty, the typed grade
    // the list does not offer.
    void answerTheWayToPageSeven()
    {
        answer(QStringLiteral("必須項目に入力されていない項目があります"), QStringLiteral("いいえ"));
        answer(QStringLiteral("「9」は一覧にない値です。"), QStringLiteral("OK"));
    }
    // The wizard opened from the menu, every window of the steps answered and none left over.
    void walkTheSteps()
    {
        openWizard();
        settle();
        expectFinished(hands);
    }

    // The first record's value of an element.
    std::string firstRecordValue(const char* element) { return recordOf(infoRecords().front()).getData(element); }

    // A result file in the home and the desktop's opener stood in by a script that notes its
    // arguments.
    void prepareFiles()
    {
        source = std::filesystem::path(home) / "results";
        std::filesystem::create_directories(source);
        file = (source / "kansoku.sim").string();
        std::ofstream(file) << "observation\n";
        const std::filesystem::path bin = std::filesystem::path(home) / "bin";
        std::filesystem::create_directories(bin);
        opened = (std::filesystem::path(home) / "opened.txt").string();
        std::ofstream(bin / "xdg-open") << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << opened << "\n";
        std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
        ::setenv("PATH", (bin.string() + ":" + std::getenv("PATH")).c_str(), 1);
    }
    std::filesystem::path source;
    std::string file;
};

}  // namespace wizardroad

namespace wizardroad {

TEST_F(SurveyWizardFilesRoad, informationRecordsTheirInputAndResultFilesOfASubClass)
{
    prepareFiles();
    hands.inModal(QStringLiteral("測量オプション"), [&](QWidget* dialog) {
        const HWND sheet = sheetOf(dialog);
        ASSERT_NO_FATAL_FAILURE(throughPageSix(sheet));
        // Page 7: a file dropped on the first result, then deleted again.
        HWND page7 = waitForPage(sheet, 1022);
        ASSERT_NE(page7, nullptr) << "page 7 shows";
        auto* results = qobject_cast<QAbstractItemView*>(control(page7, 1022));
        auto* files = qobject_cast<QAbstractItemView*>(control(page7, 1023));
        ASSERT_NE(results, nullptr);
        ASSERT_NE(files, nullptr);
        ASSERT_GT(results->model()->rowCount(), 0) << "the results of the sub-class";
        shot("wizard-7-results");
        const QPoint onFirst = results->visualRect(results->model()->index(0, 0)).center();
        dropFiles(results->viewport(), onFirst, {file});
        EXPECT_EQ(files->model()->rowCount(), 1) << "the dropped file is listed";
        EXPECT_EQ(registeredFiles(), 1u) << "and registered";
        shot("wizard-7-dropped");
        dropFiles(results->viewport(), onFirst, {file});
        EXPECT_EQ(registeredFiles(), 1u) << "the same file again is refused";
        dropFiles(results->viewport(), onFirst, {source.string()});
        EXPECT_EQ(registeredFiles(), 1u) << "a folder is refused";
        // Two files dropped beside the results: one message says where to drop them.
        const QPoint beside(results->viewport()->width() - 20, results->viewport()->height() / 2);
        ASSERT_FALSE(results->indexAt(beside).isValid());
        dropFiles(results->viewport(), beside, {file, file});
        EXPECT_EQ(registeredFiles(), 1u) << "nothing is registered beside the results";
        UserHands::click(files->viewport(), files->visualRect(files->model()->index(0, 0)).center());
        settle();
        press(page7, 2017);
        EXPECT_EQ(files->model()->rowCount(), 0) << "the deleted file leaves the list";
        EXPECT_EQ(registeredFiles(), 0u) << "and the project";
        // The button says what it opens, in this desktop's words.
        char caption[64] = {};
        ::GetWindowText(::GetDlgItem(page7, 2018), caption, sizeof caption);
        EXPECT_STREQ(caption, "ファイルマネージャ");
        shot("wizard-7-file-manager-button");
        press(page7, 2018);
        EXPECT_TRUE(UserHands::waitUntil([&] { return std::filesystem::exists(opened); }, 5000));
        // Dropped again after its removal, now on the file list: it goes to the result chosen
        // above it.
        dropFiles(files->viewport(), QPoint(files->viewport()->width() / 2, files->viewport()->height() / 2), {file});
        EXPECT_EQ(registeredFiles(), 1u) << "a file dropped again after its removal is registered";
        EXPECT_EQ(files->model()->rowCount(), 1) << "and listed under the chosen result";
        shot("wizard-7-dropped-on-files");
        press(sheet, CANCEL);
    });
    answer(QStringLiteral("必須項目に入力されていない項目があります"), QStringLiteral("いいえ"));
    answer(QStringLiteral("「9」は一覧にない値です。"), QStringLiteral("OK"), "wizard-6-refused");
    answer(QStringLiteral("同名のファイルが既に登録されています"), QStringLiteral("OK"), "wizard-7-duplicate");
    answer(QStringLiteral("フォルダは登録できません"), QStringLiteral("OK"));
    answer(QStringLiteral("ファイルは、登録する成果の上にドロップしてください。"), QStringLiteral("OK"), "wizard-7-beside");
    answer(QStringLiteral("選択されたファイルを削除します"), QStringLiteral("はい"), "wizard-7-delete");
    answer(QStringLiteral("データを更新して測量オプションを終了しますか"), QStringLiteral("はい"));
    openWizard();
    settle();
    expectFinished(hands);
    EXPECT_EQ(records(), 2u) << "Cancel answered Yes keeps the wizard's records";
    EXPECT_EQ(registeredFiles(), 1u);
    EXPECT_EQ(firstRecordValue("等級"), "12");
    std::string arguments;
    std::getline(std::ifstream(opened), arguments);
    EXPECT_EQ(arguments, std::string(std::getenv("HOME"))) << "the file manager gets the folder as its one argument";
}

// An element with its children, as text.
static std::string elementText(XcsXmlNode node)
{
    std::string text = node.getValue() + "(";
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        text += elementText(child);
    return text + ")";
}

// The tree below the survey folder with each record's XML data, as text.
static std::string surveyTree(brisco::IPelna* survey)
{
    std::string text;
    std::vector<std::pair<brisco::TreeNode*, int>> open{{survey->getTreeMainRef(), 0}};
    while (!open.empty()) {
        auto [node, depth] = open.back();
        open.pop_back();
        brisco::IPelna* object = node->getReference();
        text += std::string(static_cast<std::size_t>(depth) * 2, ' ') + (object ? object->getName() : "-");
        if (object && object->hasRole(brisco::ROLE_XMLDATA))
            text += " " + elementText(recordOf(object).getXmlDocument()->getDocument().getDocumentElement());
        text += "\n";
        std::vector<brisco::TreeNode*> children;
        for (brisco::TreeNode* child = node->getFirstChild(); child; child = child->getNextSibling())
            children.push_back(child);
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            open.push_back({*child, depth + 1});
    }
    return text;
}

// The values the wizard writes into a record it has just created (from the creation's
// notification) are undone before the record goes.
TEST_F(SurveyWizardFilesRoad, cancelAnsweredNoTakesBackTheRecordsAndTheRegisteredFile)
{
    prepareFiles();
    const std::string before = surveyTree(first(SURVEY_FOLDER_ID));
    const unsigned undoBefore = applicationUndoCount();
    hands.inModal(QStringLiteral("測量オプション"), [&](QWidget* dialog) {
        const HWND sheet = sheetOf(dialog);
        ASSERT_NO_FATAL_FAILURE(throughPageSix(sheet));
        HWND page7 = waitForPage(sheet, 1022);
        ASSERT_NE(page7, nullptr) << "page 7 shows";
        auto* results = qobject_cast<QAbstractItemView*>(control(page7, 1022));
        ASSERT_NE(results, nullptr);
        ASSERT_GT(results->model()->rowCount(), 0);
        dropFiles(results->viewport(), results->visualRect(results->model()->index(0, 0)).center(), {file});
        EXPECT_EQ(registeredFiles(), 1u);
        // Where the desktop has no file manager its opener ends with a failure: the user is told.
        std::ofstream(std::filesystem::path(home) / "bin" / "xdg-open") << "#!/bin/sh\nexit 3\n";
        press(page7, 2018);
        press(sheet, CANCEL);
    });
    answer(QStringLiteral("必須項目に入力されていない項目があります"), QStringLiteral("いいえ"));
    answer(QStringLiteral("「9」は一覧にない値です。"), QStringLiteral("OK"), "wizard-6-refused");
    answer(QStringLiteral("ファイルマネージャを起動できませんでした。\nファイルは、ファイルマネージャからこの一覧の成果にドロップするか、"
                          "ウィザードを終えてからツリーで成果名を選び、編集 > ファイル登録 で登録できます。"),
           QStringLiteral("OK"), "wizard-7-no-file-manager");
    answer(QStringLiteral("データを更新して測量オプションを終了しますか"), QStringLiteral("いいえ"));
    openWizard();
    settle();
    expectFinished(hands);
    EXPECT_EQ(records(), 0u);
    EXPECT_EQ(registeredFiles(), 0u);
    EXPECT_EQ(surveyTree(first(SURVEY_FOLDER_ID)), before) << "the survey tree and its records as before the wizard";
    EXPECT_EQ(applicationUndoCount(), undoBefore);
    EXPECT_TRUE(std::filesystem::exists(file)) << "the user's file stays where it was";
}

class SurveyWizardHelpRoad : public SurveyWizardRoad {};

// The sheet's help button lies flat until the pointer comes over it: then it shows a raised frame,
// which goes again when the pointer moves on.
TEST_F(SurveyWizardHelpRoad, theHelpButtonRaisesItsFrameWhileThePointerIsOverIt)
{
    bool flatBefore = false;
    bool raisedOver = false;
    bool flatAfter = false;
    // The light top edge of a raised frame against the face below it.
    auto raised = [](QWidget* button) {
        const QImage image = button->grab().toImage();
        return image.pixel(image.width() / 2, 0) != image.pixel(image.width() / 2, 1);
    };
    hands.inModal(QStringLiteral("測量オプション"), [&](QWidget* dialog) {
        const HWND sheet = sheetOf(dialog);
        ASSERT_NE(waitForPage(sheet, 2000), nullptr);
        press(sheet, NEXT);
        ASSERT_NE(waitForPage(sheet, 1015), nullptr);
        QWidget* help = control(sheet, ICON_HELP);
        ASSERT_TRUE(help && help->isVisible()) << "page 1 offers its help";
        // The pointer comes from the middle of the sheet and goes back there.
        UserHands::moveTo(dialog, dialog->rect().center());
        settle();
        flatBefore = !raised(help);
        UserHands::moveTo(help, help->rect().center());
        settle();
        raisedOver = raised(help);
        shot("wizard-1-help-hover");
        UserHands::moveTo(dialog, dialog->rect().center());
        settle();
        flatAfter = !raised(help);
        press(sheet, CANCEL);
    });
    openWizard();
    settle();
    expectFinished(hands);
    EXPECT_TRUE(flatBefore) << "flat before the pointer comes";
    EXPECT_TRUE(raisedOver) << "raised under the pointer";
    EXPECT_TRUE(flatAfter) << "flat again once it has left";
}

class SurveyWizardDragRoad : public SurveyWizardFilesRoad {};

// Files dragged over page 7's results: the result under the pointer shows highlighted while the
// drag is over it, not once the drag has left, and the drop registers the file.
TEST_F(SurveyWizardDragRoad, theResultUnderADragIsHighlightedUntilTheDragLeavesOrDrops)
{
    prepareFiles();
    bool litOver = false;
    bool litAfterLeave = true;
    hands.inModal(QStringLiteral("測量オプション"), [&](QWidget* dialog) {
        const HWND sheet = sheetOf(dialog);
        ASSERT_NO_FATAL_FAILURE(throughPageSix(sheet));
        HWND page7 = waitForPage(sheet, 1022);
        ASSERT_NE(page7, nullptr);
        auto* results = qobject_cast<QAbstractItemView*>(control(page7, 1022));
        ASSERT_NE(results, nullptr);
        // The second result, which is not the selected one.
        ASSERT_GT(results->model()->rowCount(), 1);
        const QRect row = results->visualRect(results->model()->index(1, 0));
        // A point of the item's label, whose background shows the highlight.
        const QPoint onSecond(row.right() - 4, row.center().y());
        auto rowLit = [&] {
            settle();
            const QImage image = results->viewport()->grab().toImage();
            const QColor shown(image.pixel(onSecond));
            const QColor highlight = results->palette().color(QPalette::Active, QPalette::Highlight);
            return std::abs(shown.red() - highlight.red()) < 40 && std::abs(shown.green() - highlight.green()) < 40 &&
                   std::abs(shown.blue() - highlight.blue()) < 40;
        };
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file))});
        QDragEnterEvent enter(onSecond, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(results->viewport(), &enter);
        QDragMoveEvent over(onSecond, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(results->viewport(), &over);
        litOver = rowLit();
        shot("wizard-7-drag-over");
        QDragLeaveEvent leave;
        QApplication::sendEvent(results->viewport(), &leave);
        litAfterLeave = rowLit();
        shot("wizard-7-drag-left");
        dropFiles(results->viewport(), onSecond, {file});
        EXPECT_EQ(registeredFiles(), 1u) << "the dropped file is registered";
        press(sheet, CANCEL);
    });
    answerTheWayToPageSeven();
    answer(QStringLiteral("データを更新して測量オプションを終了しますか"), QStringLiteral("いいえ"));
    walkTheSteps();
    EXPECT_TRUE(litOver) << "the result under the drag is highlighted";
    EXPECT_FALSE(litAfterLeave) << "the highlight goes with the drag";
}

using handroad::DragMovesSeen;

class SurveyWizardOtherProgramRoad : public SurveyWizardFilesRoad {};

// A file dragged from another program, as from the desktop's file manager, by the window
// system's own drag protocol: dropped on page 7's first result, it is registered under it.
TEST_F(SurveyWizardOtherProgramRoad, aFileDraggedFromAnotherProgramIsRegisteredOnTheResultItIsDroppedOn)
{
    USERROAD_NEEDS_X_SERVER("a drag between two programs goes through the X server");
    prepareFiles();
    std::string ended;
    bool entered = false;
    hands.inModal(QStringLiteral("測量オプション"), [&](QWidget* dialog) {
        const HWND sheet = sheetOf(dialog);
        ASSERT_NO_FATAL_FAILURE(throughPageSix(sheet));
        HWND page7 = waitForPage(sheet, 1022);
        ASSERT_NE(page7, nullptr);
        auto* results = qobject_cast<QAbstractItemView*>(control(page7, 1022));
        auto* files = qobject_cast<QAbstractItemView*>(control(page7, 1023));
        ASSERT_TRUE(results && files);
        ASSERT_GT(results->model()->rowCount(), 0);
        const QPoint onFirst = results->visualRect(results->model()->index(0, 0)).center();
        DragMovesSeen seen;
        results->viewport()->installEventFilter(&seen);
        // The other program's window in the screen's lower right corner, clear of the wizard.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        userroad::OtherProgramDrag drag(screen.bottomRight() - QPoint(80, 80), {file});
        ASSERT_TRUE(drag.available()) << "the other program shows its window";
        ASSERT_TRUE(drag.begin()) << "its drag begins";
        drag.moveTo(results->viewport()->mapToGlobal(onFirst));
        entered = UserHands::waitUntil([&] { return seen.moves > 0; }, 10000);
        shot("wizard-7-drag-from-file-manager");
        ended = drag.release();
        UserHands::waitUntil([&] { return files->model()->rowCount() == 1; }, 10000);
        EXPECT_EQ(files->model()->rowCount(), 1) << "the dropped file is listed";
        EXPECT_EQ(registeredFiles(), 1u) << "and registered";
        shot("wizard-7-dropped-from-file-manager");
        results->viewport()->removeEventFilter(&seen);
        // The delete and file-manager buttons by the keyboard: the file's row clicked, Tab to
        // the delete button and Space; the focus goes on to the file manager's button.
        UserHands::click(files->viewport(), files->visualRect(files->model()->index(0, 0)).center());
        settle();
        UserHands::key(Qt::Key_Tab);
        EXPECT_EQ(UserHands::focused(), control(page7, 2017)) << "Tab reaches the delete button";
        UserHands::key(Qt::Key_Space);
        settle();
        EXPECT_EQ(files->model()->rowCount(), 0) << "the deleted file leaves the list";
        EXPECT_EQ(registeredFiles(), 0u);
        EXPECT_EQ(UserHands::focused(), control(page7, 2018)) << "the disabled delete button hands on the focus";
        std::filesystem::remove(opened);
        UserHands::key(Qt::Key_Space);
        EXPECT_TRUE(UserHands::waitUntil([&] { return std::filesystem::exists(opened); }, 5000))
            << "Space on the file manager's button opens it";
        press(sheet, CANCEL);
    });
    answerTheWayToPageSeven();
    answer(QStringLiteral("選択されたファイルを削除します"), QStringLiteral("はい"));
    answer(QStringLiteral("データを更新して測量オプションを終了しますか"), QStringLiteral("はい"));
    walkTheSteps();
    EXPECT_TRUE(entered) << "the drag reached the result list";
    EXPECT_EQ(ended, "dropped") << "the other program was told that the drop was taken";
}

// The same drag from the other program onto the folder tree's other-results folder of the
// control-point kind, which holds result names rather than files: the drop says why it
// registers nothing.
class TreeDropOtherProgramRoad : public SurveyWizardFilesRoad {};

TEST_F(TreeDropOtherProgramRoad, aFileDraggedFromAnotherProgramOntoTheTreesOtherResultsFolderIsRefusedWithTheReason)
{
    USERROAD_NEEDS_X_SERVER("a drag between two programs goes through the X server");
    prepareFiles();
    veltro::TreeListCtrl* tree = treeObserver() ? treeObserver()->getTreeCtrl() : nullptr;
    ASSERT_NE(tree, nullptr);
    // The OTHRS row below KITEN, where the user sees it.
    HTREEITEM othrs = nullptr;
    std::vector<HTREEITEM> open{tree->GetRootItem()};
    while (!open.empty() && !othrs) {
        HTREEITEM item = open.back();
        open.pop_back();
        for (; item; item = tree->GetNextSiblingItem(item)) {
            if (std::string(static_cast<const char*>(tree->GetItemText(item))) == "OTHRS" &&
                std::string(static_cast<const char*>(tree->GetItemText(tree->GetParentItem(item)))) == "KITEN")
                othrs = item;
            if (HTREEITEM child = tree->GetChildItem(item))
                open.push_back(child);
        }
    }
    ASSERT_NE(othrs, nullptr) << "the tree shows KITEN's OTHRS";
    QPoint onRow;
    QWidget* rows = nullptr;
    ASSERT_TRUE(handroad::treeRowOnScreen(tree, othrs, onRow, rows));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    answer(QStringLiteral("「OTHRS」にはファイルを登録できません。"), QStringLiteral("OK"), "tree-drop-refused");
    {
        userroad::OtherProgramDrag drag(screen.bottomRight() - QPoint(80, 80), {file});
        ASSERT_TRUE(drag.available()) << "the other program shows its window";
        ASSERT_TRUE(drag.begin()) << "its drag begins";
        DragMovesSeen seen;
        rows->installEventFilter(&seen);
        drag.moveTo(onRow);
        EXPECT_TRUE(UserHands::waitUntil([&] { return seen.moves > 0; }, 10000)) << "the drag reached the tree";
        screenshot("tree-drag-from-file-manager");
        drag.release();
        rows->removeEventFilter(&seen);
        // The files are read from the other program after the drop: it stays until the drop is done.
        UserHands::waitUntil([&] { return hands.done(); }, 10000);
    }
    settle();
    EXPECT_EQ(registeredFiles(), 0u);
    expectFinished(hands);
}

}  // namespace wizardroad
