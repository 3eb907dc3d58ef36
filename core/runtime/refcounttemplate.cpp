#include "core/runtime/refcounttemplate.h"

namespace brisco {

MainReferenceError::MainReferenceError()
    : std::logic_error("the main reference of an object is removed while other references remain")
{
}

RefCountTemplate::~RefCountTemplate() = default;

bool RefCountTemplate::addRef(TreeNode* node)
{
    if (m_refs.empty())
        m_mainRef = node;
    return m_refs.insert(node).second;
}

bool RefCountTemplate::removeRef(TreeNode* node)
{
    auto it = m_refs.find(node);
    if (it == m_refs.end())
        return false;
    if (node == m_mainRef && m_refs.size() > 1)
        throw MainReferenceError();
    m_refs.erase(it);
    if (m_refs.empty())
        m_mainRef = nullptr;
    return true;
}

TreeNode* RefCountTemplate::getTreeMainRef() const
{
    return m_mainRef;
}

unsigned RefCountTemplate::getRefCount() const
{
    return static_cast<unsigned>(m_refs.size());
}

} // namespace brisco
