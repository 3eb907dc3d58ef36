// The full-width/half-width adjustment that the data-check dialog asks the
// data check controller for (32871) for a chosen guideline folder, over the
// report schema's input types.

#include <gtest/gtest.h>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/controllers/datacheckcontroller.h"
#include "framework/kernel/commandparameter.h"
#include "reportfixture.h"

using namespace brisco;
using namespace reporttest;

namespace {

constexpr unsigned REPORT_FOLDER = 2000;

class AdjustCharWidthTest : public ReportFixture {
protected:
    bool adjust(unsigned target)
    {
        veltro::CommandParameter bag({PRODUCT, 32871, 0});
        bag.setTarget(new unsigned(target));
        return controller.OnCommand(32871, &bag) != 0;
    }
    veltro::DataCheckController controller{PRODUCT};
};

TEST_F(AdjustCharWidthTest, theFolderAdjustsItsRecordsToTheWidthOfEachInputType)
{
    struct Case {
        const char* element;
        const char* before;
        const char* after;
    };
    // "報告書名" is full width with half-width letters and digits;
    // "報告書ファイル作成ソフトウェア名" has no input type and keeps what it holds.
    const Case cases[] = {
        {"報告書名", "ＡＢＣ報告書１", "ABC報告書1"},
        {"報告書名", "abc報告書", "abc報告書"},
        {"報告書ファイル作成ソフトウェア名", "Ｗｒｉｔｅｒ", "Ｗｒｉｔｅｒ"},
    };
    IPelna* report = addReportFile(writePdf("a.pdf"));
    ASSERT_NE(report, nullptr);
    for (const Case& c : cases) {
        recordOf(report).setData(c.element, c.before);
        EXPECT_TRUE(adjust(first(REPORT_FOLDER)->getID()));
        EXPECT_EQ(recordOf(report).getData(c.element), c.after) << c.element << " " << c.before;
    }
}

TEST_F(AdjustCharWidthTest, anUnknownObjectOrAFileWithoutItsOwnGuidelineChangesNothing)
{
    IPelna* report = addReportFile(writePdf("a.pdf"));
    ASSERT_NE(report, nullptr);
    recordOf(report).setData("報告書名", "ＡＢＣ");
    EXPECT_TRUE(adjust(999999));
    EXPECT_TRUE(adjust(report->getID()));
    EXPECT_EQ(recordOf(report).getData("報告書名"), "ＡＢＣ");
}

}  // namespace
