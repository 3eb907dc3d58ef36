#pragma once
// The store folder of a data-sheet exchange file, which keeps its graph and sketch images: its
// registration (36871) beside the data sheet, before the sample-photo folder, related to the
// exchange file; and its removal (36872) with everything in it. Each leaves the record that
// undoes it; a second run makes the folder under its first id.

#include <string>

#include "framework/kernel/icommand.h"
#include "framework/kernel/reciver.h"
#include "rules/rules_soiltest_100/registreciver.h"
#include "rules/rules_soiltest_100/removereciver.h"

namespace brisco {
class IPelna;
}

namespace rules_soiltest_120 {

class StoreRegistReciver : public veltro::Reciver {
public:
    using Reciver::Reciver;

    bool action() override;

protected:
    virtual unsigned getPelnaID();
    // The folder that holds the exchange file.
    virtual unsigned getParentObjID();
    virtual std::string getFolderName();
    // "insertID", else the sample-photo folder of the data-sheet folder, else 0 (append).
    virtual unsigned getInsertObjID();
    virtual unsigned getMementoCmdType();
    virtual bool afterAction(brisco::IPelna* next);

    // The exchange file of the first "Target"; null without one.
    brisco::IPelna* getAcceptor();
    brisco::IPelna* searchFolder(brisco::IPelna* acceptor);
    bool relateProc(brisco::IPelna* acceptor, brisco::IPelna* folder);
};

class StoreRemoveReciver : public rules_soiltest_100::RemoveReciver {
public:
    using RemoveReciver::RemoveReciver;

protected:
    unsigned getMementoCmdType() override;
    veltro::Mement* createFolderRegistMemento(brisco::IPelna* folder) override;
};

using StoreRegistCommand = rules_soiltest_100::FolderCommand<StoreRegistReciver>;
using StoreRemoveCommand = rules_soiltest_100::OwningRemoveCommand<StoreRemoveReciver>;

}  // namespace rules_soiltest_120
