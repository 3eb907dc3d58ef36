#include "framework/commands/virtualfileregisterreciver.h"

#include "core/masters/commonmastermanager.h"
#include "core/masters/fileregistchecker.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatyperows.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnavirtualfile.h"
#include "core/runtime/pelnaxmldata.h"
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
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

using frameworkids::VIRTUAL_FILE_REGISTER;
using frameworkids::IMAGE_NAME_UPDATE;
constexpr unsigned BASE_NAME = 16;

}  // namespace

bool VirtualFileRegisterReciver::action()
{
    if (!appendFile())
        return false;
    CommandParameter* bag = getParameter();
    const bool* readImage = getFirstParameter<bool>(bag, "ReadImage");
    if (!(readImage && *readImage) && !m_reregistration && m_object->hasRole(ROLE_XMLDATA) &&
        !requestTemplate(getProductID(), m_object)) {
        LogOutputItem item;
        item.title = extractLine(loadFrameworkString(VIRTUAL_FILE_REGISTER), 1);
        item.content = "テンプレートを適用できなかったため、仮想ファイルの登録に失敗。" + m_object->getName();
        sendLogOutputItem(item);
        return false;
    }
    if (!ruleVisitor())
        return false;
    bag->rollback();
    // Whether a view shows the change does not decide the registration.
    Reciver::action();
    bag->rollback();
    initBaseName();
    if (!afterAction_ruleVisitor())
        return false;
    bag->rollback();
    return true;
}

bool VirtualFileRegisterReciver::appendFile()
{
    const unsigned productId = getProductID();
    auto* objects = fetchManager<ObjectManager>(productId, ObjectManager::MANAGER_ID);
    auto* hierarchy = fetchManager<HierarchyManager>(productId, HierarchyManager::MANAGER_ID);
    auto* masters = fetchManager<CommonMasterManager>(productId, CommonMasterManager::MANAGER_ID);
    // Read once for each revision of the master, not once for each file.
    const auto types = PelnaTypeRows::of(masters->getMaster({productId, MT_PELNATYPE}));
    if (!types)
        return false;

    CommandParameter* bag = getParameter();
    const unsigned* target = getFirstParameter<unsigned>(bag, "Target");
    IPelna* folder = target ? objects->getIPelna(*target) : nullptr;
    if (!folder)
        throw PelnaCoreException();
    const unsigned* wantedType = getFirstParameter<unsigned>(bag, "PelnaID");
    const unsigned wanted = wantedType ? *wantedType : 0;
    const NewObjectType type = findNewObjectType(*types, folder->getType().pelnaID, [wanted](unsigned roles, unsigned id) {
        return (roles & ROLE_VIRTUALFILE) != 0 && (wanted == 0 || id == wanted);
    });
    if (!type.found)
        return false;

    const unsigned* givenId = getFirstParameter<unsigned>(bag, "ObjectID");
    m_reregistration = givenId != nullptr;
    IPelna* object = objects->create({productId, type.pelnaId, type.roles}, givenId ? *givenId : 0);
    if (!object)
        return false;
    if (!object->hasRole(ROLE_VIRTUALFILE)) {
        objects->remove(object);
        return false;
    }
    std::string name;
    if (const std::string* rename = getFirstParameter<std::string>(bag, "Rename"))
        name = *rename;
    else
        name = newObjectName(type.name);
    dynamic_cast<PelnaVirtualFile&>(object->getRole(ROLE_VIRTUALFILE)).setVirtualName(name);

    TreeNode* folderNode = folder->getTreeMainRef();
    if (!insertIntoFolder(object, folderNode, getFirstParameter<unsigned>(bag, "insertID"), getInsertNode(folderNode))) {
        objects->remove(object);
        return false;
    }
    if (!FileRegistChecker::checkRegistMax(object)) {
        hierarchy->remove(object->getTreeMainRef());
        objects->remove(object);
        const bool* quiet = getFirstParameter<bool>(bag, "QuietLimit");
        if (quiet && *quiet)
            bag->setParameter("LimitRefused", new bool(true), nullptr);
        else
            sendVirtualFileLimit(1);
        return false;
    }
    if (!getMement()->appendMement(new FileRemoveMemento(object->getID())))
        return false;
    m_object = object;
    if (!givenId)
        bag->setParameter("ObjectID", new unsigned(object->getID()), nullptr);
    bag->transaction();
    return true;
}

bool sendVirtualFileLimit(unsigned leftOut)
{
    LogOutputItem item;
    item.kind = 1;
    item.title = extractLine(loadFrameworkString(VIRTUAL_FILE_REGISTER), 1);
    item.content = "仮想ファイルの登録数が上限を超えました。";
    if (leftOut > 1)
        item.remarks = std::to_string(leftOut) + "件の仮想ファイルを登録しませんでした。";
    return sendLogOutputItem(item);
}

TreeNode* VirtualFileRegisterReciver::getInsertNode(TreeNode* folder)
{
    return firstSubFolder(folder);
}

bool VirtualFileRegisterReciver::updateImageName()
{
    auto* objects = fetchManager<ObjectManager>(getProductID(), ObjectManager::MANAGER_ID);
    const unsigned* id = getFirstParameter<unsigned>(getParameter(), "ObjectID");
    IPelna* object = id ? objects->getIPelna(*id) : nullptr;
    if (!object || object->isLock())
        return false;
    auto* request = new CommandParameter({getProductID(), IMAGE_NAME_UPDATE, 0});
    request->setTarget(object);
    mainwindow::sendRequest(IMAGE_NAME_UPDATE, request);
    return true;
}

bool VirtualFileRegisterReciver::initBaseName()
{
    auto* objects = fetchManager<ObjectManager>(getProductID(), ObjectManager::MANAGER_ID);
    const unsigned* id = getFirstParameter<unsigned>(getParameter(), "ObjectID");
    IPelna* object = id ? objects->getIPelna(*id) : nullptr;
    if (!object)
        return false;
    if (!object->hasRole(ROLE_XMLDATA))
        return true;
    auto& data = dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA));
    SchemaMasterOperator schema(data.getSchemaMaster(), false);
    if (!schema.initData())
        return false;
    return data.setData(schema.getElementName(data.getSectionType(), BASE_NAME), object->getName());
}

bool VirtualFileRegisterReciver::ruleVisitor()
{
    return runHook(false);
}

bool VirtualFileRegisterReciver::afterAction_ruleVisitor()
{
    return runHook(true);
}

bool VirtualFileRegisterReciver::runHook(bool after)
{
    const unsigned productId = getProductID();
    auto* objects = fetchManager<ObjectManager>(productId, ObjectManager::MANAGER_ID);
    const unsigned* id = getFirstParameter<unsigned>(getParameter(), "ObjectID");
    return callFileRegisterHook(productId, id ? objects->getIPelna(*id) : nullptr,
                                after ? FileRegisterHook::AFTER : FileRegisterHook::ACTION, getParameter());
}

}  // namespace veltro
