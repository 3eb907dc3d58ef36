// An image written into a folder that holds an earlier one: read-only files of the earlier image
// or of its sources do not stop the new one, and once the user agreed to replace it, what the new
// image does not write leaves the media folders, and nothing else does.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/rules/earlierimage.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "deliveryfixture.h"
#include "platform/win/scriptedmessagebox.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace deliverytest;

namespace {

// Added to each media size below, so the figure beside it is what the tests leave for the
// project's files.
constexpr std::int64_t RESERVE = 10000000;
constexpr std::int64_t MB = 1000000;

class EarlierImage : public DeliveryFixture {
protected:
    void SetUp() override
    {
        DeliveryFixture::SetUp();
        selectGuidelines(REPORT_200);
        output = root / "out";
        fs::create_directories(output);
        info.outputFolder = output.string();
        // Three files of MB fill one medium. Sizes of four times MB and 500000 therefore put the
        // first three on DISK01 and the last two on DISK02.
        info.mediaSize = RESERVE + 3 * MB;
        info.charCode = 1;
        info.specIDs = {INDEX_FOLDER, REPORT_FOLDER};
        info.optionIDs = {2};
    }

    // May be called repeatedly in one test: info and the output folder persist, so each call
    // writes over what the last one left, with whatever the test changed in info meanwhile.
    bool run()
    {
        pelna::ScriptedMessageBox boxes;
        ImageResultList result;
        return ImageOperator(PRODUCT).createImage(&info, result);
    }

    // Reads the mode bit instead of trying to write, because root could write whatever the mode. A
    // missing file has unknown permissions, with every bit set, and gives true, so existence has
    // to be checked separately.
    static bool userWritable(const fs::path& file)
    {
        return (fs::status(file).permissions() & fs::perms::owner_write) != fs::perms::none;
    }

    fs::path output;
    IMAGE_INFO info;
};

TEST_F(EarlierImage, readOnlySourcesAndAReadOnlyEarlierImageDoNotStopTheNextImage)
{
    buildProject({1000, 2000});
    // A copy that took over its source's mode would be read-only too, which the check after the
    // first run would show.
    for (std::size_t i = 0; i < files.size(); ++i)
        fs::permissions(sourceFile(i), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ASSERT_TRUE(run());
    const fs::path first = output / "DISK01" / "REPORT" / "REPORT1.PDF";
    ASSERT_TRUE(fs::exists(first));
    EXPECT_TRUE(userWritable(first)) << "a delivered file is the user's to replace";
    ASSERT_TRUE(run()) << "the second image into the same folder";
    EXPECT_EQ(readFile(first), readFile(sourceFile(0)));

    // An image copied from a disc is read-only throughout.
    fs::permissions(first, fs::perms::owner_read);
    ASSERT_TRUE(run());
    EXPECT_TRUE(userWritable(first));
    EXPECT_EQ(readFile(first), readFile(sourceFile(0)));
}

TEST_F(EarlierImage, mediaFolderNamesAreDiskAndTwoOrMoreDigits)
{
    for (const char* name : {"DISK01", "DISK99", "DISK100", "disk02", "Disk03"})
        EXPECT_TRUE(earlierimage::isMediaFolderName(name)) << name;
    // One digit is too few, a letter among the digits is refused, and the whole name has to match,
    // so neither a prefix nor a suffix is allowed.
    for (const char* name : {"DISK1", "DISK", "DISK0A", "DISKETTE", "XDISK01", "DISK01.BAK", ""})
        EXPECT_FALSE(earlierimage::isMediaFolderName(name)) << name;
}

TEST_F(EarlierImage, whatTheNewImageDoesNotWriteLeavesTheMediaFoldersOnceReplacingWasAgreed)
{
    buildProject({MB, MB, MB, MB, 500000});
    ASSERT_TRUE(run());
    ASSERT_TRUE(fs::is_directory(output / "DISK02"));
    // Left by the earlier image, or put there afterwards.
    writeFile(output / "DISK01" / "REPORT" / "OLD.PDF", "old\n");
    writeFile(output / "DISK01" / "PelnaLog.CSV", "old\n");
    // Holds no file at all, so removing files alone would leave it; the check below wants its
    // parent DRAWING gone too.
    fs::create_directories(output / "DISK01" / "DRAWING" / "EMPTY");
    fs::create_symlink(sourceFile(0), output / "DISK01" / "REPORT" / "LINK.PDF");
    // Not part of an image.
    writeFile(output / "notes.txt", "mine\n");
    writeFile(output / "DISK1" / "mine.txt", "mine\n");
    writeFile(output / "DISKETTE" / "mine.txt", "mine\n");
    // A file the project has registered stays wherever it lies.
    writeFile(output / "DISK02" / "REPORT" / "SOURCE.PDF", readFile(sourceFile(4)));
    // The record now points into DISK02, so the next runs read the fifth file from the very medium
    // they stop writing.
    dynamic_cast<PelnaRealFile&>(files[4]->getRole(ROLE_REALFILE))
        .setPath((output / "DISK02" / "REPORT" / "SOURCE.PDF").string());

    // The 4.5 MB of files now fit on DISK01, so nothing new is written to DISK02.
    info.mediaSize = RESERVE + 10 * MB;
    ASSERT_TRUE(run());
    EXPECT_TRUE(fs::exists(output / "DISK02" / "REPORT" / "REPORT4.PDF")) << "without the agreement nothing goes";

    info.replaceEarlierImage = true;
    ASSERT_TRUE(run());
    for (const char* gone : {"DISK01/REPORT/OLD.PDF", "DISK01/PelnaLog.CSV", "DISK01/DRAWING", "DISK02/REPORT/REPORT4.PDF",
                             "DISK02/REPORT/REPORT.XML", "DISK02/INDEX_D.XML"})
        EXPECT_FALSE(fs::exists(output / gone)) << gone;
    // fs::exists follows a link and would answer for its target; is_symlink looks at the link
    // itself.
    EXPECT_FALSE(fs::is_symlink(output / "DISK01" / "REPORT" / "LINK.PDF"));
    EXPECT_TRUE(fs::exists(sourceFile(0))) << "a link goes, not what it points to";
    for (const char* stays : {"DISK01/REPORT/REPORT1.PDF", "DISK01/REPORT/REPORT5.PDF", "DISK01/REPORT/REPORT.XML",
                              "DISK01/REPORT/REP03.DTD", "notes.txt", "DISK1/mine.txt", "DISKETTE/mine.txt",
                              "DISK02/REPORT/SOURCE.PDF"})
        EXPECT_TRUE(fs::exists(output / stays)) << stays;
    std::vector<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(output / "DISK02"))
        left.push_back(fs::relative(entry.path(), output).string());
    // Directory iteration has no fixed order, so the list is sorted before it is compared.
    std::sort(left.begin(), left.end());
    // Comparing the full list also catches leftovers not named above, such as the earlier
    // REPORT5.PDF. The REPORT folder remains because it still holds the registered file.
    EXPECT_EQ(left, (std::vector<std::string>{"DISK02/REPORT", "DISK02/REPORT/SOURCE.PDF"}));
}

}  // namespace
