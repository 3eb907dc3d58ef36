// User folders of a project of INDEX 1.00 and REPORT 1.00: kept in the project file, delivered
// when chosen, read back from the image as a whole and by the part of one guideline.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/idatachecker.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/rules/irule.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnafolder.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnauserfolder.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "core/runtime/managerfetch.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/subject.h"
#include "framework/kernel/helpers.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_default_100/assistfilecreater.h"
#include "rules/rules_default_100/assistfilereader.h"
#include "rules/rules_default_100/defaulttypes.h"
#include "rules/rules_default_100/imagereader.h"
#include "rules/rules_default_100/rule.h"
#include "rules/rules_report_100/tests/reportfixture.h"

namespace {

namespace fs = std::filesystem;
using brisco::IPelna;
using namespace reporttest;
using namespace rules_default_100;

// Used in two ways: as the object type given to first and all, and as the guideline ID in the
// image settings.
constexpr unsigned REPORT_FOLDER = 2000;

// Gives the path inside the project tree, such as /MYDIR/INNER, while fileOf gives the path on
// disk. Both cast to references, so an object of the wrong kind throws and fails the test.
std::string pathOf(IPelna* folder)
{
    return dynamic_cast<brisco::PelnaFolder&>(folder->getRole(brisco::ROLE_FOLDER)).getPath();
}

std::string fileOf(IPelna* file)
{
    return dynamic_cast<brisco::PelnaRealFile&>(file->getRole(brisco::ROLE_REALFILE)).getPath();
}

// "path: file names" of every user folder in tree order.
std::vector<std::string> userFolders(const std::vector<IPelna*>& folders)
{
    std::vector<std::string> out;
    for (IPelna* folder : folders) {
        std::string line = pathOf(folder) + ":";
        for (brisco::TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child;
             child = child->getNextSibling()) {
            // Nested user folders are children too, but they get a line of their own. A folder
            // without files gives just its path and the colon, as in "/REPORT/EMPTY:".
            if (child->getReference()->getType().pelnaID == USER_FILE)
                line += " " + fs::path(fileOf(child->getReference())).filename().string();
        }
        out.push_back(line);
    }
    return out;
}

// Stands for the views: a registration is taken back when no view takes its change.
class AcceptingSubject : public veltro::Subject {
public:
    AcceptingSubject() : Subject(PRODUCT) {}
    bool update(veltro::CommandParameter*) override { return true; }
    veltro::SubjectFilter* createFilter() override { return nullptr; }
};

// The helpers make folders and files by running commands, not by touching the tree, so a test sees
// what registration really leaves there.
class UserFolderTest : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        // Added in SetUp so that it is in place before any test runs a command.
        brisco::fetchManager<veltro::ChangeManager>(PRODUCT, veltro::ChangeManager::MANAGER_ID)
            ->appendSubject(new AcceptingSubject);
    }

    // Finds the new folder by comparing the tree before and after the command, which reports only
    // success here. Gives null after recording a failure, so that the calling test can stop at its
    // own assertion.
    IPelna* makeUserFolder(IPelna* parent, const std::string& name)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, USER_FOLDER_COMMAND, 1});
        bag->setParameter("Rename", new std::string(name), nullptr);
        bag->setTarget(new unsigned(parent->getID()));
        std::vector<IPelna*> before = all(USER_FOLDER);
        EXPECT_TRUE(veltro::processCommandWithParameter(USER_FOLDER_COMMAND, bag));
        // The name alone would not do: a folder of the same name may already exist under another
        // parent.
        for (IPelna* folder : all(USER_FOLDER)) {
            if (folder->getName() == name && std::find(before.begin(), before.end(), folder) == before.end())
                return folder;
        }
        ADD_FAILURE() << "no user folder " << name;
        return nullptr;
    }

    void addFile(IPelna* folder, const fs::path& file)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, FILE_REGISTER_COMMAND, 1});
        bag->setParameter("Path", new std::string(file.string()), nullptr);
        bag->setTarget(new unsigned(folder->getID()));
        EXPECT_TRUE(veltro::processCommandWithParameter(FILE_REGISTER_COMMAND, bag)) << file;
    }

    // Writes an image and gives its DISK01 folder. The chosen values are the object IDs of single
    // user folders, not type IDs such as REPORT_FOLDER.
    fs::path imageWith(const std::list<unsigned>& chosen)
    {
        brisco::IMAGE_INFO image;
        image.outputFolder = (root / "out").string();
        // This is 681574400 bytes; the LL suffix makes the product at least 64 bits wide.
        image.mediaSize = 650LL * 1024 * 1024;
        image.charCode = 1;
        image.specIDs = {1001, REPORT_FOLDER};
        image.optionIDs = {1, 2};
        image.userFolderIDs = chosen;
        brisco::ImageResultList written;
        // Nothing calls this object: it works by being alive during the next call, so it has to be
        // declared before it.
        pelna::ScriptedMessageBox boxes;
        EXPECT_TRUE(brisco::ImageOperator(PRODUCT).createImage(&image, written));
        return root / "out" / "DISK01";
    }

    // The operators that this singleton creates belong to the test, which is why each goes into a
    // unique_ptr.
    Rule& rule() { return *Rule::getInstance(); }
};

