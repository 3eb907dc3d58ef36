/*
 * Loading runs as a chain that stops at the first failure: the definition file is copied into the
 * product's master folder and its path registered, then the command, the controller, and the menu
 * with its toolbar. These steps find their managers through the product ID that load stores first.
 * Unloading releases the master, the controller and the menu under the same keys. The two free
 * functions at the end stand apart from that chain: one builds the toolbar on request, the other
 * reads a setting of the active product.
 */
#include "addins/survimport/survimport.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "addins/frame/addinframe.h"
#include "addins/survimport/surveydataexchangecontroller.h"
#include "addins/survimport/survimportids.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/specdefitem.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/custumtoolbar.h"
#include "framework/kernel/resourcemanager.h"
#include "platform/mfc/afxwin.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace survimport {

namespace {

constexpr const char* EXCHANGE_MASTER_FILE = "conf\\surveydataexchangedef.xml";

// A master name as the tables write it, with this system's folder separator.
std::string slashed(std::string name)
{
    for (char& c : name) {
        if (c == '\\')
            c = '/';
    }
    return name;
}

}  // namespace

survimport* survimport::getInstance()
{
    return addinframe::singleton<survimport>();
}

survimport::survimport() = default;
survimport::~survimport() = default;

const std::string& survimport::getName()
{
    // A function-local static, because the caller receives a reference that must outlive the call.
    static const std::string name("survimport");
    return name;
}

const std::string& survimport::getComment()
{
    static const std::string comment("測量成果取込");
    return comment;
}

HINSTANCE survimport::getModuleHandle()
{
    return PELNA_THIS_MODULE();
}

bool survimport::checkProduct(unsigned productId) const
{
    // The range is half-open: PRODUCT_FIRST is accepted, PRODUCT_END is not.
    return productId >= PRODUCT_FIRST && productId < PRODUCT_END;
}

bool survimport::load(unsigned productId)
{
    if (!IAddIn::load(productId))
        return false;
    // This must come before the steps below, since they read the stored ID to choose folders and
    // managers.
    setProductID(productId);
    return loadMaster() && registerExtCommand() && registerController() && registerMenuTemplate(this);
}

std::string survimport::getMasterFullPath(const std::string& name) const
{
    // A drive is recognised by a colon as the second character, so "C:\a.xml" comes back
    // untouched, backslashes included, while "conf\a.xml" is joined to the master folder as
    // "conf/a.xml".
    if (name.size() > 1 && name[1] == ':')
        return name;
    return (std::filesystem::path(brisco::CoreMain::getMasterPath(m_productId)) / slashed(name)).string();
}

bool survimport::loadMaster()
{
    namespace fs = std::filesystem;
    // For product 7 the source is MASTER/7/conf/surveydataexchangedef.xml below the application
    // folder.
    const fs::path source = fs::path(brisco::CoreMain::getApplicationPath()) / "MASTER" /
                            std::to_string(m_productId) / slashed(EXCHANGE_MASTER_FILE);
    const fs::path target = getMasterFullPath(EXCHANGE_MASTER_FILE);
    std::error_code error;
    // Each load replaces the target, so edits made to that copy are lost. With the error_code
    // overload a failed copy returns false instead of throwing; copy_file creates no folders, so
    // the target's folder must exist already.
    if (!fs::copy_file(source, target, fs::copy_options::overwrite_existing, error))
        return false;
    auto* masters =
        brisco::fetchManager<brisco::CommonMasterManager>(m_productId, brisco::CommonMasterManager::MANAGER_ID);
    masters->setMasterType(EXCHANGE_DEFINITION_MASTER, target.string());
    return true;
}

bool survimport::registerExtCommand()
{
    auto* utils = brisco::fetchManager<veltro::CommandUtils>(m_productId, veltro::CommandUtils::MANAGER_ID);
    return utils->setExtensionCommand({IMPORT_COMMAND, getModuleHandle(), false});
}

bool survimport::registerController()
{
    auto* controllers =
        brisco::fetchManager<veltro::ControllerManager>(m_productId, veltro::ControllerManager::MANAGER_ID);
    auto controller = std::make_unique<SurveyDataExchangeController>(m_productId);
    // Until the manager accepts the controller, the unique_ptr owns it and destroys it on refusal;
    // release follows only after success, so there is one owner at a time.
    if (!controllers->appendController(controller.get()))
        return false;
    m_controller = controller.release();
    return true;
}

