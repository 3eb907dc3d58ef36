#pragma once
// The core object of a delivery object: identity, state and its role objects.

#include <cstddef>
#include <cstdint>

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
    struct RoleEntry {
        unsigned bits;
        IPelna* role;
    };
    // The roles by their bits, in the order of the bits: an object has a handful, most a single
    // one. A single role lies in the list itself; more take an array where the object's parts
    // are made. So a file object is a core and its role, with no third block, and the list,
    // 16 bytes, keeps the core at 96 bytes, which a walk over a large project reads one after
    // another.
    class RoleList {
    public:
        RoleList() = default;
        RoleList(const RoleList&) = delete;
        RoleList& operator=(const RoleList&) = delete;
        ~RoleList();

        std::uint32_t size() const { return m_count; }
        unsigned bitsAt(std::uint32_t index) const { return inPlace() ? m_oneBits : m_place.entries[index].bits; }
        IPelna* roleAt(std::uint32_t index) const { return inPlace() ? m_place.role : m_place.entries[index].role; }
        IPelna*& roleAt(std::uint32_t index) { return inPlace() ? m_place.role : m_place.entries[index].role; }
        // The index of exactly these bits; size() when there is none.
        std::uint32_t find(unsigned bits) const;
        // Room for this many entries; one needs none beyond the list's own.
        void reserve(std::uint32_t capacity);
        // The slot of exactly these bits, placed empty in the order of the bits when missing.
        IPelna*& slot(unsigned bits);
        void erase(std::uint32_t index);
        void clear() { m_count = 0; }

    private:
        bool inPlace() const { return m_capacity == 0; }
        // Room for one more entry.
        void grow();

        union Place {
            IPelna* role;         // the single entry's role, in place
            RoleEntry* entries;   // the array, once there is one
        };
        Place m_place{nullptr};
        std::uint32_t m_oneBits = 0;     // the single entry's bits, in place
        std::uint16_t m_count = 0;
        std::uint16_t m_capacity = 0;    // of the array; 0 while the entry, if any, lies in place
    };
    // The role of exactly these bits; null when there is none.
    IPelna* listedRole(unsigned bits) const;
    // The slot of exactly these bits, made empty when there is none.
    IPelna*& roleSlot(unsigned bits);
    // Takes the entry out of the list; the role itself stays.
    void unlistRole(unsigned bits);
    // Puts the role in its slot and then deletes the role that was there.
    void placeRole(unsigned bits, IPelna* role);

    RoleList m_roles;

    friend class IPelnaCoreRole;
    friend class ObjectManager;
};

} // namespace brisco
