// Schema masters read once per file for the process while the set is unchanged,
// each manager holding versions of its own.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <time.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/masters/schemamastercache.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "objectmodelfixture.h"

namespace {

using namespace brisco;
using namespace objectmodeltest;

// Each test gets a master set of its own on disk and loads it through several managers, to see
// what they share through the cache and what belongs to each of them.
class SchemaMasterFiles : public TempFolder {
protected:
    void SetUp() override
    {
        TempFolder::SetUp();
        writeMasterSet(root / "masters");
        folder = root / "masters" / "schema";
    }

    // A new manager on every call, as if another part of the process opened the set. A failed load
    // is recorded as a test failure, but the manager is still returned.
    std::unique_ptr<SchemaMasterManager> loadSet()
    {
        auto manager = std::make_unique<SchemaMasterManager>(MANAGER_TYPE{PRODUCT, 4});
        EXPECT_TRUE(manager->load(folder.string()));
        return manager;
    }

    // Null both when the set has no schema 1 and when that schema lacks the version. The pointer
    // belongs to the manager and must not be used after it.
    static SchemaMaster* reportVersion(SchemaMasterManager& manager, const char* version)
    {
        SchemaVersions* report = manager.getSchema(1);
        return report ? report->getSchemaVersion(version) : nullptr;
    }

    // Answers -1 when schema 1 is missing, which keeps that case apart from a schema with no
    // versions.
    static int versionCount(SchemaMasterManager& manager)
    {
        SchemaVersions* report = manager.getSchema(1);
        return report ? static_cast<int>(std::distance(report->begin(), report->end())) : -1;
    }

    std::filesystem::path folder;
};

TEST_F(SchemaMasterFiles, AnUnchangedSetIsReadOnceForEveryManager)
{
    settleFolder(folder);
    // The counter runs for the whole process and other tests may have raised it, so only the
    // difference is compared.
    const unsigned long long before = SchemaMasterCache::reads();
    std::unique_ptr<SchemaMasterManager> first = loadSet();
    // Three version folders of REPORT: 100, 200 and a second 1.00.
    EXPECT_EQ(SchemaMasterCache::reads(), before + 3);
    std::unique_ptr<SchemaMasterManager> second = loadSet();
    EXPECT_EQ(SchemaMasterCache::reads(), before + 3);
    // Three files are read but two versions are listed, because two of the folders carry 1.00.
    EXPECT_EQ(versionCount(*first), 2);
    EXPECT_EQ(versionCount(*second), 2);
    for (const char* version : {"1.00", "2.00"}) {
        SCOPED_TRACE(version);
        SchemaMaster* a = reportVersion(*first, version);
        SchemaMaster* b = reportVersion(*second, version);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        // Equal content in separate objects: each manager can change its own version without the
        // other seeing it.
        EXPECT_NE(a, b);
        EXPECT_TRUE(b->isLoad());
        EXPECT_EQ(b->getPath(), a->getPath());
        EXPECT_EQ(b->getVerData(), a->getVerData());
        EXPECT_EQ(b->getXMLName(), a->getXMLName());
        EXPECT_EQ(b->getSchemadata().getDocument().getDocumentElement().getChildNodes().getLength(),
                  a->getSchemadata().getDocument().getDocumentElement().getChildNodes().getLength());
        // Revisions differ even for equal content, so a value kept under one manager's revision is
        // not found for the other's.
        EXPECT_NE(b->getRevision(), a->getRevision());
    }
}

TEST_F(SchemaMasterFiles, AnEditStaysWithItsManagerUntilSaved)
{
    settleFolder(folder);
    std::unique_ptr<SchemaMasterManager> editor = loadSet();
    SchemaMaster* edited = reportVersion(*editor, "1.00");
    ASSERT_NE(edited, nullptr);
    edited->setVerData("edited");
    // Loaded after the edit but before the save, so it must get the text of the file and not the
    // editor's changed copy.
    std::unique_ptr<SchemaMasterManager> reader = loadSet();
    ASSERT_NE(reportVersion(*reader, "1.00"), nullptr);
    EXPECT_EQ(reportVersion(*reader, "1.00")->getVerData(), "1.00-data");

    ASSERT_TRUE(edited->save());
    std::unique_ptr<SchemaMasterManager> after = loadSet();
    ASSERT_NE(reportVersion(*after, "1.00"), nullptr);
    EXPECT_EQ(reportVersion(*after, "1.00")->getVerData(), "edited");
    // Saving reaches managers that load afterwards; one already loaded keeps the content it
    // started with.
    EXPECT_EQ(reportVersion(*reader, "1.00")->getVerData(), "1.00-data");
}

TEST_F(SchemaMasterFiles, AVersionThatNoLongerLoadsIsLeftOutUntilMended)
{
    settleFolder(folder);
    const std::filesystem::path file = folder / "REPORT" / "200" / "SCHEMAMST.XML";
    const std::string text = readFile(file);
    // The temporary manager lives until the end of the full expression, long enough for the count.
    // Where a version is examined further, as at the end of this test, the manager is held in a
    // variable.
    ASSERT_EQ(versionCount(*loadSet()), 2);
    // An element that is never closed: the version fails to load, but the set still loads with
    // 1.00 alone. Removing the file gives the same result.
    writeFile(file, "<schemamst>");
    EXPECT_EQ(versionCount(*loadSet()), 1);
    EXPECT_EQ(reportVersion(*loadSet(), "2.00"), nullptr);
    std::filesystem::remove(file);
    EXPECT_EQ(versionCount(*loadSet()), 1);
    writeFile(file, text);
    std::unique_ptr<SchemaMasterManager> mended = loadSet();
    EXPECT_EQ(versionCount(*mended), 2);
    ASSERT_NE(reportVersion(*mended, "2.00"), nullptr);
    EXPECT_EQ(reportVersion(*mended, "2.00")->getVerNo(), "2.00");
}

// getSchemadata makes the manager's own copy on first use. Eight threads ask together, and all
// must receive the same document, with the revision unchanged by the copying.
TEST_F(SchemaMasterFiles, ThreadsAskingForOneVersionAtOnceShareOneCopyAndItsRevision)
{
    settleFolder(folder);
    std::unique_ptr<SchemaMasterManager> manager = loadSet();
    SchemaMaster* version = reportVersion(*manager, "2.00");
    ASSERT_NE(version, nullptr);
    // The revision stands for the content: the first ask for the document copies it and
    // changes nothing.
    const unsigned long long revision = version->getRevision();
    EXPECT_NE(revision, 0u);
    constexpr int THREADS = 8;
    // Sized before the threads start, so each thread writes only its own slot and no lock is
    // needed; the slots are read after every thread has been joined.
    std::vector<MasterDocument*> seen(THREADS, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < THREADS; ++i)
        threads.emplace_back([version, i, &seen] { seen[i] = &version->getSchemadata(); });
    for (std::thread& thread : threads)
        thread.join();
    for (MasterDocument* document : seen)
        EXPECT_EQ(document, seen.front());
    EXPECT_EQ(version->getRevision(), revision);
    EXPECT_EQ(version->getVerNo(), "2.00");
    version->setVerData("changed");
    // A real change gives a new revision, unlike the copying above, so values kept for the old
    // content are no longer found.
    EXPECT_NE(version->getRevision(), revision);
    EXPECT_EQ(version->getVerData(), "changed");
}

} // namespace
