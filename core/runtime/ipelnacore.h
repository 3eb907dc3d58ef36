#pragma once
// The core object of a delivery object: identity, state and its role objects.

#include <utility>
#include <vector>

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
    using RoleEntry = std::pair<unsigned, IPelna*>;
    // The entry of exactly these bits; end when there is none.
    std::vector<RoleEntry>::const_iterator entryOf(unsigned bits) const;
    // The role of exactly these bits; null when there is none.
    IPelna* listedRole(unsigned bits) const;
    // The slot of exactly these bits, made empty when there is none.
    IPelna*& roleSlot(unsigned bits);
    // Takes the entry out of the list; the role itself stays.
    void unlistRole(unsigned bits);
    // Puts the role in its slot and then deletes the role that was there.
    void placeRole(unsigned bits, IPelna* role);

    // The roles by their bits, in the order of the bits: an object has a handful.
    std::vector<RoleEntry> m_roles;

    friend class IPelnaCoreRole;
    friend class ObjectManager;
};

} // namespace brisco
