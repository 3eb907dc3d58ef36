#pragma once
// The tree nodes that show an object; the first one added is its main reference.

#include <memory>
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
    RefCountTemplate(const RefCountTemplate& other);
    RefCountTemplate& operator=(const RefCountTemplate& other);
    virtual ~RefCountTemplate();

    virtual bool addRef(TreeNode* node);
    virtual bool removeRef(TreeNode* node);
    virtual TreeNode* getTreeMainRef() const;
    virtual unsigned getRefCount() const;

private:
    // Most objects have the main reference alone: the others are kept apart and made only for
    // an object shown twice, so that what a walk over the tree reads of every object (its
    // main reference, id and type) lies together at its start.
    TreeNode* m_mainRef = nullptr;
    std::unique_ptr<std::set<TreeNode*>> m_others;
};

} // namespace brisco
