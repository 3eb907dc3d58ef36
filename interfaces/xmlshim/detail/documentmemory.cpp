/*
 * Hands out a document's blocks, each behind a header that links it into a circular list, so that
 * the destructor can free whatever was never given back. A request is met from the spares first,
 * then from the calling thread's room, then from the heap. A returned block is unlinked and goes
 * the same way: spare, room or heap. The mutex guards the list, the spares and the limit, except
 * while an Alone lives.
 */
#include "interfaces/xmlshim/detail/documentmemory.h"

#include "interfaces/xmlshim/detail/threadkept.h"

#include <array>
#include <cstdint>
#include <new>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

namespace xmlshim::detail {

// The blocks a thread gave back, unlinked, for any document's next block of their size.
class DocumentMemory::ThreadRoom
{
public:
    ThreadRoom() = default;
    ~ThreadRoom()
    {
        // Kept blocks stand in no document's list, so this is their last owner.
        for (std::size_t i = 0; i < m_count; ++i)
            ::operator delete(m_blocks[i]);
    }
    ThreadRoom(const ThreadRoom&) = delete;
    ThreadRoom& operator=(const ThreadRoom&) = delete;

    // Null once the thread's room is gone: a document that outlives its thread's own objects
    // (one held by a static) frees its blocks itself.
    static ThreadRoom* ofThread() { return ThreadKept<ThreadRoom>::get(); }

    // A kept block of exactly that size, or null.
    Links* take(XMLSize_t size)
    {
        for (std::size_t i = m_count; i-- > 0;) {
            Links* links = m_blocks[i];
            if (links->size != size)
                continue;
            // The last block fills the gap, so the order is not kept: taking slot 0 of three moves
            // slot 2 there and leaves two.
            m_blocks[i] = m_blocks[--m_count];
            m_bytes -= size;
            return links;
        }
        return nullptr;
    }
    // Keeps the block when it is of a kept size and there is room; false leaves it to be freed.
    bool keep(Links* links)
    {
        // Four blocks of 256 KB fill the 1 MB exactly and are kept; a fifth of any size is
        // refused. Headers are not counted.
        if (links->size < ROOM_SIZE || links->size > ROOM_LARGEST || m_count == m_blocks.size()
            || m_bytes + links->size > ROOM_BYTES)
            return false;
        m_blocks[m_count++] = links;
        m_bytes += links->size;
        return true;
    }

private:
    std::array<Links*, 64> m_blocks {};
    std::size_t m_count = 0;
    std::size_t m_bytes = 0;
};

DocumentMemory::~DocumentMemory()
{
    // Spares are unlinked, so the walk below would miss them.
    freeSpares();
    for (Links* links = m_blocks.next; links != &m_blocks;) {
        // Read before the release, which may free the header.
        Links* next = links->next;
        release(links);
        links = next;
    }
}

void DocumentMemory::release(Links* links)
{
    ThreadRoom* room = ThreadRoom::ofThread();
    if (!room || !room->keep(links))
        ::operator delete(links);
}

xercesc::MemoryManager* DocumentMemory::getExceptionMemoryManager()
{
    // Exceptions may outlive the document.
    return xercesc::XMLPlatformUtils::fgMemoryManager;
}

void DocumentMemory::limitBlocks(XMLSize_t bytes)
{
    std::lock_guard lock(m_mutex);
    m_blockLimit = bytes;
    // Lifting the limit clears this too, so refusedBlock must be asked before limitBlocks(0).
    m_refused = false;
}

bool DocumentMemory::refusedBlock()
{
    std::lock_guard lock(m_mutex);
    return m_refused;
}

void DocumentMemory::keepSpares(bool on)
{
    std::lock_guard lock(m_mutex);
    if (on)
        m_spares.reserve(SPARE_COUNT);
    else
        freeSpares();
    m_keepSpares = on;
}

void DocumentMemory::freeSpares()
{
    // Runs with the lock held, or from the destructor.
    for (Links* spare : m_spares)
        release(spare);
    m_spares.clear();
}

void DocumentMemory::link(Links* links)
{
    // The list's head is itself a Links, so an empty list points to itself and no neighbour is
    // ever null.
    links->previous = &m_blocks;
    links->next = m_blocks.next;
    m_blocks.next->previous = links;
    m_blocks.next = links;
}

void* DocumentMemory::allocate(XMLSize_t size)
{
    // The flag is read without the lock, so an Alone must begin and end while no other thread uses
    // this memory.
    if (m_alone)
        return take(size);
    std::lock_guard lock(m_mutex);
    return take(size);
}

void* DocumentMemory::take(XMLSize_t size)
{
    // Tested before the spares, so a block above the limit is refused even if one of its size is
    // at hand.
    if (m_blockLimit && size > m_blockLimit) {
        m_refused = true;
        throw xercesc::OutOfMemoryException();
    }
    // Without this, adding the header could wrap round and yield a block far too small.
    if (size > SIZE_MAX - sizeof(Links))
        throw xercesc::OutOfMemoryException();
    for (auto spare = m_spares.begin(); spare != m_spares.end(); ++spare) {
        if ((*spare)->size != size)
            continue;
        Links* links = *spare;
        m_spares.erase(spare);
        link(links);
        // The caller's bytes start right after the header, whose alignment keeps them fit for any
        // ordinary type.
        return links + 1;
    }
    if (size >= ROOM_SIZE && size <= ROOM_LARGEST) {
        ThreadRoom* room = ThreadRoom::ofThread();
        if (Links* kept = room ? room->take(size) : nullptr) {
            link(kept);
            return kept + 1;
        }
    }
    auto* links = static_cast<Links*>(::operator new(sizeof(Links) + size, std::nothrow));
    if (!links)
        throw xercesc::OutOfMemoryException();
    links->size = size;
    link(links);
    return links + 1;
}

void DocumentMemory::deallocate(void* block)
{
    if (!block)
        return;
    // Steps back to the header, so the pointer must be one that allocate answered.
    Links* links = static_cast<Links*>(block) - 1;
    bool kept = false;
    if (m_alone) {
        kept = giveBack(links);
    } else {
        std::lock_guard lock(m_mutex);
        kept = giveBack(links);
    }
    // Done after the lock is dropped: the block is already unlinked, and the room belongs to this
    // thread.
    if (!kept)
        release(links);
}

bool DocumentMemory::giveBack(Links* links)
{
    links->previous->next = links->next;
    links->next->previous = links->previous;
    // Staying below SPARE_COUNT keeps push_back within the reserved capacity; with 16 spares held,
    // the next block goes to release.
    if (m_keepSpares && links->size >= SPARE_SIZE && m_spares.size() < SPARE_COUNT) {
        m_spares.push_back(links);
        return true;
    }
    return false;
}

} // namespace xmlshim::detail
