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
#include "rules/borecheck/tests/testids.h"

using namespace boretest;

namespace {

using borechecktest::loadFailed;
// Expected both when the list differs from the soil-test folder and when it differs from the test
// record.
const char* const LIST_DIFFERS = "STLIST.XMLの内容とデータシート交換用データの内容が異なっています。";

// Writes the element the way the clean list holds it, so the result serves as search text and as
// replacement. With the tags around it a short value such as "1" is found in its own element only.
// The value is not escaped.
std::string listElement(const std::string& name, const std::string& value)
{
    return "<" + name + ">" + value + "</" + name + ">";
}

// A finding is compared as one text of three fields: the element, the message and the × mark.
std::string listFinding(const std::string& element, const std::string& message)
{
    return element + "|" + message + "|×";
}

// Each test calls project() for its objects and may then change the records with set() before it
// runs the check.
class SoilTestList : public BoreProduct {
protected:
    // The list, a soil-test folder beside it and a test record in that folder, all agreeing.
    brisco::IPelna* project(const std::string& listText)
    {
        const std::filesystem::path path = files / "STLIST.XML";
        // The text turns into Shift_JIS on its way to disk, so edits to the list have to be made
        // on the text before project() is called.
        writeFile(path, toShiftJis(listText));
        Product product{objects, hierarchy, schemas, rootNode, boringNode};
        brisco::IPelna* list = makeObject(product, T_LIST, 0x21, boringNode, path, "STLIST.XML");
        // The folder hangs under the same node as the list, and its name is the one the clean list
        // gives in フォルダ名. It has to exist before the test record, whose parent is the folder's
        // tree node.
        folder = makeObject(product, T_TESTFOLDER, 0x10a0, boringNode, {}, "BRG0001");
        test = makeObject(product, T_TEST, 0x61, folder->getTreeMainRef(), files / "TS001A01.XML", "TS001A01.XML");
        set(folder, {{"フォルダ名", "BRG0001"}, {"地点名", "BH-1"}, {"経度_度", "139"}, {"経度_分", "30"}, {"経度_秒", "0.0"},
                     {"緯度_度", "35"}, {"緯度_分", "30"}, {"緯度_秒", "0.0"}, {"測地系", "1"}, {"標高", "12.50"}});
        set(test, {{"電子データシートファイル名", "TS001A01.XML"}, {"試料番号", "T-1"}, {"試料採取情報", "乱さない試料"},
                   {"試験上端深度", "1.00"}, {"試験下端深度", "1.80"}});
        return list;
    }

    // Overwrites only the items named; an empty map leaves the record as it was. The function is
    // void because ASSERT_TRUE needs that, and a failed item ends this helper only: the calling
    // test is marked as failed but runs on.
    void set(brisco::IPelna* object, const std::map<std::string, std::string>& values)
    {
        auto& data = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
        for (const auto& [item, value] : values)
            ASSERT_TRUE(data.setData(item, value)) << item;
    }

    // Both are null until project() runs, and each call of it points them at the new objects.
    brisco::IPelna* folder = nullptr;
    brisco::IPelna* test = nullptr;
};

TEST_F(SoilTestList, aCleanListThatAgreesWithTheProjectGivesNothing)
{
    brisco::IPelna* list = project(cleanList("2.10"));
    // Starts as the opposite of the expected answer, so the true has to come from the check.
    bool answer = false;
    EXPECT_EQ(checkList(list, "2.10", &answer), std::vector<std::string>());
    EXPECT_TRUE(answer);
    EXPECT_EQ(temporaryEntries(), std::vector<std::string>());
}

// The edits are pairs of old and new text applied to the clean list; the two maps then change the
// folder's and the test record's items. The expected findings are compared in order, and an empty
// list means the change must be tolerated.
struct ListCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> edits;
    std::map<std::string, std::string> folder;
    std::map<std::string, std::string> test;
    std::vector<std::string> expected;
};

