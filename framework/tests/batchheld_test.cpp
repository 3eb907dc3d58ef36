#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/kernel/commandprogress.h"

namespace {

using veltro::commandprogress::Batch;
using veltro::commandprogress::BatchHeld;

// Each step sets what the source holds now, then asks for a key: whether the source is read
// and what is answered follow the batch living at that step.
TEST(BatchHeld, aValueIsReadOnceForABatchAndAgainOutsideOrInTheNextBatch)
{
    enum Where { OUTSIDE, FIRST, INNER, SECOND };
    struct Step {
        Where where;
        int key;
        std::optional<int> source;
        bool read;
        std::optional<int> answer;
    };
    const std::vector<Step> steps = {
        {OUTSIDE, 1, 10, true, 10},
        {OUTSIDE, 1, 11, true, 11},  // outside a batch every ask reads
        {FIRST, 1, 12, true, 12},
        {FIRST, 1, 13, false, 12},  // held for the batch
        {FIRST, 2, 20, true, 20},   // another key is read for itself
        {INNER, 1, 14, false, 12},  // an inner batch is part of the outer one
        {INNER, 2, 21, false, 20},
        {FIRST, 3, std::nullopt, true, std::nullopt},
        {FIRST, 3, 30, true, 30},  // a read that gave nothing is not held
        {FIRST, 3, 31, false, 30},
        {OUTSIDE, 1, 15, true, 15},  // never held past its batch
        {SECOND, 1, 16, true, 16},
        {SECOND, 2, 22, true, 22},
        {SECOND, 1, 17, false, 16},
    };
    BatchHeld<int, int> held;
    std::unique_ptr<Batch> first;
    std::unique_ptr<Batch> inner;
    std::unique_ptr<Batch> second;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        if (step.where != INNER)
            inner.reset();
        if (step.where != FIRST && step.where != INNER)
            first.reset();
        if (step.where != SECOND)
            second.reset();
        if ((step.where == FIRST || step.where == INNER) && !first)
            first = std::make_unique<Batch>();
        if (step.where == INNER && !inner)
            inner = std::make_unique<Batch>();
        if (step.where == SECOND && !second)
            second = std::make_unique<Batch>();
        bool read = false;
        const std::optional<int> answer = held.get(step.key, [&] {
            read = true;
            return step.source;
        });
        EXPECT_EQ(read, step.read) << "step " << i;
        EXPECT_EQ(answer, step.answer) << "step " << i;
    }
}

}  // namespace
