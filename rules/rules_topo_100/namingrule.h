#pragma once
// The delivery names of the kind's objects: the management file and its DTD by the object-type
// master, a subdivision folder by its class and sequence letter, a result file by the pattern of
// its result name with the subdivision letter and its serial number; every other object keeps its
// own name.

#include <string>

#include "core/rules/inamingrule.h"

namespace rules_topo_100 {

class NamingRule : public brisco::INamingRule {
public:
    explicit NamingRule(brisco::IRule* rule);
    NamingRule(const NamingRule& other);
    NamingRule& operator=(const NamingRule& other);
    ~NamingRule() override;

    // Empty when anything on the way fails.
    std::string getImageFileName(brisco::IPelna* object) override;
    // Names are never stored by the rule.
    bool setImageFileName(brisco::IPelna* object, std::string name) override;

    virtual std::string getSaikubunVirtualFileName(brisco::IPelna* subFolder);
    // Reads and resets the rule's global flag.
    virtual std::string getSaikubunFileName(brisco::IPelna* file);
    // The level-4 regulation of the parent folder, numbered by the object's place.
    virtual std::string getManualName(brisco::IPelna* object);
    // The pattern's run of "#" as the zero-padded number; empty without "#".
    virtual std::string getRegulationString(std::string pattern, unsigned number);

protected:
    // A record named "新規..." (not named by the user yet) gives its files no name (1.00, 2.00).
    virtual bool refusesNewRecords();
    // A "?" with no subdivision letter stays in the name (1.00; later the file gets no name).
    virtual bool keepsUnletteredMark();
};

}  // namespace rules_topo_100
