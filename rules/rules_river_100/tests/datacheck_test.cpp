// The data check of the river kind, one broken fixture per rule: each finding with its texts, a
// clean kind giving nothing, and duplicate names looked for within one result-file type only.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/designbase/designcommonfunction.h"
#include "riverfixture.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace rivertest;

namespace {

using Texts = std::vector<std::string>;

class RiverCheck : public RiverResults {};

// The baseline of the table below: with no finding before the break, whatever a broken case
// reports comes from its break.
TEST_F(RiverCheck, aCleanKindGivesNoFinding)
{
    EXPECT_EQ(check(), Texts{});
}

// A break works on the prepared fixture just before the check. Each expected text has four parts
// divided by "|": the rule, the message, the field concerned and the mark. Findings about files
// leave the field empty, hence the "||".
struct BrokenRiverRule {
    const char* what;
    std::function<void(RiverCheck&)> breakIt;
    Texts findings;
};

class RiverBrokenRule : public RiverCheck, public ::testing::WithParamInterface<BrokenRiverRule> {};

// The whole list is compared, so a break that also trips a second rule fails the case, as does one
// finding given twice.
TEST_P(RiverBrokenRule, givesItsFindingAndNoOther)
{
    GetParam().breakIt(*this);
    EXPECT_EQ(check(), GetParam().findings);
}

// Each break spoils one value and leaves the rest valid: 2005-02-29, for instance, is well formed
// but 2005 is no leap year.
const BrokenRiverRule BROKEN_RIVER_RULES[] = {
    {"kindFolderName", [](RiverCheck& t) { t.set(t.judan, 1086, "KASEM"); },
     {"測量成果区分フォルダ名|入力した成果区分は存在しません。|測量区分フォルダ名|×"}},
    {"subdivisionFolder", [](RiverCheck& t) { t.set(t.data, 1088, "NOSUCH_Q"); },
     {"測量細区分フォルダ名|入力した測量細区分は存在しません。|測量細区分フォルダ名|×"}},
    {"requiredValue", [](RiverCheck& t) { t.set(t.judan, 1089, ""); },
     {"入力必須|必須項目に入力されていません。|測量成果名称|×"}},
    {"requiredSubdivisionInWork", [](RiverCheck& t) { t.set(t.suihyo, 1091, ""); },
     {"入力必須|必須項目に入力されていません。|測量細区分情報|×"}},
    {"impossibleDate", [](RiverCheck& t) { reporttest::recordOf(t.data).setData("測量年月日", "2005-02-29"); },
     {"日付|実際に存在する日付ではありません。|測量年月日|×"}},
    {"duplicateFileName", [](RiverCheck& t) { t.set(t.suihyoFiles[1], 1090, t.suihyoFiles[0]->getImageName()); },
     {"重複ファイル名|ファイル名が重複してつけられています。||×"}},
    {"duplicatePath",
     [](RiverCheck& t) {
         // Only the path is copied. The second file keeps its own image name, so the
         // duplicate-name rule stays quiet.
         dynamic_cast<PelnaRealFile&>(t.suihyoFiles[1]->getRole(ROLE_REALFILE)).setPath(t.pathOf(t.suihyoFiles[0]));
     },
     {"重複ファイル|フォルダ内に同じパスのファイルが含まれています。||×"}},
    {"missingFile", [](RiverCheck& t) { fs::remove(t.pathOf(t.judanFile)); },
     {"ファイル整合|登録時のパスにファイルがありません。||×"}},
};

// The what text becomes part of the test's name, so it must be unique in the table and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Table, RiverBrokenRule, ::testing::ValuesIn(BROKEN_RIVER_RULES),
                         [](const ::testing::TestParamInfo<BrokenRiverRule>& rule) { return std::string(rule.param.what); });

// The counterparts of two broken cases: an equal name is a finding between two SUIHYO files but
// not between a JUDAN and a SUIHYO file, and an empty 1091 is one in WORK but not in OTHRS.
TEST_F(RiverCheck, filesOfTwoSubFolderKindsWithOneNameAndAnOthrsResultWithoutSubdivisionAreNoFinding)
{
    set(judanFile, 1090, suihyoFiles[0]->getImageName());
    set(other, 1091, "");
    EXPECT_EQ(check(), Texts{});
}

}  // namespace
