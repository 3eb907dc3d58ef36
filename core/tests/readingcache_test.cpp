// Values kept by the reading of a master file they were built from.

#include "core/masters/readingcache.h"

#include <gtest/gtest.h>

#include <string>

#include "core/masters/revisioncache.h"

using namespace brisco;

TEST(ReadingCaches, AValueIsFoundUnderItsReadingAndKeyOnly)
{
    ReadingCache<std::string, int> kept;
    kept.keep(0, "DEF", 1);
    kept.keep(5, "DEF", 5);
    kept.keep(5, "NONE", 50);
    kept.keep(6, "DEF", 6);
    kept.keep(6, "DEF", 60);
    struct Case {
        unsigned long long reading;
        const char* key;
        int value; // 0: none
    };
    const Case cases[] = {
        {0, "DEF", 0}, // a file read for one master alone is never kept
        {5, "DEF", 5},  {5, "NONE", 50}, {6, "DEF", 60}, {6, "NONE", 0}, {7, "DEF", 0}, {5, "def", 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::to_string(each.reading) + " " + each.key);
        const int* found = kept.find(each.reading, each.key);
        if (each.value == 0) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(*found, each.value);
        }
    }
}

// A build asks for every guideline of the master set with its tag, more than a
// revision cache keeps revisions; when the cache is full, the oldest readings go.
TEST(ReadingCaches, EveryGuidelineOfAMasterSetStaysAndTheOldestReadingsGoFirst)
{
    ReadingCache<int, int> kept;
    constexpr int GUIDELINES = 40;
    for (int round = 0; round < 3; ++round)
        for (int guideline = 1; guideline <= GUIDELINES; ++guideline)
            kept.keep(static_cast<unsigned long long>(guideline), round, guideline * 10 + round);
    for (int guideline = 1; guideline <= GUIDELINES; ++guideline)
        for (int round = 0; round < 3; ++round) {
            const int* found = kept.find(static_cast<unsigned long long>(guideline), round);
            ASSERT_NE(found, nullptr) << guideline << " " << round;
            EXPECT_EQ(*found, guideline * 10 + round);
        }
    // Files read again and again since: the newest readings stay, the first ones go.
    for (int reading = 1; reading <= 1000; ++reading)
        kept.keep(static_cast<unsigned long long>(1000 + reading), 0, reading);
    EXPECT_EQ(kept.find(1, 0), nullptr);
    EXPECT_EQ(kept.find(GUIDELINES, 2), nullptr);
    for (int reading = 1000 - GUIDELINES; reading <= 1000; ++reading)
        EXPECT_NE(kept.find(static_cast<unsigned long long>(1000 + reading), 0), nullptr) << reading;
}

// Emptying the caches built on a thread's masters leaves what stands on the files.
TEST(ReadingCaches, ValuesOutliveTheRevisionCachesOfTheThread)
{
    ReadingCache<std::string, std::string> kept;
    RevisionCache<std::string, std::string> byRevision;
    kept.keep(9, "DEF", "name");
    byRevision.keep(9, "DEF", "name");
    RevisionCaches::clearThread();
    EXPECT_EQ(byRevision.find(9, "DEF"), nullptr);
    ASSERT_NE(kept.find(9, "DEF"), nullptr);
    EXPECT_EQ(*kept.find(9, "DEF"), "name");
}
