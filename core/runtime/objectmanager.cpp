#include "core/runtime/objectmanager.h"

#include <algorithm>
#include <iostream>
#include <memory>

#include "core/masters/commonmastermanager.h"
#include "core/masters/pelnatyperows.h"
#include "core/runtime/classcast.h"
#include "core/runtime/ipelnacore.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnafolder.h"
#include "core/runtime/pelnahascadreffile.h"
#include "core/runtime/pelnamarkerroles.h"
#include "core/runtime/pelnamedia.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaschema.h"
#include "core/runtime/pelnauserfolder.h"
#include "core/runtime/pelnavirtualfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/slabplaces.h"

namespace brisco {

ObjectManager::ObjectManager(MANAGER_TYPE type) : PelnaManager(type) {}

ObjectManager::~ObjectManager()
{
    removeAll();
}

unsigned ObjectManager::getObjID(unsigned id)
{
    if (id == 0)
        return ++m_counter;
    if (id <= m_counter)
        return id;
    throw PelnaCoreException("obj_counterより大きいnObjIDは付けられません。");
}

IPelna* ObjectManager::create(PELNA_TYPE type, unsigned id)
{
    unsigned chosen = 0;
    IPelna* built = nullptr;
    try {
        chosen = getObjID(id);
        if (IPelna* live = getIPelna(chosen))
            return live;
        if (IPelna* removed = getRemoveIPelna(id)) {
            m_removed.erase(id);
            slotOf(id) = removed;
            return removed;
        }
        auto object = std::make_unique<IPelnaCore>(type);
        slotOf(chosen) = object.get();
        built = object.release();
        built->setID(chosen);
        setRoles(built);
        return built;
    } catch (const PelnaCoreException& e) {
        std::cout << e.what() << std::endl;
        if (built) {
            slotOf(chosen) = nullptr;
            delete built;
        }
        return nullptr;
    }
}

IPelna*& ObjectManager::slotOf(unsigned id)
{
    if (id >= m_objects.size())
        m_objects.resize(std::max<std::size_t>(id + 1, m_objects.size() * 2), nullptr);
    return m_objects[id];
}

IPelna* ObjectManager::getIPelna(unsigned id) const
{
    return id < m_objects.size() ? m_objects[id] : nullptr;
}

IPelna* ObjectManager::getRemoveIPelna(unsigned id)
{
    auto it = m_removed.find(id);
    return it == m_removed.end() ? nullptr : it->second;
}

void ObjectManager::remove(IPelna* object)
{
    if (!object)
        return;
    if (getIPelna(object->getID()) != object)
        return;
    m_objects[object->getID()] = nullptr;
    m_removed[object->getID()] = object;
}

bool ObjectManager::removeInstance(unsigned id)
{
    try {
        auto it = m_removed.find(id);
        if (it != m_removed.end()) {
            std::unique_ptr<IPelna> object(it->second);
            m_removed.erase(it);
        }
        return true;
    } catch (...) {
        return false;
    }
}

void ObjectManager::deleteObject(IPelna* object)
{
    if (!object)
        return;
    if (getIPelna(object->getID()) == object)
        m_objects[object->getID()] = nullptr;
    delete object;
}

void ObjectManager::removeAll()
{
    // The places of the objects go back to their families at the end, a lock a family.
    const SlabPlaces::Run run;
    for (IPelna* object : m_objects)
        delete object;
    m_objects.clear();
    for (auto& [id, object] : m_removed)
        delete object;
    m_removed.clear();
    m_counter = 0;
}

unsigned ObjectManager::getSchemaTypeByPelnaID(unsigned pelnaID)
{
    const unsigned product = getType().productID;
    auto* masters = fetchManager<CommonMasterManager>(product, CommonMasterManager::MANAGER_ID);
    const auto types = PelnaTypeRows::of(masters->getMaster({product, MT_PELNATYPE}));
    if (!types)
        throw PelnaCoreException();
    const PelnaTypeRows::Row* row = types->find(pelnaID);
    return row ? row->schemaId : 0;
}

void ObjectManager::setRoles(IPelna* object)
{
    auto& core = classCast<IPelnaCore>(*object);
    const PELNA_TYPE type = object->getType();
    for (unsigned position = 0; position < 32; ++position) {
        const unsigned bit = type.roleType & (1u << position);
        if (bit == 0)
            continue;
        // Each role registers itself in the core through its constructor; one that has not is
        // set here.
        if (IPelna* role = createRole(object, {type.productID, type.pelnaID, bit})) {
            if (core.listedRole(bit) != role)
                core.setRole(role);
        }
    }
}

void ObjectManager::changeRoles(IPelna* object, unsigned bits)
{
    if (!object)
        return;
    auto& core = dynamic_cast<IPelnaCore&>(*object);
    for (unsigned position = 0; position < 32; ++position) {
        const unsigned bit = 1u << position;
        const bool has = (object->getType().roleType & bit) != 0;
        const bool wanted = (bits & bit) != 0;
        if (has && !wanted) {
            object->eraseRole(bit);
        } else if (wanted && !has) {
            PELNA_TYPE type = object->getType();
            type.roleType |= bit;
            core.setType(type);
            createRole(object, {type.productID, type.pelnaID, bit});
        }
    }
}

void ObjectManager::changeName(IPelna* object, const std::string& name)
{
    if (object)
        dynamic_cast<IPelnaCore&>(*object).setName(name);
}

IPelna* ObjectManager::createRole(IPelna* core, PELNA_TYPE roleType)
{
    switch (roleType.roleType) {
    case ROLE_REALFILE: return new PelnaRealFile(roleType, core);
    case ROLE_VIRTUALFILE: return new PelnaVirtualFile(roleType, core);
    case ROLE_CONTROLFILE: return new PelnaControlFile(roleType, core);
    case ROLE_SCHEMA: return createSchemaRole(core, roleType);
    case ROLE_MEDIA: return new PelnaMedia(roleType, core);
    case ROLE_XMLDATA: return createXmlDataRole(core, roleType);
    case ROLE_RELATE: return new PelnaRelate(roleType, core);
    case ROLE_FOLDER: return new PelnaFolder(roleType, core);
    case ROLE_REGULATIONFOLDER: return new PelnaRegurationFolder(roleType, core);
    case ROLE_ROOTFOLDER: return new PelnaRootFolder(roleType, core);
    case ROLE_USERFOLDER: return new PelnaUserFolder(roleType, core);
    case ROLE_THUMBNAILFOLDER: return new PelnaThumbnailFolder(roleType, core);
    case ROLE_CANREGISTERFOLDER: return new PelnaCanRegisterFolder(roleType, core);
    case ROLE_INDEXCONTROLFILE: return new PelnaIndexControlFile(roleType, core);
    case ROLE_USERFILE: return new PelnaUserFile(roleType, core);
    case ROLE_DYNAMICREGULATIONFOLDER: return new PelnaDynamicRegulationFolder(roleType, core);
    case ROLE_HASCADREFFILE: return new PelnaHasCadRefFile(roleType, core);
    default: return nullptr;
    }
}

IPelna* ObjectManager::createSchemaRole(IPelna* core, PELNA_TYPE roleType)
{
    auto* role = new PelnaSchema(roleType, core);
    role->setSchemaType(getSchemaTypeByPelnaID(roleType.pelnaID));
    return role;
}

IPelna* ObjectManager::createXmlDataRole(IPelna* core, PELNA_TYPE roleType)
{
    auto* role = new PelnaXmlData(roleType, core);
    role->setSchemaType(getSchemaTypeByPelnaID(roleType.pelnaID));
    if (!role->initData()) {
        // The role object goes; the bit stays in the object's type.
        auto& owner = classCast<IPelnaCore>(*core);
        owner.unlistRole(ROLE_XMLDATA);
        delete role;
        return nullptr;
    }
    return role;
}

} // namespace brisco
