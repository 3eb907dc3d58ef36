// The cadastral data check as a table: one broken fixture per rule with the finding it gives,
// word for word; the clean kind gives none.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "cadastrefixture.h"
#include "core/rules/idatachecker.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/rules_cadastre_hnb_200/cadastretypes.h"
#include "rules/rules_cadastre_hnb_200/rule.h"
#include "rules/rules_report_100/tests/reportfixture.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace rules_cadastre_hnb_200;

namespace {

// Runs the rule's data checker over a complete cadastral kind and compares its findings as joined
// texts. The fixture builds a kind that gives no finding, a test then breaks one thing through
// set(), a role or the disk, and findings() collects what the checker says. Because the start
// gives nothing, each text that turns up comes from the one break. The table test builds its
// project anew for each case, so that no break reaches the next one.
class CadastreCheck : public cadastretest::CadastreFixture {
protected:
    void SetUp() override
    {
        CadastreFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(buildKind());
    }

    // The checker works in steps: checkData starts it, checkNextData goes on, and either returns
    // false when no step is left. The results are fetched within each round, and the fields are
    // joined with "|", so an empty item shows as "||".
    std::vector<std::string> findings()
    {
        std::unique_ptr<IDataChecker> checker(cadastral()->createDataChecker());
        std::vector<std::string> texts;
        for (bool more = checker->checkData(); more; more = checker->checkNextData()) {
            for (const CheckResult& result : checker->getCheckResults())
                texts.push_back(result.kind + "|" + result.message + "|" + result.item + "|" + result.mark);
        }
        return texts;
    }

    // Writes into the record's data directly instead of through edit(). The update command has
    // follow-ups that refuse some values and change other elements, and a broken value has to
    // stand alone here.
    void set(IPelna* object, const std::string& element, const std::string& value)
    {
        reporttest::recordOf(object).setData(element, value);
    }

    std::vector<IPelna*> files() { return all(resultFileOf(0)); }
};

TEST_F(CadastreCheck, cleanDataGivesNoFinding)
{
    EXPECT_EQ(findings(), std::vector<std::string>{});
}

TEST_F(CadastreCheck, eachBrokenRuleGivesItsFinding)
{
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        std::vector<std::string> expected;
    };
    // The lambdas look their objects up only when they run. Pointers fetched while the table is
    // built would belong to the project that the loop removes before its first case.
    const std::vector<Case> cases = {
        {"a division folder of no class",
         [this] { set(first(resultRecordOf(0)), "地籍調査区分フォルダ名", "KITEN2"); },
         {"測量成果区分フォルダ名|入力した成果区分は存在しません。|地籍調査区分フォルダ名|×"}},
        {"a subdivision folder of no class",
         [this] { set(first(resultRecordOf(0)), "地籍調査細区分フォルダ名", "NAZO_A"); },
         {"測量細区分フォルダ名|入力した測量細区分は存在しません。|地籍調査細区分フォルダ名|×"}},
        {"an OTHRS record without subdivision: one finding, not a second required one",
         [this] { set(first(OTHRS_RECORD), "地籍調査細区分情報", ""); },
         {"入力必須|必須項目に入力されていません。|地籍調査細区分情報|×"}},
        {"a required element of a result record left empty",
         [this] { set(first(resultRecordOf(0)), "地籍調査成果名称", ""); },
         {"入力必須|必須項目に入力されていません。|地籍調査成果名称|×"}},
        {"two files of one type with one name",
         [this] { set(files()[1], "地籍調査成果ファイル名", "ITAZU01.PDF"); },
         {"重複ファイル名|ファイル名が重複してつけられています。||×"}},
        {"two files of one type from one path in one folder",
         [this] {
             // Only the path is made equal; the two file names stay different, so the finding is
             // the one for the path and not the one for the name.
             auto& second = dynamic_cast<PelnaRealFile&>(files()[1]->getRole(ROLE_REALFILE));
             second.setPath(dynamic_cast<PelnaRealFile&>(files()[0]->getRole(ROLE_REALFILE)).getPath());
         },
         {"重複ファイル|フォルダ内に同じパスのファイルが含まれています。||×"}},
        // The image cannot name the files of a result still named as it was made: it stops there.
        {"the files of a result the program cannot name them from",
         [this] { first(resultRecordOf(0))->getName() = "新規地籍調査成果"; },
         {"ファイル名|ファイル名を作成できません。成果「新規地籍調査成果」の名前を成果名称の一覧にある名前にし、「地籍調査細区分情報」を選んでください。|地籍調査成果ファイル名|×",
          "ファイル名|ファイル名を作成できません。成果「新規地籍調査成果」の名前を成果名称の一覧にある名前にし、「地籍調査細区分情報」を選んでください。|地籍調査成果ファイル名|×"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp has already built a project, and the case before has left its break in it. Each
        // case therefore starts by removing the project and building project and kind again.
        removeProject();
        buildProject();
        ASSERT_NO_FATAL_FAILURE(buildKind());
        c.breakIt();
        EXPECT_EQ(findings(), c.expected);
    }
}

TEST_F(CadastreCheck, aMissingFileIsFoundAndEachTypeKeepsItsOwnNameTable)
{
    // The photo of OTHRS may bear the name of a WORK file: another type, another table.
    set(first(OTHRS_FILE), "地籍調査成果ファイル名", "ITAZU01.PDF");
    EXPECT_EQ(findings(), std::vector<std::string>{});
    // Only the file on disk goes; its object stays registered, which is the state the check has to
    // find. The name given above gave no finding, so the one expected below comes from the
    // removal.
    fs::remove(dynamic_cast<PelnaRealFile&>(first(OTHRS_FILE)->getRole(ROLE_REALFILE)).getPath());
    const std::vector<std::string> found = findings();
    ASSERT_EQ(found.size(), 1u);
    // The wording is left open here: the test asks for one finding that holds the mark ×.
    EXPECT_NE(found.front().find("×"), std::string::npos) << found.front();
}

}  // namespace
