// The reading of survey exchange data files into the import model.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "addins/survimport/dataexchangethread.h"
#include "addins/survimport/exchangemodel.h"
#include "testreset/filemodes.h"

namespace {

// Records every call of the reader as one line.
class RecordingModel : public survimport::ExchangeModel
{
public:
    // The row is kept twice: whole in rows, and as a short line in calls, so that tests can check
    // where it falls among the other calls. The answer is the row's number counted from one, so
    // the first row answers 1. The five pointers become std::string and must not be null.
    int SetErrorLog(const char* file, const char* kind, const char* item, const char* app, const char* remarks) override
    {
        // Tests address these columns by position: 0 file, 1 kind, 2 item, 3 application, 4
        // remarks. A change of order here breaks every indexed check below.
        rows.push_back({file, kind, item, app, remarks});
        calls.push_back(std::string("error ") + kind + " " + item);
        return static_cast<int>(rows.size());
    }
    void SetErrorTitle(const std::string& file, const std::string& app) override { calls.push_back("title " + file + " " + app); }
    void SetSaikubunErrorIndex(int index) override { calls.push_back("subclass " + std::to_string(index)); }
    void SetFileList(const std::string& path) override { files.push_back(path); }
    // Replaces the caller's list with the paths given so far and answers their number.
    int GetFileList(std::vector<std::string>& out) override
    {
        out = files;
        return static_cast<int>(out.size());
    }
    void BeginIndexD() override { calls.push_back("BeginIndexD"); }
    bool SetIndexD(const std::string& t, const std::string& v) override { return add("IndexD", t, v); }
    void EndIndexD() override { calls.push_back("EndIndexD"); }
    bool SetSurveyKiso(const std::string& t, const std::string& v) override { return add("Kiso", t, v); }
    void BeginBasyo() override { calls.push_back("BeginBasyo"); }
    bool SetSurveyBasyo(const std::string& t, const std::string& v) override { return add("Basyo", t, v); }
    void EndBasyo() override { calls.push_back("EndBasyo"); }
    void BeginSeika() override { calls.push_back("BeginSeika"); }
    bool SetSurveySeika(const std::string& t, const std::string& v) override { return add("Seika", t, v); }
    void EndSeika() override { calls.push_back("EndSeika"); }

