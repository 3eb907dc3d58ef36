#pragma once
// The receivers of the master edits sent by the master dialogs. "MasterID" picks the master: 1 a
// schema version, 2 the application master, 3 the extension master, 4 a template ("IMaster"),
// 7 the common master; an id a receiver does not serve answers false and changes nothing. Each
// works through an operator that holds the master's lock for the action and leaves an undo
// record over its own bag. No master file is saved here: the dialogs save on OK.

#include <memory>
#include <string>

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace brisco {
class IMasterOperator;
}

namespace veltro {

// 32828: records an entry that the sender has already appended and filled.
class MasterAppendReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;
};

// 32829: removes the entry at "MasterIndex".
class MasterRemoveReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;
};

// 32827: sets the field "ElementName" of the entry at "MasterIndex" to "ElementData".
class MasterUpdateReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;
};

// 32830 and 32831: adds or removes one value, a repeated field value of a schema version ("ScetionType",
// "SchemaVersion") or an extension of object type "PelnaID" in the extension master.
class MasterItemReciver : public Reciver {
public:
    bool action() override;

protected:
    MasterItemReciver(MacroMement* records, CommandParameter* bag, bool append)
        : Reciver(records, bag), m_append(append)
    {
    }

private:
    bool onSchemaMaster();
    bool onExtMaster();
    std::unique_ptr<brisco::IMasterOperator> createSchemaMasterOperator();
    bool record();

    bool m_append;
};

class MasterItemAppendReciver : public MasterItemReciver {
public:
    MasterItemAppendReciver(MacroMement* records, CommandParameter* bag) : MasterItemReciver(records, bag, true) {}
};

class MasterItemRemoveReciver : public MasterItemReciver {
public:
    MasterItemRemoveReciver(MacroMement* records, CommandParameter* bag) : MasterItemReciver(records, bag, false) {}
};

using MasterUpdateCommand = ReceiverCommand<MasterUpdateReciver>;
using MasterAppendCommand = ReceiverCommand<MasterAppendReciver>;
using MasterRemoveCommand = ReceiverCommand<MasterRemoveReciver>;
using MasterItemAppendCommand = ReceiverCommand<MasterItemAppendReciver>;
using MasterItemRemoveCommand = ReceiverCommand<MasterItemRemoveReciver>;

}  // namespace veltro
