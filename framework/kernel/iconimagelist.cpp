/*
 * Keeps one list of small icons and a map from key to list index, so that an icon is made once per
 * key. The list is built on first use with the framework's icons, which take the lowest indexes;
 * file type icons follow as they are asked for, read from the registry or from a file. Index 0 is
 * the blank icon and also the answer for "no icon", so callers test for 0 to try something else.
 * Icon handles made on the way are destroyed once the list has taken their picture.
 */
#include "framework/kernel/iconimagelist.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPainter>

#include <cstdlib>

#include "framework/kernel/frameworkmodule.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/win/module.h"
#include "platform/win/error.h"
#include "platform/win/registry.h"
#include "platform/win/resource.h"

namespace {

// The framework's own icons in the order of their indexes; each icon's key is
// its string of the same id.
const unsigned builtInIcons[] = {1017, 190, 1019, 132, 131, 177, 128, 1018, 189, 1008, 149, 1010, 183};

// Each id in builtInIcons needs a key here. addIcon refuses an empty key, and an icon left out
// moves the indexes of those after it down by one, while DEFAULT_FILE_ICON counts on "FILE" being
// at 2.
const pelna::StringTable iconKeys(PELNA_THIS_MODULE(), {
    {1017, "DUMY"}, {190, "ROOT"}, {1019, "FILE"}, {132, "DIR"}, {131, "OPENDIR"}, {177, "CONTROL"},
    {128, "SCHEMA"}, {1018, "VIRTUAL"}, {189, "USERDIR"}, {1008, "REDDIR"}, {149, "CHECK"}, {1010, "DRIVE"},
    {183, "NETDRIVE"},
});

// A small pictogram per icon: a folder, a sheet of paper or a mark, in the colour of its kind.
QImage pictogram(unsigned id)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    // Id 1017 and unknown ids draw nothing more, so their picture stays fully transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    // The outline adds a pixel to each size: the body spans x 1 to 14 and y 4 to 13, inside the 16
    // x 16 picture.
    auto folder = [&](QColor colour) {
        painter.setBrush(colour);
        painter.drawRect(1, 4, 13, 9);
        painter.drawRect(1, 2, 5, 2);
    };
    auto sheet = [&](QColor colour) {
        painter.setBrush(colour);
        painter.drawRect(3, 1, 9, 13);
    };
    switch (id) {
    case 1017: break;
    case 190: folder(QColor(0x30, 0x70, 0xc0)); break;
    case 1019: sheet(Qt::white); break;
    case 132: folder(QColor(0xf0, 0xd0, 0x60)); break;
    case 131: folder(QColor(0xf8, 0xe0, 0x90)); break;
    case 177: sheet(QColor(0xc0, 0xe0, 0xff)); break;
    case 128: folder(QColor(0x60, 0xb0, 0x60)); break;
    case 1018: sheet(QColor(0xe0, 0xe0, 0xe0)); break;
    case 189: folder(QColor(0xf0, 0xa0, 0x40)); break;
    case 1008: folder(QColor(0xd0, 0x40, 0x40)); break;
    case 149: painter.setBrush(QColor(0x40, 0xa0, 0x40)); painter.drawEllipse(2, 2, 11, 11); break;
    case 1010: painter.setBrush(QColor(0xa0, 0xa0, 0xa0)); painter.drawRect(1, 5, 13, 6); break;
    case 183: painter.setBrush(QColor(0x80, 0xa0, 0xc0)); painter.drawRect(1, 5, 13, 6); break;
    default: break;
    }
    return image;
}

