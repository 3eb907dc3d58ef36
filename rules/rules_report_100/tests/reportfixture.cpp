/*
 * Gives each test a fresh project in a temporary folder and the steps the tests share: finding
 * objects, adding files, writing and reading images, saving and reopening the project. SetUp
 * depends on its order: environment and master files come first, then the core and its managers,
 * then the object-type master, and last the tree, which is built from that master. The helpers
 * that deal with objects look them up through the core's managers for PRODUCT, so they need a
 * finished SetUp. Images and project files pass from one helper to the next through fixed paths
 * below root.
 */
#include "reportfixture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasterinitializer.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/specdefitem.h"
#include "core/rules/assistfileoperator.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "core/tests/usermasterset.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/logmanager.h"
#include "framework/kernel/threadmanager.h"
#include "framework/tests/registrationfixture.h"
#include "platform/win/registry.h"
#include "platform/win/scriptedmessagebox.h"
#include "testreset/testshared.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace reporttest {

using pelnatest::readFile;

using pelnatest::writeFile;

// The cast is to a reference, so a role of another class throws std::bad_cast instead of giving
// null.
PelnaXmlData& recordOf(IPelna* object)
{
    return dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA));
}

namespace {

template <typename T>
void install()
{
    CoreMain::appendManager({PRODUCT, T::MANAGER_ID}, new T({PRODUCT, T::MANAGER_ID}));
}

// Makes a new operator over the object-type master on each call. A failed initData is reported as
// a test failure, but the operator is still returned.
std::unique_ptr<PelnaTypeMasterOperator> types()
{
    auto op = std::make_unique<PelnaTypeMasterOperator>(
        CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_PELNATYPE}), false);
    EXPECT_TRUE(op->initData());
    return op;
}

}  // namespace

