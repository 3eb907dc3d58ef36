#pragma once
#include <string>

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace brisco { class IPelna; }

namespace veltro {

// Gives the object of "Target" its delivery name anew from the guideline's
// naming rule and writes it into the record's delivery-name element.
class ImageNameUpdateReceiver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;

    // The naming rule's name in upper case; empty without a guideline or rule.
    std::string updateImageName(brisco::IPelna* object);
};

using ImageNameUpdateCommand = ReceiverCommand<ImageNameUpdateReceiver, true>;

}  // namespace veltro
