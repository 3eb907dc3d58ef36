// The data check of a SURVEY 2.00 project: the findings of each check with their texts, the
// order in which the walk hands them over, and the survey check helpers that kind modules call.

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "rules/rules_survey_100/datachecker.h"
#include "rules/rules_survey_100/gradecodes.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/rules_survey_200/rule.h"
#include "rules/rules_survey_100/tests/checkfixture.h"
#include "rules/rules_survey_100/tests/masterrows.h"

using namespace brisco;
using namespace rules_survey_100;

namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

// The fixture shared by the tests below. goodArea() and goodInfo() yield records without a fault,
// so a case changes one value and the finding can be put down to that change. The members are
// public because the build functions of the case table work on the fixture from outside, through a
// plain reference.
class SurveyCheck : public surveytest::CheckFixture {
public:
    SurveyCheck() : CheckFixture("DEF_2004_6", "V200") {}

    void SetUp() override
    {
        // The base class has to set up first: the lookup below searches the project it prepares,
        // and the later steps write to the record found there.
        CheckFixture::SetUp();
        management = first(SURVEY_XML);
        ASSERT_NE(management, nullptr);
        set(management, "適用要領基準", "測量200406-01");
        nameStorageFolders(management, false);
        kiten = kindFolder(6004, "KITEN");
    }

    // A location record with boundaries inside Japan that passes every check.
    IPelna* goodArea(const std::string& number, std::vector<std::string> boundaries = {"1393000", "1394500",
                                                                                        "0354500", "0353000"})
    {
        // The boundaries run west, east, north, south: two longitudes, then two latitudes. The
        // defaults keep west below east and south below north, so a case that swaps two neighbours
        // gets the finding about their order and none about the range.
        IPelna* record = area(number, boundaries);
        set(record, "測量区域名", "本町地区");
        // The record goes back to the caller, which can spoil a single value afterwards, as the
        // cases with a placeholder name do.
        return record;
    }

    // A control-point survey (or another kind) of area 1 that passes every check; `changed`
    // replaces or adds values.
    IPelna* goodInfo(const Values& changed = {}, unsigned type = KITEN_INFO)
    {
        // The defaults point at area 1, so a case also needs goodArea("1"); otherwise the
        // comparison of area numbers adds a finding of its own.
        Values values = {{"測量区域No", "1"}, {"測量区分", "基準点測量"}, {"等級", "11"}, {"点数", "12"}, {"モデル数", "3"}};
        // The changes go behind the defaults, so a later pair replaces an earlier one of the same
        // name: with {"等級", "14"} the list holds 11 first and 14 last. An empty value clears a
        // default in the same way.
        values.insert(values.end(), changed.begin(), changed.end());
        return info(type, kiten, values);
    }

    // Runs the whole walk and returns the findings as texts in the order they were found. With
    // `stops` the caller also gets the objects the walk halted at; an object with two findings is
    // listed once.
    std::vector<std::string> check(std::vector<IPelna*>* stops = nullptr)
    {
        // A new checker for each call brings no findings along, so a test may change a record and
        // check again.
        DataChecker checker(rules_survey_200::Rule::getInstance());
        return run(checker, stops);
    }

    using CheckFixture::area;
    using CheckFixture::document;
    using CheckFixture::make;
    using CheckFixture::set;

    // The record of the management file, found in SetUp. The cases about folder names write their
    // wrong names through it.
    IPelna* management = nullptr;
    // The control-point kind folder. goodInfo() puts its records below it whatever their type, so
    // the levelling and route surveys of the cases lie here too.
    IPelna* kiten = nullptr;
};

// One row of the table: a title for the failure message, the steps that fill the project, and the
// complete list of expected findings in order. An empty list means that the check must stay
// silent.
struct Case {
    const char* what;
    std::function<void(SurveyCheck&)> build;
    std::vector<std::string> findings;
};

// GoogleTest finds this function through the namespace of its argument and prints the title with
// it; without it a failing case would show as raw bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.what;
}

// The parameter interface is mixed in beside the fixture, which is already a test class, so the
// parameterised test has both the helpers and its row.
class SurveyCheckFindings : public SurveyCheck, public ::testing::WithParamInterface<Case> {};

// One text serves both the west and the east boundary, and the next one both north and south; the
// item at the end of a finding tells which boundary is meant.
const char* const LONGITUDE_OUT = "経度が日本の国土を含む境界座標の範囲外となっています。";
const char* const LATITUDE_OUT = "緯度が日本の国土を含む境界座標の範囲外となっています。";

// Joins the parts in the form the fixture gives a finding. Without an item the text still ends in
// the separator: finding("a", "b") is "a|b|".
std::string finding(const std::string& content, const std::string& message, const std::string& item = {})
{
    return content + "|" + message + "|" + item;
}

