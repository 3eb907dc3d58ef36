#include "core/runtime/msgloader.h"

#include "core/runtime/coremain.h"
#include "core/runtime/formatstring.h"
#include "platform/win/error.h"
#include "platform/win/resource.h"

namespace brisco {

namespace {

// The whole text: a fixed LoadString buffer would cut texts that CP932 held in fewer bytes than
// UTF-8 takes.
std::string loadFrom(HINSTANCE module, unsigned id)
{
    return pelna::loadString(module, id);
}

} // namespace

MsgLoader::MsgLoader(HINSTANCE module) : m_module(module) {}

MsgLoader::~MsgLoader() = default;

bool MsgLoader::loadMsg(unsigned id, std::string& text)
{
    text = loadFrom(m_module, id);
    return true;
}

bool MsgLoader::loadMsg(unsigned id, std::string& text, const std::string& a1, const std::string& a2,
                        const std::string& a3, const std::string& a4)
{
    std::string format;
    if (!loadMsg(id, format))
        return false;
    // The templates come from our own string tables and hold text placeholders only.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    formatString(text, format.c_str(), a1.c_str(), a2.c_str(), a3.c_str(), a4.c_str());
#pragma GCC diagnostic pop
    return true;
}

bool MsgLoader::LoadMsg(unsigned id, std::string& text)
{
    MsgLoader loader(CoreMain::getInstanceHandle());
    return loader.loadMsg(id, text);
}

bool MsgLoader::LoadMsg(unsigned id, std::string& text, const std::string& a1, const std::string& a2,
                        const std::string& a3, const std::string& a4)
{
    MsgLoader loader(CoreMain::getInstanceHandle());
    return loader.loadMsg(id, text, a1, a2, a3, a4);
}

std::string MsgLoader::getMessageStringFromWinAPI(unsigned long code)
{
    LPSTR buffer = nullptr;
    const DWORD length =
        FormatMessage(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                      nullptr, static_cast<DWORD>(code), MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                      reinterpret_cast<LPSTR>(&buffer), 0, nullptr);
    std::string text;
    if (length > 0 && buffer)
        text.assign(buffer, length);
    if (buffer)
        LocalFree(buffer);
    return text;
}

} // namespace brisco
