#pragma once
#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace veltro {

// Opens the input method of "WndHandle" for an element entered in full-width
// characters and closes it for any other (command 32856).
class InputModeReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;
};

using InputModeCommand = ReceiverCommand<InputModeReciver>;

}  // namespace veltro
