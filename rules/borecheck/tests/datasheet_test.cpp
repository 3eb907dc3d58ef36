// The check of electronic data sheets: a clean sheet built from the published DTDs (the header of
// T_IND_02, the graph of T_GRP_02), whose header agrees with its test and site records and whose
// graph image is registered, gives nothing; each rule's finding appears for a sheet broken for it.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "borefixture.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/borecheck/tests/testids.h"

using namespace boretest;

namespace {

using borechecktest::LOAD_FAILED;
using borechecktest::loadFailed;
// Used for differences from the site record and from the test record alike; the element in the
// finding tells which item it is.
const char* const SHEET_DIFFERS = "GRNDTST.XMLの内容とデータシート交換用データの内容が異なっています。";

// Edits replace the element with its tags, so a short value such as "0" or "1" is changed only in
// the element meant.
std::string sheetElement(const std::string& name, const std::string& value)
{
    return "<" + name + ">" + value + "</" + name + ">";
}

// Builds the compared form of a finding, element, message and mark joined by bars. The mark is
// fixed because every sheet rule tested here reports with ×.
std::string sheetFinding(const std::string& element, const std::string& message)
{
    return element + "|" + message + "|×";
}

// Builds the records around one sheet so that they agree with the clean file. A test calls project
// first, then uses set to change single items, and only then runs the check. The sheet finds its
// graph images through the relation between test and TS folder, so without that relation there is
// nothing to look them up in.
class DataSheet : public BoreProduct {
protected:
    // Site > test > exchange-data holder > sheet, and the test's TS folder with the graph image.
    brisco::IPelna* project(const std::string& sheetText, bool relateTs = true)
    {
        // The values have to follow the order of the members of Product, since they are assigned
        // by position.
        Product product{objects, hierarchy, schemas, rootNode, boringNode};
        site = makeObject(product, T_TESTFOLDER, 0x10a0, boringNode, {}, "BRG0001");
        test = makeObject(product, T_TEST, 0x61, site->getTreeMainRef(), files / "TS001A01.PDF", "TS001A01.PDF");
        brisco::IPelna* holder = makeObject(product, T_SHEETHOLDER, 0x80, test->getTreeMainRef(), {}, "DATA");
        const std::filesystem::path path = files / "TS001A01.XML";
        // The file is written before its object is made, in the encoding the exchange files have.
        writeFile(path, toShiftJis(sheetText));
        sheet = makeObject(product, T_SHEET, 0x21, holder->getTreeMainRef(), path, "TS001A01.XML");
        ts = makeObject(product, T_TSFOLDER, 0x80, site->getTreeMainRef(), {}, "TS001A01");
        // Only the object and the file name in its record are set up; project writes no image, as
        // the rule asks whether the image is registered.
        graph = makeObject(product, T_GRAPH, 0x21, ts->getTreeMainRef(), files / "G001.JPG", "G001.JPG");
        if (relateTs)
            dynamic_cast<brisco::PelnaRelate&>(test->getRole(brisco::ROLE_RELATE)).addRelate(ts);
        set(site, {{"フォルダ名", "BRG0001"}, {"地点名", "BH-1"}, {"経度_度", "139"}, {"経度_分", "30"}, {"経度_秒", "0.0"},
                   {"緯度_度", "35"}, {"緯度_分", "30"}, {"緯度_秒", "0.0"}, {"測地系", "1"}, {"標高", "12.50"}});
        set(test, {{"試験コード", "A1205"}, {"規格番号", "JIS A 1205"}, {"基準番号", "JGS 0141"},
                   {"試験名称", "土の液性限界・塑性限界試験"}, {"試料番号", "T-1"}, {"試料採取情報", "乱さない試料"},
                   {"試験上端深度", "1.00"}, {"試験下端深度", "1.80"}, {"試験開始年月日", "2004-06-01"},
                   {"試験終了年月日", "2004-06-02"}, {"試験者", "試験太郎"}});
        set(sheet, {{"datasheet_dtd_filename", "A1205_02.DTD"}});
        set(graph, {{"グラフイメージファイル名", "G001.JPG"}});
        return sheet;
    }