    // Matches a whole recorded line, not a part of it: "Kiso a=1" is not found by "Kiso a".
    bool has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> calls;
    std::vector<std::string> files;

private:
    // Records the item as "kind tag=value" and accepts it in every case, so the reader under test
    // never meets a model that refuses a value.
    bool add(const char* kind, const std::string& t, const std::string& v)
    {
        calls.push_back(std::string(kind) + " " + t + "=" + v);
        return true;
    }
};

// All ten required items of a result, each filled. A result made of these gives no row, so tests
// that expect rows build their own items instead.
const char* const kSeikaItems =
    "<測量区分>基準点測量</測量区分><測量細区分>GPS</測量細区分><測量区域No>1</測量区域No><測量成果名称>手簿</測量成果名称>"
    "<測量成果ファイル形式>CSV</測量成果ファイル形式><測量成果作成ソフトウェア名>S</測量成果作成ソフトウェア名>"
    "<測量成果作成ソフトウェアバージョン情報>1</測量成果作成ソフトウェアバージョン情報><測量成果作成ソフトウェアメーカ名>M</測量成果作成ソフトウェアメーカ名>"
    "<測量成果作成ソフトウェアメーカ連絡先>T</測量成果作成ソフトウェアメーカ連絡先><測量成果ファイル名>A.CSV</測量成果ファイル名>";

// Gives each test an empty folder, a recording model and a reader bound to that model. Tests write
// a small exchange file, import it and compare what reached the model.
class ExchangeFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folder; TearDown removes it with all its files.
        folder = std::filesystem::temp_directory_path() / ("survimport-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Writes the file and answers its path. The default name is the same each time, so a second
    // call within a test replaces the first file unless it passes another name.
    std::string write(const std::string& body, const std::string& head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n",
                      const std::string& name = "DATA.XML")
    {
        const std::string path = (folder / name).string();
        // Binary mode keeps the bytes as given. The stream is a temporary, closed at the end of
        // this statement, so the file is complete before its path is handed out.
        std::ofstream(path, std::ios::binary) << head << body;
        return path;
    }
    static std::string file(const std::string& rootChildren)
    {
        // The folder import takes only files of this version, so a test that wants a file left out
        // has to alter this text.
        return "<SurveyExchangeData version=\"2003_06_18\">" + rootChildren + "</SurveyExchangeData>";
    }
    static std::string softInfo(const std::string& name = "APP")
    {
        return "<softInfo><soft_name>" + name + "</soft_name><soft_version>2.1</soft_version></softInfo>";
    }

    // The model is declared before the reader because the reader is built on it and calls it
    // during an import; members are destroyed in reverse, so the model also outlives the reader.
    std::filesystem::path folder;
    RecordingModel model;
    survimport::DataExchangeThread reader{model};
};

TEST_F(ExchangeFileTest, CompleteFileReachesTheModelInOrderWithoutRows)
{
    std::vector<std::string> messages;
    int steps = 0;
    reader.setMessageHandler([&](const std::string& m) { messages.push_back(m); });
    reader.setStepHandler([&] { ++steps; });
    const std::string path = write(file(softInfo() + "<gyomudata><住所>東京</住所></gyomudata><SURVEY>"
        "<測量基礎情報><測量年月日>2003</測量年月日></測量基礎情報>"
        "<測量場所情報><測量区域番号>1</測量区域番号><測量区域名>北</測量区域名></測量場所情報>"
        "<測量成果情報>" + std::string(kSeikaItems) + "</測量成果情報></SURVEY>"));
    ASSERT_TRUE(reader.importFile(path));
    EXPECT_TRUE(model.rows.empty());
    EXPECT_EQ(reader.softwareName(), "APP");
    EXPECT_EQ(reader.softwareVersion(), "2.1");
    const std::vector<std::string> start = {"title " + path + " APP", "BeginIndexD", "IndexD 住所=東京", "EndIndexD",
        "Kiso 測量年月日=2003", "BeginBasyo", "Basyo 測量区域番号=1", "Basyo 測量区域名=北", "EndBasyo",
        "BeginSeika", "subclass -1", "Seika 測量区分=基準点測量"};
    // Stops the test when fewer calls were made, since the next check would otherwise step past
    // the end of the list.
    ASSERT_GE(model.calls.size(), start.size());
    // Only the beginning is compared: the result's other nine items follow, and the last call is
    // checked on its own.
    EXPECT_EQ(std::vector<std::string>(model.calls.begin(), model.calls.begin() + static_cast<long>(start.size())), start);
    EXPECT_EQ(model.calls.back(), "EndSeika");
    // Four groups are read, gyomudata and the three below SURVEY, and the step handler runs once
    // for each; softInfo adds no step.
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(messages, std::vector<std::string>{"APPアプリケーション出力データ取込中･･･"});
}

TEST_F(ExchangeFileTest, ShiftJisFileIsRead)
{
    const std::string body = file(softInfo("測量") + "<SURVEY><測量場所情報><測量区域番号>1</測量区域番号></測量場所情報></SURVEY>");
    // The text is still UTF-8 here although its head says Shift_JIS. Only the copy made by iconv
    // agrees with its declaration, and only that copy is imported. The head is plain ASCII and
    // comes through the conversion unchanged.
    write(body, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n");
    const std::string utf8 = (folder / "DATA.XML").string();
    const std::string sjis = (folder / "SJIS.XML").string();
    ASSERT_EQ(std::system(("iconv -f UTF-8 -t CP932 '" + utf8 + "' > '" + sjis + "'").c_str()), 0);
    ASSERT_TRUE(reader.importFile(sjis));
    EXPECT_EQ(reader.softwareName(), "測量");
    EXPECT_TRUE(model.has("Basyo 測量区域番号=1"));
}

TEST_F(ExchangeFileTest, BrokenOrTruncatedFileGivesOneStructureRowAndNothingElse)
{
    const std::string whole = file(softInfo() + "<SURVEY><測量場所情報><測量区域番号>1</測量区域番号></測量場所情報></SURVEY>");
    // Three ways to be no document: cut in the middle, plain text after the declaration, and a
    // declaration with nothing behind it.
    for (const std::string& body : {whole.substr(0, whole.size() / 2), std::string("not xml at all"), std::string()}) {
        // Each body gets its own model and reader, so that the counts of rows and calls below
        // start from zero.
        RecordingModel fresh;
        survimport::DataExchangeThread broken(fresh);
        const std::string path = write(body);
        EXPECT_FALSE(broken.importFile(path)) << body;
        ASSERT_EQ(fresh.rows.size(), 1u) << body;
        EXPECT_EQ(fresh.rows[0][0], path);
        EXPECT_EQ(fresh.rows[0][1], "XML構造エラー");
        EXPECT_EQ(fresh.rows[0][2], "");
        EXPECT_FALSE(fresh.rows[0][4].empty());
        EXPECT_EQ(fresh.calls.size(), 1u) << "nothing but the row reaches the model";
    }
}

TEST_F(ExchangeFileTest, ExternalEntityIsNeverFetched)
{
    const std::string path = write("<!DOCTYPE SurveyExchangeData [<!ENTITY ext SYSTEM \"http://example.invalid/x\">]>"
                                   + file("<softInfo><soft_name>&ext;</soft_name><soft_version>1</soft_version></softInfo><SURVEY/>"),
                                   "<?xml version=\"1.0\"?>\n");
    // The answer is not checked, as the test is only about the entity: whether the import fails or
    // goes on, its name must stay empty.
    reader.importFile(path);
    EXPECT_EQ(reader.softwareName(), "");
}

TEST_F(ExchangeFileTest, SoftInfoAfterSurveyIsNotReadNorReported)
{
    // The order of the root's children matters: softInfo counts only ahead of SURVEY. Behind it,
    // the name stays empty, yet no row says that softInfo is missing.
    ASSERT_TRUE(reader.importFile(write(file("<SURVEY><測量基礎情報><a>1</a></測量基礎情報></SURVEY>" + softInfo()))));
    EXPECT_TRUE(model.rows.empty());
    EXPECT_EQ(reader.softwareName(), "");
    EXPECT_TRUE(model.has("Kiso a=1"));
}

TEST_F(ExchangeFileTest, NestedElementInResultEndsItWithoutEnd)
{
    // The element x has a child of its own where a plain item is expected. The items ahead of it
    // have already reached the model and stay there; 測量区域No behind it is dropped, and the model
    // gets BeginSeika without its EndSeika.
    ASSERT_TRUE(reader.importFile(write(file(softInfo() + "<SURVEY><測量成果情報><測量区分>A</測量区分><測量細区分>B</測量細区分>"
                                                           "<x><y>1</y></x><測量区域No>1</測量区域No></測量成果情報></SURVEY>"))));
    EXPECT_TRUE(model.has("Seika 測量区分=A"));
    EXPECT_TRUE(model.has("Seika 測量細区分=B"));
    EXPECT_FALSE(model.has("Seika 測量区域No=1"));
    EXPECT_FALSE(model.has("EndSeika"));
    // The result also lacks required items, whose rows come first, so the structure row is looked
    // for at the end.
    const auto& last = model.rows.back();
    // The expected file column is copied from the row itself, so this compares the other four
    // columns only.
    EXPECT_EQ(last, (std::vector<std::string>{model.rows.back()[0], "XML構造エラー", "x", "APP", "測量成果情報"}));
}

TEST_F(ExchangeFileTest, NestedElementInIndexDataIsPassedOver)
{
    // Unlike a result, the index data goes on after a nested element: the keyword behind x still
    // reaches the model, and EndIndexD is called.
    ASSERT_TRUE(reader.importFile(write(file(softInfo() + "<gyomudata><住所>A</住所><x><y/></x><業務キーワード>K</業務キーワード></gyomudata><SURVEY/>"))));
    EXPECT_TRUE(model.has("IndexD 住所=A"));
    EXPECT_TRUE(model.has("IndexD 業務キーワード=K"));
    EXPECT_TRUE(model.has("EndIndexD"));
    ASSERT_EQ(model.rows.size(), 1u);
    EXPECT_EQ(model.rows[0][1], "XML構造エラー");
    EXPECT_EQ(model.rows[0][4], "gyomudata");
}

TEST_F(ExchangeFileTest, CapitalSoftInfoIsReadButReportedMissing)
{
    ASSERT_TRUE(reader.importFile(write(file("<SOFTINFO><soft_name>CAP</soft_name><soft_version>1</soft_version></SOFTINFO><SURVEY/>"))));
    EXPECT_EQ(reader.softwareName(), "CAP");
    ASSERT_EQ(model.rows.size(), 1u);
    // The reading accepts the capital spelling while the check for required elements wants
    // softInfo exactly. The application column is empty although the name is CAP in the end.
    EXPECT_EQ(model.rows[0], (std::vector<std::string>{model.rows[0][0], "必須項目エラー", "softInfo", "", "SurveyExchangeData"}));
}

TEST_F(ExchangeFileTest, LocationWithoutNumberIsReportedAndStillRead)
{
    ASSERT_TRUE(reader.importFile(write(file(softInfo() + "<SURVEY><測量場所情報><測量区域名>北</測量区域名></測量場所情報></SURVEY>"))));
    ASSERT_EQ(model.rows.size(), 1u);
    // For an absent item the remarks name the element that should hold it.
    EXPECT_EQ(model.rows[0], (std::vector<std::string>{model.rows[0][0], "必須項目エラー", "測量区域番号", "APP", "測量場所情報"}));
    EXPECT_TRUE(model.has("Basyo 測量区域名=北"));
    EXPECT_TRUE(model.has("EndBasyo"));
}

TEST_F(ExchangeFileTest, EmptySubClassGivesTheModelItsRow)
{
    ASSERT_TRUE(reader.importFile(write(file(softInfo() + "<SURVEY><測量成果情報><測量区分>A</測量区分><測量細区分></測量細区分></測量成果情報></SURVEY>"))));
    // 測量区分 passes; 測量細区分 is the first row; eight more are missing.
    EXPECT_TRUE(model.has("subclass 0"));
    // Of the ten required items one is filled, one is empty and eight are absent: 1 + 8 = 9 rows.
    ASSERT_EQ(model.rows.size(), 9u);
    // The remarks tell the two faults in the file apart: empty for an item that is there without
    // text, the parent's name for an item that is absent, as in the next row.
    EXPECT_EQ(model.rows[0], (std::vector<std::string>{model.rows[0][0], "必須項目エラー", "測量細区分", "APP", ""}));
    EXPECT_EQ(model.rows[1][4], "測量成果情報");
}

// The result's required items, each found anywhere below the result: the rows follow the
// order of the items, and the sub-class row's index is handed over right after its own check.
TEST_F(ExchangeFileTest, RequiredItemsOfAResultAreReportedInTheirOrder)
{
    struct Case {
        const char* name;
        std::string items;
        std::vector<std::string> calls;
    };
    // The six items that no case varies. Each case adds its own class, sub-class, area number and
    // file name around them.
    const std::string rest =
        "<測量成果名称>手簿</測量成果名称><測量成果ファイル形式>CSV</測量成果ファイル形式>"
        "<測量成果作成ソフトウェア名>S</測量成果作成ソフトウェア名><測量成果作成ソフトウェアバージョン情報>1</測量成果作成ソフトウェアバージョン情報>"
        "<測量成果作成ソフトウェアメーカ名>M</測量成果作成ソフトウェアメーカ名><測量成果作成ソフトウェアメーカ連絡先>T</測量成果作成ソフトウェアメーカ連絡先>";
    // The index given with "subclass" counts rows from zero, and -1 means the sub-class gave no
    // row. In the third case the empty class is row 0 and the absent sub-class row 1, hence
    // "subclass 1"; in the second the class gives a row but the sub-class is filled, hence -1.
    // There the file name stands twice, and the empty one alone is enough for a row.
    const Case cases[] = {
        {"all there", kSeikaItems, {"BeginSeika", "subclass -1"}},
        {"an empty class, a missing number, a file name given twice and once empty",
         "<測量区分></測量区分><測量細区分>GPS</測量細区分>" + rest +
             "<測量成果ファイル名>A.CSV</測量成果ファイル名><測量成果ファイル名></測量成果ファイル名>",
         {"BeginSeika", "error 必須項目エラー 測量区分", "subclass -1", "error 必須項目エラー 測量区域No",
          "error 必須項目エラー 測量成果ファイル名"}},
        {"a missing sub-class after an empty class",
         "<測量区分></測量区分><測量区域No>1</測量区域No>" + rest + "<測量成果ファイル名>A.CSV</測量成果ファイル名>",
         {"BeginSeika", "error 必須項目エラー 測量区分", "error 必須項目エラー 測量細区分", "subclass 1"}},
        {"items found deeper below the result",
         "<測量区分>A</測量区分><測量細区分>GPS</測量細区分><組><測量区域No>1</測量区域No></組>" + rest +
             "<組><組><測量成果ファイル名>A.CSV</測量成果ファイル名></組></組>",
         {"BeginSeika", "subclass -1"}},
        {"items after a text, a comment or an empty element of their group",
         "<測量区分>A</測量区分><組>メモ<測量細区分>GPS</測量細区分></組><組><!--c--><測量区域No>1</測量区域No></組>" +
             rest + "<組><空/>メモ<組>メモ<測量成果ファイル名>A.CSV</測量成果ファイル名></組></組>",
         {"BeginSeika", "subclass -1"}},
        {"an item's text with an element after it is not empty",
         "<測量区分>A</測量区分><測量細区分>GPS<注/></測量細区分><測量区域No>1<注/></測量区域No>" + rest +
             "<測量成果ファイル名>A.CSV</測量成果ファイル名>",
         {"BeginSeika", "subclass -1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigning empties the model in place, so the reader, which is built on this very object,
        // goes on with it for the next case.
        model = RecordingModel();
        ASSERT_TRUE(reader.importFile(write(file(softInfo() + "<SURVEY><測量成果情報>" + c.items + "</測量成果情報></SURVEY>"))));
        std::vector<std::string> calls;
        for (const std::string& call : model.calls) {
            // Keeps only the lines whose order is under test. Titles, item lines and the structure
            // rows that nested groups bring are left out; rfind with position 0 asks whether the
            // line starts with the text.
            if (call == "BeginSeika" || call.rfind("subclass", 0) == 0 || call.rfind("error 必須", 0) == 0)
                calls.push_back(call);
        }
        EXPECT_EQ(calls, c.calls);
        for (const std::vector<std::string>& row : model.rows) {
            if (row[1] == "必須項目エラー") {
                // In these cases the area number and the sub-class are reported only when absent,
                // so their remarks name the parent; the class and the file name are reported only
                // when empty, so theirs are blank.
                EXPECT_EQ(row[4], row[2] == "測量区域No" || row[2] == "測量細区分" ? "測量成果情報" : "");
            }
        }
    }
}

TEST_F(ExchangeFileTest, MissingSoftInfoAndSurveyAreBothReported)
{
    // A root without children gives two rows, in the order of the elements. The absent gyomudata
    // gives none, so it is optional.
    ASSERT_TRUE(reader.importFile(write(file(""))));
    ASSERT_EQ(model.rows.size(), 2u);
    EXPECT_EQ(model.rows[0][2], "softInfo");
    EXPECT_EQ(model.rows[1][2], "SURVEY");
}

TEST_F(ExchangeFileTest, DisabledPartsArePassedOverWithoutRows)
{
    // With both parts switched off, their contents are neither handed to the model nor reported as
    // missing.
    reader.setIndexDataEnabled(false);
    reader.setSurveyDataEnabled(false);
    ASSERT_TRUE(reader.importFile(write(file(softInfo() + "<gyomudata><住所>A</住所></gyomudata><SURVEY><測量基礎情報><a>1</a></測量基礎情報></SURVEY>"))));
    EXPECT_TRUE(model.rows.empty());
    EXPECT_FALSE(model.has("BeginIndexD"));
    EXPECT_FALSE(model.has("Kiso a=1"));
}

TEST_F(ExchangeFileTest, CancelStopsAtTheNextGroup)
{
    // The cancel comes from inside the import, at the step of the first group. That group's item
    // still reaches the model, and the second group is not read.
    reader.setStepHandler([&] { reader.cancel(); });
    EXPECT_FALSE(reader.importFile(write(file(softInfo() + "<SURVEY><測量基礎情報><a>1</a></測量基礎情報><測量基礎情報><b>2</b></測量基礎情報></SURVEY>"))));
    EXPECT_EQ(reader.status(), survimport::DataExchangeThread::Status::Cancelled);
    EXPECT_TRUE(model.has("Kiso a=1"));
    EXPECT_FALSE(model.has("Kiso b=2"));
}

TEST_F(ExchangeFileTest, FolderReadsFilesOfItsVersionInNameOrder)
{
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const auto area = [&](const std::string& number) {
        return file(softInfo() + "<SURVEY><測量場所情報><測量区域番号>" + number + "</測量区域番号></測量場所情報></SURVEY>");
    };
    // Names are ordered by their bytes, so capitals come first: B.xml, CUT.XML, a.XML. The area
    // numbers run against the alphabet to show it, and the extension is accepted in either case.
    write(area("2"), head, "B.xml");
    write(area("1"), head, "a.XML");
    write(area("9"), head, "C.txt");
    std::string old = area("8");
    // The new version has the same ten characters' length, so only the version differs from a file
    // that would be taken.
    old.replace(old.find("2003_06_18"), 10, "2001_01_01");
    write(old, head, "OLD.XML");
    // The opening root tag takes 41 bytes, so 90 bytes keep the version whole and break off inside
    // the soft_version tag. The file therefore passes the version check and fails only as XML.
    write(area("7").substr(0, 90), head, "CUT.XML");
    // A folder with a fitting name must be neither read nor reported.
    std::filesystem::create_directory(folder / "SUB.XML");
    int range = 0;
    reader.setRangeHandler([&](int total) { range = total; });
    ASSERT_TRUE(reader.importFiles(folder.string()));
    std::vector<std::string> areas;
    for (const std::string& call : model.calls)
        if (call.rfind("Basyo ", 0) == 0)
            areas.push_back(call);
    EXPECT_EQ(areas, (std::vector<std::string>{"Basyo 測量区域番号=2", "Basyo 測量区域番号=1"}));
    EXPECT_EQ(model.files, (std::vector<std::string>{(folder / "B.xml").string(), (folder / "CUT.XML").string(), (folder / "a.XML").string()}));
    // The range counts the files that can be read, B.xml and a.XML; the cut one is in the list but
    // not in the total.
    EXPECT_EQ(range, 2);
    // The cut file is listed and gives the model nothing but its one row, written when counted.
    ASSERT_EQ(model.rows.size(), 1u);
    EXPECT_EQ(model.rows[0][0], (folder / "CUT.XML").string());
    EXPECT_EQ(model.rows[0][1], "XML構造エラー");
}

// The import reads the chosen folder and changes nothing: no file's mode, inside or outside it,
// and a link is not followed, wherever it leads.
TEST_F(ExchangeFileTest, FolderFilesKeepTheirModesAndLinksAreNotFollowed)
{
    namespace fs = std::filesystem;
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    const auto area = [&](const std::string& number) {
        return file(softInfo() + "<SURVEY><測量場所情報><測量区域番号>" + number + "</測量区域番号></測量場所情報></SURVEY>");
    };
    // This folder stands beside the fixture's folder, not in it, so TearDown does not reach it and
    // the test removes it at its end.
    const fs::path outside = folder.string() + "-outside";
    fs::create_directories(outside);
    const fs::path elsewhere = outside / "OTHER.XML";
    std::ofstream(elsewhere, std::ios::binary) << head << area("5");
    // Read-only modes would show any change the import made to a file, here through the link and
    // below in the chosen folder itself.
    fs::permissions(elsewhere, fs::perms::owner_read, fs::perm_options::replace);
    fs::create_symlink(elsewhere, folder / "LINK.XML");
    const fs::path kept = write(area("1"), head, "A.XML");
    fs::permissions(kept, fs::perms::owner_read, fs::perm_options::replace);
    // Well-formed XML without the exchange root is passed over in silence: it is not listed and
    // gives no row, unlike the link.
    const fs::path unrelated = write("<note/>", head, "NOTE.XML");
    fs::permissions(unrelated, fs::perms::owner_read | fs::perms::group_read, fs::perm_options::replace);

    ASSERT_TRUE(reader.importFiles(folder.string()));
    EXPECT_EQ(fs::status(elsewhere).permissions(), fs::perms::owner_read);
    EXPECT_EQ(fs::status(kept).permissions(), fs::perms::owner_read);
    EXPECT_EQ(fs::status(unrelated).permissions(), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(model.files, (std::vector<std::string>{kept.string()}));
    EXPECT_TRUE(model.has("Basyo 測量区域番号=1"));
    EXPECT_FALSE(model.has("Basyo 測量区域番号=5"));
    ASSERT_EQ(model.rows.size(), 1u);
    EXPECT_EQ(model.rows[0], (std::vector<std::string>{(folder / "LINK.XML").string(), "不明なエラー", "", "",
                                                       "リンクのため測量成果情報として読み込みませんでした。"}));
    fs::remove_all(outside);
}

// A file its user may not read is an error row (the super-user too, its file capabilities lowered).
TEST_F(ExchangeFileTest, FolderFileThatCannotBeReadIsAnErrorRow)
{
    const std::string path = write(file(softInfo()), "<?xml version=\"1.0\"?>\n", "LOCKED.XML");
    std::filesystem::permissions(path, std::filesystem::perms::none, std::filesystem::perm_options::replace);
    pelnatest::FileModesHold modes;
    // If the mode does not keep this process from reading, the import would succeed and the test
    // would prove nothing, so it is skipped.
    if (!modes.binds(path))
        GTEST_SKIP() << "this process reads files whatever their modes (its capabilities cannot be lowered)";
    EXPECT_FALSE(reader.importFiles(folder.string()));
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms::none);
    // The unreadable file's row comes first; the second row is counted but not compared.
    ASSERT_EQ(model.rows.size(), 2u);
    EXPECT_EQ(model.rows[0], (std::vector<std::string>{path, "不明なエラー", "", "", "測量成果情報のファイルを読み込めませんでした。"}));
}

TEST_F(ExchangeFileTest, FolderWithoutExchangeFilesIsReported)
{
    // The first line that holds the root's opening text decides the version, even inside a
    // comment. The real root behind it carries the accepted version, yet the file is not taken,
    // and the row names the folder.
    write(file(softInfo()), "<?xml version=\"1.0\"?>\n<!-- <SurveyExchangeData version=\"2004_01_01\" -->\n", "X.XML");
    EXPECT_FALSE(reader.importFiles(folder.string()));
    ASSERT_EQ(model.rows.size(), 1u);
    EXPECT_EQ(model.rows[0], (std::vector<std::string>{folder.string(), "不明なエラー", "", "", "測量成果情報が一つも見つかりませんでした。"}));
    EXPECT_TRUE(model.files.empty());
}

TEST_F(ExchangeFileTest, CancelledFolderStopsAfterTheFileBeingRead)
{
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    write(file("<SURVEY><測量基礎情報><a>1</a></測量基礎情報></SURVEY>"), head, "A.XML");
    write(file("<SURVEY><測量基礎情報><b>2</b></測量基礎情報></SURVEY>"), head, "B.XML");
    reader.setStepHandler([&] { reader.cancel(); });
    // A cancelled folder import answers true, while a cancelled single file answers false. A
    // caller has to ask status() to learn of the cancel.
    EXPECT_TRUE(reader.importFiles(folder.string()));
    EXPECT_EQ(reader.status(), survimport::DataExchangeThread::Status::Cancelled);
    EXPECT_TRUE(model.has("Kiso a=1"));
    EXPECT_FALSE(model.has("Kiso b=2"));
}

TEST(ExchangeFileVersion, IsTheTextAfterThePrefixAndAQuote)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / ("survimport-version-" + std::to_string(::getpid()));
    struct Case { std::string text; std::string version; };
    // The expected texts are the ten characters from offset 29 of the line holding the prefix: 28
    // for the prefix and one for a quote of either kind. Two leading spaces shift the cut back by
    // two, which gives the equals sign, the quote and "2003_06_". A shorter line gives what is
    // left, down to nothing, and the prefix must match in case.
    const Case cases[] = {
        {"<?xml version=\"1.0\"?>\r\n<SurveyExchangeData version=\"2003_06_18\">\r\n", "2003_06_18"},
        {"<SurveyExchangeData version='2003_06_18'>", "2003_06_18"},
        {"  <SurveyExchangeData version=\"2003_06_18\">", "=\"2003_06_"},
        {"<SurveyExchangeData version=\"20", "20"},
        {"<SurveyExchangeData version=", ""},
        {"<surveyexchangedata version=\"2003_06_18\">", ""},
    };
    for (const Case& c : cases) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
        EXPECT_EQ(survimport::DataExchangeThread::getFileVersion(path.string()), c.version) << c.text;
    }
    std::filesystem::remove(path);
    // A file that does not exist gives an empty version, the same answer as a file without the
    // prefix.
    EXPECT_EQ(survimport::DataExchangeThread::getFileVersion(path.string()), "");
}

TEST(ExchangeProgressText, CutsAtCharacterBoundaries)
{
    const std::string tail = "出力データ取込中･･･";
    struct Case { int letters; std::string expected; };
    // With a letter counted as one and a kana as two, the part before the tail keeps within 40.
    // For 24 letters, 24 + 16 = 40 fits whole. For 29, 45 is too long, and 29 + 8 + 3 for the dots
    // is 40. For 30, 30 + 6 + 3 is 39, and one kana more would make 41.
    const Case cases[] = {
        {24, std::string(24, 'a') + "アプリケーション" + tail},
        {29, std::string(29, 'a') + "アプリケ..." + tail},
        {30, std::string(30, 'a') + "アプリ..." + tail},
    };
    for (const Case& c : cases)
        EXPECT_EQ(survimport::DataExchangeThread::progressText(std::string(static_cast<std::size_t>(c.letters), 'a')), c.expected) << c.letters;
}

}  // namespace
