// The route kind's data check: clean data gives nothing; each broken piece gives its finding with
// the check's texts; only the OTHRS record may lack its subdivision; the management file gets no
// count check; file names collide within one file type only.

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
#include "rules/rules_route_100/routetypes.h"
#include "routefixture.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace rules_route_100;

namespace {

using Findings = std::vector<std::string>;

class RouteCheck : public routetest::RouteFixture {
protected:
    Findings run() { return findings(); }

    IPelna* dataFile() { return dataRecord->getTreeMainRef()->getFirstChild()->getReference(); }
    IPelna* workFile() { return workRecord->getTreeMainRef()->getFirstChild()->getReference(); }
};

TEST_F(RouteCheck, cleanDataGivesNoFinding)
{
    EXPECT_EQ(run(), Findings{});
}

TEST_F(RouteCheck, eachBrokenPieceGivesItsFinding)
{
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        std::function<void()> mend;
        Findings want;
    };
    const fs::path line = root / "source" / "LINE.SIM";
    const std::string workName = value(workFile(), "測量成果ファイル名");
    const std::vector<Case> cases = {
        {"unknown survey class folder", [&] { set(dataRecord, "測量区分フォルダ名", "NOKIND"); },
         [&] { set(dataRecord, "測量区分フォルダ名", "ROSEN"); },
         {"線形決定データ: 測量成果区分フォルダ名|入力した成果区分は存在しません。|測量区分フォルダ名|×"}},
        {"unknown subdivision folder", [&] { set(dataRecord, "測量細区分フォルダ名", "NONE_A"); },
         [&] { set(dataRecord, "測量細区分フォルダ名", "SENKEI_A"); },
         {"線形決定データ: 測量細区分フォルダ名|入力した測量細区分は存在しません。|測量細区分フォルダ名|×"}},
        {"result name left empty", [&] { set(workRecord, "測量成果名称", ""); },
         [&] { set(workRecord, "測量成果名称", "線形決定記録"); },
         {"線形決定記録: 入力必須|必須項目に入力されていません。|測量成果名称|×"}},
        {"subdivision of a DATA record left empty", [&] { set(dataRecord, "測量細区分情報", ""); },
         [&] { set(dataRecord, "測量細区分情報", "SENKEI_A"); },
         {"線形決定データ: 入力必須|必須項目に入力されていません。|測量細区分情報|×"}},
        {"a registered file gone", [&] { fs::rename(line, line.string() + ".away"); },
         [&] { fs::rename(line.string() + ".away", line); }, {"LINE.SIM: ファイル整合|登録時のパスにファイルがありません。||×"}},
        // The image cannot name the file of a result the class master does not know, without a
        // name of its own: it stops there.
        {"a file the program cannot name",
         [&] {
             workRecord->getName() = "独自の成果";
             set(workFile(), "測量成果ファイル名", "");
         },
         [&] {
             workRecord->getName() = "線形決定記録";
             set(workFile(), "測量成果ファイル名", workName);
         },
         {"ONE.DAT: ファイル名|ファイル名を作成できません。成果「独自の成果」の名前を成果名称の一覧にある名前にし、「測量細区分情報」を選んでください。|測量成果ファイル名|×"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.breakIt();
        EXPECT_EQ(run(), c.want);
        c.mend();
    }
    EXPECT_EQ(run(), Findings{});
}

TEST_F(RouteCheck, onlyTheOthrsRecordMayLackItsSubdivision)
{
    IPelna* other = addResult(othrs(), subdivision, "路線測量その他資料", {"NOTE.PDF"});
    EXPECT_EQ(value(other, "測量細区分情報"), "");
    EXPECT_EQ(run(), Findings{});
}

TEST_F(RouteCheck, theManagementFileGetsNoCountCheck)
{
    // Whatever the management file declares, only its version is checked.
    set(first(KIND.xml), "測量成果種類数", "7");
    EXPECT_EQ(run(), Findings{});
}

TEST_F(RouteCheck, deliveryNamesCollideWithinOneFileTypeOnly)
{
    // A DATA file under the name of a WORK file is no clash.
    IPelna* work = workRecord->getTreeMainRef()->getFirstChild()->getReference();
    dataFile()->setImageName(work->getImageName());
    set(dataFile(), "測量成果ファイル名", work->getImageName());
    EXPECT_EQ(run(), Findings{});
    // A second WORK file of that name is.
    IPelna* second = workRecord->getTreeMainRef()->getFirstChild()->getNextSibling()->getReference();
    second->setImageName(work->getImageName());
    set(second, "測量成果ファイル名", work->getImageName());
    EXPECT_EQ(run(), Findings{"TWO.DAT: 重複ファイル名|ファイル名が重複してつけられています。||×"});
}

}  // namespace
