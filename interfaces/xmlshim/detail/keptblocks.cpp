#include "interfaces/xmlshim/detail/keptblocks.h"

#include "interfaces/xmlshim/detail/threadkept.h"

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

namespace xmlshim::detail {

namespace {

// Each block is preceded by its size, which the kept blocks are matched by.
struct alignas(std::max_align_t) Head {
    XMLSize_t size;
};

// The blocks a thread gave back while it keeps, for the next block of their size.
class Room
{
public:
    Room() = default;
    ~Room() { clear(); }
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;

    Head* take(XMLSize_t size)
    {
        for (std::size_t i = m_blocks.size(); i-- > 0;) {
            Head* head = m_blocks[i];
            if (head->size != size)
                continue;
            m_blocks[i] = m_blocks.back();
            m_blocks.pop_back();
            m_bytes -= size;
            return head;
        }
        return nullptr;
    }
    // False when the block could not be kept (no memory for the list): the caller frees it.
    bool keep(Head* head)
    {
        try {
            m_blocks.push_back(head);
        } catch (const std::bad_alloc&) {
            return false;
        }
        m_bytes += head->size;
        return true;
    }
    void clear()
    {
        for (Head* head : m_blocks)
            ::operator delete(head);
        m_blocks.clear();
        m_blocks.shrink_to_fit();
        m_bytes = 0;
    }
    std::size_t bytes() const { return m_bytes; }

private:
    std::vector<Head*> m_blocks;
    std::size_t m_bytes = 0;
};

// Where the calling thread keeps its room; null once the thread's own objects are going (a
// document freed by one of them then goes back to the heap).
std::unique_ptr<Room>* slot()
{
    return ThreadKept<std::unique_ptr<Room>>::get();
}

// The calling thread's room while it keeps, else null.
Room* room()
{
    std::unique_ptr<Room>* kept = slot();
    return kept ? kept->get() : nullptr;
}

} // namespace

KeptBlocks& KeptBlocks::instance()
{
    static KeptBlocks* const manager = new KeptBlocks();
    return *manager;
}

xercesc::MemoryManager* KeptBlocks::getExceptionMemoryManager()
{
    return xercesc::XMLPlatformUtils::fgMemoryManager;
}

void* KeptBlocks::allocate(XMLSize_t size)
{
    if (size > SIZE_MAX - sizeof(Head))
        throw xercesc::OutOfMemoryException();
    Room* own = room();
    if (Head* kept = own && size >= KEPT_SIZE ? own->take(size) : nullptr)
        return kept + 1;
    auto* head = static_cast<Head*>(::operator new(sizeof(Head) + size, std::nothrow));
    if (!head)
        throw xercesc::OutOfMemoryException();
    head->size = size;
    return head + 1;
}

void KeptBlocks::deallocate(void* block)
{
    if (!block)
        return;
    Head* head = static_cast<Head*>(block) - 1;
    Room* own = room();
    if (own && head->size >= KEPT_SIZE && own->keep(head))
        return;
    ::operator delete(head);
}

bool KeptBlocks::beginKeeping()
{
    std::unique_ptr<Room>* kept = slot();
    if (!kept || *kept)
        return false;
    *kept = std::make_unique<Room>();
    return true;
}

void KeptBlocks::endKeeping()
{
    if (std::unique_ptr<Room>* kept = slot())
        kept->reset();
}

std::size_t KeptBlocks::keptBytes()
{
    const Room* own = room();
    return own ? own->bytes() : 0;
}

} // namespace xmlshim::detail
