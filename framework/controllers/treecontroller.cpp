/*
 * Carries out what the user does in the folder tree: registering files by dialog or by drop,
 * opening files, showing properties, double clicks and focus changes. The static helpers find the
 * tree through the active product's window manager, and the menu updates derive their state from
 * the selected object. Registrations are collected as one command per file in a macro, which runs
 * as a whole. The masters decide whether a dropped file goes into a folder, beside a file or into
 * a relation with it. Requests that are refused leave the bag with the sender.
 */
#include "framework/controllers/treecontroller.h"

#include <list>
#include <memory>
#include <vector>

#include "core/masters/commonmasteroperator.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/extmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/relatemasteroperator.h"
#include "core/runtime/fileinfogetter.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/treenode.h"
#include "framework/controllers/appcontrollers.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/treeobserver.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/mfc/ctreectrl.h"
#include "platform/win/message.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

using frameworkids::FILE_REGISTER;
using frameworkids::APP_OPEN;
using frameworkids::PROPERTY;
using frameworkids::XML_INPUT;
using frameworkids::PREVIEW;
using frameworkids::CLOSE_ALL_VIEWS;
constexpr unsigned DROP_REGISTER = 32769;
constexpr unsigned DIRECT_RELATE = 32774;
using frameworkids::DOUBLE_CLICK;
using frameworkids::TREE_FOCUS;
constexpr unsigned SELECT_IN_XML_INPUT = 32879;
constexpr unsigned REGISTER_TITLE = 24789;
using frameworkids::ALL_FILES;
constexpr DWORD REGISTER_DIALOG_FLAGS = 0x1A04;
using frameworkids::TREE_BAR;
using frameworkids::RESULT_BAR;

// Outcomes of checkRegister. The two INTO_PARENT kinds lead to the same registration in the
// parent; they differ only in whether the type of the file under the drop has a relation at all.
enum RegisterKind : unsigned { REFUSED = 0, INTO_FOLDER = 1, INTO_PARENT = 2, INTO_PARENT_UNRELATED = 3, RELATED = 4 };

IPelna* objectOf(TreeNode* node)
{
    return node ? node->getReference() : nullptr;
}

// Demands all the given bits, not just one of them. For bits 6 a role type of 7 passes, while 4
// fails because 4 & 6 is 4. A null object has no roles.
bool hasRoles(IPelna* object, unsigned bits)
{
    return object && (object->getType().roleType & bits) == bits;
}

IMaster* commonMaster(unsigned productId, unsigned masterType)
{
    return fetchManager<CommonMasterManager>(productId, CommonMasterManager::MANAGER_ID)->getMaster({productId, masterType});
}

// The command of `id` over `bag`; the bag is deleted when there is no such command.
ICommand* commandWith(unsigned id, CommandParameter* bag)
{
    ICommand* command = createCommandWithParameter(id, bag);
    if (!command)
        delete bag;
    return command;
}

// The path is copied into the bag, so the caller's string may go away before the command runs. A
// null target is left out of the bag.
CommandParameter* pathBag(unsigned productId, unsigned id, const std::string& path, IPelna* target)
{
    auto* bag = new CommandParameter({productId, id, 0});
    bag->setParameter("Path", new std::string(path), nullptr);
    if (target)
        bag->setTarget(target);
    return bag;
}

// Makes, runs nested and deletes command `id` over `bag`.
bool treeRunNested(unsigned id, CommandParameter* bag)
{
    std::unique_ptr<ICommand> command(commandWith(id, bag));
    if (!command)
        return false;
    // The result of the command is dropped: true means only that the command existed and ran.
    runInProcessCommand(command.get());
    return true;
}

}  // namespace

// Null when the main tree observer is absent or is not a TreeObserver, so callers have to test it.
// The active product is used, because a static method has no controller to ask.
TreeObserver* TreeController::getObserver()
{
    auto* windows = fetchActiveManager<WindowManager>(WindowManager::MANAGER_ID);
    return dynamic_cast<TreeObserver*>(windows->getMainTreeObserver());
}

