#include "platform/win/shell.h"

#include "platform/win/error.h"
#include "platform/win/messagebox.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

HINSTANCE result(std::uintptr_t value) { return reinterpret_cast<HINSTANCE>(value); }

bool isAddress(const std::string& text) {
  auto colon = text.find(':');
  if (colon == std::string::npos || colon < 2) return false;
  for (size_t i = 0; i < colon; ++i) {
    char c = text[i];
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
              (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
    if (!ok) return false;
  }
  return true;
}

// How long the desktop's opener is given to say that it found nothing to open: it hands the
// target to a program and ends at once, or ends at once with a failure.
constexpr auto OPENER_VERDICT = std::chrono::seconds(3);

// Starts the program; a detached waiter reaps it so that no zombie stays behind. With
// `awaitVerdict` an exit within OPENER_VERDICT counts: a failure status is a failure.
bool spawn(const std::string& program, const std::vector<std::string>& arguments,
           const std::string& directory, bool searchPath, bool awaitVerdict = false) {
  std::vector<char*> argv;
  std::vector<std::string> storage;
  storage.push_back(program);
  storage.insert(storage.end(), arguments.begin(), arguments.end());
  for (auto& s : storage) argv.push_back(s.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  // The desktop's opener tells of each handler it tried and did not find on its error output,
  // which is the program's terminal: its verdict is its exit status, and the caller tells the user.
  if (awaitVerdict) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  pid_t pid = 0;
  int rc = searchPath ? posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ)
                      : posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    pelna::setLastErrorFromErrno(rc);
    return false;
  }
  if (awaitVerdict) {
    const auto limit = std::chrono::steady_clock::now() + OPENER_VERDICT;
    while (std::chrono::steady_clock::now() < limit) {
      int status = 0;
      const pid_t ended = waitpid(pid, &status, WNOHANG);
      if (ended == pid) {
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
        SetLastError(ERROR_GEN_FAILURE);
        return false;
      }
      if (ended < 0 && errno != EINTR) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace

HINSTANCE ShellExecute(HWND, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory, int) {
  std::string action = verb ? verb : "open";
  if (action != "open" && action != "explore") return result(SE_ERR_NOASSOC);
  std::string target = file ? file : "";
  if (target.empty()) return result(SE_ERR_FNF);
  std::string folder = directory ? directory : "";
  if (!folder.empty()) {
    struct stat info{};
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return result(SE_ERR_PNF);
  }
  if (isAddress(target)) {
    return spawn("xdg-open", {target}, folder, true, true) ? result(42) : result(SE_ERR_NOASSOC);
  }
  std::string path = target;
  if (path[0] != '/' && !folder.empty()) path = folder + "/" + path;
  struct stat info{};
  if (stat(path.c_str(), &info) != 0) {
    auto slash = path.rfind('/');
    std::string parent = slash == std::string::npos ? "." : path.substr(0, slash ? slash : 1);
    struct stat parentInfo{};
    bool parentExists = stat(parent.c_str(), &parentInfo) == 0 && S_ISDIR(parentInfo.st_mode);
    return result(parentExists ? SE_ERR_FNF : SE_ERR_PNF);
  }
  if (S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0) {
    if (!spawn(path, pelna::splitParameters(parameters ? parameters : ""), folder, false)) {
      return result(GetLastError() == ERROR_ACCESS_DENIED ? SE_ERR_ACCESSDENIED : SE_ERR_NOASSOC);
    }
    return result(42);
  }
  return spawn("xdg-open", {path}, folder, true, true) ? result(42) : result(SE_ERR_NOASSOC);
}

BOOL ShellExecuteEx(SHELLEXECUTEINFO* info) {
  if (!info) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const std::string verb = info->lpVerb ? info->lpVerb : "open";
  if (verb != "properties") {
    info->hInstApp = ShellExecute(info->hwnd, info->lpVerb, info->lpFile, info->lpParameters, info->lpDirectory,
                                  info->nShow);
    return reinterpret_cast<std::uintptr_t>(info->hInstApp) > 32 ? TRUE : FALSE;
  }
  const std::string path = info->lpFile ? info->lpFile : "";
  struct stat status{};
  if (path.empty() || stat(path.c_str(), &status) != 0) {
    const int cause = path.empty() ? ENOENT : errno;
    if (!(info->fMask & SEE_MASK_FLAG_NO_UI))
      MessageBox(info->hwnd, ("ファイル " + path + " が見つかりません。").c_str(), "プロパティ", MB_OK | MB_ICONERROR);
    pelna::setLastErrorFromErrno(cause);
    info->hInstApp = result(SE_ERR_FNF);
    return FALSE;
  }
  const auto slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash ? slash : 1);
  std::tm local{};
  localtime_r(&status.st_mtime, &local);
  char when[32] = {};
  std::strftime(when, sizeof when, "%Y/%m/%d %H:%M:%S", &local);
  std::string text = "名前: " + name + "\n場所: " + folder;
  if (S_ISDIR(status.st_mode))
    text += "\n種類: フォルダー";
  else
    text += "\nサイズ: " + std::to_string(static_cast<long long>(status.st_size)) + " バイト";
  text += "\n更新日時: " + std::string(when);
  MessageBox(info->hwnd, text.c_str(), "プロパティ", MB_OK | MB_ICONINFORMATION);
  info->hInstApp = result(42);
  return TRUE;
}

namespace pelna {

std::vector<std::string> splitParameters(const std::string& parameters) {
  std::vector<std::string> result;
  std::string current;
  bool quoted = false;
  bool any = false;
  for (size_t i = 0; i < parameters.size(); ++i) {
    char c = parameters[i];
    if (c == '\\') {
      // Backslashes are literal unless a double quote follows: then each pair gives one, and an
      // odd one makes the quote literal.
      size_t end = std::min(parameters.find_first_not_of('\\', i), parameters.size());
      size_t run = end - i;
      bool beforeQuote = i + run < parameters.size() && parameters[i + run] == '"';
      current.append(beforeQuote ? run / 2 : run, '\\');
      i += run - 1;
      if (beforeQuote && run % 2 == 1) {
        current += '"';
        ++i;
      }
      any = true;
    } else if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (any) result.push_back(current);
      current.clear();
      any = false;
    } else {
      current += c;
      any = true;
    }
  }
  if (any) result.push_back(current);
  return result;
}

}  // namespace pelna
