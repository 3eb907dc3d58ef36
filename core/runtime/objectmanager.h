#pragma once
// Manager 2: creates every delivery object, gives it its id and its roles,
// finds objects by id, and keeps removed objects for undo. It owns them all.

#include <map>
#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnamanager.h"

namespace brisco {

class ObjectManager : public PelnaManager {
public:
    static constexpr unsigned MANAGER_ID = 2;

    explicit ObjectManager(MANAGER_TYPE type);
    ~ObjectManager() override;

    virtual IPelna* create(PELNA_TYPE type, unsigned id);
    virtual void remove(IPelna* object);
    virtual void removeAll();
    virtual unsigned getSchemaTypeByPelnaID(unsigned pelnaID);
    virtual void changeRoles(IPelna* object, unsigned bits);
    // The name of an object whose type gives it its name, once the type's master changed.
    void changeName(IPelna* object, const std::string& name);
    virtual bool removeInstance(unsigned id);

    IPelna* getIPelna(unsigned id) const;

protected:
    virtual void setRoles(IPelna* object);
    virtual IPelna* createRole(IPelna* core, PELNA_TYPE roleType);
    virtual IPelna* createSchemaRole(IPelna* core, PELNA_TYPE roleType);
    virtual IPelna* createXmlDataRole(IPelna* core, PELNA_TYPE roleType);
    virtual void deleteObject(IPelna* object);
    virtual IPelna* getRemoveIPelna(unsigned id);

    unsigned getObjID(unsigned id);

private:
    // The slot of an id's live object, null for none: ids are given in sequence, so every look-up
    // is one index, however many objects a project holds.
    IPelna*& slotOf(unsigned id);

    unsigned m_counter = 0;
    std::vector<IPelna*> m_objects;
    std::map<unsigned, IPelna*> m_removed;
};

} // namespace brisco
