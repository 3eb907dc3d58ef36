#pragma once
// Relations inside the SURVEY folder: every relation is accepted, related objects stay ordered by
// object type, and a location record that loses its relation leaves the tree.

#include "core/rules/irelate.h"

namespace rules_survey_100 {

class Relate : public brisco::IRelate {
public:
    Relate(brisco::IRule* rule, brisco::IPelna* target);
    ~Relate() override;

    // False once the acceptor holds as many objects of the sender's type as the relation master allows.
    bool isEnableRelate(brisco::PelnaRelate& sender) override;
    bool checkCondition(brisco::IPelna* object) override;
    bool typeCheck(brisco::PELNA_TYPE type) override;
    // Before the first related object of a higher type; null (the end) when there is none.
    brisco::IPelna* getInsertPoint(brisco::IPelna* object) override;
    bool afterUnRelateAction(brisco::IPelna* object) override;
    virtual bool relateCheckSender(brisco::IPelna* object);
};

}  // namespace rules_survey_100
