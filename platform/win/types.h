#pragma once
// The Win32 base types that the code of the system is written against.
// Handles are opaque pointers to objects of the platform layer.

#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using DWORD_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = DWORD;
using LPCSTR = const char*;
using LPSTR = char*;
using LPVOID = void*;
using LPCVOID = const void*;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

struct HINSTANCE__;   // a loaded module (platform/win/module.h)
struct HWND__;        // a window object (platform/win/window.h)
struct HMENU__;       // a menu (platform/win/menu.h)
struct HACCEL__;      // an accelerator table
struct HICON__;       // an icon
struct HBITMAP__;     // a bitmap
struct HANDLE__;      // a waitable kernel object: event, thread, mutex
struct HKEY__;        // an open registry key (platform/win/registry.h)

using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE__*;
using HWND = HWND__*;
using HMENU = HMENU__*;
using HACCEL = HACCEL__*;
using HICON = HICON__*;
using HBITMAP = HBITMAP__*;
using HANDLE = HANDLE__*;
using HKEY = HKEY__*;

#define MAKEWORD(lo, hi) (static_cast<WORD>((static_cast<BYTE>(lo)) | (static_cast<WORD>(static_cast<BYTE>(hi)) << 8)))
#define MAKELONG(lo, hi) (static_cast<LONG>((static_cast<WORD>(lo)) | (static_cast<DWORD>(static_cast<WORD>(hi)) << 16)))
#define LOWORD(l) (static_cast<WORD>(static_cast<DWORD_PTR>(l) & 0xffff))
#define HIWORD(l) (static_cast<WORD>((static_cast<DWORD_PTR>(l) >> 16) & 0xffff))
#define RGB(r, g, b) (static_cast<COLORREF>((static_cast<BYTE>(r)) | (static_cast<WORD>(static_cast<BYTE>(g)) << 8) | (static_cast<DWORD>(static_cast<BYTE>(b)) << 16)))
#define GetRValue(colour) (static_cast<BYTE>((colour) & 0xFF))
#define GetGValue(colour) (static_cast<BYTE>(((colour) >> 8) & 0xFF))
#define GetBValue(colour) (static_cast<BYTE>(((colour) >> 16) & 0xFF))
#define CLR_DEFAULT 0xFF000000U

using ULONG_PTR = std::uintptr_t;
