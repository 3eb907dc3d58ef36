/*
 * Tables for the input format, the file naming format and the date check, with separate tests for
 * what their messages say. Rows pair a value, and where needed a format, with the expected answer.
 * The message is tested along with the answer, since it must change on failure and stay as it was
 * on success. The formats are tried at their edges: one character too few or too many, a star that
 * takes nothing, and a star that has to grow.
 */
#include <gtest/gtest.h>

#include <string>

#include "interfaces/verikit/verikit.h"

namespace {

// Serves both the input format table and the file name table, as the two checks take the same
// arguments.
struct FormCase
{
    const char* value;
    const char* format;
    bool passes;
};

void PrintTo(const FormCase& c, std::ostream* os)
{
    *os << "\"" << c.value << "\" against \"" << c.format << "\"";
}

class CheckInputFormCharFormats : public ::testing::TestWithParam<FormCase>
{
};

TEST_P(CheckInputFormCharFormats, matchesPlaceholdersAndLiterals)
{
    const FormCase& c = GetParam();
    std::string message = "untouched";
    EXPECT_EQ(CheckInputFormChar(c.value, c.format, message), c.passes);
    // One comparison covers both directions: a changed message on a pass and an unchanged one on a
    // refusal both fail.
    EXPECT_EQ(message == "untouched", c.passes) << message;
}

// "AxByB" needs the star to go past the first B, and "AxByBz" fails because nothing in the format
// can take the z. "REPORT01." passes as the star may stand for nothing, yet the dot before it is
// required.
INSTANTIATE_TEST_SUITE_P(Table, CheckInputFormCharFormats, ::testing::Values(
    FormCase{"PL", "$$", true},
    FormCase{"P", "$$", false},
    FormCase{"PLS", "$$", false},
    FormCase{"平面", "$$", true},  // "$" is one character of either width
    FormCase{"2004-03-31", "$$$$-$$-$$", true},
    FormCase{"20040331", "$$$$-$$-$$", false},
    FormCase{"2004/03/31", "$$$$-$$-$$", false},
    FormCase{"REPORT01.PDF", "REPORT$$.*", true},
    FormCase{"REPORT01.", "REPORT$$.*", true},
    FormCase{"REPORT1.PDF", "REPORT$$.*", false},
    FormCase{"report01.pdf", "REPORT$$.*", false},
    FormCase{"ABCX", "*X", true},
    FormCase{"X", "*X", true},
    FormCase{"XAB", "*X", false},
    FormCase{"A*B", "A*B", true},
    FormCase{"AxyzB", "A*B", true},
    FormCase{"AxByB", "A*B", true},
    FormCase{"AxByBz", "A*B", false},
    FormCase{"anything", "", true},
    FormCase{"", "$$", true}));

// The value is one character short of the two that the format asks for, and the user has to see
// which format was expected.
TEST(CheckInputFormCharMessage, showsTheFormat)
{
    std::string message;
    ASSERT_FALSE(CheckInputFormChar("1", "$$", message));
    EXPECT_NE(message.find("$$"), std::string::npos) << message;
}

class CheckFileNameFormatNames : public ::testing::TestWithParam<FormCase>
{
};

TEST_P(CheckFileNameFormatNames, acceptsOnlyDeliveryFileNamesOfTheFormat)
{
    const FormCase& c = GetParam();
    std::string message;
    EXPECT_EQ(CheckFileNameFormat(c.value, c.format, message), c.passes) << message;
    EXPECT_EQ(message.empty(), c.passes);
}

// Rows with an empty format test the forbidden characters alone, since no naming rule applies to
// them. With "REPORT$$.$$$" the length is fixed at 12 characters, so "REPORT001.PDF" and
// "REPORT01.PDFX" with 13 fail, whereas "REPORT$$.*" lets the four-letter extension through.
INSTANTIATE_TEST_SUITE_P(Table, CheckFileNameFormatNames, ::testing::Values(
    FormCase{"REPORT01.PDF", "REPORT$$.$$$", true},
    FormCase{"REPORT01.PDF", "", true},
    FormCase{"D0PL001Z.P21", "D$$$$$$$.$$$", true},
    FormCase{"REP01_01.DOC", "REP$$_$$.*", true},
    FormCase{"資料一覧.XLSX", "", true},  // a user file keeps the name it was given
    FormCase{"", "REPORT$$.$$$", true},
    // what no file name may hold
    FormCase{"REPORT01?.PDF", "", false},
    FormCase{"REP*.PDF", "", false},
    FormCase{"DIR/REP.PDF", "", false},
    FormCase{"../REP.PDF", "", false},
    FormCase{"DIR\\REP.PDF", "", false},
    FormCase{"REP:1.PDF", "", false},
    FormCase{"REP\"1.PDF", "", false},
    FormCase{"REP<1>.PDF", "", false},
    FormCase{"REP|1.PDF", "", false},
    FormCase{"REP\t1.PDF", "", false},
    FormCase{".", "", false},
    FormCase{"..", "", false},
    // the naming format, with the length it implies
    FormCase{"REPORT1.PDF", "REPORT$$.$$$", false},
    FormCase{"REPORT001.PDF", "REPORT$$.$$$", false},
    FormCase{"REPORT01.PDFX", "REPORT$$.$$$", false},
    FormCase{"DRAWING1.PDF", "REPORT$$.$$$", false},
    FormCase{"report01.pdf", "REPORT$$.$$$", false},
    FormCase{"REPORT01.TIFF", "REPORT$$.*", true}));

// The format is empty, so the refusal can come from the question mark alone, and the message has
// to show it.
TEST(CheckFileNameFormatMessage, namesTheForbiddenCharacter)
{
    std::string message;
    ASSERT_FALSE(CheckFileNameFormat("REP?.PDF", "", message));
    EXPECT_NE(message.find("?"), std::string::npos) << message;
}

// The name holds no forbidden character; it has one digit where the format wants two, so the
// naming rule is the reason to show.
TEST(CheckFileNameFormatMessage, showsTheNamingFormatWhenTheNameBreaksIt)
{
    std::string message;
    ASSERT_FALSE(CheckFileNameFormat("REPORT1.PDF", "REPORT$$.$$$", message));
    EXPECT_NE(message.find("REPORT$$.$$$"), std::string::npos) << message;
}

struct DateCase
{
    const char* value;
    bool valid;
};

void PrintTo(const DateCase& c, std::ostream* os)
{
    *os << "\"" << c.value << "\"";
}

class CheckDateTimeValues : public ::testing::TestWithParam<DateCase>
{
};

// The preset message reveals a write on success, also for the empty value, which passes without
// being parsed.
TEST_P(CheckDateTimeValues, acceptsOnlyDaysThatExistInTheGuidelineForms)
{
    std::string message = "untouched";
    EXPECT_EQ(CheckDateTime(GetParam().value, message), GetParam().valid);
    EXPECT_EQ(message == "untouched", GetParam().valid) << message;
}

// The leap year rows cover each branch of the rule: 2004 is divisible by 4, 1900 by 100 but not by
// 400, and 2000 by 400. "0099-01-01" has the right form but lies below the first accepted year,
// 100. A trailing blank makes the size 11, and full-width digits take three bytes each, so both
// fail on form.
INSTANTIATE_TEST_SUITE_P(Table, CheckDateTimeValues, ::testing::Values(
    DateCase{"", true},
    DateCase{"2004-03-31", true},
    DateCase{"20040331", true},
    DateCase{"2004-02-29", true},
    DateCase{"2000-02-29", true},
    DateCase{"2005-02-29", false},
    DateCase{"20050229", false},
    DateCase{"1900-02-29", false},
    DateCase{"2004-04-31", false},
    DateCase{"2004-13-01", false},
    DateCase{"2004-00-10", false},
    DateCase{"2004-01-00", false},
    DateCase{"2004-12-31", true},
    DateCase{"9999-12-31", true},
    DateCase{"0099-01-01", false},
    DateCase{"2004-3-31", false},
    DateCase{"2004/03/31", false},
    DateCase{"２００４-０３-３１", false},
    DateCase{"2004-03-31 ", false},
    DateCase{"H16-03-31", false},
    DateCase{"200403", false}));

// "2004/03/31" has the right size but no hyphen at index 4, so it fails on form. "2005-02-29" has
// the form and fails on the calendar, as that February has 28 days.
TEST(CheckDateTimeMessage, tellsAFormErrorFromADayThatDoesNotExist)
{
    std::string form;
    std::string day;
    ASSERT_FALSE(CheckDateTime("2004/03/31", form));
    ASSERT_FALSE(CheckDateTime("2005-02-29", day));
    EXPECT_NE(form, day);
    EXPECT_EQ(day, "実際に存在する日付ではありません。");
}

}  // namespace
