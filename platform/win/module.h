#pragma once
// Loaded libraries over the dynamic loader. A module handle is the loader's handle of the library;
// exports are `extern "C"` functions of the same name, an export by ordinal N is named "ordinal_N".

#include "platform/win/types.h"

#include <string>

// void (*)() casts to any function type without a warning.
using FARPROC = void (*)();

#define DONT_RESOLVE_DLL_REFERENCES 0x00000001
#define LOAD_LIBRARY_AS_DATAFILE 0x00000002
#define LOAD_WITH_ALTERED_SEARCH_PATH 0x00000008

#define MAKEINTRESOURCEA(i) (reinterpret_cast<LPSTR>(static_cast<std::uintptr_t>(static_cast<WORD>(i))))
#define MAKEINTRESOURCE(i) MAKEINTRESOURCEA(i)
#define IS_INTRESOURCE(p) ((reinterpret_cast<std::uintptr_t>(p) >> 16) == 0)

// A name with a '/' is a path; a bare name is first looked for among the loaded libraries, then
// through the loader's search (the platform library's folder included). Each successful load adds
// a reference. Failure: null, last error ERROR_MOD_NOT_FOUND (ERROR_BAD_EXE_FORMAT for a file that
// is no library) with the loader's text as detail.
HMODULE LoadLibrary(LPCSTR fileName);
// Dependencies of a library are always searched in its own folder first (RPATH $ORIGIN), so
// LOAD_WITH_ALTERED_SEARCH_PATH needs nothing more; LOAD_LIBRARY_AS_DATAFILE and
// DONT_RESOLVE_DLL_REFERENCES are refused with ERROR_NOT_SUPPORTED.
HMODULE LoadLibraryEx(LPCSTR fileName, HANDLE reserved, DWORD flags);
// The handle of a library already loaded, found by file name or path, without loading it and
// without adding a reference; null asks for the main program.
HMODULE GetModuleHandle(LPCSTR moduleName);
// By name, or by ordinal (MAKEINTRESOURCE(n)) through the export "ordinal_n".
// Failure: null, ERROR_PROC_NOT_FOUND with the loader's text as detail.
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);
BOOL FreeLibrary(HMODULE module);
// The full path of the module (null: the main program), cut to fit `size` with its terminator;
// answers the length copied (`size` and ERROR_INSUFFICIENT_BUFFER when it was cut).
DWORD GetModuleFileName(HMODULE module, LPSTR fileName, DWORD size);

namespace pelna {

// The module that holds `address` (a function or variable of a library), null when none does.
HMODULE moduleOfAddress(const void* address);
// The full path of a module ("" for an unknown handle); null asks for the main program.
std::string moduleFileName(HMODULE module);

namespace detail {
// One anchor per translation unit, so the address lies inside the library being compiled.
namespace {
[[maybe_unused]] const char thisModuleAnchor = 0;
}
}  // namespace detail

}  // namespace pelna

// The module handle of the library that expands this macro (use it in that library's own code,
// for example in a static resource registrar).
#define PELNA_THIS_MODULE() (::pelna::moduleOfAddress(&::pelna::detail::thisModuleAnchor))
