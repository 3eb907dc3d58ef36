// The project file: written, opened into an emptied project, refused for
// another version, and saved through a temporary file.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/rules/assistfileoperator.h"
#include "core/rules/illegalassistfileversion.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "deliveryfixture.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace deliverytest;

namespace {

const char* const RECORD_ELEMENTS[] = {"報告書名", "報告書副題", "報告書ファイル名", "報告書ファイル日本語名",
                                       "受注者説明文", "予備", "ソフトウェア名", "バージョン情報"};

class ProjectFile : public DeliveryFixture {
protected:
    void SetUp() override
    {
        DeliveryFixture::SetUp();
        selectGuidelines(REPORT_200);
        buildProject({10, 20, 30});
        auto& relate = dynamic_cast<PelnaRelate&>(files[0]->getRole(ROLE_RELATE));
        relate.addRelate(files[2]);
        auto& data = dynamic_cast<PelnaXmlData&>(files[1]->getRole(ROLE_XMLDATA));
        data.setData("予備", std::list<std::string>{"一", "二"});
        data.setData("受注者説明文", "説明 <&> \"引用\"");
        project = (root / "project.qds").string();
    }

    // One line per node, depth first: type, roles, name, path, record values, relations.
    std::string describeTree()
    {
        HierarchyManager* hierarchy = CoreMain::getHierarchyManager(PRODUCT);
        std::ostringstream out;
        std::vector<IPelna*> seen;
        NodeIterator it = hierarchy->getNodeIterator(hierarchy->getRoot());
        for (TreeNode* node = it.getNext(); !it.isDone(); node = it.getNext())
            seen.push_back(node->getReference());
        for (IPelna* object : seen) {
            int depth = 0;
            for (TreeNode* up = object->getTreeMainRef()->getParentNode(); up; up = up->getParentNode())
                ++depth;
            out << std::string(depth * 2, ' ') << object->getType().pelnaID << " roles=" << object->getType().roleType
                << " name=" << object->getName();
            if (object->hasRole(ROLE_REALFILE))
                out << " path=" << dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getPath();
            if (object->hasRole(ROLE_XMLDATA)) {
                auto& data = dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA));
                for (const char* element : RECORD_ELEMENTS) {
                    std::list<std::string> values;
                    data.getData(element, values);
                    // Empty trailing occurrences carry no data.
                    while (!values.empty() && values.back().empty())
                        values.pop_back();
                    for (const std::string& value : values)
                        out << ' ' << element << '=' << value;
                }
            }
            if (object->hasRole(ROLE_RELATE)) {
                for (IPelna* other : dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE)).getRelateList()) {
                    const auto at = std::find(seen.begin(), seen.end(), other);
                    out << " relate=" << (at - seen.begin());
                }
            }
            out << '\n';
        }
        return out.str();
    }

    void emptyProject()
    {
        CoreMain::getHierarchyManager(PRODUCT)->removeAll();
        CoreMain::getObjectManager(PRODUCT)->removeAll();
        IPelna* rootObject = CoreMain::getObjectManager(PRODUCT)->create({PRODUCT, 0, 640}, 0);
        CoreMain::getHierarchyManager(PRODUCT)->appendChild(rootObject, nullptr);
    }

    std::string assistFilePath()
    {
        CommonMasterOperator entries(
            CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_ASSISTFILE}), false);
        EXPECT_TRUE(entries.initData());
        std::vector<MasterData> found;
        entries.getData(found, "ASSISTFILEPATH", "");
        return found.empty() ? std::string() : found.front().getParam(CommonMasterOperator::PRT_DATA).toString();
    }

    std::string project;
};

TEST_F(ProjectFile, ReadsBackTheSameTreeDataRelationsAndSelection)
{
    const std::string before = describeTree();
    ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(project));
    EXPECT_EQ(assistFilePath(), project);

    const std::string text = readFile(project);
    EXPECT_NE(text.find("<pelnadata"), std::string::npos);
    EXPECT_NE(text.find("version=\"4.0\""), std::string::npos);
    EXPECT_NE(text.find("productID=\"1009\""), std::string::npos);

    // Another selection and an empty project before opening.
    selectGuidelines("NONE");
    emptyProject();

    AssistFileOperator reader(PRODUCT);
    ASSERT_TRUE(reader.initRead(project));
    ASSERT_TRUE(reader.readAssistFile());
    EXPECT_EQ(describeTree(), before);
    EXPECT_NE(CoreMain::getSpecLibraryHandle(PRODUCT, REPORT_FOLDER), nullptr);

    SpecDefMasterOperator specDef(CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_SPECDEF}), false);
    ASSERT_TRUE(specDef.initData());
    EXPECT_EQ(specDef.getSpecDataByPelnaID(REPORT_FOLDER).getParam(SpecDefMasterOperator::MFM_SPEC).toString(),
              REPORT_200);
    EXPECT_EQ(specDef.getSpecDataByPelnaID(INDEX_FOLDER).getParam(SpecDefMasterOperator::MFM_SPEC).toString(),
              "DEF_2004_6");
    EXPECT_EQ(readLines(logFile).back(), "afterAction");
}

