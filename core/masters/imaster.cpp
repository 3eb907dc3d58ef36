#include "core/masters/imaster.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "core/masters/masterdataex.h"
#include "core/runtime/pelnacoreexception.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/files.h"

namespace brisco {

namespace {

unsigned long long nextRevision()
{
    static std::atomic<unsigned long long> last{0};
    return ++last;
}

} // namespace

// Copies of a master share its document and its record cache.
struct IMaster::Shared {
    std::unique_ptr<MasterDocument> document;
    // A document read elsewhere and shared with other masters, held unchanged
    // until the first ask for this master's document, which copies it.
    std::shared_ptr<const MasterDocument> kept;
    // The document once it is there: a first ask on one thread copies the kept
    // one while others may read.
    std::atomic<MasterDocument*> held{nullptr};
    MasterRecordList records;
    std::atomic<unsigned long long> revision{nextRevision()};
    // The document's edit stamp that the revision stands for.
    std::atomic<unsigned long long> stamp{0};
    // Orders the writers of the two; readers whose stamp is current need it not.
    std::mutex mutex;

    ~Shared()
    {
        for (MasterDataEx* record : records)
            delete record;
    }
};

IMaster::IMaster(MASTER_TYPE type) : m_type(type), m_shared(std::make_shared<Shared>()) {}

IMaster::IMaster(const IMaster& other) = default;
IMaster& IMaster::operator=(const IMaster& other) = default;
IMaster::~IMaster() = default;

bool IMaster::load(const std::string& wanted, bool remember)
{
    // A copy: the caller may pass our own path, which is cleared below.
    const std::string path = wanted;
    changed();
    if (m_shared->document || m_shared->kept) {
        if (remember)
            m_path.clear();
        dropDocument();
    }
    std::unique_ptr<MasterDocument> document(XmlDocumentFactory::createDocument());
    std::vector<XcsXmlError> errors;
    if (!document->load(path, errors, false))
        return false;
    m_shared->document = std::move(document);
    m_shared->held.store(m_shared->document.get(), std::memory_order_release);
    if (remember)
        m_path = path;
    m_loaded = true;
    return true;
}

void IMaster::take(std::unique_ptr<MasterDocument> document, const std::string& path)
{
    changed();
    dropDocument();
    m_shared->document = std::move(document);
    m_shared->held.store(m_shared->document.get(), std::memory_order_release);
    m_path = path;
    m_loaded = true;
}

void IMaster::share(std::shared_ptr<const MasterDocument> document, const std::string& path)
{
    changed();
    dropDocument();
    m_shared->kept = std::move(document);
    m_path = path;
    m_loaded = true;
}

bool IMaster::holdsSharedDocument() const
{
    return m_shared->kept && !m_shared->held.load(std::memory_order_acquire);
}

MasterDocument* IMaster::heldDocument() const
{
    if (MasterDocument* held = m_shared->held.load(std::memory_order_acquire))
        return held;
    if (!m_shared->kept)
        return nullptr;
    std::lock_guard lock(m_shared->mutex);
    if (!m_shared->document) {
        m_shared->document = std::make_unique<MasterDocument>(*m_shared->kept);
        // The copy holds what the revision stands for: it stays.
        m_shared->stamp.store(m_shared->document->editStamp(), std::memory_order_release);
        m_shared->held.store(m_shared->document.get(), std::memory_order_release);
    }
    return m_shared->document.get();
}

void IMaster::dropDocument()
{
    m_shared->held.store(nullptr, std::memory_order_release);
    m_shared->document.reset();
    m_shared->kept.reset();
    // The cached records described the old document.
    for (MasterDataEx* record : m_shared->records)
        delete record;
    m_shared->records.clear();
}

bool IMaster::save()
{
    MasterDocument* document = m_path.empty() ? nullptr : heldDocument();
    if (!document)
        return false;
    SetFileAttributes(m_path.c_str(), FILE_ATTRIBUTE_NORMAL);
    // The holder writes a temporary file and renames it; a failure leaves the old file.
    try {
        return document->save(m_path, true);
    } catch (...) {
        return false;
    }
}

std::string& IMaster::getPath() { return m_path; }
MASTER_TYPE IMaster::getType() const { return m_type; }
bool IMaster::isLoad() const { return m_loaded; }

bool IMaster::getLock(IMasterOperator* op)
{
    if (!m_lockOwner) {
        m_lockOwner = op;
        return true;
    }
    return m_lockOwner == op;
}

bool IMaster::unLock(IMasterOperator* op)
{
    if (m_lockOwner != op)
        return false;
    m_lockOwner = nullptr;
    return true;
}

bool IMaster::isData() const
{
    return !m_shared->records.empty();
}

unsigned long long IMaster::getRevision() const
{
    // An editor that changed nothing leaves the revision, so what readers
    // built from it stays theirs; every change to the document ends it.
    const MasterDocument* document = m_shared->held.load(std::memory_order_acquire);
    if (!document)
        // A shared document stays as it was read.
        return m_shared->kept ? m_shared->revision.load(std::memory_order_relaxed) : 0;
    const unsigned long long stamp = document->editStamp();
    // A new revision is stored before the stamp it stands for, the stamp with
    // release: a reader that acquires its own stamp reads that revision or a
    // later one (of a load since), never the one from before the edit.
    if (stamp == m_shared->stamp.load(std::memory_order_acquire))
        return m_shared->revision.load(std::memory_order_relaxed);
    std::lock_guard lock(m_shared->mutex);
    if (stamp != m_shared->stamp.load(std::memory_order_relaxed)) {
        m_shared->revision.store(nextRevision(), std::memory_order_relaxed);
        m_shared->stamp.store(stamp, std::memory_order_release);
    }
    return m_shared->revision.load(std::memory_order_relaxed);
}

void IMaster::changed()
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->revision.store(nextRevision(), std::memory_order_relaxed);
}

MasterDocument& IMaster::getMasterDocument()
{
    MasterDocument* document = heldDocument();
    if (!document)
        throw PelnaCoreException();
    return *document;
}

MasterRecordList* IMaster::getVozDataList()
{
    return &m_shared->records;
}

void IMaster::setPath(const std::string& path)
{
    m_path = path;
}

} // namespace brisco
