// Original files of a report file (REPORT/ORG): registered and related to the report in one
// step, they come back related after a delivery medium is read back and after the project
// file is reopened; a loose original comes back from the project file with its own path.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/tests/testids.h"
#include "apptestenvironment.h"
#include "mediareadfixture.h"
#include "programfixture.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/windowmanager.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/win/scriptedmessagebox.h"

namespace {

namespace fs = std::filesystem;
using brisco::IPelna;
using brisco::TreeNode;
using namespace apptest;

using apptest::ORG_FOLDER;
constexpr unsigned ORIGINAL = 2005;

// Both tests follow one path: makeReportWithOriginal builds the project, originals() takes a text
// shot of the relations, the project is written out and closed, and a second shot after reading
// must equal the first. Texts are compared because the objects of the closed project are gone and
// those read back are new ones.
class ReportOriginalsTest : public MediaReadProgramTest {
protected:
    void SetUp() override
    {
        makeHome("/tmp/pelnaorg-XXXXXX", {"out"});
        startProgram();
    }

    fs::path source(const char* name)
    {
        const fs::path file = home / "source" / name;
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // on disk before a command reads it.
        std::ofstream(file) << name << "\n";
        return file;
    }

    // The same bag serves both registrations, and the target gives the difference: a folder for
    // 24682, the report file itself for 32774, which also relates the new original to it.
    bool registerInto(unsigned command, IPelna* target, const fs::path& path)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, command, 1});
        bag->setParameter("Path", new std::string(path.string()), nullptr);
        bag->setTarget(new unsigned(target->getID()));
        const bool done = veltro::processCommandWithParameter(command, bag);
        apptest::settle();
        return done;
    }

    // Returns a copy, in relation order; an empty result is what marks an original as loose in
    // originals().
    static std::vector<IPelna*> relatedOf(IPelna* object)
    {
        auto& relate = dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE));
        return {relate.getRelateList().begin(), relate.getRelateList().end()};
    }

    static std::string pathOf(IPelna* object)
    {
        return dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
    }

    // The originals once each, in tree order of their main nodes.
    std::vector<IPelna*> originalFiles()
    {
        std::vector<IPelna*> files;
        for (IPelna* original : all(ORIGINAL)) {
            // An original related to a report stands in the tree twice, below its folder and below
            // the report, so all() may give it more than once. The first find keeps it and later
            // ones are skipped.
            if (std::find(files.begin(), files.end(), original) == files.end())
                files.push_back(original);
        }
        return files;
    }

    // The report files, each with its related originals' delivery names, and the loose ones.
    std::vector<std::string> originals()
    {
        // With one report and its original the shot has 2 entries, the report's name and the
        // original's name indented by two spaces. A loose original adds a third, "loose " and its
        // name, so losing a relation changes the text and not just the count.
        std::vector<std::string> shot;
        for (IPelna* report : all(REPORT_FILE)) {
            shot.push_back(recordOf(report).getData("報告書ファイル名"));
            for (IPelna* original : relatedOf(report))
                shot.push_back("  " + recordOf(original).getData("報告書オリジナルファイル名"));
        }
        for (IPelna* original : originalFiles()) {
            if (relatedOf(original).empty())
                shot.push_back("loose " + recordOf(original).getData("報告書オリジナルファイル名"));
        }
        return shot;
    }

    // A report file with an original related to it through the direct relate.
    void makeReportWithOriginal()
    {
        ASSERT_TRUE(newProject());
        ASSERT_TRUE(registerInto(24682, first(REPORT_FOLDER), source("report.pdf")));
        IPelna* report = first(REPORT_FILE);
        ASSERT_NE(report, nullptr);
        ASSERT_TRUE(registerInto(32774, report, source("drawing.dwg")));
        IPelna* original = first(ORIGINAL);
        ASSERT_NE(original, nullptr);
        // The relation is checked from both ends, then the tree: the main node must be below the
        // ORG folder although the command's target was the report.
        EXPECT_EQ(relatedOf(report), std::vector<IPelna*>{original});
        EXPECT_EQ(relatedOf(original), std::vector<IPelna*>{report});
        EXPECT_EQ(original->getTreeMainRef()->getParentNode()->getReference(), first(ORG_FOLDER));
        // Counts the report's child nodes that refer to the original; 1 rules out both a missing
        // and a doubled second node.
        int shown = 0;
        for (TreeNode* child = report->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling())
            shown += child->getReference() == original;
        EXPECT_EQ(shown, 1) << "the original shows a second time below its report";
    }
};

TEST_F(ReportOriginalsTest, anOriginalRelatedToItsReportIsReadBackFromTheMediumStillRelated)
{
    makeReportWithOriginal();
    const std::vector<std::string> before = originals();
    // Guards the comparison below: two empty shots would be equal too.
    ASSERT_EQ(before.size(), 2u);

    const fs::path index = writeImageAndClose();
    ASSERT_TRUE(fs::exists(index));
    // The project must be closed before reading, so that what is found afterwards can come from
    // the medium alone.
    ASSERT_EQ(first(REPORT_FILE), nullptr);

    const std::vector<pelna::MessageBoxRequest> shown = readThroughMenu(index);

    EXPECT_EQ(originals(), before);
    // The text says that reading the delivery medium could not be finished normally. Other boxes
    // are allowed; just this one fails the test.
    for (const auto& box : shown)
        EXPECT_NE(box.text, "納品媒体読込を正常に終了することができませんでした。");
}

TEST_F(ReportOriginalsTest, aProjectFileWithRelatedAndLooseOriginalsReopensWithBothInPlace)
{
    makeReportWithOriginal();
    const fs::path loose = source("loose.jww");
    // Registered into the folder by 24682 and not through a report, so it stays unrelated and
    // brings the shot to 3 entries.
    ASSERT_TRUE(registerInto(24682, first(ORG_FOLDER), loose));
    const std::vector<std::string> before = originals();
    ASSERT_EQ(before.size(), 3u);

    const fs::path saved = home / "x.qds";
    auto* bag = new veltro::CommandParameter({PRODUCT, 24580, 0});
    bag->setParameter("Path", new std::string(saved.string()), nullptr);
    ASSERT_TRUE(veltro::processCommandWithParameter(24580, bag));
    {
        // Closing may ask a question, which is answered with No. The block ends the script here,
        // so the answer cannot be used up by a box shown while reopening.
        pelna::ScriptedMessageBox answers({IDNO});
        menuCommand(24581);
    }
    // With no original left, the objects found after reopening were built from the saved file.
    ASSERT_EQ(first(ORIGINAL), nullptr);

    auto* open = new veltro::CommandParameter({PRODUCT, 24578, 0});
    open->setParameter("Path", new std::string(saved.string()), nullptr);
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(veltro::processCommandWithParameter(24578, open));
    apptest::settle();

    EXPECT_EQ(originals(), before);
    std::vector<std::string> paths;
    for (IPelna* original : originalFiles())
        paths.push_back(pathOf(original));
    // The paths must be the source files themselves, the related original first and the loose one
    // second, as their main nodes stand in the folder.
    EXPECT_EQ(paths, (std::vector<std::string>{(home / "source" / "drawing.dwg").string(), loose.string()}));
}

}  // namespace