TEST_F(SoilTestList, EachRuleReportsTheListBrokenForIt)
{
    // Where a rule on the value itself is meant, the folder gets the same value as the list, so
    // that no finding of a difference joins in: 60 seconds stand in both and only the range is
    // reported. One value can break two rules: 99 degrees is too short and outside 122 to 153.
    // Heights are compared as written, so "12.5" differs from "12.50", though "12.50m" is passed
    // over. The sample number 1 belongs to TS001A01.XML, and "01" is not taken for it. The list
    // cut at its end tag gives the load finding alone.
    const std::vector<ListCase> cases = {
        {"empty title item", {{listElement("調査名", "テスト調査"), listElement("調査名", "")}}, {}, {},
         {listFinding("調査名", "必須項目に入力されていません。")}},
        {"empty client, the last title item", {{listElement("発注機関名称", "テスト"), listElement("発注機関名称", "")}}, {}, {},
         {listFinding("発注機関名称", "必須項目に入力されていません。")}},
        {"title date of the wrong form", {{listElement("整理年月日", "2004-06-01"), listElement("整理年月日", "2004/06/01")}}, {}, {},
         {listFinding("整理年月日", "入力書式と一致していません。(CCYY-MM-DD形式で記入してください。)")}},
        {"folder that is not in the project", {{listElement("フォルダ名", "BRG0001"), listElement("フォルダ名", "BRG0009")}}, {}, {},
         {listFinding("フォルダ名", "STLIST.XMLの BRG0009フォルダが存在しません。")}},
        {"sample number of no data sheet", {{listElement("試料連番", "1"), listElement("試料連番", "2")}}, {}, {},
         {listFinding("試料連番", "STLIST.XMLの 試料連番 2 に対する電子データファイルが存在しません。")}},
        {"sample number with a leading zero", {{listElement("試料連番", "1"), listElement("試料連番", "01")}}, {}, {},
         {listFinding("試料連番", "STLIST.XMLの 試料連番 01 に対する電子データファイルが存在しません。")}},
        {"height written otherwise", {{listElement("標高", "12.50"), listElement("標高", "12.5")}}, {}, {}, {listFinding("標高", LIST_DIFFERS)}},
        {"height with a unit is not compared", {{listElement("標高", "12.50"), listElement("標高", "12.50m")}}, {}, {}, {}},
        {"other site name", {}, {{"地点名", "BH-2"}}, {}, {listFinding("地点名", LIST_DIFFERS)}},
        {"other sample depth", {}, {}, {{"試験下端深度", "1.90"}}, {listFinding("下端深度", LIST_DIFFERS)}},
        {"little disturbed sample reads as undisturbed", {}, {}, {{"試料採取情報", "乱れの少ない試料"}}, {}},
        {"disturbed sample", {}, {}, {{"試料採取情報", "乱した試料"}}, {listFinding("試料採取情報", LIST_DIFFERS)}},
        {"longitude degrees of two characters", {{listElement("経度_度", "139"), listElement("経度_度", "99")}}, {{"経度_度", "99"}}, {},
         {listFinding("経度_度", "入力書式と一致していません。(3文字で記入してください。)"), listFinding("経度_度", "122～153でなければいけません。")}},
        {"seconds of 60", {{listElement("経度_秒", "0.0"), listElement("経度_秒", "60")}}, {{"経度_秒", "60"}}, {},
         {listFinding("経度_秒", "0.0000～59.9999でなければいけません。")}},
        {"empty minutes", {{listElement("経度_分", "30"), listElement("経度_分", "")}}, {{"経度_分", ""}}, {},
         {listFinding("経度_分", "必須項目に入力されていません。")}},
        {"empty reading precision", {{listElement("経緯度読取精度", "1"), listElement("経緯度読取精度", "")}}, {}, {},
         {listFinding("経緯度読取精度", "必須項目に入力されていません。"), listFinding("経緯度読取精度", "0～4でなければいけません。")}},
        {"method code 04", {{listElement("経緯度取得方法_コード", "01"), listElement("経緯度取得方法_コード", "04")}}, {}, {},
         {listFinding("経緯度取得方法_コード", "01～03また09でなければいけません。")}},
        {"shear code found in the code table", {{listElement("せん断試験条件コード", "01"), listElement("せん断試験条件コード", "2")}}, {}, {}, {}},
        {"shear code not in the code table", {{listElement("せん断試験条件コード", "01"), listElement("せん断試験条件コード", "77")}}, {}, {},
         {listFinding("せん断試験条件コード", "指定されたコード以外の値が設定されています。")}},
        {"sample state", {{listElement("試料の状態", "1"), listElement("試料の状態", "9")}}, {}, {}, {listFinding("試料の状態", "1～8でなければいけません。")}},
        {"list that does not load", {{"</SOILTESTLIST>", "</SOILTEST"}}, {}, {}, {loadFailed("93行目：終了タグがありません。")}},
    };
    for (const ListCase& c : cases) {
        // Every case starts from a fresh clean list, so no edit carries over to the next one.
        std::string text = cleanList("2.10");
        for (const auto& [from, to] : c.edits) {
            const std::size_t at = text.find(from);
            // An edit whose old text is not found would leave the list clean and the case testing
            // nothing, so it ends the whole test with the case's name.
            ASSERT_NE(at, std::string::npos) << c.name << ": " << from;
            // Replaces the first occurrence only; a later edit of the same case works on the text
            // this one leaves.
            text.replace(at, from.size(), to);
        }
        // Sets the folder and the test record back to the agreeing values, so the case's own
        // values have to be set after this call.
        brisco::IPelna* list = project(text);
        set(folder, c.folder);
        set(test, c.test);
        // Findings must match in number and order, so an extra finding from another rule fails the
        // case as well.
        EXPECT_EQ(checkList(list, "2.10"), c.expected) << c.name;
        EXPECT_EQ(temporaryEntries(), std::vector<std::string>()) << c.name;
        // The next case builds its objects under the same node. Without the removal the old list
        // and folder would stand beside the new ones. The test record needs no call of its own, as
        // it hangs below the folder.
        hierarchy->remove(list->getTreeMainRef());
        hierarchy->remove(folder->getTreeMainRef());
    }
}

TEST_F(SoilTestList, aListOfAnUnknownVersionIsNotChecked)
{
    // The list itself is the clean one for 2.10; only the version handed to the check is unknown.
    brisco::IPelna* list = project(cleanList("2.10"));
    // Starts as true, so the false below has to come from the check. That answer is what tells an
    // unchecked list from a clean one, since both give no findings.
    bool answer = true;
    EXPECT_EQ(checkList(list, "9.99", &answer), std::vector<std::string>());
    EXPECT_FALSE(answer);
}

}  // namespace
