// An image written over an earlier one that the project was read back from: the project's files
// that stood in the earlier media, whatever path reaches them, keep their bytes and their
// records find them; the new media hold what their management files name; a run killed while its
// media take their place is undone or finished, leaving no hidden folder behind.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/rules/assistfileoperator.h"
#include "core/rules/commitjournal.h"
#include "core/rules/earlierimage.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/rules/imagerunrecord.h"
#include "core/rules/imagestaging.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "deliveryfixture.h"
#include "platform/win/messagebox.h"
#include "platform/win/scriptedmessagebox.h"

// Named, so that the names it takes in stay out of the files a unity batch puts after it.
namespace earlierimagereplace {

namespace fs = std::filesystem;
using namespace brisco;
using namespace deliverytest;

constexpr std::size_t EARLIER_MB = 1000000;
constexpr const char* KEPT = "以前のイメージから移したファイル";

// The regular files and links below `folder`, by relative path, with their bytes (a link's target).
std::map<std::string, std::string> contentsBelow(const fs::path& folder)
{
    std::map<std::string, std::string> found;
    if (!fs::exists(folder))
        return found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (entry.is_symlink())
            found[name] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_regular_file())
            found[name] = readFile(entry.path());
    }
    return found;
}

// The media of the image in `output`: what stands below its "DISK" folders.
std::map<std::string, std::string> mediaIn(const fs::path& output)
{
    std::map<std::string, std::string> media;
    for (const auto& entry : fs::directory_iterator(output)) {
        const std::string name = entry.path().filename().string();
        if (!earlierimage::isMediaFolderName(name))
            continue;
        for (const auto& [file, bytes] : contentsBelow(entry.path()))
            media[name + "/" + file] = bytes;
    }
    return media;
}

std::vector<std::string> hiddenIn(const fs::path& output)
{
    std::vector<std::string> hidden;
    for (const auto& entry : fs::recursive_directory_iterator(output)) {
        if (entry.path().filename().string().front() == '.')
            hidden.push_back(fs::relative(entry.path(), output).string());
    }
    return hidden;
}

class EarlierImageReplace : public ImageFixture {
protected:
    void setPath(std::size_t index, const fs::path& path)
    {
        dynamic_cast<PelnaRealFile&>(files[index]->getRole(ROLE_REALFILE)).setPath(path.string());
    }
    std::string pathOf(std::size_t index) const
    {
        return dynamic_cast<PelnaRealFile&>(files[index]->getRole(ROLE_REALFILE)).getPath();
    }
    // Each record whose file does not hold its own bytes, with what it points at.
    std::vector<std::string> misplacedRecords() const
    {
        std::vector<std::string> wrong;
        for (std::size_t i = 0; i < files.size(); ++i) {
            const std::string path = pathOf(i);
            if (!fs::exists(path) || readFile(path) != bytes[i])
                wrong.push_back("file " + std::to_string(i) + " at " + path);
        }
        return wrong;
    }
    // Sizes of the project's files, and their bytes.
    void buildEarlier(const std::vector<std::size_t>& sizes)
    {
        buildProject(sizes);
        for (std::size_t i = 0; i < files.size(); ++i)
            bytes.push_back(readFile(sourceFile(i)));
    }

    std::vector<std::string> bytes;
};

// A project file in a medium the new image does not write, registered through another path than
// the output folder's: the replacement keeps it, and its record finds it.
TEST_F(EarlierImageReplace, aProjectFileReachedThroughAnotherPathOutlivesTheReplacement)
{
    struct Case {
        const char* what;
        // The output folder as the image is given it, and the file as the project registered it.
        const char* outputThrough;
        const char* registeredThrough;
    };
    const Case cases[] = {
        {"the file registered through a link to the output folder", "out", "via"},
        {"the output folder reached through a link", "via", "out"},
        {"the file registered with a dot in its path", "out", "out/."},
    };
    buildEarlier({EARLIER_MB, EARLIER_MB, EARLIER_MB, EARLIER_MB, 500000});
    fs::create_directory_symlink(output, root / "via");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(output);
        fs::create_directories(output);
        info.outputFolder = output.string();
        info.mediaSize = MEDIUM_RESERVE + 3 * EARLIER_MB;
        info.replaceEarlierImage = false;
        for (std::size_t i = 0; i < files.size(); ++i)
            setPath(i, sourceFile(i));
        ASSERT_TRUE(run()) << failure;
        ASSERT_TRUE(fs::exists(output / "DISK02"));
        // The last file is read back from the second medium; the new image has one medium only.
        setPath(4, root / c.registeredThrough / "DISK02" / "REPORT" / "REPORT5.PDF");
        info.outputFolder = (root / c.outputThrough).string();
        info.mediaSize = MEDIUM_RESERVE + 10 * EARLIER_MB;
        info.replaceEarlierImage = true;
        ASSERT_TRUE(run()) << failure;
        EXPECT_FALSE(fs::exists(output / "DISK02"));
        EXPECT_EQ(misplacedRecords(), std::vector<std::string>());
    }
}

