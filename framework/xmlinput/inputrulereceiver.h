#pragma once
#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace veltro {

// Answers how an element of a record is entered (command 32788): its input
// form under "InputRuleForm" and, for a choice list, the stored values under
// "InputRule" with their texts under "InputRuleDisp", written into the
// caller's bag. False when the record or its masters give no answer.
class InputRuleReceiver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;
};

using InputRuleCommand = ReceiverCommand<InputRuleReceiver>;

}  // namespace veltro
