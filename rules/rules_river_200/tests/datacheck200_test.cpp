// The data check of the river kind of 2.00, one broken fixture per rule: each finding with its
// texts, a clean kind giving nothing, and an OTHRS result that must name its subdivision.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/designbase/designcommonfunction.h"
#include "riverfixture.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace rivertest;

namespace {

using Texts = std::vector<std::string>;

class River200Check : public RiverResults {
public:
    // Selects the 2.00 guideline in place of the fixture's default tag.
    River200Check() : RiverResults("DEF_2004_6") {}

    // An OTHRS result of 2.00 names its subdivision.
    void SetUp() override
    {
        // The base set-up has to run first, since it creates both the OTHRS result and the entry
        // whose name is stored in it.
        RiverResults::SetUp();
        set(other, 1091, first(ENTRY)->getName());
    }
};

// The baseline for the table below: a finding there can be put down to the broken value only if
// the unbroken fixture gives none.
TEST_F(River200Check, aCleanKindGivesNoFinding)
{
    EXPECT_EQ(check(), Texts{});
}

// One row of the table. breakIt gets the running test after SetUp and spoils one thing; findings
// is the complete expected list.
struct BrokenRiver200Rule {
    const char* what;
    std::function<void(River200Check&)> breakIt;
    Texts findings;
};

class River200BrokenRule : public River200Check, public ::testing::WithParamInterface<BrokenRiver200Rule> {};

TEST_P(River200BrokenRule, givesItsFindingAndNoOther)
{
    GetParam().breakIt(*this);
    // Compares the whole list, so a broken value that also sets off a second rule fails the test.
    EXPECT_EQ(check(), GetParam().findings);
}

const BrokenRiver200Rule BROKEN_RIVER200_RULES[] = {
    {"kindFolderName", [](River200Check& t) { t.set(t.judan, 1086, "KASEM"); },
     {"測量成果区分フォルダ名|入力した成果区分は存在しません。|測量区分フォルダ名|×"}},
    {"subdivisionFolder", [](River200Check& t) { t.set(t.data, 1088, "NOSUCH_Q"); },
     {"測量細区分フォルダ名|入力した測量細区分は存在しません。|測量細区分フォルダ名|×"}},
    {"requiredValue", [](River200Check& t) { t.set(t.judan, 1089, ""); },
     {"入力必須|必須項目に入力されていません。|測量成果名称|×"}},
    {"othrsWithoutSubdivision", [](River200Check& t) { t.set(t.other, 1091, ""); },
     {"入力必須|必須項目に入力されていません。|測量細区分情報|×"}},
    {"duplicateFileName", [](River200Check& t) { t.set(t.suihyoFiles[1], 1090, t.suihyoFiles[0]->getImageName()); },
     {"重複ファイル名|ファイル名が重複してつけられています。||×"}},
    {"duplicatePath",
     [](River200Check& t) {
         // Only the recorded path changes. The second file now points at s1.pdf, which exists, so
         // the missing-file rule stays silent.
         dynamic_cast<PelnaRealFile&>(t.suihyoFiles[1]->getRole(ROLE_REALFILE)).setPath(t.pathOf(t.suihyoFiles[0]));
     },
     {"重複ファイル|フォルダ内に同じパスのファイルが含まれています。||×"}},
    {"missingFile", [](River200Check& t) { fs::remove(t.pathOf(t.judanFile)); },
     {"ファイル整合|登録時のパスにファイルがありません。||×"}},
};

INSTANTIATE_TEST_SUITE_P(Table, River200BrokenRule, ::testing::ValuesIn(BROKEN_RIVER200_RULES),
                         [](const ::testing::TestParamInfo<BrokenRiver200Rule>& rule) {
                             // The label becomes part of the test name, so it must be unique in
                             // the table and hold only letters, digits or underscores.
                             return std::string(rule.param.what);
                         });

}  // namespace
