// Structure masters read once per file for the process, each answer a master of its own.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <time.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/masters/imaster.h"
#include "core/masters/structmastercache.h"
#include "objectmodelfixture.h"

namespace {

using namespace brisco;
using namespace objectmodeltest;

// Checks that a structure file is read once while it stays unchanged, and that the masters
// answered from that reading do not affect one another. A test writes a small file, loads it
// through the cache, then changes the file or one of the masters and looks at what the others and
// later answers hold. The read counter belongs to the whole process, so tests compare it with its
// value before their own loads. Where a test counts reads or compares reading numbers it calls
// settle first, so that the file's last write is not too recent for its reading to be kept.
const MASTER_TYPE STRUCT_TYPE{PRODUCT, MT_STRUCT};

// The name becomes the tag of the second element below the root, and pelnaID is 1. DEF_A and DEF_B
// give files of the same size, which the change test relies on.
std::string structText(const std::string& name)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<structure><NONE></NONE><" + name
           + " name=\"n\"><pelna_object><pelnaID>1</pelnaID></pelna_object></" + name + "></structure>\n";
}

// Gives the tag of the root's last child, such as DEF_A. It goes through getMasterDocument, so it
// also opens an answer that was not opened before.
std::string nameOf(IMaster& master)
{
    return master.getMasterDocument().getDocument().getDocumentElement().getLastChild().getValue();
}

class StructMasters : public TempFolder {
protected:
    void SetUp() override
    {
        TempFolder::SetUp();
        file = (root / "STRUCT.XML").string();
        writeFile(file, structText("DEF_A"));
    }

    // Each call hands over a new master, which the caller owns.
    std::unique_ptr<IMaster> load() { return std::unique_ptr<IMaster>(StructMasterCache::load(STRUCT_TYPE, file)); }

    std::string file;
};

