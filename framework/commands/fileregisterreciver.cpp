/*
 * Turns a path and a folder id from the command's bag into a registered object in the tree.
 * action() runs appendFile(), which checks, creates, places and records the object, then the
 * ACTION hook, the base class's own action and the AFTER hook. The steps share state through the
 * bag: appendFile() leaves the new object's id under "ObjectID", and the later hooks find the
 * object by it. The flags "ReadImage" and "Restore" in the same bag switch off parts of the checks
 * and of the follow-up work.
 */
#include "framework/commands/fileregisterreciver.h"

#include "framework/commands/restoredfile.h"

#include <list>
#include <memory>

#include "core/masters/commonmastermanager.h"
#include "core/masters/extmasteroperator.h"
#include "core/masters/filepathoperator.h"
#include "core/masters/fileregistchecker.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatyperows.h"
#include "core/runtime/autoinfofactory.h"
#include "core/runtime/fileinfogetter.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/iautoinfodecorator.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/treenode.h"
#include "framework/commands/fileremovememento.h"
#include "framework/commands/fileregisterhook.h"
#include "framework/commands/newobjecttype.h"
#include "framework/commands/templaterequest.h"
#include "framework/commands/treeplace.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logoutputitem.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

using frameworkids::FILE_REGISTER;
constexpr unsigned DUPLICATE_MESSAGE = 61326;

enum HookKind : unsigned { BEFORE = 0, ACTION = 1, AFTER = 2 };

void logRefusal(unsigned kind, const std::string& title, const std::string& content, const std::string& remarks)
{
    LogOutputItem item;
    item.kind = kind;
    item.title = title;
    item.content = content;
    item.remarks = remarks;
    sendLogOutputItem(item);
}

std::string registerTitle()
{
    return extractLine(loadFrameworkString(FILE_REGISTER), 1);
}

}  // namespace

// Throws instead of returning null, so callers may use the folder and its tree node unchecked.
// checkExt() turns the throw into a refusal; appendFile() lets it pass to its own caller.
IPelna* FileRegisterReciver::targetFolder()
{
    auto* objects = fetchManager<ObjectManager>(getProductID(), ObjectManager::MANAGER_ID);
    const unsigned* target = getFirstParameter<unsigned>(getParameter(), "Target");
    if (!target)
        throw PelnaCoreException();
    IPelna* folder = objects->getIPelna(*target);
    if (!folder || !folder->getTreeMainRef())
        throw PelnaCoreException();
    return folder;
}

bool FileRegisterReciver::action()
{
    const std::string* path = getFirstParameter<std::string>(getParameter(), "Path");
    // This has to come first: the ACTION and AFTER hooks look up "ObjectID", which may not be in
    // the bag until the file is appended.
    if (!path || !appendFile(*path))
        return false;
    if (!ruleVisitor())
        return false;
    CommandParameter* bag = getParameter();
    bag->rollback();
    // Whether a view shows the change does not decide the registration.
    Reciver::action();
    bag->rollback();
    if (!afterAction_ruleVisitor())
        return false;
    bag->rollback();
    return true;
}

// A type that also has the schema role is passed over, even when it is a real file.
bool FileRegisterReciver::isCreateFile(unsigned roles)
{
    return (roles & ROLE_REALFILE) != 0 && (roles & ROLE_SCHEMA) == 0;
}

// The refusals between the object's creation and its undo record take back by hand what was done
// so far. Later failures return false with the record already in place.
bool FileRegisterReciver::appendFile(const std::string& path)
{
    CommandParameter* bag = getParameter();
    const bool* readImage = getFirstParameter<bool>(bag, "ReadImage");
    const bool reading = readImage && *readImage;
    // The undo of a removal brings back the very file it removed, with the record as the user
    // left it: nothing that could refuse it or change its values runs again.
    const bool* restore = getFirstParameter<bool>(bag, "Restore");
    const bool restoring = restore && *restore;
    // With "ReadImage" set the extension check is skipped, but the duplicate and count checks
    // still apply; a restore skips all three.
    if (!reading && !restoring && !checkExt(path))
        return false;
    // Nor a file gone from its path since: the user is asked whether it stays registered.
    if (restoring && !keepsRestoredPath(path, bag))
        return false;

    const unsigned productId = getProductID();
    auto* objects = fetchManager<ObjectManager>(productId, ObjectManager::MANAGER_ID);
    auto* hierarchy = fetchManager<HierarchyManager>(productId, HierarchyManager::MANAGER_ID);
    IPelna* folder = targetFolder();

    if (!restoring && !beforeAction_ruleVisitor())
        return false;
    if (!restoring && !checkRegistFilePath(folder, path)) {
        // When reading, a duplicate is still refused, but without a log entry.
        if (!reading) {
            std::string message;
            brisco::MsgLoader(frameworkModule()).loadMsg(DUPLICATE_MESSAGE, message, path, "", "", "");
            logRefusal(0, registerTitle(), message, "");
        }
        return false;
    }

    auto* masters = fetchManager<CommonMasterManager>(productId, CommonMasterManager::MANAGER_ID);
    // Read once for each revision of the master, not once for each file.
    const auto types = PelnaTypeRows::of(masters->getMaster({productId, MT_PELNATYPE}));
    if (!types)
        return false;
    // The search starts from the folder's type and asks isCreateFile() about the roles, so an
    // override of that method changes which type is created.
    const NewObjectType type =
        findNewObjectType(*types, folder->getType().pelnaID, [this](unsigned roles, unsigned) { return isCreateFile(roles); });
    if (!type.found)
        return false;

    // An undone removal passes the old id, so that records naming the object by its id find it
    // again.
    const unsigned* givenId = getFirstParameter<unsigned>(bag, "ObjectID");
    IPelna* object = objects->create({productId, type.pelnaId, type.roles}, givenId ? *givenId : 0);
    if (!object)
        return false;
    if (!FilePathOperator().setPath(object, path)) {
        objects->remove(object);
        return false;
    }
    TreeNode* folderNode = folder->getTreeMainRef();
    // "insertLast" counts only in a restore; a plain registration that carries it is placed as
    // usual.
    const bool* last = restoring ? getFirstParameter<bool>(bag, "insertLast") : nullptr;
    if (!insertIntoFolder(object, folderNode, getFirstParameter<unsigned>(bag, "insertID"), getInsertNode(folderNode),
                          last && *last)) {
        objects->remove(object);
        return false;
    }
    // The count is checked with the object already in the tree, so a refusal has to take both
    // back. The node is reached through the object and therefore goes first.
    if (!restoring && !FileRegistChecker::checkRegistMax(object)) {
        hierarchy->remove(object->getTreeMainRef());
        objects->remove(object);
        logRefusal(1, "ファイル登録", "ファイルの登録数が上限を超えました。", "");
        return false;
    }
    if (!getMement()->appendMement(new FileRemoveMemento(object->getID())))
        return false;

    if (!reading && !restoring) {
        auto* information = fetchManager<AutoInfoFactory>(productId, AutoInfoFactory::MANAGER_ID);
        std::unique_ptr<IAutoInfoDecorator> chain(information->create());
        if (chain)
            chain->operation(object);
        // A given id also leaves out the template, while the automatic values above still run.
        if (!givenId && !requestTemplate(productId, object)) {
            logRefusal(0, registerTitle(), "テンプレートを適用できなかったため、ファイル登録に失敗。" + path, "");
            return false;
        }
    }
    if (!givenId)
        bag->setParameter("ObjectID", new unsigned(object->getID()), nullptr);
    bag->transaction();
    return true;
}

