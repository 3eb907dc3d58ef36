#pragma once
// Puts the records of one guideline folder into their delivery order.

#include <list>

#include "core/rules/iruleoperator.h"

namespace brisco {

class IPelna;

class IPelnaSequenceOperator : public IRuleOperator {
public:
    ~IPelnaSequenceOperator() override;
    // Types in object-type master order, each owner followed by its related subs.
    virtual unsigned getSequenceList(std::list<IPelna*>& out);
    // Object-type id of the guideline folder whose records are ordered.
    virtual unsigned getSpecFolderID() = 0;

protected:
    explicit IPelnaSequenceOperator(IRule* rule);
};

}  // namespace brisco
