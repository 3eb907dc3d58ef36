#pragma once
// Which files of the BORING folder may be related to which: the object-type master's "relateID"
// values of the acceptor's type, a sender related to nothing yet, and the acceptor's limit per type.

#include "core/rules/irelate.h"

namespace rules_boring_100 {

class Relate : public brisco::IRelate {
public:
    Relate(brisco::IRule* rule, brisco::IPelna* acceptor);
    ~Relate() override;

    bool checkCondition(brisco::IPelna* sender) override;
    // Every entry of the acceptor's type is searched, each with all its "relateID" values.
    bool typeCheck(brisco::PELNA_TYPE type) override;
    // A boring's exchange file by its boring's name, with the file's own: "BH-1（data.xml）".
    std::string getAcceptorShownName() override;

protected:
    // Fewer objects of the sender's type are related to the acceptor than its limit allows.
    bool relateCheckSender(brisco::IPelna* sender);
};

}  // namespace rules_boring_100
