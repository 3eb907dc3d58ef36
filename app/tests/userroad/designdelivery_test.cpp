// A design delivery as a consultant makes it by hand: a new project of INDEX 3.00, REPORT 3.00,
// DRAWING 3.00 and PHOTO 3.10 ticked with the mouse; the report, its original file, two drawings,
// a photo and a reference drawing registered by the Edit menu, each row showing what it is and
// the reference drawing its delivery name at once; a file of an extension the folder does not
// take refused by name in the log tab; the original related to the report and the reference
// drawing to the photo by 編集 > 関連付け; the index typed, its main kind of work picked from its
// list and its coded items showing the published examples; the report's values typed from one
// to the next by Tab, the drawings' numbers typed along the file list by Tab and renumbered with
// the numbers in view; the check without error, the image with PelnaLog.CSV there once its
// progress says it is done and every management file valid against its DTD; an undo leaving the
// tree's information column as it was.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QScrollBar>
#include <QApplication>
#include <QString>
#include <QTableWidget>
#include <QToolBar>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/tests/testids.h"
#include "deliveryfiles.h"
#include "programfixture.h"
#include "userhands.h"
#include "userroadfixture.h"
#include "xserver.h"

namespace designroad {

namespace fs = std::filesystem;
using namespace apptest;
using userroad::DeliveryByHand;
using userroad::UserHands;
using userroad::screenshot;

class DesignDeliveryByHand : public DeliveryByHand {
protected:
    static constexpr unsigned ORIGINAL_FOLDER = 2004;
    static constexpr unsigned ORIGINAL_FILE = 2005;
    static constexpr unsigned PHOTO_FOLDER = 4000;
    static constexpr unsigned PIC_FOLDER = 4003;
    static constexpr unsigned PHOTO_FILE = 4004;
    static constexpr unsigned DRA_FOLDER = 4005;
    static constexpr unsigned REFERENCE_DRAWING = 4006;
    static inline const char* const PHOTO_310 = "DEF_2010_9";

    // Each row of the tree as "name|information", indented by its depth.
    std::vector<std::string> informationRows()
    {
        std::vector<std::string> texts;
        veltro::TreeListCtrl* tree = treeObserver()->getTreeCtrl();
        const std::function<void(HTREEITEM, const std::string&)> walk = [&](HTREEITEM item, const std::string& indent) {
            for (; item; item = tree->GetNextSiblingItem(item)) {
                texts.push_back(indent + tree->GetItemText(item, 0).GetString() + "|" + tree->GetItemText(item, 1).GetString());
                walk(tree->GetChildItem(item), indent + "  ");
            }
        };
        walk(tree->GetRootItem(), "");
        return texts;
    }

    static bool holds(const std::vector<std::string>& rows, const std::string& row)
    {
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    }

    // The rows of the result bar's log tab, each with its cells.
    std::vector<std::string> logRows()
    {
        CListView* log = resultTab(3);
        if (!log)
            return {"no log list"};
        std::vector<std::string> rows;
        for (int row = 0; row < log->GetListCtrl().GetItemCount(); ++row) {
            std::string texts;
            for (int column = 0; column < 4; ++column)
                texts += std::string(log->GetListCtrl().GetItemText(row, column).GetString()) + "|";
            rows.push_back(texts);
        }
        return rows;
    }

    // The grid's text in the row of that element and the column of that title.
    static QString cellOf(QTableWidget* grid, const QString& element, const QString& title)
    {
        const int row = rowNamed(grid, element);
        for (int column = 0; row >= 0 && column < grid->columnCount(); ++column) {
            if (grid->horizontalHeaderItem(column) && grid->horizontalHeaderItem(column)->text() == title)
                return grid->item(row, column) ? grid->item(row, column)->text() : QString();
        }
        return QStringLiteral("(no cell)");
    }

    // The shown file list of the folder, whose first title is the files' names.
    QTableWidget* fileList()
    {
        for (QTableWidget* grid : mainWidget->findChildren<QTableWidget*>()) {
            if (grid->isVisible() && grid->horizontalHeaderItem(0) &&
                grid->horizontalHeaderItem(0)->text() == QStringLiteral("元ファイル名"))
                return grid;
        }
        return nullptr;
    }