// Read back from the earlier image, each record points into its media; the new image gives the
// files other names, each taking a name another record's file had: every record still finds its
// own bytes.
TEST_F(EarlierImageReplace, namesTakenByAnotherRecordsFileLeaveEachRecordWithItsOwnBytes)
{
    buildEarlier({1000, 2000, 3000});
    for (const bool replacing : {true, false}) {
        SCOPED_TRACE(replacing ? "replacing" : "carrying over");
        fs::remove_all(output);
        fs::create_directories(output);
        for (std::size_t i = 0; i < files.size(); ++i) {
            setPath(i, sourceFile(i));
            setImageName(i, "REPORT" + std::to_string(i + 1) + ".PDF");
        }
        info.replaceEarlierImage = false;
        ASSERT_TRUE(run()) << failure;
        for (std::size_t i = 0; i < files.size(); ++i) {
            setPath(i, output / "DISK01" / "REPORT" / ("REPORT" + std::to_string(i + 1) + ".PDF"));
            setImageName(i, "REPORT" + std::to_string((i + 1) % 3 + 1) + ".PDF");
        }
        info.replaceEarlierImage = replacing;
        ASSERT_TRUE(run()) << failure;
        EXPECT_EQ(misplacedRecords(), std::vector<std::string>());
        for (std::size_t i = 0; i < files.size(); ++i)
            EXPECT_EQ(readFile(output / "DISK01" / "REPORT" / ("REPORT" + std::to_string((i + 1) % 3 + 1) + ".PDF")),
                      bytes[i]);
        EXPECT_FALSE(fs::exists(output / KEPT)) << "each file is delivered unchanged";
    }
}

// A project file the new image does not deliver stood in the earlier medium: it leaves the medium,
// which holds only what its management files name, for a folder beside it that the run names.
TEST_F(EarlierImageReplace, aProjectFileTheNewImageDoesNotDeliverGoesBesideTheMediaAndTheRunSaysWhere)
{
    buildEarlier({1000, 2000, 3000});
    ASSERT_TRUE(run()) << failure;
    const auto earlierMedia = mediaIn(output);
    for (std::size_t i = 0; i < files.size(); ++i)
        setPath(i, output / "DISK01" / "REPORT" / ("REPORT" + std::to_string(i + 1) + ".PDF"));
    setImageName(1, "");
    info.replaceEarlierImage = true;
    // Twice: the second run keeps what the first moved, where it was.
    for (const char* kept : {KEPT, "以前のイメージから移したファイル_2"}) {
        SCOPED_TRACE(kept);
        pelna::ScriptedMessageBox boxes({IDIGNORE});
        ASSERT_TRUE(run()) << failure;
        EXPECT_FALSE(fs::exists(output / "DISK01" / "REPORT" / "REPORT2.PDF")) << "no management file names it";
        EXPECT_EQ(misplacedRecords(), std::vector<std::string>());
        if (std::string(kept) == KEPT) {
            EXPECT_EQ(pathOf(1), (output / KEPT / "DISK01" / "REPORT" / "REPORT2.PDF").string());
            EXPECT_EQ(remarks, "以前のイメージにあったプロジェクトのファイルは〔" + (output / KEPT).string() +
                                   "〕に移しました。");
        } else {
            EXPECT_EQ(remarks, "") << "the file is no longer in a medium";
            EXPECT_FALSE(fs::exists(output / kept));
        }
    }
    auto expected = earlierMedia;
    expected.erase("DISK01/REPORT/REPORT2.PDF");
    for (auto& [name, content] : mediaIn(output)) {
        if (name.find(".XML") == std::string::npos) {
            EXPECT_EQ(expected.count(name), 1u) << name;
        }
    }
}