    // Changes just the items given and leaves the others as project filled them; an empty map does
    // nothing. A failing ASSERT leaves only this function, so the calling test is marked as failed
    // but goes on.
    void set(brisco::IPelna* object, const std::map<std::string, std::string>& values)
    {
        auto& data = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
        for (const auto& [item, value] : values)
            ASSERT_TRUE(data.setData(item, value)) << item;
    }

    // The five objects are null until project has run, and each call of project replaces them all,
    // so they belong to the latest tree.
    brisco::IPelna* site = nullptr;
    brisco::IPelna* test = nullptr;
    brisco::IPelna* sheet = nullptr;
    brisco::IPelna* ts = nullptr;
    brisco::IPelna* graph = nullptr;
};

// Agreement of header, records and graph image is the starting point of the table below, where
// each case departs from it.
TEST_F(DataSheet, aCleanSheetThatAgreesWithItsTestGivesNothing)
{
    project(cleanSheet());
    bool answer = false;
    EXPECT_EQ(checkSheet(sheet, "2.00", &answer), std::vector<std::string>());
    EXPECT_TRUE(answer);
    EXPECT_EQ(temporaryEntries(), std::vector<std::string>());
}

// A case may change the sheet's text, the records around it or both. The members with defaults
// come last, so cases that need neither a missing relation nor changed sheet or graph records can
// leave them out.
struct SheetCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> edits;
    std::map<std::string, std::string> site;
    std::map<std::string, std::string> test;
    std::vector<std::string> expected;
    bool relateTs = true;
    // Items laid over the sheet's own record, used for the case in which the DTD named there is
    // not the one of the file.
    std::map<std::string, std::string> sheetRecord = {};
    std::map<std::string, std::string> graphRecord = {};
};

