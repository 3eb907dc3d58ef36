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

// The revision asked last is answered from where it is kept: asking others in between, keeping
// more, forgetting the oldest revisions and clearing all answer as the kept values say.
TEST(RevisionCaches, TheLastRevisionAskedAnswersAsTheKeptValues)
{
    RevisionCache<int, std::string> names;
    EXPECT_FALSE(names.knows(0));
    names.keep(0, 1, "never");
    EXPECT_EQ(names.find(0, 1), nullptr);

    names.keep(10, 1, "ten");
    ASSERT_NE(names.find(10, 1), nullptr);
    EXPECT_EQ(*names.find(10, 1), "ten");
    EXPECT_EQ(names.find(10, 2), nullptr);
    EXPECT_EQ(names.find(11, 1), nullptr);
    // A value kept after the revision was asked is found too.
    names.keep(10, 2, "ten two");
    ASSERT_NE(names.find(10, 2), nullptr);
    EXPECT_EQ(*names.find(10, 2), "ten two");
    names.keep(11, 1, "eleven");
    EXPECT_EQ(*names.find(11, 1), "eleven");
    EXPECT_EQ(*names.find(10, 1), "ten");
    names.keep(10, 1, "ten again");
    EXPECT_EQ(*names.find(10, 1), "ten again");

    // Sixteen revisions are kept; a seventeenth forgets them all, the one asked last too.
    for (unsigned long long revision = 12; revision < 26; ++revision)
        names.keep(revision, 1, "more");
    EXPECT_TRUE(names.knows(10));
    EXPECT_EQ(*names.find(10, 1), "ten again");
    names.keep(26, 1, "past the limit");
    EXPECT_FALSE(names.knows(10));
    EXPECT_EQ(names.find(10, 1), nullptr);
    EXPECT_EQ(*names.find(26, 1), "past the limit");

    RevisionCaches::clearThread();
    EXPECT_EQ(names.find(26, 1), nullptr);
    EXPECT_FALSE(names.knows(26));
    names.keep(26, 1, "kept again");
    EXPECT_EQ(*names.find(26, 1), "kept again");
}