// A project file that the earlier medium held only through a link, or that a path outside the
// media reaches too, is not the media's to move: it stays where it is, and its record points at
// it there, without a folder of kept files.
TEST_F(EarlierImageReplace, aFileTheEarlierMediaReachedButDidNotHoldStaysWhereItIs)
{
    struct Case {
        const char* what;
        // Lays out the earlier image's medium around the three files the project refers to.
        std::function<void()> layOut;
        // Where each record points before the new image, and where it is to point after it.
        std::function<fs::path(std::size_t)> before;
        std::function<fs::path(std::size_t)> after;
    };
    const fs::path report = output / "DISK01" / "REPORT";
    const fs::path outside = root / "reports";
    const auto inMedium = [&](std::size_t i) { return report / ("REPORT" + std::to_string(i + 1) + ".PDF"); };
    const auto moved = [&](std::size_t i) { return outside / ("REPORT" + std::to_string(i + 1) + ".PDF"); };
    const Case cases[] = {
        {"the medium's REPORT folder a link to a folder outside",
         [&] {
             fs::rename(report, outside);
             fs::create_directory_symlink(outside, report);
         },
         inMedium, moved},
        {"each file hard-linked into the medium from its own place outside",
         [&] {
             for (std::size_t i = 0; i < files.size(); ++i) {
                 fs::remove(inMedium(i));
                 fs::create_hard_link(sourceFile(i), inMedium(i));
             }
         },
         [&](std::size_t i) { return sourceFile(i); }, [&](std::size_t i) { return sourceFile(i); }},
    };
    buildEarlier({1000, 2000, 3000});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(output);
        fs::remove_all(outside);
        fs::create_directories(output);
        info.replaceEarlierImage = false;
        for (std::size_t i = 0; i < files.size(); ++i) {
            setPath(i, sourceFile(i));
            setImageName(i, "REPORT" + std::to_string(i + 1) + ".PDF");
        }
        ASSERT_TRUE(run()) << failure;
        c.layOut();
        for (std::size_t i = 0; i < files.size(); ++i) {
            setPath(i, c.before(i));
            // The new image gives each file the name another file had, and the second none.
            setImageName(i, i == 1 ? "" : "REPORT" + std::to_string((i + 1) % 3 + 1) + ".PDF");
        }
        info.replaceEarlierImage = true;
        pelna::ScriptedMessageBox boxes({IDIGNORE});
        ASSERT_TRUE(run()) << failure;
        EXPECT_EQ(misplacedRecords(), std::vector<std::string>());
        for (std::size_t i = 0; i < files.size(); ++i)
            EXPECT_EQ(pathOf(i), c.after(i).string());
        EXPECT_FALSE(fs::exists(output / KEPT));
        EXPECT_EQ(remarks, "");
        EXPECT_FALSE(fs::is_symlink(report)) << "the new medium holds its own folder";
    }
}

// A link as the output folder, or on its way, that leads nowhere is named as such.
TEST_F(EarlierImageReplace, aDanglingLinkAsTheOutputFolderIsNamed)
{
    buildEarlier({1000});
    fs::create_directory_symlink(root / "gone", root / "nowhere");
    struct Case {
        fs::path folder;
        fs::path link;
    };
    const Case cases[] = {{root / "nowhere", root / "nowhere"}, {root / "nowhere" / "image", root / "nowhere"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.string());
        info.outputFolder = c.folder.string();
        EXPECT_FALSE(run());
        EXPECT_EQ(failure, "〔" + c.folder.string() + "〕を書き込めないため、イメージ作成を中止しました。リンク〔" +
                               c.link.string() + "〕の先がありません。");
        EXPECT_FALSE(fs::exists(root / "gone"));
    }
}

