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
#include "platform/win/registry.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace indextest {

namespace {

const char* const CONFIG = R"(<?xml version="1.0" encoding="UTF-8"?>
<pelna>
  <manager id="1" lib="pelnabase.so"/>
  <manager id="2" lib="pelnabase.so"/>
  <manager id="3" lib="pelnabase.so"/>
  <manager id="4" lib="pelnabase.so"/>
  <manager id="5" lib="pelnabase.so"/>
  <manager id="6" lib="pelnabase.so"/>
  <manager id="7" lib="pelnabase.so"/>
  <manager id="8" lib="pelnabase.so"/>
  <manager id="9" lib="pelnabase.so"/>
  <master id="2" mgrid="3">APPMASTER.XML</master>
  <master id="3" mgrid="3">EXTMASTER.XML</master>
  <master id="5" mgrid="3">PELNATYPE.XML</master>
  <master id="6" mgrid="3">PUBLICRECORDS.XML</master>
  <master id="7" mgrid="3">CODEMASTER.XML</master>
  <master id="8" mgrid="3">TEMPLATEAPPLY.XML</master>
  <master id="81" mgrid="3">schema/SPECDEF.XML</master>
  <master id="83" mgrid="3">IMAGELOAD.XML</master>
  <master id="1" mgrid="4">schema</master>
  <master id="4" mgrid="5">template</master>
</pelna>
)";

}  // namespace

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void IndexModule::SetUp()
{
    char pattern[] = "/tmp/index100-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root = pattern;
    const fs::path user = root / "data" / "PELNA" / std::to_string(PRODUCT);
    fs::create_directories(user.parent_path());
    fs::create_directories(root / "config");
    fs::create_directories(root / "tmp");
    ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    ::setenv("TMPDIR", (root / "tmp").c_str(), 1);
    fs::copy(fs::path(PELNA_SOURCE_DIR) / "master" / std::to_string(PRODUCT), user, fs::copy_options::recursive);
    std::ofstream(user / "MASTERVERSION.TXT") << "999999\n";
    std::ofstream(user / "PELNA.XML") << CONFIG;
    pelna::reloadRegistry();
    CoreMain::initialize(PRODUCT);
    PelnaTypeMasterInitializer initializer(PRODUCT);
    ASSERT_TRUE(initializer.initData({{0, "NONE"}, {INDEX, "DEF_2001_8"}, {2000, "DEF_2001_8"}}));
    ASSERT_NE(initializer.makePelnaTypeMaster(), nullptr);
    buildProject();
}

void IndexModule::TearDown()
{
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

IPelna* IndexModule::create(unsigned pelnaId, TreeNode* parent)
{
    PelnaTypeMasterOperator types(CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_PELNATYPE}),
                                  false);
    EXPECT_TRUE(types.initData());
    IPelna* object = CoreMain::getObjectManager(PRODUCT)->create({PRODUCT, pelnaId, types.getRoleType(pelnaId)}, 0);
    CoreMain::getHierarchyManager(PRODUCT)->appendChild(object, parent);
    return object;
}

void IndexModule::buildProject()
{
    CoreMain::getHierarchyManager(PRODUCT)->removeAll();
    CoreMain::getObjectManager(PRODUCT)->removeAll();
    project = CoreMain::getObjectManager(PRODUCT)->create({PRODUCT, 0, 640}, 0);
    CoreMain::getHierarchyManager(PRODUCT)->appendChild(project, nullptr);
    index = create(INDEX, project->getTreeMainRef());
    create(1002, project->getTreeMainRef());
}

PelnaXmlData& IndexModule::recordOf(IPelna* object)
{
    return dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA));
}

PelnaXmlData& IndexModule::record()
{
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
