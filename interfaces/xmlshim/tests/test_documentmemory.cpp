#include <gtest/gtest.h>

#include <cstring>
#include <future>
#include <memory>
#include <set>
#include <thread>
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

// What one document gives back, the next document of the thread gets for a block of the same
// size; a block of another size is a block of its own.
struct RoomCase {
    const char* name;
    XMLSize_t freed;
    XMLSize_t asked;
    bool sameBlock;
};

const RoomCase ROOM_CASES[] = {
    {"a parser's buffer", 2048, 2048, true},
    {"the smallest kept size", DocumentMemory::ROOM_SIZE, DocumentMemory::ROOM_SIZE, true},
    {"a reader's size", 160 * 1024, 160 * 1024, true},
    {"the largest kept size", DocumentMemory::ROOM_LARGEST, DocumentMemory::ROOM_LARGEST, true},
    {"a larger request", 2048, 2064, false},
    {"a smaller request", 2064, 2048, false},
};

TEST(DocumentMemory, aBlockOneDocumentGaveBackGoesToTheNextDocumentsBlockOfItsSize)
{
    auto runtime = xmlshim::detail::XercesRuntime::acquire();
    for (const RoomCase& c : ROOM_CASES) {
        SCOPED_TRACE(c.name);
        bool same = false;
        bool distinct = false;
        bool intact = false;
        // A thread of its own for each case: its room starts empty.
        std::thread([&] {
            const void* freed = nullptr;
            {
                // A document that goes with its block still in it.
                DocumentMemory first;
                freed = first.allocate(c.freed);
                std::memset(const_cast<void*>(freed), 0x11, c.freed);
            }
            DocumentMemory second;
            void* asked = second.allocate(c.asked);
            same = asked == freed;
            std::memset(asked, 0x5a, c.asked);
            // Given once: the next block of that size is another.
            void* again = second.allocate(c.asked);
            distinct = again != asked;
            std::memset(again, 0x6b, c.asked);
            intact = static_cast<unsigned char*>(asked)[c.asked - 1] == 0x5a;
        }).join();
        EXPECT_EQ(same, c.sameBlock);
        EXPECT_TRUE(distinct);
        EXPECT_TRUE(intact);
    }
}

// Far more than the thread keeps, given back and taken again: every block taken is a block of
// its own, and whatever the thread does not keep goes back (the leak check sees a lost one).
TEST(DocumentMemory, theThreadKeepsNoMoreThanItsRoom)
{
    auto runtime = xmlshim::detail::XercesRuntime::acquire();
    constexpr XMLSize_t SIZE = 64 * 1024;
    constexpr std::size_t COUNT = 2 * DocumentMemory::ROOM_BYTES / SIZE;
    {
        DocumentMemory first;
        for (std::size_t i = 0; i < COUNT; ++i)
            first.allocate(SIZE);
    }
    DocumentMemory second;
    std::set<void*> taken;
    for (std::size_t i = 0; i < COUNT; ++i) {
        void* block = second.allocate(SIZE);
        std::memset(block, static_cast<int>(i), SIZE);
        EXPECT_TRUE(taken.insert(block).second);
    }
}

// A document given back on another thread fills that thread's room, which goes with the thread:
// while that thread lives, this thread's next block is a new one.
TEST(DocumentMemory, aBlockGivenBackOnAnotherThreadStaysWithThatThread)
{
    auto runtime = xmlshim::detail::XercesRuntime::acquire();
    constexpr XMLSize_t SIZE = 3000;
    auto first = std::make_unique<DocumentMemory>();
    const void* freed = first->allocate(SIZE);
    std::promise<void> given;
    std::promise<void> done;
    std::thread other([&] {
        first.reset();
        given.set_value();
        done.get_future().wait();
    });
    given.get_future().wait();
    {
        DocumentMemory second;
        void* asked = second.allocate(SIZE);
        EXPECT_NE(asked, freed);
        std::memset(asked, 0x5a, SIZE);
    }
    done.set_value();
    other.join();
}

TEST(DocumentMemory, theLimitRefusesABlockEvenWhenTheThreadKeepsOneOfItsSize)
{
    auto runtime = xmlshim::detail::XercesRuntime::acquire();
    constexpr XMLSize_t SIZE = 4096;
    {
        DocumentMemory first;
        first.allocate(SIZE);
    }
    DocumentMemory memory;
    memory.limitBlocks(SIZE - 1);
    EXPECT_THROW(memory.allocate(SIZE), xercesc::OutOfMemoryException);
    EXPECT_TRUE(memory.refusedBlock());
    memory.limitBlocks(0);
    EXPECT_NE(memory.allocate(SIZE), nullptr);
}

} // namespace
