#pragma once
// What stands here for the shell's file operations and its clipboard of files: copies, moves
// and deletes (into the desktop's trash) with their questions, the thumbnail cache following,
// and the list of files cut or copied, kept on the desktop's clipboard.

#include <string>
#include <vector>

#include "platform/win/types.h"

enum class FileOperationKind { Copy, Move, Delete };

// Runs the operation on `sources` (into `targetFolder` for a copy or a move) and answers whether
// every file was handled; a refused, failed or cancelled file is told in a message and left as it
// was. Each file lands in the target under its own name: no path leaves the target folder.
bool RunFileOperation(HWND owner, FileOperationKind kind, const std::vector<std::string>& sources,
                      const std::string& targetFolder = std::string());

// The effect a drop of `files` into `folder` may have (DROPEFFECT_*): copy with Ctrl held
// (MK_CONTROL in `keyState`), move otherwise; none when no file was given, when every file lies in
// `folder` already or when a folder would go into itself.
DWORD FileDropEffect(const std::vector<std::string>& files, const std::string& folder, DWORD keyState);

// Puts the paths on the clipboard; `cut`: a paste moves them.
void PutFilesOnClipboard(const std::vector<std::string>& paths, bool cut);
// The paths on the clipboard and whether they were cut; false when it holds no files.
bool FilesOnClipboard(std::vector<std::string>& paths, bool& cut);
