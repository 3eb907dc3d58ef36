#include "core/runtime/ipelnacore.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <memory>
#include <stdexcept>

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
    if (!inPlace())
        IPelna::operator delete(m_place.entries, m_capacity * sizeof(RoleEntry));
}

std::uint32_t IPelnaCore::RoleList::find(unsigned bits) const
{
    std::uint32_t index = 0;
    while (index < m_count && bitsAt(index) != bits)
        ++index;
    return index;
}

void IPelnaCore::RoleList::reserve(std::uint32_t capacity)
{
    if (capacity <= std::max<std::uint32_t>(m_capacity, 1))
        return;
    if (capacity > std::numeric_limits<std::uint16_t>::max())
        throw std::length_error("role list");
    auto* entries = static_cast<RoleEntry*>(IPelna::operator new(capacity * sizeof(RoleEntry)));
    for (std::uint32_t index = 0; index < m_count; ++index)
        entries[index] = RoleEntry{bitsAt(index), roleAt(index)};
    if (!inPlace())
        IPelna::operator delete(m_place.entries, m_capacity * sizeof(RoleEntry));
    m_place.entries = entries;
    m_capacity = static_cast<std::uint16_t>(capacity);
}

void IPelnaCore::RoleList::grow()
{
    if (inPlace())
        reserve(m_count == 0 ? 1 : 4);
    else if (m_count == m_capacity)
        reserve(2u * m_capacity);
}

IPelna*& IPelnaCore::RoleList::slot(unsigned bits)
{
    std::uint32_t index = 0;
    while (index < m_count && bitsAt(index) < bits)
        ++index;
    if (index < m_count && bitsAt(index) == bits)
        return roleAt(index);
    grow();
    if (inPlace()) {
        m_oneBits = bits;
        m_place.role = nullptr;
    } else {
        RoleEntry* place = m_place.entries + index;
        std::copy_backward(place, m_place.entries + m_count, m_place.entries + m_count + 1);
        *place = RoleEntry{bits, nullptr};
    }
    ++m_count;
    return roleAt(index);
}

void IPelnaCore::RoleList::erase(std::uint32_t index)
{
    if (!inPlace())
        std::copy(m_place.entries + index + 1, m_place.entries + m_count, m_place.entries + index);
    --m_count;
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

IPelna* IPelnaCore::listedRole(unsigned bits) const
{
    const std::uint32_t index = m_roles.find(bits);
    return index != m_roles.size() ? m_roles.roleAt(index) : nullptr;
}

IPelna*& IPelnaCore::roleSlot(unsigned bits)
{
    return m_roles.slot(bits);
}

void IPelnaCore::unlistRole(unsigned bits)
{
    const std::uint32_t index = m_roles.find(bits);
    if (index != m_roles.size())
        m_roles.erase(index);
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
    return (bits & getType().roleType) != 0 && m_roles.find(bits) != m_roles.size();
}

void IPelnaCore::eraseRole(unsigned bit)
{
    const std::uint32_t index = m_roles.find(bit);
    if (index != m_roles.size()) {
        std::unique_ptr<IPelna> role(m_roles.roleAt(index));
        m_roles.erase(index);
    }
    PELNA_TYPE type = getType();
    type.roleType &= ~bit;
    setType(type);
    rolesChanged(this, bit);
}

void IPelnaCore::free()
{
    for (std::uint32_t index = 0; index < m_roles.size(); ++index)
        delete m_roles.roleAt(index);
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
