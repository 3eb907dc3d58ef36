// The data check of the soil-test folder 1.20: a project with a registered boring, its folder,
// a data sheet and both result lists, then one fault per case; the findings that fault adds to
// those of the project as built, word for word ("check content|result|mark|item").

#include "rules/rules_soiltest_120/tests/shippedfixture.h"

#include <algorithm>
#include <memory>

#include <unistd.h>

#include "core/tests/checkfixture.h"
#include "rules/rules_soiltest_120/boringdatachecker.h"
#include "rules/rules_soiltest_120/datachecker.h"

namespace {

using namespace soiltest120;

std::vector<std::string> soilCheck()
{
    auto* rules = fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID);
    std::unique_ptr<IDataChecker> checker(rules->createDataChecker(TEST_FOLDER));
    if (!dynamic_cast<rules_soiltest_120::DataChecker*>(checker.get()))
        return {"not the module's checker"};
    std::vector<std::string> found;
    for (bool more = checker->checkData(); more; more = checker->checkNextData())
        for (const CheckResult& r : checker->getCheckResults())
            found.push_back(r.kind + "|" + r.message + "|" + r.mark + "|" + r.item);
    return found;
}

// The findings of `after` that `before` does not have, each occurrence counted.
std::vector<std::string> added(std::vector<std::string> before, const std::vector<std::string>& after)
{
    std::vector<std::string> extra;
    for (const std::string& finding : after) {
        const auto at = std::find(before.begin(), before.end(), finding);
        if (at == before.end())
            extra.push_back(finding);
        else
            before.erase(at);
    }
    return extra;
}

class SoilTest120Check : public SoilTest120Project {
protected:
    IPelna* registerInto(IPelna* parent, const std::string& name, const std::string& content)
    {
        const fs::path file = root / "source" / name;
        writeFile(file, content);
        const std::size_t before = all(STLIST_FILE).size() + all(DATASHEET_FILE).size();
        if (!run(24682, [&](veltro::CommandParameter& bag) {
                bag.setParameter("Path", new std::string(file.string()), nullptr);
                bag.setTarget(new unsigned(parent->getID()));
            }))
            return nullptr;
        if (all(STLIST_FILE).size() + all(DATASHEET_FILE).size() == before)
            return nullptr;
        for (unsigned type : {STLIST_FILE, DATASHEET_FILE})
            for (IPelna* object : all(type))
                if (fs::path(dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getPath()).filename() == name)
                    return object;
        return nullptr;
    }

    std::string stlist() { return readFile(fs::path(PELNA_SOURCE_DIR) / "rules/borecheck/tests/data/ST/V210/STLIST210.XML"); }

    // A boring with its folder, a data sheet of the BED file's sample in it, two site folders,
    // the PDF result list and, when asked, the XML one, whose content is compared with the project.
    void build(bool withXmlList = false)
    {
        removeProject();
        buildProject();
        ASSERT_NE(registerBoring("data1.xml"), nullptr);
        ASSERT_TRUE(registerFolder(36867));
        ASSERT_TRUE(registerFolder(36867));
        folder = all(DATASHEET_FOLDER).front();
        site = all(DATASHEET_FOLDER)[1];
        sheet = registerInto(folder, "sheet.pdf", "%PDF-1.4\n%%EOF\n");
        ASSERT_NE(sheet, nullptr);
        ASSERT_EQ(sheet->getType().pelnaID, DATASHEET_FILE);
        recordOf(sheet).setData("試料番号", "T-1");
        recordOf(sheet).setData("試験上端深度", "1.0");
        recordOf(sheet).setData("試験下端深度", "2.0");
        recordOf(sheet).setData("試験開始年月日", "2004-06-01");
        recordOf(sheet).setData("試験終了年月日", "2004-06-02");
        pdfList = registerInto(first(TEST_FOLDER), "STLIST.PDF", "%PDF-1.4\n%%EOF\n");
        ASSERT_NE(pdfList, nullptr);
        if (!withXmlList)
            return;
        xmlList = registerInto(first(TEST_FOLDER), "STLIST.XML", stlist());
        ASSERT_NE(xmlList, nullptr);
    }

    IPelna* folder = nullptr;
    IPelna* site = nullptr;
    IPelna* sheet = nullptr;
    IPelna* pdfList = nullptr;
    IPelna* xmlList = nullptr;
};