// What a killed run left, as the next run finds it: each state is undone, finished, removed or
// left alone, and said as such.
class KilledRunStates : public TemporaryHome {};

TEST_F(KilledRunStates, eachStateIsUndoneFinishedRemovedOrLeftAloneAndSaid)
{
    enum class Left { Undone, Finished, Removed, Kept };
    struct Case {
        const char* what;
        bool journal;
        // Whether the earlier medium had been put aside.
        bool aside;
        bool placed;
        bool locked;
        // Where the journal says the earlier medium stood, in the output folder.
        const char* earlierPlace;
        Left left;
        const char* said;
    };
    constexpr const char* cannot = "前回中断されたイメージ作成を取り消せませんでした。";
    const Case cases[] = {
        {"killed while copying", false, true, false, false, "DISK01", Left::Removed, ""},
        {"killed after its journal, before its first step", true, false, false, false, "DISK01", Left::Undone, ""},
        {"killed with the earlier medium aside", true, true, false, false, "DISK01", Left::Undone,
         "前回中断されたイメージ作成を取り消し、出力先フォルダを以前のイメージに戻しました。"},
        {"killed with the new medium in place", true, true, true, false, "DISK01", Left::Finished,
         "前回中断されたイメージ作成の残りの処理を終えました。"},
        {"a run still going on", true, true, false, true, "DISK01", Left::Kept, ""},
        {"a medium that cannot go back", true, true, false, false, "GONE/DISK01", Left::Kept, cannot},
        {"a journal that leads out of the folder", true, true, false, false, "../elsewhere/DISK01", Left::Kept, cannot},
        {"a journal that leads through a link", true, true, false, false, "LINK/DISK01", Left::Kept, cannot},
    };
    fs::create_directories(root / "elsewhere");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path output = root / "out";
        fs::remove_all(output);
        const fs::path staging = output / ".pelna-image-killed";
        fs::create_directories(staging / ".earlier");
        fs::create_directories(staging / "DISK01");
        fs::create_directory_symlink(root / "elsewhere", output / "LINK");
        writeFile(staging / "DISK01" / "NEW.XML", "new");
        writeFile((c.aside ? staging / ".earlier" : output) / "DISK01" / "OLD.XML", "old");
        if (c.journal) {
            CommitJournal journal;
            journal.steps.push_back({false, (output / c.earlierPlace).string(), (staging / ".earlier" / "DISK01").string()});
            journal.steps.push_back({false, (staging / "DISK01").string(), (output / "DISK01").string()});
            ASSERT_TRUE(journal.relativeTo(output.string()));
            ASSERT_TRUE(journal.write((staging / "commit.journal").string()));
        }
        if (c.placed) {
            fs::rename(staging / "DISK01", output / "DISK01");
            writeFile(staging / "commit.placed", "");
        }
        const int lock = ::open(staging.c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(lock, 0);
        if (c.locked) {
            ASSERT_EQ(::flock(lock, LOCK_EX), 0);
        }
        const ImageStaging::Recovery recovery = ImageStaging::recoverKilledRuns(output.string());
        ::close(lock);
        EXPECT_EQ(recovery.text.substr(0, std::string(c.said).size()), c.said) << recovery.text;
        if (std::string(c.said).empty()) {
            EXPECT_EQ(recovery.text, "");
        }
        EXPECT_EQ(fs::exists(staging), c.left == Left::Kept);
        const auto media = contentsBelow(output / "DISK01");
        switch (c.left) {
        case Left::Undone:
            EXPECT_EQ(media, (std::map<std::string, std::string>{{"OLD.XML", "old"}}));
            break;
        case Left::Finished:
            EXPECT_EQ(media, (std::map<std::string, std::string>{{"NEW.XML", "new"}}));
            break;
        case Left::Removed:
            EXPECT_TRUE(media.empty());
            break;
        case Left::Kept:
            EXPECT_TRUE(media.empty());
            EXPECT_EQ(readFile(staging / ".earlier" / "DISK01" / "OLD.XML"), "old");
            EXPECT_EQ(fs::exists(staging / "commit.journal"), c.journal);
            break;
        }
        if (std::string(c.said) == cannot) {
            EXPECT_NE(recovery.text.find((staging / ".earlier").string()), std::string::npos) << recovery.text;
        }
        EXPECT_TRUE(fs::is_empty(root / "elsewhere")) << "nothing outside the output folder changes";
    }
}

