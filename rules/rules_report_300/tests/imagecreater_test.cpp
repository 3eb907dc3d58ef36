// The REPORT 3.00 part of the image: nothing without a report file, the folder of the original
// files only with one, and a new medium repeating REPORT.XML, its DTD and style sheet.

#include <list>
#include <string>
#include <utility>
#include <vector>

#include "core/rules/imageinfo.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_report_100/tests/reportfixture.h"
#include "rules/rules_report_300/rule.h"

using namespace brisco;
using namespace reporttest;

namespace {

using Entries = std::vector<std::pair<unsigned, IMAGETYPE>>;

class Report300Image : public ReportFixture {
protected:
    Report300Image()
    {
        indexTag = "DEF_2008_5";
        reportTag = "DEF_2008_5";
    }
    IPelna* report(const std::string& file, std::size_t bytes)
    {
        IPelna* object = addReportFile(sourceFile(file, bytes));
        recordOf(object).setData("報告書名", "報告書");
        recordOf(object).setData("報告書ファイル作成ソフトウェア名", "Writer");
        return object;
    }
    // The entries of REPORT with these options, a medium of `mediaSize` bytes and `rest` free.
    Entries placed(std::list<unsigned> options, std::int64_t mediaSize, std::int64_t rest)
    {
        rules_report_300::ImageCreater creater(rules_report_300::Rule::getInstance());
        ImageList list;
        IMAGE_INFO image = imageInfo(std::move(options));
        pelna::ScriptedMessageBox boxes;
        EXPECT_TRUE(creater.setImageData(list, mediaSize, rest, &image));
        return entries(list);
    }
};

TEST_F(Report300Image, withoutAReportFileNothingOfTheGuidelineIsPlaced)
{
    addOriginal(sourceFile("loose.doc"), nullptr);
    EXPECT_EQ(placed({1, 2}, 1 << 20, 1 << 20), Entries{});
}

TEST_F(Report300Image, theFolderOfTheOriginalFilesComesOnlyWithAnOriginalFile)
{
    IPelna* a = report("a.pdf", 64);
    EXPECT_EQ(placed({}, 1 << 20, 1 << 20), (Entries{{2000, 2}, {2001, 2}, {2003, 2}}));
    addOriginal(sourceFile("a.doc"), a);
    EXPECT_EQ(placed({}, 1 << 20, 1 << 20), (Entries{{2000, 2}, {2001, 2}, {2003, 2}, {2004, 2}, {2005, 2}}));
}

// Each medium of a 3.00 image carries REPORT.XML, and the DTD and style sheet as chosen.
TEST_F(Report300Image, aNewMediumRepeatsReportXmlWithWhatTheOptionsAsk)
{
    report("a.pdf", 40000);
    report("b.pdf", 40000);
    struct Case {
        std::list<unsigned> options;
        Entries expected;
    };
    const Case cases[] = {
        {{}, {{2000, 2}, {2001, 2}, {2003, 2}, {0, 0}, {2000, 2}, {2001, 2}, {2003, 2}}},
        {{1, 2},
         {{2000, 2}, {2001, 2}, {2002, 2}, {0, 1}, {2003, 2}, {0, 0}, {2000, 2}, {2001, 2}, {2002, 2}, {0, 1}, {2003, 2}}},
    };
    for (const Case& c : cases) {
        // Room for the block (a DTD and a style sheet of some 1.5 KB each) and one report file;
        // the second starts a medium.
        EXPECT_EQ(placed(c.options, 1 << 20, 50000), c.expected) << c.options.size();
    }
}

TEST_F(Report300Image, anOriginalThatDoesNotFitStartsAMediumWithReportXmlAndBothFolders)
{
    IPelna* a = report("a.pdf", 100);
    addOriginal(sourceFile("a.doc", 300), a);
    EXPECT_EQ(placed({}, 1000, 350),
              (Entries{{2000, 2}, {2001, 2}, {2003, 2}, {2004, 2}, {0, 0}, {2000, 2}, {2001, 2}, {2004, 2}, {2005, 2}}));
}

}  // namespace
