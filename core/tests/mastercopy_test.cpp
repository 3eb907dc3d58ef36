// Master folder preparation: the user's per-product master set is brought up
// to date from the installation's set by MASTERVERSION.TXT.

#include "core/runtime/mastercopy.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "core/runtime/coremain.h"
#include "core/runtime/pelnacoreexception.h"
#include "deliveryfixture.h"
#include "platform/win/messagebox.h"
#include "platform/win/scriptedmessagebox.h"

namespace fs = std::filesystem;
using brisco::MasterCopy;
using namespace deliverytest;

namespace {

// Each test gets two folders for one product number: installation, a fresh folder below the staged
// tree's MASTER, and user, below the temporary home. SetUp puts two files in the installation's
// set but no MASTERVERSION.TXT; a test adds the version files it needs through versions() before
// it runs MasterCopy(product).
class MasterCopyTest : public TemporaryHome {
protected:
    void SetUp() override
    {
        TemporaryHome::SetUp();
        // A product of its own per test: the installation set lives in the staged tree,
        // which every test process of the build shares, so the id is claimed by creating
        // its folder; a folder that exists already belongs to another process.
        const fs::path masters = fs::path(brisco::CoreMain::getApplicationPath()) / "MASTER";
        fs::create_directories(masters);
        // The process id picks where the search starts, so processes running side by side mostly
        // try different ids first. Process 12345 starts at 12345 % 800 = 345, that is id 7445. The
        // sum wraps: with first = 799, step 1 tries 7100 again, so each id of the range is tried
        // at most once.
        const unsigned first = static_cast<unsigned>(::getpid() % candidateCount);
        for (unsigned step = 0; step < candidateCount && installation.empty(); ++step) {
            const unsigned candidate = firstCandidate + (first + step) % candidateCount;
            // create_directory answers false, without throwing, for a folder that is there
            // already, so the loop goes on to the next id. installation stays empty until a folder
            // has been created, which also ends the loop.
            if (fs::create_directory(masters / std::to_string(candidate))) {
                product = candidate;
                installation = masters / std::to_string(candidate);
            }
        }
        ASSERT_FALSE(installation.empty()) << "no free product id under " << masters;
        user = dataHome / "PELNA" / std::to_string(product);
        writeFile(installation / "PELNA.XML", "<pelna/>");
        writeFile(installation / "schema/SPECDEF.XML", "<specdefmaster/>");
    }
    void TearDown() override
    {
        // TearDown also runs after a SetUp that failed its assertion. The folder is then not
        // claimed and the path is empty, so there is nothing of this test to remove.
        if (!installation.empty())
            fs::remove_all(installation);
        TemporaryHome::TearDown();
    }
    // A null text leaves that side without a version file, which is a different case from an empty
    // file or a low number.
    void versions(const char* installed, const char* users)
    {
        if (installed)
            writeFile(installation / "MASTERVERSION.TXT", installed);
        if (users)
            writeFile(user / "MASTERVERSION.TXT", users);
    }

