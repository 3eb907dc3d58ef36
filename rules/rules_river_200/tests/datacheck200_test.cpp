// The data check of the river kind of 2.00, one broken fixture per rule: each finding with its
// texts, a clean kind giving nothing, and an OTHRS result that must name its subdivision.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/designbase/designcommonfunction.h"
#include "riverfixture.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace rivertest;

namespace {

using Texts = std::vector<std::string>;

class River200Check : public RiverFixture {
public:
    River200Check() : RiverFixture("DEF_2004_6") {}

    void SetUp() override
    {
        RiverFixture::SetUp();
        IPelna* suihyoEntry = addSubdivision("水準基標測量A");
        ASSERT_NE(suihyoEntry, nullptr);
        ASSERT_NE(addSubdivision("定期縦断測量A"), nullptr);
        suihyo = addResult(first(WORK_SUIHYO), "観測手簿");
        judan = addResult(first(WORK_JUDAN), "観測手簿");
        data = addResult(first(DATA_SUIHYO), "成果表");
        other = addResult(first(OTHRS), "河川測量網図");
        ASSERT_TRUE(suihyo && judan && data && other);
        for (IPelna* result : {suihyo, judan, data, other})
            set(result, 1089, result->getName());
        set(other, 1091, suihyoEntry->getName());
        suihyoFiles = {addFile(suihyo, "s1.pdf"), addFile(suihyo, "s2.pdf")};
        judanFile = addFile(judan, "j1.pdf");
        dataFile = addFile(data, "d1.pdf");
        otherFile = addFile(other, "o1.pdf");
        ASSERT_TRUE(suihyoFiles[0] && suihyoFiles[1] && judanFile && dataFile && otherFile);
    }

    void set(IPelna* object, unsigned special, const std::string& value)
    {
        reporttest::recordOf(object).setData(vanto::DesignCommonFunction::getXMLSpecialElement(object, special), value);
    }
    std::string pathOf(IPelna* file) { return dynamic_cast<PelnaRealFile&>(file->getRole(ROLE_REALFILE)).getPath(); }

    IPelna* suihyo = nullptr;
    IPelna* judan = nullptr;
    IPelna* data = nullptr;
    IPelna* other = nullptr;
    std::vector<IPelna*> suihyoFiles;
    IPelna* judanFile = nullptr;
    IPelna* dataFile = nullptr;
    IPelna* otherFile = nullptr;
};

TEST_F(River200Check, aCleanKindGivesNoFinding)
{
    EXPECT_EQ(check(), Texts{});
}

struct BrokenRiver200Rule {
    const char* what;
    std::function<void(River200Check&)> breakIt;
    Texts findings;
};

class River200BrokenRule : public River200Check, public ::testing::WithParamInterface<BrokenRiver200Rule> {};

TEST_P(River200BrokenRule, givesItsFindingAndNoOther)
{
    GetParam().breakIt(*this);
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
         dynamic_cast<PelnaRealFile&>(t.suihyoFiles[1]->getRole(ROLE_REALFILE)).setPath(t.pathOf(t.suihyoFiles[0]));
     },
     {"重複ファイル|フォルダ内に同じパスのファイルが含まれています。||×"}},
    {"missingFile", [](River200Check& t) { fs::remove(t.pathOf(t.judanFile)); },
     {"ファイル整合|登録時のパスにファイルがありません。||×"}},
};

INSTANTIATE_TEST_SUITE_P(Table, River200BrokenRule, ::testing::ValuesIn(BROKEN_RIVER200_RULES),
                         [](const ::testing::TestParamInfo<BrokenRiver200Rule>& rule) {
                             return std::string(rule.param.what);
                         });

}  // namespace
