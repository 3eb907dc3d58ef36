/*
 * Puts a toolbar and a Tools-menu command into the products it accepts and runs the import behind
 * them. The command is enabled while an XML input view shows the index object. Running it lets the
 * user pick a registration file, has a dialog turn that file into pairs of special value and text,
 * and builds one edit command per element. The edits are gathered in a single macro, which is
 * handed over for processing only at the end, so a cancelled or failed run before that point
 * changes nothing.
 */
#include "addins/tecrisread/tecrisread.h"

#include <cstdlib>
#include <memory>

#include "addins/tecrisread/tecrisdlg.h"
#include "addins/tecrisread/tecrisfixeddata.h"
#include "addins/tecrisread/tecrisids.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/publicrecordsinfooperator.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/controllers/treecontroller.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/custumtoolbar.h"
#include "framework/kernel/resourcemanager.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/observer.h"
#include "framework/kernel/windowmanager.h"
#include "framework/xmlinput/xmlinputsubject.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/mfc/cmdichildwnd.h"
#include "platform/mfc/cmdiframewnd.h"
#include "platform/win/messagebox.h"
#include "platform/win/module.h"
#include "platform/win/window.h"

namespace Tecris {

namespace {

constexpr unsigned XML_UPDATE = 32771;
constexpr unsigned REPEAT_EDIT = 32815;
constexpr unsigned UNDER_REPEATED_PARENT = 23;
constexpr unsigned XML_INPUT_VIEW = 3;
constexpr unsigned TOOLBAR_KIND = 3;  // the XML input view's bars
constexpr UINT TOOLBAR_ID = 0xE800;  // the default toolbar id

veltro::CommandParameter* newBag(veltro::ICommand* command)
{
    return new veltro::CommandParameter(command->getType());
}

// Throws instead of returning null, so action() can use the command and its parameter bag without
// a check. The bag must be set here because action() fetches it back with getParameter() and fills
// it.
veltro::ICommand* createCommand(veltro::CommandUtils& commands, unsigned id)
{
    veltro::ICommand* command = commands.createCommand(id);
    if (!command)
        throw brisco::PelnaCoreException();
    command->setParameter(newBag(command));
    return command;
}

// Finds the schema in two steps: the product's type master gives the schema type for the pelnaID
// of the index, and the schema master manager gives the master for that type. Returns null when
// there is no index or when either operator fails to initialise. The null test on the index has to
// stay ahead of the getType() call.
std::unique_ptr<brisco::SchemaMasterOperator> indexSchema(unsigned productId, brisco::IPelna* index)
{
    auto* schemas = brisco::fetchManager<brisco::SchemaMasterManager>(productId, brisco::SchemaMasterManager::MANAGER_ID);
    auto* masters = brisco::fetchManager<brisco::CommonMasterManager>(productId, brisco::CommonMasterManager::MANAGER_ID);
    brisco::PelnaTypeMasterOperator types(masters->getMaster({productId, brisco::MT_PELNATYPE}), false);
    if (!types.initData() || !index)
        return nullptr;
    auto schema = std::make_unique<brisco::SchemaMasterOperator>(
        schemas->getSchema(types.getSchemaType(index->getType().pelnaID)), false);
    if (!schema->initData())
        return nullptr;
    return schema;
}

}  // namespace

tecrisread* tecrisread::getInstance()
{
    return addinframe::singleton<tecrisread>();
}

tecrisread::tecrisread() : SimpleAddIn("tecrisread", "TECRIS読込", TECRIS_COMMAND, PELNA_THIS_MODULE())
{
    setCommandFlag(true);
}

bool tecrisread::checkProduct(unsigned productId) const
{
    // The range is half open: 1000 and 1999 pass, 2000 does not.
    return productId >= PRODUCT_FIRST && productId < PRODUCT_END;
}

bool tecrisread::load(unsigned productId)
{
    // The product is tested first, and the base class loads nothing unless both tests pass.
    if (!checkProduct(productId) || !checkCoreVersion())
        return false;
    return SimpleAddIn::load(productId);
}

bool tecrisread::registerMenuTemplate()
{
    auto* resources =
        brisco::fetchManager<veltro::ResourceManager>(getProductID(), veltro::ResourceManager::MANAGER_ID);
    // If the toolbar cannot be set, the menu is left alone and the registration fails as a whole.
    if (!resources->setToolBar(TOOLBAR_KIND, IDR_TECRIS_TOOLBAR, getModuleHandle()))
        return false;
    return resources->setMenu(addinframe::TOOLS_MENU, addinframe::TOOLS_MENU, getModuleHandle());
}

CWnd* createTecrisToolBar(CWnd* parent)
{
    // Puts this module's resources in force until the function returns; LoadToolBar needs them to
    // find the toolbar by its id.
    const addinframe::ResourceScope resources(tecrisread::getInstance()->getModuleHandle());
    // Held by a unique_ptr so that both early returns free the half-built bar; release() at the
    // end hands it to the caller.
    auto bar = std::make_unique<veltro::CustumToolBar>();
    if (!bar->CreateEx(parent, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect(0, 0, 0, 0), TOOLBAR_ID))
        return nullptr;
    if (!bar->LoadToolBar(IDR_TECRIS_TOOLBAR))
        return nullptr;
    bar->SetBarStyle(bar->GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    return bar.release();
}

veltro::Controller* tecrisread::createController(unsigned productId)
{
    return new tecrisreadController(productId);
}

// Returns 1 only for this command and only when action() returns true. For other ids the && stops
// before action() is called.
int tecrisreadController::OnCommand(unsigned id, void* data)
{
    return id == TECRIS_COMMAND && action(data) ? 1 : 0;
}

// Returns 1 for this command even when it ends up disabled, since its state has been decided here.
int tecrisreadController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (cmdUI->m_nID != TECRIS_COMMAND)
        return 0;
    onUpdateAction(cmdUI);
    return 1;
}

bool tecrisreadController::onUpdateAction(CCmdUI* cmdUI)
{
    cmdUI->Enable(isIndexView() ? TRUE : FALSE);
    return true;
}

// Walks the tree from its root through the nodes with the index role and returns the first object
// one of them refers to; nodes without a reference are passed over. A missing tree throws, while a
// missing root or no match gives null. isIndexView() turns the exception into false; action() and
// getElementName() let it through.
brisco::IPelna* tecrisreadController::getIndexDObj() const
{
    brisco::HierarchyManager* tree = brisco::CoreMain::getHierarchyManager(getProductID());
    if (!tree)
        throw brisco::PelnaCoreException();
    brisco::TreeNode* root = tree->getRoot();
    if (!root)
        return nullptr;
    brisco::RoleTypeFilter index(brisco::ROLE_INDEXCONTROLFILE);
    brisco::NodeIterator walk(root, true, &index);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        if (brisco::IPelna* object = node->getReference())
            return object;
    }
    return nullptr;
}