TreeNode* TreeController::getSelectNode()
{
    TreeObserver* tree = getObserver();
    return tree ? tree->getSelectTreeNode() : nullptr;
}

int TreeController::OnCommand(unsigned id, void* extra)
{
    switch (id) {
    case FILE_REGISTER: return onFileRegister(extra) ? 1 : 0;
    case APP_OPEN: return onAppOpen(extra) ? 1 : 0;
    case PROPERTY: return onProperty(extra) ? 1 : 0;
    case CLOSE_ALL_VIEWS: return onAllWndColse(extra) ? 1 : 0;
    case DROP_REGISTER: return onDropFileRegister(extra) ? 1 : 0;
    case DOUBLE_CLICK: return onDoubleClick(extra) ? 1 : 0;
    case TREE_FOCUS: return onTreeFocus(extra) ? 1 : 0;
    default: return 0;
    }
}

// Also updates XML_INPUT, which OnCommand does not handle: this controller decides when that item
// is enabled, but another one has to run it.
int TreeController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    try {
        switch (cmdUI->m_nID) {
        case FILE_REGISTER: onUpdateFileRegister(cmdUI); return 1;
        case APP_OPEN: onUpdateAppOpen(cmdUI); return 1;
        case PROPERTY: onUpdateProperty(cmdUI); return 1;
        case XML_INPUT: onUpdateXMLOpen(cmdUI); return 1;
        case CLOSE_ALL_VIEWS: onUpdateAllWndColse(cmdUI); return 1;
        default: return 0;
        }
    } catch (...) {
        // An exception while the selection or a master is read leaves the item disabled, and the
        // update still counts as answered.
        cmdUI->Enable(FALSE);
        return 1;
    }
}

bool TreeController::onUpdateFileRegister(CCmdUI* cmdUI)
{
    cmdUI->Enable(hasRoles(objectOf(getSelectNode()), ROLE_CANREGISTERFOLDER) ? TRUE : FALSE);
    return true;
}

bool TreeController::onUpdateXMLOpen(CCmdUI* cmdUI)
{
    IPelna* object = objectOf(getSelectNode());
    // A record needs the XML data role and neither of the two excluded roles; a folder with XML
    // data therefore keeps the item disabled.
    const bool record = hasRoles(object, ROLE_XMLDATA) && !(object->getType().roleType & (ROLE_FOLDER | ROLE_USERFILE));
    cmdUI->Enable(record ? TRUE : FALSE);
    return true;
}

bool TreeController::onUpdateProperty(CCmdUI* cmdUI)
{
    // Both roles are needed together: a real file without XML data does not enable the item.
    // onUpdateAppOpen shares this rule.
    cmdUI->Enable(hasRoles(objectOf(getSelectNode()), ROLE_REALFILE | ROLE_XMLDATA) ? TRUE : FALSE);
    return true;
}

bool TreeController::onUpdateAppOpen(CCmdUI* cmdUI)
{
    return onUpdateProperty(cmdUI);
}

// The item is useful only when a window besides the two bars is open. With just the tree bar and
// the result bar listed it stays disabled; one further entry enables it. The window manager is
// asked only while a project is open.
bool TreeController::onUpdateAllWndColse(CCmdUI* cmdUI)
{
    bool documents = false;
    if (isProjectOpen(getProductID())) {
        for (const WindowManager::WindowType& entry :
             fetchManager<WindowManager>(getProductID(), WindowManager::MANAGER_ID)->getWndList()) {
            if (entry.type != TREE_BAR && entry.type != RESULT_BAR)
                documents = true;
        }
    }
    cmdUI->Enable(documents ? TRUE : FALSE);
    return true;
}

