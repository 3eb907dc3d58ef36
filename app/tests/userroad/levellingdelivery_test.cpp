// A levelling delivery as a consultant makes it by hand: a new project of SURVEY 2.00 and SUIJUN
// 2.00 ticked with the mouse, no index file; the location, the levelling subdivision and a DATA
// result registered by the Edit menu, the result's file through the file dialog and its name picked
// from the grid's list; the image written; another project opened and closed; the medium read back
// from its survey file chosen through the read dialog's own filter, the guidelines it offers taken
// as they are, into a project of exactly those; quitting and closing that project ask to save it.

#include <gtest/gtest.h>

#include <QString>
#include <QTableWidget>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "programfixture.h"
#include "userhands.h"
#include "userroadfixture.h"
#include "xserver.h"

namespace levelroad {

namespace fs = std::filesystem;
using namespace apptest;
using userroad::DeliveryByHand;
using userroad::UserHands;
using userroad::screenshot;

class LevellingDeliveryByHand : public DeliveryByHand {
protected:
    static constexpr unsigned SURVEY_FOLDER = 6000;
    static constexpr unsigned AREA = 6003;
    static constexpr unsigned LEVEL_FOLDER = 6019;
    static constexpr unsigned LEVEL_SUBDIVISION = 6022;
    static constexpr unsigned LEVEL_DATA_SUBFOLDER = 6028;
    static constexpr unsigned LEVEL_DATA_ENTRY = 6029;
    static constexpr unsigned LEVEL_DATA_FILE = 6030;
    static inline const char* const SURVEY_200 = "DEF_2004_6";
};

TEST_F(LevellingDeliveryByHand, aLevellingDeliveryIsWrittenAndReadBackFromItsSurveyFileIntoAProjectOfItsOwnGuidelines)
{
    USERROAD_NEEDS_X_SERVER("the menus open by their Alt keys, and take the keyboard, only in a window that has the focus");
    screenshot("level-01-started");
    ASSERT_NO_FATAL_FAILURE(newProjectByMouse({SURVEY_FOLDER, LEVEL_FOLDER}, SURVEY_200, "level"));
    ASSERT_NE(first(LEVEL_FOLDER), nullptr) << "the project has its SUIJUN folder";
    EXPECT_EQ(first(INDEX_FOLDER), nullptr);

    // The location, the subdivision and its DATA result by the Edit menu, the file by the file dialog.
    ASSERT_NO_FATAL_FAILURE(registerRecordByHand(first(SURVEY_FOLDER), QStringLiteral("場所情報の登録")));
    ASSERT_NE(first(AREA), nullptr);
    ASSERT_NO_FATAL_FAILURE(typeValues(first(AREA), {{QStringLiteral("測量区域名"), QStringLiteral("本町地区")}},
                                       "level-05-area-typed"));
    ASSERT_NO_FATAL_FAILURE(registerRecordByHand(first(LEVEL_FOLDER), QStringLiteral("水準測量細区分の登録"),
                                                 "level-06-edit-menu"));
    ASSERT_NE(first(LEVEL_SUBDIVISION), nullptr) << "the Edit menu made the subdivision";
    ASSERT_NO_FATAL_FAILURE(registerRecordByHand(first(LEVEL_DATA_SUBFOLDER), QStringLiteral("成果の登録")));
    ASSERT_NE(first(LEVEL_DATA_ENTRY), nullptr) << "the Edit menu made the DATA result";
    const fs::path result = writeDeliverablePdf(home / "source" / "成果表.pdf");
    ASSERT_NO_FATAL_FAILURE(registerByHand(LEVEL_DATA_ENTRY, result));
    ASSERT_NE(first(LEVEL_DATA_FILE), nullptr) << "the file is registered into the DATA result";
    // The result's name picked from its list by a double click.
    clickInTree(first(LEVEL_DATA_ENTRY));
    menu(Qt::Key_V, Qt::Key_X);
    QTableWidget* grid = inputGrid(QStringLiteral("測量成果名称"));
    ASSERT_NE(grid, nullptr) << "the DATA result's input view";
    const QString name = pickFromList(grid, QStringLiteral("測量成果名称"), Opens::byDoubleClick, QString(),
                                      "level-07-result-names");
    ASSERT_FALSE(name.isEmpty());
    const std::string resultName = recordOf(first(LEVEL_DATA_ENTRY)).getData("測量成果名称");
    EXPECT_NE(resultName, "新規成果") << name.toStdString();
    screenshot("level-08-result-named");

    // The image, then the project closed: it was never saved, so closing asks.
    const fs::path image = userHome / "納品";
    const QString written = writeImageByHand(image, "level-09-image-written");
    EXPECT_TRUE(written.startsWith(QStringLiteral("イメージ作成が正常に終了しました。"))) << written.toStdString();
    const fs::path medium = image / "DISK01";
    for (const char* file : {"SURVEY/SURVEY.XML", "SURVEY/SUIJUN/SUIJUN.XML"})
        EXPECT_TRUE(fs::is_regular_file(medium / file)) << file;
    EXPECT_GE(validatedXmlFiles(image), 2);
    closeAskingToSave("level-10-close-asks");

    // Another project, then the medium read back from its survey file.
    ASSERT_NO_FATAL_FAILURE(anotherProjectOpenedAndClosed("level"));
    chooseMediumFile(medium / "SURVEY" / "SURVEY.XML", QStringLiteral("測量管理ファイル(SURVEY.XML)"),
                     "level-11-medium-chosen");
    hands.inModal(QStringLiteral("読込フォルダの選択"), [&](QWidget* dialog) {
        screenshot("level-12-medium-files");
        clickButton(dialog, QStringLiteral("OK"));
    });
    acceptOfferedGuidelines({{SURVEY_FOLDER, SURVEY_200}, {LEVEL_FOLDER, SURVEY_200}}, "level-13-medium-guidelines");
    std::vector<std::string> said;
    readSaysVersions(2, said, "level-14-read-said-");
    readByMenu();
    ASSERT_EQ(said.size(), 2u);
    EXPECT_NE(said[0].find("測量 : SURVEY 2.00"), std::string::npos) << said[0];
    EXPECT_NE(said[1].find("水準測量 : 水準測量 2.00"), std::string::npos) << said[1];
    ASSERT_NE(first(LEVEL_DATA_FILE), nullptr) << "the medium is read into a project";
    EXPECT_EQ(recordOf(first(LEVEL_DATA_ENTRY)).getData("測量成果名称"), resultName);
    EXPECT_EQ(recordOf(first(AREA)).getData("測量区域名"), "本町地区");
    EXPECT_EQ(first(INDEX_FOLDER), nullptr) << "no folder of the project before";
    EXPECT_EQ(first(OTHER_PHOTO_FOLDER), nullptr) << "no folder of the project before";
    screenshot("level-15-read-back");

    // Quitting asks to save the project read in; Cancel keeps the program and the project.
    askedToSave(Qt::Key_X, QStringLiteral("キャンセル"), "level-16-quit-asks");
    EXPECT_NE(treeObserver(), nullptr) << "Cancel keeps the project open";
    EXPECT_TRUE(mainWidget->isVisible());
    closeAskingToSave("level-17-close-asks");
}

}  // namespace levelroad