TEST_F(DataSheet, EachRuleReportsTheSheetBrokenForIt)
{
    // Heights are compared as written: 12.5 in the record differs from 12.50 in the sheet, while
    // 12.50m is not compared at all. A top depth of 1.0 gives two findings, one for its form and
    // one because the test record says 1.00. A little disturbed sample counts as agreeing with the
    // undisturbed one, a disturbed one does not. Image names are case-sensitive, so g001.jpg does
    // not register G001.JPG, and without a related TS folder even the unknown G002.JPG passes.
    const std::vector<SheetCase> cases = {
        {"empty tester", {{sheetElement("試験者", "試験太郎"), sheetElement("試験者", "")}}, {}, {}, {sheetFinding("試験者", "必須項目に入力されていません。")}},
        {"site name with a blank", {}, {{"地点名", "BH-1 "}}, {}, {sheetFinding("地点名", SHEET_DIFFERS)}},
        {"height written otherwise", {}, {{"標高", "12.5"}}, {}, {sheetFinding("標高", SHEET_DIFFERS)}},
        {"height with a unit is not compared", {{sheetElement("標高", "12.50"), sheetElement("標高", "12.50m")}}, {}, {}, {}},
        {"little disturbed sample", {}, {}, {{"試料採取情報", "乱れの少ない試料"}}, {}},
        {"disturbed sample", {}, {}, {{"試料採取情報", "乱した試料"}}, {sheetFinding("試料採取情報", SHEET_DIFFERS)}},
        {"top depth of the wrong form", {{sheetElement("上端深度", "1.00"), sheetElement("上端深度", "1.0")}}, {}, {},
         {sheetFinding("上端深度", "入力書式と一致していません。(整数部分3桁,小数部分2桁で記入してください。)"), sheetFinding("上端深度", SHEET_DIFFERS)}},
        {"location method 04", {{sheetElement("経緯度取得方法_コード", "01"), sheetElement("経緯度取得方法_コード", "04")}}, {}, {},
         {sheetFinding("経緯度取得方法_コード", "指定されたコード（01～03,09）以外の値が設定されています。")}},
        {"reading precision 00", {{sheetElement("経緯度読取精度", "1"), sheetElement("経緯度読取精度", "00")}}, {}, {},
         {sheetFinding("経緯度読取精度", "指定されたコード（0～4）以外の値が設定されています。")}},
        {"empty graph number", {{sheetElement("グラフ番号", "1"), sheetElement("グラフ番号", "")}}, {}, {},
         {sheetFinding("グラフ番号", "必須項目に入力されていません。")}},
        {"graph image not registered", {{sheetElement("イメージファイル名", "G001.JPG"), sheetElement("イメージファイル名", "G002.JPG")}}, {}, {},
         {sheetFinding("イメージファイル名", "データシート交換用データファイル「TS001A01.XML」のグラフイメージファイル『G002.JPG』が登録されていません。")}},
        {"graph image registered in other case", {}, {}, {}, {sheetFinding("イメージファイル名", "データシート交換用データファイル「TS001A01.XML」のグラフイメージファイル『G001.JPG』が登録されていません。")},
         true, {}, {{"グラフイメージファイル名", "g001.jpg"}}},
        {"test without its TS folder", {{sheetElement("イメージファイル名", "G001.JPG"), sheetElement("イメージファイル名", "G002.JPG")}}, {}, {}, {}, false},
        {"line type of one character", {{sheetElement("軸_線種", "00"), sheetElement("軸_線種", "4")}}, {}, {},
         {sheetFinding("軸_線種", "指定されたコード（00～04）以外の値が設定されています。")}},
        {"graph direction 2", {{sheetElement("グラフの向き", "0"), sheetElement("グラフの向き", "2")}}, {}, {},
         {sheetFinding("グラフの向き", "指定されたコード（0～1）以外の値が設定されています。")}},
        {"angle of a whole turn", {{sheetElement("軸タイトル_回転角", "0"), sheetElement("軸タイトル_回転角", "360")}}, {}, {}, {}},
        {"negative angle", {{sheetElement("軸タイトル_回転角", "0"), sheetElement("軸タイトル_回転角", "-0.5")}}, {}, {},
         {sheetFinding("軸タイトル_回転角", "角度は0～360度でなければいけません。")}},
        {"XY values without a comma", {{sheetElement("XY値", "10,50.0"), sheetElement("XY値", "10 50.0")}}, {}, {},
         {sheetFinding("XY値", "カンマ区切りのデータでなければいけません。")}},
        {"axis number of no axis", {{sheetElement("使用するY軸番号", "2"), sheetElement("使用するY軸番号", "3")}}, {}, {},
         {sheetFinding("使用するY軸番号", "【使用するY軸番号】「3」は【軸番号】に使用されていません。")}},
        {"sheet DTD of another version", {}, {}, {}, {LOAD_FAILED}, true, {{"datasheet_dtd_filename", "T_IND_01.DTD"}}},
        {"sheet that does not load", {{"</土の液性限界塑性限界試験データシート情報>", "</土の液性"}}, {}, {},
         {loadFailed("207行目：終了タグがありません。")}},
    };
    for (const SheetCase& c : cases) {
        std::string text = cleanSheet();
        // Edits are applied one after the other to a fresh copy of the clean sheet, each at the
        // first place where its text occurs.
        for (const auto& [from, to] : c.edits) {
            const std::size_t at = text.find(from);
            // Stops the whole test when the fixture lacks the text, because the case would
            // otherwise check an unbroken sheet.
            ASSERT_NE(at, std::string::npos) << c.name << ": " << from;
            text.replace(at, from.size(), to);
        }
        // Has to come before the four calls of set: it creates the objects they write to and fills
        // in the agreeing values that they partly replace.
        project(text, c.relateTs);
        set(site, c.site);
        set(test, c.test);
        set(sheet, c.sheetRecord);
        set(graph, c.graphRecord);
        EXPECT_EQ(checkSheet(sheet, "2.00"), c.expected) << c.name;
        EXPECT_EQ(temporaryEntries(), std::vector<std::string>()) << c.name;
        // The site is the top of what project built, with test, sheet, TS folder and graph below
        // it, so this one call clears the place for the next case, which uses the same names.
        hierarchy->remove(site->getTreeMainRef());
    }
}

}  // namespace