// Makes the empty macro shared by the dialog and the drop. The caller owns it until it hands it to
// runProcessCommand.
MacroCommand* TreeController::createRegistrationMacro()
{
    MacroCommand* macro = getManagerAs<CommandUtils>()->createMacroCommand(FILE_REGISTER, true);
    if (!macro)
        throw PelnaCoreException();
    macro->setParameter(new CommandParameter(macro->getType()));
    macro->setName(extractLine(loadFrameworkString(FILE_REGISTER), 1));
    macro->isShowBusy(true);
    return macro;
}

// Registers the files chosen in a dialog into the selected folder. It answers false when the
// controller is not active or nothing with an object is selected. A cancelled dialog is still a
// handled request.
bool TreeController::onFileRegister(void*)
{
    if (!isActive())
        return false;
    TreeNode* node = getSelectNode();
    IPelna* folder = objectOf(node);
    if (!folder)
        return false;
    const std::string filter = getFilterString(folder);
    const std::string title = loadFrameworkString(REGISTER_TITLE);
    CFileDialog dialog(TRUE, nullptr, nullptr, REGISTER_DIALOG_FLAGS, filter.c_str(), mainwindow::get());
    // The dialog keeps only this pointer, so title has to live until DoModal returns.
    dialog.m_ofn.lpstrTitle = title.c_str();
    if (dialog.DoModal() != IDOK)
        return true;
    std::unique_ptr<MacroCommand> macro(createRegistrationMacro());
    // GetNextPathName moves the position on and sets it to null after the last chosen file, which
    // ends the loop.
    for (POSITION at = dialog.GetStartPosition(); at;) {
        const std::string path(static_cast<LPCSTR>(dialog.GetNextPathName(at)));
        // A path for which no command can be made is left out, and the other files are still
        // registered.
        if (ICommand* command = commandWith(FILE_REGISTER, pathBag(getProductID(), FILE_REGISTER, path, folder)))
            macro->appendCommand(command);
    }
    runProcessCommand(macro.release());
    return true;
}

// A drop the tree cannot take (no node, a folder that takes no files) answers
// false and leaves the bag to its sender, as every request answered 0.
bool TreeController::onDropFileRegister(void* parameter)
{
    auto* bag = static_cast<CommandParameter*>(parameter);
    TreeNode* node = getNode(bag);
    if (!node)
        return false;
    // Held here until the whole drop has been checked, so that an early return drops the commands
    // collected so far without running any.
    std::unique_ptr<MacroCommand> macro(createRegistrationMacro());
    std::list<void*>* paths = bag->getParameter("Path");
    // A bag without a Path entry gives an empty list, so the loop is skipped.
    for (void* value : paths ? *paths : std::list<void*>{}) {
        // This refers to the string inside the bag, which is why the bag is deleted only after the
        // loop. The commands hold copies of their own.
        const std::string& path = *static_cast<std::string*>(value);
        ICommand* command = nullptr;
        switch (checkRegister(bag, node, path)) {
        case INTO_FOLDER: command = createNormalRegisterCommand(path, node); break;
        // The drop landed on a file, so the new file becomes its neighbour in the folder that
        // holds it.
        case INTO_PARENT:
        case INTO_PARENT_UNRELATED: command = createNormalRegisterCommand(path, node->getParentNode()); break;
        case RELATED: command = createRelateRegisterCommand(path, node); break;
        default: {
            // A drop that registers nothing says where it went and why.
            IPelna* target = objectOf(node);
            const std::string text = (target ? "「" + target->getName() + "」には" : std::string("ここには")) +
                                     "ファイルを登録できません。ファイルを登録できるフォルダか、"
                                     "関連付けるファイルの上にドロップしてください。";
            frameworkMessageBox(text, MB_OK | MB_ICONINFORMATION);
            return false;
        }
        }
        // Null here means that the command could not be made or that the relation was turned down
        // because of the files already below the node. That path is passed over without a message.
        if (command)
            macro->appendCommand(command);
    }
    delete bag;
    runProcessCommand(macro.release());
    return true;
}

