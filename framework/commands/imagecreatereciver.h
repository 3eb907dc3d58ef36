#pragma once
// Command 24977: writes the delivery image described by the image record under
// "ImageInfomation". With option 5 the data check runs first and the user says
// whether to go on; the image worker then runs under the progress dialog and,
// for a good image, writes the report file PelnaLog.CSV (option 4) before the
// progress says it is done; then the output folder is opened and the image
// builder's temporary files deleted.

#include <list>
#include <string>

#include "core/rules/imageinfo.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/reciver.h"

namespace veltro {

class ImageCreateReciver : public Reciver {
public:
    ImageCreateReciver(MacroMement* records, CommandParameter* bag);
    // True when the image was built; sends no change notification.
    bool action() override;

protected:
    unsigned getProductID() override;
    // The first object of the type in the tree; 0 when there is none.
    virtual unsigned getSpecFolderObjectID(unsigned typeId);
    // False when there is no data-check worker.
    virtual bool startDataCheck(std::list<unsigned> typeIds);
    virtual bool checkImageOption(std::list<unsigned> options, unsigned option);
    // PelnaLog.CSV in the medium of the first delivered file, in Shift-JIS.
    virtual bool saveReportFile(brisco::ImageResultList& outputList, std::string outputFolder);
    // Deletes the files of the folder whose names begin with "XQN".
    void deleteTempFiles(std::string folder);

private:
    // What the data check before the image found, said with the question and the end message.
    unsigned m_errors = 0;
    unsigned m_warnings = 0;
};

class ImageCreateCommand : public ICommand {
public:
    explicit ImageCreateCommand(COMMAND_TYPE type);
    Reciver* createReceiver() override;
};

}  // namespace veltro
