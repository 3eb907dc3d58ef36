// The check of soil-test result lists: a clean list built from the published DTD, whose entry
// agrees with the project's soil-test folder and test record, gives nothing; each rule's finding
// appears for a list or a record broken for it.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "borefixture.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"

using namespace boretest;

namespace {

const char* const LOAD_FAILED = "ファイルロード|ロードに失敗したため、このファイルのデータチェックは行いません。|×";
const char* const DIFFERS = "STLIST.XMLの内容とデータシート交換用データの内容が異なっています。";

std::string el(const std::string& name, const std::string& value)
{
    return "<" + name + ">" + value + "</" + name + ">";
}

std::string finding(const std::string& element, const std::string& message)
{
    return element + "|" + message + "|×";
}

class SoilTestList : public BoreProduct {
protected:
    // The list, a soil-test folder beside it and a test record in that folder, all agreeing.
    brisco::IPelna* project(const std::string& listText)
    {
        const std::filesystem::path path = files / "STLIST.XML";
        writeFile(path, toShiftJis(listText));
        Product product{objects, hierarchy, schemas, rootNode, boringNode};
        brisco::IPelna* list = makeObject(product, T_LIST, 0x21, boringNode, path, "STLIST.XML");
        folder = makeObject(product, T_TESTFOLDER, 0x10a0, boringNode, {}, "BRG0001");
        test = makeObject(product, T_TEST, 0x61, folder->getTreeMainRef(), files / "TS001A01.XML", "TS001A01.XML");
        set(folder, {{"フォルダ名", "BRG0001"}, {"地点名", "BH-1"}, {"経度_度", "139"}, {"経度_分", "30"}, {"経度_秒", "0.0"},
                     {"緯度_度", "35"}, {"緯度_分", "30"}, {"緯度_秒", "0.0"}, {"測地系", "1"}, {"標高", "12.50"}});
        set(test, {{"電子データシートファイル名", "TS001A01.XML"}, {"試料番号", "T-1"}, {"試料採取情報", "乱さない試料"},
                   {"試験上端深度", "1.00"}, {"試験下端深度", "1.80"}});
        return list;
    }

    void set(brisco::IPelna* object, const std::map<std::string, std::string>& values)
    {
        auto& data = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
        for (const auto& [item, value] : values)
            ASSERT_TRUE(data.setData(item, value)) << item;
    }

    brisco::IPelna* folder = nullptr;
    brisco::IPelna* test = nullptr;
};

TEST_F(SoilTestList, aCleanListThatAgreesWithTheProjectGivesNothing)
{
    brisco::IPelna* list = project(cleanList("2.10"));
    bool answer = false;
    EXPECT_EQ(checkList(list, "2.10", &answer), std::vector<std::string>());
    EXPECT_TRUE(answer);
    EXPECT_EQ(temporaryEntries(), std::vector<std::string>());
}

struct ListCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> edits;
    std::map<std::string, std::string> folder;
    std::map<std::string, std::string> test;
    std::vector<std::string> expected;
};