// The rows are built while the program starts, in the order of this source text, so the message
// constants above and the instantiation below fit together. Each row runs on a fixture of its own
// and sees nothing of its neighbours.
const Case CASES[] = {
    {"a survey without faults",
     [](SurveyCheck& s) {
         s.goodArea("1");
         s.goodArea("2");
         s.goodInfo();
         s.document("SUVRP.PDF", "実施報告書", true);
     },
     {}},
    {"areas numbered 1, 2, 4: the third is out of sequence, named on the second",
     [](SurveyCheck& s) {
         // Area 2 follows 1, but 4 is not 2 + 1, so the gap gives exactly one finding.
         s.goodArea("1");
         s.goodArea("2");
         s.goodArea("4");
     },
     {finding("測量区域番号", "連番になっていません。", "測量区域番号")}},
    {"areas numbered 2, 3: the first does not start at 1, the second follows",
     [](SurveyCheck& s) {
         // Only the start is wrong: 3 is compared with the 2 before it, not with its position in
         // the list, and gives no second finding.
         s.goodArea("2");
         s.goodArea("3");
     },
     {finding("測量区域番号", "１から開始していません。", "測量区域番号")}},
    {"no location record", [](SurveyCheck&) {}, {finding("場所情報", "場所情報が１つも登録されていません。")}},
    {"an area without a name",
     [](SurveyCheck& s) { s.area("1", {"1393000", "1394500", "0354500", "0353000"}); },
     {finding("入力必須", "必須項目に入力されていません。", "測量区域名")}},
    {"an area still named as its registration named it: no name was entered",
     [](SurveyCheck& s) { s.set(s.goodArea("1"), "測量区域名", "新規場所情報"); },
     {finding("入力必須", "必須項目に入力されていません。", "測量区域名")}},
    {"an area still holding the wizard's prompt",
     [](SurveyCheck& s) { s.set(s.goodArea("1"), "測量区域名", "入力してください"); },
     {finding("入力必須", "必須項目に入力されていません。", "測量区域名")}},
    {"west of east, both inside the range",
     [](SurveyCheck& s) { s.goodArea("1", {"1394500", "1393000", "0354500", "0353000"}); },
     {finding("基準点測量", "東側境界座標に西側境界座標より小さな値が記入されています。", "東側境界座標経度")}},
    {"east and west equal",
     [](SurveyCheck& s) { s.goodArea("1", {"1393000", "1393000", "0354500", "0353000"}); },
     {finding("基準点測量", "東側境界座標と西側境界座標に同じ値が記入されています。", "東側境界座標経度")}},
    {"north and south equal",
     [](SurveyCheck& s) { s.goodArea("1", {"1393000", "1394500", "0354500", "0354500"}); },
     {finding("基準点測量", "南側境界座標と北側境界座標に同じ値が記入されています。", "南側境界座標緯度")}},
    {"north below south",
     [](SurveyCheck& s) { s.goodArea("1", {"1393000", "1394500", "0353000", "0354500"}); },
     {finding("基準点測量", "南側境界座標に北側境界座標より大きな値が記入されています。", "南側境界座標緯度")}},
    {"1229330 is west of Japan, 1229331 is not",
     [](SurveyCheck& s) {
         // The two areas sit on either side of the limit and differ in nothing else but their
         // numbers. Their findings would have the same text, so it is the count of one that shows
         // where the limit lies.
         s.goodArea("1", {"1229330", "1394500", "0354500", "0353000"});
         s.goodArea("2", {"1229331", "1394500", "0354500", "0353000"});
     },
     {finding("基準点測量", LONGITUDE_OUT, "西側境界座標経度")}},
    {"an east longitude past 1539866",
     [](SurveyCheck& s) { s.goodArea("1", {"1393000", "1539867", "0354500", "0353000"}); },
     {finding("基準点測量", LONGITUDE_OUT, "東側境界座標経度")}},
    {"0455552 is inside, 0455553 north of Japan",
     [](SurveyCheck& s) {
         // The same pairing for the north latitude: one finding for two areas puts the limit
         // between 0455552 and 0455553.
         s.goodArea("1", {"1393000", "1394500", "0455552", "0353000"});
         s.goodArea("2", {"1393000", "1394500", "0455553", "0353000"});
     },
     {finding("基準点測量", LATITUDE_OUT, "北側境界座標緯度")}},
    {"a south latitude below 204206",
     [](SurveyCheck& s) { s.goodArea("1", {"1393000", "1394500", "0354500", "0204205"}); },
     {finding("基準点測量", LATITUDE_OUT, "南側境界座標緯度")}},
    {"a longitude written with five characters takes part in no comparison",
     [](SurveyCheck& s) { s.goodArea("1", {"13950", "1394500", "0354500", "0353000"}); },
     {}},
    {"the document folder named in lower case",
     [](SurveyCheck& s) {
         // The other folder names stay as SetUp wrote them, so the single finding also shows that
         // upper and lower case count as different.
         s.goodArea("1");
         s.set(s.management, "ドキュメント格納用フォルダ名", "doc");
     },
     {finding("データ内容", "DOCでなければいけません。", "ドキュメント格納用フォルダ名")}},
    {"two kind folders misnamed, reported in the elements' order",
     [](SurveyCheck& s) {
         // The later element is spoiled first on purpose. The expected order is KITEN before
         // YOUCHI, so the findings follow the order of the elements and not the order in which the
         // values were written.
         s.goodArea("1");
         s.set(s.management, "用地測量成果格納用フォルダ名", "YOCHI");
         s.set(s.management, "基準点測量成果格納用フォルダ名", "kiten");
     },
     {finding("データ内容", "KITENでなければいけません。", "基準点測量成果格納用フォルダ名"),
      finding("データ内容", "YOUCHIでなければいけません。", "用地測量成果格納用フォルダ名")}},
    {"a survey class that is no level-1 class of the class master",
     [](SurveyCheck& s) {
         // Grade 11 from the defaults is still entered, so the class alone brings the finding
         // about. Its message is also the one for a missing grade; the item 測量区分 tells the two
         // apart.
         s.goodArea("1");
         s.goodInfo({{"測量区分", "基準点測量細区分"}});
     },
     {finding("等級精度", "「等級」か「地図情報レベル」の何れも入力されていません。", "測量区分")}},
    {"a survey of an area no location record has",
     [](SurveyCheck& s) {
         // The project has a record for area 1 only, so the number 2 in the survey matches
         // nothing.
         s.goodArea("1");
         s.goodInfo({{"測量区域No", "2"}});
     },
     {finding("場所情報", "場所情報の「測量区域番号」と測量情報の「測量区域No」が一致していません。", "測量区域No")}},
    {"neither grade nor map level",
     [](SurveyCheck& s) {
         // The empty value replaces the default grade 11, and the defaults hold no map level. This
         // finding carries no item, as neither of the two entries is the one at fault.
         s.goodArea("1");
         s.goodInfo({{"等級", ""}});
     },
     {finding("等級精度", "「等級」か「地図情報レベル」の何れも入力されていません。")}},
    {"a map level alone is enough",
     [](SurveyCheck& s) {
         // The grade is cleared as in the case before, and the map level 500 takes its place.
         s.goodArea("1");
         s.goodInfo({{"等級", ""}, {"地図情報レベル", "500"}});
     },
     {}},
    {"grade 14 passes a control-point survey and fails a levelling survey",
     [](SurveyCheck& s) {
         // Both surveys carry the same grade, and only the record type with its class differs. One
         // finding for two records shows that each kind has its own set of codes; the levelling
         // record needs its own class name, since the default is the control-point one.
         s.goodArea("1");
         s.goodInfo({{"等級", "14"}});
         s.goodInfo({{"等級", "14"}, {"測量区分", "水準測量"}}, SUIJUN_INFO);
     },
     {finding("等級コード", "要領にはない等級コードが記入されています。", "等級")}},
    {"grade 25 fails a control-point survey and passes a levelling survey",
     [](SurveyCheck& s) {
         s.goodArea("1");
         s.goodInfo({{"等級", "25"}});
         s.goodInfo({{"等級", "25"}, {"測量区分", "水準測量"}}, SUIJUN_INFO);
     },
     {finding("等級コード", "要領にはない等級コードが記入されています。", "等級")}},
    {"a route survey's grade is not checked",
     [](SurveyCheck& s) {
         // 99 is a code that a control-point survey is refused for, as the test of the walk shows,
         // so the silence here comes from the kind of survey.
         s.goodArea("1");
         s.goodInfo({{"等級", "99"}, {"測量区分", "路線測量"}}, ROSEN_INFO);
     },
     {}},
    {"counts written 0 and 012 and 03 start with a zero; 10 does not",
     [](SurveyCheck& s) {
         // Three records, three findings: "0" fails although it is the whole number, "012" and
         // "03" fail in one record with the count of points first, and in the last record neither
         // "10" nor the empty entry fails.
         s.goodArea("1");
         s.goodInfo({{"点数", "0"}});
         s.goodInfo({{"点数", "012"}, {"モデル数", "03"}});
         s.goodInfo({{"点数", "10"}, {"モデル数", ""}});
     },
     {finding("データ内容", "先頭文字に0を付けてはいけません。", "点数"),
      finding("データ内容", "先頭文字に0を付けてはいけません。", "点数"),
      finding("データ内容", "先頭文字に0を付けてはいけません。", "モデル数")}},
    {"a data result with a registered file asks for the result folder path",
     [](SurveyCheck& s) {
         // Two things must come together for this finding: the survey is related to a data result,
         // and that result has a file below it. The records of goodInfo() hold no result folder
         // path.
         s.goodArea("1");
         IPelna* record = s.goodInfo();
         IPelna* result = s.make(6014, ROLE_VIRTUALFILE, s.kiten, "成果");
         s.make(6015, ROLE_REALFILE, result, "a.dat");
         dynamic_cast<PelnaRelate&>(record->getRole(ROLE_RELATE)).addRelate(result);
     },
     {finding("測量成果フォルダパス名", "入力されていません。", "測量成果フォルダパス名")}},
    {"a data result without a file, or a result that is no data result, asks for nothing",
     [](SurveyCheck& s) {
         // Each result meets one of the two conditions: the first is a data result without a file,
         // the second has a file but is of another type. Both are related to the survey, so the
         // missing relation cannot be the reason for the silence.
         s.goodArea("1");
         IPelna* record = s.goodInfo();
         IPelna* empty = s.make(6014, ROLE_VIRTUALFILE, s.kiten, "成果");
         IPelna* other = s.make(6010, ROLE_VIRTUALFILE, s.kiten, "成果");
         s.make(6011, ROLE_REALFILE, other, "b.dat");
         auto& relate = dynamic_cast<PelnaRelate&>(record->getRole(ROLE_RELATE));
         relate.addRelate(empty);
         relate.addRelate(other);
     },
     {}},
    {"delivered documents: the prefix in any case with the dot in place conforms",
     [](SurveyCheck& s) {
         // The place of the dot depends on the kind: after eight characters for MEETS001, after
         // five for SPECS and SUVRP. The second name shows that the prefix is compared without
         // regard to case.
         s.goodArea("1");
         s.document("MEETS001.PDF", "協議書", true);
         s.document("meets002.pdf", "協議書", true);
         s.document("SPECS.PDF", "特記仕様書", true);
         s.document("SUVRP.PDF", "実施報告書", true);
     },
     {}},
    {"delivered documents: a dot out of place, a short name, a kind outside the rule",
     [](SurveyCheck& s) {
         // Four names, four equal findings: the dot of MEETS01 comes after seven characters
         // instead of eight, MEETS has no number, SPECS1 has one character too many, and SUVRP is
         // well formed but its document has the kind 報告書 instead of 実施報告書.
         s.goodArea("1");
         s.document("MEETS01.PDF", "協議書", true);
         s.document("MEETS.PDF", "協議書", true);
         s.document("SPECS1.PDF", "特記仕様書", true);
         s.document("SUVRP.PDF", "報告書", true);
     },
     std::vector<std::string>(4, finding("ファイル命名規則", "ファイル名がファイル命名規則に反しています。"))},
    {"a document without a kind",
     [](SurveyCheck& s) {
         // Without a kind there is no pattern to hold the name against, so the missing choice is
         // reported and not the name.
         s.goodArea("1");
         s.document("report.pdf", "", false);
     },
     {finding("ファイル命名規則", "ドキュメント種類が選択されていません。")}},
};

