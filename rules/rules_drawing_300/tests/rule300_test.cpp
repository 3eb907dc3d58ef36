// The DRAWING 3.00 rule: which operator each slot makes, over the shipped masters.

#include <memory>

#include "core/rules/ifileregister.h"
#include "core/rules/irelate.h"
#include "core/runtime/ipelna.h"
#include "rules/rules_drawing_100/tests/drawingfixture.h"
#include "rules/rules_drawing_300/rule.h"

using namespace brisco;
using namespace drawingtest;

namespace {

class Drawing300Rule : public DrawingFixture {
protected:
    void SetUp() override
    {
        // The tag is set before the base SetUp runs, so that the set-up already finds it.
        drawingTag = "DEF_2008_5";
        DrawingFixture::SetUp();
    }
};

TEST_F(Drawing300Rule, drawingsHaveNoRelationsAndThe100ReadChecker)
{
    rules_drawing_300::Rule* rule = rules_drawing_300::Rule::getInstance();
    // The unique_ptr takes ownership, so a relater returned against expectation is still deleted.
    EXPECT_EQ(std::unique_ptr<IRelate>(rule->createRelater(first(DRAWING_FILE))), nullptr);
    std::unique_ptr<IImageReadChecker> checker(rule->createImageReadChecker());
    // A null checker fails here too, since dynamic_cast of null gives null; a class derived from
    // the 100 checker would pass.
    EXPECT_NE(dynamic_cast<rules_drawing_100::ImageReadChecker*>(checker.get()), nullptr);
    std::unique_ptr<IFileRegister> registration(rule->createFileRegister());
    // Asserted rather than expected, because the next line dereferences the pointer.
    ASSERT_NE(registration, nullptr);
    EXPECT_EQ(registration->getIRule(), rule);
}

TEST_F(Drawing300Rule, theNewProjectHasTheFolderTheRecordAndTheDtdOf300)
{
    ASSERT_NE(first(DRAWING_FOLDER), nullptr);
    ASSERT_NE(first(DRAWING_XML), nullptr);
    EXPECT_EQ(first(3002)->getName(), "DRAW03.DTD");
}

}  // namespace
