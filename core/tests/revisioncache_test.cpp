// Emptying the revision caches of one thread.

#include "core/masters/revisioncache.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

using namespace brisco;

TEST(RevisionCaches, ClearThreadEmptiesEveryCacheOfTheThreadOnly)
{
    RevisionCache<int, std::string> names;
    RevisionCache<std::string, int> counts;
    names.keep(7, 1, "one");
    counts.keep(8, "two", 2);

    bool otherKept = false;
    std::thread other([&otherKept] {
        RevisionCache<int, int> own;
        own.keep(9, 1, 1);
        std::thread([] { RevisionCaches::clearThread(); }).join();
        otherKept = own.find(9, 1) != nullptr;
    });
    other.join();
    EXPECT_TRUE(otherKept);
    ASSERT_NE(names.find(7, 1), nullptr);

    RevisionCaches::clearThread();
    EXPECT_EQ(names.find(7, 1), nullptr);
    EXPECT_FALSE(counts.knows(8));
    // A cleared cache keeps values again.
    names.keep(7, 1, "again");
    ASSERT_NE(names.find(7, 1), nullptr);
    EXPECT_EQ(*names.find(7, 1), "again");
}

TEST(RevisionCaches, ACacheGoneBeforeTheClearIsNotTouched)
{
    {
        RevisionCache<int, int> shortLived;
        shortLived.keep(3, 1, 1);
    }
    RevisionCache<int, int> kept;
    kept.keep(4, 1, 1);
    RevisionCaches::clearThread();
    EXPECT_EQ(kept.find(4, 1), nullptr);
}
