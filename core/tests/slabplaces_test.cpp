// Places made side by side in slabs: never two live places overlapping, in order, and the slabs
// given out again from their start only when every place is back.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "core/runtime/slabplaces.h"

namespace {

using namespace brisco;

constexpr std::size_t LARGEST = 512;

struct Taken {
    void* place;
    std::size_t size;
};

// Fills a place with its own mark, so that an overlapping place shows as a changed byte.
void mark(const Taken& taken, unsigned char value)
{
    std::memset(taken.place, value, taken.size);
}

bool markKept(const Taken& taken, unsigned char value)
{
    const auto* bytes = static_cast<const unsigned char*>(taken.place);
    return std::all_of(bytes, bytes + taken.size, [value](unsigned char b) { return b == value; });
}

bool overlap(const Taken& a, const Taken& b)
{
    const auto x = reinterpret_cast<std::uintptr_t>(a.place);
    const auto y = reinterpret_cast<std::uintptr_t>(b.place);
    return x < y + b.size && y < x + a.size;
}

// The sizes of the parts of objects as they are made: a core, its role list, a role or two, and
// one too large for the slabs.
const std::vector<std::size_t> SIZES = {144, 64, 160, 1, 16, 17, 200, LARGEST, LARGEST + 1, 48};

TEST(SlabPlaces, LivePlacesOfEverySizeNeverOverlapAndKeepTheirAlignment)
{
    SlabPlaces places(LARGEST, SlabPlaces::Checked::FromSlabs);
    std::vector<Taken> taken;
    // More than a slab holds, with places given back among them and taken again.
    for (unsigned round = 0; round < 600; ++round) {
        for (std::size_t size : SIZES) {
            taken.push_back({places.take(size), size});
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(taken.back().place) % SlabPlaces::GRAIN, 0u) << size;
        }
        if (round % 4 == 3) {
            for (std::size_t i = taken.size() - SIZES.size(); i < taken.size(); i += 2) {
                places.give(taken[i].place, taken[i].size);
                taken[i].place = nullptr;
            }
        }
    }
    std::erase_if(taken, [](const Taken& t) { return t.place == nullptr; });
    for (std::size_t i = 0; i < taken.size(); ++i)
        mark(taken[i], static_cast<unsigned char>(i % 251));
    for (std::size_t i = 0; i < taken.size(); ++i)
        EXPECT_TRUE(markKept(taken[i], static_cast<unsigned char>(i % 251))) << i << " size " << taken[i].size;
    std::vector<Taken> byPlace = taken;
    std::sort(byPlace.begin(), byPlace.end(), [](const Taken& a, const Taken& b) { return a.place < b.place; });
    for (std::size_t i = 1; i < byPlace.size(); ++i)
        EXPECT_FALSE(overlap(byPlace[i - 1], byPlace[i])) << i;
    for (const Taken& t : taken)
        places.give(t.place, t.size);
}

TEST(SlabPlaces, PartsMadeOneAfterAnotherLieOneAfterAnother)
{
    SlabPlaces places(LARGEST, SlabPlaces::Checked::FromSlabs);
    std::vector<Taken> taken;
    for (unsigned object = 0; object < 100; ++object)
        for (std::size_t size : {144u, 64u, 160u})
            taken.push_back({places.take(size), size});
    // A hundred objects' parts fit in one slab: each follows the one before it.
    static_assert(100 * (144 + 64 + 160) < SlabPlaces::SLAB_BYTES);
    std::size_t following = 0;
    for (std::size_t i = 1; i < taken.size(); ++i) {
        const auto before = reinterpret_cast<std::uintptr_t>(taken[i - 1].place);
        following += reinterpret_cast<std::uintptr_t>(taken[i].place) == before + taken[i - 1].size;
    }
    EXPECT_EQ(following, taken.size() - 1);
    for (const Taken& t : taken)
        places.give(t.place, t.size);
}

// Which places are still out when the others come back, and what the next places must be.
struct Return {
    const char* name;
    bool keepOneOut;
    bool keepLargeOut;
    bool sameAsFirst;  // the next round takes the places of the first, in the same order
};