TEST_F(StructMasters, AnUnchangedFileIsReadOnce)
{
    settle(file);
    const unsigned long long before = StructMasterCache::reads();
    std::unique_ptr<IMaster> first = load();
    std::unique_ptr<IMaster> second = load();
    // Two loads raise the counter by one: the second is answered without reading the file.
    EXPECT_EQ(StructMasterCache::reads(), before + 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    for (IMaster* master : {first.get(), second.get()}) {
        EXPECT_TRUE(master->isLoad());
        EXPECT_EQ(master->getPath(), file);
        EXPECT_EQ(master->getMasterDocument().getPath(), file);
        EXPECT_EQ(master->getType().masterTypeID, MT_STRUCT);
        EXPECT_EQ(nameOf(*master), "DEF_A");
    }
    // The masters share a reading but not a revision, so one cannot be taken for the other.
    EXPECT_NE(first->getRevision(), second->getRevision());
}

TEST_F(StructMasters, AFileChangedOnDiskIsReadAgain)
{
    // Read in an earlier tick than the change, or perhaps in the same one.
    for (const bool settled : {true, false}) {
        SCOPED_TRACE(settled ? "changed in a later tick" : "changed at once");
        writeFile(file, structText("DEF_A"));
        if (settled)
            settle(file);
        // This master is kept through both changes below; at the end it must still show DEF_A.
        std::unique_ptr<IMaster> old = load();
        ASSERT_NE(old, nullptr);
        // Same size, in place, its modification time put back: the change time alone tells.
        struct stat before {};
        ASSERT_EQ(::stat(file.c_str(), &before), 0);
        writeFile(file, structText("DEF_B"));
        // The access and modification times go back to their old values, but the system sets the
        // change time itself and utimensat cannot restore it. With size and modification time
        // equal, a cache that compared only those would answer DEF_A.
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
        std::unique_ptr<IMaster> same = load();
        ASSERT_NE(same, nullptr);
        EXPECT_EQ(nameOf(*same), "DEF_B");

        writeFile(file, structText("DEF_LONGER"));
        std::unique_ptr<IMaster> longer = load();
        ASSERT_NE(longer, nullptr);
        EXPECT_EQ(nameOf(*longer), "DEF_LONGER");
        EXPECT_EQ(nameOf(*old), "DEF_A");
    }
}

TEST_F(StructMasters, AFileThatNoLongerLoadsAnswersNull)
{
    // The first load succeeds, so a reading of the good file exists. The broken, missing and
    // replaced file must each answer null rather than that older reading.
    ASSERT_NE(load(), nullptr);
    writeFile(file, "<structure>");
    EXPECT_EQ(load(), nullptr);
    std::filesystem::remove(file);
    EXPECT_EQ(load(), nullptr);
    // A folder of the same name can be opened on some systems but is no file to read, so it is a
    // case apart from a missing one.
    std::filesystem::create_directory(file);
    EXPECT_EQ(load(), nullptr);
    std::filesystem::remove(file);
    writeFile(file, structText("DEF_C"));
    std::unique_ptr<IMaster> again = load();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(nameOf(*again), "DEF_C");
}

TEST_F(StructMasters, EachAnswerIsItsOwn)
{
    // A small document of elements alone is copied in its plain form, one with
    // a comment node by node.
    for (const std::string& text : {structText("DEF_A"), structText("DEF_A") + "<!-- note -->\n"}) {
        SCOPED_TRACE(text);
        writeFile(file, text);
        settle(file);
        std::unique_ptr<IMaster> edited = load();
        std::unique_ptr<IMaster> other = load();
        ASSERT_NE(edited, nullptr);
        ASSERT_NE(other, nullptr);
        const unsigned long long revision = other->getRevision();
        const unsigned long long editedRevision = edited->getRevision();
        // The edits come in two ways, through the document's own call and through a node taken
        // from it, since either could reach a shared tree.
        ASSERT_TRUE(edited->getMasterDocument().setXmlData("pelnaID", "2", true));
        edited->getMasterDocument().getDocument().getDocumentElement().getLastChild().setAttribute("name", "changed");
        EXPECT_EQ(edited->getMasterDocument().getXmlData("pelnaID"), "2");
        EXPECT_NE(edited->getRevision(), editedRevision);
        // Loaded after the edit: other shows that earlier answers stay untouched, third that the
        // kept reading does too.
        std::unique_ptr<IMaster> third = load();
        ASSERT_NE(third, nullptr);
        for (IMaster* unchanged : {other.get(), third.get()}) {
            MasterDocument& document = unchanged->getMasterDocument();
            EXPECT_EQ(document.getXmlData("pelnaID"), "1");
            EXPECT_EQ(document.getDocument().getDocumentElement().getLastChild().getAttribute("name"), "n");
        }
        EXPECT_EQ(other->getRevision(), revision);
    }
}

TEST_F(StructMasters, AnswersKnowTheReadingTheyCopyWhileUnchanged)
{
    settle(file);
    std::unique_ptr<IMaster> first = load();
    std::unique_ptr<IMaster> second = load();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The number names the reading an answer was copied from. Masters with the same number hold
    // the same content, and 0 means that no such promise holds.
    const unsigned long long reading = StructMasterCache::readingOf(*first);
    EXPECT_NE(reading, 0u);
    EXPECT_EQ(StructMasterCache::readingOf(*second), reading);
    // Reading its nodes changes nothing; an edit ends it for that master alone.
    EXPECT_EQ(nameOf(*second), "DEF_A");
    EXPECT_EQ(StructMasterCache::readingOf(*second), reading);
    ASSERT_TRUE(second->getMasterDocument().setXmlData("pelnaID", "2", true));
    // Only the edited master loses its number; the first still equals the reading.
    EXPECT_EQ(StructMasterCache::readingOf(*second), 0u);
    EXPECT_EQ(StructMasterCache::readingOf(*first), reading);

    writeFile(file, structText("DEF_B"));
    settle(file);
    std::unique_ptr<IMaster> changed = load();
    ASSERT_NE(changed, nullptr);
    EXPECT_NE(StructMasterCache::readingOf(*changed), 0u);
    EXPECT_NE(StructMasterCache::readingOf(*changed), reading);

    // A master that loads the file itself has not gone through the cache, so it has no reading
    // number even though the content is the same.
    IMaster own(STRUCT_TYPE);
    ASSERT_TRUE(own.load(file, true));
    EXPECT_EQ(StructMasterCache::readingOf(own), 0u);
}

// An answer not yet opened holds the reading it was answered with: the file
// changed and read again, or the kept files let go, leave it what it was.
TEST_F(StructMasters, AnAnswerOpenedLateHoldsTheFileAsItWasAnswered)
{
    const std::string other = (root / "OTHER.XML").string();
    // One thing that happens between the answer and its first opening. A failed ASSERT inside a
    // meanwhile leaves only that lambda; the checks after it still run.
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
    };
    const Case cases[] = {
        {"the file changed and read again",
         [&] {
             writeFile(file, structText("DEF_LONGER"));
             std::unique_ptr<IMaster> changed = load();
             ASSERT_NE(changed, nullptr);
             EXPECT_EQ(nameOf(*changed), "DEF_LONGER");
         }},
        {"more files asked for than are kept",
         [&] {
             std::vector<std::string> paths;
             for (int i = 0; i < 40; ++i) {
                 paths.push_back((root / ("STRUCT" + std::to_string(i) + ".XML")).string());
                 writeFile(paths.back(), structText("DEF_" + std::to_string(i)));
             }
             // The paths are written in order, so settling the last one covers those before it.
             settle(paths.back());
             const unsigned long long before = StructMasterCache::reads();
             for (const std::string& path : paths) {
                 std::unique_ptr<IMaster> each(StructMasterCache::load(STRUCT_TYPE, path));
                 ASSERT_NE(each, nullptr);
                 EXPECT_NE(StructMasterCache::readingOf(*each), 0u);
             }
             // All 40 files are new to the cache, so each costs one read. Asking for them pushes
             // out the reading of the first file.
             EXPECT_EQ(StructMasterCache::reads(), before + paths.size());
         }},
        {"the file gone", [&] { std::filesystem::rename(file, other); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Written afresh for each case, as the one before may have changed the file or moved it
        // away.
        writeFile(file, structText("DEF_A"));
        settle(file);
        // Two answers from one reading: early stays closed until the change is over, while opened
        // has its document copied at once for comparison.
        std::unique_ptr<IMaster> early = load();
        std::unique_ptr<IMaster> opened = load();
        ASSERT_NE(early, nullptr);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(nameOf(*opened), "DEF_A");
        const unsigned long long revision = early->getRevision();
        const unsigned long long reading = StructMasterCache::readingOf(*early);
        each.meanwhile();
        // This is the first time the document of early is asked for. The file on disk is different
        // or gone by now, so DEF_A can only come from the reading it holds.
        EXPECT_EQ(nameOf(*early), "DEF_A");
        EXPECT_EQ(early->getMasterDocument().getXmlData("pelnaID"), "1");
        EXPECT_EQ(early->getRevision(), revision);
        EXPECT_EQ(StructMasterCache::readingOf(*early), reading);
        // Deleting the other answer must not take away anything early still uses.
        opened.reset();
        EXPECT_EQ(nameOf(*early), "DEF_A");
        // Only the last case creates this file; in the others remove finds nothing and just
        // returns false.
        std::filesystem::remove(other);
    }
}

// The first ask for an answer's document copies the reading once, also when
// threads ask at once; its edits stay its own.
TEST_F(StructMasters, ThreadsOpeningOneAnswerAtOnceShareItsOneCopy)
{
    settle(file);
    std::unique_ptr<IMaster> master = load();
    std::unique_ptr<IMaster> other = load();
    ASSERT_NE(master, nullptr);
    ASSERT_NE(other, nullptr);
    const unsigned long long revision = master->getRevision();
    constexpr int THREADS = 8;
    std::vector<MasterDocument*> seen(THREADS, nullptr);
    std::vector<std::string> names(THREADS);
    std::vector<unsigned long long> revisions(THREADS, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < THREADS; ++i) {
        threads.emplace_back([&, i] {
            // Each thread writes only its own element of vectors sized beforehand, so the results
            // need no lock.
            seen[i] = &master->getMasterDocument();
            names[i] = nameOf(*master);
            revisions[i] = master->getRevision();
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int i = 0; i < THREADS; ++i) {
        // One address for all threads means one copy. A second copy would leave some threads
        // holding a document that the master no longer uses.
        EXPECT_EQ(seen[i], seen[0]);
        EXPECT_EQ(names[i], "DEF_A");
        // Opening is not an edit, so the revision stays what it was before the threads started.
        EXPECT_EQ(revisions[i], revision);
    }
    ASSERT_TRUE(master->getMasterDocument().setXmlData("pelnaID", "7", true));
    EXPECT_EQ(other->getMasterDocument().getXmlData("pelnaID"), "1");
    std::unique_ptr<IMaster> later = load();
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->getMasterDocument().getXmlData("pelnaID"), "1");
}

TEST_F(StructMasters, ThreadsEachGetAnIndependentMaster)
{
    settle(file);
    // This load fills the cache, so the 160 loads of the threads below must not add a single read.
    ASSERT_NE(load(), nullptr);
    const unsigned long long before = StructMasterCache::reads();
    constexpr int THREADS = 8;
    std::vector<std::string> seen(THREADS);
    std::vector<std::thread> threads;
    for (int i = 0; i < THREADS; ++i) {
        threads.emplace_back([this, i, &seen] {
            for (int round = 0; round < 20; ++round) {
                std::unique_ptr<IMaster> master(StructMasterCache::load(STRUCT_TYPE, file));
                if (!master)
                    return;
                MasterDocument& document = master->getMasterDocument();
                const std::string value = document.getXmlData("pelnaID");
                // The file says 1, while thread 3 writes 3 into its master. If masters shared a
                // document, a later load would find such a number here instead of 1.
                if (value != "1")
                    return;
                document.setXmlData("pelnaID", std::to_string(i), true);
                seen[i] = document.getXmlData("pelnaID");
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int i = 0; i < THREADS; ++i)
        EXPECT_EQ(seen[i], std::to_string(i));
    EXPECT_EQ(StructMasterCache::reads(), before);
}

} // namespace
