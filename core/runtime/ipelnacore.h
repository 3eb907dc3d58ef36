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
    // The roles by their bits, in the order of the bits: an object has a handful. Its room is
    // taken where the object's parts are made. A pointer and two counts, 16 bytes, keep the
    // core at 96 bytes, which a walk over a large project reads one after another.
    class RoleList {
    public:
        RoleList() = default;
        RoleList(const RoleList&) = delete;
        RoleList& operator=(const RoleList&) = delete;
        ~RoleList();

        const RoleEntry* begin() const { return m_entries; }
        const RoleEntry* end() const { return m_entries + m_count; }
        RoleEntry* begin() { return m_entries; }
        RoleEntry* end() { return m_entries + m_count; }
        void reserve(std::uint32_t capacity);
        // Both return the entry placed or the one after the entry taken out.
        RoleEntry* insert(const RoleEntry* at, RoleEntry entry);
        RoleEntry* erase(const RoleEntry* at);
        void clear() { m_count = 0; }

    private:
        RoleEntry* m_entries = nullptr;
        std::uint32_t m_count = 0;
        std::uint32_t m_capacity = 0;
    };
    // The entry of exactly these bits; end when there is none.
    const RoleEntry* entryOf(unsigned bits) const;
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
