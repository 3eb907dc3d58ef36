#pragma once
// The tree nodes that show an object; the first one added is its main reference.

#include <set>
#include <stdexcept>

namespace brisco {

class TreeNode;

// Raised when the main reference would go while other references remain.
class MainReferenceError : public std::logic_error {
public:
    MainReferenceError();
};

class RefCountTemplate {
public:
    RefCountTemplate() = default;
    RefCountTemplate(const RefCountTemplate&) = default;
    RefCountTemplate& operator=(const RefCountTemplate&) = default;
    virtual ~RefCountTemplate();

    virtual bool addRef(TreeNode* node);
    virtual bool removeRef(TreeNode* node);
    virtual TreeNode* getTreeMainRef() const;
    virtual unsigned getRefCount() const;

private:
    // Most objects have the main reference alone: the others are kept apart, so that the main
    // one costs no allocation of its own.
    TreeNode* m_mainRef = nullptr;
    std::set<TreeNode*> m_others;
};

} // namespace brisco
