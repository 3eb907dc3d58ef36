#pragma once
// The preview command (24777): a preview window for one object. A management
// file is shown as the management XML the delivery image would hold, through
// the guideline's preview style sheet; a file with related files beside their
// thumbnails; any other file in the viewer the window manager chooses by its
// extension.

#include <memory>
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
    // 1 when the object is shown beside the thumbnails of its related files,
    // 0 when alone, -1 when a master cannot be read.
    int isRelatePreview(brisco::IPelna* object, const std::string& extension);
    // The split of the file's preview and its related files' thumbnails (window type 10).
    bool showRelatePreview(brisco::IPelna* object, std::unique_ptr<FilePreViewSubject> preview);
};

using FilePreViewCommand = ReceiverCommand<FilePreViewReciver>;

}  // namespace veltro
