#include "framework/tests/testids.h"
#include "registrationfixture.h"


#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "core/masters/commonmastermanager.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/pelnatypemasterinitializer.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/treenode.h"
#include "core/tests/usermasterset.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandstate.h"
#include "framework/kernel/controller.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/exitwndproc.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/resourcemanager.h"
#include "platform/mfc/afxwin.h"
#include "platform/win/registry.h"
#include "testreset/testshared.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace regtest {

namespace {

using frameworktest::CODE_COMMAND;
constexpr unsigned LOG_OUTPUT = 32837;

const char* const RULE_MODULE = "fixture_register_rules.so";

// A virtual-file type of REPORT that may exist once per folder.
const char* const VIRTUAL_TYPE = R"(><pelna_object
    ><pelnaID>2006</pelnaID
    ><roletype>2</roletype
    ><createtype>0</createtype
    ><typename>報告書メモ</typename
    ><parentID>2000</parentID
    ><regulation></regulation
    ><schemaID></schemaID
    ><schemaVersion></schemaVersion
    ><schemaSectionID></schemaSectionID
    ><relateID></relateID
    ><説明>仮想ファイル</説明
    ><registMax>1</registMax
  ></pelna_object
  >)";

using pelnatest::readFile;
using pelnatest::replacedOnce;

using pelnatest::writeFile;

}  // namespace

void addSpecialCode(const fs::path& user, const std::string& element, unsigned existing, unsigned added)
{
    const std::string item("(<項目名>" + element + "</項目名>[\\s\\S]*?<スペシャル>" + std::to_string(existing) +
                           "</スペシャル>)");
    for (const auto& entry : fs::recursive_directory_iterator(user / "schema/REPORT")) {
        if (entry.path().filename() == "SCHEMAMST.XML")
            writeFile(entry.path(), replacedOnce(readFile(entry.path()), item,
                                                 "$1<スペシャル>" + std::to_string(added) + "</スペシャル>",
                                                 std::regex_constants::format_first_only));
    }
}

namespace {

// Takes each log entry to the log command, as the log tab's controller does.
class LogController : public veltro::Controller {
public:
    LogController() : Controller(PRODUCT) {}
    int OnCommand(unsigned id, void* extra) override
    {
        if (id != LOG_OUTPUT || !extra)
            return 0;
        veltro::inProcessCommandWithParameter(LOG_OUTPUT, static_cast<veltro::CommandParameter*>(extra));
        return 1;
    }
    int OnUpdateCmdUI(CCmdUI*) override { return 0; }
};

class SeenFilter : public veltro::SubjectFilter {
public:
    explicit SeenFilter(veltro::Subject* subject) : SubjectFilter(subject) {}
    bool get(veltro::CommandParameter* bag) override { return isInclude(bag); }
    bool isInclude(veltro::CommandParameter* bag) override { return bag != nullptr; }
    bool equals(const veltro::SubjectFilter& other) override { return &other == this; }
};

}  // namespace

BOOL RequestFrame::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_USER) {
        auto* target = dynamic_cast<veltro::ControllerManager*>(
            CoreMain::getManager({PRODUCT, veltro::ControllerManager::MANAGER_ID}));
        const LRESULT answer =
            target ? target->OnCmdMsg(static_cast<UINT>(wParam), CODE_COMMAND, reinterpret_cast<void*>(lParam), nullptr)
                   : 0;
        if (result)
            *result = answer;
        return TRUE;
    }
    if (message == WM_CLOSE) {
        ExitWndProc hook;
        if (hook.OnCmdMsg(message, 0, nullptr, nullptr)) {
            if (result)
                *result = 0;
            return TRUE;
        }
    }
    return CFrameWnd::OnWndMsg(message, wParam, lParam, result);
}

SeenSubject::SeenSubject(std::vector<unsigned>* ids, std::vector<LogOutputItem>* items)
    : Subject(PRODUCT), m_ids(ids), m_items(items)
{
    setFilter(createFilter());
}

veltro::SubjectFilter* SeenSubject::createFilter()
{
    return new SeenFilter(this);
}

bool SeenSubject::update(veltro::CommandParameter* bag)
{
    if (!bag || bag->getType().commandId == veltro::CommandState::END_NOTIFICATION)
        return false;
    m_ids->push_back(bag->getType().commandId);
    if (bag->getType().commandId == LOG_OUTPUT)
        m_items->push_back(*veltro::getFirstParameter<LogOutputItem>(bag, "LogOutputItem"));
    return true;
}

