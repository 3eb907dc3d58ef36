#pragma once
// The registry over REGEDIT4 text files (UTF-8):
//   HKEY_LOCAL_MACHINE  <installation>/registry/machine.reg
//   HKEY_CURRENT_USER   $XDG_CONFIG_HOME/PELNA/user.reg (else ~/.config/PELNA/user.reg)
//   HKEY_CLASSES_ROOT   <installation>/registry/classes.reg, and for a file extension without a
//                       "Content Type" there, its type from /etc/mime.types (read only)
// A hive is read on first use and written back after every change (a temporary file renamed over
// it). A hive file that does not parse, or that was cut short, makes every call on that hive fail
// with ERROR_BADDB, and it is never overwritten. Key and value names ignore the case of Latin
// letters; sub-key paths use '\\'. Answers are Win32 numbers (ERROR_SUCCESS on success).

#include "platform/win/files.h"
#include "platform/win/kernel.h"
#include "platform/win/types.h"

#include <string>

using REGSAM = DWORD;
using PHKEY = HKEY*;
using LPBYTE = BYTE*;

#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000000u)))
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000001u)))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000002u)))

#define REG_NONE 0u
#define REG_SZ 1u
#define REG_EXPAND_SZ 2u
#define REG_BINARY 3u
#define REG_DWORD 4u
#define REG_DWORD_LITTLE_ENDIAN 4u
#define REG_DWORD_BIG_ENDIAN 5u
#define REG_MULTI_SZ 7u

#define REG_OPTION_NON_VOLATILE 0x00000000u
#define REG_CREATED_NEW_KEY 0x00000001u
#define REG_OPENED_EXISTING_KEY 0x00000002u

#define KEY_QUERY_VALUE 0x0001u
#define KEY_SET_VALUE 0x0002u
#define KEY_CREATE_SUB_KEY 0x0004u
#define KEY_ENUMERATE_SUB_KEYS 0x0008u
#define KEY_NOTIFY 0x0010u
#define KEY_CREATE_LINK 0x0020u
#define KEY_READ 0x00020019u
#define KEY_WRITE 0x00020006u
#define KEY_EXECUTE KEY_READ
#define KEY_ALL_ACCESS 0x000F003Fu

// A key opened for reading only refuses changes with ERROR_ACCESS_DENIED.
LONG RegOpenKeyEx(HKEY key, LPCSTR subKey, DWORD options, REGSAM desired, PHKEY result);
// Creates the missing keys of the path; `disposition` tells REG_CREATED_NEW_KEY or
// REG_OPENED_EXISTING_KEY.
LONG RegCreateKeyEx(HKEY key, LPCSTR subKey, DWORD reserved, LPSTR keyClass, DWORD options, REGSAM desired,
                    LPSECURITY_ATTRIBUTES attributes, PHKEY result, LPDWORD disposition);
LONG RegCloseKey(HKEY key);
// Null or "" `valueName` is the key's default value. With null `data`, answers the type and size;
// a `*dataSize` too small gives ERROR_MORE_DATA and the size needed. Texts include their terminator.
LONG RegQueryValueEx(HKEY key, LPCSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD dataSize);
LONG RegSetValueEx(HKEY key, LPCSTR valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD dataSize);
LONG RegDeleteValue(HKEY key, LPCSTR valueName);
// ERROR_ACCESS_DENIED when the key has sub-keys.
LONG RegDeleteKey(HKEY key, LPCSTR subKey);
// Sub-keys and values in the order of their names; ERROR_NO_MORE_ITEMS past the last.
// `*nameSize` is in bytes without the terminator, on input the buffer's size with it.
LONG RegEnumKeyEx(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD reserved, LPSTR keyClass,
                  LPDWORD classSize, PFILETIME lastWriteTime);
LONG RegEnumValue(HKEY key, DWORD index, LPSTR valueName, LPDWORD valueNameSize, LPDWORD reserved, LPDWORD type,
                  LPBYTE data, LPDWORD dataSize);
// Counts and longest lengths (names without terminator) of sub-keys and values.
LONG RegQueryInfoKey(HKEY key, LPSTR keyClass, LPDWORD classSize, LPDWORD reserved, LPDWORD subKeys,
                     LPDWORD maxSubKeyLength, LPDWORD maxClassLength, LPDWORD values, LPDWORD maxValueNameLength,
                     LPDWORD maxValueLength, LPDWORD securityDescriptor, PFILETIME lastWriteTime);
// Changes are written at once; this only checks the handle.
LONG RegFlushKey(HKEY key);
// Only the local machine (null or empty name) answers; another machine: ERROR_BAD_NETPATH.
LONG RegConnectRegistry(LPCSTR machineName, HKEY key, PHKEY result);

namespace pelna {

// The installation folder whose registry/ holds machine.reg and classes.reg. Until set it is the
// folder of the platform library, which is staged beside the core library.
void setInstallationFolder(const std::string& folder);
std::string installationFolder();

// Drops the hives read so far; the next call reads the files again.
void reloadRegistry();

// Why the hive of a root key cannot be used ("" when it can).
std::string registryHiveError(HKEY root);

// The text (REG_SZ) value `name` of the key `keyPath` below `root`, opened for reading and closed
// again; false when the key or a text value of that name is missing.
bool readRegistryText(HKEY root, const std::string& keyPath, const std::string& name, std::string& out);

}  // namespace pelna
