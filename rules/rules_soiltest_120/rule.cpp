/*
 * Connects the soil-test rules to the running program and takes them away again. load sets the
 * extension commands, then the controllers, class masters and menu, each through a manager of the
 * active product; unload goes through the same groups. Between the two, the rule creates extension
 * objects on request and keeps two maps. One finds objects by key; the other is rebuilt by
 * setDTDlist from a document and then searched by getDTDName, so the list must be collected before
 * a name is asked for.
 */
#include "rules/rules_soiltest_120/rule.h"

#include <filesystem>

#include "core/masters/commonmastermanager.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/resourcemanager.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "rules/rules_soiltest_120/foldercontrollers.h"
#include "rules/rules_soiltest_120/relatedlgsubjectex.h"
#include "rules/rules_soiltest_120/soiltesttypes.h"
#include "rules/rules_soiltest_120/versionchange.h"
#include "rules/skeleton/controllerset.h"
#include "rules/skeleton/ruleentry.h"

PELNA_RULE_MODULE(rules_soiltest_120::Rule)

namespace rules_soiltest_120 {

namespace {

// load and unload both run through this table, so an id added here is set and removed without
// further changes.
constexpr unsigned EXTENSION_COMMANDS[] = {REGIST_BORING, REMOVE_BORING, REGIST_EXISTING_HOLE, REMOVE_EXISTING_HOLE,
                                           REGIST_SITE,   REMOVE_SITE,   REGIST_STORE,         REMOVE_STORE,
                                           REGIST_SKETCH_IMAGE,  REGIST_GRAPH_IMAGE};

// The soil-test class masters and their files below the product's master folder.
constexpr std::pair<unsigned, const char*> CLASS_MASTERS[] = {
    {102, "conf/groundtest_def_2004_6.xml"},
    {103, "conf/boringgraph_def_2004_6.xml"},
    {104, "conf/boringtestcode_def_2004_6.xml"},
};

veltro::CommandUtils* commandUtils()
{
    return brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
}

veltro::ControllerManager* controllerManager()
{
    return brisco::fetchActiveManager<veltro::ControllerManager>(veltro::ControllerManager::MANAGER_ID);
}

veltro::ResourceManager* resourceManager()
{
    return brisco::fetchActiveManager<veltro::ResourceManager>(veltro::ResourceManager::MANAGER_ID);
}

brisco::CommonMasterManager* activeCommonMasters()
{
    return brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
}

// The text of the first element of that name below the node; false when there is none.
bool firstText(const XcsXmlNode& node, const char* name, std::string& text)
{
    // An element that is present but empty gives true with an empty text, which keeps it apart
    // from a missing one.
    XcsXmlNodeList found = node.getElementsByTagName(name);
    if (found.getLength() == 0)
        return false;
    XcsXmlNode child = found.item(0).getFirstChild();
    text = child.isNull() ? std::string() : child.getValue();
    return true;
}

}  // namespace

Rule::~Rule() = default;

void* Rule::createExtensionRule(unsigned id)
{
    // The pointer leaves as void*, so it is first cast to the interface the caller will cast it
    // back to. Without that step a class with several bases could hand over the wrong address.
    if (id == brisco::VERSION_CHANGE_RULE)
        return static_cast<brisco::IVersionChange*>(new VersionChange);
    if (id != RELATE_DIALOG_SUBJECT)
        return nullptr;
    return static_cast<veltro::Subject*>(new RelateDlgSubjectEx(brisco::CoreMain::getActiveProductID()));
}

void Rule::setExtensionCommand(unsigned id, veltro::CommandUtils* utils)
{
    utils->setExtensionCommand({id, getModuleHandle(), true});
}

void Rule::removeExtensionCommand(unsigned id, veltro::CommandUtils* utils)
{
    // The same id, module handle and flag as in setExtensionCommand identify the entry to be
    // removed.
    utils->removeExtensionCommand({id, getModuleHandle(), true});
}

bool Rule::load()
{
    veltro::CommandUtils* utils = commandUtils();
    for (unsigned id : EXTENSION_COMMANDS)
        setExtensionCommand(id, utils);
    // The menu comes last and is set only when the controllers were accepted. registerCommonMaster
    // always returns true, so the controllers and the menu decide the result.
    if (!registerController() || !registerCommonMaster())
        return false;
    return registerMenuTemplate();
}

bool Rule::unload()
{
    veltro::CommandUtils* utils = commandUtils();
    for (unsigned id : EXTENSION_COMMANDS)
        removeExtensionCommand(id, utils);
    // The controller and master steps always return true, so the menu's result decides. If it
    // fails, the objects kept by key are not cleared.
    if (!removeController() || !removeCommonMaster() || !removeMenuTemplate())
        return false;
    clearIPelna();
    return true;
}

bool Rule::registerController()
{
    veltro::ControllerManager* manager = controllerManager();
    const unsigned productId = brisco::CoreMain::getActiveProductID();
    auto* boringARegist = new BoringARegistController(productId);
    auto* siteRegist = new SiteRegistController(productId);
    auto* boringRegist = new BoringRegistController(productId);
    auto* boringARemove = new BoringARemoveController(productId);
    auto* siteRemove = new SiteRemoveController(productId);
    auto* boringRemove = new BoringRemoveController(productId);
    auto* sketch = new VirtualSketchImageRegistController(productId);
    auto* graph = new VirtualGraphImageRegistController(productId);
    // The manager asks its controllers in this order.
    std::vector<veltro::Controller*> kept;
    if (!rules_skeleton::appendControllers(
            *manager, {boringARegist, siteRegist, boringRegist, boringARemove, siteRemove, boringRemove, sketch, graph},
            kept))
        return false;
    // Filled only after the manager has accepted the controllers. This is the order handed to
    // removeControllers at unload, and it differs from the order of asking: here the existing-hole
    // and site removals stand before the boring registration.
    m_controllers = {boringARegist, siteRegist, boringARemove, siteRemove, boringRegist, boringRemove, sketch, graph};
    return true;
}

bool Rule::removeController()
{
    rules_skeleton::removeControllers(*controllerManager(), m_controllers);
    return true;
}

bool Rule::registerCommonMaster()
{
    // Only paths are set here, so a missing file does not show in the result. Type 102, for
    // example, gets conf/groundtest_def_2004_6.xml below the active product's master folder.
    brisco::CommonMasterManager* masters = activeCommonMasters();
    const std::filesystem::path folder = brisco::CoreMain::getMasterPath(brisco::CoreMain::getActiveProductID());
    // The manager reads a master when it is first asked for.
    for (const auto& [type, file] : CLASS_MASTERS)
        masters->setMasterType(type, (folder / file).string());
    return true;
}

bool Rule::removeCommonMaster()
{
    brisco::CommonMasterManager* masters = activeCommonMasters();
    // Masters are unloaded by product and type, with the product taken as the one active now, so
    // unload has to run under the same product as load.
    for (const auto& [type, file] : CLASS_MASTERS)
        masters->unloadMaster({brisco::CoreMain::getActiveProductID(), type});
    return true;
}

bool Rule::registerMenuTemplate()
{
    return resourceManager()->setMenu(SOILTEST_TREE_MENU, SOILTEST_TREE_MENU, getModuleHandle());
}

bool Rule::removeMenuTemplate()
{
    // The ids and the module handle must match those given to setMenu.
    return resourceManager()->eraseMenu(SOILTEST_TREE_MENU, SOILTEST_TREE_MENU, getModuleHandle());
}

bool Rule::setIPelna(const std::string& key, brisco::IPelna* object)
{
    if (key.empty() || key.rfind('.') == 0)
        return false;
    // A second object under the same key replaces the first.
    m_objects[key] = object;
    return true;
}

brisco::IPelna* Rule::findIPelna(const std::string& key)
{
    // find is used because operator[] would add a null entry for an unknown key.
    const auto found = m_objects.find(key);
    return found == m_objects.end() ? nullptr : found->second;
}

void Rule::clearIPelna()
{
    // Drops the pointers only; the objects themselves are not deleted.
    m_objects.clear();
}

bool Rule::setDTDlist(XcsXmlDOMDocument& document)
{
    // Entries of an earlier document must not answer for this one. A document without a root
    // element leaves the list empty and still counts as read.
    m_dtdList.clear();
    try {
        XcsXmlNode root = document.getDocument().getDocumentElement();
        if (root.isNull())
            return true;
        XcsXmlNodeList names = root.getElementsByTagName("datasheet_dtd_filename");
        for (int i = 0; i < names.getLength(); ++i) {
            XcsXmlNode element = names.item(i);
            XcsXmlNode text = element.getFirstChild();
            const std::string dtd = text.isNull() ? std::string() : text.getValue();
            // The exchange file name is looked up below the DTD element's parent and the folder
            // name below its grandparent. An entry lacking either is skipped, and the rest are
            // still read.
            XcsXmlNode parent = element.getParentNode();
            XcsXmlNode grandparent = parent.isNull() ? XcsXmlNode() : parent.getParentNode();
            std::string folder;
            std::string file;
            if (grandparent.isNull() || !firstText(grandparent, "フォルダ名", folder))
                continue;
            if (!firstText(parent, "データシート交換用データファイル名", file))
                continue;
            // The DTD name is cut after its last full stop and the folder name appended: "ABC.DTD"
            // in folder "F1" gives the key "ABC.F1".
            const std::size_t dot = dtd.rfind('.');
            const std::string key = (dot == std::string::npos ? std::string() : dtd.substr(0, dot + 1)) + folder;
            // emplace keeps the first file when the same DTD stem and folder occur again.
            m_dtdList.emplace(key, file);
        }
        return true;
    } catch (...) {
        // Entries collected before the exception stay in the list.
        return false;
    }
}

std::string Rule::getDTDName(const std::string& fileName, const std::string& folderName)
{
    if (fileName.empty() || folderName.empty())
        return "";
    // The map is keyed by DTD and folder while the search starts from the file, so the entries are
    // tried one by one in key order. For the key "ABC.F1", the entry's file name with folder "F1"
    // returns "ABC.DTD"; the extension is always written in capitals, whatever the document had.
    for (const auto& [key, file] : m_dtdList) {
        const std::size_t dot = key.rfind('.');
        if (file == fileName && dot != std::string::npos && key.substr(dot + 1) == folderName)
            return key.substr(0, dot) + ".DTD";
    }
    return "";
}

}  // namespace rules_soiltest_120
