#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "interfaces/xmlshim/detail/keptblocks.h"
#include "interfaces/xmlshim/detail/xercesruntime.h"
#include "interfaces/xmlshim/tests/testsupport.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlelementwalk.h"
#include "interfaces/xmlshim/xcsxmlkeptmemory.h"

using xmlshim::detail::KeptBlocks;
using xmlshimtest::Holder;
using xmlshimtest::newHolder;

namespace {

// A built document of `records` records, the last one named "last", as an image builds its
// management file.
Holder built(int records)
{
    Holder holder = newHolder();
    XcsXmlDocument document = holder->createDocument("records");
    XcsXmlNode root = document.getDocumentElement();
    for (int i = 0; i < records; ++i) {
        XcsXmlNode record = document.createElement(i + 1 == records ? "last" : "record");
        record.appendChild(document.createTextNode("value " + std::to_string(i)));
        root.appendChild(record);
    }
    return holder;
}

constexpr int RECORDS = 3000;

struct BlockCase {
    const char* name;
    XMLSize_t freed;
    XMLSize_t asked;
    bool sameBlock;
};

// A kept block goes only to a block of its own size: a smaller one given to a larger request
// would be written past its end. Small blocks are not kept at all.
const BlockCase BLOCK_CASES[] = {
    {"the same size gets the kept block", KeptBlocks::KEPT_SIZE, KeptBlocks::KEPT_SIZE, true},
    {"a larger size gets a block of its own", KeptBlocks::KEPT_SIZE, KeptBlocks::KEPT_SIZE + 16, false},
    {"a smaller size gets a block of its own", KeptBlocks::KEPT_SIZE + 16, KeptBlocks::KEPT_SIZE, false},
    {"a block below the kept size is not kept", KeptBlocks::KEPT_SIZE - 1, KeptBlocks::KEPT_SIZE - 1, false},
};

TEST(KeptMemory, aKeptBlockIsGivenOnlyToABlockOfItsSize)
{
    auto runtime = xmlshim::detail::XercesRuntime::acquire();
    KeptBlocks& memory = KeptBlocks::instance();
    for (const BlockCase& c : BLOCK_CASES) {
        SCOPED_TRACE(c.name);
        const XcsXmlKeptMemory kept;
        void* freed = memory.allocate(c.freed);
        std::memset(freed, 0x5a, c.freed);
        const auto freedAt = reinterpret_cast<std::uintptr_t>(freed);
        memory.deallocate(freed);
        const std::size_t keptAfterFree = KeptBlocks::keptBytes();
        EXPECT_EQ(keptAfterFree, c.freed >= KeptBlocks::KEPT_SIZE ? c.freed : 0);
        void* asked = memory.allocate(c.asked);
        // A block the heap got back may come again from the heap: what is still kept tells.
        EXPECT_EQ(KeptBlocks::keptBytes(), c.sameBlock ? 0 : keptAfterFree);
        if (c.sameBlock) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(asked), freedAt);
        }
        std::memset(asked, 0xa5, c.asked);
        memory.deallocate(asked);
    }
    EXPECT_EQ(KeptBlocks::keptBytes(), 0u);
}

TEST(KeptMemory, aSecondBuildTakesTheBlocksOfTheFirstAndTheyGoWithTheRun)
{
    {
        const XcsXmlKeptMemory kept;
        built(RECORDS).reset();
        const std::size_t afterFirst = KeptBlocks::keptBytes();
        EXPECT_GT(afterFirst, 64u * 1024);
        Holder second = built(RECORDS);
        EXPECT_LT(KeptBlocks::keptBytes(), afterFirst / 8) << "the second build asked the heap again";
        EXPECT_EQ(second->getXmlData("last"), "value " + std::to_string(RECORDS - 1));
    }
    EXPECT_EQ(KeptBlocks::keptBytes(), 0u);
}

TEST(KeptMemory, withoutARunNothingIsKept)
{
    built(RECORDS).reset();
    EXPECT_EQ(KeptBlocks::keptBytes(), 0u);
}

TEST(KeptMemory, anInnerRunLeavesTheKeepingToTheOuterOne)
{
    const XcsXmlKeptMemory outer;
    built(RECORDS).reset();
    const std::size_t before = KeptBlocks::keptBytes();
    ASSERT_GT(before, 0u);
    { const XcsXmlKeptMemory inner; }
    EXPECT_EQ(KeptBlocks::keptBytes(), before);
}

// A document built in a run may outlive it (a record built into a tree), and one built before
// it may go during it: each block is freed once, and a living document keeps its own.
TEST(KeptMemory, documentsThatOutliveTheRunOrPrecedeItStayWhole)
{
    Holder before = built(RECORDS);
    Holder during;
    {
        const XcsXmlKeptMemory kept;
        built(RECORDS).reset();
        during = built(RECORDS);
        before.reset();
        EXPECT_GT(KeptBlocks::keptBytes(), 0u);
        built(RECORDS).reset();
    }
    Holder after = built(RECORDS);
    EXPECT_EQ(during->getXmlData("last"), "value " + std::to_string(RECORDS - 1));
    EXPECT_EQ(after->getXmlData("last"), "value " + std::to_string(RECORDS - 1));
}

// The keeping is the calling thread's: a document that goes on another thread is freed there.
TEST(KeptMemory, anotherThreadKeepsNothingOfItsOwn)
{
    const XcsXmlKeptMemory kept;
    Holder document = built(RECORDS);
    std::size_t keptThere = 1;
    std::thread other([&] {
        document.reset();
        keptThere = KeptBlocks::keptBytes();
    });
    other.join();
    EXPECT_EQ(keptThere, 0u);
    EXPECT_EQ(KeptBlocks::keptBytes(), 0u);
}

} // namespace

// The element table of a large document grows on the kept blocks too: a second table of the
// document takes back what the first gave, a table made without a run keeps nothing, and one
// that outlives its run gives its blocks back to the heap.
TEST(KeptMemory, aSecondTableOfADocumentTakesTheBlocksOfTheFirst)
{
    Holder document = built(RECORDS);
    const XcsXmlNode top = document->getDocument().getDocumentElement();
    std::size_t size = 0;
    {
        const XcsXmlElementTable table(top);
        size = table.size();
    }
    EXPECT_EQ(KeptBlocks::keptBytes(), 0u);
    std::unique_ptr<XcsXmlElementTable> outliving;
    {
        const XcsXmlKeptMemory kept;
        std::unique_ptr<XcsXmlElementTable> first = std::make_unique<XcsXmlElementTable>(top);
        const std::size_t beforeFirstGoes = KeptBlocks::keptBytes();
        first.reset();
        const std::size_t afterFirst = KeptBlocks::keptBytes();
        EXPECT_GT(afterFirst, beforeFirstGoes + size * sizeof(void*));
        const XcsXmlElementTable second(top);
        EXPECT_EQ(KeptBlocks::keptBytes(), beforeFirstGoes) << "the second table asked the heap again";
        ASSERT_EQ(second.size(), size);
        EXPECT_EQ(second.node(size - 1).getValue(), "last");
        outliving = std::make_unique<XcsXmlElementTable>(top);
    }
    EXPECT_EQ(KeptBlocks::keptBytes(), 0u);
    EXPECT_EQ(outliving->size(), size);
    outliving.reset();
    EXPECT_EQ(KeptBlocks::keptBytes(), 0u);
}
