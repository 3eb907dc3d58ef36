// The picture that the classes hive names as a file type's icon, read into
// the views' image list.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <QGuiApplication>

#include "framework/kernel/iconimagelist.h"
#include "fuzz/fuzzfolder.h"
#include "platform/win/registry.h"
#include "fuzz/fuzzreached.h"

namespace {

// The classes hive of the installation, naming ICON.PIC the icon of ".fzz".
struct Installation {
    Installation()
    {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "icon";
        static char* argv[] = {name, nullptr};
        app = new QGuiApplication(argc, argv);
        picture = folder.file("ICON.PIC");
        const std::string hive = "REGEDIT4\n\n[HKEY_CLASSES_ROOT\\.fzz]\n@=\"fzzfile\"\n\n"
                                 "[HKEY_CLASSES_ROOT\\fzzfile\\DefaultIcon]\n@=\"" + picture + ",0\"\n\n";
        folder.write("registry/classes.reg", reinterpret_cast<const uint8_t*>(hive.data()), hive.size());
        pelna::setInstallationFolder(folder.path());
        pelna::reloadRegistry();
    }
    QGuiApplication* app;
    FuzzFolder folder;
    std::string picture;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzReaderRan();
    // The folder goes at exit; the application is left to the process's end.
    static Installation installation;
    FuzzFolder::writeFile(installation.picture, data, size);
    IconImageList icons;
    if (HICON icon = icons.getIconFromReg("fzz"))
        DestroyIcon(icon);
    return 0;
}
