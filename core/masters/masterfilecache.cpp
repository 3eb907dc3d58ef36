#include "core/masters/masterfilecache.h"

#include <sys/stat.h>
#include <time.h>

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "interfaces/xmlshim/xmldocumentfactory.h"

namespace brisco {

namespace {

struct MasterFileIdentity {
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified;
    timespec changed;

    bool operator==(const MasterFileIdentity& other) const
    {
        return device == other.device && inode == other.inode && size == other.size
               && modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec
               && changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

std::optional<MasterFileIdentity> masterFileIdentity(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return MasterFileIdentity{info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

bool stampedBefore(const timespec& a, const timespec& b)
{
    return a.tv_sec != b.tv_sec ? a.tv_sec < b.tv_sec : a.tv_nsec < b.tv_nsec;
}

struct KeptMasterFile {
    MasterFileIdentity identity;
    std::shared_ptr<const MasterDocument> document;
    unsigned long long reading;
};

} // namespace

struct MasterFileCache::State {
    explicit State(std::size_t limit) : capacity(limit) {}

    const std::size_t capacity;
    std::mutex mutex;
    std::map<std::string, KeptMasterFile> kept;
    std::atomic<unsigned long long> reads{0};
};

MasterFileCache::MasterFileCache(std::size_t capacity) : m_state(std::make_unique<State>(capacity)) {}

MasterFileCache::~MasterFileCache() = default;

MasterFileCache::Reading MasterFileCache::read(const std::string& path)
{
    timespec asked {};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &asked);
    const std::optional<MasterFileIdentity> identity = masterFileIdentity(path);
    if (!identity)
        return {};
    {
        std::lock_guard lock(m_state->mutex);
        auto found = m_state->kept.find(path);
        if (found != m_state->kept.end() && found->second.identity == *identity)
            return {found->second.document, found->second.reading};
    }
    std::unique_ptr<MasterDocument> parsed(XmlDocumentFactory::createDocument());
    std::vector<XcsXmlError> errors;
    const bool loaded = parsed->load(path, errors, false);
    const unsigned long long reading = ++m_state->reads;
    std::lock_guard lock(m_state->mutex);
    if (!loaded) {
        m_state->kept.erase(path);
        return {};
    }
    // Kept as a copy: copies of a small document are then made without
    // walking its nodes again.
    auto document = std::make_shared<const MasterDocument>(*parsed);
    // A file system stamps a change with the clock tick it falls in, so a later
    // change in the tick the file was asked for would leave the same identity;
    // a file that changed while it was read is read again next time too.
    if (stampedBefore(identity->changed, asked) && masterFileIdentity(path) == identity) {
        if (m_state->kept.size() >= m_state->capacity && m_state->kept.count(path) == 0)
            m_state->kept.clear();
        m_state->kept.insert_or_assign(path, KeptMasterFile{*identity, document, reading});
        return {document, reading};
    }
    return {document, 0};
}

unsigned long long MasterFileCache::reads() const
{
    return m_state->reads;
}

} // namespace brisco
