// The data check of the control-point kind of 1.10, one broken fixture per rule: each finding
// with its texts, and a clean kind giving nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "controlfixture.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/designbase/designcommonfunction.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace controltest;

namespace {

using Texts = std::vector<std::string>;

// Sets up a kind with one subdivision entry, three named results and four files, then damages it
// in one place per test and compares the whole answer of check(). Because the full list is
// compared, an extra finding fails a test just as a missing one does. Values are planted directly
// in the records through set() and setPath(), past the refusals that edit() can give. The
// subdivision test at the end starts from the bare ControlFixture instead, so that it can run in
// three editions.
class ControlCheck : public ControlFixture {
public:
    ControlCheck() : ControlFixture("DEF_2003_3") {}

    void SetUp() override
    {
        // The base must run first, as the registrations below need its project. A failed assertion
        // in SetUp keeps gtest from running the test body.
        ControlFixture::SetUp();
        ASSERT_NE(addEntry("基準点測量細区分A"), nullptr);
        work = addResult(first(WORK_SUB), "観測手簿");
        data = addResult(first(DATA_SUB), "成果表");
        other = addResult(first(OTHRS), "基準点網図");
        ASSERT_TRUE(work && data && other);
        // The result name is a required value: the requiredValue row empties this same special id
        // and gets a finding.
        for (IPelna* result : {work, data, other})
            set(result, 1089, result->getName());
        // WORK gets two files so that a name or path can be doubled inside one folder; DATA gets
        // one so that removing it leaves the result empty.
        workFiles = {addFile(work, "w1.pdf"), addFile(work, "w2.pdf")};
        dataFile = addFile(data, "d1.pdf");
        otherFile = addFile(other, "o1.pdf");
        ASSERT_TRUE(workFiles[0] && workFiles[1] && dataFile && otherFile);
    }

    void set(IPelna* object, unsigned special, const std::string& value)
    {
        // The element name is looked up from the special id for the given object, so callers need
        // not know how its type names the element.
        reporttest::recordOf(object).setData(vanto::DesignCommonFunction::getXMLSpecialElement(object, special), value);
    }
    // Edit > ファイル削除 of the file.
    bool removeFile(IPelna* file) { return run(24684, file); }
    void setPath(IPelna* file, const std::string& path)
    {
        // The cast is to a reference, so an object whose role is of another class throws
        // std::bad_cast instead of passing a null on.
        dynamic_cast<PelnaRealFile&>(file->getRole(ROLE_REALFILE)).setPath(path);
    }

