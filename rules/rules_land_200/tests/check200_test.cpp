// The land kind's 2.00 data check, the 2.00 survey kinds' over the land types: clean data gives
// nothing; each broken piece gives its finding with the check's texts, the OTHRS record's missing
// subdivision among them; file names collide within one file type only.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/treenode.h"
#include "land200fixture.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

using Findings = std::vector<std::string>;

class Land200Check : public land200test::Land200Fixture {};

TEST_F(Land200Check, eachBrokenPieceGivesItsFindingAndCleanDataNone)
{
    EXPECT_EQ(findings(), Findings{});
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        std::function<void()> mend;
        Findings want;
    };
    const fs::path line = root / "source" / "LINE.SIM";
    IPelna* other = addRecord(othrs(), "用地測量その他資料");
    ASSERT_NE(other, nullptr);
    set(other, "測量成果名称", "用地測量その他資料");
    ASSERT_NE(addFile(other, "NOTE.PDF"), nullptr);
    // The subdivision chosen as the user does, which names the file.
    ASSERT_TRUE(edit(other, topotest::INFO, "FUKUGE_A"));
    const std::vector<Case> cases = {
        {"unknown survey class folder", [&] { set(dataRecord, "測量区分フォルダ名", "NOKIND"); },
         [&] { set(dataRecord, "測量区分フォルダ名", "YOUCHI"); },
         {"復元測量データ: 測量成果区分フォルダ名|入力した成果区分は存在しません。|測量区分フォルダ名|×"}},
        {"unknown subdivision folder", [&] { set(dataRecord, "測量細区分フォルダ名", "NONE_A"); },
         [&] { set(dataRecord, "測量細区分フォルダ名", "FUKUGE_A"); },
         {"復元測量データ: 測量細区分フォルダ名|入力した測量細区分は存在しません。|測量細区分フォルダ名|×"}},
        {"result name left empty", [&] { set(workRecord, "測量成果名称", ""); },
         [&] { set(workRecord, "測量成果名称", "復元測量記録"); },
         {"復元測量記録: 入力必須|必須項目に入力されていません。|測量成果名称|×"}},
        {"the OTHRS record's subdivision left empty", [&] { set(other, "測量細区分情報", ""); },
         [&] { set(other, "測量細区分情報", "FUKUGE_A"); },
         {"用地測量その他資料: 入力必須|必須項目に入力されていません。|測量細区分情報|×"}},
        {"a registered file gone", [&] { fs::rename(line, line.string() + ".away"); },
         [&] { fs::rename(line.string() + ".away", line); }, {"LINE.SIM: ファイル整合|登録時のパスにファイルがありません。||×"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.breakIt();
        EXPECT_EQ(findings(), c.want);
        c.mend();
    }
    EXPECT_EQ(findings(), Findings{});
}

TEST_F(Land200Check, deliveryNamesCollideWithinOneFileTypeOnly)
{
    TreeNode* firstFile = workRecord->getTreeMainRef()->getFirstChild();
    ASSERT_TRUE(firstFile && firstFile->getNextSibling());
    IPelna* work = firstFile->getReference();
    // A DATA file under the name of a WORK file is no clash.
    IPelna* data = first(6176);
    data->setImageName(work->getImageName());
    set(data, "測量成果ファイル名", work->getImageName());
    EXPECT_EQ(findings(), Findings{});
    IPelna* second = firstFile->getNextSibling()->getReference();
    second->setImageName(work->getImageName());
    set(second, "測量成果ファイル名", work->getImageName());
    ASSERT_EQ(findings().size(), 1u);
    EXPECT_NE(findings().front().find("|ファイル名が重複してつけられています。||×"), std::string::npos) << findings().front();
}

}  // namespace
