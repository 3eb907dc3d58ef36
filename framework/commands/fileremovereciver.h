#pragma once
#include <list>
#include <memory>

#include "framework/kernel/icommand.h"
#include "framework/kernel/reciver.h"
#include "platform/win/types.h"

namespace brisco {
class IPelna;
class IFileRemover;
class TreeNode;
}  // namespace brisco

namespace veltro {

class MementoEx;

// Removes a registered real or virtual file: its relations, the guideline's
// remover hooks, the tree node and the object (kept for undo), then renews the
// delivery names of the files of its type that followed it.
class FileRemoveReciver : public Reciver {
public:
    FileRemoveReciver(MacroMement* records, CommandParameter* bag);
    ~FileRemoveReciver() override;
    bool action() override;

protected:
    virtual bool createFileRegisterMement(brisco::IPelna* target, brisco::TreeNode* node);
    virtual bool createVirtualFileRegisterMement(brisco::IPelna* target, brisco::TreeNode* node);
    virtual bool updateImageName(brisco::IPelna* object, unsigned typeId);
    virtual bool ruleVisitor();
    virtual bool afterAction_ruleVisitor(brisco::IPelna* next, unsigned typeId);
    virtual bool ruleVisitorEx(std::list<brisco::IPelna*>& related, unsigned typeId);
    virtual bool executeRemoveRelate(brisco::IPelna* target);
    virtual bool executeImageUpdate(brisco::TreeNode* node, unsigned typeId);
    virtual bool isRelate(brisco::IPelna* object);
    virtual bool getSenderRelateList(brisco::IPelna* target, std::list<brisco::IPelna*>& related);
    virtual bool beforeAction_ruleVisitor();
    virtual bool updateRelateImageName(brisco::TreeNode* node);

private:
    brisco::IPelna* target();
    std::unique_ptr<brisco::IFileRemover> removerOf(brisco::IPelna* object);
    bool runNameUpdate(brisco::IPelna* object, bool takeOver);
    void keepPlaceAfterHooks(brisco::IPelna* object);

    std::unique_ptr<MementoEx> m_register;
    bool m_takeOver = false;
};

// The removal command: while it lies on the undo stack it owns the objects it
// removed, and frees them when it is dropped from there.
class FileRemoveCommand : public ICommand {
public:
    explicit FileRemoveCommand(COMMAND_TYPE type) : ICommand(type) {}
    ~FileRemoveCommand() override;
    Reciver* createReceiver() override;

protected:
    virtual void removeInstance();
};

}  // namespace veltro
