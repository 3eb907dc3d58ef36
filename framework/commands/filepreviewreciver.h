#pragma once
// The preview command (24777): a preview window for one object. A management
// file is shown as the management XML the delivery image would hold, through
// the guideline's preview style sheet; any other file in the viewer the
// window manager chooses by its extension.

#include <string>

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace brisco {
class IPelna;
}

namespace veltro {

class FilePreViewSubject;

class FilePreViewReciver : public Reciver {
public:
    FilePreViewReciver(MacroMement* records, CommandParameter* bag) : Reciver(records, bag) {}

    bool action() override;

    // The system's temporary folder, ending with a separator.
    static std::string getTempPath();

private:
    // False, with its message, when the object's file is not on disk.
    bool checkFileExists(brisco::IPelna* object);
    // The management XML and copies of its DTD and preview style sheet in the temporary folder.
    bool prepareManagementXml(brisco::IPelna* object, FilePreViewSubject& subject);
};

using FilePreViewCommand = ReceiverCommand<FilePreViewReciver>;

}  // namespace veltro