TEST_P(SurveyCheckFindings, eachCheckReportsItsFindingWithItsTexts)
{
    // The row fills the project that SetUp has prepared. The comparison below is of whole lists,
    // so an extra finding or another order fails as well.
    GetParam().build(*this);
    EXPECT_EQ(check(), GetParam().findings);
}

// The cases are numbered in the order of the table; the title of a row appears as its parameter
// value.
INSTANTIATE_TEST_SUITE_P(Cases, SurveyCheckFindings, ::testing::ValuesIn(CASES));

// The survey information with the paths of its record and other-data folders, as the kinds'
// records hold them.
class SurveyCheckOfRecordFolders : public SurveyCheck {
protected:
    // Adds two elements to the user's copy of the schema master, for control-point survey records.
    // The base class comes first, because the edit needs the master file to be in place.
    void prepareUserMasters() override
    {
        SurveyCheck::prepareUserMasters();
        // The rows go in front of the closing tag and so stay inside the root element, behind the
        // rows already there.
        surveytest::insertBefore(userSet / "schema" / "SURVEY" / "V200" / "SCHEMAMST.XML", "</schemamaster>",
                                 surveytest::schemaRow("測量記録フォルダパス名", "測量情報", KITEN_INFO, FOLDER_PATH) +
                                     surveytest::schemaRow("その他データフォルダパス名", "測量情報", KITEN_INFO, 0));
    }
};