TEST(SlabPlaces, SlabsStartAgainOnlyWhenEveryPlaceIsBack)
{
    const Return cases[] = {
        {"every place back", false, false, true},
        {"a heap place still out", false, true, true},
        {"one slab place still out", true, false, false},
    };
    for (const Return& c : cases) {
        SCOPED_TRACE(c.name);
        SlabPlaces places(LARGEST, SlabPlaces::Checked::FromSlabs);
        std::vector<Taken> first;
        for (unsigned i = 0; i < 3000; ++i)
            first.push_back({places.take(SIZES[i % 3]), SIZES[i % 3]});
        Taken large{places.take(LARGEST * 4), LARGEST * 4};
        mark(large, 0x5a);
        Taken kept{nullptr, 0};
        // Given back in the order they were made, as a project's objects are at its close.
        for (std::size_t i = 0; i < first.size(); ++i) {
            if (c.keepOneOut && i == 1234)
                kept = first[i];
            else
                places.give(first[i].place, first[i].size);
        }
        if (kept.place)
            mark(kept, 0xa5);
        if (!c.keepLargeOut) {
            places.give(large.place, large.size);
            large.place = nullptr;
        }
        std::vector<Taken> second;
        for (unsigned i = 0; i < 3000; ++i)
            second.push_back({places.take(SIZES[i % 3]), SIZES[i % 3]});
        bool same = true;
        for (std::size_t i = 0; i < second.size(); ++i)
            same = same && second[i].place == first[i].place;
        EXPECT_EQ(same, c.sameAsFirst);
        for (std::size_t i = 0; i < second.size(); ++i)
            mark(second[i], 0x11);
        if (kept.place) {
            EXPECT_TRUE(markKept(kept, 0xa5));
            places.give(kept.place, kept.size);
        }
        if (large.place) {
            EXPECT_TRUE(markKept(large, 0x5a));
            places.give(large.place, large.size);
        }
        for (const Taken& t : second)
            places.give(t.place, t.size);
    }
}