void RegistrationFixture::SetUp()
{
    char pattern[] = "/tmp/regtest-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root = pattern;
    // The master set is this process's, put back before each case, so that the masters the core
    // read of it stay read; the case's "data" leads to it.
    const testsupport::SharedMasterSet masters = testsupport::sharedUserMasterSet(PRODUCT);
    fs::create_directory_symlink(masters.dataHome, root / "data");
    ::setenv("XDG_DATA_HOME", masters.dataHome.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    ::setenv("TMPDIR", root.c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (root / "run").c_str(), 1);
    ::unsetenv("FIXTURE_REGISTER_REFUSE");
    ::unsetenv("FIXTURE_EDIT_CHECK");
    ::unsetenv("FIXTURE_EDIT_REFUSE");
    ::unsetenv("FIXTURE_CHOICES");
    ::unsetenv("FIXTURE_MOVE_REFUSE");
    ::unsetenv("FIXTURE_REMOVE_REFUSE");
    ::unsetenv("FIXTURE_REMOVE_NESTS");

    const fs::path user = masters.userSet;
    // The shipped configuration without the libraries' start-up and the edition.
    const std::string config = readFile(user / "PELNA.XML");
    writeFile(user / "PELNA.XML",
              replacedOnce(config, R"( *<(library|resource)[^\n]*\n| *<[^\n]*"designui\.so"[^\n]*\n)", ""));
    std::string structure = replacedOnce(readFile(user / "schema/REPORT/STRUCT.XML"), R"(lib="rules_report_\d+\.so")",
                                         std::string("lib=\"") + RULE_MODULE + "\"");
    structure = replacedOnce(structure, "<registMax>99</registMax",
                             "<registMax>" + std::to_string(REPORT_LIMIT) + "</registMax");
    const std::string beforeOrg = "><pelna_object\n    ><pelnaID>2004</pelnaID";
    structure.replace(structure.find(beforeOrg), 1, VIRTUAL_TYPE);
    writeFile(user / "schema/REPORT/STRUCT.XML", structure);
    editMasters(user);

    pelnatest::placeFile(fs::path(PELNA_TEST_BINARY_DIR) / "modules" / RULE_MODULE,
                         fs::path(PELNA_APPLICATION_FOLDER) / "RULES" / RULE_MODULE);

    frame = new RequestFrame;
    ASSERT_TRUE(frame->Create(nullptr, "Pelna"));
    frameHandle = frame->GetSafeHwnd();
    app.m_pMainWnd = frame;
    pelna::reloadRegistry();
    CoreMain::initialize(PRODUCT);
    windows = new FixtureWindowManager({PRODUCT, FixtureWindowManager::MANAGER_ID});
    CoreMain::appendManager({PRODUCT, FixtureWindowManager::MANAGER_ID}, windows);

    PelnaTypeMasterInitializer initializer(PRODUCT);
    ASSERT_TRUE(initializer.initData({{0, "NONE"}, {1001, "NONE"}, {REPORT_FOLDER, "DEF_2001_8"}}));
    ASSERT_NE(initializer.makePelnaTypeMaster(), nullptr);

    fetchManager<veltro::ResourceManager>(PRODUCT, veltro::ResourceManager::MANAGER_ID)
        ->setResourceModule(veltro::frameworkModule());
    auto* controllers = fetchManager<veltro::ControllerManager>(PRODUCT, veltro::ControllerManager::MANAGER_ID);
    controllers->appendController(new LogController);
    fetchManager<veltro::ChangeManager>(PRODUCT, veltro::ChangeManager::MANAGER_ID)
        ->appendSubject(new SeenSubject(&seenIds, &seenItems));

    auto* objects = CoreMain::getObjectManager(PRODUCT);
    auto* hierarchy = CoreMain::getHierarchyManager(PRODUCT);
    PelnaTypeMasterOperator types(CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_PELNATYPE}), false);
    ASSERT_TRUE(types.initData());
    auto make = [&](unsigned type, TreeNode* parent) {
        IPelna* made = objects->create({PRODUCT, type, type == ROOT ? 640u : types.getRoleType(type)}, 0);
        hierarchy->appendChild(made, parent);
        return made;
    };
    project = make(ROOT, nullptr);
    report = make(REPORT_FOLDER, project->getTreeMainRef());
    make(2001, report->getTreeMainRef());
    make(2002, report->getTreeMainRef());
    org = make(ORG_FOLDER, report->getTreeMainRef());
}

void RegistrationFixture::editMasters(const fs::path&) {}

void RegistrationFixture::TearDown()
{
    for (unsigned id : {109u, 108u, 107u, 106u, 105u, 104u, 103u, 102u, 101u, 1u, 2u, 9u, 8u, 7u, 6u, 5u, 4u, 3u})
        CoreMain::appendManager({PRODUCT, id}, nullptr);
    app.m_pMainWnd = nullptr;
    // A closed main window has deleted itself.
    if (::IsWindow(frameHandle))
        frame->DestroyWindow();
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

std::string RegistrationFixture::makeFile(const std::string& name)
{
    const fs::path path = root / "source" / name;
    writeFile(path, "%PDF-1.4\n");
    return path.string();
}

bool RegistrationFixture::registerFile(const std::string& path, unsigned folderId, unsigned id)
{
    auto* bag = new veltro::CommandParameter({PRODUCT, id, 1});
    bag->setParameter("Path", new std::string(path), nullptr);
    bag->setTarget(new unsigned(folderId));
    return veltro::processCommandWithParameter(id, bag);
}

bool RegistrationFixture::registerVirtual(unsigned folderId)
{
    auto* bag = new veltro::CommandParameter({PRODUCT, 24707, 1});
    bag->setTarget(new unsigned(folderId));
    return veltro::processCommandWithParameter(24707, bag);
}

std::vector<unsigned> RegistrationFixture::childTypes(IPelna* folder)
{
    std::vector<unsigned> types;
    for (TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling())
        types.push_back(child->getReference()->getType().pelnaID);
    return types;
}

IPelna* RegistrationFixture::object(unsigned id)
{
    return CoreMain::getObjectManager(PRODUCT)->getIPelna(id);
}

IPelna* RegistrationFixture::lastRegistered(unsigned pelnaId)
{
    IPelna* found = nullptr;
    for (TreeNode* child = report->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
        if (child->getReference()->getType().pelnaID == pelnaId)
            found = child->getReference();
    }
    return found;
}

std::vector<std::string> RegistrationFixture::logContents() const
{
    std::vector<std::string> contents;
    for (const LogOutputItem& item : seenItems)
        contents.push_back(item.content);
    return contents;
}

}  // namespace regtest
