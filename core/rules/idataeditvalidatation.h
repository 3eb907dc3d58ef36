/*
 * Declares overridable hooks for the edit of one element and for the end of a dialog, each
 * answering with a bool. The object, the element name and the command parameter are handed in by
 * the caller.
 */
#pragma once
// Validation of an edit of XML data; each answer lets the edit go on.

#include <list>
#include <string>

#include "core/rules/iruleoperator.h"

namespace veltro {
class CommandParameter;
}

namespace brisco {

class IPelna;

class IDataEditValidatation : public IRuleOperator {
public:
    explicit IDataEditValidatation(IRule* rule);
    IDataEditValidatation(const IDataEditValidatation&) = default;
    IDataEditValidatation& operator=(const IDataEditValidatation&) = default;
    ~IDataEditValidatation() override;

    // Overriding one overload of action or beforeAction in a derived class hides the other there
    // unless a using declaration brings it back.
    virtual bool action(IPelna* object, const std::string& element, veltro::CommandParameter* parameter);
    virtual bool action(IPelna* object, const std::string& element, const std::string& value,
                        veltro::CommandParameter* parameter);
    virtual bool beforeAction(IPelna* object, const std::string& element, veltro::CommandParameter* parameter);
    virtual bool beforeAction(IPelna* object, const std::string& element, const std::string& oldValue,
                              const std::string& newValue, veltro::CommandParameter* parameter);
    virtual bool actionCheck(IPelna* object, const std::string& element, const std::string& value, void* context);
    // Both lists are passed by non-const reference, so an override can change what the caller
    // holds.
    virtual bool checkEndDialog(std::list<unsigned>& ids, std::list<std::string>& texts);
};

} // namespace brisco
