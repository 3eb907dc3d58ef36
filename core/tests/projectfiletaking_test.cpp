// Importing a project file into the open project: guideline choices merged,
// sections read in full or merged, other guidelines and versions refused.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/rules/assistfileoperator.h"
#include "core/rules/illegalassistfileversion.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/treenode.h"
#include "deliveryfixture.h"
#include "platform/win/scriptedmessagebox.h"
#include "testreset/testshared.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace deliverytest;

namespace {

// Rule library that SetUp puts in the place of RULE_MODULE for the REPORT section; its log is what
// sections() reads back.
constexpr const char* TAKING_READ_MODULE = "fixture_read_rules.so";
constexpr unsigned USER_FOLDER = 999000;
constexpr unsigned USER_FOLDER_ROLES = 5280;

// SetUp saves a project made with REPORT_200 to a file, and each test then opens a smaller project
// and takes that file into it. Taking has two steps that the tests check apart: initTaking settles
// the guidelines and adds the automatic objects, takingAssistFile hands the sections to the rule
// library.
class ProjectFileTaking : public DeliveryFixture {
protected:
    void SetUp() override
    {
        DeliveryFixture::SetUp();
        selectGuidelines(REPORT_200);
        buildProject({10});
        project = root / "project.qds";
        // Saved while REPORT_200 is selected and before the rule library is exchanged, so the file
        // carries that guideline and the logging library takes no part in writing it.
        ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(project.string()));

        // Sections are taken by the logging fixture from here on.
        const fs::path rules = fs::path(PELNA_APPLICATION_FOLDER) / "RULES";
        pelnatest::placeFile(fs::path(PELNA_TEST_BINARY_DIR) / "modules" / TAKING_READ_MODULE, rules / TAKING_READ_MODULE);
        const fs::path structure = userMaster("schema/REPORT/STRUCT.XML");
        // The structure master must name the library before it is loaded, and the library file
        // must already lie in RULES.
        writeFile(structure, pelnatest::replacedOnce(readFile(structure), RULE_MODULE, TAKING_READ_MODULE));
        ASSERT_TRUE(CoreMain::loadRuleLibrary(PRODUCT, REPORT_FOLDER, TAKING_READ_MODULE));
    }

    // The open project with only the REPORT folder and the given guideline on it.
    void openProject(const std::string& reportSpec, bool withSubFolder = false)
    {
        selectGuidelines(reportSpec);
        HierarchyManager* hierarchy = CoreMain::getHierarchyManager(PRODUCT);
        // The project built by SetUp goes, so whatever a test later finds under the REPORT folder
        // was put there by openProject or by the taking.
        hierarchy->removeAll();
        files.clear();
        IPelna* top = CoreMain::getObjectManager(PRODUCT)->create({PRODUCT, 0, 640}, 0);
        hierarchy->appendChild(top, nullptr);
        IPelna* folder = create(REPORT_FOLDER, top->getTreeMainRef());
        if (withSubFolder) {
            IPelna* sub = CoreMain::getObjectManager(PRODUCT)->create({PRODUCT, USER_FOLDER, USER_FOLDER_ROLES}, 0);
            hierarchy->appendChild(sub, folder->getTreeMainRef());
        }
        // Drops what was logged up to here; sections() then shows the calls of the taking alone.
        fs::remove(logFile);
    }

    void setFileGuideline(const std::string& spec)
    {
        // The pattern accepts whatever guideline is written there now, so a test can call this
        // more than once on the same file. Only entries with pelnaid 2000 change; the other
        // folders keep theirs.
        writeFile(project, pelnatest::replaced(readFile(project),
                                              "pelnaid=\"2000\" specdef=\"[^\"]*\"",
                                              "pelnaid=\"2000\" specdef=\"" + spec + "\""));
    }

    // Builds a new operator on each call, so the answer follows the master as it stands after the
    // taking. The check is an EXPECT because ASSERT macros cannot be used in a function that
    // returns a value.
    std::string specInUse(unsigned id)
    {
        auto* masters = CoreMain::getCommonMasterManager(PRODUCT);
        SpecDefMasterOperator specs(masters->getMaster({PRODUCT, MT_SPECDEF}), false);
        EXPECT_TRUE(specs.initData());
        return specs.getSpecDataByPelnaID(id).getParam(SpecDefMasterOperator::MFM_SPEC).toString();
    }

    // Object types below the REPORT folder, in tree order.
    std::vector<unsigned> reportChildren()
    {
        // Direct children only. The list is empty both for a folder without children and when
        // there is no REPORT folder.
        std::vector<unsigned> types;
        if (TreeNode* folder = reportFolderNode()) {
            for (TreeNode* node = folder->getFirstChild(); node != nullptr; node = node->getNextSibling())
                types.push_back(node->getReference()->getType().pelnaID);
        }
        return types;
    }

    // Leaves out the lines about loading and unloading the library, so the expected lists name
    // only the calls made for a section. "load " is matched as a prefix because more text follows
    // it, "unload" as the whole line.
    std::vector<std::string> sections()
    {
        std::vector<std::string> lines;
        for (const std::string& line : readLines(logFile)) {
            if (line.rfind("load ", 0) != 0 && line != "unload")
                lines.push_back(line);
        }
        return lines;
    }

    fs::path project;
};

TEST_F(ProjectFileTaking, SameGuidelineIsMergedWithTheMode)
{
    openProject(REPORT_200);
    AssistFileOperator taking(PRODUCT);
    ASSERT_TRUE(taking.initTaking(project.string()));
    ASSERT_TRUE(taking.takingAssistFile(3));
    // The mode given to takingAssistFile reaches the library: 3 goes in and "actionTaking 3" is
    // logged.
    EXPECT_EQ(sections(), (std::vector<std::string>{"actionTaking 3 reportdata", "afterAction"}));
    EXPECT_TRUE(reportChildren().empty()) << "no new objects";
    EXPECT_EQ(specInUse(REPORT_FOLDER), REPORT_200);
}