bool survimport::unload() const
{
    auto* masters =
        brisco::fetchManager<brisco::CommonMasterManager>(m_productId, brisco::CommonMasterManager::MANAGER_ID);
    masters->unloadMaster({m_productId, EXCHANGE_DEFINITION_MASTER});
    // The interface makes unload const, but removing the controller has to clear m_controller.
    const_cast<survimport*>(this)->removeController();
    return removeMenuTemplate();
}

bool survimport::removeController()
{
    if (!m_controller)
        return true;
    auto* controllers =
        brisco::fetchManager<veltro::ControllerManager>(m_productId, veltro::ControllerManager::MANAGER_ID);
    // The manager hands the controller back and it is deleted here. Clearing the pointer
    // afterwards makes a second call return early instead of deleting twice.
    delete controllers->removeController(m_controller);
    m_controller = nullptr;
    return true;
}

bool survimport::removeMenuTemplate() const
{
    auto* resources = brisco::fetchManager<veltro::ResourceManager>(m_productId, veltro::ResourceManager::MANAGER_ID);
    return resources->eraseMenu(TOOLS_MENU, TOOLS_MENU, PELNA_THIS_MODULE());
}

std::string survimport::getStringResource(unsigned id) const
{
    char text[1024] = {};
    if (LoadString(PELNA_THIS_MODULE(), id, text, sizeof text) <= 0)
        return {};
    const std::string message(text);
    // For "a\nb\nc" the breaks are at 1 and 3, so substr(2, 1) gives "b". Without a second break
    // the rest of the text is taken; without a first one the result is empty.
    const std::size_t first = message.find('\n');
    if (first == std::string::npos)
        return {};
    const std::size_t second = message.find('\n', first + 1);
    return message.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

bool registerMenuTemplate(survimport* addIn)
{
    auto* resources =
        brisco::fetchManager<veltro::ResourceManager>(addIn->getProductID(), veltro::ResourceManager::MANAGER_ID);
    if (!resources->setMenu(TOOLS_MENU, TOOLS_MENU, addIn->getModuleHandle()))
        return false;
    // The resource manager asks for the bar (createImportToolBar) when it builds the main
    // window's bars, so a window that takes no bars leaves none behind.
    return resources->setToolBar(0, IDR_IMPORT_TOOLBAR, addIn->getModuleHandle());
}

CWnd* createImportToolBar(CWnd* parent)
{
    if (!parent)
        return nullptr;
    survimport* addIn = survimport::getInstance();
    auto bar = std::make_unique<veltro::CustumToolBar>();
    {
        const addinframe::ResourceScope scope(addIn->getModuleHandle());
        // On failure the unique_ptr destroys the bar; on success the caller receives the raw
        // pointer from release.
        if (!bar->CreateEx(parent, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect(0, 0, 0, 0),
                           AFX_IDW_TOOLBAR))
            return nullptr;
        const UINT buttons[] = {IMPORT_COMMAND};
        bar->SetButtons(buttons, 1);
        bar->SetButtonText(0, addIn->getStringResource(IMPORT_COMMAND).c_str());
        bar->SetButtonIcon(0, "document-import");
    }
    bar->SetBarStyle(bar->GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    bar->SetButtonWidth(10, 100);
    return bar.release();
}

std::string currentSpecTag(unsigned pelnaId)
{
    try {
        // The lookup follows the active product, which need not be the one this add-in was loaded
        // for.
        auto* masters =
            brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
        brisco::SpecDefMasterOperator specs(
            masters->getMaster({brisco::CoreMain::getActiveProductID(), SPECDEF_MASTER}), false);
        std::vector<SpecDefItem> settings;
        // The settings are requested only once initData has succeeded.
        if (!specs.initData() || !specs.getCurrentSettings(settings))
            return {};
        for (const SpecDefItem& setting : settings) {
            // The first row with a matching id wins.
            if (setting.id == pelnaId)
                return setting.spec;
        }
    } catch (...) {
        // An unreadable master gives no tag.
    }
    return {};
}

}  // namespace survimport