    static constexpr unsigned firstCandidate = 7100;
    static constexpr unsigned candidateCount = 800;
    unsigned product = 0;
    fs::path installation;
    fs::path user;
};

TEST_F(MasterCopyTest, FirstStartCreatesTheRootAndCopiesWithoutAsking)
{
    versions("5\n", nullptr);
    pelna::ScriptedMessageBox boxes;
    ASSERT_FALSE(fs::exists(dataHome / "PELNA"));
    EXPECT_TRUE(MasterCopy(product).execute());
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(readFile(user / "schema/SPECDEF.XML"), "<specdefmaster/>");
    EXPECT_EQ(readFile(user / "MASTERVERSION.TXT"), "5\n");
}

// A set with no version file is written over without a question. Files the installation does not
// have, such as MINE.XML, stay, unlike after an agreed replacement of an older set.
TEST_F(MasterCopyTest, SetWithoutVersionFileIsCopiedOverAndKeepsItsOwnFiles)
{
    versions("5\n", nullptr);
    writeFile(user / "PELNA.XML", "old");
    writeFile(user / "MINE.XML", "mine");
    pelna::ScriptedMessageBox boxes;
    EXPECT_TRUE(MasterCopy(product).execute());
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(readFile(user / "PELNA.XML"), "<pelna/>");
    EXPECT_EQ(readFile(user / "MINE.XML"), "mine");
}

struct CurrentCase {
    const char* installed;
    const char* users;
};

class MasterCopyCurrent : public MasterCopyTest, public ::testing::WithParamInterface<CurrentCase> {};

// "5" against "12abc" compares the leading numbers 5 and 12, so the user's set is the newer one;
// as texts, "12abc" would sort before "5". In each case execute still returns true, which means
// there was nothing to refuse, not that something was copied.
TEST_P(MasterCopyCurrent, KeepsTheUsersSetWithoutAsking)
{
    versions(GetParam().installed, GetParam().users);
    writeFile(user / "PELNA.XML", "edited");
    pelna::ScriptedMessageBox boxes;
    EXPECT_TRUE(MasterCopy(product).execute());
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(readFile(user / "PELNA.XML"), "edited");
}

INSTANTIATE_TEST_SUITE_P(Versions, MasterCopyCurrent,
                         ::testing::Values(CurrentCase{"5", "5"}, CurrentCase{"5", "7"}, CurrentCase{"5\n", "12abc"}));

// Refusing is no failure: execute returns true and leaves the edited files. Agreeing replaces the
// whole set, so MINE.XML goes too. The first script of answers ends with its block, before the
// second is made.
TEST_F(MasterCopyTest, AnOlderSetIsReplacedOnlyWhenTheUserAgrees)
{
    versions("6\n", "5\n");
    writeFile(user / "PELNA.XML", "edited");
    writeFile(user / "MINE.XML", "mine");
    {
        pelna::ScriptedMessageBox boxes({IDNO});
        EXPECT_TRUE(MasterCopy(product).execute());
        const std::vector<pelna::MessageBoxRequest> shown = boxes.shown();
        ASSERT_EQ(shown.size(), 1u);
        const pelna::MessageBoxRequest& box = shown.front();
        EXPECT_EQ(box.caption, "Pelnaアシスト");
        EXPECT_EQ(box.text, "現在使用しているマスタより新しいマスタが存在します。\nコピーしてもよろしいですか？");
        EXPECT_EQ(box.type, static_cast<UINT>(MB_ICONQUESTION | MB_YESNO));
        EXPECT_EQ(readFile(user / "PELNA.XML"), "edited");
    }
    pelna::ScriptedMessageBox boxes({IDYES});
    EXPECT_TRUE(MasterCopy(product).execute());
    EXPECT_EQ(readFile(user / "PELNA.XML"), "<pelna/>");
    EXPECT_FALSE(fs::exists(user / "MINE.XML"));
    EXPECT_EQ(readFile(user / "MASTERVERSION.TXT"), "6\n");
}

TEST_F(MasterCopyTest, AnInstallationWithoutVersionCannotBeCompared)
{
    versions(nullptr, "5\n");
    EXPECT_FALSE(MasterCopy(product).execute());
}

TEST_F(MasterCopyTest, ACopyBrokenOffIsCopiedAgainAtTheNextStart)
{
    versions("6\n", nullptr);
    // A folder where the installation has a file stops the copy halfway; the
    // version file is written last, so the set is not taken for current.
    fs::create_directories(user / "PELNA.XML" / "in-the-way");
    EXPECT_THROW(MasterCopy(product).execute(), brisco::PelnaCoreException);
    EXPECT_FALSE(fs::exists(user / "MASTERVERSION.TXT"));
    // The broken-off set counts as one without a version, for which compareVersion answers 1, and
    // the next execute copies without asking. The folder in the way has to go first, or the copy
    // would stop at the same place.
    EXPECT_EQ(MasterCopy(product).compareVersion(), 1u);

    fs::remove_all(user / "PELNA.XML");
    EXPECT_TRUE(MasterCopy(product).execute());
    EXPECT_EQ(readFile(user / "PELNA.XML"), "<pelna/>");
    EXPECT_EQ(readFile(user / "MASTERVERSION.TXT"), "6\n");
}

struct VersionText {
    const char* text;
    unsigned version;
};

class MasterCopyReadVersion : public MasterCopyTest, public ::testing::WithParamInterface<VersionText> {};

TEST_P(MasterCopyReadVersion, ReadsTheLeadingNumberOfTheFirstLine)
{
    const fs::path file = root / "v.txt";
    writeFile(file, GetParam().text);
    EXPECT_EQ(MasterCopy(product).readVersion(file.string()), GetParam().version);
}

// Leading blanks are skipped and reading stops at the first character that is no digit, so "
// 7\n9" gives 7. A text with no leading number gives 0. A minus sign is taken and wraps in 32
// bits: -3 becomes 4294967296 - 3 = 4294967293.
INSTANTIATE_TEST_SUITE_P(Texts, MasterCopyReadVersion,
                         ::testing::Values(VersionText{"12abc", 12}, VersionText{"", 0}, VersionText{"  7\n9", 7},
                                           VersionText{"x1", 0}, VersionText{"-3", 4294967293u}));

TEST_F(MasterCopyTest, MissingVersionFileReadsAsZero)
{
    EXPECT_EQ(MasterCopy(product).readVersion((root / "absent.txt").string()), 0u);
}

}  // namespace
