#pragma once
// The delivery (image) names of a guideline's files. The core reads and
// stores names through getImageFileName and setImageFileName; the rest is the
// toolkit a guideline's naming rule is built from.

#include <string>

#include "core/rules/iruleoperator.h"

namespace brisco {

class IPelna;

class INamingRule : public IRuleOperator {
public:
    ~INamingRule() override = default;
    virtual std::string getImageFileName(IPelna* object) = 0;
    virtual bool setImageFileName(IPelna* object, std::string name) = 0;
    virtual bool getSpecialImageName(IPelna* object, std::string text, std::string& out);
    virtual std::string updateImageFileName(IPelna* object);
    virtual std::string getFixedName(IPelna* object, std::string first, std::string second);
    virtual bool action(IPelna* object);

protected:
    explicit INamingRule(IRule* rule) : IRuleOperator(rule) {}

    virtual std::string getSpecialElement(unsigned schemaType, unsigned specialId);
    virtual std::string getSpecialData(IPelna* object, unsigned specialId);
    virtual bool setSpecialData(IPelna* object, unsigned specialId, std::string value);
    // Position (from 1) of the object among the main nodes of its type in tree order.
    virtual unsigned getParentIndex(IPelna* object);
    virtual std::string getParentIndexString(IPelna* object);
    // Position (from 1) of `related` in the owner's relate list.
    virtual unsigned getRelateIndex(IPelna* owner, IPelna* related);
    virtual std::string getRelateIndexString(IPelna* owner, IPelna* related);
    virtual std::string getExtString(IPelna* object);
    // Two characters for 0 to 359 ("07", "A0", "Z9"); empty from 360 on.
    virtual std::string changeFileNumber(unsigned number);
    virtual std::string getFixedString(IPelna* object);
    virtual std::string getRegulationName(IPelna* object);

private:
    std::string m_text;
};

// What the naming toolkit raises where it has nothing to say: no type, no message.
struct NamingRuleError {};

} // namespace brisco
