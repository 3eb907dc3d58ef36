#pragma once

#include <cstddef>
#include <mutex>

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
    };

    void* take(XMLSize_t size);
    void giveBack(Links* links);

    std::mutex m_mutex; // copies of a document may live on other threads
    bool m_alone = false;
    Links m_blocks {&m_blocks, &m_blocks};
    XMLSize_t m_blockLimit = 0;
    bool m_refused = false;
};

} // namespace xmlshim::detail