TEST_F(ProjectFile, OpenedAndSavedAgainHoldsTheSameBytes)
{
    ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(project));
    const std::string written = readFile(project);
    for (int round = 0; round < 2; ++round) {
        emptyProject();
        AssistFileOperator reader(PRODUCT);
        ASSERT_TRUE(reader.initRead(project));
        ASSERT_TRUE(reader.readAssistFile());
        const std::string again = (root / ("again" + std::to_string(round) + ".qds")).string();
        ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(again));
        EXPECT_EQ(readFile(again), written) << "round " << round;
    }
}

TEST_F(ProjectFile, ItemsWithoutModuleAreWrittenWithoutSection)
{
    ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(project));
    const std::string text = readFile(project);
    // Index folder: no rule module, so an empty item; the report folder has its section.
    EXPECT_NE(text.find("pelnaid=\"1001\" specdef=\"DEF_2004_6\"/>"), std::string::npos) << text;
    EXPECT_NE(text.find("<reportdata"), std::string::npos);
    EXPECT_NE(text.find("<template"), std::string::npos);
}

struct VersionCase {
    const char* name;
    const char* content;
};

class ProjectFileVersion : public DeliveryFixture, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(ProjectFileVersion, IsRefused)
{
    const fs::path file = root / "old.qds";
    writeFile(file, GetParam().content);
    AssistFileOperator reader(PRODUCT);
    EXPECT_THROW(reader.initRead(file.string()), IllegalAssistFileVersion);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProjectFileVersion,
    ::testing::Values(
        VersionCase{"v3", R"(<?xml version="1.0"?><pelnadata version="3.0" productID="1009"><pelnaitem pelnaid="2000" specdef="NONE"/></pelnadata>)"},
        VersionCase{"none", R"(<?xml version="1.0"?><pelnadata productID="1009"><pelnaitem pelnaid="2000" specdef="NONE"/></pelnadata>)"},
        VersionCase{"noitem", R"(<?xml version="1.0"?><pelnadata version="4.0" productID="1009"><template/></pelnadata>)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectFile, BrokenFileIsRefusedWithItsPositionAndChangesNothing)
{
    const fs::path file = root / "broken.qds";
    writeFile(file, "<?xml version=\"1.0\"?>\n<pelnadata version=\"4.0\">\n<pelnaitem>\n</pelnadata>\n");
    const std::string before = describeTree();
    AssistFileOperator reader(PRODUCT);
    try {
        reader.initRead(file.string());
        FAIL() << "no exception";
    } catch (const IllegalAssistFileVersion&) {
        FAIL() << "taken for another version";
    } catch (const PelnaCoreException& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("ファイルのオープンに失敗しました｡"), std::string::npos) << text;
        EXPECT_NE(text.find("行: 4行目"), std::string::npos) << text;
    }
    EXPECT_EQ(describeTree(), before);
    EXPECT_NE(CoreMain::getSpecLibraryHandle(PRODUCT, REPORT_FOLDER), nullptr);
}

TEST_F(ProjectFile, AFailedSaveLeavesThePreviousFileWhole)
{
    ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(project));
    const std::string saved = readFile(project);
    // The temporary file cannot be made: the folder is read-only to the writer.
    const fs::path blocked = fs::path(project + ".saving");
    fs::create_directory(blocked);
    writeFile(blocked / "keep", "x");
    files[0]->getName();
    dynamic_cast<PelnaXmlData&>(files[0]->getRole(ROLE_XMLDATA)).setData("報告書名", "changed");
    EXPECT_FALSE(AssistFileOperator(PRODUCT).createAssistFile(project));
    EXPECT_EQ(readFile(project), saved);
}

// Saving replaces the contents of the file the user chose, not its properties: its mode stays, a
// link keeps pointing at a file that now holds the project, and what an interrupted save left
// beside it goes.
TEST_F(ProjectFile, ASaveKeepsTheModeAndTheLinkOfTheFileAndRemovesWhatAKilledSaveLeft)
{
    auto& data = dynamic_cast<PelnaXmlData&>(files[0]->getRole(ROLE_XMLDATA));
    const auto saved = [](const std::string& path) { return readFile(path).find("changed") != std::string::npos; };

    ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(project));
    ::chmod(project.c_str(), 0600);
    data.setData("報告書名", "changed");
    ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(project));
    EXPECT_TRUE(saved(project));
    EXPECT_EQ(fs::status(project).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    const fs::path real = root / "kept" / "real.qds";
    fs::create_directories(real.parent_path());
    writeFile(real, "old");
    const fs::path link = root / "link.qds";
    fs::create_symlink(real, link);
    ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(link.string()));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), real);
    EXPECT_TRUE(saved(real.string()));

    // The temporary files of a save whose process was killed, and of one still running.
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const std::string killed = project + ".saving.tmp" + std::to_string(gone) + "_0";
    const std::string running = project + ".saving.tmp" + std::to_string(::getppid()) + "_0";
    writeFile(killed, "<pelna");
    writeFile(running, "<pelna");
    ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(project));
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_FALSE(fs::exists(project + ".saving"));
}

