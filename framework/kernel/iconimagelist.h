#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/mfc/cimagelist.h"

// The shared 16 x 16 image list of every view: the framework's folder and
// object icons, and one icon per file type, cached by extension.
class IconImageList {
public:
    static constexpr int DEFAULT_FILE_ICON = 2;

    IconImageList() = default;
    virtual ~IconImageList() = default;
    IconImageList(const IconImageList&) = delete;
    IconImageList& operator=(const IconImageList&) = delete;

    CImageList* getImageList();
    bool initIconList();
    unsigned addIcon(HICON icon, const std::string& key);
    unsigned addIcon(const std::string& path, std::string key);
    // The shell's small icon of a file; null when there is none.
    HICON getIcon(const std::string& path);
    HICON getIconFromReg(std::string extension);
    unsigned getIconIndex(const std::string& extension);
    HICON getIconByKey(const std::string& key);
    unsigned getDefaultFileIcon() const { return DEFAULT_FILE_ICON; }
    // A new icon of the framework's icon resource `id` (a blank one for an id it
    // draws nothing for); the caller destroys it.
    static HICON createResourceIcon(unsigned id);

protected:
    void loadResourceIcon(unsigned id);

private:
    std::unique_ptr<CImageList> m_list;
    std::map<std::string, unsigned> m_indexes;
};