// SURVEY.XML keeps only the survey information whose folders hold files, and the image refuses
// it without any: the check finds that, naming the management file.
TEST_F(SurveyCheckOfRecordFolders, noSurveyInformationWithFilesIsAFindingOnTheManagementFile)
{
    // The area and the survey below are without faults, which leaves the record folder as the only
    // source of a finding.
    goodArea("1");
    // Two folders of the same type, of which only W01_A gets a result file below it. The paths in
    // the rows tell them apart by name.
    IPelna* records = make(6006, ROLE_FOLDER, kiten, "W01_A");
    make(6006, ROLE_FOLDER, kiten, "W01_B");
    make(6011, ROLE_VIRTUALFILE, records, "成果");
    IPelna* record = goodInfo();
    // The whole text is kept once for the two rows that expect it. It has no item, so it ends in
    // the separator.
    const std::string none = finding("測量情報", "有効な測量情報が１つも登録されていません。SURVEY.XMLが作成できないため、"
                                                 "イメージは作成されません。測量情報の記録フォルダか成果フォルダにファイルを登録してください。");
    struct Row {
        const char* what;
        std::string path;
        std::vector<std::string> findings;
    };
    // A path without a folder counts the same as an empty folder: both leave no survey information
    // with files.
    const std::vector<Row> rows = {
        {"its record folder holds a result", "SURVEY/KITEN/W01_A", {}},
        {"its record folder holds none", "SURVEY/KITEN/W01_B", {none}},
        {"no folder of its record path", "SURVEY/KITEN/W01_C", {none}},
    };
    // The one survey record is pointed at another folder in each round; check() starts anew each
    // time, so the rounds do not add up.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        set(record, "測量記録フォルダパス名", row.path);
        EXPECT_EQ(check(), row.findings);
    }
}

