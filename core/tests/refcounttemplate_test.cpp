// The references of an object: the first node stays the main one, the others are kept apart and
// made only when an object is shown twice.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime/refcounttemplate.h"

namespace {

using namespace brisco;

// Only the addresses of nodes are kept; nothing is read through them.
char places[4];
TreeNode* const A = reinterpret_cast<TreeNode*>(&places[0]);
TreeNode* const B = reinterpret_cast<TreeNode*>(&places[1]);
TreeNode* const C = reinterpret_cast<TreeNode*>(&places[2]);

// One call and the state expected right after it: what the call answers, how many references are
// held and which node is the main one, null when none is left.
struct Step {
    bool add;  // addRef, else removeRef
    TreeNode* node;
    bool answer;
    unsigned count;
    TreeNode* main;
};

// Steps run in order on one object, so each expectation builds on the steps before it.
struct Road {
    const char* name;
    std::vector<Step> steps;
};

// The first node added to an empty object becomes the main one. In the last road A comes and goes,
// B is then added first and becomes main, C joins as second; once both have left, C can be main
// itself.
TEST(References, EachStepAnswersAndCountsAsTheMainReferenceRuleSays)
{
    const Road roads[] = {
        {"a node added twice counts once", {{true, A, true, 1, A}, {true, B, true, 2, A}, {true, A, false, 2, A}, {true, B, false, 2, A}}},
        {"secondary first, then the main one",
         {{true, A, true, 1, A}, {true, B, true, 2, A}, {false, B, true, 1, A}, {false, A, true, 0, nullptr}}},
        {"a node not held changes nothing",
         {{false, A, false, 0, nullptr}, {true, A, true, 1, A}, {false, B, false, 1, A}, {false, nullptr, false, 1, A}}},
        {"the main reference alone, again and again",
         {{true, A, true, 1, A}, {false, A, true, 0, nullptr}, {true, B, true, 1, B}, {true, C, true, 2, B}, {false, C, true, 1, B},
          {false, B, true, 0, nullptr}, {true, C, true, 1, C}}},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        RefCountTemplate refs;
        for (std::size_t i = 0; i < road.steps.size(); ++i) {
            const Step& step = road.steps[i];
            const bool answer = step.add ? refs.addRef(step.node) : refs.removeRef(step.node);
            EXPECT_EQ(answer, step.answer) << "step " << i;
            EXPECT_EQ(refs.getRefCount(), step.count) << "step " << i;
            EXPECT_EQ(refs.getTreeMainRef(), step.main) << "step " << i;
        }
    }
}

// The refused removal must leave everything in place: still three references with A as main. A can
// go only after C and B have gone, when it is the last.
TEST(References, TheMainReferenceCannotGoWhileOthersRemain)
{
    RefCountTemplate refs;
    refs.addRef(A);
    refs.addRef(B);
    refs.addRef(C);
    EXPECT_THROW(refs.removeRef(A), MainReferenceError);
    EXPECT_EQ(refs.getRefCount(), 3u);
    EXPECT_EQ(refs.getTreeMainRef(), A);
    EXPECT_TRUE(refs.removeRef(C));
    EXPECT_TRUE(refs.removeRef(B));
    EXPECT_TRUE(refs.removeRef(A));
    EXPECT_EQ(refs.getRefCount(), 0u);
}

TEST(References, ACopyHoldsTheSameReferencesAndChangesApart)
{
    RefCountTemplate original;
    original.addRef(A);
    original.addRef(B);
    RefCountTemplate copy(original);
    RefCountTemplate assigned;
    assigned.addRef(C);
    // Assignment replaces what was held: C is dropped, which is why adding it again below answers
    // true and brings the count to 3.
    assigned = original;
    for (RefCountTemplate* refs : {&copy, &assigned}) {
        EXPECT_EQ(refs->getRefCount(), 2u);
        EXPECT_EQ(refs->getTreeMainRef(), A);
    }
    EXPECT_TRUE(copy.removeRef(B));
    EXPECT_TRUE(assigned.addRef(C));
    EXPECT_EQ(original.getRefCount(), 2u);
    EXPECT_FALSE(original.removeRef(C));
    // The original still holds B, so A cannot go, although B has already been removed from the
    // copy.
    EXPECT_THROW(original.removeRef(A), MainReferenceError);
    EXPECT_EQ(copy.getRefCount(), 1u);
    EXPECT_EQ(assigned.getRefCount(), 3u);
}

}  // namespace
