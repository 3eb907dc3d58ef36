#pragma once
// The external tools of conf/ExternalApp.xml: the list in file order, each entry numbered from 1,
// and the tool items of the main window's menu built from it.

#include <string>
#include <utility>
#include <vector>

#include "platform/win/types.h"

namespace Extern {

class ExternalAppData {
public:
    virtual ~ExternalAppData() = default;
    std::string command;    // the menu text
    std::string exePath;    // the file to start; empty: the item is greyed
    std::string parameter;  // the argument text, passed unchanged
};

class ExternalApp {
public:
    using Entry = std::pair<int, ExternalAppData>;

    virtual ~ExternalApp() = default;

    // conf/ExternalApp.xml in the master folder of the product.
    static std::string filePath(unsigned productId);

    // Appends the entries of the file (those with a menu text), numbered on from 1 in file order.
    // False when the file cannot be read.
    bool loadFile(const std::string& path);
    // Writes every entry (not their numbers); a failed write goes unnoticed.
    bool saveFile(const std::string& path);
    bool findEntry(int key, ExternalAppData*& out);
    bool eraseEntry(int key);

    // The tool items below the settings item of the main menu's popup: removed, then one per
    // entry (the first sixteen), greyed where no program is named.
    bool updateToolMenu();
    bool clearToolMenu();
    // The popup whose first item is the settings command, searched from the last top-level popup.
    static HMENU findToolMenu();

    std::vector<Entry>& entries() { return m_entries; }
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

}  // namespace Extern