// Reads the default value of a key below HKEY_CLASSES_ROOT. A missing key, a value that is not
// REG_SZ and one longer than 256 bytes all give an empty text.
std::string classesDefault(const std::string& key)
{
    HKEY opened = nullptr;
    if (RegOpenKeyEx(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return {};
    // One byte more than the size passed to the query, and zeroed, so the text ends even if the
    // stored value has no closing zero.
    char buffer[257] = {};
    DWORD size = 256;
    DWORD type = 0;
    const LONG read = RegQueryValueEx(opened, "", nullptr, &type, reinterpret_cast<LPBYTE>(buffer), &size);
    RegCloseKey(opened);
    return read == ERROR_SUCCESS && type == REG_SZ ? std::string(buffer) : std::string();
}

// The aspect ratio is kept, so a 32 x 16 picture becomes 16 x 8. A picture that failed to load
// gives a null icon.
HICON iconOf(const QImage& image)
{
    return image.isNull() ? nullptr : pelna::mfc::makeIcon(image.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

CImageList* IconImageList::getImageList()
{
    if (!m_list && !initIconList())
        return nullptr;
    return m_list.get();
}

bool IconImageList::initIconList()
{
    auto list = std::make_unique<CImageList>();
    if (!list->Create(16, 16, ILC_COLORDDB | ILC_MASK, 20, 20))
        return false;
    // The list must be in place before the icons are loaded: addIcon calls getImageList, which
    // would otherwise start initIconList again without end.
    m_list = std::move(list);
    pelna::ResourceModuleScope scope(veltro::frameworkModule());
    for (unsigned id : builtInIcons)
        loadResourceIcon(id);
    return true;
}

HICON IconImageList::createResourceIcon(unsigned id)
{
    return iconOf(pictogram(id));
}

void IconImageList::loadResourceIcon(unsigned id)
{
    HICON icon = createResourceIcon(id);
    addIcon(icon, veltro::loadFrameworkString(id));
    // The list holds its own copy of the picture, so the handle made here is released.
    if (icon)
        DestroyIcon(icon);
}

// The first icon under a key wins; a later one is ignored and the known index returned. The caller
// keeps ownership of the handle. Keys are case-sensitive, so "TXT" and "txt" get separate entries.
unsigned IconImageList::addIcon(HICON icon, const std::string& key)
{
    if (!icon || key.empty())
        return 0;
    auto known = m_indexes.find(key);
    if (known != m_indexes.end())
        return known->second;
    CImageList* list = getImageList();
    if (!list)
        return 0;
    const int index = list->Add(icon);
    if (index < 0)
        return 0;
    m_indexes[key] = static_cast<unsigned>(index);
    return static_cast<unsigned>(index);
}

// With a path, the icon comes from the file and is stored under the key or, if that is empty,
// under the path's extension. Without a path, the key is taken as an extension and looked up in
// the registry.
unsigned IconImageList::addIcon(const std::string& path, std::string key)
{
    if (!getImageList())
        return 0;
    auto known = m_indexes.find(key);
    if (!key.empty() && known != m_indexes.end())
        return known->second;
    HICON icon = nullptr;
    if (!path.empty()) {
        if (key.empty()) {
            // "/a/b.txt" gives "txt". In "/a.b/c" a slash follows the last dot, so the dot belongs
            // to a folder and the file has no extension to use as a key.
            const std::string::size_type dot = path.rfind('.');
            if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
                return 0;
            key = path.substr(dot + 1);
            if (auto again = m_indexes.find(key); again != m_indexes.end())
                return again->second;
        }
        icon = getIcon(path);
    } else {
        icon = getIconFromReg(key);
    }
    if (!icon)
        return 0;
    const unsigned index = addIcon(icon, key);
    DestroyIcon(icon);
    return index;
}

HICON IconImageList::getIcon(const std::string& path)
{
    const QFileInfo file(QString::fromStdString(path));
    if (!file.exists())
        return nullptr;
    const QIcon icon = QFileIconProvider().icon(file);
    return icon.isNull() ? nullptr : iconOf(icon.pixmap(16, 16).toImage());
}

// Follows the registry in two steps: "txt" becomes ".txt", whose default value names the file
// type, and that type's DefaultIcon key names the picture file. A gap at either step gives null.
HICON IconImageList::getIconFromReg(std::string extension)
{
    if (extension.empty())
        return nullptr;
    if (extension.front() != '.')
        extension.insert(extension.begin(), '.');
    const std::string fileType = classesDefault(extension);
    if (fileType.empty())
        return nullptr;
    std::string location = classesDefault(fileType + "\\DefaultIcon");
    if (location.empty())
        return nullptr;
    // "file,index": only the file is of use here, where icons are pictures.
    const std::string::size_type comma = location.rfind(',');
    if (comma != std::string::npos)
        location = location.substr(0, comma);
    return iconOf(QImage(QString::fromStdString(location)));
}

unsigned IconImageList::getIconIndex(const std::string& extension)
{
    if (extension.empty() || !getImageList())
        return 0;
    auto known = m_indexes.find(extension);
    if (known != m_indexes.end())
        return known->second;
    // A failed lookup is not remembered, so the registry is read again on the next call for the
    // same extension.
    return addIcon(std::string(), extension);
}

// Does not build the list: the result is null until something else has done so. The extracted icon
// is a new handle for the caller to destroy.
HICON IconImageList::getIconByKey(const std::string& key)
{
    auto known = m_indexes.find(key);
    if (known == m_indexes.end() || !m_list)
        return nullptr;
    return m_list->ExtractIcon(static_cast<int>(known->second));
}
