#pragma once
#include <string>

#include "framework/kernel/controller.h"

namespace brisco {
class IPelna;
}

namespace veltro {

class MacroCommand;

// Command 32771, one edited element value of a record. A plain edit becomes one
// undoable update; an element the schema marks for propagation is first put to
// the guideline's rule module and then carried on to the following records of
// the same type (serial renumbering) and to the file names of related records,
// all as one undo step.
class XMLUpdateController : public Controller {
public:
    explicit XMLUpdateController(unsigned productId) : Controller(productId) {}

    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    // `parameter` is the sender's bag; the controller takes it over.
    bool action(void* parameter);

    virtual bool ruleVisitor(brisco::IPelna* object, std::string& name, std::string& value, void* parameter);
    virtual bool actionUpdateCommand(brisco::IPelna* object, std::string& name, std::string& value);
    virtual void appendXmlData(MacroCommand* macro, unsigned id, std::string name, std::string value);
    // Whether the record takes the carried value; may turn it into the next number.
    virtual bool getSpecialImageName(brisco::IPelna* object, std::string name, std::string& value);
    virtual bool ruleVisitorNaming(brisco::IPelna* object, std::string name, std::string& value);
    // Splits the text before its extension into a prefix and its trailing digits.
    virtual void devideName(std::string text, std::string& prefix, std::string& digits);
    // The extension from the last dot, the dot included.
    virtual std::string getExt(std::string text);
    virtual bool updateSubRelate(MacroCommand* macro, brisco::IPelna* object, std::string name, std::string value);
    virtual std::string getFixedString(brisco::IPelna* object, std::string name, std::string value);
    // 1 carry on, 0 stop, -1 leave this record out.
    virtual int IsLarge(std::string fixed, brisco::IPelna* object, std::string name, std::string value);
    virtual bool IsFileNameElement(brisco::IPelna* object, std::string name);
};

}  // namespace veltro