// The texts of the elements named `tag` in each block `<block>...</block>` of a shipped master.
std::vector<std::map<std::string, std::vector<std::string>>> masterBlocks(const std::filesystem::path& file,
                                                                          const std::string& block)
{
    // A file that cannot be opened leaves the text empty and the result without blocks. The caller
    // therefore has to make sure that it got something.
    std::ifstream in(file);
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string text = whole.str();
    std::vector<std::map<std::string, std::vector<std::string>>> blocks;
    const std::string open = "<" + block + ">";
    const std::string close = "</" + block + ">";
    // Collects the blocks in the order of the file. The search goes on one character behind the
    // last opening tag, and a block without a closing tag ends it.
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        const std::size_t end = text.find(close, at);
        if (end == std::string::npos)
            break;
        std::map<std::string, std::vector<std::string>> fields;
        // Steps from one "<" to the next, so nested elements are listed too. For
        // <a>1</a><a>2</a><b/> the block has a = {1, 2} and b = {""}. The bound also ends the loop
        // when nothing is found, as npos is larger than `end`.
        for (std::size_t tag = text.find('<', at + open.size()); tag < end; tag = text.find('<', tag + 1)) {
            const std::size_t nameEnd = text.find('>', tag);
            std::string name = text.substr(tag + 1, nameEnd - tag - 1);
            // Closing tags and comments carry no value of their own.
            if (name.empty() || name.front() == '/' || name.front() == '!')
                continue;
            // An empty element is entered with an empty text, so it differs from a missing one in
            // the map, though not for firstOf().
            if (name.back() == '/') {
                fields[name.substr(0, name.size() - 1)].push_back("");
                continue;
            }
            // The closing tag is searched by the full text between the brackets, so an element
            // with attributes finds none and is left out. The test against `end` keeps a value
            // from reaching into the next block.
            const std::size_t valueEnd = text.find("</" + name + ">", nameEnd);
            if (valueEnd != std::string::npos && valueEnd < end)
                fields[name].push_back(text.substr(nameEnd + 1, valueEnd - nameEnd - 1));
        }
        blocks.push_back(std::move(fields));
    }
    return blocks;
}

// Returns the first value of a name, or an empty text if the name is missing, so callers need no
// lookup of their own.
std::string firstOf(const std::map<std::string, std::vector<std::string>>& fields, const std::string& name)
{
    auto found = fields.find(name);
    return found == fields.end() || found->second.empty() ? std::string() : found->second.front();
}

