/*
 * Tracks the tree nodes that refer to an object: one main reference, and a set for the rest.
 * addRef fills the main place first, and removeRef empties it only when the set holds nothing.
 * Nodes are kept as plain pointers, so copies refer to the same nodes.
 */
#include "core/runtime/refcounttemplate.h"

namespace brisco {

MainReferenceError::MainReferenceError()
    : std::logic_error("the main reference of an object is removed while other references remain")
{
}

RefCountTemplate::RefCountTemplate(const RefCountTemplate& other)
    : m_mainRef(other.m_mainRef),
      m_others(other.m_others ? std::make_unique<std::set<TreeNode*>>(*other.m_others) : nullptr)
{
}

RefCountTemplate& RefCountTemplate::operator=(const RefCountTemplate& other)
{
    if (this != &other) {
        // Copied before the main reference changes, so a failed allocation leaves this object as
        // it was.
        m_others = other.m_others ? std::make_unique<std::set<TreeNode*>>(*other.m_others) : nullptr;
        m_mainRef = other.m_mainRef;
    }
    return *this;
}

RefCountTemplate::~RefCountTemplate() = default;

bool RefCountTemplate::addRef(TreeNode* node)
{
    if (m_mainRef == nullptr) {
        m_mainRef = node;
        return true;
    }
    // Keeps the main node out of the set, where getRefCount would count it twice.
    if (node == m_mainRef)
        return false;
    if (!m_others)
        m_others = std::make_unique<std::set<TreeNode*>>();
    return m_others->insert(node).second;
}

bool RefCountTemplate::removeRef(TreeNode* node)
{
    if (node != nullptr && node == m_mainRef) {
        if (m_others && !m_others->empty())
            throw MainReferenceError();
        m_mainRef = nullptr;
        return true;
    }
    return m_others && m_others->erase(node) != 0;
}

TreeNode* RefCountTemplate::getTreeMainRef() const
{
    return m_mainRef;
}

unsigned RefCountTemplate::getRefCount() const
{
    return static_cast<unsigned>(m_others ? m_others->size() : 0) + (m_mainRef != nullptr ? 1 : 0);
}

} // namespace brisco
