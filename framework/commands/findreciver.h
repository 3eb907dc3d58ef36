#pragma once
// The find command (24685): asks what to search for, then runs a file or a
// data search and announces every hit to the main window.

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace veltro {

class Subject;

class FindReciver : public Reciver {
public:
    FindReciver(MacroMement* records, CommandParameter* bag) : Reciver(records, bag) {}

    bool action() override;

private:
    bool runFileSearch(Subject* subject);
    bool runDataSearch(Subject* subject);
};

using FindCommand = ReceiverCommand<FindReciver>;

}  // namespace veltro
