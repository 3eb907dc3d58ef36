#pragma once
// The removal of a data-sheet folder with everything below it: an existing hole's (36866), a
// site's (36868) and a boring's (36870, started when its boring exchange data file is removed).
// The folders of the kind after it are renamed to their new places; undo brings the folder back
// through its registration record and the framework's records of what was below it.

#include <string>
#include <vector>

#include "framework/kernel/icommand.h"
#include "framework/kernel/reciver.h"

namespace brisco {
class IPelna;
}

namespace veltro {
class Mement;
}

namespace rules_soiltest_100 {

class RemoveReciver : public veltro::Reciver {
public:
    RemoveReciver(veltro::MacroMement* records, veltro::CommandParameter* bag);
    ~RemoveReciver() override;

    bool action() override;

protected:
    unsigned getProductID() override;
    virtual unsigned getTargetObjID();
    virtual bool afterAction(brisco::IPelna* next);
    virtual unsigned getMementoCmdType() = 0;
    virtual bool updateSiblingFolderName(brisco::IPelna* start, const std::string& kindValue, unsigned kind);
    // Takes the undo records of the framework's removal over, but for the records of the folders
    // that its own record makes again.
    virtual void appendMement(veltro::ICommand* command);
    // The record that registers the folder again on undo.
    virtual veltro::Mement* createFolderRegistMemento(brisco::IPelna* folder);
    // The type of the sub-folder that the folder's registration makes with it.
    virtual unsigned getSubFolderType();

    brisco::IPelna* getIPelna(unsigned id);
    // Moves the removed objects of each bag of the command to this receiver's bag.
    void listupRemoveObject(veltro::ICommand* command);
    void transferParam(veltro::CommandParameter* bag);

private:
    // The folder and its sub-folders of that type, which the own record makes again.
    std::vector<unsigned> m_remade;
};

class BoringARemoveReciver : public RemoveReciver {
public:
    using RemoveReciver::RemoveReciver;

protected:
    unsigned getTargetObjID() override;
    bool afterAction(brisco::IPelna* next) override;
    unsigned getMementoCmdType() override;
};

class SiteRemoveReciver : public RemoveReciver {
public:
    using RemoveReciver::RemoveReciver;

protected:
    unsigned getTargetObjID() override;
    bool afterAction(brisco::IPelna* next) override;
    unsigned getMementoCmdType() override;
};

class BoringRemoveReciver : public RemoveReciver {
public:
    using RemoveReciver::RemoveReciver;

protected:
    bool afterAction(brisco::IPelna* next) override;
    unsigned getMementoCmdType() override;
};

// Releases the removed objects listed in the bag, then its "Target" (required unless `strict`
// is false). Raises brisco::PelnaCoreException without an object manager.
void releaseRemoved(veltro::CommandParameter* bag, bool strict);

// Moves the removed objects of `from` and its "Target" to the removed objects of `to`, so that
// `to` releases them.
void moveRemovedObjects(veltro::CommandParameter* from, veltro::CommandParameter* to);

// A removal command that releases the objects it removed when it is destroyed.
template <class R>
class OwningRemoveCommand : public veltro::ICommand {
public:
    explicit OwningRemoveCommand(veltro::COMMAND_TYPE type) : ICommand(type) {}
    ~OwningRemoveCommand() override
    {
        try {
            releaseRemoved(getParameter(), false);
        } catch (...) {
            // Without an object manager there is nothing left to release.
        }
    }
    veltro::Reciver* createReceiver() override { return new R(getMement(), getParameter()); }
    virtual void removeInstance() { releaseRemoved(getParameter(), true); }
};

using BoringARemoveCommand = OwningRemoveCommand<BoringARemoveReciver>;
using SiteRemoveCommand = OwningRemoveCommand<SiteRemoveReciver>;

// The boring's removal leaves its removed objects to the command that runs it.
class BoringRemoveCommand : public veltro::ICommand {
public:
    explicit BoringRemoveCommand(veltro::COMMAND_TYPE type) : ICommand(type) {}
    veltro::Reciver* createReceiver() override { return new BoringRemoveReciver(getMement(), getParameter()); }
};

}  // namespace rules_soiltest_100
