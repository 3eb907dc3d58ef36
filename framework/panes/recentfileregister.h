#pragma once
// The last three project files opened, per product, in the user's registry
// (values "File1" to "File3" below the product's key, newest first), and their
// items in the File menu. Every instance reads the registry afresh.

#include <list>
#include <string>
#include <utility>

class CCmdUI;

namespace veltro {

class RecentFileRegister {
public:
    RecentFileRegister();
    virtual ~RecentFileRegister();

    virtual bool loadRecentFile();
    // Puts the path first; the same path in other case is kept once.
    virtual bool registRecentFile(const std::string& path);
    // Takes the path off the list (any case); false when it is not listed.
    virtual bool removeRecentFile(const std::string& path);
    // Rebuilds the recent-file items of the File menu; false when there are none to show.
    virtual bool updateMenu(CCmdUI* item);
    // The path at the index (0 = newest); empty when there is none.
    std::string getRecentFile(std::size_t index) const;

private:
    std::string keyPath() const;
    // Writes the entries as "File1"... and removes the values past them.
    void store();

    // (value name, path), newest first.
    std::list<std::pair<std::string, std::string>> m_entries;
};

}  // namespace veltro