// Decides by the node first and by the masters second. A folder that takes files gives INTO_FOLDER
// and any other folder REFUSED. For the rest, a type without a relation gives INTO_PARENT; with
// one, the file's extension chooses between RELATED and INTO_PARENT_UNRELATED.
unsigned TreeController::checkRegister(void*, TreeNode* node, const std::string& path)
{
    IPelna* object = objectOf(node);
    if (!object)
        return REFUSED;
    // Tested before the general folder role, because a folder that accepts files would otherwise
    // be refused by the next test.
    if (object->hasRole(ROLE_CANREGISTERFOLDER))
        return INTO_FOLDER;
    if (object->hasRole(ROLE_FOLDER))
        return REFUSED;
    if (!checkRelateID(node))
        return INTO_PARENT;
    return checkRelateIDRegister(node, path) ? RELATED : INTO_PARENT_UNRELATED;
}

// Tells whether the type of the node's object has a relation id; 0 stands for none. The node must
// have an object, which checkRegister has tested. A master that cannot be loaded counts as no
// relation, so the file goes into the parent.
bool TreeController::checkRelateID(TreeNode* node)
{
    PelnaTypeMasterOperator types(commonMaster(getProductID(), MT_PELNATYPE), false);
    if (!types.initData())
        return false;
    return types.getRelateID(objectOf(node)->getType().pelnaID) != 0;
}

// Accepts the path when at least one related type takes its extension. If one of the three
// operators cannot be initialised the answer is false, and checkRegister then falls back to the
// parent folder.
bool TreeController::checkRelateIDRegister(TreeNode* node, const std::string& path)
{
    RelateMasterOperator relations(commonMaster(getProductID(), MT_PELNATYPE));
    ExtMasterOperator extensions(commonMaster(getProductID(), MT_EXTENSION), false);
    PelnaTypeMasterOperator types(commonMaster(getProductID(), MT_PELNATYPE), false);
    if (!relations.initData() || !extensions.initData() || !types.initData())
        return false;
    const std::string ext = getExt(path);
    std::vector<unsigned> related;
    relations.getRelateList(objectOf(node)->getType().pelnaID, RelateMasterOperator::RELATE_OWNER, related);
    bool accepted = false;
    for (unsigned id : related) {
        // Extensions are looked up under the parent of the related type, not under the type
        // itself; getFilterString does the same. An id of 0 names no type and is skipped.
        if (id != 0 && registerExtCheck(types.getParentID(id), ext))
            accepted = true;
    }
    return accepted;
}

// A type accepts an extension that is listed for it, or any extension when its list sets no limit.
bool TreeController::registerExtCheck(unsigned typeId, const std::string& ext)
{
    ExtMasterOperator extensions(commonMaster(getProductID(), MT_EXTENSION), false);
    if (!extensions.initData())
        return false;
    if (extensions.existExt(typeId, ext))
        return true;
    std::list<MasterItem> accepted;
    extensions.getExtList(typeId, accepted);
    // No limit means an empty list or a first entry with empty text. If only "jpg" is listed,
    // "tif" is refused; if nothing is listed, "tif" is accepted.
    return accepted.empty() || accepted.front().toString().empty();
}

// The node here is the destination folder: the drop target itself or its parent, as checkRegister
// decided. A null node gives a bag without a target.
ICommand* TreeController::createNormalRegisterCommand(const std::string& path, TreeNode* node)
{
    return commandWith(FILE_REGISTER, pathBag(getProductID(), FILE_REGISTER, path, objectOf(node)));
}