// A finished run's journal found in the output folder names where the project's files went: a
// place reached through a link, or that is a link, is no place of the output folder's, and no
// record is pointed there.
TEST_F(KilledRunStates, aFinishedJournalPointsNoRecordThroughALink)
{
    const fs::path output = root / "out";
    const fs::path staging = output / ".pelna-image-killed";
    fs::create_directories(staging);
    fs::create_directories(output / "KEPT");
    fs::create_directories(root / "elsewhere");
    writeFile(root / "elsewhere" / "b.pdf", "outside");
    writeFile(output / "KEPT" / "a.pdf", "kept");
    fs::create_directory_symlink(root / "elsewhere", output / "LINK");
    fs::create_symlink(root / "elsewhere" / "b.pdf", output / "KEPT" / "c.pdf");
    CommitJournal journal;
    journal.kept = {{"/project/a.pdf", (output / "KEPT" / "a.pdf").string()},
                    {"/project/b.pdf", (output / "LINK" / "b.pdf").string()},
                    {"/project/c.pdf", (output / "KEPT" / "c.pdf").string()}};
    ASSERT_TRUE(journal.relativeTo(output.string()));
    ASSERT_TRUE(journal.write((staging / "commit.journal").string()));
    writeFile(staging / "commit.placed", "");
    const ImageStaging::Recovery recovery = ImageStaging::recoverKilledRuns(output.string());
    EXPECT_EQ(recovery.moved, (CommitJournal::Moves{{"/project/a.pdf", (output / "KEPT" / "a.pdf").string()}}));
    EXPECT_FALSE(fs::exists(staging));
}

// The image of the kill cases: over an earlier image of two media read back through a link into a
// project saved to its file, each new file taking the name another record's file had, one file no
// longer delivered.
class KilledCommit : public EarlierImageReplace {
protected:
    void SetUp() override
    {
        EarlierImageReplace::SetUp();
        buildEarlier({EARLIER_MB, EARLIER_MB, EARLIER_MB, EARLIER_MB, 500000});
        ASSERT_TRUE(run()) << failure;
        ASSERT_TRUE(fs::exists(output / "DISK02"));
        pristine = root / "pristine";
        fs::copy(output, pristine, fs::copy_options::recursive);
        earlier = mediaIn(output);
        fs::create_directory_symlink(output, root / "via");
        info.outputFolder = (root / "via").string();
        info.replaceEarlierImage = true;
        for (std::size_t i = 0; i < files.size(); ++i)
            setImageName(i, i == 4 ? "" : "REPORT" + std::to_string(i + 2) + ".PDF");
        project = (root / "project.qds").string();
    }

