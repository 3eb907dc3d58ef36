#include "core/runtime/ipelnacore.h"

#include <algorithm>
#include <bit>
#include <memory>

#include "core/masters/commonfunction.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/pelnatyperows.h"
#include "core/rules/inamingrule.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelnacorerole.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/slabplaces.h"
#include "core/runtime/treenode.h"
#include "platform/text/cp932.h"

namespace brisco {

namespace {

// What the hierarchy keeps of a folder's children reads only these roles: a file's media role,
// added to every file of a read, leaves it as it is.
void rolesChanged(IPelna* object, unsigned bits)
{
    if ((bits & (ROLE_REALFILE | ROLE_FOLDER)) != 0)
        HierarchyManager::objectChanged(object);
}

}  // namespace

void* IPelnaCore::operator new(std::size_t size)
{
    return placesOf<IPelnaCore>().take(size);
}

void IPelnaCore::operator delete(void* core, std::size_t size) noexcept
{
    placesOf<IPelnaCore>().give(core, size);
}

IPelnaCore::RoleList::~RoleList()
{
    if (m_entries)
        IPelna::operator delete(m_entries, m_capacity * sizeof(RoleEntry));
}

void IPelnaCore::RoleList::reserve(std::uint32_t capacity)
{
    if (capacity <= m_capacity)
        return;
    auto* entries = static_cast<RoleEntry*>(IPelna::operator new(capacity * sizeof(RoleEntry)));
    std::copy(begin(), end(), entries);
    if (m_entries)
        IPelna::operator delete(m_entries, m_capacity * sizeof(RoleEntry));
    m_entries = entries;
    m_capacity = capacity;
}

IPelnaCore::RoleEntry* IPelnaCore::RoleList::insert(const RoleEntry* at, RoleEntry entry)
{
    const std::uint32_t index = static_cast<std::uint32_t>(at - m_entries);
    if (m_count == m_capacity)
        reserve(m_capacity ? 2 * m_capacity : 4);
    RoleEntry* place = m_entries + index;
    std::copy_backward(place, end(), end() + 1);
    *place = entry;
    ++m_count;
    return place;
}

IPelnaCore::RoleEntry* IPelnaCore::RoleList::erase(const RoleEntry* at)
{
    RoleEntry* place = m_entries + (at - m_entries);
    std::copy(place + 1, end(), place);
    --m_count;
    return place;
}

IPelnaCore::IPelnaCore(PELNA_TYPE type) : IPelna(type)
{
    // Room for the roles its type gives it, in one allocation made just before the first of
    // them: a file object's parts then lie together, and one with a single role takes a single
    // entry's room instead of four.
    m_roles.reserve(static_cast<std::uint32_t>(std::popcount(type.roleType)));
    auto* masters = fetchActiveManager<CommonMasterManager>(CommonMasterManager::MANAGER_ID);
    IMaster* typeMaster = masters->getMaster({CoreMain::getActiveProductID(), MT_PELNATYPE});
    // The editor's lock is taken as before; the name comes from the records
    // kept for this revision of the master, which its reader would answer.
    const PelnaTypeMasterOperator editor(typeMaster, true);
    if (const auto rows = PelnaTypeRows::of(typeMaster)) {
        if (const PelnaTypeRows::Row* row = rows->find(type.pelnaID))
            setName(row->name);
    }
}

IPelnaCore::~IPelnaCore()
{
    free();
}

NodeIterator IPelnaCore::getTreeIterator() const
{
    auto* hierarchy = fetchManager<HierarchyManager>(getType().productID, HierarchyManager::MANAGER_ID);
    return hierarchy->getNodeIterator(getTreeMainRef());
}

const IPelnaCore::RoleEntry* IPelnaCore::entryOf(unsigned bits) const
{
    return std::find_if(m_roles.begin(), m_roles.end(), [bits](const RoleEntry& entry) { return entry.bits == bits; });
}

IPelna* IPelnaCore::listedRole(unsigned bits) const
{
    const auto it = entryOf(bits);
    return it != m_roles.end() ? it->role : nullptr;
}

IPelna*& IPelnaCore::roleSlot(unsigned bits)
{
    RoleEntry* it = m_roles.begin();
    while (it != m_roles.end() && it->bits < bits)
        ++it;
    if (it == m_roles.end() || it->bits != bits)
        it = m_roles.insert(it, RoleEntry{bits, nullptr});
    return it->role;
}

void IPelnaCore::unlistRole(unsigned bits)
{
    const auto it = entryOf(bits);
    if (it != m_roles.end())
        m_roles.erase(it);
}

void IPelnaCore::placeRole(unsigned bits, IPelna* role)
{
    IPelna*& slot = roleSlot(bits);
    IPelna* previous = slot;
    slot = role;
    if (previous != role)
        delete previous;
}

IPelna& IPelnaCore::addRole(IPelna* role)
{
    const unsigned bits = role->getType().roleType;
    PELNA_TYPE type = getType();
    type.roleType |= bits;
    setType(type);
    placeRole(bits, role);
    if (auto* coreRole = dynamic_cast<IPelnaCoreRole*>(role))
        coreRole->m_core = this;
    rolesChanged(this, bits);
    return *role;
}

IPelna& IPelnaCore::setRole(IPelna* role)
{
    const unsigned bits = role->getType().roleType;
    if ((bits & getType().roleType) == 0)
        throw PelnaCoreException();
    placeRole(bits, role);
    rolesChanged(this, bits);
    return *role;
}

IPelna& IPelnaCore::getRole(unsigned bit) const
{
    IPelna* role = listedRole(bit);
    if (!role)
        throw PelnaCoreException();
    return *role;
}

bool IPelnaCore::hasRole(unsigned bits) const
{
    return (bits & getType().roleType) != 0 && entryOf(bits) != m_roles.end();
}

void IPelnaCore::eraseRole(unsigned bit)
{
    const auto it = entryOf(bit);
    if (it != m_roles.end()) {
        std::unique_ptr<IPelna> role(it->role);
        m_roles.erase(it);
    }
    PELNA_TYPE type = getType();
    type.roleType &= ~bit;
    setType(type);
    rolesChanged(this, bit);
}

void IPelnaCore::free()
{
    for (const RoleEntry& entry : m_roles)
        delete entry.role;
    m_roles.clear();
}

namespace {

// The naming rule of the guideline folder whose rule names this object; null
// when the guideline has none.
std::unique_ptr<INamingRule> namingRuleFor(IPelna& object)
{
    auto* rules = fetchActiveManager<RulesFactory>(RulesFactory::MANAGER_ID);
    IPelna* folder = nullptr;
    if (object.hasRole(ROLE_INDEXCONTROLFILE)) {
        folder = &object;
    } else if (object.hasRole(ROLE_USERFILE)) {
        auto* hierarchy = fetchActiveManager<HierarchyManager>(HierarchyManager::MANAGER_ID);
        if (TreeNode* root = hierarchy->getRoot())
            folder = root->getReference();
    } else {
        TreeNode* main = object.getTreeMainRef();
        IPelna* shown = main && main->getReference() ? main->getReference() : &object;
        folder = CommonFunction::getSpecFolder(shown->getType().pelnaID);
    }
    if (!folder)
        return nullptr;
    return std::unique_ptr<INamingRule>(rules->createNamingRule(folder->getType().pelnaID));
}

} // namespace

std::string IPelnaCore::getImageName()
{
    std::unique_ptr<INamingRule> rule = namingRuleFor(*this);
    if (!rule)
        return std::string();
    return cp932::toUpper(rule->getImageFileName(this));
}

void IPelnaCore::setImageName(std::string name)
{
    std::unique_ptr<INamingRule> rule = namingRuleFor(*this);
    if (rule)
        rule->setImageFileName(this, name);
}

} // namespace brisco
