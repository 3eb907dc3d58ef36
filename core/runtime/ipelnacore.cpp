#include "core/runtime/ipelnacore.h"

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
#include "core/runtime/treenode.h"
#include "platform/text/cp932.h"

namespace brisco {

IPelnaCore::IPelnaCore(PELNA_TYPE type) : IPelna(type)
{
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

IPelna& IPelnaCore::addRole(IPelna* role)
{
    const unsigned bits = role->getType().roleType;
    PELNA_TYPE type = getType();
    type.roleType |= bits;
    setType(type);
    IPelna*& slot = m_roles[bits];
    if (slot != role)
        delete slot;
    slot = role;
    if (auto* coreRole = dynamic_cast<IPelnaCoreRole*>(role))
        coreRole->m_core = this;
    HierarchyManager::objectChanged(this);
    return *role;
}

IPelna& IPelnaCore::setRole(IPelna* role)
{
    const unsigned bits = role->getType().roleType;
    if ((bits & getType().roleType) == 0)
        throw PelnaCoreException();
    IPelna*& slot = m_roles[bits];
    if (slot != role)
        delete slot;
    slot = role;
    HierarchyManager::objectChanged(this);
    return *role;
}

IPelna& IPelnaCore::getRole(unsigned bit) const
{
    auto it = m_roles.find(bit);
    if (it == m_roles.end() || !it->second)
        throw PelnaCoreException();
    return *it->second;
}

bool IPelnaCore::hasRole(unsigned bits) const
{
    return (bits & getType().roleType) != 0 && m_roles.count(bits) != 0;
}

void IPelnaCore::eraseRole(unsigned bit)
{
    auto it = m_roles.find(bit);
    if (it != m_roles.end()) {
        std::unique_ptr<IPelna> role(it->second);
        m_roles.erase(it);
    }
    PELNA_TYPE type = getType();
    type.roleType &= ~bit;
    setType(type);
    HierarchyManager::objectChanged(this);
}

void IPelnaCore::free()
{
    for (auto& [bit, role] : m_roles)
        delete role;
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