// What a killed save left beside the project goes with the next open of the project, as with its
// next save; a folder of that name is no save's and stays.
TEST_F(ProjectFile, TheNextOpenOrSaveRemovesWhatAKilledSaveLeft)
{
    ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(project));
    const std::string left = project + ".saving";
    for (const bool opening : {true, false}) {
        SCOPED_TRACE(opening ? "opened" : "saved");
        writeFile(left, "<pelnadata");
        if (opening) {
            AssistFileOperator reader(PRODUCT);
            ASSERT_TRUE(reader.initRead(project));
            ASSERT_TRUE(reader.readAssistFile());
        } else {
            ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(project));
        }
        EXPECT_FALSE(fs::exists(left));
    }
    fs::create_directory(left);
    AssistFileOperator reader(PRODUCT);
    ASSERT_TRUE(reader.initRead(project));
    EXPECT_TRUE(fs::is_directory(left));
}

// A save of a private project killed at any moment: the project stays whole and private, and no
// file beside it is readable by others while it saves or after the kill.
TEST_F(ProjectFile, ASaveKilledAtAnyMomentLeavesThePrivateProjectWholeAndNothingReadableByOthers)
{
    const mode_t umaskBefore = ::umask(022);
    ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(project));
    ::chmod(project.c_str(), 0600);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(project));
    const auto oneSave = std::chrono::steady_clock::now() - start;
    const std::string whole = readFile(project);
    const std::string name = fs::path(project).filename().string();
    std::vector<std::string> exposed;
    const auto look = [&] {
        std::error_code failed;
        for (fs::directory_iterator it(root, failed); !failed && it != fs::directory_iterator(); it.increment(failed)) {
            if (it->path().filename().string().compare(0, name.size(), name) != 0)
                continue;
            struct stat status {};
            if (::lstat(it->path().c_str(), &status) == 0 && (status.st_mode & 0077) != 0)
                exposed.push_back(it->path().filename().string() + " " + std::to_string(status.st_mode & 0777));
        }
    };
    std::srand(75);
    for (int kill = 0; kill < 40; ++kill) {
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            for (;;)
                AssistFileOperator(PRODUCT).createAssistFile(project);
        }
        // Anywhere in the first three saves of the child.
        const auto until = std::chrono::steady_clock::now() + oneSave * (std::rand() % 3000) / 1000;
        do
            look();
        while (std::chrono::steady_clock::now() < until);
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
        look();
        ASSERT_EQ(readFile(project), whole) << "kill " << kill;
        ASSERT_EQ(fs::status(project).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
            << "kill " << kill;
    }
    EXPECT_TRUE(exposed.empty()) << exposed.front();
    // What the killed saves left goes with the next save, which keeps the project private.
    ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(project));
    EXPECT_EQ(fs::status(project).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    ::umask(umaskBefore);
}

TEST_F(ProjectFile, AnObjectOfAnUnknownSchemaTypeDoesNotStopTheSave)
{
    auto& data = dynamic_cast<PelnaXmlData&>(files[1]->getRole(ROLE_XMLDATA));
    ASSERT_TRUE(data.setSchemaType(9999));
    ASSERT_EQ(data.getSchemaMaster(), nullptr);
    ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(project));
    EXPECT_EQ(assistFilePath(), project);
    EXPECT_NE(readFile(project).find("<pelnadata"), std::string::npos);
}

TEST_F(ProjectFile, TemporaryEntriesOfTheProjectFileMasterGoWithTheNextOperator)
{
    AssistFileOperator::initAssistFileVoz();
    {
        CommonMasterOperator entries(
            CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_ASSISTFILE}), true);
        ASSERT_TRUE(entries.initData());
        for (const char* key : {"AFMST_TEMP_A", "KEEP", "X_AFMST_TEMP_Y", "AFMST_TEMP_B"}) {
            MasterData record = entries.appendData();
            record.setParam(CommonMasterOperator::PRT_TARGET, MasterItem(key));
        }
    }
    AssistFileOperator op(PRODUCT);
    CommonMasterOperator entries(CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_ASSISTFILE}),
                                 false);
    ASSERT_TRUE(entries.initData());
    ASSERT_EQ(entries.getCount(), 1u);
    EXPECT_EQ(entries.indexOf(1).getParam(CommonMasterOperator::PRT_TARGET).toString(), "KEEP");
}

}  // namespace