    static int columnTitled(QTableWidget* grid, const QString& title)
    {
        for (int column = 0; column < grid->columnCount(); ++column) {
            if (grid->horizontalHeaderItem(column) && grid->horizontalHeaderItem(column)->text() == title)
                return column;
        }
        return -1;
    }

    // Values typed into a row of the file list as a user types them along it: the first cell
    // clicked, each later one reached by Tab, one cell a key, and Enter after the last.
    static void typeAlong(QTableWidget* list, int row, const std::vector<std::pair<QString, QString>>& values)
    {
        ASSERT_FALSE(values.empty());
        int at = columnTitled(list, values.front().first);
        ASSERT_GE(at, 0) << values.front().first.toStdString();
        const QModelIndex first = list->model()->index(row, at);
        list->scrollTo(first);
        settle();
        UserHands::click(list->viewport(), list->visualRect(first).center());
        settle();
        for (const auto& [title, value] : values) {
            const int wanted = columnTitled(list, title);
            ASSERT_GE(wanted, at) << title.toStdString();
            for (; at < wanted; ++at) {
                UserHands::key(Qt::Key_Tab);
                settle();
                ASSERT_EQ(list->currentColumn(), at + 1) << "Tab goes to the next cell, " << title.toStdString();
                ASSERT_EQ(list->currentRow(), row);
            }
            UserHands::type(value);
        }
        UserHands::key(Qt::Key_Return);
        settle();
    }

    // The toolbar button of that name clicked where a shown bar of the file list has it enabled.
    void clickListButton(const QString& name)
    {
        for (QToolBar* bar : mainWidget->findChildren<QToolBar*>()) {
            for (QAction* action : bar->actions()) {
                if (!bar->isVisible() || !action->text().contains(name))
                    continue;
                UserHands::waitUntil([action] { return action->isEnabled(); }, 5000);
                ASSERT_TRUE(action->isEnabled()) << name.toStdString();
                UserHands::click(bar->widgetForAction(action));
                settle();
                return;
            }
        }
        FAIL() << "no shown button " << name.toStdString();
    }

