// The image runs the user's data folder keeps: each record read back as written and refused when
// broken; the places a run gave the project's files applied when the project is opened again,
// after each run that moved them, until a save of the project holds them; and the next start
// puts right every run it knows of, wherever its output folder is.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/rules/assistfileoperator.h"
#include "core/rules/commitjournal.h"
#include "core/rules/imagerunrecord.h"
#include "core/rules/imagestaging.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "deliveryfixture.h"

// Named, so that the names it takes in stay out of the files a unity batch puts after it.
namespace imagerunrecord {

namespace fs = std::filesystem;
using namespace brisco;
using namespace deliverytest;

std::string fields(std::initializer_list<std::string> values)
{
    std::string text;
    for (const std::string& value : values)
        text.append(value).push_back('\0');
    return text;
}

class RecordText : public ::testing::Test {};

TEST_F(RecordText, aWholeRecordReadsBackAsWrittenAndABrokenOneIsRefusedLeavingTheRecordAsItWas)
{
    ImageRunRecord written;
    written.outputFolder = "/home/u/image";
    written.stagingName = ".pelna-image-Ab3dEf";
    written.projectFile = "/home/u/work/project.qds";
    written.placed = true;
    written.serial = 18446744073709551615u;
    written.moves = {{"/home/u/image/DISK01/A.PDF", "/home/u/image/以前のイメージから移したファイル/DISK01/A.PDF", 2049, 77,
                      4096, 1700000000123456789u},
                     {"odd\nname\x01", "/x"}};
    ImageRunRecord read;
    ASSERT_TRUE(read.parse(written.text()));
    EXPECT_EQ(read.text(), written.text());
    EXPECT_EQ(read.moves.size(), 2u);
    EXPECT_EQ(read.moves[0].inode, 77u);

    const std::string head = "pelna image run 1";
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"another head", fields({"pelna image run 2", "/o", ".pelna-image-a", "", "placed", "1"})},
        {"cut in its last field", fields({head, "/o", ".pelna-image-a", "", "placed", "1"}) + "/x"},
        {"a relative output folder", fields({head, "o", ".pelna-image-a", "", "placed", "1"})},
        {"a run's folder that is a path", fields({head, "/o", "a/b", "", "placed", "1"})},
        {"a run's folder above the output folder", fields({head, "/o", "..", "", "placed", "1"})},
        {"a relative project file", fields({head, "/o", ".pelna-image-a", "p.qds", "placed", "1"})},
        {"an unknown state", fields({head, "/o", ".pelna-image-a", "", "done", "1"})},
        {"a serial beyond its range", fields({head, "/o", ".pelna-image-a", "", "placed", "18446744073709551616"})},
        {"a signed serial", fields({head, "/o", ".pelna-image-a", "", "placed", "-1"})},
        {"a move cut short", fields({head, "/o", ".pelna-image-a", "", "placed", "1", "/r", "/n", "1", "2", "3"})},
        {"a move without its path", fields({head, "/o", ".pelna-image-a", "", "placed", "1", "", "/n", "1", "2", "3", "4"})},
        {"a move to a relative place", fields({head, "/o", ".pelna-image-a", "", "placed", "1", "/r", "n", "1", "2", "3", "4"})},
        {"a device that is no number", fields({head, "/o", ".pelna-image-a", "", "placed", "1", "/r", "/n", "0x1", "2", "3", "4"})},
        {"a time that is no number", fields({head, "/o", ".pelna-image-a", "", "placed", "1", "/r", "/n", "1", "2", "3", " 4"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImageRunRecord kept = read;
        EXPECT_FALSE(kept.parse(c.text));
        EXPECT_EQ(kept.text(), written.text());
    }
}

// A project read back from an earlier image, saved, then imaged over that image without being
// saved again: its runs' records as they are kept.
class RecordedRuns : public DeliveryFixture {
protected:
    void SetUp() override
    {
        DeliveryFixture::SetUp();
        selectGuidelines(REPORT_200);
        buildProject({10, 20, 30});
        ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile((root / "project.qds").string()));
        // As a run keeps it: by its real path.
        project = fs::canonical(root / "project.qds").string();
        fs::create_directories(root / "out" / "KEPT");
        fs::create_directories(root / "out" / "LATER");
    }

    std::string pathOf(std::size_t index) const
    {
        return dynamic_cast<PelnaRealFile&>(files[index]->getRole(ROLE_REALFILE)).getPath();
    }

    // A placed run's record over root/out, the files of its new places made where missing.
    ImageRunRecord placedRun(const std::string& projectFile,
                             const std::vector<std::pair<std::string, fs::path>>& moves)
    {
        ImageRunRecord record;
        record.outputFolder = (root / "out").string();
        record.stagingName = ".pelna-image-done";
        record.projectFile = projectFile;
        for (const auto& [registered, now] : moves) {
            if (!fs::exists(now))
                writeFile(now, "moved " + registered);
            record.moves.push_back({registered, now.string()});
        }
        record.markPlaced();
        return record;
    }

    std::string project;
};

// Opened again, each record follows its file through every run in turn; a run of another project
// or one whose media never took their place moves none; a file no longer found is named.
TEST_F(RecordedRuns, eachRecordFollowsItsFileThroughEveryPlacedRunOfItsProjectAndAFileNotFoundIsNamed)
{
    const std::string first = sourceFile(0).string();
    const std::string second = sourceFile(1).string();
    const std::string third = sourceFile(2).string();
    const fs::path kept = root / "out" / "KEPT";
    // The first run moves the first two files, the second moves the first again.
    ASSERT_FALSE(placedRun(project, {{first, kept / "1.PDF"}, {second, kept / "2.PDF"}}).create().empty());
    ASSERT_FALSE(placedRun(project, {{(kept / "1.PDF").string(), root / "out" / "LATER" / "1.PDF"}}).create().empty());
    ImageRunRecord unfinished = placedRun(project, {{second, root / "out" / "LATER" / "X.PDF"}});
    unfinished.placed = false;
    ASSERT_FALSE(unfinished.create().empty());
    ASSERT_FALSE(placedRun((root / "other.qds").string(), {{third, root / "out" / "LATER" / "3.PDF"}}).create().empty());
    // The third file's run moved it to a place that now holds another file.
    ImageRunRecord replaced = placedRun(project, {{third, kept / "3.PDF"}});
    ASSERT_FALSE(replaced.create().empty());
    fs::remove(kept / "3.PDF");
    writeFile(kept / "3.PDF", "another file");

    bool changed = false;
    const std::string said = ImageRunRecord::applyTo(project, changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(pathOf(0), (root / "out" / "LATER" / "1.PDF").string());
    EXPECT_EQ(pathOf(1), (kept / "2.PDF").string());
    EXPECT_EQ(pathOf(2), third);
    EXPECT_NE(said.find("〔" + (root / "out").string() + "〕"), std::string::npos) << said;
    EXPECT_NE(said.find("それぞれのファイルを移した先を参照するようにしました。"), std::string::npos) << said;
    EXPECT_NE(said.find("〔" + third + "〕を移した先〔" + (kept / "3.PDF").string() + "〕に、そのファイルが見つかりません。"),
              std::string::npos)
        << said;

    // Applied again, nothing points elsewhere: the records already follow their files.
    const std::string again = ImageRunRecord::applyTo(project, changed);
    EXPECT_FALSE(changed);
    EXPECT_EQ(pathOf(0), (root / "out" / "LATER" / "1.PDF").string());
    EXPECT_EQ(again.find("参照するようにしました"), std::string::npos) << again;
}

// A save of the project holds its files' places: the records of its finished runs go, those of
// another project and a run not finished stay; opened again, nothing is applied.
TEST_F(RecordedRuns, aSaveOfTheProjectEndsTheRecordsOfItsFinishedRuns)
{
    const std::string first = sourceFile(0).string();
    const fs::path kept = root / "out" / "KEPT";
    ASSERT_FALSE(placedRun(project, {{first, kept / "1.PDF"}}).create().empty());
    ImageRunRecord unfinished = placedRun(project, {{first, kept / "X.PDF"}});
    unfinished.placed = false;
    ASSERT_FALSE(unfinished.create().empty());
    ASSERT_FALSE(placedRun((root / "other.qds").string(), {{first, kept / "2.PDF"}}).create().empty());
    bool changed = false;
    ImageRunRecord::applyTo(project, changed);
    ASSERT_TRUE(changed);

    // Saved through a link to it: the same project file.
    fs::create_symlink(project, root / "link.qds");
    ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile((root / "link.qds").string()));
    std::vector<std::string> left;
    for (const auto& [file, record] : ImageRunRecord::all())
        left.push_back(record.projectFile + (record.placed ? " placed" : " unfinished"));
    EXPECT_EQ(left, (std::vector<std::string>{project + " unfinished", (root / "other.qds").string() + " placed"}));
    EXPECT_EQ(ImageRunRecord::applyTo(project, changed), "");
    EXPECT_FALSE(changed);
}

// The next start finds the runs of every output folder its records name: each killed run is put
// right and named with its folder, and the records that neither a run nor a project needs go.
TEST_F(RecordedRuns, theStartPutsRightTheRunsOfEveryOutputFolderAndKeepsOnlyTheRecordsStillNeeded)
{
    // A run killed while it copied, into one folder; one killed once its media were in place,
    // into another.
    const fs::path copying = root / "first";
    const fs::path placing = root / "second";
    fs::create_directories(copying / ".pelna-image-copying" / "DISK01");
    fs::create_directories(placing / ".pelna-image-placing");
    fs::create_directories(placing / "DISK01");
    writeFile(placing / "DISK01" / "NEW.XML", "new");
    writeFile(placing / ".pelna-image-placing" / "commit.placed", "");
    CommitJournal journal;
    journal.steps.push_back({false, (placing / ".pelna-image-placing" / "DISK01").string(), (placing / "DISK01").string()});
    ASSERT_TRUE(journal.relativeTo(placing.string()));
    ASSERT_TRUE(journal.write((placing / ".pelna-image-placing" / "commit.journal").string()));
    ImageRunRecord first;
    first.outputFolder = copying.string();
    first.stagingName = ".pelna-image-copying";
    ASSERT_FALSE(first.create().empty());
    ImageRunRecord second;
    second.outputFolder = placing.string();
    second.stagingName = ".pelna-image-placing";
    second.projectFile = project;
    writeFile(placing / "DISK01" / "A.PDF", "a");
    second.moves.push_back({sourceFile(0).string(), (placing / "DISK01" / "A.PDF").string()});
    ASSERT_FALSE(second.create().empty());
    // What no run needs: a run that never made its folder, a finished run of a project since
    // removed, one that moved nothing, a record a kill left half written; what a project still
    // needs.
    ImageRunRecord neverMade;
    neverMade.outputFolder = copying.string();
    neverMade.stagingName = ".pelna-image-never";
    ASSERT_FALSE(neverMade.create().empty());
    ASSERT_FALSE(placedRun((root / "gone.qds").string(), {{sourceFile(1).string(), root / "out" / "KEPT" / "B.PDF"}})
                     .create()
                     .empty());
    ASSERT_FALSE(placedRun(project, {}).create().empty());
    writeFile(fs::path(ImageRunRecord::folder()) / "run-halfway", "pelna image run 1");
    ASSERT_FALSE(placedRun(project, {{sourceFile(2).string(), root / "out" / "KEPT" / "C.PDF"}}).create().empty());

    const std::string said = ImageStaging::recoverKnownRuns();
    EXPECT_EQ(said, "出力先フォルダ〔" + placing.string() + "〕：\n前回中断されたイメージ作成の残りの処理を終えました。");
    EXPECT_FALSE(fs::exists(copying / ".pelna-image-copying"));
    EXPECT_FALSE(fs::exists(placing / ".pelna-image-placing"));
    EXPECT_EQ(readFile(placing / "DISK01" / "NEW.XML"), "new");
    std::vector<std::string> left;
    for (const auto& [file, record] : ImageRunRecord::all())
        left.push_back(record.outputFolder + (record.placed ? " placed" : " unfinished"));
    EXPECT_EQ(left, (std::vector<std::string>{placing.string() + " placed", (root / "out").string() + " placed"}));
    std::size_t recordFiles = 0;
    for (const auto& entry : fs::directory_iterator(ImageRunRecord::folder()))
        recordFiles += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(recordFiles, 2u) << "the half-written record is gone";
    // The finished run's record knows its file as it stands now.
    bool changed = false;
    ImageRunRecord::applyTo(project, changed);
    EXPECT_EQ(pathOf(0), (placing / "DISK01" / "A.PDF").string());
    EXPECT_EQ(fs::status(ImageRunRecord::folder()).permissions() & fs::perms::all, fs::perms::owner_all);
}

}  // namespace imagerunrecord
