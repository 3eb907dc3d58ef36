#pragma once
#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace veltro {

class Subject;

// Shows the relate dialog for the object of "Target"; what the user changes
// in it runs as commands of their own.
class RelateReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;

protected:
    // The guideline's own relate subject, else the framework's.
    virtual Subject* createSubject();
};

using RelateCommand = ReceiverCommand<RelateReciver>;

}  // namespace veltro
