#pragma once
// The core object of a delivery object: identity, state and its role objects.

#include <cstddef>
#include <utility>
#include <vector>

#include "core/runtime/ipelna.h"

namespace brisco {

class IPelnaCore : public IPelna {
public:
    explicit IPelnaCore(PELNA_TYPE type);
    ~IPelnaCore() override;

    // The cores lie side by side apart from their roles: a walk over a large project reads the
    // start of each core, one after another.
    static void* operator new(std::size_t size);
    static void operator delete(void* core, std::size_t size) noexcept;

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
    // The role list takes its room where the object's parts are made.
    template <class T>
    struct AmongParts {
        using value_type = T;
        AmongParts() = default;
        template <class U>
        AmongParts(const AmongParts<U>&) noexcept
        {
        }
        T* allocate(std::size_t count) { return static_cast<T*>(IPelna::operator new(count * sizeof(T))); }
        void deallocate(T* entries, std::size_t count) noexcept { IPelna::operator delete(entries, count * sizeof(T)); }
        template <class U>
        bool operator==(const AmongParts<U>&) const noexcept
        {
            return true;
        }
    };
    using RoleEntry = std::pair<unsigned, IPelna*>;
    using RoleList = std::vector<RoleEntry, AmongParts<RoleEntry>>;
    // The entry of exactly these bits; end when there is none.
    RoleList::const_iterator entryOf(unsigned bits) const;
    // The role of exactly these bits; null when there is none.
    IPelna* listedRole(unsigned bits) const;
    // The slot of exactly these bits, made empty when there is none.
    IPelna*& roleSlot(unsigned bits);
    // Takes the entry out of the list; the role itself stays.
    void unlistRole(unsigned bits);
    // Puts the role in its slot and then deletes the role that was there.
    void placeRole(unsigned bits, IPelna* role);

    // The roles by their bits, in the order of the bits: an object has a handful.
    RoleList m_roles;

    friend class IPelnaCoreRole;
    friend class ObjectManager;
};

} // namespace brisco