TreeNode* FileRegisterReciver::getInsertNode(TreeNode* folder)
{
    return firstSubFolder(folder);
}

bool FileRegisterReciver::checkExt(const std::string& path)
{
    try {
        const unsigned productId = getProductID();
        auto* masters = fetchManager<CommonMasterManager>(productId, CommonMasterManager::MANAGER_ID);
        ExtMasterOperator extensions(masters->getMaster({productId, MT_EXTENSION}), false);
        if (!extensions.initData())
            return false;
        IPelna* folder = targetFolder();
        const unsigned typeId = folder->getType().pelnaID;
        // A listed extension is accepted before the folder's role is looked at; the role matters
        // only for an unlisted one.
        if (extensions.existExt(typeId, FileInfoGetter::getExt(path)))
            return true;
        std::list<MasterItem> accepted;
        extensions.getExtList(typeId, accepted);
        // Each refusal names the file, as the duplicate's does: a drop of several files says which
        // one stayed out, and a refused extension says what the folder takes instead.
        if (!folder->hasRole(ROLE_CANREGISTERFOLDER)) {
            logRefusal(1, registerTitle(), "登録不可能な箇所に登録しようとしたため、ファイル登録の中止。" + path,
                       "登録先の確認。");
            return false;
        }
        // An empty list, or one whose first entry is empty, lets the file in whatever its
        // extension. With entries that read TIF and JPG, a file of another extension is refused
        // and the remark lists "TIF, JPG".
        if (!accepted.empty() && !accepted.front().toString().empty()) {
            std::string taken;
            for (const MasterItem& extension : accepted)
                taken += (taken.empty() ? "" : ", ") + extension.toString();
            logRefusal(1, registerTitle(), "登録されていない拡張子のため、ファイル登録に失敗。" + path,
                       "このフォルダに登録できる拡張子: " + taken);
            return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

// Paths of the user's file system are compared exactly: it is case-sensitive.
bool FileRegisterReciver::checkRegistFilePath(IPelna* folder, std::string path)
{
    // True means the path is free; a folder without a tree node has nothing to compare with.
    TreeNode* node = folder->getTreeMainRef();
    return !node || !fetchManager<HierarchyManager>(getProductID(), HierarchyManager::MANAGER_ID)->hasFileOfPath(node, path);
}

bool FileRegisterReciver::beforeAction_ruleVisitor()
{
    return base_ruleVisitor(BEFORE);
}

bool FileRegisterReciver::ruleVisitor()
{
    return base_ruleVisitor(ACTION);
}

bool FileRegisterReciver::afterAction_ruleVisitor()
{
    return base_ruleVisitor(AFTER);
}

bool FileRegisterReciver::base_ruleVisitor(unsigned kind)
{
    const unsigned productId = getProductID();
    auto* objects = fetchManager<ObjectManager>(productId, ObjectManager::MANAGER_ID);
    // Before the registration only the folder's id is known; afterwards the object's own id is
    // used, so the operator is looked up from the object. A missing id passes null on, which the
    // call answers with false.
    const unsigned* id = getFirstParameter<unsigned>(getParameter(), kind == BEFORE ? "Target" : "ObjectID");
    const FileRegisterHook hook =
        kind == BEFORE ? FileRegisterHook::BEFORE : kind == ACTION ? FileRegisterHook::ACTION : FileRegisterHook::AFTER;
    return callFileRegisterHook(productId, id ? objects->getIPelna(*id) : nullptr, hook, getParameter());
}

}  // namespace veltro
