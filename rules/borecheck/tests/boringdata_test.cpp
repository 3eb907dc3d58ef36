// The check of boring exchange data files: clean fixture files built from the published DTDs give
// nothing, each rule's finding appears for a file broken for it, a file that cannot be loaded gives
// the one load finding, and the file is only ever read from the check's own temporary copies.

#include <gtest/gtest.h>

#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "borefixture.h"
#include "core/rules/checkresult.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/borecheck/boringdatachecker.h"
#include "rules/borecheck/checkhelpers.h"
#include "rules/borecheck/tests/testids.h"

using namespace boretest;

namespace {

// The versions whose clean fixture files must pass the whole check. The string goes both to
// cleanBed, which picks the fixture, and to check, so file and schema version agree.
const char* const VERSIONS[] = {"2.00", "2.01", "2.10"};
using borechecktest::loadFailed;
// The message of nearly every difference between a file and its boring record. The log kind is the
// exception: its case below expects a sentence of its own.
const char* const MISMATCH = "BORING.XMLの内容とボーリング交換用データの内容が異なっています。";
// The optional groups of the clean files, whole: the derrick of 2.10, the harbour codes before it.
const char* const DERRICK = "    <櫓種類>\n      <櫓種類コード>1</櫓種類コード>\n      <櫓種類名称>スキッド</櫓種類名称>\n"
                            "    </櫓種類>\n";
// Must match the 2.00 fixture character for character, indentation and line ends included, because
// replaced looks the whole block up as one string. A reformatted fixture makes the case without a
// harbour group fail on the lookup.
const char* const HARBOUR = "    <港湾局指定コード>\n      <櫓種類コード>1</櫓種類コード>\n      <建設局>テスト建設局</建設局>\n"
                            "      <都道府県>東京都</都道府県>\n      <港名>テスト港</港名>\n      <調査者>調査一郎</調査者>\n"
                            "    </港湾局指定コード>\n";

// Replaces the n-th (0-based) occurrence of `from`.
std::string replaced(std::string text, const std::string& from, const std::string& to, int nth = 0)
{
    // The search goes by bytes and is exact, so the caller passes enough surrounding text, usually
    // the whole element, to hit the place it means.
    std::size_t at = text.find(from);
    // The npos test has to stay in the loop condition: npos + 1 wraps to 0, so going on after a
    // miss would search from the start again and edit the wrong place. With nth 1 the loop runs
    // once and stops at the second match.
    for (int i = 0; i < nth && at != std::string::npos; ++i)
        at = text.find(from, at + 1);
    // A fixture that no longer holds the text fails here and prints what was looked for, instead
    // of letting a case run on an unbroken file. It is EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    EXPECT_NE(at, std::string::npos) << from;
    // After a miss the text goes back unchanged, since std::string::replace throws
    // std::out_of_range for a position of npos.
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// One textual change to a clean file. The edits of a case are applied in order, each to the result
// of the one before, so nth counts the occurrences left at that moment.
struct Edit {
    std::string from;
    std::string to;
    int nth = 0;
};

// One broken, or deliberately still valid, variant of a clean file. The expected list is compared
// as a whole, so order and repeated findings count, and an empty list means the check must stay
// silent.
struct MutationCase {
    const char* name;
    const char* version;
    std::vector<Edit> edits;
    std::vector<std::string> expected;
};

// Builds the one-line form in which findings are compared: element, message and mark joined by
// bars, as in 調査目的|01～18でなければいけません。|×. The default mark fits all cases but the last depth beyond
// the drilled length, which expects △.
std::string finding(const std::string& element, const std::string& message, const char* mark = "×")
{
    return element + "|" + message + "|" + mark;
}

// The value goes in without escaping. The entity cases depend on this: "&x;" has to reach the
// parser as a reference and not as text.
std::string el(const std::string& name, const std::string& value)
{
    return "<" + name + ">" + value + "</" + name + ">";
}

// Looks for the element together with its tags, so a short value such as "1" cannot match
// elsewhere. The opening bracket also keeps ルジオン試験_試験番号 apart from ルジオン試験詳細データ_試験番号, which is a
// different element.
Edit set(const std::string& name, const std::string& from, const std::string& to, int nth = 0)
{
    return {el(name, from), el(name, to), nth};
}

// Adds nothing to BoreProduct but a suite name. GoogleTest builds a new fixture for each test,
// while the cases of a loop inside one test share theirs, so what a case leaves behind is still
// there for the next.
class BoringDataCheck : public BoreProduct {};

// This is the baseline for the broken files: they are made from the same clean texts, so a finding
// there can be put down to the edit only while this test passes.
TEST_F(BoringDataCheck, CleanFilesOfEveryVersionGiveNothingAndLeaveNoCopies)
{
    for (const char* version : VERSIONS) {
        brisco::IPelna* bed = bedObject("BED0001.XML", toShiftJis(cleanBed(version)));
        // Starts as false so that the expectation of true below shows that the check really set
        // it.
        bool answer = false;
        // 7 is the schema type of BED files, the same number the schema lookups at the end take.
        EXPECT_EQ(check(bed, version, 7, &answer), std::vector<std::string>()) << version;
        EXPECT_TRUE(answer) << version;
        EXPECT_EQ(temporaryEntries(), std::vector<std::string>()) << version;
    }
}

TEST_F(BoringDataCheck, EachRuleReportsTheFileBrokenForIt)
{
    // Some edits have more than one effect. Renumbering the first lugeon test from 1 to 2 leaves
    // the tests 2, 2: neither continues the series, which gives two findings, and the detail that
    // refers to test 1 no longer finds it, which gives a third. The blow parts add up to 12;
    // emptying the part of 3 leaves 9, so the total of 12 is reported. The line numbers 7 and 204
    // in the load findings follow the layout of the fixture and move when lines are added to it.
    const std::vector<MutationCase> cases = {
        {"required item empty", "2.10", {set("調査名", "テスト調査", "")}, {finding("調査名", "必須項目に入力されていません。")}},
        {"purpose of one character", "2.10", {set("調査目的", "01", "7")}, {finding("調査目的", "01～18でなければいけません。")}},
        {"purpose out of range", "2.10", {set("調査目的", "01", "19")}, {finding("調査目的", "01～18でなければいけません。")}},
        {"method 09 before 2.10", "2.00", {set("取得方法コード", "01", "09")},
         {finding("取得方法コード", "01～03でなければいけません。")}},
        {"method 09 in 2.10", "2.10", {set("取得方法コード", "01", "09")}, {}},
        {"longitude degrees below Japan", "2.10", {set("経度_度", "139", "121")},
         {finding("経度_度", "122～153でなければいけません。")}},
        {"longitude degrees of four digits", "2.10", {set("経度_度", "139", "0139")},
         {finding("経度_度", "入力書式と一致していません。(3文字で記入してください。)")}},
        {"latitude degrees", "2.10", {set("緯度_度", "35", "46")}, {finding("緯度_度", "20～45でなければいけません。")}},
        {"seconds of 60", "2.10", {set("経度_秒", "0.0", "60")}, {finding("経度_秒", "0.0000～59.9999でなければいけません。")}},
        {"direction beyond a turn", "2.10", {set("掘進方向", "0", "-360.5")}, {finding("掘進方向", "-360.00～360.00でなければいけません。")}},
        {"direction of a whole turn", "2.10", {set("掘進方向", "0", "-360")}, {}},
        {"date that does not exist", "2.10", {set("調査期間_開始年月日", "2004-05-01", "2003-02-29")},
         {finding("調査期間_開始年月日", "実際に存在する日付ではありません。")}},
        {"29 February of a leap year", "2.10", {set("調査期間_開始年月日", "2004-05-01", "2004-02-29")}, {}},
        {"date with slashes", "2.10", {set("調査期間_開始年月日", "2004-05-01", "2004/05/01")},
         {finding("調査期間_開始年月日", "入力書式と一致していません。(CCYY-MM-DD形式で記入してください。)")}},
        {"survey ends before it starts", "2.10", {set("調査期間_終了年月日", "2004-05-31", "2004-04-30")},
         {finding("調査期間_開始年月日", "調査期間_開始年月日が調査期間_終了年月日より大きな値になっています。")}},
        {"weathering code of the wrong range", "2.10", {set("風化区分_風化区分", "011", "041")},
         {finding("風化区分_風化区分", "要領で定義されていない値が記入されています。")}},
        {"weathering code of two characters", "2.10", {set("風化区分_風化区分", "011", "41")},
         {finding("風化区分_風化区分", "要領で定義されていない値が記入されています。")}},
        {"weathering code of the 900s", "2.10", {set("風化区分_風化区分", "011", "905")}, {}},
        {"hardness code", "2.10", {set("硬軟区分_硬軟区分", "011", "016")}, {finding("硬軟区分_硬軟区分", "コードが存在しません。")}},
        {"sampling method code", "2.10", {set("試料採取_採取方法コード", "100", "511")},
         {finding("試料採取_採取方法コード", "指定されたコード以外の値が設定されています。")}},
        {"sampling method code 505", "2.10", {set("試料採取_採取方法コード", "100", "505")}, {}},
        {"top below bottom", "2.10", {set("観察記事_上端深度", "0.00", "6.00")},
         {finding("観察記事_下端深度", "上端深度以上でなければいけません。")}},
        {"top equal to bottom", "2.10", {set("観察記事_上端深度", "0.00", "5.00")}, {}},
        {"other hammer with a number as its name", "2.10",
         {set("ハンマー落下用具_コード", "1", "9"), set("ハンマー落下用具_名称", "半自動落下", "123")},
         {finding("ハンマー落下用具_コード", "ハンマー落下用具（文字）が記入されていません。")}},
        {"other hammer with a name", "2.10", {set("ハンマー落下用具_コード", "1", "9")}, {}},
        {"blow count total", "2.10", {set("標準貫入試験_合計打撃回数", "12", "11")},
         {finding("標準貫入試験_合計打撃回数", "合計が誤っています。")}},
        {"an empty part counts as 0", "2.10", {set("標準貫入試験_0_10打撃回数", "3", "")},
         {finding("標準貫入試験_合計打撃回数", "合計が誤っています。")}},
        {"penetration total", "2.10", {set("標準貫入試験_合計貫入量", "30", "31")},
         {finding("標準貫入試験_合計貫入量", "合計が誤っています。")}},
        {"density code 9 without state", "2.10", {set("相対密度_コード", "1", "9"), set("相対密度_状態", "中位", "")},
         {finding("相対密度_状態", "｢コード｣に9が記入されている時は、｢状態｣は文字入力でなければいけません。")}},
        {"test numbers 1, 3", "2.10", {set("ルジオン試験_試験番号", "2", "3")},
         {finding("ルジオン試験_試験番号", "連番でなければいけません。")}},
        {"first test numbered 2", "2.10", {set("ルジオン試験_試験番号", "1", "2")},
         {finding("ルジオン試験_試験番号", "連番でなければいけません。"), finding("ルジオン試験_試験番号", "連番でなければいけません。"),
          finding("ルジオン試験詳細データ_試験番号", "E2様式に試験番号が存在しません。")}},
        {"empty test number", "2.10", {set("地下水検層試験_試験番号", "1", "")},
         {finding("地下水検層試験_試験番号", "連番でなければいけません。"),
          finding("地下水検層試験_試験番号", "必須項目に入力されていません。"),
          finding("地下水検層試験詳細データ_試験番号", "V1様式に試験番号が存在しません。")}},
        {"lugeon detail of no test", "2.10", {set("ルジオン試験詳細データ_試験番号", "1", "5")},
         {finding("ルジオン試験詳細データ_試験番号", "E2様式に試験番号が存在しません。")}},
        {"lugeon detail of the second test", "2.10", {set("ルジオン試験詳細データ_試験番号", "1", "2")}, {}},
        {"groundwater detail of no test", "2.10", {set("地下水検層試験詳細データ_試験番号", "1", "5")},
         {finding("地下水検層試験詳細データ_試験番号", "V1様式に試験番号が存在しません。")}},
        {"depths that go up", "2.10", {set("色調_下端深度", "20.00", "4.00")},
         {finding("色調_下端深度", "一つ前の深度より小さな値になっています。")}},
        {"last depth beyond the drilled length", "2.10", {set("土質岩種区分_下端深度", "20.00", "20.50")},
         {finding("土質岩種区分_下端深度",
                  "最終深度は、総掘進長の数値以下でなければなりません。ただし、最終深度で標準貫入試験等の試験を実施している場合は問題ありません。",
                  "△")}},
        {"drilled length of the wrong form", "2.10", {set("総掘進長", "20.00", "20.5")},
         {finding("総掘進長", "入力書式と一致していません。(整数部分3桁,小数部分2桁で記入してください。)")}},
        {"empty required item of a filled group", "2.10", {set("色調_色調名", "テスト", "")},
         {finding("色調_色調名", "必須項目に入力されていません。")}},
        {"hammer code required before 2.10", "2.00", {set("ハンマー落下用具_コード", "1", "")},
         {finding("ハンマー落下用具_コード", "必須項目に入力されていません。")}},
        {"hammer code optional in 2.10", "2.10", {set("ハンマー落下用具_コード", "1", "")}, {}},
        {"soil symbol required in 2.00", "2.00", {set("土質岩種区分_土質岩種記号1", "テスト", "")},
         {finding("土質岩種区分_土質岩種記号1", "必須項目に入力されていません。")}},
        {"soil symbol optional in 2.01", "2.01", {set("土質岩種区分_土質岩種記号1", "テスト", "")}, {}},
        {"derrick code out of range", "2.10", {set("櫓種類コード", "1", "5")},
         {finding("櫓種類コード", "1～4または9でなければいけません。")}},
        {"derrick code 9 for another derrick", "2.10", {set("櫓種類コード", "1", "9")}, {}},
        {"derrick name left empty", "2.10", {set("櫓種類名称", "スキッド", "")}, {}},
        {"no derrick group", "2.10", {{DERRICK, ""}}, {}},
        {"harbour derrick code out of range", "2.00", {set("櫓種類コード", "1", "0")},
         {finding("櫓種類コード", "1～4または9でなければいけません。")}},
        {"harbour derrick code out of range in 2.01", "2.01", {set("櫓種類コード", "1", "10")},
         {finding("櫓種類コード", "1～4または9でなければいけません。")}},
        // A group of the title may be left part empty: only the core groups are checked whole.
        {"harbour item empty where the group requires it", "2.00", {set("建設局", "テスト建設局", "")}, {}},
        {"harbour item optional in 2.01", "2.01", {set("港名", "テスト港", "")}, {}},
        {"no harbour group", "2.00", {{HARBOUR, ""}}, {}},
        {"element unknown to the DTD", "2.10", {{"<調査名>", "<調査名称>"}, {"</調査名>", "</調査名称>"}},
         {loadFailed("7行目：DTDにない要素「調査名称」があります。")}},
        {"truncated file", "2.10", {{"</ボーリング情報>", "</ボーリング"}}, {loadFailed("204行目：終了タグがありません。")}},
    };
    // The cases share one product, and every one writes BED0001.XML anew, so the file on disk is
    // always that of the current case.
    for (const MutationCase& c : cases) {
        // Starts again from the clean text, so no edit carries over into the next case.
        std::string text = cleanBed(c.version);
        for (const Edit& edit : c.edits)
            text = replaced(text, edit.from, edit.to, edit.nth);
        // The edits work on UTF-8 text and the conversion comes last. On Shift-JIS bytes the UTF-8
        // literals of the table would not be found.
        brisco::IPelna* bed = bedObject("BED0001.XML", toShiftJis(text));
        EXPECT_EQ(check(bed, c.version), c.expected) << c.name;
        // The copies have to be gone after a failed load too; the table holds two files that do
        // not load.
        EXPECT_EQ(temporaryEntries(), std::vector<std::string>()) << c.name;
    }
}

// A clean file set against a boring record. The file is never edited here, so each expected
// finding comes from the record alone.
struct BoringCase {
    const char* name;
    const char* version;
    // The items of the boring record. Which ones hold the position depends on the version: single
    // decimal values for 2.00, and degrees, minutes and seconds for the later two.
    std::map<std::string, std::string> boring;
    std::vector<std::string> expected;
};

// The record is compared only when its serial number is that of the file, and the number is what
// counts, not its spelling: 0001 is the file's boring 1, while 2 and 0002 are other borings whose
// differing position is ignored.
TEST_F(BoringDataCheck, FilesAreComparedWithTheirBoringRecord)
{
    // The clean file says 139 degrees, 30 minutes and 0.0 seconds, and 30 / 60 = 0.5 gives the
    // 139.50000000 of this record.
    const std::map<std::string, std::string> decimal = {{"ボーリング連番", "1"}, {"経度", "139.50000000"},
                                                        {"緯度", "35.50000000"}, {"孔口標高", "12.50"},
                                                        {"掘進長", "20.00"}, {"柱状図区分", "土質"}};
    // The same boring with its position in parts, and with the datum, which the decimal record
    // does not have.
    const std::map<std::string, std::string> dms = {{"ボーリング連番", "1"}, {"経度_度", "139"}, {"経度_分", "30"},
                                                    {"経度_秒", "0.0"}, {"緯度_度", "35"}, {"緯度_分", "30"},
                                                    {"緯度_秒", "0.0"}, {"測地系", "1"}, {"孔口標高", "12.50"},
                                                    {"掘進長", "20.00"}, {"柱状図区分", "土質"}};
    // Takes the map by value and returns the changed copy, so decimal and dms stay as they are for
    // the later cases and calls can be nested to change two items.
    auto with = [](std::map<std::string, std::string> values, const std::string& item, const std::string& value) {
        values[item] = value;
        return values;
    };
    // Position and height are compared differently. A longitude of 139.5 equals 139.50000000,
    // though 139.49999999 is already another value; a height of 12.5 differs from 12.50 because
    // its spelling counts. A difference in the drilled length is reported under the file's name
    // for it, 総掘進長, not under the record's 掘進長.
    const std::vector<BoringCase> cases = {
        {"same boring in decimals", "2.00", decimal, {}},
        {"same longitude written shorter", "2.00", with(decimal, "経度", "139.5"), {}},
        {"other longitude", "2.00", with(decimal, "経度", "139.49999999"), {finding("経度", MISMATCH)}},
        {"height written otherwise", "2.00", with(decimal, "孔口標高", "12.5"), {finding("孔口標高", MISMATCH)}},
        {"other drilled length", "2.00", with(decimal, "掘進長", "21.00"), {finding("総掘進長", MISMATCH)}},
        {"other log kind", "2.00", with(decimal, "柱状図区分", "岩盤"),
         {finding("柱状図様式", "ボーリング交換用データファイルの「柱状図区分」と一致していません。")}},
        {"another boring", "2.00", with(with(decimal, "ボーリング連番", "2"), "経度", "130.0"), {}},
        // The boring's serial as its folder BRG0001 gives it: the file's "1" is the same boring.
        {"same boring numbered 0001", "2.00", with(with(decimal, "ボーリング連番", "0001"), "経度", "130.0"),
         {finding("経度", MISMATCH)}},
        {"another boring numbered 0002", "2.10", with(with(dms, "ボーリング連番", "0002"), "経度_分", "31"), {}},
        {"same boring in degrees", "2.10", dms, {}},
        {"other minutes", "2.10", with(dms, "経度_分", "31"), {finding("経度_分", MISMATCH)}},
        {"other datum", "2.01", with(dms, "測地系", "0"), {finding("測地系", MISMATCH)}},
    };
    for (const BoringCase& c : cases) {
        brisco::IPelna* bed = bedObject("BED0001.XML", toShiftJis(cleanBed(c.version)));
        // The record has to be filled before the check runs, since the check reads it from the
        // object.
        setBoring(bed, c.boring);
        EXPECT_EQ(check(bed, c.version), c.expected) << c.name;
        // Takes the object out of the tree so that its record does not stand beside that of the
        // next case, which uses the same file name.
        hierarchy->remove(bed->getTreeMainRef());
    }
}

// A site of a soil-test list names its boring by its folder (BRG0001): its height is compared
// with the boring of that number, whether the serial is written "1" or "0001", and with no other.
TEST_F(BoringDataCheck, ASiteIsComparedWithTheBoringItsFolderNumbers)
{
    // The boring's own height is always 12.50, so a site height of 12.60 differs, but it counts
    // only when folder and serial name the same boring.
    struct SiteCase {
        const char* name;
        const char* folder;
        const char* serial;
        const char* height;
        // True when the comparison must report a difference. It stays false both for equal heights
        // and for a site that belongs to another boring or to none.
        bool differs;
    };
    // Folder 0010 stands for ten and must not match serial 1, which a comparison that merely drops
    // zeros or looks for the digit would get wrong. BRGXXXX gives no number, so there is no boring
    // to compare with.
    const std::vector<SiteCase> cases = {
        {"folder 0001, serial 1, other height", "BRG0001", "1", "12.60", true},
        {"folder 0001, serial 0001, other height", "BRG0001", "0001", "12.60", true},
        {"folder 0001, serial 1, same height", "BRG0001", "1", "12.50", false},
        {"folder 0002, serial 1", "BRG0002", "1", "12.60", false},
        {"folder 0010, serial 1", "BRG0010", "1", "12.60", false},
        {"folder without a number", "BRGXXXX", "1", "12.60", false},
    };
    for (const SiteCase& c : cases) {
        brisco::IPelna* bed = bedObject("BED0001.XML", toShiftJis(cleanBed("2.10")));
        setBoring(bed, {{"ボーリング連番", c.serial}, {"孔口標高", "12.50"}});
        // A list cut down to one site with the two elements the comparison needs. Each case
        // overwrites the file.
        const std::filesystem::path list = root / "site.xml";
        writeFile(list, std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><土質試験結果一覧表><地点情報>") +
                            el("地点情報_フォルダ名", c.folder) + el("地点情報_標高", c.height) +
                            "</地点情報></土質試験結果一覧表>");
        std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
        // ASSERT stops the test here, because the node taken from the document next would mean
        // nothing after a failed load.
        ASSERT_TRUE(document->load(list.string(), false)) << c.name;
        // The checker is handed only this node and has to find the folder name from it, so both
        // elements must stay inside the same site group.
        const XcsXmlNode height = document->getDocument().getElementsByTagName("地点情報_標高").item(0);
        RecordingChecker caller(&rule);
        // Makes the boring's exchange data object the current one of the caller before the checker
        // built on that caller is used.
        caller.setCurrent(bed);
        // 10 is the schema type of soil-test lists: here the checker works for a list, not for a
        // BED file.
        borecheck::BoringDataChecker checker(&caller, "2.10", 10);
        brisco::CheckResult record;
        // The cast to a reference throws std::bad_cast when the role is of another type, so a
        // wrong master shows up as a test failure and not as a null pointer in use.
        auto& boring = dynamic_cast<brisco::PelnaXmlData&>(bed->getRole(brisco::ROLE_XMLDATA));
        // The comparison returns true when nothing differs, and also when the site belongs to no
        // matching boring, hence the negation. Only the return value is tested, not what is put in
        // the record.
        EXPECT_EQ(!checker.compareSiteWithBoringData(boring, height, record), c.differs) << c.name;
        hierarchy->remove(bed->getTreeMainRef());
    }
}

// Each file must end in exactly one load finding with the parser's reason, with none of the item
// rules reporting on top of it.
TEST_F(BoringDataCheck, HostileFilesGetTheLoadFindingAndReadNothingOutside)
{
    const std::string clean = cleanBed("2.10");
    // A DTD that really exists, so its refusal is about where it lies and not about a missing
    // file.
    const std::string outsideDtd = (masters / "schema" / "BED" / "V210" / "BED0210.DTD").string();
    const std::string secret = (root / "secret.txt").string();
    // The file exists and has a recognisable content, so a parser that did read it would have
    // something to show in the findings.
    writeFile(secret, "SECRET-CONTENT");
    // The document type line exactly as the fixtures write it. The cases exchange it for one that
    // points elsewhere or declares entities.
    const std::string head = "<!DOCTYPE ボーリング情報 SYSTEM \"BED0210.DTD\">";
    struct HostileCase {
        const char* name;
        std::string text;
        std::string why;  // the parser's reason the finding gives
    };
    // The entity cases need two edits: the inner call adds the declarations, the outer one puts
    // the reference into the survey name. In the nested case a has 10 characters and each further
    // entity repeats the previous one ten times, so b has 100 and g would reach 10,000,000. The
    // last case cuts the clean text at half its bytes, so its line number 121 depends on the
    // length of the fixture.
    const std::vector<HostileCase> cases = {
        {"external entity",
         replaced(replaced(clean, head,
                           "<!DOCTYPE ボーリング情報 SYSTEM \"BED0210.DTD\" [<!ENTITY x SYSTEM \"" + secret + "\">]>"),
                  el("調査名", "テスト調査"), el("調査名", "&x;")),
         "「" + secret + "」は文書のフォルダの外にあるため読み込みません。"},
        {"billion laughs",
         replaced(replaced(clean, head,
                           "<!DOCTYPE ボーリング情報 SYSTEM \"BED0210.DTD\" [<!ENTITY a \"aaaaaaaaaa\">"
                           "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                           "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
                           "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\"><!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">]>"),
                  el("調査名", "テスト調査"), el("調査名", "&g;")),
         "7行目：実体参照が正しくありません。"},
        {"DTD at an absolute path", replaced(clean, head, "<!DOCTYPE ボーリング情報 SYSTEM \"" + outsideDtd + "\">"),
         "「" + outsideDtd + "」は文書のフォルダの外にあるため読み込みません。"},
        {"DTD at a network address",
         replaced(clean, head, "<!DOCTYPE ボーリング情報 SYSTEM \"http://127.0.0.1:9/BED0210.DTD\">"),
         "「http://127.0.0.1:9/BED0210.DTD」はネットワーク上にあるため読み込みません。"},
        {"DTD in a parent folder", replaced(clean, head, "<!DOCTYPE ボーリング情報 SYSTEM \"../BED0210.DTD\">"),
         "「../BED0210.DTD」は文書のフォルダの外にあるため読み込みません。"},
        {"truncated in a tag", clean.substr(0, clean.size() / 2), "121行目：ファイルが途中で終わっています。"},
    };
    // Puts a valid DTD of the same name directly into the temporary folder. It belongs to the
    // test, so it must still be there after each check.
    writeFile(root / "tmp" / "BED0210.DTD", readFile(outsideDtd));
    for (const HostileCase& c : cases) {
        brisco::IPelna* bed = bedObject("BED0001.XML", toShiftJis(c.text));
        // Starts as true, so that the false expected below has to come from the check.
        bool answer = true;
        const std::vector<std::string> found = check(bed, "2.10", 7, &answer);
        EXPECT_EQ(found, std::vector<std::string>{loadFailed(c.why)}) << c.name;
        EXPECT_FALSE(answer) << c.name;
        // The path of the file may appear in the finding, its content may not. The search is
        // case-sensitive, so the name secret.txt in the reason does not trip it.
        for (const std::string& line : found)
            EXPECT_EQ(line.find("SECRET"), std::string::npos) << c.name;
        // Comparing the full list shows two things at once: the check removed its own copies, and
        // it left alone a file in the same folder that it had not made.
        EXPECT_EQ(temporaryEntries(), std::vector<std::string>{(root / "tmp" / "BED0210.DTD").string()}) << c.name;
    }
}

// A BED file in UTF-16, or one its DTD refuses, is not checked as the broken ones are not, and
// the finding says what is wrong.
TEST_F(BoringDataCheck, AFileInUtf16OrInvalidAgainstItsDtdGetsTheLoadFindingThatSaysWhy)
{
    const std::string clean = cleanBed("2.10");
    // Holds bytes rather than text because the cases differ in encoding, so each one is converted
    // when the table is built.
    struct Case {
        const char* name;
        std::string bytes;
        std::string note;  // a part of the note
        std::string why;   // the reason the finding gives
    };
    // The UTF-16 file also declares UTF-16, so declaration and bytes agree and the encoding itself
    // is the only thing left to object to. The second file is well-formed and in Shift-JIS, and
    // fails only because its DTD has no such element.
    const std::vector<Case> cases = {
        {"UTF-16", toUtf16File(replaced(clean, "encoding=\"Shift_JIS\"", "encoding=\"UTF-16\"")),
         "文字コードがShift_JISではありません。", "文字コードがShift_JISではありません。"},
        {"invalid against its DTD", toShiftJis(replaced(clean, el("調査名", "テスト調査"), el("調査名称", "テスト調査"))),
         "調査名称", "7行目：DTDにない要素「調査名称」があります。"},
    };
    for (const Case& c : cases) {
        brisco::IPelna* bed = bedObject("BED0001.XML", c.bytes);
        std::vector<std::string> notes;
        bool answer = true;
        EXPECT_EQ(check(bed, "2.10", 7, &answer, &notes), std::vector<std::string>{loadFailed(c.why)}) << c.name;
        EXPECT_FALSE(answer) << c.name;
        // Has to be an ASSERT, since notes[0] below would read past the end of an empty list.
        ASSERT_EQ(notes.size(), 1u) << c.name;
        EXPECT_NE(notes[0].find(c.note), std::string::npos) << c.name << ": " << notes[0];
    }
}

// Here the check cannot start on a file at all: the file is gone, there is no object, or no schema
// has the version. It answers false and adds no finding, unlike a file that is there but does not
// load.
TEST_F(BoringDataCheck, FilesThatCannotBeCheckedGiveNoFinding)
{
    brisco::IPelna* missing = bedObject("BED0001.XML", toShiftJis(cleanBed("2.10")));
    // The file is deleted only after the object was made, so the object stays in the tree with a
    // path that leads nowhere.
    std::filesystem::remove(files / "BED0001.XML");
    bool answer = true;
    EXPECT_EQ(check(missing, "2.10", 7, &answer), std::vector<std::string>());
    EXPECT_FALSE(answer);
    EXPECT_EQ(check(nullptr, "2.10", 7, &answer), std::vector<std::string>());
    EXPECT_FALSE(answer);
    // Uses a second name because the first object is still in the tree. The file itself is clean
    // 2.10, so only the version passed to the check is unknown.
    brisco::IPelna* unknownVersion = bedObject("BED0002.XML", toShiftJis(cleanBed("2.10")));
    EXPECT_EQ(check(unknownVersion, "9.99", 7, &answer), std::vector<std::string>());
    EXPECT_FALSE(answer);
}

TEST_F(BoringDataCheck, AReadOnlyFileIsCheckedThroughAWritableCopy)
{
    // A purpose code of 19 is outside 01 to 18, so the expected finding proves that the content
    // was read. A clean file would give the same empty list as a check that did nothing.
    brisco::IPelna* bed = bedObject("BED0001.XML", toShiftJis(replaced(cleanBed("2.10"), el("調査目的", "01"), el("調査目的", "19"))));
    // Replaces all permissions by reading for the owner alone. A copy that kept them could not be
    // deleted on Windows, which the look at the temporary folder below would show.
    std::filesystem::permissions(files / "BED0001.XML", std::filesystem::perms::owner_read);
    EXPECT_EQ(check(bed, "2.10"), std::vector<std::string>{finding("調査目的", "01～18でなければいけません。")});
    EXPECT_EQ(temporaryEntries(), std::vector<std::string>());
}

}  // namespace

// A check opens each schema version once for all its items: the lookups inside a scope answer as
// lookups that open the schema afresh, for known and unknown names and versions, and a scope
// within another keeps its own and leaves the outer one as it was.
TEST_F(BoringDataCheck, SchemaLookupsInAScopeAnswerAsFreshOnesAndOpenEachVersionOnce)
{
    using borecheck::SchemaLookups;
    // Puts the results of all four lookups for a name into one line, so two whole runs can be
    // compared as lists and a failure shows the name and the part that differs.
    const auto answers = [](const std::string& version, const std::vector<std::string>& names) {
        std::vector<std::string> out;
        for (const std::string& name : names) {
            // A marker that stays in the line when getItemFormat writes nothing, so an untouched
            // output differs visibly from an empty format.
            std::string format = "(untouched)";
            std::list<std::string> required;
            const bool known = borecheck::getRequiredItems(name, 7, version, required);
            // The parts are name, data type, required flag, result of the format lookup directly
            // followed by the format, and whether the group is known. The format is passed to the
            // joining operator by reference and read only after getItemFormat has run, so it is
            // the filled value that appears.
            std::string line = name + "|" + borecheck::getItemDataType(name, 7, version).toString() + "|"
                               + std::to_string(borecheck::getRequiredFlag(name, 7, version)) + "|"
                               + std::to_string(borecheck::getItemFormat(name, 7, version, format)) + format + "|"
                               + std::to_string(known);
            for (const std::string& item : required)
                line += "," + item;
            out.push_back(line);
        }
        return out;
    };
    // The last version has no schema, so failed lookups have to answer alike inside and outside a
    // scope as well.
    for (const char* version : {"2.00", "2.10", "9.99"}) {
        SCOPED_TRACE(version);
        // Every element name of the clean file, and one that no schema has.
        std::vector<std::string> names{"存在しない要素"};
        // No fixture exists for 9.99, so the names of the 2.10 file are asked for there.
        const std::string text = cleanBed(std::string(version) == "9.99" ? "2.10" : version);
        for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
            // A name ends at a blank, a closing bracket or a slash, so <調査名> gives 調査名 and an
            // element with attributes gives its name alone.
            const std::size_t end = text.find_first_of(" >/", at + 1);
            // Leaves out end tags, the XML declaration and markup such as the document type.
            // Elements that occur several times stay in the list several times, so the same name
            // is also looked up again within one scope.
            if (text[at + 1] != '/' && text[at + 1] != '?' && text[at + 1] != '!' && end != std::string::npos)
                names.push_back(text.substr(at + 1, end - at - 1));
        }
        // Guards against a scan that finds next to nothing, with which the comparisons below would
        // pass without testing much.
        ASSERT_GT(names.size(), 20u);
        // Has to run before the scope is created, since these are the answers of lookups that open
        // the schema each time.
        const std::vector<std::string> fresh = answers(version, names);
        // The scope lasts as long as this object, here to the end of the loop body, and the
        // lookups use it without being passed it.
        SchemaLookups lookups;
        EXPECT_EQ(answers(version, names), fresh);
        // More than twenty names with four lookups each still count as one opening. This holds for
        // 9.99 too, so a version that is not found is remembered and not tried again for each
        // name.
        EXPECT_EQ(lookups.opened(), 1u);
        {
            // The inner scope opens the version itself although the outer one already has it, so
            // its count is 1 and not 0.
            SchemaLookups inner;
            EXPECT_EQ(answers(version, names), fresh);
            EXPECT_EQ(inner.opened(), 1u);
        }
        // Asks for a version the outer scope has not met yet, after the inner scope has ended.
        EXPECT_EQ(answers("2.01", {"存在しない要素"}).size(), 1u);
        // The outer scope now has its first version and 2.01, which makes 2. A count of 3 would
        // mean that the inner scope's opening was added to it.
        EXPECT_EQ(lookups.opened(), std::string(version) == "2.01" ? 1u : 2u);
    }
}