    IPelna* work = nullptr;
    IPelna* data = nullptr;
    IPelna* other = nullptr;
    std::vector<IPelna*> workFiles;
    IPelna* dataFile = nullptr;
    IPelna* otherFile = nullptr;
};

// The broken rules build on this: a finding in the untouched fixture would turn up in each of
// their lists too.
TEST_F(ControlCheck, aCleanKindGivesNoFinding)
{
    EXPECT_EQ(check(), Texts{});
}

// The table exists before any fixture does, so breakIt receives the running test as an argument.
// The text in what also becomes the test name and must be unique and fit for an identifier.
struct BrokenRule {
    const char* what;
    std::function<void(ControlCheck&)> breakIt;
    Texts findings;
};

// The lambdas of the table stand outside the class, so they can use only the public members of
// ControlCheck; removeFile() is there because run() is protected.
class ControlBrokenRule : public ControlCheck, public ::testing::WithParamInterface<BrokenRule> {};

TEST_P(ControlBrokenRule, givesItsFindingAndNoOther)
{
    // A failed ASSERT inside breakIt leaves only the lambda, so check() still runs afterwards.
    GetParam().breakIt(*this);
    EXPECT_EQ(check(), GetParam().findings);
}

const BrokenRule BROKEN_RULES[] = {
    {"kindFolderName", [](ControlCheck& t) { t.set(t.work, 1086, "KITEM"); },
     {"測量成果区分フォルダ名|入力した成果区分は存在しません。|測量区分フォルダ名|×"}},
    {"subdivisionFolder", [](ControlCheck& t) { t.set(t.data, 1088, "CHIKEI_Q"); },
     {"測量細区分フォルダ名|入力した測量細区分は存在しません。|測量細区分フォルダ名|×"}},
    {"subFolderOfAnotherEntry", [](ControlCheck& t) { t.set(t.work, 1088, "KITEN_B"); },
     {"測量細区分フォルダ名|測量細区分フォルダ名「KITEN_B」が成果のあるフォルダ「KITEN_A」と異なります。KITEN.XMLにはこの成果が「KITEN_B」にあると書かれます。|測量細区分フォルダ名|×"}},
    {"requiredValue", [](ControlCheck& t) { t.set(t.work, 1089, ""); },
     {"入力必須|必須項目に入力されていません。|測量成果名称|×"}},
    {"impossibleDate", [](ControlCheck& t) { reporttest::recordOf(t.data).setData("測量年月日", "2005-02-29"); },
     {"日付|実際に存在する日付ではありません。|測量年月日|×"}},
    {"duplicateFileName", [](ControlCheck& t) { t.set(t.workFiles[1], 1090, t.workFiles[0]->getImageName()); },
     {"重複ファイル名|ファイル名が重複してつけられています。||×"}},
    {"duplicatePath",
     [](ControlCheck& t) {
         // Only the path is doubled and the delivery names stay different, so this row meets the
         // path rule alone; duplicateFileName does the reverse.
         t.setPath(t.workFiles[1], dynamic_cast<PelnaRealFile&>(t.workFiles[0]->getRole(ROLE_REALFILE)).getPath());
     },
     {"重複ファイル|フォルダ内に同じパスのファイルが含まれています。||×"}},
    // Its one file removed: the management file would leave the result out.
    {"resultWithoutFile", [](ControlCheck& t) { ASSERT_TRUE(t.removeFile(t.dataFile)); },
     {"成果ファイル|成果「成果表」にファイルが登録されていません。ファイルのない成果は納品媒体のKITEN.XMLに記載されません。||×"}},
    {"missingFile",
     [](ControlCheck& t) { fs::remove(dynamic_cast<PelnaRealFile&>(t.dataFile->getRole(ROLE_REALFILE)).getPath()); },
     {"ファイル整合|登録時のパスにファイルがありません。||×"}},
};

INSTANTIATE_TEST_SUITE_P(Table, ControlBrokenRule, ::testing::ValuesIn(BROKEN_RULES),
                         [](const ::testing::TestParamInfo<BrokenRule>& rule) { return std::string(rule.param.what); });

// Names are compared within a folder: w1.pdf's delivery name is given to the DATA file, and
// neither is reported.
TEST_F(ControlCheck, theSameNameInTwoFoldersAndAnOthrsResultWithoutSubdivisionAreNoFinding)
{
    set(dataFile, 1090, workFiles[0]->getImageName());
    set(other, 1091, "");
    // A real date in both forms.
    reporttest::recordOf(work).setData("測量年月日", "20040229");
    // 2004 is a leap year, so the 29th exists; the impossibleDate row uses the same day in 2005,
    // when February ends on the 28th.
    reporttest::recordOf(data).setData("測量年月日", "2004-02-29");
    EXPECT_EQ(check(), Texts{});
}

}  // namespace

namespace {

// One subdivision, one entry: an entry given another entry's subdivision in the grid is reported,
// in every edition of the kind.
class ControlSubdivisionNames : public ControlFixture, public ::testing::WithParamInterface<const char*> {
protected:
    ControlSubdivisionNames() : ControlFixture(GetParam()) {}
};

TEST_P(ControlSubdivisionNames, anEntryGivenAnotherEntrysSubdivisionIsReported)
{
    IPelna* a = addEntry();
    IPelna* b = addEntry();
    ASSERT_TRUE(a && b);
    const std::string taken = special(a, 1073);
    // The registration must have given the two entries different subdivisions, or the edit below
    // would change nothing.
    ASSERT_NE(taken, special(b, 1073));
    // These entries have no results, and an edition may already report something about them.
    // Taking the list before the edit leaves the duplicate as the only difference.
    Texts expected = check();
    // The edit itself has to succeed: a taken subdivision is accepted in the grid and reported
    // only by the check.
    ASSERT_TRUE(edit(b, vanto::DesignCommonFunction::getXMLSpecialElement(b, 1073), taken));
    // One finding is expected for the pair, not one per entry, and it must stand ahead of the
    // earlier ones.
    expected.insert(expected.begin(), "重複測量細区分|測量細区分「" + taken + "」が重複してつけられています。|" +
                                          vanto::DesignCommonFunction::getXMLSpecialElement(b, 1073) + "|×");
    EXPECT_EQ(check(), expected);
}

INSTANTIATE_TEST_SUITE_P(Editions, ControlSubdivisionNames, ::testing::Values("DEF_2002_7", "DEF_2003_3", "DEF_2004_6"),
                         [](const ::testing::TestParamInfo<const char*>& edition) { return std::string(edition.param); });

}  // namespace
