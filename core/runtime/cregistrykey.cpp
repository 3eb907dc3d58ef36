#include "core/runtime/cregistrykey.h"

#include <cstring>
#include <new>

#include "platform/win/error.h"

namespace brisco {

namespace {

void check(const char* where, LONG result)
{
    if (result != ERROR_SUCCESS)
        throw CRegistryKey::Exception(where, static_cast<DWORD>(result));
}

bool isRoot(HKEY key)
{
    return key == HKEY_LOCAL_MACHINE || key == HKEY_CURRENT_USER || key == HKEY_CLASSES_ROOT;
}

}  // namespace

CWin32Exception::CWin32Exception(const char* where, DWORD error) : m_where(where), m_error(error) {}

CWin32Exception::~CWin32Exception() = default;

std::string CWin32Exception::GetMessage() const
{
    std::string text = pelna::systemErrorText(m_error);
    if (text.empty())
        text = pelna::systemErrorText(ERROR_INVALID_PARAMETER);
    return text;
}

CCountedRegKey::CCountedRegKey(HKEY key) : m_key(key) {}

CCountedRegKey::~CCountedRegKey() = default;

void CCountedRegKey::AddRef()
{
    ++m_count;
}

void CCountedRegKey::Release()
{
    if (--m_count == 0) {
        if (m_key != nullptr && !isRoot(m_key))
            RegCloseKey(m_key);
        delete this;
    }
}

CCountedRegKey* CRegistryKey::Counted(HKEY key)
{
    CCountedRegKey* counted = new (std::nothrow) CCountedRegKey(key);
    if (counted == nullptr) {
        if (!isRoot(key))
            RegCloseKey(key);
        throw Exception("CRegistryKey::CRegistryKey()", ERROR_NOT_ENOUGH_MEMORY);
    }
    return counted;
}

CRegistryKey::CRegistryKey(HKEY key) : m_counted(Counted(key)) {}

CRegistryKey::CRegistryKey(const char* machine, HKEY root) : m_counted(nullptr)
{
    HKEY key = nullptr;
    check("CRegistryKey::ConnectRegistry()", RegConnectRegistry(machine, root, &key));
    m_counted = Counted(key);
}

CRegistryKey::CRegistryKey(HKEY root, const char* subKey, REGSAM access, const char* machine) : m_counted(nullptr)
{
    HKEY base = root;
    if (machine != nullptr)
        check("CRegistryKey::ConnectRegistry()", RegConnectRegistry(machine, root, &base));
    HKEY key = nullptr;
    const LONG result = RegOpenKeyEx(base, subKey, 0, access, &key);
    if (base != root)
        RegCloseKey(base);
    check("CRegistryKey::OpenKey()", result);
    m_counted = Counted(key);
}

CRegistryKey::CRegistryKey(const CRegistryKey& other) : m_counted(other.m_counted)
{
    m_counted->AddRef();
}

CRegistryKey& CRegistryKey::operator=(const CRegistryKey& other)
{
    if (this != &other) {
        other.m_counted->AddRef();
        m_counted->Release();
        m_counted = other.m_counted;
    }
    return *this;
}

CRegistryKey::~CRegistryKey()
{
    try {
        m_counted->Release();
    } catch (...) {
    }
}

CRegistryKey::operator HKEY() const
{
    return m_counted->key();
}

CRegistryKey CRegistryKey::OpenKey(const char* subKey, REGSAM access) const
{
    HKEY key = nullptr;
    check("CRegistryKey::OpenKey()", RegOpenKeyEx(*this, subKey, 0, access, &key));
    return CRegistryKey(key);
}

CRegistryKey CRegistryKey::CreateOrOpenKey(const char* subKey, DWORD* disposition, char* keyClass, DWORD options,
                                           REGSAM access, LPSECURITY_ATTRIBUTES security) const
{
    HKEY key = nullptr;
    DWORD ignored = 0;
    check("CRegistryKey::CreateOrOpenKey()",
          RegCreateKeyEx(*this, subKey, 0, keyClass, options, access, security, &key,
                         disposition != nullptr ? disposition : &ignored));
    return CRegistryKey(key);
}

CRegistryKey CRegistryKey::CreateKey(const char* subKey, char* keyClass, DWORD options, REGSAM access,
                                     LPSECURITY_ATTRIBUTES security) const
{
    DWORD disposition = 0;
    CRegistryKey key = CreateOrOpenKey(subKey, &disposition, keyClass, options, access, security);
    if (disposition == REG_OPENED_EXISTING_KEY)
        throw Exception("CRegistryKey::CreateKey()", ERROR_ALREADY_EXISTS);
    return key;
}

bool CRegistryKey::HasSubkey(const char* subKey, REGSAM access) const
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(*this, subKey, 0, access, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

CRegistryKey CRegistryKey::ConnectRegistry(const char* machine) const
{
    HKEY key = nullptr;
    check("CRegistryKey::ConnectRegistry()", RegConnectRegistry(machine, *this, &key));
    return CRegistryKey(key);
}

void CRegistryKey::FlushKey() const
{
    check("CRegistryKey::FlushKey()", RegFlushKey(*this));
}

CRegistryKey::Value CRegistryKey::QueryValue(const char* name) const
{
    Value value;
    value.name = name != nullptr ? name : "";
    DWORD size = 0;
    check("CRegistryKey::QueryValue()", RegQueryValueEx(*this, name, nullptr, &value.type, nullptr, &size));
    value.data.resize(size);
    check("CRegistryKey::QueryValue()",
          RegQueryValueEx(*this, name, nullptr, &value.type, size != 0 ? value.data.data() : nullptr, &size));
    value.data.resize(size);
    value.size = size;
    return value;
}

bool CRegistryKey::QueryValue(const char* name, const char** text) const
{
    const Value value = QueryValue(name);
    if (value.type != REG_SZ && value.type != REG_EXPAND_SZ)
        return false;
    char* copy = static_cast<char*>(std::malloc(value.size + 1));
    if (copy == nullptr)
        throw Exception("CRegistryKey::QueryValue()", ERROR_NOT_ENOUGH_MEMORY);
    if (value.size != 0)
        std::memcpy(copy, value.data.data(), value.size);
    copy[value.size] = '\0';
    *text = copy;
    return true;
}

bool CRegistryKey::QueryValue(const char* name, unsigned char** data) const
{
    const Value value = QueryValue(name);
    if (value.type != REG_BINARY && value.type != REG_NONE)
        return false;
    auto* copy = static_cast<unsigned char*>(std::malloc(value.size != 0 ? value.size : 1));
    if (copy == nullptr)
        throw Exception("CRegistryKey::QueryValue()", ERROR_NOT_ENOUGH_MEMORY);
    if (value.size != 0)
        std::memcpy(copy, value.data.data(), value.size);
    *data = copy;
    return true;
}

bool CRegistryKey::QueryValue(const char* name, unsigned long& number) const
{
    const Value value = QueryValue(name);
    if (value.type != REG_DWORD && value.type != REG_DWORD_BIG_ENDIAN)
        return false;
    if (value.size != 4)
        throw Exception("CRegistryKey::QueryValue()", ERROR_INVALID_DATA);
    const BYTE* b = value.data.data();
    if (value.type == REG_DWORD)
        number = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<unsigned long>(b[3]) << 24);
    else
        number = b[3] | (b[2] << 8) | (b[1] << 16) | (static_cast<unsigned long>(b[0]) << 24);
    return true;
}

void CRegistryKey::SetValue(const char* name, const char* text, DWORD type) const
{
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        throw Exception("CRegistryKey::SetValue()", ERROR_INVALID_FLAGS);
    check("CRegistryKey::SetValue()", RegSetValueEx(*this, name, 0, type, reinterpret_cast<const BYTE*>(text),
                                                    static_cast<DWORD>(std::strlen(text) + 1)));
}

void CRegistryKey::SetValue(const char* name, DWORD number, DWORD type) const
{
    BYTE bytes[4];
    if (type == REG_DWORD) {
        for (int i = 0; i < 4; ++i)
            bytes[i] = static_cast<BYTE>(number >> (8 * i));
    } else if (type == REG_DWORD_BIG_ENDIAN) {
        for (int i = 0; i < 4; ++i)
            bytes[3 - i] = static_cast<BYTE>(number >> (8 * i));
    } else {
        throw Exception("CRegistryKey::SetValue()", ERROR_INVALID_FLAGS);
    }
    check("CRegistryKey::SetValue()", RegSetValueEx(*this, name, 0, type, bytes, 4));
}

void CRegistryKey::SetValue(const char* name, const BYTE* data, DWORD size) const
{
    check("CRegistryKey::SetValue()", RegSetValueEx(*this, name, 0, REG_BINARY, data, size));
}

void CRegistryKey::SetValue(const Value& value) const
{
    check("CRegistryKey::SetValue()", RegSetValueEx(*this, value.name.c_str(), 0, value.type, value.data.data(),
                                                    value.size));
}

void CRegistryKey::DeleteValue(const char* name) const
{
    check("CRegistryKey::DeleteValue()", RegDeleteValue(*this, name));
}

void CRegistryKey::DeleteKey(const char* subKey) const
{
    CRegistryKey key = OpenKey(subKey, KEY_ALL_ACCESS);
    DWORD subKeys = 0;
    check("CRegistryKey::DeleteKey()", RegQueryInfoKey(key, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr,
                                                       nullptr, nullptr, nullptr, nullptr, nullptr));
    if (subKeys != 0)
        throw Exception("CRegistryKey::DeleteKey()", ERROR_ACCESS_DENIED);
    check("CRegistryKey::DeleteKey()", RegDeleteKey(*this, subKey));
}

void CRegistryKey::DeleteKeyAndSubkeys(const char* subKey) const
{
    {
        CRegistryKey key = OpenKey(subKey, KEY_ALL_ACCESS);
        std::vector<std::string> names;
        for (SubkeyIterator it = key.BeginSubkeyIteration(); it != key.EndSubkeyIteration(); ++it)
            names.push_back(it.name());
        for (const std::string& name : names)
            key.DeleteKeyAndSubkeys(name.c_str());
    }
    DeleteKey(subKey);
}

CRegistryKey::SubkeyIterator CRegistryKey::BeginSubkeyIteration() const
{
    return SubkeyIterator(*this);
}

CRegistryKey::SubkeyIterator CRegistryKey::EndSubkeyIteration() const
{
    return SubkeyIterator();
}

CRegistryKey::ValueIterator CRegistryKey::BeginValueIteration() const
{
    return ValueIterator(*this);
}

CRegistryKey::ValueIterator CRegistryKey::EndValueIteration() const
{
    return ValueIterator();
}

template <bool Values>
CRegistryKey::Iterator<Values>::Iterator(const CRegistryKey& key) : m_key(std::make_shared<CRegistryKey>(key))
{
    read();
}

template <bool Values>
CRegistryKey::Iterator<Values>& CRegistryKey::Iterator<Values>::operator++()
{
    ++m_index;
    read();
    return *this;
}

template <bool Values>
void CRegistryKey::Iterator<Values>::read()
{
    DWORD maxName = 0;
    DWORD maxData = 0;
    DWORD maxValueName = 0;
    check("CRegistryKey::Iterator()", RegQueryInfoKey(*m_key, nullptr, nullptr, nullptr, nullptr, &maxName, nullptr,
                                                      nullptr, &maxValueName, &maxData, nullptr, nullptr));
    for (;;) {
        LONG result;
        if constexpr (Values) {
            std::vector<char> name(maxValueName + 1);
            std::vector<BYTE> data(maxData + 1);
            DWORD nameSize = static_cast<DWORD>(name.size());
            DWORD dataSize = static_cast<DWORD>(data.size());
            DWORD type = REG_NONE;
            result = RegEnumValue(*m_key, m_index, name.data(), &nameSize, nullptr, &type, data.data(), &dataSize);
            if (result == ERROR_SUCCESS) {
                m_name.assign(name.data(), nameSize);
                m_value.name = m_name;
                m_value.type = type;
                m_value.data.assign(data.begin(), data.begin() + dataSize);
                m_value.size = dataSize;
            }
        } else {
            std::vector<char> name(maxName + 1);
            DWORD nameSize = static_cast<DWORD>(name.size());
            result = RegEnumKeyEx(*m_key, m_index, name.data(), &nameSize, nullptr, nullptr, nullptr, nullptr);
            if (result == ERROR_SUCCESS)
                m_name.assign(name.data(), nameSize);
        }
        if (result == ERROR_SUCCESS)
            return;
        if (result == ERROR_MORE_DATA) {
            check("CRegistryKey::Iterator()", RegQueryInfoKey(*m_key, nullptr, nullptr, nullptr, nullptr, &maxName,
                                                              nullptr, nullptr, &maxValueName, &maxData, nullptr,
                                                              nullptr));
            maxName = maxName * 2 + 1;
            maxValueName = maxValueName * 2 + 1;
            maxData = maxData * 2 + 1;
            continue;
        }
        if (result == ERROR_NO_MORE_ITEMS) {
            m_key.reset();
            m_index = 0;
            return;
        }
        check("CRegistryKey::Iterator()", result);
    }
}

template class CRegistryKey::Iterator<false>;
template class CRegistryKey::Iterator<true>;

}  // namespace brisco
