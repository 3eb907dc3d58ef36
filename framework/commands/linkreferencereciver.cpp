/*
 * Repoints one registered file in a fixed order: the undo steps are recorded, the path is set, the
 * file name is written to the XML record and announced, the automatic information is renewed, and
 * last come the log line and the refresh. The undo steps come first because they read the path and
 * name still in force. The target is looked up once and shared by the helpers. LinkChangeMement
 * sets a path back and, before doing so, leaves a memento of the path it replaces.
 */
#include "framework/commands/linkreferencereciver.h"

#include <memory>
#include <new>

#include "core/masters/filepathoperator.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/autoinfofactory.h"
#include "core/runtime/fileinfogetter.h"
#include "core/runtime/iautoinfodecorator.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/commands/editdatamement.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logoutputitem.h"
#include "framework/kernel/mainwindow.h"
#include "platform/win/message.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

using frameworkids::XML_UPDATE;
using frameworkids::REFRESH;
constexpr unsigned FOLDER_CHANGED = 61348;
// An item number, not an element name: the schema turns it into the name that fits the record's
// section type.
constexpr int FILE_NAME_ITEM = 14;

void refreshViews()
{
    ::SendMessage(mainwindow::handle(), WM_USER, REFRESH, 0);
}

}  // namespace

bool LinkReferenceReciver::action()
{
    CommandParameter* bag = getParameter();
    const std::string* path = getFirstParameter<std::string>(bag, "Path");
    if (!path)
        return false;
    const std::string newPath = *path;
    // Read before the path changes, since getParentPath() goes by the object's current path; the
    // bulk log line needs the old folder.
    const std::string oldFolder = getParentPath();
    // Once this has passed, the target is known to exist, because createMement() fails without
    // one. The unchecked uses of getTarget() below rely on it.
    if (!createMement() || !setPath(newPath))
        return false;

    // Both are read after setPath(), so the name is the one the object has with its new path.
    // Without an XML record the element name is empty and no data is set, but the change is still
    // announced.
    const std::string element = getElementName(FILE_NAME_ITEM);
    const std::string name = getFileName();
    if (PelnaXmlData* data = getXmlData())
        data->setData(element, name);
    auto* changes = getManagerAs<ChangeManager>();
    {
        CommandParameter change({CoreMain::getActiveProductID(), XML_UPDATE, 0});
        change.setParameter("Target", new unsigned(getTarget()->getID()), nullptr);
        change.setParameter("ElementName", new std::string(element), nullptr);
        change.setParameter("ElementData", new std::string(name), nullptr);
        changes->change(&change);
    }

    getManagerAs<ObjectManager>();
    if (getTarget()->isLock())
        return false;
    // Runs after the path and the record have been updated, so the information is not drawn from
    // the old state.
    std::unique_ptr<IAutoInfoDecorator> information(getManagerAs<AutoInfoFactory>()->create());
    if (!information || !information->operation(getTarget()))
        return false;

    // "GeneralInt" counts only when "GeneralBool" is present. True with 0 writes the log line and
    // refreshes, true with 3 only writes the line, false with 0 only refreshes, and without
    // "GeneralBool" neither happens.
    const bool* bulk = getFirstParameter<bool>(bag, "GeneralBool");
    const int* refresh = bulk ? getFirstParameter<int>(bag, "GeneralInt") : nullptr;
    if (bulk && *bulk) {
        LogOutputItem item;
        item.kind = 2;
        item.title = formatString("【リンク先の一括変換】%s", name.c_str());
        item.content = formatString(loadFrameworkString(FOLDER_CHANGED).c_str(), oldFolder.c_str(),
                                    FileInfoGetter::getParentPath(newPath).c_str());
        sendLogOutputItem(item);
    }
    if (refresh && *refresh == 0)
        refreshViews();
    Reciver::action();
    bag->rollback();
    return true;
}

// Must run before setPath(), as it takes the old path and name from the object itself. It fails
// for a target that is missing or has no real file.
bool LinkReferenceReciver::createMement()
{
    IPelna* target = getTarget();
    if (!target || !target->hasRole(ROLE_REALFILE))
        return false;
    const std::string oldPath = dynamic_cast<PelnaRealFile&>(target->getRole(ROLE_REALFILE)).getPath();
    const std::string element = getElementName(FILE_NAME_ITEM);
    // Without an XML record there is no element to restore, and the path memento stands alone.
    if (!element.empty())
        getMement()->appendMement(new EditDataMement(element, target->getName(), target->getID()));
    getMement()->appendMement(new LinkChangeMement(oldPath, target->getID()));
    return true;
}

// Null is a normal answer here: a target may have a real file but no XML record.
PelnaXmlData* LinkReferenceReciver::getXmlData()
{
    IPelna* target = getTarget();
    return target && target->hasRole(ROLE_XMLDATA) ? &dynamic_cast<PelnaXmlData&>(target->getRole(ROLE_XMLDATA))
                                                   : nullptr;
}

std::string LinkReferenceReciver::getElementName(int item)
{
    PelnaXmlData* data = getXmlData();
    if (!data)
        return {};
    // The schema is only as good as its initData(): when that fails, the element name comes back
    // empty, just as for a target without a record.
    SchemaMasterOperator schema(data->getSchemaMaster(), false);
    if (!schema.initData())
        return {};
    return schema.getElementName(data->getSectionType(), static_cast<unsigned>(item));
}

std::string LinkReferenceReciver::getFileName()
{
    IPelna* target = getTarget();
    return target ? target->getName() : std::string();
}

bool LinkReferenceReciver::setPath(std::string path)
{
    IPelna* target = getTarget();
    return target && FilePathOperator().setPath(target, path);
}

// The first successful lookup is kept for the life of the receiver, so the helpers work on the
// same object. A failed lookup leaves null and is tried again at the next call.
IPelna* LinkReferenceReciver::getTarget()
{
    if (!m_target) {
        const unsigned* id = getFirstParameter<unsigned>(getParameter(), "Target");
        m_target = id ? getManagerAs<ObjectManager>()->getIPelna(*id) : nullptr;
    }
    return m_target;
}

std::string LinkReferenceReciver::getParentPath()
{
    IPelna* target = getTarget();
    if (!target || !target->hasRole(ROLE_REALFILE))
        return {};
    return FileInfoGetter::getParentPath(dynamic_cast<PelnaRealFile&>(target->getRole(ROLE_REALFILE)).getPath());
}

LinkChangeMement::LinkChangeMement(std::string path, unsigned objectId) : m_path(std::move(path)), m_objectId(objectId)
{
}

// Finds the object again by its id, since it may be gone by the time of the undo; in that case
// nothing is changed or recorded.
bool LinkChangeMement::action()
{
    IPelna* object = getManagerAs<ObjectManager>()->getIPelna(m_objectId);
    if (!object || !object->hasRole(ROLE_REALFILE))
        return false;
    // The path it has now, for the undo to put back when it is refused later.
    const std::string now = dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getPath();
    // The counterpart is stored before the path is touched, so a refusal leaves the object as it
    // is. The allocation gives null instead of throwing when memory runs out.
    if (!CommandUtils::keepNewest(new (std::nothrow) LinkChangeMement(now, m_objectId)))
        return false;
    FilePathOperator().setPath(object, m_path);
    refreshViews();
    return true;
}

}  // namespace veltro
