#pragma once
// Loads message texts by number from a module's string table and fills up to
// four text arguments into them.

#include <string>

#include "platform/win/types.h"

namespace brisco {

// The core's text that captions its message boxes: the product's name.
inline constexpr unsigned MSG_CAPTION = 61228;

class MsgLoader {
public:
    explicit MsgLoader(HINSTANCE module);
    MsgLoader(const MsgLoader&) = default;
    MsgLoader& operator=(const MsgLoader&) = default;
    virtual ~MsgLoader();

    virtual bool loadMsg(unsigned id, std::string& text, const std::string& a1, const std::string& a2,
                         const std::string& a3, const std::string& a4);
    virtual bool loadMsg(unsigned id, std::string& text);

    // The core library's own string table.
    static bool LoadMsg(unsigned id, std::string& text);
    static bool LoadMsg(unsigned id, std::string& text, const std::string& a1, const std::string& a2,
                        const std::string& a3, const std::string& a4);

    // The system's text for a Win32 error code; empty when it has none.
    static std::string getMessageStringFromWinAPI(unsigned long code);

private:
    HINSTANCE m_module;
};

} // namespace brisco
