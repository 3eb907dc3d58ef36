#pragma once
// One delivery object. A pointer may designate the core object or any of its
// role objects; both answer the common operations alike.

#include <cstddef>
#include <string>

#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/refcounttemplate.h"

namespace brisco {

class IPelna : public RefCountTemplate {
public:
    ~IPelna() override;

    // An object's roles, whoever makes them, are made side by side in slabs of their own, in
    // the order they are made, and its core likewise among the cores (IPelnaCore): walking or
    // closing a large project reads them in order instead of wherever the heap put each part.
    // Who owns and frees them is unchanged.
    static void* operator new(std::size_t size);
    static void operator delete(void* object, std::size_t size) noexcept;

    virtual NodeIterator getTreeIterator() const = 0;
    virtual IPelna& addRole(IPelna* role) = 0;
    virtual IPelna& getRole(unsigned bit) const = 0;
    virtual bool hasRole(unsigned bits) const = 0;
    virtual std::string& getName();
    virtual std::string getImageName() = 0;
    virtual void setImageName(std::string name) = 0;
    virtual void setLock(bool lock);
    virtual bool isLock() const;
    virtual void setID(unsigned id);
    virtual unsigned getID() const;
    virtual PELNA_TYPE getType() const;
    virtual void eraseRole(unsigned bit) = 0;

    IPelna(const IPelna&) = delete;
    IPelna& operator=(const IPelna&) = delete;

protected:
    explicit IPelna(PELNA_TYPE type);

    virtual void setName(const std::string& name);
    virtual IPelna& setRole(IPelna* role) = 0;
    virtual void setType(PELNA_TYPE type);

private:
    // Id and type first: with the main reference before them, they are what a walk reads. The
    // id first, so that the vtable pointer and the id lie within 32 bytes: cores are 96 bytes
    // apart, every core starts on a line or half-way along one, and a walk asking each core for
    // its id then reads one line of it, not two for every other core.
    unsigned m_id = 0;
    PELNA_TYPE m_type;
    bool m_lock = false;
    std::string m_name;

    friend class IPelnaCore;
    friend class IPelnaCoreRole;
};

} // namespace brisco
