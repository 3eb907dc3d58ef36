#pragma once
// The memory of the documents built here rather than read from a file. While a run keeps its
// memory on a thread (XcsXmlKeptMemory), the large blocks that thread gives back are kept and
// handed to the next block of their size; otherwise they go back to the heap at once.

#include <cstddef>

#include <xercesc/framework/MemoryManager.hpp>

namespace xmlshim::detail {

class KeptBlocks : public xercesc::MemoryManager
{
public:
    // The one manager; it is never destroyed, as documents may outlive every static.
    static KeptBlocks& instance();

    xercesc::MemoryManager* getExceptionMemoryManager() override;
    void* allocate(XMLSize_t size) override;
    void deallocate(void* block) override;

    // Blocks of this size and more are kept: a document's own heap grows by blocks from 16 KB
    // up to 512 KB, while its smaller pieces are few and cheap to ask for again.
    static constexpr XMLSize_t KEPT_SIZE = 16 * 1024;

    // Begins keeping on the calling thread; false when it already keeps, for an outer run.
    static bool beginKeeping();
    // Ends keeping on the calling thread and frees what was kept.
    static void endKeeping();
    // The bytes kept on the calling thread, waiting for a block of their size.
    static std::size_t keptBytes();

private:
    KeptBlocks() = default;
};

} // namespace xmlshim::detail
