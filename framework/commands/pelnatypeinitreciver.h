#pragma once
// Command 32791 of a new project: the guideline versions the project follows, from "SPEC_ITEMS"
// or from the user in the guideline choice dialog ("GeneralInt" 0: without Cancel), rebuild the
// object-type master and load the chosen rule modules. Cancelled, it answers false and the
// macro around it stops.

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace veltro {

class PelnaTypeInitReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;
};

using PelnaTypeInitCommand = ReceiverCommand<PelnaTypeInitReciver>;

}  // namespace veltro
