#pragma once
// Command 32842: the file-information text beside an object's rows of the
// folder tree is read again from its record; the related copies of a file in
// other folders show the same text. 32843 refreshes every object of the types
// of one schema section, 32844 every row of the tree, each as one macro.

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace veltro {

class FileInfoInputFReciver : public Reciver {
public:
    FileInfoInputFReciver(MacroMement* records, CommandParameter* bag) : Reciver(records, bag) {}

    bool action() override;
};

using FileInfoInputFCommand = ReceiverCommand<FileInfoInputFReciver, true>;

class FileInfoInputSReciver : public Reciver {
public:
    FileInfoInputSReciver(MacroMement* records, CommandParameter* bag) : Reciver(records, bag) {}

    bool action() override;
};

class FileInfoInputAReciver : public Reciver {
public:
    FileInfoInputAReciver(MacroMement* records, CommandParameter* bag) : Reciver(records, bag) {}

    bool action() override;
};

using FileInfoInputSCommand = ReceiverCommand<FileInfoInputSReciver>;
using FileInfoInputACommand = ReceiverCommand<FileInfoInputAReciver>;

}  // namespace veltro
