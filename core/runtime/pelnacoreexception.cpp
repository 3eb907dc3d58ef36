#include "core/runtime/pelnacoreexception.h"

namespace brisco {

const std::string& PelnaCoreException::defaultText()
{
    // A function-local static is built once even when two threads raise at once.
    static const std::string text = "CORE.DLL内で例外が発生しました。";
    return text;
}

PelnaCoreException::PelnaCoreException()
{
    init();
}

PelnaCoreException::PelnaCoreException(const char* message)
{
    init();
    if (message)
        m_message = message;
}

PelnaCoreException::PelnaCoreException(const PelnaCoreException& other)
    : std::exception(other)
{
    copy(other);
}

PelnaCoreException& PelnaCoreException::operator=(const PelnaCoreException& other)
{
    if (this != &other)
        copy(other);
    return *this;
}

PelnaCoreException::~PelnaCoreException() = default;

const char* PelnaCoreException::what() const noexcept
{
    return m_message.c_str();
}

void PelnaCoreException::setWhat(const std::string& text)
{
    m_message = text;
}

void PelnaCoreException::init()
{
    m_message = defaultText();
}

void PelnaCoreException::copy(const PelnaCoreException& other)
{
    // The virtual what(), so a derived class's text is taken.
    m_message = other.what();
}

} // namespace brisco
