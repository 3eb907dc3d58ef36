#include "core/masters/structmastercache.h"

#include <map>
#include <memory>
#include <mutex>

#include "core/masters/masterfilecache.h"

namespace brisco {

namespace {

// A master set has a few structure files; more paths are tests' folders gone by.
constexpr std::size_t KEPT_STRUCT_FILES = 32;

MasterFileCache& structFiles()
{
    static MasterFileCache files(KEPT_STRUCT_FILES);
    return files;
}

// The reading each unchanged answer copies, by the revision it was answered
// with; revisions only grow, so the oldest answer is the first to go.
constexpr std::size_t KEPT_ANSWERS = 256;
std::mutex answeredMutex;
std::map<unsigned long long, unsigned long long> answeredReadings;

} // namespace

IMaster* StructMasterCache::load(MASTER_TYPE type, const std::string& path)
{
    const MasterFileCache::Reading found = structFiles().read(path);
    if (!found.document)
        return nullptr;
    auto master = std::make_unique<IMaster>(type);
    // Most answers are never opened (what a build reads of them is kept by
    // reading), so the document is copied only when one is.
    master->share(found.document, path);
    if (found.reading != 0) {
        const unsigned long long revision = master->getRevision();
        std::lock_guard lock(answeredMutex);
        if (answeredReadings.size() >= KEPT_ANSWERS)
            answeredReadings.erase(answeredReadings.begin());
        answeredReadings.emplace(revision, found.reading);
    }
    return master.release();
}

unsigned long long StructMasterCache::reads()
{
    return structFiles().reads();
}

unsigned long long StructMasterCache::readingOf(const IMaster& master)
{
    const unsigned long long revision = master.getRevision();
    std::lock_guard lock(answeredMutex);
    auto found = answeredReadings.find(revision);
    return found == answeredReadings.end() ? 0 : found->second;
}

} // namespace brisco