ICommand* TreeController::createRelateRegisterCommand(const std::string& path, TreeNode* node)
{
    // The check answers true when the path may be added, so a path already among the node's
    // children yields no command.
    if (!isSameFilePathRegistered(path, node))
        return nullptr;
    ICommand* command = commandWith(DIRECT_RELATE, pathBag(getProductID(), DIRECT_RELATE, path, objectOf(node)));
    // Gives the relation the same name as an ordinary registration, so both kinds of drop read
    // alike to the user.
    if (command)
        command->setName(extractLine(loadFrameworkString(FILE_REGISTER), 1));
    return command;
}

// Despite its name, true means that the path is not yet registered: it compares the path with the
// real files directly below the node. With no children the answer is true.
bool TreeController::isSameFilePathRegistered(const std::string& path, TreeNode* node)
{
    for (TreeNode* child = node->getFirstChild(); child; child = child->getNextSibling()) {
        IPelna* object = child->getReference();
        if (!object || !object->hasRole(ROLE_REALFILE))
            continue;
        auto* file = dynamic_cast<PelnaRealFile*>(&object->getRole(ROLE_REALFILE));
        // A real-file role of another class cannot be compared, so it is answered like a match and
        // blocks the relation.
        if (!file || file->getPath() == path)
            return false;
    }
    return true;
}

// Finds the node of the item the request names, which need not be the selected one. Null when the
// tree is missing or the bag has no TREEITEM.
TreeNode* TreeController::getNode(void* parameter)
{
    const HTREEITEM* item = getFirstParameter<HTREEITEM>(static_cast<CommandParameter*>(parameter), "TREEITEM");
    TreeObserver* tree = getObserver();
    if (!tree || !item)
        return nullptr;
    return tree->getSelectTreeNode(*item);
}

std::string TreeController::getExt(const std::string& path)
{
    return FileInfoGetter::getExt(path);
}

// Builds the file dialog's filter from the extensions allowed for the folder's files. It first
// finds a child type of the folder's type, then reads the extension list of that child's parent
// type. If a master cannot be loaded the filter is empty.
std::string TreeController::getFilterString(IPelna* object)
{
    const unsigned typeId = object->getType().pelnaID;
    PelnaTypeMasterOperator types(commonMaster(getProductID(), MT_PELNATYPE), false);
    if (!types.initData())
        return {};
    std::vector<MasterData> category;
    types.getCategory(typeId, category);
    unsigned childId = 0;
    std::string name;
    for (const MasterData& entry : category) {
        const unsigned roles = entry.getParam(PelnaTypeMasterOperator::PRT_ROLETYPE).toUInt();
        // The first direct child type with both the real-file and the XML data role is taken. If
        // there is none, childId stays 0 and the name stays empty.
        if (entry.getParam(PelnaTypeMasterOperator::PRT_PARENTID).toUInt() == typeId &&
            (roles & (ROLE_REALFILE | ROLE_XMLDATA)) == (ROLE_REALFILE | ROLE_XMLDATA)) {
            childId = entry.getParam(PelnaTypeMasterOperator::PRT_PELNAID).toUInt();
            name = entry.getParam(PelnaTypeMasterOperator::PRT_NAME).toString();
            break;
        }
    }
    ExtMasterOperator extensions(commonMaster(getProductID(), MT_EXTENSION), false);
    if (!extensions.initData())
        return {};
    std::list<MasterItem> exts;
    extensions.getExtList(types.getParentID(childId), exts);
    if (exts.empty())
        return loadFrameworkString(ALL_FILES) + "(*.*)|*.*||";
    std::string pattern;
    for (const MasterItem& ext : exts) {
        if (!pattern.empty())
            pattern += ";";
        // The extensions "jpg" and "tif" give "*.jpg;*.tif"; an empty extension gives "*", which
        // lets every file through.
        pattern += ext.toString().empty() ? std::string("*") : "*." + ext.toString();
    }
    // The pattern appears twice, once in the visible text and once as the part the dialog filters
    // by; the bars separate the two.
    return name + formatString("(%s)|%s|", pattern.c_str(), pattern.c_str());
}

