/*
 * Turns a file into a bitmap in up to three attempts: its converter plug-in, the picture reader,
 * and finally an icon. readConverterList fills the list from the registry and loads the libraries,
 * and each list entry owns its library until it is destroyed. convertFileToBitmap then looks up
 * the converter by file-name ending, so the order of the list matters. It may run on a loader
 * thread; only the drawing of the icon is handed to the user-interface thread.
 */
#include "framework/panes/thumbnailplugins.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMetaObject>
#include <QMimeDatabase>
#include <QPainter>
#include <QStyle>
#include <QThread>

#include <strings.h>

#include "framework/panes/picturefile.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cwinapp.h"
#include "platform/win/error.h"
#include "platform/win/module.h"
#include "platform/win/registry.h"

namespace veltro {

namespace {

using CreateFileToBitmapFunction = HBITMAP (*)(const char* path, HPALETTE palette, int cx, int cy);
constexpr const char* EXPORT_NAME = "CreateFileToBitmap";
constexpr int ICON_SIZE = 32;
constexpr DWORD NAME_SIZE = 260;

// Cuts the program's path after its last slash: "/opt/app/prog" gives "/opt/app/". Without a slash
// the result is empty and a library name is then used without a folder.
std::string programFolder()
{
    char path[4096] = {};
    const DWORD length = ::GetModuleFileName(nullptr, path, sizeof path);
    std::string folder(path, length);
    const std::string::size_type slash = folder.find_last_of('/');
    return slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
}

// The application's own key comes first and the "Common" key serves as fallback; null when neither
// opens. The caller closes the key.
HKEY openConverterKey()
{
    CWinApp* app = AfxGetApp();
    const std::string key = app && app->m_pszRegistryKey ? app->m_pszRegistryKey : "";
    const std::string name = app && app->m_pszAppName ? app->m_pszAppName : "";
    HKEY opened = nullptr;
    if (::RegOpenKeyEx(HKEY_LOCAL_MACHINE, ("SOFTWARE\\" + key + "\\" + name + "\\Parts Extent List").c_str(), 0,
                       KEY_READ, &opened) == ERROR_SUCCESS)
        return opened;
    if (::RegOpenKeyEx(HKEY_LOCAL_MACHINE, ("SOFTWARE\\" + key + "\\Common\\Parts Extent List").c_str(), 0, KEY_READ,
                       &opened) == ERROR_SUCCESS)
        return opened;
    return nullptr;
}

// A listed library stays inside the program folder.
bool staysInside(const std::string& relative)
{
    // "conv/a.so" passes, while "/lib/a.so" and "../a.so" do not. Two dots in a row are refused
    // anywhere, even inside a name such as "a..so".
    return !relative.empty() && relative.front() != '/' && relative.find("..") == std::string::npos;
}

bool endsWithIgnoringCase(const std::string& path, const std::string& ending)
{
    // "PLAN.QMF" matches ".qmf". An empty ending would match every path and is therefore refused.
    return !ending.empty() && path.size() >= ending.size() &&
           ::strcasecmp(path.c_str() + path.size() - ending.size(), ending.c_str()) == 0;
}

QImage iconImage(const std::string& path, int cx, int cy)
{
    QImage image(cx, cy, QImage::Format_RGB32);
    image.fill(QApplication::palette().color(QPalette::Base));
    const QMimeType type = QMimeDatabase().mimeTypeForFile(QString::fromStdString(path));
    QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    if (icon.isNull() && QApplication::style())
        icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    if (!icon.isNull()) {
        QPainter painter(&image);
        // In a cell of 135 x 93 the icon starts at (51, 30): 103 / 2 and 61 / 2, rounded down.
        painter.drawImage((cx - ICON_SIZE) / 2, (cy - ICON_SIZE) / 2,
                          icon.pixmap(ICON_SIZE, ICON_SIZE).toImage().scaled(ICON_SIZE, ICON_SIZE));
    }
    return image;
}

}  // namespace

COrvikExtdItem::COrvikExtdItem(std::string ending, HMODULE library, int on)
    : extension(std::move(ending)), module(library), enabled(on)
{
}

COrvikExtdItem::~COrvikExtdItem()
{
    if (module)
        ::FreeLibrary(module);
}

COrvikFileItem::COrvikFileItem(const FILELIST_INFO* info, HBITMAP bitmap)
{
    if (info)
        static_cast<FILELIST_INFO&>(*this) = *info;
    if (bitmap)
        m_bitmap.Attach(bitmap);
}

ConverterList readConverterList()
{
    ConverterList converters;
    const std::string folder = programFolder();
    if (HKEY key = openConverterKey()) {
        for (DWORD index = 0;; ++index) {
            char name[NAME_SIZE] = {};
            char data[NAME_SIZE] = {};
            // RegEnumValue replaces both sizes with the lengths it read, so they are set to the
            // full buffers again in each round.
            DWORD nameSize = sizeof name;
            DWORD dataSize = sizeof data;
            if (::RegEnumValue(key, index, name, &nameSize, nullptr, nullptr, reinterpret_cast<LPBYTE>(data),
                               &dataSize) != ERROR_SUCCESS)
                break;
            // Registry data need not end in a null character, so the length is bounded by the
            // buffer.
            const std::string library(data, ::strnlen(data, sizeof data));
            HMODULE module = nullptr;
            if (staysInside(library)) {
                module = ::LoadLibrary((folder + library).c_str());
                // A library without the export is released at once, but its ending is still listed
                // with a null module.
                if (module && !::GetProcAddress(module, EXPORT_NAME)) {
                    ::FreeLibrary(module);
                    module = nullptr;
                }
            }
            converters.push_back(std::make_unique<COrvikExtdItem>(name, module, 1));
        }
        ::RegCloseKey(key);
    }
    if (converters.empty())
        converters.push_back(std::make_unique<COrvikExtdItem>(".qmf", nullptr, 1));
    return converters;
}

// Any thread other than the user-interface one blocks until the icon is drawn, which also keeps
// the captured references valid. When the user-interface thread waits for such a thread, it must
// go on processing events, or both wait for ever.
void makeIconBitmap(const std::string& path, CBitmap& bitmap, int cx, int cy)
{
    bitmap.DeleteObject();
    QImage image;
    // Icons come from the desktop's theme, which only the user-interface thread may draw.
    if (!qApp || QThread::currentThread() == qApp->thread())
        image = iconImage(path, cx, cy);
    else
        QMetaObject::invokeMethod(qApp, [&] { image = iconImage(path, cx, cy); }, Qt::BlockingQueuedConnection);
    bitmap.Attach(pelna::mfc::makeBitmap(image));
}

bool convertFileToBitmap(const ConverterList& converters, const std::string& path, CBitmap& bitmap, int cx, int cy,
                         HPALETTE palette)
{
    if (bitmap.GetSafeHandle())
        return false;
    const COrvikExtdItem* match = nullptr;
    for (const auto& converter : converters) {
        if (endsWithIgnoringCase(path, converter->extension)) {
            // The first matching ending decides. If that entry has no module or is disabled, a
            // later entry with the same ending is not tried.
            match = converter.get();
            break;
        }
    }
    auto convert = match && match->module && match->enabled
                       ? reinterpret_cast<CreateFileToBitmapFunction>(::GetProcAddress(match->module, EXPORT_NAME))
                       : nullptr;
    HBITMAP made = nullptr;
    // Stays 0 when no plug-in runs. It is read right after the plug-in, because the picture and
    // icon calls below may change the last error, and is put back once the icon is made.
    DWORD reason = 0;
    if (convert) {
        ::SetLastError(0);
        try {
            made = convert(path.c_str(), palette, cx, cy);
        } catch (...) {
            // A plug-in that throws counts as one that drew nothing, so the fallbacks still run.
            made = nullptr;
        }
        reason = ::GetLastError();
    }
    // A photo or another picture no plug-in draws is shown itself.
    if (!made && isPictureFile(path)) {
        const QImage picture = readPicture(path, QSize(cx, cy));
        if (!picture.isNull())
            made = pelna::mfc::makeBitmap(fitPicture(picture, cx, cy, Qt::black));
    }
    if (!made) {
        makeIconBitmap(path, bitmap, cx, cy);
        ::SetLastError(reason);
        return false;
    }
    bitmap.Attach(made);
    return true;
}

}  // namespace veltro
