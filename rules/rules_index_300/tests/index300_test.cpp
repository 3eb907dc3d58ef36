// The 3.00 index module over a project of the 3.00 edition: the check of boundary coordinates,
// contract period and water-system and route codes, and the folder-name elements of a medium.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <list>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/rules/checkresult.h"
#include "core/rules/idatachecker.h"
#include "core/rules/irepeatparentelement.h"
#include "core/rules/iimagecreater.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "platform/text/cp932.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_index_100/tests/indexfixture.h"
#include "rules/rules_index_300/rule.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace indextest;

namespace {

// Fixture for the 3.00 module's check, folder and group tests; findings() is the shared way to run
// a check and look at one kind of result.
class Index300 : public IndexModule {
protected:
    Index300()
    {
        indexTag = "DEF_2008_5";
        reportTag = "NONE";
    }

    // The findings of a whole run, as "element: message".
    std::vector<std::string> findings(const std::string& kind)
    {
        // Each call makes a new checker and runs the complete check, so results never add up
        // across calls and files or values changed in between are taken into account.
        std::unique_ptr<IDataChecker> checker(factory()->createDataChecker(INDEX));
        EXPECT_NE(dynamic_cast<rules_index_300::DataChecker*>(checker.get()), nullptr);
        checker->checkData();
        std::vector<std::string> out;
        // Keeps the checker's own order, which the tests compare along with the texts.
        for (const CheckResult& finding : checker->getCheckResults())
            if (finding.kind == kind)
                out.push_back(finding.item + ": " + finding.message);
        return out;
    }
};

// Values put into the record together, and the findings they must cause.
struct ValuesCase {
    std::vector<std::pair<const char*, const char*>> values;
    std::vector<std::string> expected;  // the "データ内容" findings on the elements of the case
};

void PrintTo(const ValuesCase& c, std::ostream* out)
{
    for (const auto& [element, value] : c.values)
        *out << element << "=" << value << " ";
}

class Index300Values : public Index300, public ::testing::WithParamInterface<ValuesCase> {};

// The full run may also report elements that the case does not set, so only findings on the case's
// own elements are compared. An empty expectation therefore means that these elements are
// accepted, not that the whole record is.
TEST_P(Index300Values, coordinatesAndThePeriodAreCheckedAsTheGuidelineAsks)
{
    std::vector<std::string> elements;
    for (const auto& [element, value] : GetParam().values) {
        record().setData(element, value);
        elements.push_back(element);
    }
    std::vector<std::string> found;
    // The colon belongs to the prefix, so an element whose name merely begins with another's is
    // not mistaken for it. The outer loop runs over the findings, which keeps them in the order of
    // the check.
    for (const std::string& finding : findings("データ内容"))
        for (const std::string& element : elements)
            if (finding.rfind(element + ":", 0) == 0)
                found.push_back(finding);
    EXPECT_EQ(found, GetParam().expected);
}

constexpr const char* WEST = "西側境界座標経度";
constexpr const char* EAST = "東側境界座標経度";
constexpr const char* NORTH = "北側境界座標緯度";
constexpr const char* SOUTH = "南側境界座標緯度";
constexpr const char* START = "履行期間-着手";
constexpr const char* END = "履行期間-完了";

// Both range ends are inclusive: 1225558 is refused, 1225559 and 1535912 pass. 99999999 and
// -1300000 pass although they lie outside the range, and 99999999 in the west is not compared with
// the east either. Equal bounds and equal dates pass although the message asks for a larger value;
// a reversed pair is reported on the east, north or end element.
INSTANTIATE_TEST_SUITE_P(
    Cases, Index300Values,
    ::testing::Values(
        ValuesCase{{{WEST, "1225558"}, {EAST, "1225559"}},
                   {"西側境界座標経度: 「西側境界座標経度」は、1225559～1535912の値を記入しなければなりません。"}},
        ValuesCase{{{WEST, "1225559"}, {EAST, "1535912"}}, {}},
        ValuesCase{{{WEST, "99999999"}, {EAST, "1400000"}}, {}},
        ValuesCase{{{WEST, "-1300000"}, {EAST, "1400000"}}, {}},
        ValuesCase{{{SOUTH, "350000"}, {NORTH, "453320"}},
                   {"北側境界座標緯度: 「北側境界座標緯度」は、0202514～0453319の値を記入しなければなりません。"}},
        ValuesCase{{{WEST, "1400000"}, {EAST, "1390000"}},
                   {"東側境界座標経度: 東側境界座標経度は西側境界座標経度より大きい値でなければいけません。"}},
        ValuesCase{{{WEST, "1400000"}, {EAST, "1400000"}}, {}},
        ValuesCase{{{SOUTH, "350000"}, {NORTH, "99999999"}}, {}},
        ValuesCase{{{SOUTH, "360000"}, {NORTH, "350000"}},
                   {"北側境界座標緯度: 北側境界座標緯度は南側境界座標緯度より大きい値でなければいけません。"}},
        ValuesCase{{{START, "2005-04-01"}, {END, "2005-03-31"}},
                   {"履行期間-完了: 履行期間-完了は履行期間-着手より大きい値でなければいけません。"}},
        ValuesCase{{{START, "2005-04-01"}, {END, "2005-04-01"}}, {}},
        ValuesCase{{{"図面フォルダ名", "./DRAWING"}}, {"図面フォルダ名: DRAWINGでなければいけません。"}},
        ValuesCase{{{"図面フォルダ名", "DRAWING"}}, {}},
        ValuesCase{{{"主な業務の内容", "5"}}, {"主な業務の内容: 1から4までのいずれかを入力しなければいけません。"}},
        ValuesCase{{{"対象水系路線コード", "11001"}}, {"対象水系路線コード: 「11001」は定義されていない値です。"}},
        ValuesCase{{{"対象水系路線コード", "22101"}}, {}}));

// The location check reads latitudes as DDMMSS and as the guidelines' seven digits 0DDMMSS.
TEST_F(Index300, boundaryLatitudesOfSevenDigitsPassTheLocationCheck)
{
    // 0360744 and 360744 are the same latitude, 36°07'44". A seven-digit value must begin with 0,
    // so 1360744 is refused, and 0360760 is refused for its 60 seconds. A reversed pair is
    // reported on the southern element.
    const struct {
        const char* south;
        const char* north;
        std::vector<std::string> expected;
    } cases[] = {
        {"0360744", "0363000", {}},
        {"360744", "0363000", {}},
        {"0363000", "0360744", {"南側境界座標緯度: 南側境界座標緯度が北側境界座標緯度より北にあります。"}},
        {"1360744", "0363000", {"南側境界座標緯度: 「1360744」は度分秒の座標として正しくありません。"}},
        {"0360760", "0363000", {"南側境界座標緯度: 「0360760」は度分秒の座標として正しくありません。"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.south) + " " + c.north);
        // The longitudes, 139° and 140°, are valid and in order, so a finding can only come from
        // the latitudes. All four values are set anew in each round, which leaves nothing over
        // from the round before.
        record().setData(WEST, "1390000");
        record().setData(EAST, "1400000");
        record().setData(SOUTH, c.south);
        record().setData(NORTH, c.north);
        EXPECT_EQ(findings("場所情報"), c.expected);
    }
}

// One code for the code-file lookup, and whether it must be accepted.
struct CodeCase {
    const char* code;
    bool valid;
    // Whether the installation has the two code files (test lists "123", "456" and "045").
    bool files = true;
};

void PrintTo(const CodeCase& c, std::ostream* out)
{
    *out << "\"" << c.code << "\"" << (c.files ? "" : " without code files");
}

class Index300Codes : public Index300, public ::testing::WithParamInterface<CodeCase> {};

// Puts small code lists where the installation keeps its own, below the product's master path.
// Call it before the check that is to use them.
void writeCodeFiles()
{
    const fs::path conf = fs::path(CoreMain::getMasterPath(PRODUCT)) / "conf";
    // An ofstream creates the file but not its directory.
    fs::create_directories(conf);
    std::ofstream(conf / "H1308水系路線等コード-水系.CSV") << "123\r\n456\r\n";
    std::ofstream(conf / "H1308水系路線等コード-路線.CSV") << "045\r\n";
}

// Asks the checker for one code directly, without a record or a full run, so the answer itself is
// compared and not a message.
TEST_P(Index300Codes, waterSystemAndRouteCodesFollowTheirStructureAndCodeFiles)
{
    if (GetParam().files)
        writeCodeFiles();
    std::unique_ptr<IDataChecker> checker(factory()->createDataChecker(INDEX));
    const IDataChecker::RET_CODE answer = checker->FindDataInCodeFileEx("対象水系路線コード", GetParam().code, "");
    EXPECT_EQ(answer, GetParam().valid ? IDataChecker::RET_ACCEPT : IDataChecker::RET_REJECT) << GetParam().code;
}

// With the lists, 16123 passes because 123 is a listed water system and 16124 fails; 21045 passes
// because 045 is a listed route and 21046 fails. Other codes are judged without a list: 11000
// passes and 11001 does not, with or without files. Codes that are empty or too short are refused,
// while 110009 passes with its sixth character.
INSTANTIATE_TEST_SUITE_P(Cases, Index300Codes,
                         ::testing::Values(CodeCase{"11000", true}, CodeCase{"11001", false},
                                           CodeCase{"22101", true}, CodeCase{"22102", false},
                                           CodeCase{"23999", true}, CodeCase{"23000", false},
                                           CodeCase{"28508", true}, CodeCase{"28506", false},
                                           CodeCase{"90000", true}, CodeCase{"91000", false},
                                           CodeCase{"3", false}, CodeCase{"", false}, CodeCase{"110009", true},
                                           CodeCase{"10000", false}, CodeCase{"16123", true},
                                           CodeCase{"16124", false}, CodeCase{"21045", true},
                                           CodeCase{"21046", false}, CodeCase{"24000", true},
                                           // Without the code files only their lines go unchecked.
                                           CodeCase{"16124", true, false}, CodeCase{"21046", true, false},
                                           CodeCase{"11001", false, false}, CodeCase{"22102", false, false},
                                           CodeCase{"10000", false, false}));

// The code check of a whole run reports an undefined code with the core's message.
TEST_F(Index300, aCodeMissingFromItsCodeFileIsReportedByTheCheck)
{
    // Each call is a complete new check, so the three calls below see the record and the code
    // files as they are at that moment.
    const auto codeFindings = [this] {
        std::vector<std::string> out;
        for (const std::string& finding : findings("データ内容"))
            if (finding.rfind("対象水系路線コード:", 0) == 0)
                out.push_back(finding);
        return out;
    };
    record().setData("対象水系路線コード", "16124");
    EXPECT_EQ(codeFindings(), std::vector<std::string>{}) << "no code files: the code is not looked up";
    writeCodeFiles();
    EXPECT_EQ(codeFindings(), std::vector<std::string>{"対象水系路線コード: 「16124」は定義されていない値です。"});
    record().setData("対象水系路線コード", "16123");
    EXPECT_EQ(codeFindings(), std::vector<std::string>{});
}

// The survey-point group may stay empty, but one value in it makes its remaining items required:
// with 起点側測点-n set to 12, the other three are reported.
TEST_F(Index300, requiredItemsOfAnOptionalGroupAreAskedForOnlyOnceTheGroupHoldsAValue)
{
    const auto required = [this] {
        std::vector<std::string> items;
        // Selects the survey-point items by a part of their name and cuts the finding at the
        // colon, leaving the element name.
        for (const std::string& finding : findings("入力必須"))
            if (finding.find("測点-") != std::string::npos)
                items.push_back(finding.substr(0, finding.find(':')));
        return items;
    };
    EXPECT_TRUE(required().empty()) << "no survey point given";
    record().setData("起点側測点-n", "12");
    EXPECT_EQ(required(), (std::vector<std::string>{"起点側測点-m", "終点側測点-n", "終点側測点-m"}));
}

// RET_UNDECIDED is neither acceptance nor refusal: the 3.00 checker gives no verdict of its own on
// this element.
TEST_F(Index300, otherElementsAreLeftToTheCoresLookup)
{
    std::unique_ptr<IDataChecker> checker(factory()->createDataChecker(INDEX));
    EXPECT_EQ(checker->FindDataInCodeFileEx("業務分野コード", "0112030", ""), IDataChecker::RET_UNDECIDED);
}

// The objects put on a medium, and the guideline folder types that must be reported as absent from
// it.
struct FolderCase {
    std::vector<unsigned> types;  // the objects of the image list
    std::list<unsigned> absent;
};

void PrintTo(const FolderCase& c, std::ostream* out)
{
    for (unsigned type : c.types)
        *out << type << " ";
}

class Index300Folders : public Index300, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(Index300Folders, aMediumNamesOnlyTheGuidelineFoldersOfTheImage)
{
    std::vector<IPelna*> objects;
    // The list opens with an entry that has no object, so createFolderList() has to cope with a
    // null pointer.
    ImageList list{{nullptr, 0}};
    for (unsigned type : GetParam().types) {
        objects.push_back(create(type, project->getTreeMainRef()));
        list.emplace_back(objects.back(), 2);
    }
    // The 1.00 image creater is built directly on the 3.00 rule, which shows that this pairing
    // knows the 3.00 folders.
    rules_index_100::ImageCreater creater(rules_index_300::Rule::getInstance());
    std::list<unsigned> absent;
    ASSERT_TRUE(creater.createFolderList(&list, absent));
    EXPECT_EQ(absent, GetParam().absent);
}

// The types present and absent add up to the six guideline folders: 2000 alone leaves five, an
// empty medium all six. Type 1001 is not one of them, so it neither appears as absent nor shortens
// the list.
INSTANTIATE_TEST_SUITE_P(Cases, Index300Folders,
                         ::testing::Values(FolderCase{{2000}, {2004, 3000, 4000, 5000, 6000}},
                                           FolderCase{{}, {2000, 2004, 3000, 4000, 5000, 6000}},
                                           FolderCase{{1001, 2000, 2004}, {3000, 4000, 5000, 6000}}));

// The record names two folders, but the image list contains neither. The written index file must
// drop the names, while the record in the project keeps them for a later medium.
TEST_F(Index300, aMediumWithoutGuidelineFoldersNamesNoneAndTheRecordKeepsThem)
{
    record().setData("報告書フォルダ名", "REPORT");
    record().setData("図面フォルダ名", "DRAWING");
    IMAGE_INFO info;
    info.outputFolder = (root / "out").string();
    info.mediaSize = 650LL * 1024 * 1024;
    info.charCode = 1;
    info.specIDs = {INDEX};
    info.startMediaNo = 1;
    info.optionIDs = {1, 2};
    ImageList list(1, {nullptr, 0});
    std::unique_ptr<IImageCreater> creater(factory()->createImageCreater(INDEX));
    // The index goes into the list first, since imageFileCopy() writes what the list holds.
    ASSERT_TRUE(creater->insertIndexInfo(list, &info));
    ImageResultList result;
    ASSERT_TRUE(ImageOperator(PRODUCT).imageFileCopy(list, info.outputFolder, info.startMediaNo, &info, result));
    // The file on the medium is in CP932, so it is converted before it is compared with the UTF-8
    // literals; bytes that cannot be converted give no value and end the test here.
    const std::optional<std::string> written = cp932::toUtf8(readFile(root / "out" / "DISK01" / "INDEX_D.XML"));
    ASSERT_TRUE(written.has_value());
    // Shows that the file really has content; without this, the search for folder names below
    // would also succeed on an empty file.
    EXPECT_NE(written->find("<業務名称"), std::string::npos);
    // This part is common to the folder-name elements, so one search covers them all.
    EXPECT_EQ(written->find("フォルダ名"), std::string::npos) << *written;
    EXPECT_EQ(record().getData("報告書フォルダ名"), "REPORT");
    EXPECT_EQ(record().getData("図面フォルダ名"), "DRAWING");
}

// A type that is not a guideline folder gives an empty tag instead of an error, for a known type
// such as 1001 as well as for 0.
TEST_F(Index300, folderTagsNameTheSixGuidelineFoldersAndNothingElse)
{
    rules_index_100::ImageCreater creater(rules_index_300::Rule::getInstance());
    EXPECT_EQ(creater.getFolderTagName(2004), "報告書オリジナルファイルフォルダ名");
    EXPECT_EQ(creater.getFolderTagName(5000), "地質データフォルダ名");
    EXPECT_EQ(creater.getFolderTagName(6000), "測量データフォルダ名");
    EXPECT_EQ(creater.getFolderTagName(1001), "");
    EXPECT_EQ(creater.getFolderTagName(0), "");
}

// The values of one repetition in item order, with the expected verdict, error position and
// message.
struct GroupCase {
    const char* group;
    std::vector<std::string> values;
    long errorIndex;      // -1: the repetition may be written
    const char* message;  // the box shown, null for none
};

void PrintTo(const GroupCase& c, std::ostream* out)
{
    *out << c.group;
    for (const std::string& value : c.values)
        *out << " [" << value << "]";
}

class Index300Groups : public Index300, public ::testing::WithParamInterface<GroupCase> {};

// The return value, the error index and the message box are checked separately, because a
// repetition can be refused without a box.
TEST_P(Index300Groups, aRepetitionIsWhollyEmptyOrComplete)
{
    const GroupCase& c = GetParam();
    std::unique_ptr<IRepeatParentElement> check(rules_index_300::Rule::getInstance()->createRepeatParentElement());
    ASSERT_NE(check, nullptr);
    std::string group = c.group;
    std::vector<std::string> values = c.values;
    // Every item has the same placeholder name, so the expected messages cannot depend on item
    // names, only on the group.
    std::vector<std::string> names(values.size(), "item");
    // Starts at -1, which an accepted repetition must leave unchanged.
    long errorIndex = -1;
    // Has to exist before checkEndDialog() runs: it takes the boxes in place of a user and keeps
    // their texts for the comparison.
    pelna::ScriptedMessageBox boxes;
    EXPECT_EQ(check->checkEndDialog(index, group, 3, 10, names, values, errorIndex), c.errorIndex < 0);
    EXPECT_EQ(errorIndex, c.errorIndex);
    std::vector<std::string> shown;
    for (const auto& box : boxes.shown())
        shown.push_back(box.text);
    EXPECT_EQ(shown, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
}

// The index is that of the first empty item, not of the filled one: {"", "5", "", ""} gives 0 and
// {"1", "2", "3", ""} gives 3. A wholly empty survey-point group passes. Of the two groups without
// a message, 水系-路線情報 passes with its second item empty, while その他の組 is refused at 1 and shows no
// box.
INSTANTIATE_TEST_SUITE_P(
    Cases, Index300Groups,
    ::testing::Values(
        GroupCase{"住所情報", {"12204", ""}, 1, "住所コードと住所の両方に入力する必要があります。"},
        GroupCase{"住所情報", {"12204", "○○市"}, -1, nullptr},
        GroupCase{"測点情報", {"", "", "", ""}, -1, nullptr},
        GroupCase{"測点情報", {"", "5", "", ""}, 0, "測点情報以下の項目の入力が不完全です。"},
        GroupCase{"距離標情報", {"1", "2", "3", ""}, 3, "距離標情報以下の項目の入力が不完全です。"},
        GroupCase{"水系-路線情報", {"11000", ""}, -1, nullptr},
        GroupCase{"その他の組", {"a", ""}, 1, nullptr}));

}  // namespace
