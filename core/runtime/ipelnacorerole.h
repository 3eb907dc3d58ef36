#pragma once
// Base of the role objects: each carries one role bit and forwards every
// common operation to its core, so references are always counted there.

#include "core/runtime/ipelna.h"

namespace brisco {

class IPelnaCoreRole : public IPelna {
public:
    IPelnaCoreRole(PELNA_TYPE type, IPelna* core);
    explicit IPelnaCoreRole(PELNA_TYPE type);
    ~IPelnaCoreRole() override;

    bool addRef(TreeNode* node) override;
    bool removeRef(TreeNode* node) override;
    TreeNode* getTreeMainRef() const override;
    unsigned getRefCount() const override;

    NodeIterator getTreeIterator() const override;
    IPelna& addRole(IPelna* role) override;
    IPelna& getRole(unsigned bit) const override;
    bool hasRole(unsigned bits) const override;
    std::string& getName() override;
    std::string getImageName() override;
    void setImageName(std::string name) override;
    void setLock(bool lock) override;
    bool isLock() const override;
    void setID(unsigned id) override;
    unsigned getID() const override;
    void eraseRole(unsigned bit) override;

protected:
    void setName(const std::string& name) override;
    IPelna& setRole(IPelna* role) override;

private:
    IPelna& core() const;

    IPelna* m_core;

    friend class IPelnaCore;
};

} // namespace brisco
