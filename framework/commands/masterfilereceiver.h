#pragma once
// The template file commands of the template dialogs ("MasterID" 4 only):
// copying a template file into a new template, and deleting a template's
// file. Each keeps the template master under "IMaster" for its undo record.

#include <string>

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace brisco { class IMaster; }

namespace veltro {

// 32869: copies "OrgPath" to "NewPath" and lists the copy as a template of
// object type "PelnaID", named after the text behind the last "_" of its file name.
class MasterFileCopyReceiver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;

protected:
    virtual std::string getNewFilePath();
    virtual std::string getOrgFilePath();
    virtual std::string getPelnaID();
    virtual bool templateAction();
    virtual unsigned getMasterID();
};

// 32870: deletes the file of the template "IMaster" and takes it out of the
// manager; the template object stays with the bag for undo.
class MasterFileRemoveReceiver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;

protected:
    virtual unsigned getMasterID();
    virtual brisco::IMaster* getIMaster();
    bool templateAction();
};

using MasterFileCopyCommand = ReceiverCommand<MasterFileCopyReceiver>;
using MasterFileRemoveCommand = ReceiverCommand<MasterFileRemoveReceiver>;

}  // namespace veltro