TEST_F(UserFolderTest, theProjectFileSectionKeepsNestedUserFoldersWithTheirFilesAndReadsThemBackOnce)
{
    IPelna* mine = makeUserFolder(first(0), "MYDIR");
    ASSERT_NE(mine, nullptr);
    IPelna* inner = makeUserFolder(mine, "INNER");
    ASSERT_NE(inner, nullptr);
    addFile(mine, sourceFile("note.txt"));
    addFile(inner, sourceFile("deep.dat"));
    IPelna* empty = makeUserFolder(first(REPORT_FOLDER), "EMPTY");
    ASSERT_NE(empty, nullptr);
    // Makes INNER differ from the other two folders, so the written section must show
    // createfolder=0 for it and 1 for them.
    dynamic_cast<brisco::PelnaUserFolder&>(inner->getRole(brisco::ROLE_USERFOLDER)).setCreate(false);
    const std::vector<std::string> before = userFolders(all(USER_FOLDER));
    ASSERT_EQ(before, (std::vector<std::string>{"/REPORT/EMPTY:", "/MYDIR: note.txt", "/MYDIR/INNER: deep.dat"}));

    std::unique_ptr<brisco::IAssistFileCreater> creater(rule().createAssistFileCreater());
    ASSERT_NE(creater, nullptr);
    XcsXmlNode section = creater->action({}, 0);
    ASSERT_EQ(section.getValue(), "userfolders");
    std::vector<std::string> written;
    // Flattens each folder node into one line: a text value stands as it is, and an element value
    // becomes its name and a file name in brackets. Only the last part of a path is kept, so the
    // expected lines do not depend on where root lies.
    for (XcsXmlNode folder = section.getFirstChild(); !folder.isNull(); folder = folder.getNextSibling()) {
        std::string line;
        for (XcsXmlNode item = folder.getFirstChild(); !item.isNull(); item = item.getNextSibling()) {
            line += item.getValue() + "=";
            for (XcsXmlNode value = item.getFirstChild(); !value.isNull(); value = value.getNextSibling())
                line += value.getNodeType() == XcsXmlNode::TEXT_NODE
                            ? value.getValue()
                            : "[" + value.getValue() + ":" + fs::path(value.getFirstChild().getValue()).filename().string() + "]";
            line += ";";
        }
        written.push_back(line);
    }
    // The order is that of the tree, with /MYDIR before the folder inside it. The stored delivery
    // names are the upper-case forms of the source names, so note.txt gives NOTE.TXT.
    EXPECT_EQ(written, (std::vector<std::string>{
                           "folderpath=/REPORT/EMPTY;foldername=EMPTY;createfolder=1;userfile=;",
                           "folderpath=/MYDIR;foldername=MYDIR;createfolder=1;userfile=[filepath:note.txt]"
                           "[納品時ファイル名:NOTE.TXT];",
                           "folderpath=/MYDIR/INNER;foldername=INNER;createfolder=0;userfile=[filepath:deep.dat]"
                           "[納品時ファイル名:DEEP.DAT];",
                       }));

    // The rebuilt project has no user folders, so whatever is found after the read comes from the
    // section.
    removeProject();
    buildProject();
    ASSERT_TRUE(all(USER_FOLDER).empty());
    std::unique_ptr<brisco::IAssistFileReader> reader(rule().createAssistFileReader());
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(reader->action(section, true));
    EXPECT_EQ(userFolders(all(USER_FOLDER)), before);
    const std::vector<IPelna*> files = all(USER_FILE);
    ASSERT_EQ(files.size(), 2u);
    // userFolders compares file names only; this checks that the record still holds the full
    // source path.
    EXPECT_EQ(recordOf(files[0]).getData("filepath"), (root / "source" / "note.txt").string());

    // Taken into the same project again: found by path, nothing is made twice.
    std::unique_ptr<brisco::IAssistFileReader> again(rule().createAssistFileReader());
    EXPECT_TRUE(again->actionTaking(section, 0));
    EXPECT_EQ(userFolders(all(USER_FOLDER)), before);
}

