#pragma once
// One parameter value of a master record, held as text.

#include <string>

namespace brisco {

class MasterItem {
public:
    MasterItem();
    MasterItem(const std::string& text);
    MasterItem(const char* text);
    MasterItem(unsigned number);
    virtual ~MasterItem();

    bool operator==(const std::string& text) const;
    bool operator==(unsigned number) const;

    unsigned toUInt() const;
    operator unsigned int() const;
    bool toBool() const;
    const std::string& toString() const;
    operator std::string() const;

protected:
    unsigned getIntValue() const;

private:
    std::string m_text;
};

} // namespace brisco
