#include "core/fuzz/fuzzhome.h"

#include "fuzz/fuzzwarmup.h"

#include <cstdlib>
#include <dlfcn.h>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <unistd.h>

#include "core/masters/commonmastermanager.h"
#include "core/masters/revisioncache.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/masters/imaster.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasterinitializer.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "platform/win/registry.h"
#include "testreset/testshared.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

// The shipped configuration without the user-interface libraries and their
// managers.
std::string readCoreConfig()
{
    std::ifstream in(fs::path(PELNA_SOURCE_DIR) / "master" / std::to_string(FuzzHome::PRODUCT) / "PELNA.XML");
    std::string config;
    for (std::string line; std::getline(in, line);) {
        if (line.find("pelnaui.so") == std::string::npos && line.find("designui.so") == std::string::npos)
            config += line + "\n";
    }
    return config;
}

const std::string& coreConfig()
{
    static const std::string config = readCoreConfig();
    return config;
}

void layMasters(const fs::path& user)
{
    FuzzFolder::copy((fs::path(PELNA_SOURCE_DIR) / "master" / std::to_string(FuzzHome::PRODUCT)).string(),
                     user.string());
    // Current already: the start-up keeps this set.
    std::ofstream(user / "MASTERVERSION.TXT") << "999999\n";
    std::ofstream(user / "PELNA.XML") << coreConfig();
}

// The home in memory where the machine has a memory file system: an input
// writes, copies and removes many small files, and on a disk their journal
// is shared with every other process that writes.
std::string homeParent()
{
    const fs::path memory = "/dev/shm";
    std::error_code error;
    if (fs::is_directory(memory, error) && ::access(memory.c_str(), W_OK | X_OK) == 0)
        return memory.string();
    return fs::temp_directory_path().string();
}

} // namespace

FuzzHome& FuzzHome::instance()
{
    static FuzzHome home;
    return home;
}

void FuzzHome::warmUp(const std::filesystem::path& corpus, int (*input)(const uint8_t*, size_t))
{
    instance();
    fuzzWarmUp(corpus, input);
}

// The core loads a rule module when an input names its guideline and frees it
// afterwards, and frees at start-up each add-in that does not serve without
// the user interface. Held open here, a module stays mapped between inputs:
// libFuzzer keeps the coverage counters of every module it saw loaded and
// clears them before each input, and an input's memory is not counted with a
// module's start-up.
FuzzHome::Modules::Modules()
{
    for (const char* folder : {"RULES", "ADDIN"}) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(fs::path(PELNA_STAGE) / folder, error)) {
            if (entry.path().extension() != ".so")
                continue;
            if (void* handle = ::dlopen(entry.path().c_str(), RTLD_NOW | RTLD_LOCAL))
                handles.push_back(handle);
        }
    }
}

FuzzHome::Modules::~Modules()
{
    for (void* handle : handles)
        ::dlclose(handle);
}

FuzzHome::FuzzHome() : m_folder(homeParent())
{
    const fs::path root = m_folder.path();
    fs::create_directories(root / "config");
    fs::create_directories(root / "tmp");
    fs::create_directories(files());
    ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    ::setenv("TMPDIR", (root / "tmp").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (root / "run").c_str(), 1);
    layMasters(masters());
    m_masterFiles = std::make_unique<KeptFolder>(masters());
    pelna::reloadRegistry();
    CoreMain::initialize(PRODUCT);
    // The common masters (manager 3) of the configuration, loaded now and kept.
    const std::string& config = coreConfig();
    static const pelnatest::Pattern master(R"re(<master id="(\d+)" mgrid="3">([^<]+)</master>)re");
    for (const pelnatest::Pattern::Groups& it : master.all(config))
        m_masters.push_back({static_cast<unsigned>(std::stoul(it[1])), (masters() / it[2]).string(), 0});
    for (Master& each : m_masters)
        reloadIfChanged(each);
    SpecDefMasterOperator specs(CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_SPECDEF}), false);
    if (specs.initData()) {
        for (unsigned i = 1; i <= specs.getCount(); ++i)
            m_guidelines.push_back(specs.indexOf(i).getParam(SpecDefMasterOperator::MFM_PELNAID).toUInt());
    }
}

