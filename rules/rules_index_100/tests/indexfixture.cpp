/*
 * Starts a core on a temporary directory and builds a small project in it for each test. SetUp
 * works in a fixed order: directories and environment first, then the configuration file, then the
 * core, its type masters and the project, since each step uses what the earlier ones left.
 * buildProject may be called again within a test to get an unfilled record; `project` and `index`
 * then point at new objects, and pointers or references taken before must not be used.
 */
#include "indexfixture.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/masters/commonmastermanager.h"
#include "core/masters/pelnatypemasterinitializer.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "core/tests/usermasterset.h"
#include "platform/win/registry.h"
#include "testreset/testshared.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace indextest {

using pelnatest::readFile;

void IndexModule::SetUp()
{
    char pattern[] = "/tmp/index100-XXXXXX";
    // mkdtemp replaces the X characters in the array itself, so the array must be writable and
    // `root` is taken from it afterwards.
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root = pattern;
    fs::create_directories(root / "config");
    fs::create_directories(root / "tmp");
    // The master set is this process's, put back before each case: the masters the core read of
    // it stay read.
    const testsupport::SharedMasterSet masters = testsupport::sharedUserMasterSet(PRODUCT);
    ::setenv("XDG_DATA_HOME", masters.dataHome.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    ::setenv("TMPDIR", (root / "tmp").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (root / "run").c_str(), 1);
    const fs::path user = masters.userSet;
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the calls below.
    std::ofstream(user / "PELNA.XML") << testsupport::coreConfig(9);
    pelna::reloadRegistry();
    CoreMain::initialize(PRODUCT);
    PelnaTypeMasterInitializer initializer(PRODUCT);
    // The tags are read here, so a derived fixture that wants other editions has to set them
    // before it calls this SetUp.
    ASSERT_TRUE(initializer.initData({{0, "NONE"}, {INDEX, indexTag}, {2000, reportTag}}));
    ASSERT_NE(initializer.makePelnaTypeMaster(), nullptr);
    buildProject();
}

void IndexModule::TearDown()
{
    // With an error code remove_all reports a failure instead of throwing, so leftovers do not
    // fail a test.
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

IPelna* IndexModule::create(unsigned pelnaId, TreeNode* parent)
{
    PelnaTypeMasterOperator types(CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_PELNATYPE}),
                                  false);
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and this function
    // returns a pointer.
    EXPECT_TRUE(types.initData());
    IPelna* object = CoreMain::getObjectManager(PRODUCT)->create({PRODUCT, pelnaId, types.getRoleType(pelnaId)}, 0);
    CoreMain::getHierarchyManager(PRODUCT)->appendChild(object, parent);
    return object;
}

void IndexModule::buildProject()
{
    // The tree goes before the objects, since its nodes refer to them.
    CoreMain::getHierarchyManager(PRODUCT)->removeAll();
    CoreMain::getObjectManager(PRODUCT)->removeAll();
    project = CoreMain::getObjectManager(PRODUCT)->create({PRODUCT, 0, 640}, 0);
    // A null parent makes the project the root of the tree.
    CoreMain::getHierarchyManager(PRODUCT)->appendChild(project, nullptr);
    index = create(INDEX, project->getTreeMainRef());
    create(1002, project->getTreeMainRef());
}

PelnaXmlData& IndexModule::recordOf(IPelna* object)
{
    // The cast to a reference throws std::bad_cast for a record of another class instead of giving
    // null.
    return dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA));
}

PelnaXmlData& IndexModule::record()
{
    // Follows `index`, so after buildProject it answers with the new record.
    return recordOf(index);
}

RulesFactory* IndexModule::factory()
{
    return fetchManager<RulesFactory>(PRODUCT, RulesFactory::MANAGER_ID);
}

void IndexModule::fillRecord()
{
    record().setData("報告書フォルダ名", "./REPORT");
    record().setData("業務名称", "○○川流域治水計画業務");
    record().setData("主な業務の内容", "1");
    record().setData("西側境界座標経度", "1394516");
    record().setData("受注者名", "○○建設コンサルタント");
}

}  // namespace indextest
