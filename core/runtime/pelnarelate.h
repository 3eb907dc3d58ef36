#pragma once
// Role 0x40: a list of related objects (not owned, insertion order, duplicates allowed).

#include <list>

#include "core/runtime/ipelnacorerole.h"

namespace brisco {

class PelnaRelate : public IPelnaCoreRole {
public:
    using RelateList = std::list<IPelna*>;

    PelnaRelate(PELNA_TYPE type, IPelna* core);
    explicit PelnaRelate(PELNA_TYPE type);
    ~PelnaRelate() override;

    virtual bool addRelate(IPelna* object);
    virtual bool insertBeforeRelate(IPelna* object, IPelna* before);
    virtual bool removeRelate(IPelna* object);
    virtual bool isRelate(IPelna* object) const;
    virtual RelateList& getRelateList();
    virtual unsigned getRelateCount() const;
    virtual unsigned getRelateByPelnaID(unsigned pelnaID, RelateList& out) const;

private:
    RelateList m_relates;
};

} // namespace brisco
