#pragma once
// Command 24781: opens the XML input view of a record's guideline folder, or
// brings the open one forward.

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace veltro {

class XMLInputObserver;
class XMLInputSubject;

class XMLInputReciver : public Reciver {
public:
    using Reciver::Reciver;

    bool action() override;

protected:
    unsigned getProductID() override { return Reciver::getProductID(); }
    virtual XMLInputSubject* createXMLInputSubject(unsigned productId);
    virtual XMLInputObserver* createXMLInputObserver();
};

using XMLInputCommand = ReceiverCommand<XMLInputReciver>;

}  // namespace veltro
