// The wizard sheet's split of a header text and the text controls' line breaks: the two
// characters backslash and n break a line, a real line feed does not.

#include <gtest/gtest.h>

#include <string>

#include "addins/survwizard/surveyoptionsheet.h"
#include "addins/survwizard/wizardcontrols.h"

namespace {

TEST(WizardSheetHeader, theTwoCharactersBackslashAndNSplitATextIntoTwoLines)
{
    CSurveyOptionSheet sheet(0, nullptr, 0, nullptr, nullptr, nullptr);
    struct Case {
        std::string text;
        int lines;
        std::string first;
        std::string second;
    };
    const Case cases[] = {
        {"", 0, "", ""},
        {"測量区域の登録", 1, "測量区域の登録", ""},
        {"測量区域\\nの登録", 2, "測量区域", "の登録"},
        {"一行目\n二行目", 1, "一行目\n二行目", ""},
        {"a\\nb\\nc", 2, "a", "b\\nc"},
    };
    for (const Case& c : cases) {
        std::string first = "old";
        std::string second = "old";
        EXPECT_EQ(sheet.splitHeaderText(c.text, first, second), c.lines) << c.text;
        EXPECT_EQ(first, c.first) << c.text;
        EXPECT_EQ(second, c.second) << c.text;
    }
    EXPECT_EQ(sheet.GetPageCount(), 9) << "the nine pages, welcome to finish";
    EXPECT_EQ(sheet.getActiveGrid(), nullptr) << "no page on show";
}

TEST(WizardSheetHeader, masterTextsBreakTheirLinesAtBackslashN)
{
    EXPECT_EQ(SurveyOp01::withLineBreaks("一\\n二\\n"), "一\n二\n");
    EXPECT_EQ(SurveyOp01::withLineBreaks("a\\b\\"), "a\\b\\");
}

}  // namespace