// Tells whether the window in use shows the index. It serves the enabling of the command, so an
// exception from the managers or the tree counts as "no" and does not reach the user interface
// update.
bool tecrisreadController::isIndexView()
{
    try {
        brisco::IPelna* index = getIndexDObj();
        if (!index)
            return false;
        brisco::fetchActiveManager<veltro::ControllerManager>(veltro::ControllerManager::MANAGER_ID);
        auto* windows = brisco::fetchActiveManager<veltro::WindowManager>(veltro::WindowManager::MANAGER_ID);
        auto showsIndex = [&](HWND window) {
            const veltro::WindowManager::WindowType record = windows->getWnd(window);
            if (record.type != XML_INPUT_VIEW || !record.observer)
                return false;
            // A subject of another kind makes the cast null, and the window then counts as not
            // showing the index. The objects are compared by pelnaID, not by address.
            auto* subject = dynamic_cast<veltro::XMLInputSubject*>(record.observer->getSubject());
            brisco::IPelna* shown = subject ? subject->getIPelna() : nullptr;
            return shown && shown->getType().pelnaID == index->getType().pelnaID;
        };
        // Goes from the active window down through the first child at each level; siblings are not
        // visited.
        for (HWND window = GetActiveWindow(); window; window = GetWindow(window, GW_CHILD)) {
            if (showsIndex(window))
                return true;
        }
        // The first child of the main frame here is not its MDI client; its active child is asked too.
        auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
        CMDIChildWnd* child = frame ? frame->MDIGetActive() : nullptr;
        return child && showsIndex(child->GetSafeHwnd());
    } catch (...) {
        return false;
    }
}