    // A sketch beside the photos that shows where one was taken.
    static fs::path writeSketch(const fs::path& folder)
    {
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(Qt::white);
        fs::create_directories(folder);
        const fs::path sketch = folder / "撮影位置図.jpg";
        EXPECT_TRUE(picture.save(QString::fromStdString(sketch.string()), "JPG"));
        return sketch;
    }
};

TEST_F(DesignDeliveryByHand, aDesignDeliveryIsRegisteredRelatedTypedCheckedAndWrittenByKeyboardAndMouse)
{
    USERROAD_NEEDS_X_SERVER("the menus open by their Alt keys, and take the keyboard, only in a window that has the focus");
    ASSERT_NO_FATAL_FAILURE(newProjectByMouse(
        {{INDEX_FOLDER, GUIDELINE_300}, {REPORT_FOLDER, GUIDELINE_300}, {DRAWING_FOLDER, GUIDELINE_300}, {PHOTO_FOLDER, PHOTO_310}},
        "design"));
    ASSERT_NE(first(PIC_FOLDER), nullptr) << "the project has its PHOTO folders";
    screenshot("design-04-new-project");
    EXPECT_TRUE(holds(informationRows(), "  REPORT|報告書フォルダ")) << ::testing::PrintToString(informationRows());

    // The consultant's files by 編集 > ファイル登録, and one the REPORT folder does not take.
    const fs::path source = home / "source";
    ASSERT_NO_FATAL_FAILURE(registerByHand(REPORT_FOLDER, writeDeliverablePdf(source / "報告書.pdf")));
    fs::create_directories(source / "org");
    std::ofstream(source / "org" / "報告書.doc") << "the report as the word processor keeps it";
    ASSERT_NO_FATAL_FAILURE(registerByHand(ORIGINAL_FOLDER, source / "org" / "報告書.doc"));
    ASSERT_NO_FATAL_FAILURE(registerByHand(DRAWING_FOLDER, writeDrawingNamed(source / "plan", "平面図.P21", "site.tif")));
    ASSERT_NO_FATAL_FAILURE(registerByHand(DRAWING_FOLDER, writeDrawingNamed(source / "profile", "縦断図.P21", "line.tif")));
    ASSERT_NO_FATAL_FAILURE(registerByHand(PIC_FOLDER, writePhoto(source / "pic")));
    ASSERT_NO_FATAL_FAILURE(registerByHand(DRA_FOLDER, writeSketch(source / "sketch")));
    const fs::path memo = source / "メモ.txt";
    std::ofstream(memo) << "a note";
    ASSERT_NO_FATAL_FAILURE(registerByHand(REPORT_FOLDER, memo));
    screenshot("design-05-registered");
    ASSERT_EQ(all(DRAWING_FILE).size(), 2u);
    ASSERT_NE(first(REFERENCE_DRAWING), nullptr);
    // Each registered file's row says what it is, as the new project's rows do.
    const std::vector<std::string> registered = informationRows();
    for (const char* row : {"    報告書.pdf|報告書ファイル", "      報告書.doc|報告書オリジナルファイル",
                            "    平面図.P21|図面ファイル", "      現場写真.jpg|写真ファイル",
                            "      撮影位置図.jpg|参考図ファイル"})
        EXPECT_TRUE(holds(registered, row)) << row << " in " << ::testing::PrintToString(registered);
    // The reference drawing has its delivery name as the photo has its own.
    EXPECT_EQ(recordOf(first(PHOTO_FILE)).getData("写真ファイル名"), "P0000001.JPG");
    EXPECT_EQ(recordOf(first(REFERENCE_DRAWING)).getData("参考図ファイル名"), "D0000001.JPG");
    // The refusal names the file and what the folder takes.
    const std::vector<std::string> log = logRows();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const std::string& row) {
        return row.find(memo.string()) != std::string::npos && row.find("このフォルダに登録できる拡張子: PDF") != std::string::npos;
    })) << ::testing::PrintToString(log);
    EXPECT_EQ(all(REPORT_FILE).size(), 1u) << "the note stays out";

    // The original to its report and the reference drawing to its photo, by the relate dialog.
    ASSERT_NO_FATAL_FAILURE(relateByHand(first(REPORT_FILE), "design-report"));
    EXPECT_FALSE(recordOf(first(ORIGINAL_FILE)).getData("報告書オリジナルファイル名").empty())
        << "the original related to its report has its delivery name";
    ASSERT_NO_FATAL_FAILURE(relateByHand(first(PHOTO_FILE), "design-photo"));
    EXPECT_EQ(recordOf(first(REFERENCE_DRAWING)).getData("参考図ファイル名"), "D0000001.JPG") << "the relation keeps it";

    // The index: the coded items show their published examples, the main kind of work comes from
    // its list, the rest is typed.
    clickInTree(first(INDEX_FOLDER));
    menu(Qt::Key_V, Qt::Key_X);
    QTableWidget* index = inputGrid(QStringLiteral("主な業務の内容"));
    ASSERT_NE(index, nullptr);
    for (const auto& [element, example] : std::vector<std::pair<QString, QString>>{
             {QStringLiteral("住所コード"), QStringLiteral("12204")},
             {QStringLiteral("発注者機関コード"), QStringLiteral("02107999")},
             {QStringLiteral("主な業務の内容"), QStringLiteral("1")},
             {QStringLiteral("業務分野コード"), QStringLiteral("0112030")}})
        EXPECT_EQ(cellOf(index, element, QStringLiteral("記入例")), example) << element.toStdString();
    const QString work = pickFromList(index, QStringLiteral("主な業務の内容"), Opens::byF4, QStringLiteral("3"),
                                      "design-06-work-list");
    EXPECT_EQ(work, QStringLiteral("3"));
    EXPECT_EQ(recordOf(first(INDEX_FOLDER)).getData("主な業務の内容"), "3");
    std::vector<std::pair<QString, QString>> single;
    std::vector<std::pair<QString, QString>> repeated;
    for (const auto& [element, value] : indexValues(false)) {
        if (element == "主な業務の内容")
            continue;
        (recordOf(first(INDEX_FOLDER)).isRepeatData(element) ? repeated : single)
            .emplace_back(QString::fromStdString(element), QString::fromStdString(value));
    }
    ASSERT_NO_FATAL_FAILURE(typeRows(single));
    for (const auto& [name, value] : repeated)
        typeRepeated(name, value, nullptr);
    screenshot("design-07-index-typed");

    // The report: a value typed, Tab to the next element's value, the next one typed.
    clickInTree(first(REPORT_FILE));
    menu(Qt::Key_V, Qt::Key_X);
    QTableWidget* report = inputGrid(QStringLiteral("報告書名"));
    ASSERT_NE(report, nullptr);
    const int titleRow = rowNamed(report, QStringLiteral("報告書名"));
    ASSERT_GE(titleRow, 0);
    UserHands::click(report->viewport(), report->visualRect(report->model()->index(titleRow, 1)).center());
    UserHands::type(QStringLiteral("第1編 設計報告書"));
    UserHands::key(Qt::Key_Tab);
    settle();
    EXPECT_EQ(report->currentRow(), rowNamed(report, QStringLiteral("報告書副題"))) << "Tab goes to the next value";
    EXPECT_EQ(report->currentColumn(), 1);
    UserHands::type(QStringLiteral("設計計算編"));
    UserHands::key(Qt::Key_Return);
    settle();
    screenshot("design-08-report-tabbed");
    EXPECT_EQ(recordOf(first(REPORT_FILE)).getData("報告書名"), "第1編 設計報告書");
    EXPECT_EQ(recordOf(first(REPORT_FILE)).getData("報告書副題"), "設計計算編");
    ASSERT_NO_FATAL_FAILURE(typeRows({{QStringLiteral("報告書ファイル作成ソフトウェア名"), QStringLiteral("PDF作成ソフト")}}));
    ASSERT_NO_FATAL_FAILURE(typeValues(first(ORIGINAL_FILE),
                                       {{QStringLiteral("報告書オリジナルファイル作成ソフトウェア名"), QStringLiteral("ワープロソフト")}},
                                       "design-08-original-typed"));

    // The drawings' values typed along the file list, Tab from one cell to the next; the work type
    // of DRAWING.XML, a repeated element, in its element dialog.
    clickInTree(first(DRAWING_XML));
    menu(Qt::Key_V, Qt::Key_X);
    typeRepeated(QStringLiteral("対象工種-数値"), QStringLiteral("001"), "design-09-drawing-works");
    EXPECT_EQ(recordOf(first(DRAWING_XML)).getData("対象工種-数値"), "001");
    menu(Qt::Key_W, Qt::Key_L);
    const std::vector<brisco::IPelna*> drawings = all(DRAWING_FILE);
    clickInTree(first(DRAWING_FOLDER));
    menu(Qt::Key_V, Qt::Key_W);
    QTableWidget* list = fileList();
    ASSERT_NE(list, nullptr) << "the drawing folder's file list";
    ASSERT_EQ(list->rowCount(), 2);
    const int numberColumn = columnTitled(list, QStringLiteral("図面番号"));
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        ASSERT_NO_FATAL_FAILURE(typeAlong(list, row,
                                          {{QStringLiteral("ライフサイクル"), QStringLiteral("D")},
                                           {QStringLiteral("整理番号"), QStringLiteral("0")},
                                           {QStringLiteral("図面種類"), QStringLiteral("PL")},
                                           {QStringLiteral("改訂履歴"), QStringLiteral("Z")},
                                           {QStringLiteral("図面名"), row == 0 ? QStringLiteral("平面図") : QStringLiteral("縦断図")},
                                           {QStringLiteral("図面ファイル作成ソフトウェア名"), QStringLiteral("○○CAD")},
                                           {QStringLiteral("図面番号"), row == 0 ? QStringLiteral("2") : QStringLiteral("1")},
                                           {QStringLiteral("対象工種-数値"), QStringLiteral("001")},
                                           {QStringLiteral("測地系"), QStringLiteral("01")}}));
    }
    screenshot("design-10-drawings-typed");
    for (const auto& [element, values] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"ライフサイクル", {"D", "D"}}, {"図面種類", {"PL", "PL"}}, {"図面名", {"平面図", "縦断図"}},
             {"図面番号", {"2", "1"}}, {"対象工種-数値", {"001", "001"}}, {"測地系", {"01", "01"}}})
        EXPECT_EQ((std::vector<std::string>{recordOf(drawings[0]).getData(element), recordOf(drawings[1]).getData(element)}),
                  values)
            << element;
    // The list is shown from its first column again, as the user scrolls back to look at it.
    list->horizontalScrollBar()->setValue(0);
    settle();
    clickListButton(QStringLiteral("リナンバー"));
    screenshot("design-11-renumbered");
    EXPECT_EQ(recordOf(drawings[0]).getData("図面番号"), "1");
    EXPECT_EQ(recordOf(drawings[1]).getData("図面番号"), "2");
    EXPECT_EQ(list->item(0, numberColumn)->text(), QStringLiteral("1"));
    EXPECT_EQ(list->item(1, numberColumn)->text(), QStringLiteral("2"));
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualRect(list->model()->index(0, numberColumn))))
        << "the renumbered column is in view";
    menu(Qt::Key_W, Qt::Key_L);

    // The photo.
    ASSERT_NO_FATAL_FAILURE(typeValues(first(PHOTO_FILE),
                                       {{QStringLiteral("シリアル番号"), QStringLiteral("1")},
                                        {QStringLiteral("写真-大分類"), QStringLiteral("工事")},
                                        {QStringLiteral("写真区分"), QStringLiteral("着手前及び完成写真")},
                                        {QStringLiteral("写真タイトル"), QStringLiteral("着手前全景")},
                                        {QStringLiteral("撮影年月日"), QStringLiteral("2008-05-01")}},
                                       "design-12-photo-typed"));

    // The check, then the image: PelnaLog.CSV is there when the progress says the work is done.
    asksPdfSettings = true;
    writesLog = true;
    checkByHand(first(0), "design-14-checked");
    EXPECT_EQ(checkErrors(), std::vector<std::string>{});
    const fs::path image = userHome / "納品";
    bool logWhenDone = false;
    const QString written = writeImageByHand(image, "design-15-image-written", nullptr, true,
                                             [&] { logWhenDone = fs::is_regular_file(image / "DISK01" / "PelnaLog.CSV"); });
    EXPECT_TRUE(written.startsWith(QStringLiteral("イメージ作成が正常に終了しました。"))) << written.toStdString();
    EXPECT_TRUE(logWhenDone) << "done means every file is there";
    const fs::path medium = image / "DISK01";
    for (const char* file : {"INDEX_D.XML", "REPORT/REPORT.XML", "REPORT/REPORT01.PDF", "DRAWING/DRAWING.XML",
                             "DRAWING/D0PL001Z.P21", "DRAWING/D0PL002Z.P21", "PHOTO/PHOTO.XML", "PHOTO/PIC/P0000001.JPG",
                             "PHOTO/DRA/D0000001.JPG", "PelnaLog.CSV"})
        EXPECT_TRUE(fs::is_regular_file(medium / file)) << file;
    EXPECT_GE(validatedXmlFiles(image), 4);

    // An undo leaves every row's information as it was.
    const std::vector<std::string> before = informationRows();
    UserHands::key(Qt::Key_Z, Qt::ControlModifier);
    settle();
    EXPECT_EQ(informationRows(), before);
    screenshot("design-16-undone");
    closeAskingToSave("design-17-close-asks");
}

}  // namespace designroad