// Every coded item of the survey kinds' shipped masters: an element of a survey-info record whose
// special code the code master lists for the record's type. Each code a list offers (and the grid
// stores) is one the data check accepts, and where the check holds a set of codes the list offers
// every one of them.
TEST_F(SurveyCheck, theCodeListsOfTheShippedMastersOfferWhatTheCheckAccepts)
{
    // The masters of the source tree are read here, not the copies in the test's user set, so the
    // test speaks for what is shipped.
    const std::filesystem::path masters = std::filesystem::path(PELNA_SOURCE_DIR) / "master" / "1009";
    // (special code, record type) -> element name, from every version of every survey kind.
    std::map<std::pair<std::string, std::string>, std::string> coded;
    // The key joins the special code with the record type, as one special code may serve several
    // types with different lists. If versions name the element differently, the one read last
    // stays, and the directory order is not fixed.
    for (const char* kind : {"SURVEY", "KITEN", "SUIJUN", "CHIKEI", "ROSEN", "KASEN", "YOUCHI", "TISEKI"}) {
        for (const auto& version : std::filesystem::directory_iterator(masters / "schema" / kind)) {
            for (const auto& item : masterBlocks(version.path() / "SCHEMAMST.XML", "項目")) {
                auto specials = item.find("スペシャル");
                if (specials == item.end())
                    continue;
                for (const std::string& special : specials->second)
                    coded[{special, firstOf(item, "セクション")}] = firstOf(item, "項目名");
            }
        }
    }
    // With nothing collected the loops below would have nothing to compare, so that is stopped
    // here.
    ASSERT_FALSE(coded.empty());
    goodArea("1");
    // Class names for the two kinds whose grades are checked. Other types keep the default class
    // of goodInfo().
    const std::map<unsigned, std::string> classes = {{KITEN_INFO, "基準点測量"}, {SUIJUN_INFO, "水準測量"}};
    std::map<unsigned, std::set<std::string>> offered;
    std::vector<std::string> rows;
    // Goes through the code master the other way round: an entry counts only if its target and
    // condition match an element found above. Each match becomes a survey record that holds the
    // offered code.
    for (const auto& entry : masterBlocks(masters / "CODEMASTER.XML", "masteritem")) {
        auto element = coded.find({firstOf(entry, "対象"), firstOf(entry, "条件")});
        if (element == coded.end() || element->second.empty())
            continue;
        // The condition is read as a number only after the lookup has matched it to a record type;
        // other conditions never get this far.
        const auto type = static_cast<unsigned>(std::stoul(firstOf(entry, "条件")));
        const std::string code = firstOf(entry, "データ");
        offered[type].insert(code);
        rows.push_back(std::to_string(type) + " " + element->second + "=" + code);
        Values values = {{element->second, code}};
        if (classes.count(type))
            values.emplace_back("測量区分", classes.at(type));
        goodInfo(values, type);
    }
    ASSERT_GT(offered.size(), 1u) << "the control-point and levelling grades are offered";
    // One run over all the records shows that every offered code is accepted. The rows are printed
    // on failure, because a finding does not say which code it came from.
    EXPECT_EQ(check(), std::vector<std::string>{}) << ::testing::PrintToString(rows);
    // The opposite direction: a code that the check accepts but the list leaves out is invisible
    // to the run above and shows only in this comparison of the sets.
    for (unsigned type : {KITEN_INFO, SUIJUN_INFO}) {
        const std::set<std::string>* accepted = acceptedGrades(type);
        ASSERT_NE(accepted, nullptr) << type;
        EXPECT_EQ(offered[type], *accepted) << "the list of " << type << " offers every accepted code";
    }
}

TEST_F(SurveyCheck, eachStepHandsOverTheFindingsOfOneObjectInTheOrderOfTheWalk)
{
    IPelna* first = goodArea("1");
    // This area has two faults, 3 after 1 and west above east. That is why four stops go with five
    // findings.
    IPelna* second = goodArea("3", {"1394500", "1393000", "0354500", "0353000"});
    IPelna* survey = goodInfo({{"等級", "99"}});
    IPelna* doc = document("report.pdf", "", false);
    // A user file whose real file has gone is found by the existence check after all the rest.
    IPelna* user = make(999001, ROLE_REALFILE, folder, "memo.txt", first);
    // The path leads into the test's own folder, to a name that nothing has been written to.
    dynamic_cast<PelnaRealFile&>(user->getRole(ROLE_REALFILE)).setPath((root / "gone.txt").string());
    std::vector<IPelna*> stops;
    const std::vector<std::string> findings = check(&stops);
    // The first area is missing from the stops, since the walk passes over objects without
    // findings.
    EXPECT_EQ(stops, (std::vector<IPelna*>{second, survey, doc, user}));
    // Stops the test before the lines below read past the end of a shorter list.
    ASSERT_EQ(findings.size(), 5u);
    EXPECT_EQ(findings[0], finding("測量区域番号", "連番になっていません。", "測量区域番号"));
    EXPECT_EQ(findings[1], finding("基準点測量", "東側境界座標に西側境界座標より小さな値が記入されています。",
                                   "東側境界座標経度"));
    EXPECT_EQ(findings[2], finding("等級コード", "要領にはない等級コードが記入されています。", "等級"));
    EXPECT_EQ(findings[3], finding("ファイル命名規則", "ドキュメント種類が選択されていません。"));
    EXPECT_EQ(findings[4], finding("ファイル整合", "登録時のパスにファイルがありません。"));
}

TEST_F(SurveyCheck, theWalkGoesOnAfterTheCurrentObjectAndStartsOverForAnObjectItDoesNotList)
{
    IPelna* first = goodArea("2");
    IPelna* second = goodArea("4");
    DataChecker checker(rules_survey_200::Rule::getInstance());
    // True means that the walk has halted at an object with findings; the next call goes on behind
    // it. Both areas have a fault here: 2 is not 1, and 4 is not 3.
    ASSERT_TRUE(checker.checkData());
    EXPECT_EQ(checker.getCurrentObject(), first);
    ASSERT_TRUE(checker.checkNextData());
    EXPECT_EQ(checker.getCurrentObject(), second);
    // The end of the walk gives false and leaves no findings behind from the last stop, and a
    // further call gives false again.
    EXPECT_FALSE(checker.checkNextData());
    EXPECT_TRUE(checker.getCheckResults().empty());
    EXPECT_FALSE(checker.checkNextData());
}

