#include "core/masters/structmastercache.h"

#include <sys/stat.h>
#include <time.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "interfaces/xmlshim/xmldocumentfactory.h"

namespace brisco {

namespace {

struct StructFileIdentity {
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified;
    timespec changed;

    bool operator==(const StructFileIdentity& other) const
    {
        return device == other.device && inode == other.inode && size == other.size
               && modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec
               && changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

std::optional<StructFileIdentity> structFileIdentity(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return StructFileIdentity{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

struct KeptStructFile {
    StructFileIdentity identity;
    // Never handed out: each answer holds a copy of its own.
    std::shared_ptr<const MasterDocument> document;
    unsigned long long reading;
};

struct StructReading {
    std::shared_ptr<const MasterDocument> document;
    // 0 when the document is not kept.
    unsigned long long reading;
};

// A master set has a few structure files; more paths are tests' folders gone by.
constexpr std::size_t KEPT_STRUCT_FILES = 32;

std::mutex keptStructMutex;
std::map<std::string, KeptStructFile> keptStructFiles;
std::atomic<unsigned long long> structFileReads{0};

// The reading each unchanged answer copies, by the revision it was answered
// with; revisions only grow, so the oldest answer is the first to go.
constexpr std::size_t KEPT_ANSWERS = 256;
std::map<unsigned long long, unsigned long long> answeredReadings;

StructReading keptStructDocument(const std::string& path, const StructFileIdentity& identity)
{
    std::lock_guard lock(keptStructMutex);
    auto found = keptStructFiles.find(path);
    if (found == keptStructFiles.end() || !(found->second.identity == identity))
        return {nullptr, 0};
    return {found->second.document, found->second.reading};
}

bool changedBefore(const timespec& a, const timespec& b)
{
    return a.tv_sec != b.tv_sec ? a.tv_sec < b.tv_sec : a.tv_nsec < b.tv_nsec;
}

// The file parsed; null when it does not load. It is kept only when it was
// last changed before the clock tick in which it was asked for: a file system
// stamps a change with that tick, so a later change in the same tick would
// leave the same identity.
StructReading readStructFile(const std::string& path, const StructFileIdentity& identity, const timespec& asked)
{
    std::unique_ptr<MasterDocument> parsed(XmlDocumentFactory::createDocument());
    std::vector<XcsXmlError> errors;
    const bool loaded = parsed->load(path, errors, false);
    const unsigned long long reading = ++structFileReads;
    std::lock_guard lock(keptStructMutex);
    if (!loaded) {
        keptStructFiles.erase(path);
        return {nullptr, 0};
    }
    // Kept as a copy: copies of a small document are then made without
    // walking its nodes again.
    auto document = std::make_shared<const MasterDocument>(*parsed);
    // A file that changed while it was read is read again next time.
    if (changedBefore(identity.changed, asked) && structFileIdentity(path) == identity) {
        if (keptStructFiles.size() >= KEPT_STRUCT_FILES && keptStructFiles.count(path) == 0)
            keptStructFiles.clear();
        keptStructFiles.insert_or_assign(path, KeptStructFile{identity, document, reading});
        return {document, reading};
    }
    return {document, 0};
}

} // namespace

IMaster* StructMasterCache::load(MASTER_TYPE type, const std::string& path)
{
    timespec asked {};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &asked);
    const std::optional<StructFileIdentity> identity = structFileIdentity(path);
    if (!identity)
        return nullptr;
    StructReading found = keptStructDocument(path, *identity);
    if (!found.document)
        found = readStructFile(path, *identity, asked);
    if (!found.document)
        return nullptr;
    auto master = std::make_unique<IMaster>(type);
    master->take(std::make_unique<MasterDocument>(*found.document), path);
    if (found.reading != 0) {
        const unsigned long long revision = master->getRevision();
        std::lock_guard lock(keptStructMutex);
        if (answeredReadings.size() >= KEPT_ANSWERS)
            answeredReadings.erase(answeredReadings.begin());
        answeredReadings.emplace(revision, found.reading);
    }
    return master.release();
}

unsigned long long StructMasterCache::reads()
{
    return structFileReads;
}

unsigned long long StructMasterCache::readingOf(const IMaster& master)
{
    const unsigned long long revision = master.getRevision();
    std::lock_guard lock(keptStructMutex);
    auto found = answeredReadings.find(revision);
    return found == answeredReadings.end() ? 0 : found->second;
}

} // namespace brisco