// Looks the special value up in the schema of the index object itself, with a new operator on each
// call. Returns "" both when that schema is not available and when no item carries the value;
// action() skips the entry in either case.
std::string tecrisreadController::getElementName(unsigned special)
{
    auto schema = indexSchema(getProductID(), getIndexDObj());
    if (!schema)
        return {};
    brisco::MasterData item = schema->getSpecialElement(special);
    return item.isNull() ? std::string() : item.getParam(brisco::SchemaMasterOperator::SCM_NAME).toString();
}

bool tecrisreadController::isRepeatData(brisco::SchemaMasterOperator& schema, std::string name)
{
    if (!schema.initData())
        return false;
    brisco::MasterData item = schema.getElement(name);
    if (item.isNull())
        return false;
    // Appearance 2 or 3 counts as repeating. Text that is not a number becomes 0 through atoi and
    // so counts as single.
    const int appearance = std::atoi(item.getParam(brisco::SchemaMasterOperator::SCM_APPEARANCE).toString().c_str());
    return appearance == 2 || appearance == 3;
}

std::string tecrisreadController::getParentName(brisco::SchemaMasterOperator& schema, const std::string& name) const
{
    // Items are numbered from 1, so the last index is getCount() itself. The first item with the
    // name decides; a name not found gives "".
    for (unsigned i = 1; i <= schema.getCount(); ++i) {
        brisco::MasterData item = schema.indexOf(i);
        if (item.getParam(brisco::SchemaMasterOperator::SCM_NAME).toString() == name)
            return item.getParam(brisco::SchemaMasterOperator::SCM_PARENTNAME).toString();
    }
    return {};
}

veltro::TreeObserver* tecrisreadController::getObserver()
{
    return veltro::TreeController::getObserver();
}

brisco::TreeNode* tecrisreadController::getSelectNode()
{
    return veltro::TreeController::getSelectNode();
}

