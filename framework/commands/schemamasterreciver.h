#pragma once
// 24588: the schema (DTD) master dialog. After OK the command's change is announced; after
// Cancel the dialog has undone its edits and nothing is announced.

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace veltro {

class SchemaMasterReciver : public Reciver {
public:
    SchemaMasterReciver(MacroMement* records, CommandParameter* bag) : Reciver(records, bag) {}
    bool action() override;

protected:
    // Without a shown project the edits leave nothing to save.
    virtual void checkActive();
};

using SchemaMasterCommand = ReceiverCommand<SchemaMasterReciver>;

}  // namespace veltro