// Objects and trees are built on worker threads too: every place given out at one time is a
// place of its own, whichever thread asks for it and however places are given back and taken again.
TEST(SlabPlaces, PlacesTakenOnThreadsAtOnceAreEachTheirOwn)
{
    constexpr std::size_t THREADS = 4;
    constexpr std::size_t EACH = 3000;
    SlabPlaces places(LARGEST, SlabPlaces::Checked::FromSlabs);
    std::vector<std::vector<Taken>> taken(THREADS);
    std::vector<std::thread> workers;
    for (std::size_t t = 0; t < THREADS; ++t) {
        workers.emplace_back([t, &taken, &places] {
            for (std::size_t i = 0; i < EACH; ++i) {
                const std::size_t size = SIZES[(t + i) % SIZES.size()];
                taken[t].push_back({places.take(size), size});
                mark(taken[t].back(), static_cast<unsigned char>(t + 1));
                // Every third place goes back at once and is taken again by a later round.
                if (i % 3 == 2) {
                    places.give(taken[t].back().place, taken[t].back().size);
                    taken[t].pop_back();
                }
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    std::vector<Taken> all;
    for (std::size_t t = 0; t < THREADS; ++t) {
        for (const Taken& place : taken[t]) {
            EXPECT_TRUE(markKept(place, static_cast<unsigned char>(t + 1))) << t;
            all.push_back(place);
        }
    }
    std::sort(all.begin(), all.end(), [](const Taken& a, const Taken& b) { return a.place < b.place; });
    for (std::size_t i = 1; i < all.size(); ++i)
        EXPECT_FALSE(overlap(all[i - 1], all[i])) << i;
    for (const Taken& place : all)
        places.give(place.place, place.size);
}

// What a run changes is only when given places go back: the next places given out after it are
// those they would have been without it.
struct RunCase {
    const char* name;
    bool inRun;
    bool keepOneOut;  // one place stays out, so the slabs do not start again
    bool sameAsFirst;
};

TEST(SlabPlacesRun, PlacesGivenInARunComeBackAsIfGivenOneAtATime)
{
    const RunCase cases[] = {
        {"without a run", false, false, true},
        {"in a run", true, false, true},
        {"without a run, one place out", false, true, false},
        {"in a run, one place out", true, true, false},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        SlabPlaces places(LARGEST, SlabPlaces::Checked::FromSlabs);
        std::vector<Taken> first;
        for (unsigned i = 0; i < 3000; ++i)
            first.push_back({places.take(SIZES[i % 3]), SIZES[i % 3]});
        Taken kept{nullptr, 0};
        {
            std::optional<SlabPlaces::Run> run;
            if (c.inRun)
                run.emplace();
            for (std::size_t i = 0; i < first.size(); ++i) {
                if (c.keepOneOut && i == 1234)
                    kept = first[i];
                else
                    places.give(first[i].place, first[i].size);
            }
        }
        // Every place back: the slabs again from their start; else the last given first.
        std::vector<Taken> second;
        for (unsigned i = 0; i < 3000; ++i)
            second.push_back({places.take(SIZES[i % 3]), SIZES[i % 3]});
        bool same = true;
        for (std::size_t i = 0; i < second.size(); ++i)
            same = same && second[i].place == first[i].place;
        EXPECT_EQ(same, c.sameAsFirst);
        if (c.keepOneOut) {
            std::vector<void*> expected;
            for (std::size_t i = first.size(); i-- > 0;)
                if (first[i].size == SIZES[0])
                    expected.push_back(first[i].place);
            std::vector<void*> got;
            for (const Taken& t : second)
                if (t.size == SIZES[0])
                    got.push_back(t.place);
            EXPECT_EQ(got, expected);
            places.give(kept.place, kept.size);
        }
        for (const Taken& t : second)
            places.give(t.place, t.size);
    }
}

// Within its run the thread takes the places it gave, the last first. Until the outermost run on
// the thread ends they are no other thread's, whose takes and gives meanwhile are places of their
// own; then another thread's next take is the last one given.
TEST(SlabPlacesRun, WaitingPlacesAreTheRunsThreadsUntilTheRunEnds)
{
    SlabPlaces places(LARGEST, SlabPlaces::Checked::FromSlabs);
    std::vector<Taken> given;
    for (unsigned i = 0; i < 200; ++i)
        given.push_back({places.take(SIZES[i % 3]), SIZES[i % 3]});
    Taken anchor{places.take(16), 16};  // keeps the slabs from starting again
    std::vector<Taken> others;
    {
        SlabPlaces::Run run;
        {
            SlabPlaces::Run inner;
            for (const Taken& t : given)
                places.give(t.place, t.size);
        }
        void* again = places.take(given.back().size);
        EXPECT_EQ(again, given.back().place);
        places.give(again, given.back().size);

        std::thread other([&] {
            for (unsigned i = 0; i < 300; ++i) {
                others.push_back({places.take(SIZES[i % 3]), SIZES[i % 3]});
                mark(others.back(), 0x77);
                if (i % 4 == 3) {
                    places.give(others.back().place, others.back().size);
                    others.pop_back();
                }
            }
        });
        other.join();
        for (const Taken& o : others) {
            EXPECT_TRUE(markKept(o, 0x77));
            for (const Taken& t : given)
                EXPECT_FALSE(overlap(o, t));
        }
    }
    void* after = nullptr;
    std::thread([&] { after = places.take(given.back().size); }).join();
    EXPECT_EQ(after, given.back().place);
    places.give(after, given.back().size);
    for (const Taken& o : others)
        places.give(o.place, o.size);
    places.give(anchor.place, anchor.size);
}

// A family made and gone inside a run is left out when the run gives back.
TEST(SlabPlacesRun, AFamilyGoneBeforeTheRunEndsIsLeftOut)
{
    SlabPlaces lasting(LARGEST, SlabPlaces::Checked::FromSlabs);
    Taken kept{lasting.take(64), 64};
    Taken anchor{lasting.take(64), 64};
    {
        SlabPlaces::Run run;
        {
            SlabPlaces brief(LARGEST, SlabPlaces::Checked::FromSlabs);
            brief.give(brief.take(48), 48);
        }
        lasting.give(kept.place, kept.size);
    }
    void* next = nullptr;
    std::thread([&] { next = lasting.take(64); }).join();
    EXPECT_EQ(next, kept.place);
    lasting.give(next, 64);
    lasting.give(anchor.place, anchor.size);
}

}  // namespace
