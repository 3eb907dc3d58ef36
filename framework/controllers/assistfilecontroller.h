#pragma once
#include <string>

#include "framework/kernel/controller.h"

namespace veltro {

// The project-file commands of the File menu: open (24578), save (24579),
// save as (24580), import (24594) and the start-up's direct read (32876).
// It asks for the file, refuses a file of another product and closes the
// open project before another is opened; the commands it runs read, write
// and merge. An edition derives from it for its extension and filter.
class AssistFileController : public Controller {
public:
    static constexpr unsigned OPEN = 24578;
    static constexpr unsigned SAVE = 24579;
    static constexpr unsigned SAVE_AS = 24580;
    static constexpr unsigned IMPORT = 24594;
    static constexpr unsigned DIRECT_READ = 32876;

    explicit AssistFileController(unsigned productId) : Controller(productId) {}

    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

protected:
    virtual bool onAssistFileRead(void* extra);
    virtual bool onAssistFileDirectRead(void* extra);
    virtual bool onUpdateAssistFileRead(CCmdUI* cmdUI);
    virtual bool onAssistFileOverWrite();
    virtual bool onUpdateAssistFileOverWrite(CCmdUI* cmdUI);
    virtual bool onAssistFileCreate();
    virtual bool onUpdateAssistFileCreate(CCmdUI* cmdUI);
    virtual bool onQdsFileTaking(void* extra);
    virtual bool onUpdateQdsFileTaking(CCmdUI* cmdUI);
    // The path of the open project's file; false when it has none yet.
    virtual bool getAssistFilePath(std::string& path);
    virtual std::string getDefaultExt();
    virtual std::string getFileFilter();
    virtual bool readAssistFileProc(const std::string& path);
    virtual bool checkExt(std::string path);
    // False (after saying so) for a file of another product.
    virtual bool checkID(const std::string& path);

private:
    bool projectOpen();
    bool runWithPath(unsigned id, const std::string& path);
};

}  // namespace veltro
