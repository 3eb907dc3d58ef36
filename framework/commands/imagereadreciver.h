#pragma once
// The commands that end reading a delivery image back. 24584 and 32832 only stand in the command
// table: the reading the user sees is the media controller's road. 32817 reads the whole image
// that the controller collected into the temporary read folder; 32816 reads one guideline kind of
// a partial read. Neither records undo: the views are refreshed with 24782.

#include <string>
#include <vector>

#include "core/masters/masterdata.h"
#include "core/rules/readfileinfo.h"
#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace veltro {

class ImageReadReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;
};

// Always fails.
class ImageAllReadCheckReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;
};

// "Path": the folder of the chosen index file; "ElementName": the temporary read folder;
// "ReadFileInfo": the collected media files; "MediaNum", "MediaMax".
class ImageAllReadReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;

protected:
    virtual std::string getIndexFileName();
};

// "ReadImageInfo": the partial-read request; "PelnaID": the kind read by this command.
class ImagePartReadReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;

protected:
    virtual bool getFileXMLPath(unsigned id, brisco::READIMAGE_INFO* info, std::string& path);
    // The version of a dependent kind, from its parent's management file in the same read.
    virtual bool getDependencyChildCheck(unsigned id, brisco::READIMAGE_INFO* info, std::string& spec);
    // The version of a management file from its head and the image-load master.
    virtual bool getReadXMLSpec(unsigned id, std::string path, std::string& spec);
    virtual bool CompetitionDlg(std::string& spec, std::vector<brisco::MasterData> candidates);
};

using ImageReadCommand = ReceiverCommand<ImageReadReciver>;
using ImageAllReadCheckCommand = ReceiverCommand<ImageAllReadCheckReciver>;
using ImageAllReadCommand = ReceiverCommand<ImageAllReadReciver>;
using ImagePartReadCommand = ReceiverCommand<ImagePartReadReciver>;

}  // namespace veltro
