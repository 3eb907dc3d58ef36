#pragma once
// Command 32842: the file-information text beside an object's rows of the
// folder tree is read again from its record; the related copies of a file in
// other folders show the same text.

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace veltro {

class FileInfoInputFReciver : public Reciver {
public:
    FileInfoInputFReciver(MacroMement* records, CommandParameter* bag) : Reciver(records, bag) {}

    bool action() override;
};

using FileInfoInputFCommand = ReceiverCommand<FileInfoInputFReciver, true>;

}  // namespace veltro
