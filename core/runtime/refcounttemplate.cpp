#include "core/runtime/refcounttemplate.h"

namespace brisco {

MainReferenceError::MainReferenceError()
    : std::logic_error("the main reference of an object is removed while other references remain")
{
}

RefCountTemplate::~RefCountTemplate() = default;

bool RefCountTemplate::addRef(TreeNode* node)
{
    if (m_mainRef == nullptr) {
        m_mainRef = node;
        return true;
    }
    return node != m_mainRef && m_others.insert(node).second;
}

bool RefCountTemplate::removeRef(TreeNode* node)
{
    if (node != nullptr && node == m_mainRef) {
        if (!m_others.empty())
            throw MainReferenceError();
        m_mainRef = nullptr;
        return true;
    }
    return m_others.erase(node) != 0;
}

TreeNode* RefCountTemplate::getTreeMainRef() const
{
    return m_mainRef;
}

unsigned RefCountTemplate::getRefCount() const
{
    return static_cast<unsigned>(m_others.size()) + (m_mainRef != nullptr ? 1 : 0);
}

} // namespace brisco
