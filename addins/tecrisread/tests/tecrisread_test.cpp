// The TECRIS mapping file, keyword master and registration-file layouts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "addins/tecrisread/registrationfile.h"
#include "addins/tecrisread/tecrisfixeddata.h"
#include "addins/tecrisread/tecriskeywordmaster.h"
#include "platform/text/cp932.h"

namespace {

using namespace Tecris;
namespace fs = std::filesystem;

// Gives each test its own temporary folder, deleted with its contents afterwards, and helpers that
// write files into it. mapping() and version() build the text of a settings file, so that a test
// states only the versions it is about.
class TecrisFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A writable array, because mkdtemp replaces the X characters in place with the name it
        // chose.
        char pattern[] = "/tmp/tecris-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    // Written in Shift-JIS.
    std::string write(const std::string& name, const std::string& utf8)
    {
        // Text without a Shift-JIS form fails the test here, rather than later as a puzzling read
        // result.
        const auto bytes = cp932::fromUtf8(utf8);
        EXPECT_TRUE(bytes.has_value());
        return writeBytes(name, bytes.value_or(""));
    }
    std::string writeBytes(const std::string& name, const std::string& bytes)
    {
        const fs::path path = folder / name;
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before a test opens it.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    // The header holds an element the loader does not know, which must not stop it, and a filter
    // text whose leading space must survive. The delivery note setting is left out, so the tests
    // can expect "" for it.
    static std::string mapping(const std::string& versions)
    {
        return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<tecrisread>\n<Fixed_Header>\n"
               "<キーワードマスタファイル>\\conf\\kw.csv</キーワードマスタファイル>\n"
               "<不明な設定>x</不明な設定>\n"
               "<フィルター文字列> 登録ファイル|*.csv|</フィルター文字列>\n"
               "<業務概要スペシャル値>1022</業務概要スペシャル値>\n"
               "<履行期間着手スペシャル値>1070</履行期間着手スペシャル値>\n"
               "<履行期間完了スペシャル値>1071</履行期間完了スペシャル値>\n"
               "<フォーマット文字列>$$$$-$$-$$</フォーマット文字列>\n"
               "<技術者データ位置>15</技術者データ位置>\n"
               "</Fixed_Header>\n" +
               versions + "</tecrisread>\n";
    }
    // The engineers argument is raw XML: elements in turn, a column and then its partner, as in
    // "<a>14</a><b>15</b>".
    static std::string version(const std::string& name, int start, int end, const std::string& engineers = "")
    {
        return "<バージョン毎データ><Tecrisバージョン>" + name + "</Tecrisバージョン>" +
               "<業務キーワードカラム開始番号>" + std::to_string(start) + "</業務キーワードカラム開始番号>" +
               "<業務キーワードカラム終了番号>" + std::to_string(end) + "</業務キーワードカラム終了番号>" +
               "<技術者データカラム番号>" + engineers + "</技術者データカラム番号></バージョン毎データ>\n";
    }

    fs::path folder;
};

TEST_F(TecrisFiles, MappingFileGivesItsSettingsAndVersionsByKeyInEitherOrder)
{
    // TECRIS 4.0 must come out under key 0 and TECRIS 3.0 under key 1, whichever record stands
    // first in the file.
    for (const bool newerFirst : {true, false}) {
        SCOPED_TRACE(newerFirst);
        // The six elements make the pairs 14-15, 16-17 and 16-18, so 16 ends with 18. In the 3.0
        // record below, 99 has no partner and leaves only 13-14.
        const std::string v40 = version("TECRIS 4.0", 8, 10, "<a>14</a><b>15</b><a>16</a><b>17</b><a>16</a><b>18</b>");
        const std::string v30 = version("TECRIS 3.0", 11, 12, "<a>13</a><b>14</b><a>99</a>");
        CTecrisFixedData data;
        ASSERT_TRUE(data.loadFile(write("map.xml", mapping(newerFirst ? v40 + v30 : v30 + v40))));
        EXPECT_EQ(data.getKeywordMasterFile(), "\\conf\\kw.csv");
        EXPECT_EQ(data.getFilterText(), " 登録ファイル|*.csv|");
        EXPECT_EQ(data.getSummarySpecial(), "1022");
        EXPECT_EQ(data.getDeliveryNoteSpecial(), "");
        EXPECT_EQ(data.getEngineerDataPosition(), 15);
        std::string start, end, format;
        data.getTermSpecials(start, end, format);
        EXPECT_EQ(start + "|" + end + "|" + format, "1070|1071|$$$$-$$-$$");
        EXPECT_EQ(data.getVersionName(0), "TECRIS 4.0");
        EXPECT_EQ(data.getVersionName(1), "TECRIS 3.0");
        // The flag selects the first keyword column when true and the last when false: 8 of 8 to
        // 10 for key 0, 12 of 11 to 12 for key 1.
        EXPECT_EQ(data.getKeywordColumn(0, true), 8);
        EXPECT_EQ(data.getKeywordColumn(1, false), 12);
        // Pairs in order; a key given again takes the later value; an unpaired last element is dropped.
        EXPECT_EQ(data.getEngineerColumns(0), (std::map<std::string, std::string>{{"14", "15"}, {"16", "18"}}));
        EXPECT_EQ(data.getEngineerColumns(1), (std::map<std::string, std::string>{{"13", "14"}}));
    }
}

TEST_F(TecrisFiles, MappingFileEdgeCases)
{
    struct Case {
        const char* name;
        std::string text;
        bool loads;
        std::string key0;
    };
    // An element that is unknown makes the load fail inside a version record, though the one in
    // the header of mapping() does not.
    const Case cases[] = {
        {"header only", mapping(""), true, ""},
        {"unknown version is key 0, first key-0 record wins",
         mapping(version("TECRIS 5.0", 1, 2) + version("TECRIS 4.0", 8, 10)), true, "TECRIS 5.0"},
        {"unknown element in a version record", mapping("<バージョン毎データ><余計>1</余計></バージョン毎データ>"), false, ""},
        {"not well formed", "<tecrisread><Fixed_Header>", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTecrisFixedData data;
        EXPECT_EQ(data.loadFile(write("map.xml", c.text)), c.loads);
        if (!c.loads)
            continue;
        // None of the files that load has a record for key 1, so the lines below check what an
        // absent version gives: an empty name, column 0 and no engineer columns.
        EXPECT_EQ(data.getVersionName(0), c.key0);
        EXPECT_EQ(data.getVersionName(1), "");
        EXPECT_EQ(data.getKeywordColumn(1, true), 0);
        EXPECT_TRUE(data.getEngineerColumns(1).empty());
    }
    CTecrisFixedData missing;
    EXPECT_FALSE(missing.loadFile((folder / "none.xml").string()));
}

// Reads the settings and the keyword file in the source tree, not a copy made by the fixture. A
// change there to the version names, the keyword path or the text of code A01 has to be matched
// here.
TEST_F(TecrisFiles, InstalledMappingNamesBothVersionsAndItsKeywordMaster)
{
    const fs::path conf = fs::path(PELNA_SOURCE_DIR) / "master" / "1009" / "conf";
    CTecrisFixedData data;
    ASSERT_TRUE(data.loadFile((conf / "tecrisread0100.xml").string()));
    EXPECT_EQ(data.getVersionName(0), "TECRIS 4.0");
    EXPECT_EQ(data.getVersionName(1), "TECRIS 3.0");
    EXPECT_EQ(data.getKeywordMasterFile(), "\\conf\\tecriskeyword.csv");
    CTecrisKeyWordMaster keywords((conf / "tecriskeyword.csv").string());
    EXPECT_EQ(keywords.lookup("A01"), "道路");
}

TEST_F(TecrisFiles, KeywordMasterLinesAreCleanedAndAMissingCommaEndsLoading)
{
    // In the first line the space after the code goes, and so do the tab and the CR, which become
    // spaces before the trailing ones are cut. C01 has no comma, so D01 is never read.
    const std::string path = write("kw.csv",
                                   "A01 ,道路\t\r\n"
                                   " B01,河 川\r\n"
                                   "A01,橋梁\r\n"
                                   "C01\r\n"
                                   "D01,港湾\r\n");
    CTecrisKeyWordMaster master(path);
    EXPECT_EQ(master.lookup("A01"), "橋梁");  // the later line wins
    EXPECT_EQ(master.lookup(" B01"), "河 川");  // leading spaces stay
    EXPECT_EQ(master.lookup("D01"), "");     // after the line without a comma
    EXPECT_EQ(master.lookup("ZZZ"), "");
    CTecrisKeyWordMaster none((folder / "none.csv").string());
    EXPECT_EQ(none.lookup("A01"), "");
}

// Upper and lower case are alike, a name with both endings counts as Csv, and a ".csv" in a folder
// name does not count.
TEST(TecrisLayout, FileNamesChooseTheLayout)
{
    EXPECT_EQ(layoutOf("/a/b/data.csv"), RegistrationLayout::Csv);
    EXPECT_EQ(layoutOf("/a/b/DATA.Gyo"), RegistrationLayout::Gyo);
    EXPECT_EQ(layoutOf("/a/b/data.csv.gyo"), RegistrationLayout::Csv);
    EXPECT_EQ(layoutOf("/a.csv/b/data.txt"), RegistrationLayout::None);
}

// Columns count from 1, and a field exists only if a comma follows it. Asking for the summary
// column joins three fields: with the summary at 10, columns 10, 11 and 12 give "ten", "eleven"
// and "twelve" without a separator. Column 11 can still be read by itself.
TEST(TecrisLayout, CsvFieldsEndAtCommasAndTheSummaryTakesThree)
{
    struct Case {
        std::string line;
        int column;
        unsigned summary;
        std::string field;
    };
    const Case cases[] = {
        {"a,b,c", 1, 0, "a"},
        {"a,b,c", 2, 0, "b"},
        {"a,b,c", 3, 0, ""},  // no comma after it
        {"a,b,c", 0, 0, ""},
        {"1,2,3,4,5,6,7,8,9,\" ten \",\"eleven\",\"twelve\",13,", 10, 10, "teneleventwelve"},
        {"1,2,3,4,5,6,7,8,9,\" ten \",\"eleven\",\"twelve\",13,", 11, 10, "eleven"},
        // Quotes come off before the trim: a quote behind a space stays.
        {"1, \"a\" ,", 2, 0, "\"a\""},
        {"1,2,3,4,5,6,7,8,9,ten,eleven", 10, 10, "ten"},  // the summary's rest is missing
        {"\"\"\"q\"\"\",", 1, 0, "\"\"q\"\""},  // one quote off each end
    };
    for (const Case& c : cases)
        EXPECT_EQ(csvField(c.line, c.column, c.summary), c.field) << c.line << " column " << c.column;
}

// Up to the summary column the line is the column plus 9, so 1 gives 10 and 10 gives 19. After it
// the line is the column plus 7, so 11 gives 18 and 13 gives 20; the columns 11 and 12, which
// csvField joins to the summary, account for the two lines.
TEST(TecrisLayout, LineLayoutPutsLaterColumnsTwoLinesEarlier)
{
    EXPECT_EQ(gyoLineOf(10, 10), 19);
    EXPECT_EQ(gyoLineOf(11, 10), 18);
    EXPECT_EQ(gyoLineOf(13, 10), 20);
    EXPECT_EQ(gyoLineOf(1, 10), 10);
    // Lines count from 1. Spaces and tabs are trimmed at both ends, and a number below or above
    // the range gives "".
    const std::vector<std::string> lines{"h1", "  value \t", ""};
    EXPECT_EQ(gyoLine(lines, 2), "value");
    EXPECT_EQ(gyoLine(lines, 4), "");
    EXPECT_EQ(gyoLine(lines, 0), "");
}

// Each "$" stands for one character of the text, and other characters of the format are put in
// between: "20040331" becomes 2004, "-", 03, "-", 31. A separator the text already has is not
// doubled. For "200403" the second "-" is still written, and the result ends there.
TEST(TecrisLayout, DatesFollowTheFormat)
{
    struct Case {
        std::string text;
        std::string format;
        std::string result;
    };
    const Case cases[] = {
        {"2004-03-31", "$$$$-$$-$$", "2004-03-31"},
        {"20040331", "$$$$-$$-$$", "2004-03-31"},
        {"2004033199", "$$$$-$$-$$", "2004-03-31"},  // beyond the last "$": dropped
        {"200403", "$$$$-$$-$$", "2004-03-"},       // the format's rest after the end: dropped
        {"", "$$$$-$$-$$", ""},
        {"2004/3/31", "$$$$$$$$$", "2004/3/31"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatDate(c.text, c.format), c.result) << c.text;
}

// The result is an index from 0 into the list of dates. An empty date loses against a filled one,
// and an empty list gives -1.
TEST(TecrisLayout, TheLatestEngineerEntryIsChosen)
{
    EXPECT_EQ(latestEngineerEntry({"2003-04-01", "2004-03-31"}), 1);
    EXPECT_EQ(latestEngineerEntry({"2004-03-31", "2003-04-01"}), 0);
    EXPECT_EQ(latestEngineerEntry({"", ""}), 1);  // every date empty: the last one
    EXPECT_EQ(latestEngineerEntry({"2003-04-01", ""}), 0);
    EXPECT_EQ(latestEngineerEntry({}), -1);
}

TEST_F(TecrisFiles, RegistrationFilesDecodeFromShiftJisOnly)
{
    struct Case {
        const char* name;
        std::string bytes;
        bool read;
        std::vector<std::string> lines;
    };
    const std::string sjis = cp932::fromUtf8("ヘッダ,\r\n\"業務名称\",住所,\r\n").value();
    // The UTF-16 text needs its length of 6 given, as it contains zero bytes. Its literal is in
    // two pieces because the "A" would otherwise be read as another hex digit of \xFE.
    const Case cases[] = {
        {"Shift-JIS, CR LF", sjis, true, {"ヘッダ,", "\"業務名称\",住所,"}},
        {"UTF-8", "ヘッダ,\r\n\"業務名称\",住所,\r\n", false, {}},
        {"UTF-16", std::string("\xFF\xFE" "A\0,\0", 6), false, {}},
        {"ASCII, LF, no last line end", "a,b,\nc,d,", true, {"a,b,", "c,d,"}},
        {"not Shift-JIS", "\x81\x20,", false, {}},
        // Half-width katakana pairs that happen to be valid two-byte UTF-8 (0xC3 0xBD).
        {"Shift-JIS, half-width katakana only", cp932::fromUtf8("ﾃｽ,ﾃｽﾃｽ,\r\n").value(), true, {"ﾃｽ,ﾃｽﾃｽ,"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RegistrationText text = readRegistrationFile(writeBytes("r.csv", c.bytes));
        EXPECT_EQ(text.read, c.read);
        EXPECT_EQ(text.lines, c.lines);
        // The error text must be empty exactly when the file was read.
        EXPECT_EQ(text.error.empty(), c.read);
    }
    RegistrationText missing = readRegistrationFile((folder / "none.csv").string());
    EXPECT_FALSE(missing.read);
    EXPECT_NE(missing.error.find("ファイルを開けません"), std::string::npos);
}

// The number is the highest column or line the import needs, and "" means no problem. The second
// record lacks the comma after its third field, so column 3 counts as missing although its text is
// there.
TEST(TecrisLayout, RecordsThatCannotBeImportedSayWhy)
{
    struct Case {
        std::string line;
        unsigned highest;
        std::string problem;
    };
    const Case cases[] = {
        {"\"a\",\"b\",\"c\",", 3, ""},
        {"\"a\",\"b\",\"c\"", 3, "登録データのカラム3がありません。"},
        {"\"a\",\"b,\"c\",", 2, "登録データの行が壊れています（2番目の項目）。"},
        {"a,b\"x,c,", 2, "登録データの行が壊れています（2番目の項目）。"},
        {"  ", 1, "登録データの行がありません。"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(csvProblem(c.line, c.highest), c.problem) << c.line;
    // Two lines satisfy a highest line of 2; asking for 3 names the third as missing.
    EXPECT_EQ(gyoProblem({"a", "b"}, 2), "");
    EXPECT_EQ(gyoProblem({"a", "b"}, 3), "登録データの3行目がありません。");
}

}  // namespace
