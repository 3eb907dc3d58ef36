// Fetching a manager by its key and class: the cast kept per thread answers only while the
// registry is as it was when the cast was made.

#include "core/runtime/managerfetch.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/runtime/coremain.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnamanager.h"

namespace {

using namespace brisco;

// A product of its own, so that no manager of the other tests is touched.
constexpr unsigned FETCH_PRODUCT = 4242;
constexpr unsigned FETCH_ID = 7;
constexpr MANAGER_TYPE FETCH_KEY{FETCH_PRODUCT, FETCH_ID};

class FetchFirst : public PelnaManager {
public:
    explicit FetchFirst(MANAGER_TYPE type) : PelnaManager(type) {}
};

class FetchSecond : public PelnaManager {
public:
    explicit FetchSecond(MANAGER_TYPE type) : PelnaManager(type) {}
};

class FetchDerived : public FetchFirst {
public:
    using FetchFirst::FetchFirst;
};

class ManagerFetch : public ::testing::Test {
protected:
    void TearDown() override { CoreMain::appendManager(FETCH_KEY, nullptr); }
};

TEST_F(ManagerFetch, TheCastFollowsEveryChangeOfTheKey)
{
    auto* first = new FetchFirst(FETCH_KEY);
    CoreMain::appendManager(FETCH_KEY, first);
    EXPECT_EQ(fetchManager<FetchFirst>(FETCH_PRODUCT, FETCH_ID), first);
    EXPECT_EQ(fetchManager<FetchFirst>(FETCH_PRODUCT, FETCH_ID), first);
    EXPECT_EQ(castManager<FetchSecond>(FETCH_KEY), nullptr);
    EXPECT_THROW(fetchManager<FetchSecond>(FETCH_PRODUCT, FETCH_ID), PelnaCoreException);
    // Another key is not answered from the kept cast.
    EXPECT_EQ(castManager<FetchFirst>({FETCH_PRODUCT, FETCH_ID + 1}), nullptr);
    EXPECT_EQ(castManager<FetchFirst>({FETCH_PRODUCT + 1, FETCH_ID}), nullptr);
    EXPECT_EQ(castManager<FetchFirst>(FETCH_KEY), first);

    // Replaced by a manager of another class, which the allocator may well place where the
    // first one was.
    CoreMain::appendManager(FETCH_KEY, nullptr);
    auto* second = new FetchSecond(FETCH_KEY);
    CoreMain::appendManager(FETCH_KEY, second);
    EXPECT_THROW(fetchManager<FetchFirst>(FETCH_PRODUCT, FETCH_ID), PelnaCoreException);
    EXPECT_EQ(castManager<FetchFirst>(FETCH_KEY), nullptr);
    EXPECT_EQ(fetchManager<FetchSecond>(FETCH_PRODUCT, FETCH_ID), second);

    // A manager of a derived class answers for its base.
    auto* derived = new FetchDerived(FETCH_KEY);
    CoreMain::appendManager(FETCH_KEY, derived);
    EXPECT_EQ(fetchManager<FetchFirst>(FETCH_PRODUCT, FETCH_ID), derived);
    EXPECT_EQ(castManager<FetchSecond>(FETCH_KEY), nullptr);

    // Removed: nothing answers.
    CoreMain::appendManager(FETCH_KEY, nullptr);
    EXPECT_THROW(fetchManager<FetchFirst>(FETCH_PRODUCT, FETCH_ID), PelnaCoreException);
    EXPECT_EQ(castManager<FetchDerived>(FETCH_KEY), nullptr);
}

TEST_F(ManagerFetch, EveryChangeOfTheRegistryEndsTheKeptCasts)
{
    const unsigned long long before = CoreMain::getRegistryRevision();
    auto* first = new FetchFirst(FETCH_KEY);
    CoreMain::appendManager(FETCH_KEY, first);
    EXPECT_NE(CoreMain::getRegistryRevision(), before);
    const unsigned long long added = CoreMain::getRegistryRevision();
    // Asking changes nothing.
    EXPECT_EQ(fetchManager<FetchFirst>(FETCH_PRODUCT, FETCH_ID), first);
    EXPECT_EQ(CoreMain::getManager(FETCH_KEY), first);
    EXPECT_EQ(CoreMain::getRegistryRevision(), added);
    // The same manager put again still counts as a change.
    CoreMain::appendManager(FETCH_KEY, first);
    EXPECT_NE(CoreMain::getRegistryRevision(), added);
    EXPECT_EQ(fetchManager<FetchFirst>(FETCH_PRODUCT, FETCH_ID), first);
}

TEST_F(ManagerFetch, EachThreadKeepsItsOwnCast)
{
    auto* first = new FetchFirst(FETCH_KEY);
    CoreMain::appendManager(FETCH_KEY, first);
    EXPECT_EQ(fetchManager<FetchFirst>(FETCH_PRODUCT, FETCH_ID), first);

    FetchFirst* seen = nullptr;
    bool refused = false;
    std::thread other([&] {
        seen = castManager<FetchFirst>(FETCH_KEY);
        // Replaced from this thread, after the main thread kept its cast.
        CoreMain::appendManager(FETCH_KEY, new FetchSecond(FETCH_KEY));
        refused = castManager<FetchFirst>(FETCH_KEY) == nullptr;
    });
    other.join();
    EXPECT_EQ(seen, first);
    EXPECT_TRUE(refused);
    // The main thread's kept cast is of the manager that has gone.
    EXPECT_THROW(fetchManager<FetchFirst>(FETCH_PRODUCT, FETCH_ID), PelnaCoreException);
    EXPECT_NE(castManager<FetchSecond>(FETCH_KEY), nullptr);
}

}  // namespace
