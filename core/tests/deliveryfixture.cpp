/*
 * Builds the surroundings a delivery test runs in and the project it delivers. The SetUp methods
 * stack: a new temporary root, then the master set, rule module and started core, then a chosen
 * guideline and an image description. The environment variables and master files are put in place
 * before CoreMain::initialize. A test then calls buildProject, which creates the tree and fills
 * `files`; buildIndex adds to that tree, and setImageName and run work with its records.
 */
#include "deliveryfixture.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/masters/commonmastermanager.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/pelnatypemasterinitializer.h"
#include "core/rules/imageoperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "core/tests/usermasterset.h"
#include "platform/win/registry.h"
#include "testreset/testshared.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace deliverytest {

// A file that cannot be opened gives no lines, just as an empty one does.
std::vector<std::string> readLines(const fs::path& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void TemporaryHome::SetUp()
{
    // mkdtemp writes the chosen name over the X characters, so the pattern has to be a writable
    // array.
    char pattern[] = "/tmp/delivery-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root = pattern;
    dataHome = root / "data";
    tempFolder = root / "tmp";
    fs::create_directories(dataHome);
    fs::create_directories(root / "config");
    fs::create_directories(tempFolder);
    ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    ::setenv("TMPDIR", tempFolder.c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (root / "run").c_str(), 1);
}

void TemporaryHome::TearDown()
{
    // With an error_code, remove_all reports instead of throwing, so leftovers do not fail a test.
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

namespace {

void replaceInFile(const fs::path& path, const std::string& pattern, const std::string& replacement)
{
    writeFile(path, pelnatest::replacedOnce(readFile(path), pattern, replacement));
}

}  // namespace

fs::path DeliveryFixture::userMaster(const std::string& relative) const
{
    return dataHome / "PELNA" / std::to_string(PRODUCT) / relative;
}

void DeliveryFixture::SetUp()
{
    TemporaryHome::SetUp();
    // The master set is this process's, put back before each case: the masters the core read of
    // it stay read.
    const testsupport::SharedMasterSet masters = testsupport::sharedUserMasterSet(PRODUCT);
    // From here on dataHome names the shared set, not the folder below root; TearDown removes root
    // alone and leaves the set for the next test.
    dataHome = masters.dataHome;
    ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    const fs::path user = masters.userSet;
    writeFile(user / "PELNA.XML", testsupport::coreConfig(8));
    // The REPORT guidelines use the fixture module; the index guidelines name a module that is not there.
    replaceInFile(user / "schema/REPORT/STRUCT.XML", R"(lib="rules_report_\d+\.so")",
                  std::string("lib=\"") + RULE_MODULE + "\"");
    replaceInFile(user / "schema/INDEX/STRUCT.XML", R"(lib="[^"]*")", "lib=\"missing_rules.so\"");

    const fs::path rules = fs::path(PELNA_APPLICATION_FOLDER) / "RULES";
    pelnatest::placeFile(fs::path(PELNA_TEST_BINARY_DIR) / "modules" / RULE_MODULE, rules / RULE_MODULE);

    logFile = root / "rules.log";
    ::setenv("FIXTURE_RULES_LOG", logFile.c_str(), 1);
    ::unsetenv("FIXTURE_RULES_REFUSE");
    pelna::reloadRegistry();
    CoreMain::initialize(PRODUCT);
}

void DeliveryFixture::selectGuidelines(const std::string& reportSpec, const std::string& indexSpec)
{
    PelnaTypeMasterInitializer initializer(PRODUCT);
    ASSERT_TRUE(initializer.initData({{0, "NONE"}, {INDEX_FOLDER, indexSpec}, {REPORT_FOLDER, reportSpec}}));
    ASSERT_NE(initializer.makePelnaTypeMaster(), nullptr);
}

void DeliveryFixture::useIndexModule()
{
    // Matches whatever module is named, since SetUp has already put missing_rules.so there.
    replaceInFile(userMaster("schema/INDEX/STRUCT.XML"), R"(lib="[^"]*")",
                  std::string("lib=\"") + INDEX_MODULE + "\"");
    pelnatest::placeFile(fs::path(PELNA_TEST_BINARY_DIR) / "modules" / INDEX_MODULE,
                         fs::path(PELNA_APPLICATION_FOLDER) / "RULES" / INDEX_MODULE);
}

void DeliveryFixture::buildIndex()
{
    TreeNode* rootNode = CoreMain::getHierarchyManager(PRODUCT)->getRoot();
    create(INDEX_FOLDER, rootNode);
    create(1002, rootNode);
}

// Callers give just the type: the role type is looked up in the object-type master. The checks are
// EXPECT because an ASSERT cannot stand in a function that returns a value.
IPelna* DeliveryFixture::create(unsigned pelnaId, TreeNode* parent)
{
    auto* masters = CoreMain::getCommonMasterManager(PRODUCT);
    PelnaTypeMasterOperator types(masters->getMaster({PRODUCT, MT_PELNATYPE}), false);
    EXPECT_TRUE(types.initData());
    IPelna* object = CoreMain::getObjectManager(PRODUCT)->create({PRODUCT, pelnaId, types.getRoleType(pelnaId)}, 0);
    EXPECT_NE(object, nullptr) << pelnaId;
    CoreMain::getHierarchyManager(PRODUCT)->appendChild(object, parent);
    return object;
}

TreeNode* DeliveryFixture::reportFolderNode()
{
    TreeNode* root = CoreMain::getHierarchyManager(PRODUCT)->getRoot();
    // Looks at the root's direct children alone; a folder deeper down would not be found.
    for (TreeNode* node = root->getFirstChild(); node != nullptr; node = node->getNextSibling()) {
        if (node->getReference()->getType().pelnaID == REPORT_FOLDER)
            return node;
    }
    return nullptr;
}

fs::path DeliveryFixture::sourceFile(std::size_t index) const
{
    return root / "source" / ("report" + std::to_string(index) + ".pdf");
}

void DeliveryFixture::buildProject(const std::vector<std::size_t>& fileSizes)
{
    IPelna* project = CoreMain::getObjectManager(PRODUCT)->create({PRODUCT, 0, 640}, 0);
    // Without a parent the project becomes the root that getRoot returns to buildIndex and
    // reportFolderNode.
    CoreMain::getHierarchyManager(PRODUCT)->appendChild(project, nullptr);
    TreeNode* rootNode = project->getTreeMainRef();
    IPelna* folder = create(REPORT_FOLDER, rootNode);
    TreeNode* folderNode = folder->getTreeMainRef();
    create(2001, folderNode);
    create(2002, folderNode);
    for (std::size_t i = 0; i < fileSizes.size(); ++i) {
        std::string bytes(fileSizes[i], '\0');
        // The pattern repeats after 256 bytes and is shifted by the file's index, so a copy with
        // another file's bytes shows up: byte 9 is 279 & 0xff = 23 in file 0 and 24 in file 1.
        for (std::size_t b = 0; b < bytes.size(); ++b)
            bytes[b] = static_cast<char>((b * 31 + i) & 0xff);
        writeFile(sourceFile(i), bytes);
        IPelna* file = create(2003, folderNode);
        dynamic_cast<PelnaRealFile&>(file->getRole(ROLE_REALFILE)).setPath(sourceFile(i).string());
        auto& data = dynamic_cast<PelnaXmlData&>(file->getRole(ROLE_XMLDATA));
        data.setData("報告書名", "報告書" + std::to_string(i));
        // Delivery names count from 1 while source files count from 0: report0.pdf is delivered as
        // REPORT1.PDF.
        data.setData("報告書ファイル名", "REPORT" + std::to_string(i + 1) + ".PDF");
        data.setData("報告書ファイル日本語名", "第" + std::to_string(i + 1) + "章.pdf");
        files.push_back(file);
    }
}

void ImageFixture::SetUp()
{
    DeliveryFixture::SetUp();
    selectGuidelines(REPORT_200);
    output = root / "out";
    fs::create_directories(output);
    info.outputFolder = output.string();
    // 13000000 in all, 3000000 of it for files: three files of 1000000 bytes fit on a medium and a
    // fourth goes to the next.
    info.mediaSize = MEDIUM_RESERVE + 3000000;
    info.charCode = 1;
    info.specIDs = {INDEX_FOLDER, REPORT_FOLDER};
    info.startMediaNo = 1;
    info.optionIDs = {2};
}

bool ImageFixture::run()
{
    // A new operator for each run and a cleared result keep an earlier run from showing in this
    // one; failure and remarks are copied out before the operator goes.
    ImageOperator image(PRODUCT);
    result.clear();
    const bool built = image.createImage(&info, result);
    failure = image.failure();
    remarks = image.remarks();
    return built;
}

// index is not checked and must be below files.size(), so buildProject comes first. The source
// file keeps its name.
void ImageFixture::setImageName(std::size_t index, const std::string& name)
{
    dynamic_cast<PelnaXmlData&>(files[index]->getRole(ROLE_XMLDATA)).setData("報告書ファイル名", name);
}

}  // namespace deliverytest