TEST_F(UserFolderTest, aChosenUserFolderIsDeliveredAndReadBackAsAUserFolderWithItsFiles)
{
    IPelna* mine = makeUserFolder(first(0), "MYDIR");
    IPelna* skipped = makeUserFolder(first(0), "NOTME");
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(skipped, nullptr);
    addFile(mine, sourceFile("note.txt"));
    addFile(skipped, sourceFile("other.txt"));
    // Only MYDIR is chosen although both folders hold a file, so a missing NOTME can be put down
    // to the choice.
    const fs::path medium = imageWith({mine->getID()});
    EXPECT_TRUE(fs::exists(medium / "MYDIR" / "NOTE.TXT")) << "the chosen folder is delivered";
    EXPECT_FALSE(fs::exists(medium / "NOTME")) << "a folder not chosen is not";

    removeProject();
    buildProject();
    ASSERT_TRUE(readImage(medium));
    const std::vector<IPelna*> folders = all(USER_FOLDER);
    // The name is now in upper case, because the reader takes files as they are named on the
    // medium.
    EXPECT_EQ(userFolders(folders), (std::vector<std::string>{"/MYDIR: NOTE.TXT"}));
    ASSERT_EQ(all(REPORT_FOLDER).size(), 1u);
    EXPECT_TRUE(all(USER_FOLDER).size() == 1u) << "the guideline folders are not made user folders";
}

TEST_F(UserFolderTest, aPartReadMakesTheUserFoldersInsideThatGuidelineFolderOnly)
{
    IPelna* inside = makeUserFolder(first(REPORT_FOLDER), "EXTRA");
    IPelna* outside = makeUserFolder(first(0), "MYDIR");
    ASSERT_NE(inside, nullptr);
    ASSERT_NE(outside, nullptr);
    addFile(inside, sourceFile("extra.txt"));
    addFile(outside, sourceFile("note.txt"));
    ASSERT_TRUE(registerFile(writePdf("first.pdf")));
    // Both folders are delivered, so when MYDIR is absent after the part read, that is the
    // reader's doing and not the image's.
    const fs::path medium = imageWith({inside->getID(), outside->getID()});
    ASSERT_TRUE(fs::exists(medium / "REPORT" / "EXTRA" / "EXTRA.TXT"));

    removeProject();
    buildProject();
    brisco::READIMAGE_INFO info;
    // The user folder scan keeps only the directory of this path: REPORT on the medium becomes its
    // base, and the EXTRA directory in it maps to /REPORT/EXTRA.
    info.files = {{REPORT_FOLDER, (medium / "REPORT" / "REPORT.XML").string()}};
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(brisco::ImageOperator(PRODUCT).readPartImage(REPORT_FOLDER, &info, REPORT_100));
    EXPECT_EQ(userFolders(all(USER_FOLDER)), (std::vector<std::string>{"/REPORT/EXTRA: EXTRA.TXT"}));
}

// The reader's own scan, on a medium made by hand: guideline folders are not made user folders,
// the folders inside them are, and a folder of folders only becomes an empty user folder.
TEST_F(UserFolderTest, theWholeReadSkipsGuidelineFoldersAndDescendsIntoThem)
{
    const fs::path medium = root / "medium";
    // The lower-case report must still match the guideline folder REPORT, and MINE has to end up
    // below that folder.
    writeFile(medium / "report" / "MINE" / "a.txt", "a");
    writeFile(medium / "TOP" / "SUB" / "b.txt", "b");
    // No file lies anywhere below ONLYDIRS, yet both it and LEAF must become user folders.
    fs::create_directories(medium / "TOP" / "ONLYDIRS" / "LEAF");
    brisco::ReadFileMap files;
    std::unique_ptr<brisco::IImageReader> reader(rule().createImageReader());
    ASSERT_NE(reader, nullptr);
    // Paths are counted from the top of the project here: TOP goes under the top folder, and SUB,
    // found in medium/TOP, goes under /TOP.
    EXPECT_TRUE(reader->readAllUserFolder(0, medium.string(), files, 1));
    std::vector<std::string> made = userFolders(all(USER_FOLDER));
    // The scan follows the file system's order, which is not fixed. After sorting, the line of
    // LEAF comes before that of ONLYDIRS, because '/' sorts below ':'.
    std::sort(made.begin(), made.end());
    EXPECT_EQ(made, (std::vector<std::string>{"/REPORT/MINE: a.txt", "/TOP/ONLYDIRS/LEAF:", "/TOP/ONLYDIRS:",
                                              "/TOP/SUB: b.txt", "/TOP:"}));
    // A second one would mean that the medium's report directory had been added beside the
    // guideline folder.
    EXPECT_EQ(all(REPORT_FOLDER).size(), 1u);

    // Another part of the same medium scans the same folders: nothing is made twice.
    std::unique_ptr<brisco::IImageReader> second(rule().createImageReader());
    // This medium needs no REPORT.XML, since only the directory of the path is used. MINE is found
    // again under /REPORT by its name, and a.txt by its path.
    EXPECT_TRUE(second->readPartUserFolder(REPORT_FOLDER, (medium / "report" / "REPORT.XML").string()));
    EXPECT_TRUE(second->readAllUserFolder(0, medium.string(), files, 1));
    std::vector<std::string> again = userFolders(all(USER_FOLDER));
    std::sort(again.begin(), again.end());
    EXPECT_EQ(again, made);
}

