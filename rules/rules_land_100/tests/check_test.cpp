// The land kind's data check, the river family's over the land types: clean data gives nothing;
// each broken piece gives its finding with the check's texts; the OTHRS record may lack its
// subdivision; subdivision folders are not examined; file names collide within one file type only,
// the sixth class's as any other's.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/checkresult.h"
#include "core/rules/idatachecker.h"
#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/treenode.h"
#include "landfixture.h"
#include "rules/rules_land_100/landtypes.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace rules_land_100;

namespace {

using Findings = std::vector<std::string>;

class LandCheck : public landtest::LandFixture {
protected:
    Findings run() { return findings(); }

    static IPelna* fileOf(IPelna* record, int index = 0)
    {
        TreeNode* node = record->getTreeMainRef()->getFirstChild();
        for (; index > 0 && node; --index)
            node = node->getNextSibling();
        return node ? node->getReference() : nullptr;
    }
};

TEST_F(LandCheck, cleanDataGivesNoFinding)
{
    EXPECT_EQ(run(), Findings{});
}

TEST_F(LandCheck, eachBrokenPieceGivesItsFinding)
{
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        std::function<void()> mend;
        Findings want;
    };
    const fs::path line = root / "source" / "LINE.SIM";
    const std::vector<Case> cases = {
        {"unknown survey class folder", [&] { set(dataRecord, "測量区分フォルダ名", "NOKIND"); },
         [&] { set(dataRecord, "測量区分フォルダ名", "YOUCHI"); },
         {"復元測量データ: 測量成果区分フォルダ名|入力した成果区分は存在しません。|測量区分フォルダ名|×"}},
        {"unknown subdivision folder", [&] { set(dataRecord, "測量細区分フォルダ名", "NONE_A"); },
         [&] { set(dataRecord, "測量細区分フォルダ名", "FUKUGE_A"); },
         {"復元測量データ: 測量細区分フォルダ名|入力した測量細区分は存在しません。|測量細区分フォルダ名|×"}},
        // the name of an earlier class master, one character too long for the medium
        {"subdivision folder longer than 8", [&] { set(dataRecord, "測量細区分フォルダ名", "FUKUGEN_A"); },
         [&] { set(dataRecord, "測量細区分フォルダ名", "FUKUGE_A"); },
         {"復元測量データ: 測量細区分フォルダ名|フォルダ名が8文字を超えています。|測量細区分フォルダ名|×",
          "復元測量データ: 測量細区分フォルダ名|入力した測量細区分は存在しません。|測量細区分フォルダ名|×"}},
        {"result name left empty", [&] { set(workRecord, "測量成果名称", ""); },
         [&] { set(workRecord, "測量成果名称", "復元測量記録"); },
         {"復元測量記録: 入力必須|必須項目に入力されていません。|測量成果名称|×"}},
        {"subdivision of a DATA record left empty", [&] { set(dataRecord, "測量細区分情報", ""); },
         [&] { set(dataRecord, "測量細区分情報", "FUKUGE_A"); },
         {"復元測量データ: 入力必須|必須項目に入力されていません。|測量細区分情報|×"}},
        {"a registered file gone", [&] { fs::rename(line, line.string() + ".away"); },
         [&] { fs::rename(line.string() + ".away", line); }, {"LINE.SIM: ファイル整合|登録時のパスにファイルがありません。||×"}},
        {"a subdivision folder is not examined", [&] { set(subdivision, "測量記録フォルダパス名", "NOWHERE"); },
         [&] { set(subdivision, "測量記録フォルダパス名", "SURVEY/YOUCHI/WORK/FUKUGE_A"); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.breakIt();
        EXPECT_EQ(run(), c.want);
        c.mend();
    }
    EXPECT_EQ(run(), Findings{});
}

TEST_F(LandCheck, theOthrsRecordMayLackItsSubdivision)
{
    IPelna* other = addResult(othrs(), subdivision, "用地測量その他資料", {"NOTE.PDF"});
    set(other, "測量細区分情報", "");
    EXPECT_EQ(run(), Findings{});
}

TEST_F(LandCheck, deliveryNamesCollideWithinOneFileTypeOnlyTheSixthClassToo)
{
    IPelna* sixth = addSubdivision("KYOSOK_A");
    ASSERT_NE(sixth, nullptr);
    IPelna* record = addResult(first(6191), sixth, "境界測量記録", {"SIX.DAT", "SEVEN.DAT"});
    ASSERT_NE(record, nullptr);
    // A sixth-class file under the name of a first-class file is no clash.
    IPelna* work = fileOf(workRecord);
    fileOf(record)->setImageName(work->getImageName());
    set(fileOf(record), "測量成果ファイル名", work->getImageName());
    EXPECT_EQ(run(), Findings{});
    // A second sixth-class file of that name is.
    fileOf(record, 1)->setImageName(work->getImageName());
    set(fileOf(record, 1), "測量成果ファイル名", work->getImageName());
    EXPECT_EQ(run(), Findings{"SEVEN.DAT: 重複ファイル名|ファイル名が重複してつけられています。||×"});
}

}  // namespace
