#pragma once
// The path functions the whole browser uses. Paths are native ("/"); a shortcut is a symbolic
// link, whose target is read as it is written (relative targets against the link's folder).

#include <string>

// 0x10 a folder, 0x01 read-only, 0x02 hidden (a name starting with "."); 0 when nothing is there.
int GetPathAttributes(const char* path);
// The name after the last "/"; empty for a folder.
std::string GetPathFileName(const char* path);
// A folder whole (with "/" when `withSlash`), a file's folder (with "/" when `withSlash`).
std::string GetPathFolder(const char* path, int withSlash);
// The text after the last "/" (one trailing "/" dropped); the whole text when there is none.
std::string GetPathLastName(const char* path);
// Whether anything (a file, a folder, a shortcut, even a broken one) lies at the path.
bool PathExists(const char* path);
// 1 when the path is a shortcut (a symbolic link).
int IsShortcutPath(const char* path);
// The existing target of a shortcut, a folder with a trailing "/"; empty when it cannot be had.
std::string GetShortcutLinkFileName(const char* path);
// `folder` joined with `name` by one "/".
std::string JoinPath(const std::string& folder, const std::string& name);
