#pragma once
// The keyword master: one "code,text" line per keyword, in Shift-JIS.

#include <map>
#include <string>

namespace Tecris {

class CTecrisKeyWordMaster {
public:
    // Loads the file at once; a missing or unreadable file leaves the master empty.
    explicit CTecrisKeyWordMaster(std::string path);
    virtual ~CTecrisKeyWordMaster();

    // The text of a code; "" for a code not in the master.
    std::string lookup(const std::string& code);

private:
    void load();

    std::string m_path;
    std::map<std::string, std::string> m_keywords;
};

}  // namespace Tecris