// A checker without maps has nothing to return a reference to, so the three getters throw. A
// kind's checker overrides them, as KindChecker does.
TEST_F(SurveyCheck, theSurveyCheckKeepsNoMapsAndSaysSo)
{
    DataChecker checker(rules_survey_200::Rule::getInstance());
    EXPECT_THROW(checker.getFileMap(6088), PelnaCoreException);
    EXPECT_THROW(checker.getSerialMap(6088), PelnaCoreException);
    EXPECT_THROW(checker.getFileNameMap(6088), PelnaCoreException);
}

// A kind module's checker: the survey check helpers in reach, with the file maps they keep.
class KindChecker : public SurveyDataChecker {
public:
    KindChecker() : SurveyDataChecker(rules_survey_200::Rule::getInstance()) {}
    // The walk plays no part in these tests, which call the helpers one by one.
    bool checkData() override { return false; }
    bool checkNextData() override { return false; }
    // The three getters share one map and ignore the type, so a test can read in m_files what a
    // helper has recorded.
    KeyMap& getSerialMap(unsigned) override { return m_files; }
    KeyMap& getFileMap(unsigned) override { return m_files; }
    KeyMap& getFileNameMap(unsigned) override { return m_files; }

    // Hands out the findings and clears them, so each call tells only what has come up since the
    // one before.
    std::vector<std::string> findings()
    {
        std::vector<std::string> texts;
        for (const CheckResult& result : getCheckResults())
            texts.push_back(surveytest::CheckFixture::text(result));
        getCheckResults().clear();
        return texts;
    }

    using SurveyDataChecker::checkAreaFolder;
    using SurveyDataChecker::checkDetailFolder;
    using SurveyDataChecker::checkSaikubunForOthrs;
    using SurveyDataChecker::checkSolutionCount;
    using SurveyDataChecker::getRegisteredCount;
    using SurveyDataChecker::makePelnaIDList;
    using SurveyDataChecker::searchSolutionCount;
    // File path to the ID of the object that was last accepted with it.
    KeyMap m_files;
};

TEST_F(SurveyCheck, aFileOfTheSamePathIsADuplicateInItsFolderOnly)
{
    IPelna* other = make(6008, ROLE_FOLDER, kiten, "KITEN_B");
    // Makes a file object and gives it a path unless that is empty. No file is written, as the
    // comparison is between paths.
    auto file = [&](IPelna* parent, const std::string& path) {
        IPelna* object = make(6011, ROLE_REALFILE, parent, "a.dat");
        if (!path.empty())
            dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).setPath((root / path).string());
        return object;
    };
    IPelna* a = file(kiten, "a.dat");
    IPelna* b = file(kiten, "a.dat");
    IPelna* c = file(other, "a.dat");
    IPelna* none = file(kiten, "");
    KindChecker checker;
    // The first object with a path is accepted and recorded. The second lies in the same folder
    // and is refused, which leaves the entry of the first.
    EXPECT_TRUE(checker.checkOverLapFile(a));
    EXPECT_FALSE(checker.checkOverLapFile(b));
    EXPECT_EQ(checker.findings(), std::vector<std::string>{finding("重複ファイル", "フォルダ内に同じパスのファイルが含まれています。")});
    EXPECT_EQ(checker.m_files[(root / "a.dat").string()], a->getID()) << "a duplicate is not recorded";
    EXPECT_TRUE(checker.checkOverLapFile(c)) << "another folder";
    EXPECT_EQ(checker.m_files[(root / "a.dat").string()], c->getID()) << "the path now names the later object";
    // False without a finding: the return value alone does not tell a duplicate from an object
    // that has no path.
    EXPECT_FALSE(checker.checkOverLapFile(none));
    EXPECT_TRUE(checker.findings().empty()) << "no path, no finding";
}