// Opens the object of a double click in the preview or in the XML input, depending on the
// environment option. It answers false, with the bag left to the sender, when the clicked item has
// no node.
bool TreeController::onDoubleClick(void* parameter)
{
    auto* bag = static_cast<CommandParameter*>(parameter);
    if (!getNode(bag))
        return false;
    // The bag has served its purpose once the node was found, because the object below comes from
    // the tree's current selection.
    delete bag;
    TreeObserver* tree = getObserver();
    IPelna* object = objectOf(tree ? tree->getSelectTreeNode() : nullptr);
    if (!object || object->hasRole(ROLE_SCHEMA))
        return true;
    const unsigned roles = object->getType().roleType;
    // Each request gets a new bag with the object as its target, since the bag of the double click
    // is already gone.
    auto request = [this, object](unsigned id) {
        auto* target = new CommandParameter({getProductID(), id, 0});
        target->setTarget(object);
        mainwindow::sendRequest(id, target);
    };
    // Preview mode ends here for every object. One that is only a virtual file gets no preview,
    // although it would open in the XML input.
    if (isPreviewMode()) {
        if (roles & (ROLE_CONTROLFILE | ROLE_REALFILE))
            request(PREVIEW);
        return true;
    }
    // The order matters: SendMessage returns only after the main window has handled the request
    // for the XML input, and the selection request comes after it.
    if (roles & (ROLE_CONTROLFILE | ROLE_REALFILE | ROLE_VIRTUALFILE)) {
        ::SendMessage(mainwindow::handle(), WM_USER, XML_INPUT, 0);
        request(SELECT_IN_XML_INPUT);
    }
    return true;
}

// True when an entry of the option group has data "1" and condition "default". Data "1" with
// another condition does not count, and neither does a master that cannot be loaded, so a double
// click then leads to the XML input.
bool TreeController::isPreviewMode()
{
    CommonMasterOperator environment(commonMaster(getProductID(), MT_CODE), false);
    if (!environment.initData())
        return false;
    std::vector<MasterData> options;
    environment.getData(options, "その他オプション", "");
    for (const MasterData& option : options) {
        if (option.getParam(CommonMasterOperator::PRT_DATA).toString() == "1" &&
            option.getParam(CommonMasterOperator::PRT_CONDITION).toString() == "default")
            return true;
    }
    return false;
}

// Shared by opening and properties: runs the command nested on the path of the selected real file.
// The bag carries the path only, no target. A selection without the real-file role answers false,
// and no command is made.
bool TreeController::runOnSelectedFile(unsigned id)
{
    IPelna* object = objectOf(getSelectNode());
    if (!object || !object->hasRole(ROLE_REALFILE))
        return false;
    // The cast is to a reference, so a role object of another class raises std::bad_cast and never
    // yields a null pointer.
    const std::string path = dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getPath();
    return treeRunNested(id, pathBag(getProductID(), id, path, nullptr));
}

bool TreeController::onAppOpen(void*)
{
    return runOnSelectedFile(APP_OPEN);
}

bool TreeController::onProperty(void*)
{
    return runOnSelectedFile(PROPERTY);
}

bool TreeController::onAllWndColse(void*)
{
    return treeRunNested(CLOSE_ALL_VIEWS, new CommandParameter({getProductID(), CLOSE_ALL_VIEWS, 0}));
}

// Runs the focus command nested over the sender's bag, which the command takes over.
bool TreeController::onTreeFocus(void* parameter)
{
    auto* bag = static_cast<CommandParameter*>(parameter);
    if (!bag)
        return false;
    // Created directly and not through commandWith, which would delete the bag on failure. Here a
    // failure answers false, and the bag must then still belong to the sender.
    std::unique_ptr<ICommand> command(createCommandWithParameter(TREE_FOCUS, bag));
    if (!command)
        return false;
    runInProcessCommand(command.get());
    return true;
}

}  // namespace veltro