TEST_F(SoilTest120Check, EachRuleAddsItsFindingWordForWord)
{
    ASSERT_NO_FATAL_FAILURE(build());
    const auto baseline = soilCheck();
    ASSERT_NE(baseline, std::vector<std::string>{"not the module's checker"});

    auto part = [](const char* content, const char* element) {
        return std::string(content) + "|ボーリング交換用データファイルの「" + element + "」と一致していません。|×|" + element;
    };
    struct Case {
        const char* what;
        std::function<void()> broken;
        std::vector<std::string> findings;
    };
    const std::vector<Case> cases = {
        {"a place name other than the boring's", [&] { recordOf(folder).setData("地点名", "BH-9"); },
         {"地点名|ボーリング交換用データファイルの「ボーリング名」と一致していません。|×|地点名"}},
        {"a place name differing only in case", [&] { recordOf(folder).setData("地点名", "bh-1"); }, {}},
        {"latitude degrees other than the boring's", [&] { recordOf(folder).setData("緯度_度", "36"); },
         {part("緯度", "緯度_度")}},
        {"latitude minutes", [&] { recordOf(folder).setData("緯度_分", "31"); }, {part("緯度", "緯度_分")}},
        {"latitude seconds", [&] { recordOf(folder).setData("緯度_秒", "1.0"); }, {part("緯度", "緯度_秒")}},
        {"longitude degrees", [&] { recordOf(folder).setData("経度_度", "140"); }, {part("経度", "経度_度")}},
        {"longitude minutes", [&] { recordOf(folder).setData("経度_分", "29"); }, {part("経度", "経度_分")}},
        {"longitude seconds", [&] { recordOf(folder).setData("経度_秒", "2.0"); }, {part("経度", "経度_秒")}},
        {"a datum other than the boring's", [&] { recordOf(folder).setData("測地系", "0"); },
         {"測地系|ボーリング交換用データファイルの「測地系」と一致していません。|×|測地系"}},
        {"an altitude other than the boring's", [&] { recordOf(folder).setData("標高", "99"); },
         {"標高|ボーリング交換用データファイルの「孔口標高」と一致していません。|×|標高"}},
        {"a BED file name that is not the boring's",
         [&] { recordOf(folder).setData("ボーリング交換用データファイル名", "BED0009.XML"); },
         {"ボーリング交換用データファイル名|入力されたファイル名は存在しません。|×|ボーリング交換用データファイル名"}},
        // Degrees out of range: the part's finding, then the coordinate's, both on the folder.
        {"latitude degrees 46 in the boring's folder and its BED file",
         [&] { recordOf(folder).setData("緯度_度", "46"); },
         {part("緯度", "緯度_度"), "データ内容|20～45でなければいけません。|×|緯度_度",
          "緯度|経度または緯度が、日本の国土を含む境界座標の範囲外となっています。|×|緯度_度"}},
        {"a site's longitude of 154 degrees", [&] {
             recordOf(site).setData("経度_度", "154");
             recordOf(site).setData("経度_分", "0");
             recordOf(site).setData("経度_秒", "0");
         },
         {"データ内容|122～153でなければいけません。|×|経度_度",
          "経度|経度または緯度が、日本の国土を含む境界座標の範囲外となっています。|×|経度_度"}},
        {"a site's seconds of 60", [&] { recordOf(site).setData("緯度_秒", "60"); },
         {"データ内容|0.0000～59.9999でなければいけません。|×|緯度_秒"}},
        {"a site's minutes of 60", [&] { recordOf(site).setData("経度_分", "60"); },
         {"データ内容|0～59でなければいけません。|×|経度_分"}},
        {"a sample the BED file does not hold", [&] { recordOf(sheet).setData("試料番号", "X-9"); },
         {"試料番号|ボーリング交換用データファイル内の「試料採取_試料番号」と一致していません。|×|試料番号"}},
        {"a sample differing only in case", [&] { recordOf(sheet).setData("試料番号", "t-1"); }, {}},
        {"a bottom above the top", [&] { recordOf(sheet).setData("試験上端深度", "3.0"); },
         {"下端深度|下端深度は上端深度以上でなければいけません。|×|試験下端深度"}},
        {"an end before the start", [&] { recordOf(sheet).setData("試験終了年月日", "2004-05-31"); },
         {"データ内容|試験終了年月日は試験開始年月日より大きい値でなければいけません。|×|試験終了年月日"}},
        {"a start of another form is not compared", [&] {
             recordOf(sheet).setData("試験開始年月日", "2004/06/01");
             recordOf(sheet).setData("試験終了年月日", "2004/05/31");
         },
         {}},
        {"two site folders of one name",
         [&] {
             ASSERT_TRUE(run(32835, [&](veltro::CommandParameter& bag) {
                 bag.setTarget(new unsigned(all(DATASHEET_FOLDER).back()->getID()));
                 bag.setParameter("Rename", new std::string("SIT0001"), nullptr);
             }));
         },
         {"フォルダ名の重複|フォルダ名が重複してつけられています。|×|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(build());
        c.broken();
        EXPECT_EQ(added(baseline, soilCheck()), c.findings);
    }
}

// A checker of a later module that replaces the part steps of the boring checks: it sees each
// part of one folder's coordinate.
class PartRecordingChecker : public rules_soiltest_120::DataChecker {
public:
    PartRecordingChecker(brisco::IRule* rule, IPelna* watched) : DataChecker(rule), m_watched(watched) {}

    std::vector<std::string> parts;

protected:
    bool checkDomesticIdo_do(const std::string& element, const std::string& degrees) override
    {
        return note("latitude", element, degrees) && DataChecker::checkDomesticIdo_do(element, degrees);
    }
    bool checkDomesticKeido_do(const std::string& element, const std::string& degrees) override
    {
        return note("longitude", element, degrees) && DataChecker::checkDomesticKeido_do(element, degrees);
    }
    bool checkDomesticFun(const std::string& element, const std::string& minutes) override
    {
        return note("minutes", element, minutes) && DataChecker::checkDomesticFun(element, minutes);
    }
    bool checkDomesticByo(const std::string& element, const std::string& seconds) override
    {
        return note("seconds", element, seconds) && DataChecker::checkDomesticByo(element, seconds);
    }

private:
    bool note(const char* step, const std::string& element, const std::string& value)
    {
        if (getCurrentObject() == m_watched)
            parts.push_back(std::string(step) + " " + element + "=" + value);
        return true;
    }

    IPelna* m_watched;
};

// The folder checker stands on the boring checks of its generation, and checks each part of a
// folder's coordinate through their part steps.
TEST_F(SoilTest120Check, TheFolderChecksStandOnTheBoringChecksAndTheirPartSteps)
{
    ASSERT_NO_FATAL_FAILURE(build());
    auto* rules = fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID);
    std::unique_ptr<IDataChecker> made(rules->createDataChecker(TEST_FOLDER));
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<rules_soiltest_120::BoringDataChecker*>(made.get()), nullptr);
    for (const auto& [element, value] : std::vector<std::pair<const char*, const char*>>{
             {"緯度_度", "35"}, {"緯度_分", "30"}, {"緯度_秒", "0"}, {"経度_度", "139"}, {"経度_分", "45"}, {"経度_秒", "60"}})
        recordOf(site).setData(element, value);
    PartRecordingChecker checker(made->getIRule(), site);
    std::vector<std::string> found;
    for (bool more = checker.checkData(); more; more = checker.checkNextData())
        for (const CheckResult& r : checker.getCheckResults())
            if (checker.getCurrentObject() == site && r.kind == "データ内容")
                found.push_back(r.kind + "|" + r.message + "|" + r.mark + "|" + r.item);
    EXPECT_EQ(checker.parts, (std::vector<std::string>{"latitude 緯度_度=35", "minutes 緯度_分=30", "seconds 緯度_秒=0",
                                                       "longitude 経度_度=139", "minutes 経度_分=45", "seconds 経度_秒=60"}));
    EXPECT_EQ(found, (std::vector<std::string>{"データ内容|0.0000～59.9999でなければいけません。|×|経度_秒"}));
}

