#pragma once
// The one exception type of the system: failed start-up steps, missing managers
// and masters, failed file operations. Boundaries show what().

#include <exception>
#include <string>

namespace brisco {

class PelnaCoreException : public std::exception {
public:
    PelnaCoreException();
    explicit PelnaCoreException(const char* message);
    PelnaCoreException(const PelnaCoreException& other);
    PelnaCoreException& operator=(const PelnaCoreException& other);
    ~PelnaCoreException() override;

    const char* what() const noexcept override;

    // "CORE.DLL内で例外が発生しました。"
    static const std::string& defaultText();

protected:
    void setWhat(const std::string& text);

private:
    void init();
    void copy(const PelnaCoreException& other);

    std::string m_message;
};

} // namespace brisco