// Runs the two dialogs in turn: the file dialog for the path and the kind of file, then the TECRIS
// dialog, which receives the caller's list. Returns true only when the second one ends with OK.
// Masters or settings that do not load, a cancelled dialog and an unexpected filter entry all give
// false.
bool tecrisreadController::ReadTecrisFile(std::list<std::pair<unsigned, std::string>>* list)
{
    auto* masters =
        brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    brisco::PublicRecordsInfoOperator records(masters->getMaster({getProductID(), brisco::MT_PUBLICRECORDS}), false);
    if (!records.initData())
        return false;
    std::list<std::string> targets;
    records.getTarget(targets);

    std::string filter;
    {
        CTecrisFixedData fixed;
        fixed.setProductID(getProductID());
        if (!fixed.load())
            return false;
        // Each target name is put in front of the same filter text. With targets X and Y and the
        // text " file|*.csv|" the result is "X file|*.csv|Y file|*.csv|", and the "|" added after
        // the loop gives the double bar that ends an MFC filter.
        for (const std::string& target : targets)
            filter += target + fixed.getFilterText();
        filter += "|";

        // Stays in force to the end of the block, so it covers both dialogs.
        const addinframe::ResourceScope resources(tecrisread::getInstance()->getModuleHandle());
        CFileDialog files(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                          filter.c_str(), AfxGetMainWnd());
        // lpstrTitle keeps only the pointer, so this string must live until DoModal() has
        // returned.
        const std::string title = fixed.getDialogTitle();
        files.m_ofn.lpstrTitle = title.c_str();
        if (files.DoModal() != IDOK)
            return false;
        const std::string path = files.GetPathName().GetString();
        const DWORD index = files.m_ofn.nFilterIndex;
        // nFilterIndex counts from 1, while setRegistrationFile() is given 0 or 1: entry 1 becomes
        // 0 and entry 2 becomes 1. For other entries the user gets a message naming the settings
        // file, and the import stops.
        if (index != 1 && index != 2) {
            CWnd* main = AfxGetMainWnd();
            ::MessageBox(main ? main->GetSafeHwnd() : nullptr,
                         veltro::formatString("%sが不正です。", "tecrisread0100.xml").c_str(), "TECRIS読込",
                         MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        CTecrisDlg dialog(nullptr, getProductID());
        dialog.setRegistrationFile(path, static_cast<int>(index) - 1);
        return dialog.DoModal(*list) == IDOK;
    }
}

// Returns true when the command was dealt with, which includes a cancelled dialog and an import
// with nothing to write; false means it could not run or the macro was not processed.
bool tecrisreadController::action(void*)
{
    veltro::CommandUtils* commands = getCommandUtils();
    if (!commands)
        return false;
    brisco::IPelna* index = getIndexDObj();
    if (!index || !index->hasRole(brisco::ROLE_XMLDATA))
        return false;
    // The cast is to a reference, so a role object of another class throws std::bad_cast here
    // instead of giving null.
    auto& data = dynamic_cast<brisco::PelnaXmlData&>(index->getRole(brisco::ROLE_XMLDATA));

    std::list<std::pair<unsigned, std::string>> imports;
    if (!ReadTecrisFile(&imports))
        return true;

    // The macro is made only after the dialogs are confirmed. The unique_ptr frees it on each
    // early return and when createCommand() throws, until release() passes it on.
    std::unique_ptr<veltro::MacroCommand> macro(commands->createMacroCommand(TECRIS_COMMAND, true));
    if (!macro)
        return false;
    macro->setParameter(newBag(macro.get()));
    brisco::SchemaMasterOperator schema(data.getSchemaMaster(), false);
    if (!schema.initData())
        return false;
    const unsigned section = data.getSectionType();

    // The header does not advance the iterator: each path through the body moves it on, the
    // repeating one by several entries at once.
    for (auto pair = imports.begin(); pair != imports.end();) {
        const unsigned special = pair->first;
        const std::string name = schema.getElementName(section, special);
        if (isRepeatData(schema, name)) {
            // A repeating element gets one edit for all its values, with the old ones beside the
            // new ones.
            veltro::ICommand* edit = createCommand(*commands, REPEAT_EDIT);
            macro->appendCommand(edit);
            veltro::CommandParameter* bag = edit->getParameter();
            bag->setTarget(new unsigned(index->getID()));
            bag->setParameter("ElementName", new std::string(name), nullptr);
            std::list<std::string> before;
            data.getData(name, before);
            // The edit needs the values it replaces to exist, even as one empty value.
            if (before.empty())
                before.emplace_back();
            for (const std::string& value : before)
                bag->setParameter("BeforeElementData", new std::string(value), nullptr);
            std::size_t sameCode = 0;
            // Searches the whole list for the code. Empty values are counted but not written,
            // because the count below decides how far to move on.
            for (const auto& [code, value] : imports) {
                if (code != special)
                    continue;
                ++sameCode;
                if (!value.empty())
                    bag->setParameter("ElementData", new std::string(value), nullptr);
            }
            // Steps past the entries just handled, which requires entries with the same code to
            // stand next to each other. With the codes 7, 7, 9 and 7 repeating, sameCode is 2, one
            // edit is made and the iterator lands on 9.
            for (std::size_t i = 0; i < sameCode && pair != imports.end(); ++i)
                ++pair;
            continue;
        }
        const std::string element = getElementName(special);
        // A special no item of this schema carries (the engineer data of a guideline
        // version without it) has nowhere to go.
        if (element.empty()) {
            ++pair;
            continue;
        }
        veltro::ICommand* update = createCommand(*commands, XML_UPDATE);
        macro->appendCommand(update);
        veltro::CommandParameter* bag = update->getParameter();
        bag->setTarget(new unsigned(index->getID()));
        bag->setParameter("ElementName", new std::string(element), nullptr);
        // Unlike in the repeating case, an empty value is passed on here.
        bag->setParameter("ElementData", new std::string(pair->second), nullptr);
        brisco::MasterData item = schema.getElement(element);
        // An element whose item includes this special also needs its parent's name and an index,
        // which is fixed at 0.
        if (!item.isNull() && schema.isIncludeSpecial(item, UNDER_REPEATED_PARENT)) {
            bag->setParameter("ParentRepeatIndex", new int(0), nullptr);
            bag->setParameter("RepeatParent", new std::string(getParentName(schema, element)), nullptr);
        }
        ++pair;
    }
    // Reached when the list was empty or no entry had an element; no empty macro is processed, and
    // the unique_ptr frees it.
    if (macro->getCount() == 0)
        return true;
    return commands->processCommand(macro.release());
}

}  // namespace Tecris
