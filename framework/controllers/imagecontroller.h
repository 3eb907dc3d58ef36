#pragma once
// The delivery media controller: the image dialog before the image command (24977), and reading
// media back (24584, and 32876 for a medium named at start-up). From the chosen file it reads a whole set of media into a new project, opens a
// project file, or lets the user choose guideline folders to read into the open project. The
// edition says which file is which (getFileType, getIndexControlFileName).

#include <string>
#include <utility>
#include <vector>

#include "core/rules/readfileinfo.h"
#include "framework/kernel/controller.h"

namespace veltro {

class ImageController : public Controller {
public:
    // READIMAGE_INFO's file kinds as this controller tells them apart.
    enum READFILETYPE : unsigned { INDEX_FILE = 0, MANAGEMENT_FILE = 1, PROJECT_FILE = 2 };

    explicit ImageController(unsigned productId) : Controller(productId) {}

    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    // Whether a project is open: the window manager has a main tree observer.
    bool getOpenFlag();

protected:
    virtual bool onImageCreate();
    // 24977 only while a project is open.
    virtual bool onUpdateImageCreate(CCmdUI* cmdUI);
    virtual bool onImageRead();
    virtual bool checkSelectFile(const std::string& path);
    // Reads every medium of the set whose index file is `path`.
    virtual bool doImageRead(const std::string& path);
    // Reads the chosen guideline folders.
    virtual bool doPartRead(brisco::READIMAGE_INFO info, bool opened);
    // Before a read without a project: the guideline choice starts from the versions the files
    // of the read name, as a whole read binds them. False, having said why, when a file's head
    // does not read or names an edition no guideline here reads.
    bool startGuidelinesFromMedium(const brisco::READIMAGE_INFO& info);
    virtual bool doAssistFileOpen(const std::string& path);
    virtual READFILETYPE getFileType(const std::string& path) = 0;
    // The number of media of the set and of the medium whose index file is `path`.
    virtual bool getMediaInfo(const std::string& path, unsigned& mediaMax, unsigned& mediaNum);
    virtual bool deleteTemporaryFolder(std::string path);
    virtual std::string getFileFilter();
    // The project's index control file name; a subclass may fall back on this body.
    virtual std::string getIndexControlFileName() = 0;
    // Whether the management file's guideline folder cannot be read without the one it depends on.
    virtual bool hasDependencyParent(const std::string& path);
    // The management file names a read takes when one is chosen by itself, each with the name of
    // its kind, in the order of the guideline-definition master: those of the versions that do
    // not need the folder they depend on.
    std::vector<std::pair<std::string, std::string>> getManagementFiles();
    // `extra` is the path text, or a bag with "Path".
    virtual bool onDirectRead(void* extra);
    virtual bool checkFile(std::string path);
};

}  // namespace veltro
