#pragma once
// A registry key shared by its copies; every failing call raises
// CRegistryKey::Exception with the call's name and the Win32 error code.

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/registry.h"

namespace brisco {

class CWin32Exception {
public:
    CWin32Exception(const char* where, DWORD error);
    virtual ~CWin32Exception();
    // The system's text for the error code.
    virtual std::string GetMessage() const;
    const char* GetWhere() const { return m_where; }
    DWORD GetError() const { return m_error; }

private:
    const char* m_where;
    DWORD m_error;
};

// The counted key handle; the last release closes the key.
class CCountedRegKey {
public:
    explicit CCountedRegKey(HKEY key);
    virtual void Release();
    virtual ~CCountedRegKey();
    void AddRef();
    HKEY key() const { return m_key; }

private:
    HKEY m_key;
    std::atomic<long> m_count{1};
};

class CRegistryKey {
public:
    class Exception : public CWin32Exception {
    public:
        using CWin32Exception::CWin32Exception;
    };

    struct Value {
        std::string name;
        DWORD type = REG_NONE;
        std::vector<BYTE> data;
        DWORD size = 0;
    };

    template <bool Values>
    class Iterator {
    public:
        Iterator() = default;
        Iterator(const CRegistryKey& key);
        // The sub-key name, or the value name.
        const std::string& name() const { return m_name; }
        const Value& value() const { return m_value; }
        Iterator& operator++();
        bool operator==(const Iterator& other) const
        {
            return m_key.get() == other.m_key.get() && m_index == other.m_index;
        }
        bool operator!=(const Iterator& other) const { return !(*this == other); }

    private:
        void read();

        std::shared_ptr<CRegistryKey> m_key;
        DWORD m_index = 0;
        std::string m_name;
        Value m_value;
    };
    using SubkeyIterator = Iterator<false>;
    using ValueIterator = Iterator<true>;

    explicit CRegistryKey(HKEY key);
    CRegistryKey(const char* machine, HKEY root);
    CRegistryKey(HKEY root, const char* subKey, REGSAM access = KEY_ALL_ACCESS, const char* machine = nullptr);
    CRegistryKey(const CRegistryKey& other);
    CRegistryKey& operator=(const CRegistryKey& other);
    ~CRegistryKey();

    operator HKEY() const;

    CRegistryKey OpenKey(const char* subKey, REGSAM access = KEY_ALL_ACCESS) const;
    CRegistryKey CreateOrOpenKey(const char* subKey, DWORD* disposition = nullptr, char* keyClass = nullptr,
                                 DWORD options = REG_OPTION_NON_VOLATILE, REGSAM access = KEY_ALL_ACCESS,
                                 LPSECURITY_ATTRIBUTES security = nullptr) const;
    // Raises with error 183 when the key exists already.
    CRegistryKey CreateKey(const char* subKey, char* keyClass = nullptr, DWORD options = REG_OPTION_NON_VOLATILE,
                           REGSAM access = KEY_ALL_ACCESS, LPSECURITY_ATTRIBUTES security = nullptr) const;
    bool HasSubkey(const char* subKey, REGSAM access = KEY_READ) const;
    CRegistryKey ConnectRegistry(const char* machine) const;
    void FlushKey() const;

    // Text values; the copy is released by the caller with free(). False for another type.
    bool QueryValue(const char* name, const char** text) const;
    // Binary values; the copy is released with free(). False for another type.
    bool QueryValue(const char* name, unsigned char** data) const;
    // 4-byte numbers; another size raises, another type answers false.
    bool QueryValue(const char* name, unsigned long& number) const;
    Value QueryValue(const char* name) const;

    void SetValue(const char* name, const char* text, DWORD type = REG_SZ) const;
    void SetValue(const char* name, DWORD number, DWORD type = REG_DWORD) const;
    void SetValue(const char* name, const BYTE* data, DWORD size) const;
    void SetValue(const Value& value) const;

    void DeleteValue(const char* name) const;
    // Raises with error 5 when the key has sub-keys of its own.
    void DeleteKey(const char* subKey) const;
    void DeleteKeyAndSubkeys(const char* subKey) const;

    SubkeyIterator BeginSubkeyIteration() const;
    SubkeyIterator EndSubkeyIteration() const;
    ValueIterator BeginValueIteration() const;
    ValueIterator EndValueIteration() const;

private:
    static CCountedRegKey* Counted(HKEY key);

    CCountedRegKey* m_counted;
};

}  // namespace brisco
