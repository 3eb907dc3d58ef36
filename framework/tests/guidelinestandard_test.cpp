// Which applied standards a guideline version keeps when a file is read.
#include <gtest/gtest.h>

#include <string>

#include "framework/kernel/guidelinestandard.h"

namespace {

TEST(GuidelineStandard, aVersionKeepsItsOwnEditionAndLaterRevisionsOfTheSameKindOnly)
{
    struct Case {
        const char* value;
        const char* edition;
        bool kept;
    };
    const Case cases[] = {
        {"土木200805-01", "土木200805-01", true},
        {"土木200812-01", "土木200805-01", true},   // a revision of the same version
        {"土木201603-01", "土木201009-01", true},
        {"土木200312-01", "土木200805-01", false},  // an older edition
        {"電気200812-01", "土木200805-01", false},  // another kind of works
        {"土木2008-01", "土木200805-01", false},
        {"土木200812-1", "土木200805-01", false},
        {"土木200812-01x", "土木200805-01", false},
        {"200812-01", "200805-01", false},
        {"", "土木200805-01", false},
        {"x", "土木200805-01", false},
        {"土木200812-01", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(veltro::acceptsGuidelineStandard(c.value, c.edition), c.kept) << c.value << " " << c.edition;
}

}  // namespace
