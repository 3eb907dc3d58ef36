#pragma once
// The delivery and check order of the soil-test folder: its objects with records in tree order,
// each once, without the soil-test result lists.

#include <list>

#include "core/rules/ipelnasequenceoperator.h"

namespace rules_soiltest_100 {

class SequenceOperator : public brisco::IPelnaSequenceOperator {
public:
    explicit SequenceOperator(brisco::IRule* rule);
    ~SequenceOperator() override;

    unsigned getSequenceList(std::list<brisco::IPelna*>& out) override;
    unsigned getSpecFolderID() override;

protected:
    virtual bool search(const std::list<brisco::IPelna*>& list, unsigned id);
    // Whether objects of the type are listed (those with a record).
    virtual bool isSequenceType(unsigned type);
};

}  // namespace rules_soiltest_100