    // The earlier image as it was, the project's records as read back from it and saved.
    void restore()
    {
        fs::remove_all(output);
        fs::copy(pristine, output, fs::copy_options::recursive);
        fs::remove_all(ImageRunRecord::folder());
        for (std::size_t i = 0; i < files.size(); ++i) {
            const char* medium = i < 3 ? "DISK01" : "DISK02";
            setPath(i, root / "via" / medium / "REPORT" / ("REPORT" + std::to_string(i + 1) + ".PDF"));
        }
        ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(project));
    }

    // The project opened again from its file, its records found anew; what the opening said of
    // the places an image gave them that the file does not hold.
    std::string reopen()
    {
        CoreMain::getHierarchyManager(PRODUCT)->removeAll();
        CoreMain::getObjectManager(PRODUCT)->removeAll();
        CoreMain::getHierarchyManager(PRODUCT)->appendChild(
            CoreMain::getObjectManager(PRODUCT)->create({PRODUCT, 0, 640}, 0), nullptr);
        AssistFileOperator reader(PRODUCT);
        EXPECT_TRUE(reader.initRead(project));
        EXPECT_TRUE(reader.readAssistFile());
        files.clear();
        NodeIterator walk(CoreMain::getHierarchyManager(PRODUCT)->getRoot(), true, nullptr);
        for (TreeNode* node = walk.getFirst(); node; node = walk.getNext()) {
            if (node->getReference() && node->getReference()->getType().pelnaID == 2003)
                files.push_back(node->getReference());
        }
        EXPECT_EQ(files.size(), bytes.size());
        bool changed = false;
        return ImageRunRecord::applyTo(project, changed);
    }

    // What is wrong with the output folder and the records now, the media to be `media`.
    std::vector<std::string> faults(const std::map<std::string, std::string>& media,
                                    const std::map<std::string, std::string>& kept)
    {
        std::vector<std::string> found = misplacedRecords();
        for (const std::string& hidden : hiddenIn(output))
            found.push_back("hidden " + hidden);
        if (mediaIn(output) != media)
            found.push_back("the media are not the image expected");
        if (contentsBelow(output / KEPT) != kept)
            found.push_back("the kept files are not those expected");
        return found;
    }

    // The files the last image delivered that do not hold their record's bytes.
    std::vector<std::string> wronglyDelivered() const
    {
        std::vector<std::string> wrong;
        for (const auto& [object, medium] : result) {
            const auto at = std::find(files.begin(), files.end(), object);
            const std::string name = dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA)).getData("報告書ファイル名");
            const fs::path delivered = output / ((medium < 10 ? "DISK0" : "DISK") + std::to_string(medium)) / "REPORT" / name;
            if (at == files.end() || !fs::exists(delivered) || readFile(delivered) != bytes[at - files.begin()])
                wrong.push_back(delivered.string());
        }
        return wrong;
    }

    fs::path pristine;
    std::string project;
    std::map<std::string, std::string> earlier;
};

