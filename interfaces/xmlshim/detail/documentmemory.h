#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

#include <xercesc/framework/MemoryManager.hpp>

namespace xmlshim::detail {

// The memory of one parsed document and of its copies. Debian's Xerces-C
// leaves (by its fix of a use-after-free) a record behind for every external
// DTD it reads; whatever is still held here when the last document using it
// goes is freed then.
class DocumentMemory : public xercesc::MemoryManager
{
public:
    DocumentMemory() = default;
    ~DocumentMemory() override;
    DocumentMemory(const DocumentMemory&) = delete;
    DocumentMemory& operator=(const DocumentMemory&) = delete;

    xercesc::MemoryManager* getExceptionMemoryManager() override;
    void* allocate(XMLSize_t size) override;
    void deallocate(void* block) override;

    // While a document is parsed: a block larger than this is refused as the
    // parser's out of memory (0: no limit). An attribute value that entities
    // blow up grows as one block before the parser hands it over.
    void limitBlocks(XMLSize_t bytes);
    // Whether the limit refused a block.
    bool refusedBlock();
    // While on (a parse), a freed block of SPARE_SIZE bytes or more is kept and given out again
    // for the next block of its size: the parser makes and frees a reader of some 160 KB for
    // every entity reference it expands, and a fresh mapping each time costs more than the
    // expansion. Off gives the kept blocks back.
    void keepSpares(bool on);

    static constexpr XMLSize_t SPARE_SIZE = 64 * 1024;
    static constexpr std::size_t SPARE_COUNT = 16;
    // A block of ROOM_SIZE bytes up to ROOM_LARGEST that the calling thread gives back (a
    // parser's reader and buffers at its end, a document's pieces when it goes) is kept by the
    // thread, up to ROOM_BYTES in all, for the next document's block of its size. A run of small
    // documents, such as an import's, otherwise asks the heap for the same large blocks for each
    // one, and in a large heap each such request first gathers up every small block freed since
    // the last.
    static constexpr XMLSize_t ROOM_SIZE = 1024;
    static constexpr XMLSize_t ROOM_LARGEST = 256 * 1024;
    static constexpr std::size_t ROOM_BYTES = 1024 * 1024;

    // While it lives, the memory is used by the calling thread alone (a document being parsed,
    // not yet handed to anyone): its blocks are taken and given back without the lock, which
    // a parse would otherwise take for every name and node it makes.
    class Alone
    {
    public:
        explicit Alone(DocumentMemory& memory) : m_memory(memory) { m_memory.m_alone = true; }
        ~Alone() { m_memory.m_alone = false; }
        Alone(const Alone&) = delete;
        Alone& operator=(const Alone&) = delete;

    private:
        DocumentMemory& m_memory;
    };

private:
    // Each block is preceded by its links: taking a block in and out costs no look-up and no
    // allocation of its own, which a parse does for every name and node.
    struct alignas(std::max_align_t) Links {
        Links* previous;
        Links* next;
        XMLSize_t size;
    };

    class ThreadRoom;

    void link(Links* links);
    void freeSpares();
    // Gives the block to the thread's room or frees it.
    static void release(Links* links);
    void* take(XMLSize_t size);
    // Unlinks the block; true when it is kept as a spare rather than to be freed.
    bool giveBack(Links* links);

    std::mutex m_mutex; // copies of a document may live on other threads
    bool m_alone = false;
    Links m_blocks {&m_blocks, &m_blocks, 0};
    XMLSize_t m_blockLimit = 0;
    bool m_refused = false;
    bool m_keepSpares = false;
    // Unlinked, their capacity reserved when keeping starts, so that keeping one never allocates.
    std::vector<Links*> m_spares;
};

} // namespace xmlshim::detail
