#pragma once
// The core object of a delivery object: identity, state and its role objects.

#include <map>

#include "core/runtime/ipelna.h"

namespace brisco {

class IPelnaCore : public IPelna {
public:
    explicit IPelnaCore(PELNA_TYPE type);
    ~IPelnaCore() override;

    NodeIterator getTreeIterator() const override;
    IPelna& addRole(IPelna* role) override;
    IPelna& getRole(unsigned bit) const override;
    bool hasRole(unsigned bits) const override;
    std::string getImageName() override;
    void setImageName(std::string name) override;
    void eraseRole(unsigned bit) override;
    virtual void free();

protected:
    IPelna& setRole(IPelna* role) override;

private:
    std::map<unsigned, IPelna*> m_roles;

    friend class IPelnaCoreRole;
    friend class ObjectManager;
};

} // namespace brisco
