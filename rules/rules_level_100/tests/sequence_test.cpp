// The levelling folder's management data in tree order, each object once: the list of a folder
// with many files grows with their number, not with its square.

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <list>
#include <memory>

#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "levelfixture.h"

using namespace brisco;
using leveltest::PRODUCT;

namespace {

class LevelSequence : public leveltest::LevelFixture {
protected:
    LevelSequence() : LevelFixture(leveltest::LEVEL_110) {}

    std::unique_ptr<IPelnaSequenceOperator> sequence()
    {
        auto getRules = reinterpret_cast<IRule* (*)()>(CoreMain::getSpecLibraryRules(PRODUCT, 6019));
        return std::unique_ptr<IPelnaSequenceOperator>(getRules ? getRules()->createPelnaSequenceOperator() : nullptr);
    }

    // This thread's processor time in seconds: on a machine running more tests than it has cores,
    // the wall time of a listing also holds the time others ran while it waited.
    static double threadSeconds()
    {
        timespec now{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    }

    // The shortest of five listings, in processor seconds; the listed count into `listed`.
    double listingTime(unsigned& listed)
    {
        std::unique_ptr<IPelnaSequenceOperator> order = sequence();
        double best = 1e9;
        for (int run = 0; run < 5; ++run) {
            std::list<IPelna*> objects;
            const double start = threadSeconds();
            listed = order->getSequenceList(objects);
            best = std::min(best, threadSeconds() - start);
        }
        return best;
    }
};

TEST_F(LevelSequence, aFolderOfFourTimesTheFilesListsInAboutFourTimesTheTime)
{
    ASSERT_NE(addSubdivision(), nullptr);
    IPelna* entry = addEntry(folder(6024), "観測手簿");
    ASSERT_NE(entry, nullptr);
    const auto grow = [&](unsigned files) {
        for (unsigned i = 0; i < files; ++i)
            make(6026, ROLE_REALFILE, entry);
    };
    constexpr unsigned FEW = 2500;
    grow(FEW);
    unsigned listed = 0;
    const double few = listingTime(listed);
    // The management file, the entry and its files.
    EXPECT_EQ(listed, FEW + 2);
    grow(3 * FEW);
    const double many = listingTime(listed);
    EXPECT_EQ(listed, 4 * FEW + 2);
    // A walk of the list for each node makes it about sixteen times; a linear walk four.
    EXPECT_LT(many, 11 * few + 0.005) << few << " s for " << FEW << " files, " << many << " s for four times as many";
}

}  // namespace
