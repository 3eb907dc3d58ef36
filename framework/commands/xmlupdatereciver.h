#pragma once
#include <string>

#include "framework/kernel/icommand.h"
#include "framework/kernel/reciver.h"
#include "platform/mfc/ctreectrl.h"
#include "platform/win/types.h"

namespace brisco {
class IPelna;
class PelnaXmlData;
class SchemaMasterOperator;
}  // namespace brisco

namespace veltro {

// Writes one element value of a record (command 32771) with an undo record,
// lets the guideline's rule module accept the edit before and after, and keeps
// the delivery name, the record's name and the file-name elements in step.
class XMLUpdateReciver : public Reciver {
public:
    XMLUpdateReciver(MacroMement* records, CommandParameter* bag);
    ~XMLUpdateReciver() override;

    bool action() override;

    // Whether the environment master asks for a data check of each edited element; read once for
    // each batch of commands (commandprogress::Batch), every time outside one.
    static bool isDataCheckElement();

protected:
    virtual unsigned getID();
    virtual std::string getElementName();
    virtual std::string getElementData();
    virtual int getRepeatIndex();
    virtual bool updateFileNameElement(brisco::SchemaMasterOperator& schema, brisco::IPelna* object);
    virtual bool updateSubRelate(brisco::IPelna* object);
    virtual bool updateNamingElement(brisco::SchemaMasterOperator& schema, brisco::PelnaXmlData* record);
    virtual bool updateBaseName(brisco::PelnaXmlData* record);
    virtual bool before_ruleVisitor(brisco::IPelna* object, std::string oldValue);
    virtual bool ruleVisitor(brisco::IPelna* object);
    // Announces the object's new name for one row of the folder tree (32835).
    virtual bool renameTreeObserver(brisco::IPelna* object, std::string name, HTREEITEM item);
    virtual bool executeDataCheck();
    virtual bool executeShowInfo(brisco::IPelna* object);

private:
    static bool readDataCheckOption();
    bool announce(unsigned commandId, unsigned objectId, const std::string* name, const std::string* value);
    bool runNested(unsigned commandId, CommandParameter* bag);
    void keepOldValue(const std::string& oldValue);

    std::string m_oldValue;
};

// Command 32771: marks a transaction on its bag before its receiver runs.
class XMLUpdateCommand : public ICommand {
public:
    explicit XMLUpdateCommand(COMMAND_TYPE type) : ICommand(type) {}
    Reciver* createReceiver() override;
};

}  // namespace veltro