TEST_F(SurveyCheck, theClassMasterChecksOfAResultKindRecord)
{
    struct Row {
        const char* what;
        std::vector<std::pair<std::string, std::string>> values;
        bool area, detail, othrs;
        std::vector<std::string> findings;
    };
    const std::string areaFinding = finding("測量成果区分フォルダ名", "入力した成果区分は存在しません。", "成果種類フォルダ名");
    const std::string detailFinding = finding("測量細区分フォルダ名", "入力した測量細区分は存在しません。", "細区分フォルダ名");
    const std::string othrsFinding = finding("入力必須", "必須項目に入力されていません。", "細区分");
    // The two folder names differ when empty: an empty result-kind folder is a finding, an empty
    // subdivision folder is not. The last row fails two checks and so fixes the order of their
    // findings.
    const std::vector<Row> rows = {
        {"a known result-kind folder, no subdivision", {{"成果種類フォルダ名", "KITEN"}, {"細区分", "A"}}, true, true, true, {}},
        {"an unknown result-kind folder", {{"成果種類フォルダ名", "KITEM"}, {"細区分", "A"}}, false, true, true, {areaFinding}},
        {"an empty result-kind folder is looked up all the same", {{"細区分", "A"}}, false, true, true, {areaFinding}},
        {"an unknown subdivision folder, no subdivision entry",
         {{"成果種類フォルダ名", "SUIJUN"}, {"細区分フォルダ名", "NOSUCH"}}, true, false, false, {detailFinding, othrsFinding}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        IPelna* record = resultKind(kiten, row.values);
        KindChecker checker;
        // The helpers run in the order area, detail, subdivision, and the findings of a row are
        // listed in that order.
        EXPECT_EQ(checker.checkAreaFolder(record), row.area);
        EXPECT_EQ(checker.checkDetailFolder(record), row.detail);
        EXPECT_EQ(checker.checkSaikubunForOthrs(record), row.othrs);
        EXPECT_EQ(checker.findings(), row.findings);
    }
    KindChecker checker;
    // Without a record the answer is false, and no finding is made, since there is no object to
    // attach it to.
    EXPECT_FALSE(checker.checkSaikubunForOthrs(nullptr));
    EXPECT_TRUE(checker.findings().empty());
}

TEST_F(SurveyCheck, theEnteredNumberOfResultKindsAgainstTheRegisteredOnes)
{
    // A kind's management record with its result kinds in the tree below it.
    IPelna* record = goodInfo();
    // Two result kinds below a subdivision folder; the folder itself is not counted.
    IPelna* subdivision = make(6008, ROLE_FOLDER, record, "KITEN_A");
    IPelna* observed = make(6010, ROLE_VIRTUALFILE, subdivision, "観測手簿");
    make(6014, ROLE_VIRTUALFILE, subdivision, "成果表");
    KindChecker checker;
    EXPECT_EQ(checker.searchSolutionCount(record, KITEN_INFO), 2u);
    // Hangs the same object below the record a second time. The count goes by object, so it stays
    // at two.
    CoreMain::getHierarchyManager(surveytest::PRODUCT)->appendChild(observed, record->getTreeMainRef());
    EXPECT_EQ(checker.searchSolutionCount(record, KITEN_INFO), 2u) << "a second node of one object counts once";
    // This one lies directly below the record, which shows that the depth does not matter.
    make(6017, ROLE_VIRTUALFILE, record, "その他");
    EXPECT_EQ(checker.searchSolutionCount(record, KITEN_INFO), 3u);
    EXPECT_EQ(checker.searchSolutionCount(record, CHIKEI_INFO), 0u) << "not this kind's result kinds";
    EXPECT_EQ(checker.searchSolutionCount(subdivision, KITEN_INFO), 2u) << "only what lies below";

    struct Row {
        std::string entered;
        bool matches;
    };
    // Three are registered. The entry is compared as a number, so "03" matches; "x3" and an empty
    // entry match nothing and give the same finding as a wrong number.
    for (const Row& row : std::vector<Row>{{"03", true}, {"3", true}, {"2", false}, {"x3", false}, {"", false}}) {
        SCOPED_TRACE(row.entered);
        set(record, "成果種類数", row.entered);
        EXPECT_EQ(checker.checkSolutionCount(record, KITEN_INFO), row.matches);
        EXPECT_EQ(checker.findings(), row.matches ? std::vector<std::string>{}
                                                  : std::vector<std::string>{finding(
                                                        "測量成果種類数", "登録数が一致していません。", "成果種類数")});
    }
}

TEST_F(SurveyCheck, theResultKindsOfEachSurveyKindFollowTheEdition)
{
    KindChecker checker;
    // The set starts with a foreign ID to show that the helper adds to it and returns its full
    // size: 1 for a type without result kinds, 1 + 3 = 4 for the control-point survey.
    std::set<unsigned> ids = {1};
    EXPECT_EQ(checker.makePelnaIDList(ids, 6505), 1u) << "no cadastral survey in 2.00";
    EXPECT_EQ(checker.makePelnaIDList(ids, 6003), 1u);
    EXPECT_EQ(checker.makePelnaIDList(ids, KITEN_INFO), 4u);
    // Cleared between the kinds, as the IDs would otherwise pile up and spoil the counts.
    ids.clear();
    checker.makePelnaIDList(ids, CHIKEI_INFO);
    EXPECT_EQ(ids.size(), 10u);
    EXPECT_TRUE(ids.count(6201)) << "2.00 has the photo map";
    ids.clear();
    EXPECT_EQ(checker.makePelnaIDList(ids, ROSEN_INFO), 9u);
    EXPECT_TRUE(ids.count(6119));
    ids.clear();
    EXPECT_EQ(checker.makePelnaIDList(ids, YOUCHI_INFO), 13u);
    EXPECT_TRUE(ids.count(6195));
}

}  // namespace
