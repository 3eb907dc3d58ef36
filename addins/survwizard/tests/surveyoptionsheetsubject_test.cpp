// The wizard model's own state, which needs no project: the header texts with their shortening,
// the forward and backward searches over the class flags, the backups Back restores, the
// information records made by the wizard, and the user-message flags.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addins/survwizard/surveyoptionsheetsubject.h"
#include "core/masters/masterdata.h"
#include "platform/text/cp932.h"

namespace {

using SurveyOp01::SurveyOptionSheetSubject;

// Drives the wizard model directly, with no sheet or pages around it, and checks both what its
// calls answer and the state they leave behind. The class tests fill the model through withClasses
// and then move a current index, which is -1 while nothing is current, over flags where any
// non-zero value counts as chosen. State carries over from call to call within a test, so the
// order of the calls is part of what is tested.
constexpr unsigned WIZARD_PRODUCT = 1009;

// A model whose class list holds `count` classes with the flags given.
void withClasses(SurveyOptionSheetSubject& model, const std::vector<int>& flags)
{
    // The list must be set before the flags, since setKubunCheck changes nothing for an index
    // outside the list. The classes stay default-made because these tests use just their number.
    std::vector<brisco::MasterData> classes(flags.size());
    ASSERT_EQ(model.setKubunMasterList(classes), static_cast<int>(flags.size()));
    for (std::size_t i = 0; i < flags.size(); ++i)
        model.setKubunCheck(static_cast<int>(i), flags[i]);
}

TEST(WizardHeaderText, namesFillTheFormatAndAShortFirstLineStaysWhole)
{
    SurveyOptionSheetSubject model(WIZARD_PRODUCT);
    EXPECT_EQ(model.GetHeaderString("%s の測量区分", "第一区域", "", ""), "第一区域 の測量区分");
    EXPECT_EQ(model.GetHeaderString("%s の %s", "北", "地形測量", ""), "北 の 地形測量");
    EXPECT_EQ(model.GetHeaderString("%s/%s/%s", "a", "b", "c"), "a/b/c");
    // A format of the master is data: a conversion other than %s is text, "%%" one "%".
    EXPECT_EQ(model.GetHeaderString("%d%% %s %n", "x", "", ""), "%d% x %n");
}

TEST(WizardHeaderText, aLongFirstLineShortensTheFirstNameAtWholeCharacters)
{
    SurveyOptionSheetSubject model(WIZARD_PRODUCT);
    // 20 bytes of area name, 60 bytes of text: 80 bytes; the name keeps 20 + 73 - 80 = 13 bytes.
    const std::string area(20, 'A');
    const std::string format = "%s" + std::string(60, 'x');
    const std::string shown = model.GetHeaderString(format, area, "", "");
    // The dots come on top of the shortened name: 13 + 3 + 60 = 76 bytes, so the finished line may
    // exceed the limit of 73.
    EXPECT_EQ(shown, std::string(13, 'A') + "..." + std::string(60, 'x'));
    // Double-byte characters are never cut: a 20-byte full-width name cut to 20 + 73 - 82 = 11
    // bytes keeps 5 characters (10 bytes), not half of a sixth.
    const std::string wide = "測量区域測量区域測量";
    // The limit counts CP932 bytes, two for each of these ten characters. The string's own size()
    // would differ, as UTF-8 takes three bytes for each.
    ASSERT_EQ(cp932::byteLength(wide), 20u);
    const std::string cut = model.GetHeaderString("%s" + std::string(62, 'x'), wide, "", "");
    EXPECT_EQ(cut.substr(0, cut.find("...")), "測量区域測");
    // Only the first line counts towards the limit.
    const std::string twoLines = "%s\\n" + std::string(100, 'y');
    // The first line is the 20-byte name alone, well below 73, so the 100 bytes after the break
    // shorten nothing. The break stays in the answer as the two characters backslash and n.
    EXPECT_EQ(model.GetHeaderString(twoLines, area, "", ""), area + "\\n" + std::string(100, 'y'));
}

TEST(WizardLoops, searchesTreatChosenAndRegisteredAlike)
{
    SurveyOptionSheetSubject model(WIZARD_PRODUCT);
    withClasses(model, {0, 2, 1});
    EXPECT_TRUE(model.seachNextKubunIndex(-1));
    EXPECT_EQ(model.getCurrentKubun(), 1);
    EXPECT_TRUE(model.seachNextKubunIndex(1));
    EXPECT_EQ(model.getCurrentKubun(), 2);
    // The argument that just led to index 2 now finds nothing, so the result depends on the
    // current index and not on the argument alone. A failed search leaves the index where it was.
    EXPECT_FALSE(model.seachNextKubunIndex(1));
    EXPECT_EQ(model.getCurrentKubun(), 2);
    EXPECT_TRUE(model.seachBackKubunIndex());
    EXPECT_EQ(model.getCurrentKubun(), 1);
    EXPECT_FALSE(model.seachBackKubunIndex()) << "nothing chosen before index 1";
    EXPECT_EQ(model.getCurrentKubun(), 1);

    // A new model, because the one above already has a current index and this case has to start
    // from -1.
    SurveyOptionSheetSubject first(WIZARD_PRODUCT);
    withClasses(first, {1, 0, 0});
    EXPECT_TRUE(first.seachBackKubunIndex()) << "from none, the last chosen";
    EXPECT_EQ(first.getCurrentKubun(), 0);
    EXPECT_FALSE(first.seachBackKubunIndex()) << "at 0 there is nothing before";
}

TEST(WizardLoops, flagsOutOfRangeAnswerZeroAndChangeNothing)
{
    SurveyOptionSheetSubject model(WIZARD_PRODUCT);
    withClasses(model, {0, 0});
    EXPECT_EQ(model.setKubunCheck(5, 1), 0);
    EXPECT_EQ(model.getKubunCheck(5), 0);
    // An answer of 0 can mean an index out of range or an old flag of 0. The next call, answering
    // 1, is what shows that this one stored its flag.
    EXPECT_EQ(model.setKubunCheck(1, 1), 0);
    EXPECT_EQ(model.setKubunCheck(1, 0), 1) << "the old flag is answered";
    std::vector<int> flags;
    EXPECT_EQ(model.getKubunFlagList(flags), 2);
    EXPECT_EQ(flags, (std::vector<int>{0, 0}));
}

TEST(WizardLoops, backupSetRestoresTheListAndMakesTheLastChosenCurrent)
{
    SurveyOptionSheetSubject model(WIZARD_PRODUCT);
    model.backupSetKubun();
    EXPECT_EQ(model.getCurrentKubun(), -1) << "no backup: nothing changes";
    withClasses(model, {1, 0, 1});
    model.backupPushKubun();
    model.setKubunCheck(0, 0);
    model.setKubunCheck(2, 0);
    model.backupSetKubun();
    std::vector<int> flags;
    model.getKubunFlagList(flags);
    EXPECT_EQ(flags, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(model.getCurrentKubun(), 2);
    // Popping drops the saved flags without restoring them, so the backupSetKubun below finds no
    // backup and the flag cleared at index 2 stays 0.
    model.backupPopKubun();
    model.setKubunCheck(2, 0);
    model.backupSetKubun();
    model.getKubunFlagList(flags);
    EXPECT_EQ(flags, (std::vector<int>{1, 0, 0})) << "the backup was dropped";
}

TEST(WizardLoops, resetInfoRemovesOnlyTheRecordsTheWizardMade)
{
    SurveyOptionSheetSubject model(WIZARD_PRODUCT);
    EXPECT_EQ(model.getInfoListFixedMax(), 0);
    model.appendInfoListVirtualFile(nullptr);
    model.appendInfoListVirtualFile(nullptr);
    EXPECT_EQ(model.getInfoListMax(), 2);
    EXPECT_EQ(model.setInfoStart(), -1);
    EXPECT_TRUE(model.seachNextInfoIndex());
    // Two records give one true answer, yet the index ends on the last record, 1. False from this
    // search therefore does not mean that the index is outside the list.
    EXPECT_FALSE(model.seachNextInfoIndex());
    EXPECT_EQ(model.getCurrentInfo(), 1);
    model.resetInfo();
    EXPECT_EQ(model.getInfoListMax(), 0);
    EXPECT_EQ(model.getCurrentInfo(), -1);
    EXPECT_FALSE(model.seachBackInfoIndex());
    // On the empty list the failed backward search still moves the index from -1 to 0, unlike the
    // class searches, which keep theirs on failure.
    EXPECT_EQ(model.getCurrentInfo(), 0);
}

TEST(WizardPages, observersOutOfRangeAndUserMessageFlags)
{
    SurveyOptionSheetSubject model(WIZARD_PRODUCT);
    EXPECT_EQ(model.GetCurrentPageIndex(), 0) << "the welcome page";
    EXPECT_EQ(model.getCurrentPagePosition(), 0);
    EXPECT_EQ(model.GetCurrentObserver(9), nullptr);
    EXPECT_EQ(model.GetCurrentObserverType(9), 0u);
    EXPECT_EQ(model.getMaxPage(), 6) << "the estimate of a model just made";
    EXPECT_FALSE(model.getUserMessageFlag(55));
    // The flag has to be set before initUserMessageFlag, as a flag never set reads false too and
    // the check after it would prove nothing.
    model.setUserMessageFlag(55, true);
    EXPECT_TRUE(model.getUserMessageFlag(55));
    model.initUserMessageFlag();
    EXPECT_FALSE(model.getUserMessageFlag(55));
    EXPECT_TRUE(model.SetJumpElement("測量区域名"));
    EXPECT_EQ(model.GetJumpElement(), "測量区域名");
}

}  // namespace