void ReportFixture::SetUp()
{
    // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to a
    // literal.
    char pattern[] = "/tmp/report100-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root = pattern;
    // The master set is this process's, put back before each case: the masters the core read of
    // it stay read.
    const testsupport::SharedMasterSet masters = testsupport::sharedUserMasterSet(PRODUCT);
    ::setenv("XDG_DATA_HOME", masters.dataHome.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    ::setenv("TMPDIR", (root / "tmp").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (root / "run").c_str(), 1);
    fs::create_directories(root / "config");
    fs::create_directories(root / "tmp");
    userSet = masters.userSet;
    writeFile(userSet / "PELNA.XML", testsupport::coreConfig(9));
    // Runs after PELNA.XML is written, so a fixture can change that file too, and before the core
    // starts.
    prepareUserMasters();
    pelna::reloadRegistry();
    CoreMain::initialize(PRODUCT);
    install<veltro::CommandUtils>();
    install<veltro::CommandManager>();
    install<veltro::ChangeManager>();
    install<veltro::ThreadManager>();
    install<veltro::LogManager>();
    // Relating an original file asks it for the tree, which no window shows here.
    install<regtest::FixtureWindowManager>();
    installManagers();

    PelnaTypeMasterInitializer initializer(PRODUCT);
    // The ids 1001 and 2000 are the ones imageInfo later names as specIDs; the tags choose the
    // edition of each.
    std::vector<SpecDefItem> guidelines = {{0, "DEFAULT"}, {1001, indexTag}, {2000, reportTag}};
    for (const auto& [id, tag] : moreGuidelines)
        guidelines.push_back({id, tag});
    ASSERT_TRUE(initializer.initData(guidelines));
    // buildProject reads the types from this master, so it has to exist before the tree is built.
    ASSERT_NE(initializer.makePelnaTypeMaster(), nullptr);
    buildProject();
}

void ReportFixture::TearDown()
{
    // Needs the hierarchy and object managers, so it comes before they are taken out below.
    removeProject();
    // The managers go before the process ends, while what they release still exists.
    for (unsigned id : {109u, 108u, 105u, 103u, 102u, 101u, 1u, 2u, 9u, 8u, 7u, 6u, 5u, 4u, 3u})
        CoreMain::appendManager({PRODUCT, id}, nullptr);
    std::error_code ignored;
    // The overload with an error code keeps a failed deletion from throwing out of TearDown.
    fs::remove_all(root, ignored);
}

void ReportFixture::removeProject()
{
    // The tree nodes refer to the objects, so the tree is emptied before the objects go.
    CoreMain::getHierarchyManager(PRODUCT)->removeAll();
    CoreMain::getObjectManager(PRODUCT)->removeAll();
}

// Every type the master creates with the project, each below the first object of its parent type.
void ReportFixture::buildProject()
{
    auto master = types();
    // The master counts from 1 to getCount() inclusive. A parent type has to come before its
    // children, because the parent object is looked up in the tree built so far.
    for (unsigned i = 1; i <= master->getCount(); ++i) {
        const unsigned id = master->indexOf(i).getParam(PelnaTypeMasterOperator::PRT_PELNAID).toUInt();
        if (master->getCreateType(id) != 1)
            continue;
        // Type 0 is the root, the one object created without a parent.
        if (id == 0) {
            create(0, nullptr, nullptr);
            continue;
        }
        IPelna* parent = first(master->getParentID(id));
        ASSERT_NE(parent, nullptr) << id;
        create(id, parent->getTreeMainRef(), nullptr);
    }
}

// When before is given it alone decides the place and parent is ignored; otherwise the object
// becomes the last child of parent.
IPelna* ReportFixture::create(unsigned pelnaId, TreeNode* parent, TreeNode* before)
{
    IPelna* object = CoreMain::getObjectManager(PRODUCT)->create({PRODUCT, pelnaId, types()->getRoleType(pelnaId)}, 0);
    EXPECT_NE(object, nullptr) << pelnaId;
    auto* hierarchy = CoreMain::getHierarchyManager(PRODUCT);
    if (before)
        hierarchy->insertBefore(object, before);
    else
        hierarchy->appendChild(object, parent);
    return object;
}

bool ReportFixture::registerFile(const fs::path& file)
{
    auto* bag = new veltro::CommandParameter({PRODUCT, 24682, 1});
    bag->setParameter("Path", new std::string(file.string()), nullptr);
    // The command's target is the id of the REPORT folder, so the project must be built before a
    // file can be registered.
    bag->setTarget(new unsigned(first(2000)->getID()));
    return veltro::processCommandWithParameter(24682, bag);
}

std::vector<IPelna*> ReportFixture::all(unsigned pelnaId)
{
    std::vector<IPelna*> found;
    PelnaIDFilter filter(pelnaId, true);
    NodeIterator walk(CoreMain::getHierarchyManager(PRODUCT)->getRoot(), true, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext())
        found.push_back(node->getReference());
    return found;
}

IPelna* ReportFixture::first(unsigned pelnaId)
{
    TreeNode* top = CoreMain::getHierarchyManager(PRODUCT)->getRoot();
    if (!top)
        return nullptr;
    // The root is compared by itself first, so first(0) finds it without relying on the walk to
    // report its own starting point.
    if (top->getReference() && top->getReference()->getType().pelnaID == pelnaId)
        return top->getReference();
    PelnaIDFilter filter(pelnaId, true);
    NodeIterator walk(top, true, &filter);
    TreeNode* node = walk.getNext();
    return node ? node->getReference() : nullptr;
}

fs::path ReportFixture::sourceFile(const std::string& name, std::size_t bytes)
{
    const fs::path path = root / "source" / name;
    writeFile(path, std::string(bytes, 'x'));
    return path;
}

fs::path ReportFixture::writePdf(const std::string& name, std::size_t bytes)
{
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>",
    };
    std::string text = "%PDF-1.4\n";
    // Builds the whole file anew for a given padding, because the padding changes the stream
    // length and the position of the xref table. The object list is copied each time, so padding
    // streams don't pile up.
    auto assemble = [&](std::size_t padding) {
        std::string out = text;
        std::vector<std::size_t> offsets;
        std::vector<std::string> all = objects;
        all.push_back("<< /Length " + std::to_string(padding) + " >>\nstream\n" + std::string(padding, ' ') +
                      "\nendstream");
        for (std::size_t i = 0; i < all.size(); ++i) {
            // Taken before the object is appended: the xref table needs the byte position where
            // each object begins.
            offsets.push_back(out.size());
            out += std::to_string(i + 1) + " 0 obj\n" + all[i] + "\nendobj\n";
        }
        const std::size_t xref = out.size();
        // The count includes the free entry 0, so four objects give "0 5", and /Size below is 5 as
        // well.
        out += "xref\n0 " + std::to_string(all.size() + 1) + "\n0000000000 65535 f \n";
        for (std::size_t offset : offsets) {
            char line[32];
            // An xref entry is 20 bytes long: ten digits, five digits, the letter n, the spaces
            // and the newline.
            std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
            out += line;
        }
        out += "trailer\n<< /Size " + std::to_string(all.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
               std::to_string(xref) + "\n%%EOF\n";
        return out;
    };
    std::string pdf = assemble(0);
    // The padding's own digits change the length: adjust it until the size is reached exactly.
    long long padding = 0;
    // If the bare file already has the wanted size or more, no padding is added. The second
    // condition lets the padding shrink again after an overshoot.
    while (pdf.size() < bytes || (padding > 0 && pdf.size() > bytes)) {
        // Signed, since the correction can be negative. With a file 1000 bytes short, padding 1000
        // ends 4 too long (three more digits in /Length, one in startxref), 996 ends 1 too short,
        // and 997 fits.
        padding += static_cast<long long>(bytes) - static_cast<long long>(pdf.size());
        pdf = assemble(static_cast<std::size_t>(padding));
    }
    const fs::path path = root / "source" / name;
    writeFile(path, pdf);
    return path;
}

IPelna* ReportFixture::addReportFile(const fs::path& file)
{
    IPelna* org = first(2004);
    // Placed directly before ORG and thus behind the report files added earlier, so they are
    // numbered in the order of the calls.
    IPelna* report = create(2003, nullptr, org->getTreeMainRef());
    dynamic_cast<PelnaRealFile&>(report->getRole(ROLE_REALFILE)).setPath(file.string());
    return report;
}

IPelna* ReportFixture::addOriginal(const fs::path& file, IPelna* report)
{
    IPelna* original = create(2005, first(2004)->getTreeMainRef(), nullptr);
    dynamic_cast<PelnaRealFile&>(original->getRole(ROLE_REALFILE)).setPath(file.string());
    if (report) {
        // The relation is entered on both objects. The order of calls for one report gives its
        // originals their places, as in REP02_01 and REP02_02.
        dynamic_cast<PelnaRelate&>(report->getRole(ROLE_RELATE)).addRelate(original);
        dynamic_cast<PelnaRelate&>(original->getRole(ROLE_RELATE)).addRelate(report);
    }
    return original;
}

std::vector<std::pair<unsigned, IMAGETYPE>> entries(const ImageList& list)
{
    std::vector<std::pair<unsigned, IMAGETYPE>> out;
    // An entry without an object shows as 0, the same number as the root's type.
    for (const auto& [object, kind] : list)
        out.emplace_back(object ? object->getType().pelnaID : 0u, kind);
    return out;
}

IMAGE_INFO ReportFixture::imageInfo(std::list<unsigned> options)
{
    IMAGE_INFO image;
    image.outputFolder = (root / "out").string();
    image.mediaSize = 650LL * 1024 * 1024;
    image.charCode = 1;
    image.specIDs = {1001, 2000};
    image.optionIDs = std::move(options);
    return image;
}

fs::path ReportFixture::writeImage()
{
    IMAGE_INFO image = imageInfo();
    ImageResultList written;
    pelna::ScriptedMessageBox boxes;
    // A failure is only recorded here, and the path is returned all the same.
    EXPECT_TRUE(ImageOperator(PRODUCT).createImage(&image, written));
    return root / "out" / "DISK01";
}

bool ReportFixture::readImage(const fs::path& medium)
{
    ImageReadDataCreater preparation(PRODUCT);
    preparation.setDiskNum(1);
    // The temporary path and file list come from creatReadData, so the image is read only if that
    // succeeded. The project isn't emptied first; a caller wanting a fresh tree calls
    // removeProject and buildProject before.
    return preparation.creatReadData((medium / "INDEX_D.XML").string()) &&
           ImageOperator(PRODUCT).readAllImage(medium.string(), preparation.getTemporaryPath(),
                                               preparation.getReadFiles(), 1, 1);
}

std::string ReportFixture::saveProjectFile()
{
    // openProjectFile reads this same path, so a project must be saved before it can be opened.
    const std::string project = (root / "project.qds").string();
    EXPECT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(project));
    return readFile(project);
}

void ReportFixture::openProjectFile()
{
    removeProject();
    AssistFileOperator reader(PRODUCT);
    // A failed ASSERT returns from this function only, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(reader.initRead((root / "project.qds").string()));
    // The saved data is read into a tree that already has the objects created with every project.
    buildProject();
    ASSERT_TRUE(reader.readAssistFile());
}

}  // namespace reporttest
