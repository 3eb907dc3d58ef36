/*
 * Builds a project tree in a temporary folder before each test and takes both down afterwards.
 * SetUp points the environment at that folder, installs the managers and creates the tree from the
 * type master; the lookup helpers then find objects by walking that tree. A drawing is registered
 * through a command with a parameter bag, and the new object is found by comparing the drawings
 * before and after. The managers sit in CoreMain and not in the fixture, so TearDown has to clear
 * them, and object pointers must not be kept beyond it.
 */
#include "drawingfixture.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasterinitializer.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "core/tests/usermasterset.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logmanager.h"
#include "framework/kernel/resourcemanager.h"
#include "framework/kernel/threadmanager.h"
#include "platform/win/registry.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace drawingtest {

// The object must not be null. The cast is to a reference, so a role of another class throws
// std::bad_cast and does not yield null.
PelnaXmlData& recordOf(IPelna* object)
{
    return dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA));
}

namespace {

// Puts a new T into the slot of its own MANAGER_ID. TearDown empties the slots by number, so a
// manager added to SetUp needs its id in that list too.
template <typename T>
void install()
{
    CoreMain::appendManager({PRODUCT, T::MANAGER_ID}, new T({PRODUCT, T::MANAGER_ID}));
}

std::unique_ptr<PelnaTypeMasterOperator> types()
{
    auto op = std::make_unique<PelnaTypeMasterOperator>(
        CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_PELNATYPE}), false);
    // Not an ASSERT, since a fatal assertion can only return from a void function.
    EXPECT_TRUE(op->initData());
    return op;
}

}  // namespace

void DrawingFixture::SetUp()
{
    // A writable array, because mkdtemp replaces the X characters in place.
    char pattern[] = "/tmp/drawing100-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root = pattern;
    // The master set is this process's, put back before each case: the masters the core read of
    // it stay read.
    const testsupport::SharedMasterSet masters = testsupport::sharedUserMasterSet(PRODUCT);
    ::setenv("XDG_DATA_HOME", masters.dataHome.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    ::setenv("TMPDIR", (root / "tmp").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (root / "run").c_str(), 1);
    for (const char* folder : {"config", "tmp", "source"})
        fs::create_directories(root / folder);
    const fs::path userSet = masters.userSet;
    std::ofstream(userSet / "PELNA.XML", std::ios::binary) << testsupport::coreConfig(9);
    // Comes after the setenv calls, as the config folder is a new one for each test and that of an
    // earlier test has been removed.
    pelna::reloadRegistry();
    CoreMain::initialize(PRODUCT);
    install<veltro::CommandUtils>();
    install<veltro::CommandManager>();
    install<veltro::ChangeManager>();
    install<veltro::ThreadManager>();
    install<veltro::LogManager>();
    // A module that extends the tree's context menu registers its controllers and menu part.
    install<veltro::ControllerManager>();
    install<veltro::ResourceManager>();

    PelnaTypeMasterInitializer initializer(PRODUCT);
    // drawingTag is read here, so a derived fixture that wants another guideline sets it before it
    // calls this SetUp.
    ASSERT_TRUE(initializer.initData({{0, "DEFAULT"}, {1001, "DEF_2001_8"}, {DRAWING_FOLDER, drawingTag}}));
    ASSERT_NE(initializer.makePelnaTypeMaster(), nullptr);
    auto master = types();
    // The master counts its entries from 1, so the last index is getCount() itself.
    for (unsigned i = 1; i <= master->getCount(); ++i) {
        const unsigned id = master->indexOf(i).getParam(PelnaTypeMasterOperator::PRT_PELNAID).toUInt();
        if (master->getCreateType(id) != 1)
            continue;
        IPelna* object = CoreMain::getObjectManager(PRODUCT)->create({PRODUCT, id, master->getRoleType(id)}, 0);
        ASSERT_NE(object, nullptr) << id;
        // Type 0 is the root: it is appended without a parent, and the parent lookup below is
        // skipped.
        if (id == 0) {
            CoreMain::getHierarchyManager(PRODUCT)->appendChild(object, nullptr);
            continue;
        }
        // The parent is looked up in the tree built so far, so the master must list a parent type
        // before its children; otherwise the assertion below stops the test.
        IPelna* parent = first(master->getParentID(id));
        ASSERT_NE(parent, nullptr) << id;
        CoreMain::getHierarchyManager(PRODUCT)->appendChild(object, parent->getTreeMainRef());
    }
}

void DrawingFixture::TearDown()
{
    // The tree goes first, as its nodes refer to the objects that the next call removes.
    CoreMain::getHierarchyManager(PRODUCT)->removeAll();
    CoreMain::getObjectManager(PRODUCT)->removeAll();
    // The managers go before the process ends, while what they release still exists.
    for (unsigned id : {109u, 108u, 106u, 104u, 103u, 102u, 101u, 1u, 2u, 9u, 8u, 7u, 6u, 5u, 4u, 3u})
        CoreMain::appendManager({PRODUCT, id}, nullptr);
    // With an error code remove_all does not throw, so a folder that cannot be deleted does not
    // fail the test.
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

std::vector<IPelna*> DrawingFixture::all(unsigned pelnaId)
{
    std::vector<IPelna*> found;
    PelnaIDFilter filter(pelnaId, true);
    NodeIterator walk(CoreMain::getHierarchyManager(PRODUCT)->getRoot(), true, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext())
        found.push_back(node->getReference());
    return found;
}

IPelna* DrawingFixture::first(unsigned pelnaId)
{
    const auto found = all(pelnaId);
    return found.empty() ? nullptr : found.front();
}

IPelna* DrawingFixture::registerDrawing(const std::string& name, const std::string& content)
{
    const fs::path file = root / "source" / name;
    std::ofstream(file, std::ios::binary) << content;
    // Counted before the command runs, so that a command that reports success but adds no drawing
    // still gives null.
    const std::size_t before = all(DRAWING_FILE).size();
    auto* bag = new veltro::CommandParameter({PRODUCT, 24682, 1});
    bag->setParameter("Path", new std::string(file.string()), nullptr);
    bag->setTarget(new unsigned(first(DRAWING_FOLDER)->getID()));
    if (!veltro::processCommandWithParameter(24682, bag))
        return nullptr;
    const auto drawings = all(DRAWING_FILE);
    // With one drawing before and two after, the second is returned. This relies on a new drawing
    // coming last in tree order.
    return drawings.size() > before ? drawings.back() : nullptr;
}

void DrawingFixture::fill(IPelna* drawing, const std::string& lifeCycle, const std::string& reference,
                          const std::string& type, const std::string& serial, const std::string& revision)
{
    PelnaXmlData& record = recordOf(drawing);
    record.setData("ライフサイクル", lifeCycle);
    record.setData("整理番号", reference);
    record.setData("図面種類", type);
    record.setData("図面番号", serial);
    record.setData("改訂履歴", revision);
    record.setData("図面名", "平面図");
    record.setData("図面ファイル作成ソフトウェア名", "CAD");
}

}  // namespace drawingtest