TEST_F(ProjectFileTaking, NewGuidelineIsTakenOverWithItsAutomaticObjects)
{
    openProject("NONE");
    AssistFileOperator taking(PRODUCT);
    ASSERT_TRUE(taking.initTaking(project.string()));
    EXPECT_EQ(specInUse(REPORT_FOLDER), REPORT_200);
    EXPECT_EQ(specInUse(INDEX_FOLDER), "DEF_2004_6") << "a setting the file keeps stays";
    // Checked before takingAssistFile runs: initTaking alone has already created both objects.
    EXPECT_EQ(reportChildren(), (std::vector<unsigned>{2001, 2002})) << "management file, then DTD, as in the master";
    ASSERT_TRUE(taking.takingAssistFile(3));
    // The folder had no guideline before, so there is nothing to merge with: the section goes
    // through action with 1, although the caller passed mode 3.
    EXPECT_EQ(sections(), (std::vector<std::string>{"action 1 reportdata", "afterAction"}));
}

TEST_F(ProjectFileTaking, AutomaticObjectsComeBeforeTheFirstSubFolder)
{
    openProject("NONE", true);
    AssistFileOperator taking(PRODUCT);
    ASSERT_TRUE(taking.initTaking(project.string()));
    // The sub folder was there first, yet the new objects stand ahead of it; appending them at the
    // end would give 999000, 2001, 2002.
    EXPECT_EQ(reportChildren(), (std::vector<unsigned>{2001, 2002, USER_FOLDER}));
}

TEST_F(ProjectFileTaking, FolderFollowingAnotherTakesOnlyAGuidelineMatchingItsParents)
{
    const fs::path structure = userMaster("schema/REPORT/STRUCT.XML");
    // Gives the folder's NONE choice a dependency on parent 1001, which makes the choice offered
    // by the file subject to the guideline in use there.
    writeFile(structure, pelnatest::replaced(readFile(structure), "<NONE></NONE",
                                            "<NONE><dependency parent=\"1001\"/></NONE"));
    openProject("NONE");
    setFileGuideline("DEF_2003_3");
    {
        // The block ends the first operator before the file is rewritten. The open project stays
        // as it is, still with NONE, so the second taking starts from the same state and differs
        // only in the file's guideline.
        AssistFileOperator taking(PRODUCT);
        ASSERT_TRUE(taking.initTaking(project.string()));
        EXPECT_EQ(specInUse(REPORT_FOLDER), "NONE") << "the index guideline in use is DEF_2004_6";
        EXPECT_TRUE(reportChildren().empty());
    }
    setFileGuideline(REPORT_200);
    AssistFileOperator taking(PRODUCT);
    ASSERT_TRUE(taking.initTaking(project.string()));
    EXPECT_EQ(specInUse(REPORT_FOLDER), REPORT_200);
    EXPECT_EQ(reportChildren(), (std::vector<unsigned>{2001, 2002}));
}

TEST_F(ProjectFileTaking, OtherGuidelineIsRefusedWithAWarning)
{
    openProject(REPORT_200);
    setFileGuideline("DEF_2003_3");
    AssistFileOperator taking(PRODUCT);
    ASSERT_TRUE(taking.initTaking(project.string()));
    // Set up after initTaking, so the one box counted below comes from takingAssistFile. Both
    // calls answer true: a refused section is reported to the user, not through the return value.
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(taking.takingAssistFile(0));
    const auto shown = boxes.shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "異なるバージョンの要領・基準で作成されたデータを取り込むことはできません。");
    EXPECT_EQ(shown[0].caption, "報告書");
    EXPECT_TRUE(sections().empty()) << "nothing of that section is read";
    EXPECT_EQ(specInUse(REPORT_FOLDER), REPORT_200);
    EXPECT_TRUE(reportChildren().empty());
}

TEST_F(ProjectFileTaking, SectionWithoutGuidelineIsNeverRead)
{
    openProject(REPORT_200);
    setFileGuideline("NONE");
    AssistFileOperator taking(PRODUCT);
    ASSERT_TRUE(taking.initTaking(project.string()));
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(taking.takingAssistFile(0));
    EXPECT_TRUE(sections().empty());
    // NONE in the file is not treated as a different guideline, so no warning appears even though
    // the project uses REPORT_200.
    EXPECT_EQ(boxes.shown().size(), 0u) << "a file without the guideline conflicts with nothing it reads";
}

TEST_F(ProjectFileTaking, FileOfAnotherVersionLeavesTheProjectAsItWas)
{
    openProject("NONE");
    writeFile(project, pelnatest::replaced(readFile(project), "version=\"4\\.0\"", "version=\"3.0\""));
    AssistFileOperator taking(PRODUCT);
    // The version is refused before anything is merged: the file offers REPORT_200, but the folder
    // still has NONE and no objects afterwards.
    EXPECT_THROW(taking.initTaking(project.string()), IllegalAssistFileVersion);
    EXPECT_EQ(specInUse(REPORT_FOLDER), "NONE");
    EXPECT_TRUE(reportChildren().empty());

    // Cut off inside the first tag, so parsing itself fails. The same operator is used again after
    // the earlier exception.
    writeFile(project, "<pelnadata version=");
    EXPECT_THROW(taking.initTaking(project.string()), PelnaCoreException) << "broken XML";
    EXPECT_EQ(specInUse(REPORT_FOLDER), "NONE");
    EXPECT_TRUE(reportChildren().empty());
}

}  // namespace
