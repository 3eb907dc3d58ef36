#pragma once
// Delivery names of the kind: a subdivision entry is its class name with its letter, a result
// file the pattern of its result class with the subdivision's letter, its serial number and its
// extension; the management file and its DTD the guideline's names, everything else its own name.

#include <string>

#include "core/rules/inamingrule.h"

namespace surveykind {

class NamingRule : public brisco::INamingRule {
public:
    explicit NamingRule(brisco::IRule* rule);
    ~NamingRule() override;

    std::string getImageFileName(brisco::IPelna* object) override;
    bool setImageFileName(brisco::IPelna* object, std::string name) override;

    virtual std::string getSaikubunVirtualFileName(brisco::IPelna* entry);
    virtual std::string getSaikubunFileName(brisco::IPelna* file);
    // A file named by the level-4 pattern of its parent folder.
    virtual std::string getManualName(brisco::IPelna* object);
    // The pattern with its run of "#" replaced by the number, zero-padded to the run's width.
    virtual std::string getRegulationString(std::string pattern, unsigned number);

protected:
    // Whether a file of a result entry that still has its new name ("新規...") goes unnamed.
    virtual bool leavesNewResultsUnnamed() const;
};

}  // namespace surveykind