fs::path FuzzHome::masters() const
{
    return fs::path(m_folder.path()) / "data" / "PELNA" / std::to_string(PRODUCT);
}

fs::path FuzzHome::files() const
{
    return fs::path(m_folder.path()) / "files";
}

void FuzzHome::keepFiles()
{
    m_keptFiles = std::make_unique<KeptFolder>(files());
}

void FuzzHome::reloadIfChanged(Master& master)
{
    CommonMasterManager* common = CoreMain::getCommonMasterManager(PRODUCT);
    IMaster* loaded = common->getMaster({PRODUCT, master.type});
    if (loaded && master.revision != 0 && loaded->getRevision() == master.revision && loaded->getPath() == master.path)
        return;
    common->unloadMaster({PRODUCT, master.type});
    common->setMasterType(master.type, master.path);
    loaded = common->getMaster({PRODUCT, master.type});
    master.revision = loaded ? loaded->getRevision() : 0;
}

void FuzzHome::reset()
{
    CoreMain::getHierarchyManager(PRODUCT)->removeAll();
    CoreMain::getObjectManager(PRODUCT)->removeAll();
    // The rule modules an input's guidelines loaded: the next input loads its
    // own, as a fresh read does, and does not lean on this one's.
    for (unsigned guideline : m_guidelines)
        if (CoreMain::getSpecLibraryHandle(PRODUCT, guideline))
            CoreMain::loadRuleLibrary(PRODUCT, guideline, "");
    // Values built from the masters of this input; a kept record node holds
    // its whole document.
    RevisionCaches::clearThread();
    m_masterFiles->restore();
    for (Master& each : m_masters)
        reloadIfChanged(each);
    if (m_keptFiles) {
        m_keptFiles->restore();
        return;
    }
    // Most inputs leave one file or none; the folder itself stays.
    std::vector<fs::path> made;
    for (const auto& entry : fs::directory_iterator(files()))
        made.push_back(entry.path());
    for (const fs::path& path : made)
        fs::remove_all(path);
}

namespace {

TreeNode* firstOfType(unsigned pelnaId)
{
    TreeNode* top = CoreMain::getHierarchyManager(FuzzHome::PRODUCT)->getRoot();
    if (!top || top->getReference()->getType().pelnaID == pelnaId)
        return top;
    PelnaIDFilter filter(pelnaId, true);
    NodeIterator walk(top, true, &filter);
    return walk.getNext();
}

}  // namespace

bool FuzzHome::newProject(const std::vector<SpecDefItem>& guidelines)
{
    PelnaTypeMasterInitializer initializer(PRODUCT);
    if (!initializer.initData(guidelines) || !initializer.makePelnaTypeMaster())
        return false;
    PelnaTypeMasterOperator types(CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_PELNATYPE}), false);
    if (!types.initData())
        return false;
    auto* objects = CoreMain::getObjectManager(PRODUCT);
    auto* hierarchy = CoreMain::getHierarchyManager(PRODUCT);
    for (unsigned i = 1; i <= types.getCount(); ++i) {
        const unsigned id = types.indexOf(i).getParam(PelnaTypeMasterOperator::PRT_PELNAID).toUInt();
        if (types.getCreateType(id) != 1)
            continue;
        TreeNode* parent = id == 0 ? nullptr : firstOfType(types.getParentID(id));
        if (id != 0 && !parent)
            return false;
        IPelna* object = objects->create({PRODUCT, id, types.getRoleType(id)}, 0);
        if (!object)
            return false;
        hierarchy->appendChild(object, parent);
    }
    return true;
}