// With data-sheet folders the record's folder holds each result list once; the XML list's
// content goes through the boring check library.
TEST_F(SoilTest120Check, TheResultListsAreRegisteredOnceAndTheXmlListIsReadByTheCheckLibrary)
{
    ASSERT_NO_FATAL_FAILURE(build(true));
    const auto baseline = soilCheck();
    for (const std::string& finding : baseline)
        EXPECT_EQ(finding.find("登録されていません"), std::string::npos) << finding;
    struct Case {
        const char* what;
        std::function<void()> broken;
        std::vector<std::string> findings;
    };
    const std::vector<Case> cases = {
        {"no PDF result list", [&] { ASSERT_TRUE(removeFile(pdfList)); },
         {"電子土質試験結果一覧表|電子土質試験結果一覧表ファイル(STLIST.PDF)が登録されていません。|×|STLIST.PDF"}},
        {"an XML result list that does not load", [&] {
             writeFile(dynamic_cast<PelnaRealFile&>(xmlList->getRole(ROLE_REALFILE)).getPath(),
                       stlist().substr(0, stlist().size() / 2));
         },
         {"ファイルロード|ロードに失敗したため、このファイルのデータチェックは行いません。（48行目：ファイルが途中で終わっています。）|×|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(build(true));
        c.broken();
        EXPECT_EQ(added(baseline, soilCheck()), c.findings);
    }
    // Without the XML list its finding comes, and the list's content findings go.
    ASSERT_NO_FATAL_FAILURE(build(true));
    ASSERT_TRUE(removeFile(xmlList));
    const auto without = soilCheck();
    EXPECT_NE(std::find(without.begin(), without.end(),
                        "土質試験結果一覧表データ|土質試験結果一覧表データファイル(STLIST.XML)が登録されていません。|×|STLIST.XML"),
              without.end());
    // Without data-sheet folders neither list is asked for.
    removeProject();
    buildProject();
    for (const std::string& finding : soilCheck())
        EXPECT_EQ(finding.find("登録されていません"), std::string::npos) << finding;
}

// The image writes the folder only around its data sheets: registered files and no data sheet
// give one finding that names the folder, its management file and the files, which goes once a
// data sheet is there.
TEST_F(SoilTest120Check, FilesWithoutADataSheetAreSaidToStayOffTheMedium)
{
    const std::string leftOut = "電子データシート|電子データシートが登録されていないため、BORING/TESTフォルダは管理ファイル"
                                "GRNDTST.XMLとともに納品媒体に作成されません。登録したファイル「STLIST.PDF」「STLIST.XML」も"
                                "納品されません。|×|";
    ASSERT_NO_FATAL_FAILURE(build(true));
    const auto withSheet = soilCheck();
    EXPECT_EQ(std::count(withSheet.begin(), withSheet.end(), leftOut), 0);
    ASSERT_TRUE(removeFile(sheet));
    const auto withoutSheet = soilCheck();
    EXPECT_EQ(std::count(withoutSheet.begin(), withoutSheet.end(), leftOut), 1);
    // Nothing registered in the folder: nothing left behind, no finding.
    removeProject();
    buildProject();
    const auto empty = soilCheck();
    EXPECT_EQ(std::count(empty.begin(), empty.end(), leftOut), 0);
}

// A test whose exchange data the guideline publishes (its class in the class master names a
// data-sheet DTD) is delivered with its exchange file: a data sheet of such a test without one is
// named; other tests' sheets, and sheets with their exchange file, are not. An exchange file put
// on the data-sheet folder is refused rather than made a second data sheet.
class SoilTest120ExchangeCheck : public SoilTest120Shipped {};

TEST_F(SoilTest120ExchangeCheck, ASheetOfAPublishedTestIsNamedWithoutItsExchangeFile)
{
    const std::string missing = "データシート交換用データファイル|電子データシート(sheet.pdf)のデータシート交換用データファイル"
                                "が登録されていません。|×|";
    struct Case {
        const char* code;
        bool exchange;
        int findings;
    };
    const Case cases[] = {
        {"A1202", false, 1},
        {"A1202", true, 0},
        {"A1216", false, 1},
        // Tests of no published exchange data, and a sheet without its test code.
        {"99999", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.exchange ? " with its exchange file" : ""));
        removeProject();
        buildProject();
        IPelna* folder = nullptr;
        IPelna* sheet = nullptr;
        ASSERT_NO_FATAL_FAILURE(makeSiteWithSheet(folder, sheet));
        IPelna* holder = childOfType(sheet, EXCHANGE_HOLDER);
        ASSERT_NE(holder, nullptr);
        if (c.exchange) {
            ASSERT_NE(registerFile(holder, "TS.xml", exchangeSheet(special(folder, 1079))), nullptr);
        }
        recordOf(sheet).setData("試験コード", c.code);
        const auto found = soilCheck();
        EXPECT_EQ(std::count(found.begin(), found.end(), missing), c.findings) << ::testing::PrintToString(found);
    }
    // The XML on the data-sheet folder: refused, the folder keeps its one data sheet.
    IPelna* folder = all(DATASHEET_FOLDER).front();
    writeFile(root / "source" / "TS001A01.XML", exchangeSheet(special(folder, 1079)));
    EXPECT_EQ(registerExisting(folder, "TS001A01.XML"), nullptr);
    EXPECT_EQ(all(DATASHEET_FILE).size(), 1u);
    EXPECT_EQ(all(EXCHANGE_FILE).size(), 0u);
}

// An exchange file registered on a sheet fills the sheet's test dates, its tester and the state of
// its sample as the file holds them; the check then finds GRNDTST.XML and the exchange data
// agreeing on each, and a value the user types otherwise afterwards is named.
TEST_F(SoilTest120ExchangeCheck, AnExchangeFileFillsItsSheetsDatesTesterAndSampleStateWhichTheCheckFindsAgreeing)
{
    IPelna* folder = nullptr;
    IPelna* sheet = nullptr;
    ASSERT_NO_FATAL_FAILURE(makeSiteWithSheet(folder, sheet));
    IPelna* holder = childOfType(sheet, EXCHANGE_HOLDER);
    ASSERT_NE(holder, nullptr);
    // valid against the test's published DTD, which the check reads the file by
    std::string exchange = exchangeSheet(special(folder, 1079),
                                         "<試験情報><試験結果><液性限界>45.2</液性限界><塑性限界>22.1</塑性限界>"
                                         "<塑性指数>23.1</塑性指数></試験結果></試験情報>",
                                         "A1205_02.DTD");
    const std::string sample = "<試料番号>T1</試料番号>";
    ASSERT_NE(exchange.find(sample), std::string::npos);
    exchange.replace(exchange.find(sample), sample.size(), sample + "<試料採取情報>1</試料採取情報>");
    ASSERT_NE(registerFile(holder, "TS.xml", exchange), nullptr);
    const std::pair<const char*, const char*> filled[] = {
        {"試験開始年月日", "2005-04-01"}, {"試験終了年月日", "2005-04-02"}, {"試験者", "試験者"}, {"試料採取情報", "1"}};
    for (const auto& [element, value] : filled)
        EXPECT_EQ(recordOf(sheet).getData(element), value) << element;
    const std::string differs = "|GRNDTST.XMLの内容とデータシート交換用データの内容が異なっています。|×|";
    const auto differing = [&] {
        std::vector<std::string> items;
        for (const std::string& finding : soilCheck())
            if (finding.find(differs) != std::string::npos)
                items.push_back(finding.substr(0, finding.find(differs)));
        return items;
    };
    EXPECT_EQ(differing(), std::vector<std::string>{});
    recordOf(sheet).setData("試験者", "別の試験者");
    EXPECT_EQ(differing(), std::vector<std::string>{"試験者"});
}

// The code-file look-up of the standard and test codes: a substring of some line of the file.
TEST(SoilTest120CodeFile, CodesAreFoundAsASubstringOfALineAndOtherElementsAreLeftToTheBase)
{
    checktest::NullRule rule;
    rules_soiltest_120::DataChecker checker(&rule);
    const fs::path file = fs::temp_directory_path() / ("soil120-codes-" + std::to_string(getpid()));
    writeFile(file, "A1202 one\nJIS A 1203\n");
    using Code = brisco::IDataChecker::RET_CODE;
    struct Case {
        const char* element;
        const char* value;
        std::string path;
        Code answer;
    };
    const Case cases[] = {
        {"試験コード", "A1202", file.string(), Code::RET_ACCEPT},
        {"規格番号", "A 1203", file.string(), Code::RET_ACCEPT},
        {"基準番号", "1203", file.string(), Code::RET_ACCEPT},
        {"試験コード", "B0051", file.string(), Code::RET_REJECT},
        // "99999" stands without the file.
        {"試験コード", "99999", "/nonexistent/codes", Code::RET_ACCEPT},
        {"規格番号", "A1202", "/nonexistent/codes", Code::RET_REJECT},
        {"試料番号", "A1202", file.string(), Code::RET_UNDECIDED},
        {"試験コード", "", file.string(), Code::RET_UNDECIDED},
        {"試験コード", "A1202", "", Code::RET_UNDECIDED},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checker.FindDataInCodeFileEx(c.element, c.value, c.path), c.answer) << c.element << " " << c.value;
    fs::remove(file);
}

}  // namespace
