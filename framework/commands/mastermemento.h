#pragma once
// The undo records of the master edits. Each keeps the recording command's bag without owning it;
// the entry and item records run the inverse command over that bag, the update record runs the
// update again with the value the field had before.

#include <string>

#include "framework/kernel/mement.h"

namespace brisco {
class IMaster;
class TemplateMaster;
}

namespace veltro {

class CommandParameter;

// Runs command `inverseId` over the kept bag, lent for the run.
class MasterInverseMemento : public Mement {
public:
    bool action() override;

protected:
    MasterInverseMemento(CommandParameter* bag, unsigned inverseId) : m_parameter(bag), m_inverseId(inverseId) {}

private:
    CommandParameter* m_parameter;
    unsigned m_inverseId;
};

// Left by an append (32828): removes the entry again (32829).
class MasterRemoveMemento : public MasterInverseMemento {
public:
    explicit MasterRemoveMemento(CommandParameter* bag) : MasterInverseMemento(bag, 32829) {}
};

// Left by a removal (32829): appends the entry again (32828).
class MasterAppendMemento : public MasterInverseMemento {
public:
    explicit MasterAppendMemento(CommandParameter* bag) : MasterInverseMemento(bag, 32828) {}
};

// Left by an item append (32830): removes the item (32831).
class MasterItemAppendMemento : public MasterInverseMemento {
public:
    explicit MasterItemAppendMemento(CommandParameter* bag) : MasterInverseMemento(bag, 32831) {}
};

// Left by an item removal (32831): appends the item (32830).
class MasterItemRemoveMemento : public MasterInverseMemento {
public:
    explicit MasterItemRemoveMemento(CommandParameter* bag) : MasterInverseMemento(bag, 32830) {}
};

// Left by an update (32827): updates the field back to its previous value.
class MasterUpdateMemento : public Mement {
public:
    MasterUpdateMemento(CommandParameter* bag, std::string previousValue)
        : m_parameter(bag), m_previousValue(std::move(previousValue))
    {
    }
    bool action() override;

private:
    CommandParameter* m_parameter;
    std::string m_previousValue;
};

// The records of the template file commands over the kept bag's template
// master ("IMaster", "MasterID" 4).
class MasterFileMemento : public Mement {
public:
    bool action() override;

protected:
    explicit MasterFileMemento(CommandParameter* bag) : m_parameter(bag) {}
    virtual bool templateAction() = 0;
    unsigned getMasterID();
    brisco::IMaster* getIMaster();

private:
    CommandParameter* m_parameter;
};

// Left by a template copy (32869): takes the copy out of the manager, deletes
// its file and destroys it.
class MasterFileRemoveMemento : public MasterFileMemento {
public:
    explicit MasterFileRemoveMemento(CommandParameter* bag) : MasterFileMemento(bag) {}

protected:
    bool templateAction() override;
};

// Left by a template removal (32870): lists the kept template again and
// writes its file. Until then the removed template belongs to this record,
// so a removal that leaves the undo history without being undone frees it.
class MasterFileCopyMemento : public MasterFileMemento {
public:
    explicit MasterFileCopyMemento(CommandParameter* bag);
    ~MasterFileCopyMemento() override;
    MasterFileCopyMemento(const MasterFileCopyMemento&) = delete;
    MasterFileCopyMemento& operator=(const MasterFileCopyMemento&) = delete;

protected:
    bool templateAction() override;

private:
    brisco::TemplateMaster* m_removed;
};

}  // namespace veltro
