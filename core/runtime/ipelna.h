#pragma once
// One delivery object. A pointer may designate the core object or any of its
// role objects; both answer the common operations alike.

#include <string>

#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/refcounttemplate.h"

namespace brisco {

class IPelna : public RefCountTemplate {
public:
    ~IPelna() override;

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
    bool m_lock = false;
    std::string m_name;
    PELNA_TYPE m_type;
    unsigned m_id = 0;

    friend class IPelnaCore;
    friend class IPelnaCoreRole;
};

} // namespace brisco