// Killed at each step of its commit and at steps drawn at random from the whole run, or ended
// after it without the project saved, the image leaves the earlier image whole, or the new one
// once its media were all in place. The next start says which and leaves no hidden folder; the
// project opened again from its file has each record pointing at its own bytes and no file on a
// medium that its management files do not name; the next image delivers each record's bytes.
TEST_F(KilledCommit, eachKillOrUnsavedEndLeavesTheReopenedProjectWithItsOwnBytesForTheNextImage)
{
    // One whole run shows the steps and the image each kill is measured against. The project's
    // records are those read from its file, as in every run after.
    restore();
    reopen();
    std::vector<std::string> steps;
    ImageStaging::observeSteps([&](const char* step) { steps.emplace_back(step); });
    {
        pelna::ScriptedMessageBox boxes({IDIGNORE});
        ASSERT_TRUE(run()) << failure;
    }
    ImageStaging::observeSteps(nullptr);
    ASSERT_EQ(misplacedRecords(), std::vector<std::string>());
    const auto newMedia = mediaIn(output);
    const auto kept = contentsBelow(output / KEPT);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept.begin()->first, "DISK02/REPORT/REPORT5.PDF");
    // The new media hold the four files delivered, each named by its medium's management file.
    std::size_t delivered = 0;
    for (const auto& [name, content] : newMedia) {
        if (name.size() < 4 || name.substr(name.size() - 4) != ".PDF")
            continue;
        ++delivered;
        const std::string medium = name.substr(0, name.find('/'));
        EXPECT_NE(newMedia.at(medium + "/REPORT/REPORT.XML").find(fs::path(name).filename().string()), std::string::npos)
            << name;
    }
    EXPECT_EQ(delivered, 4u);
    ASSERT_TRUE(hiddenIn(output).empty());

    // Every step of the commit: the record, the journal, the kept file's folders, each rename, the
    // end mark, the record marked, the journal and the run's folder removed; then the end of the
    // run with the project not saved.
    const auto at = [&steps](const char* step) {
        return static_cast<std::size_t>(std::find(steps.begin(), steps.end(), std::string(step)) - steps.begin());
    };
    std::vector<std::size_t> stops;
    std::size_t renames = 0;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        if (steps[step] != "copy")
            stops.push_back(step);
        renames += steps[step] == "rename" ? 1 : 0;
    }
    ASSERT_EQ(renames, 5u) << "the kept file, two earlier media aside and two new ones in place";
    ASSERT_LT(at("placed"), at("marked"));
    std::mt19937 draw(113);
    for (int i = 0; i < 10; ++i)
        stops.push_back(std::uniform_int_distribution<std::size_t>(0, steps.size() - 1)(draw));
    stops.push_back(steps.size());

    std::set<std::string> outcomes;
    unsigned kills = 0;
    for (const std::size_t stop : stops) {
        const bool unsaved = stop == steps.size();
        SCOPED_TRACE(unsaved ? "ended unsaved" : "killed before step " + std::to_string(stop) + " (" + steps[stop] + ")");
        restore();
        int reached[2];
        int hold[2];
        ASSERT_EQ(::pipe(reached), 0);
        ASSERT_EQ(::pipe(hold), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(reached[0]);
            ::close(hold[1]);
            const auto halt = [&] {
                char byte = 's';
                if (::write(reached[1], &byte, 1) == 1)
                    static_cast<void>(::read(hold[0], &byte, 1));
            };
            std::size_t step = 0;
            ImageStaging::observeSteps([&](const char*) {
                if (step++ == stop)
                    halt();
            });
            pelna::setMessageBoxAnswerer([](const pelna::MessageBoxRequest&) { return IDIGNORE; });
            ImageOperator image(PRODUCT);
            ImageResultList written;
            image.createImage(&info, written);
            halt();
            ::_exit(0);
        }
        ::close(reached[1]);
        ::close(hold[0]);
        char byte = 0;
        const ssize_t got = ::read(reached[0], &byte, 1);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(reached[0]);
        ::close(hold[1]);
        ASSERT_EQ(got, 1) << "the run reached the step";

        // The new media were all in place once the end mark was written.
        const bool placed = stop > at("placed");
        // Something had moved once a rename was done, and the journal said so until it went.
        const bool moved = std::find(steps.begin(), steps.begin() + std::min(stop, steps.size()), "rename") !=
                           steps.begin() + std::min(stop, steps.size());
        const bool said = moved && stop <= at("clean");
        if (++kills % 2 == 0) {
            // Opened before any start: the next image into the folder puts the killed run right.
            reopen();
            pelna::ScriptedMessageBox boxes({IDIGNORE});
            ASSERT_TRUE(run()) << failure;
            EXPECT_EQ(faults(newMedia, kept), std::vector<std::string>()) << remarks;
            EXPECT_EQ(remarks.find("残りの処理を終えました") != std::string::npos ||
                          remarks.find("取り消し") != std::string::npos,
                      said)
                << remarks;
            EXPECT_EQ(wronglyDelivered(), std::vector<std::string>());
            continue;
        }
        // The next start, then the project opened again.
        const std::string recovered = ImageStaging::recoverKnownRuns();
        const bool finished = recovered.find("残りの処理を終えました") != std::string::npos;
        const bool undone = recovered.find("取り消し") != std::string::npos;
        EXPECT_FALSE(finished && undone) << recovered;
        EXPECT_EQ(finished || undone, said) << recovered;
        EXPECT_EQ(finished, said && placed) << recovered;
        outcomes.insert(placed ? "the new image" : "the earlier image");
        const std::string applied = reopen();
        if (placed) {
            EXPECT_EQ(faults(newMedia, kept), std::vector<std::string>()) << recovered;
            if (finished) {
                EXPECT_NE(recovered.find((root / "via" / KEPT).string()), std::string::npos) << recovered;
            }
            EXPECT_NE(applied.find("それぞれのファイルを移した先を参照するようにしました。"), std::string::npos) << applied;
        } else {
            EXPECT_EQ(faults(earlier, {}), std::vector<std::string>()) << recovered;
            EXPECT_FALSE(fs::exists(output / KEPT));
            EXPECT_EQ(applied, "");
        }
        // The next image delivers what each record holds.
        pelna::ScriptedMessageBox boxes({IDIGNORE});
        ASSERT_TRUE(run()) << failure;
        EXPECT_EQ(faults(newMedia, kept), std::vector<std::string>()) << remarks;
        EXPECT_EQ(wronglyDelivered(), std::vector<std::string>());
    }
    EXPECT_EQ(outcomes, (std::set<std::string>{"the earlier image", "the new image"}));
}

}  // namespace earlierimagereplace
