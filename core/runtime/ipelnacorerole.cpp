#include "core/runtime/ipelnacorerole.h"

#include "core/runtime/classcast.h"
#include "core/runtime/ipelnacore.h"
#include "core/runtime/pelnacoreexception.h"

namespace brisco {

IPelnaCoreRole::IPelnaCoreRole(PELNA_TYPE type, IPelna* core) : IPelna(type), m_core(core)
{
    if (!m_core)
        throw PelnaCoreException();
    auto* owner = classCast<IPelnaCore>(m_core);
    if (!owner)
        throw PelnaCoreException();
    owner->setRole(this);
}

IPelnaCoreRole::IPelnaCoreRole(PELNA_TYPE type) : IPelna(type), m_core(nullptr) {}

IPelnaCoreRole::~IPelnaCoreRole() = default;

IPelna& IPelnaCoreRole::core() const
{
    // A detached role has no object to answer for.
    if (!m_core)
        throw PelnaCoreException();
    return *m_core;
}

bool IPelnaCoreRole::addRef(TreeNode* node) { return core().addRef(node); }
bool IPelnaCoreRole::removeRef(TreeNode* node) { return core().removeRef(node); }
TreeNode* IPelnaCoreRole::getTreeMainRef() const { return core().getTreeMainRef(); }
unsigned IPelnaCoreRole::getRefCount() const { return core().getRefCount(); }
NodeIterator IPelnaCoreRole::getTreeIterator() const { return core().getTreeIterator(); }
IPelna& IPelnaCoreRole::addRole(IPelna* role) { return core().addRole(role); }
IPelna& IPelnaCoreRole::getRole(unsigned bit) const { return core().getRole(bit); }
bool IPelnaCoreRole::hasRole(unsigned bits) const { return core().hasRole(bits); }
std::string& IPelnaCoreRole::getName() { return core().getName(); }
std::string IPelnaCoreRole::getImageName() { return core().getImageName(); }
void IPelnaCoreRole::setImageName(std::string name) { core().setImageName(std::move(name)); }
void IPelnaCoreRole::setLock(bool lock) { core().setLock(lock); }
bool IPelnaCoreRole::isLock() const { return core().isLock(); }
void IPelnaCoreRole::setID(unsigned id) { core().setID(id); }
unsigned IPelnaCoreRole::getID() const { return core().getID(); }
void IPelnaCoreRole::eraseRole(unsigned bit) { core().eraseRole(bit); }
void IPelnaCoreRole::setName(const std::string& name) { core().setName(name); }

IPelna& IPelnaCoreRole::setRole(IPelna*)
{
    throw PelnaCoreException();
}

} // namespace brisco
