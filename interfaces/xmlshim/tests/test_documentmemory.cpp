#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <xercesc/util/OutOfMemoryException.hpp>

#include "interfaces/xmlshim/detail/documentmemory.h"
#include "interfaces/xmlshim/detail/xercesruntime.h"

using xmlshim::detail::DocumentMemory;

namespace {

constexpr XMLSize_t LARGE = DocumentMemory::SPARE_SIZE + 1000;

struct SpareCase {
    const char* name;
    XMLSize_t freed;
    XMLSize_t asked;
    bool sameBlock;
};

// A kept block goes only to a block of its own size: a smaller one given to a larger request
// would be written past its end.
const SpareCase SPARE_CASES[] = {
    {"the same size gets the kept block", LARGE, LARGE, true},
    {"a larger size gets a block of its own", LARGE, LARGE + 16, false},
};

TEST(DocumentMemory, aKeptBlockIsGivenOnlyToABlockOfItsSize)
{
    auto runtime = xmlshim::detail::XercesRuntime::acquire();
    for (const SpareCase& c : SPARE_CASES) {
        SCOPED_TRACE(c.name);
        DocumentMemory memory;
        memory.keepSpares(true);
        const void* freed = memory.allocate(c.freed);
        memory.deallocate(const_cast<void*>(freed));
        void* asked = memory.allocate(c.asked);
        EXPECT_EQ(asked == freed, c.sameBlock);
        std::memset(asked, 0x5a, c.asked);
        memory.deallocate(asked);
        memory.keepSpares(false);
    }
}

TEST(DocumentMemory, theLimitRefusesABlockEvenWhenOneOfItsSizeIsKept)
{
    auto runtime = xmlshim::detail::XercesRuntime::acquire();
    DocumentMemory memory;
    memory.keepSpares(true);
    memory.deallocate(memory.allocate(LARGE));
    memory.limitBlocks(LARGE - 1);
    EXPECT_THROW(memory.allocate(LARGE), xercesc::OutOfMemoryException);
    EXPECT_TRUE(memory.refusedBlock());
    memory.limitBlocks(0);
    memory.keepSpares(false);
}

// Far more readers than are kept, freed while blocks of the document stay: the blocks kept
// past the parse go back, and the document's own stay usable (the leak check of the test run
// sees any block lost).
TEST(DocumentMemory, blocksKeptInAParseGoBackAfterIt)
{
    auto runtime = xmlshim::detail::XercesRuntime::acquire();
    DocumentMemory memory;
    memory.keepSpares(true);
    std::vector<void*> readers;
    std::vector<char*> nodes;
    for (std::size_t i = 0; i < 2 * DocumentMemory::SPARE_COUNT; ++i) {
        readers.push_back(memory.allocate(LARGE));
        nodes.push_back(static_cast<char*>(memory.allocate(64)));
        std::memset(nodes.back(), static_cast<int>(i), 64);
    }
    for (void* reader : readers)
        memory.deallocate(reader);
    memory.keepSpares(false);
    for (std::size_t i = 0; i < nodes.size(); ++i)
        EXPECT_EQ(nodes[i][63], static_cast<char>(i));
    // The document's blocks go with the memory.
}

} // namespace
