// The kinds' shared date test: real calendar dates only, the earliest year the kind's.

#include <string>

#include "rules/rules_survey_100/kinddatachecker.h"
#include "rules/rules_survey_100/rule.h"
#include "surveyfixture.h"

namespace {

// The least a kind needs to be instantiated. The map getters share one empty map and checkObject
// is a stub, since the date test depends on nothing but firstYear.
class DateKind : public rules_survey_100::KindDataChecker {
public:
    explicit DateKind(int first) : KindDataChecker(rules_survey_100::Rule::getInstance()), m_first(first) {}

    KeyMap& getSerialMap(unsigned) override { return m_map; }
    KeyMap& getFileMap(unsigned) override { return m_map; }
    KeyMap& getFileNameMap(unsigned) override { return m_map; }
    bool checkObject(brisco::IPelna*) override { return false; }
    void clearMaps() override {}
    // A negative value falls back to the base's first year; 0 is a true override that admits year
    // 0.
    int firstYear() const override { return m_first < 0 ? KindDataChecker::firstYear() : m_first; }

    using KindDataChecker::CheckDateTime;

private:
    KeyMap m_map;
    int m_first;
};

using KindDateTest = surveytest::SurveyFixture;

TEST_F(KindDateTest, aDateIsRealFromTheKindsFirstYearOnInEitherForm)
{
    struct Case {
        const char* date;
        int firstYear;  // -1: the survey base's
        bool real;
    };
    // 1900 is divisible by 100 but not by 400, so it has no 29 February, while 2000 has one. The
    // base accepts 0100-01-01 and refuses 0099-12-31; a first year of 0 accepts that date, and
    // also 0000-02-29, because year 0 counts as a leap year.
    for (const Case& c : {Case{"2004-02-29", -1, true}, Case{"20040229", -1, true}, Case{"2003-02-29", -1, false},
                          Case{"1900-02-29", -1, false}, Case{"2000-02-29", -1, true}, Case{"2004-04-31", -1, false},
                          Case{"2004-13-01", -1, false}, Case{"2004-00-10", -1, false}, Case{"0100-01-01", -1, true},
                          Case{"0099-12-31", -1, false}, Case{"0099-12-31", 0, true}, Case{"0000-02-29", 0, true},
                          Case{"10000101", 0, true}, Case{"2004-12-32", 0, false}}) {
        DateKind kind(c.firstYear);
        std::string message = "unchanged";
        EXPECT_EQ(kind.CheckDateTime(c.date, message), c.real) << c.date << " from " << c.firstYear;
        EXPECT_EQ(message, c.real ? "実際に存在する日付です。" : "実際に存在する日付ではありません。") << c.date;
    }
    // An empty date passes without any verdict, so the message keeps its start value.
    DateKind kind(-1);
    std::string message = "unchanged";
    EXPECT_TRUE(kind.CheckDateTime("", message));
    EXPECT_EQ(message, "unchanged");
}

}  // namespace