TEST_F(SoilTestList, EachRuleReportsTheListBrokenForIt)
{
    const std::vector<ListCase> cases = {
        {"empty title item", {{el("調査名", "テスト調査"), el("調査名", "")}}, {}, {},
         {finding("調査名", "必須項目に入力されていません。")}},
        {"empty client, the last title item", {{el("発注機関名称", "テスト"), el("発注機関名称", "")}}, {}, {},
         {finding("発注機関名称", "必須項目に入力されていません。")}},
        {"title date of the wrong form", {{el("整理年月日", "2004-06-01"), el("整理年月日", "2004/06/01")}}, {}, {},
         {finding("整理年月日", "入力書式と一致していません。(CCYY-MM-DD形式で記入してください。)")}},
        {"folder that is not in the project", {{el("フォルダ名", "BRG0001"), el("フォルダ名", "BRG0009")}}, {}, {},
         {finding("フォルダ名", "STLIST.XMLの BRG0009フォルダが存在しません。")}},
        {"sample number of no data sheet", {{el("試料連番", "1"), el("試料連番", "2")}}, {}, {},
         {finding("試料連番", "STLIST.XMLの 試料連番 2 に対する電子データファイルが存在しません。")}},
        {"sample number with a leading zero", {{el("試料連番", "1"), el("試料連番", "01")}}, {}, {},
         {finding("試料連番", "STLIST.XMLの 試料連番 01 に対する電子データファイルが存在しません。")}},
        {"height written otherwise", {{el("標高", "12.50"), el("標高", "12.5")}}, {}, {}, {finding("標高", DIFFERS)}},
        {"height with a unit is not compared", {{el("標高", "12.50"), el("標高", "12.50m")}}, {}, {}, {}},
        {"other site name", {}, {{"地点名", "BH-2"}}, {}, {finding("地点名", DIFFERS)}},
        {"other sample depth", {}, {}, {{"試験下端深度", "1.90"}}, {finding("下端深度", DIFFERS)}},
        {"little disturbed sample reads as undisturbed", {}, {}, {{"試料採取情報", "乱れの少ない試料"}}, {}},
        {"disturbed sample", {}, {}, {{"試料採取情報", "乱した試料"}}, {finding("試料採取情報", DIFFERS)}},
        {"longitude degrees of two characters", {{el("経度_度", "139"), el("経度_度", "99")}}, {{"経度_度", "99"}}, {},
         {finding("経度_度", "入力書式と一致していません。(3文字で記入してください。)"), finding("経度_度", "122～153でなければいけません。")}},
        {"seconds of 60", {{el("経度_秒", "0.0"), el("経度_秒", "60")}}, {{"経度_秒", "60"}}, {},
         {finding("経度_秒", "0.0000～59.9999でなければいけません。")}},
        {"empty minutes", {{el("経度_分", "30"), el("経度_分", "")}}, {{"経度_分", ""}}, {},
         {finding("経度_分", "必須項目に入力されていません。")}},
        {"empty reading precision", {{el("経緯度読取精度", "1"), el("経緯度読取精度", "")}}, {}, {},
         {finding("経緯度読取精度", "必須項目に入力されていません。"), finding("経緯度読取精度", "0～4でなければいけません。")}},
        {"method code 04", {{el("経緯度取得方法_コード", "01"), el("経緯度取得方法_コード", "04")}}, {}, {},
         {finding("経緯度取得方法_コード", "01～03また09でなければいけません。")}},
        {"shear code found in the code table", {{el("せん断試験条件コード", "01"), el("せん断試験条件コード", "2")}}, {}, {}, {}},
        {"shear code not in the code table", {{el("せん断試験条件コード", "01"), el("せん断試験条件コード", "77")}}, {}, {},
         {finding("せん断試験条件コード", "指定されたコード以外の値が設定されています。")}},
        {"sample state", {{el("試料の状態", "1"), el("試料の状態", "9")}}, {}, {}, {finding("試料の状態", "1～8でなければいけません。")}},
        {"list that does not load", {{"</SOILTESTLIST>", "</SOILTEST"}}, {}, {}, {LOAD_FAILED}},
    };
    for (const ListCase& c : cases) {
        std::string text = cleanList("2.10");
        for (const auto& [from, to] : c.edits) {
            const std::size_t at = text.find(from);
            ASSERT_NE(at, std::string::npos) << c.name << ": " << from;
            text.replace(at, from.size(), to);
        }
        brisco::IPelna* list = project(text);
        set(folder, c.folder);
        set(test, c.test);
        EXPECT_EQ(checkList(list, "2.10"), c.expected) << c.name;
        EXPECT_EQ(temporaryEntries(), std::vector<std::string>()) << c.name;
        hierarchy->remove(list->getTreeMainRef());
        hierarchy->remove(folder->getTreeMainRef());
    }
}

TEST_F(SoilTestList, aListOfAnUnknownVersionIsNotChecked)
{
    brisco::IPelna* list = project(cleanList("2.10"));
    bool answer = true;
    EXPECT_EQ(checkList(list, "9.99", &answer), std::vector<std::string>());
    EXPECT_FALSE(answer);
}

}  // namespace