// A link on the medium leads off it: neither a linked folder nor a linked file is taken.
TEST_F(UserFolderTest, theWholeReadTakesNoLinkOfTheMedium)
{
    const fs::path medium = root / "medium";
    const fs::path elsewhere = root / "elsewhere";
    writeFile(medium / "TOP" / "kept.txt", "k");
    writeFile(elsewhere / "OUTSIDE" / "secret.txt", "s");
    // Both links have existing targets, so a reader that followed them would find a folder and a
    // file to take. The expected list holds neither.
    fs::create_directory_symlink(elsewhere / "OUTSIDE", medium / "LINKED");
    fs::create_symlink(elsewhere / "OUTSIDE" / "secret.txt", medium / "TOP" / "linked.txt");
    brisco::ReadFileMap files;
    std::unique_ptr<brisco::IImageReader> reader(rule().createImageReader());
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(reader->readAllUserFolder(0, medium.string(), files, 1));
    EXPECT_EQ(userFolders(all(USER_FOLDER)), (std::vector<std::string>{"/TOP: kept.txt"}));
}

TEST_F(UserFolderTest, theRuleCreatesTheOperatorsOfUserFoldersOnly)
{
    std::unique_ptr<brisco::IImageReader> reader(rule().createImageReader());
    ASSERT_NE(reader, nullptr);
    // The answer is false whatever is passed, so a made-up path and a null info will do.
    EXPECT_FALSE(reader->readImageAssistFile("x", nullptr));
    EXPECT_EQ(reader->getSchemaType(), 0u);
    // These three kinds are not among the Operators in rule.h, and the rule answers null for them.
    EXPECT_EQ(rule().createRelater(nullptr), nullptr);
    EXPECT_EQ(rule().createComboSelectDataCreater(), nullptr);
    EXPECT_EQ(rule().createDataEditValidation(), nullptr);
    EXPECT_NE(std::unique_ptr<brisco::IDataChecker>(rule().createDataChecker()), nullptr);
}

}  // namespace

namespace {

// The data check visits the user folders at the top of the tree only, and below them finds the
// user files at any depth whose real files are gone.
TEST_F(UserFolderTest, theDataCheckReportsMissingFilesOfTopUserFoldersOnly)
{
    // A false result means that no missing file was found, here because the project has no user
    // files at all.
    std::unique_ptr<brisco::IDataChecker> none(rule().createDataChecker());
    EXPECT_FALSE(none->checkData()) << "no user files";
    EXPECT_TRUE(none->getCheckResults().empty());

    // Sets up three cases at once: a file that stays in a top folder, a missing one nested below
    // it, and a missing one in a user folder under REPORT.
    IPelna* top = makeUserFolder(first(0), "MYDIR");
    IPelna* inner = makeUserFolder(top, "INNER");
    IPelna* inReport = makeUserFolder(first(REPORT_FOLDER), "EXTRA");
    ASSERT_TRUE(top && inner && inReport);
    const fs::path kept = sourceFile("kept.txt");
    const fs::path gone = sourceFile("gone.txt");
    const fs::path goneInReport = sourceFile("report.txt");
    addFile(top, kept);
    addFile(inner, gone);
    addFile(inReport, goneInReport);
    // Deleted only after registration, so that the project still holds the paths while nothing is
    // left behind them on disk.
    fs::remove(gone);
    fs::remove(goneInReport);

    std::unique_ptr<brisco::IDataChecker> checker(rule().createDataChecker());
    EXPECT_TRUE(checker->checkData());
    ASSERT_FALSE(checker->getCheckResults().empty());
    ASSERT_NE(checker->getCurrentObject(), nullptr);
    // The hit lies in INNER, one level below the visited MYDIR, which shows that the search goes
    // deeper than the top folder's own files.
    EXPECT_EQ(fs::path(fileOf(checker->getCurrentObject())).filename(), "gone.txt");
    // The file in EXTRA is gone as well, but EXTRA hangs under REPORT and not at the top, so there
    // is no second hit.
    EXPECT_FALSE(checker->checkNextData()) << "the file inside REPORT is not the module's to check";
    // Asking again after the end must give false again and not start over.
    EXPECT_FALSE(checker->checkNextData());
}

}  // namespace
