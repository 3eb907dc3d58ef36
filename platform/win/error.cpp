/*
 * Keeps a last error for each thread, as a Win32 code with an optional detail text, and turns
 * codes into Japanese messages. Failing calls store a code through SetLastError, or through the
 * pelna functions that translate errno or add a detail. FormatMessage then looks the code up in a
 * fixed table and appends the detail when it belongs to that code.
 */
#include "platform/win/error.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

namespace {

// The detail belongs to the code beside it, so the setters replace or clear both together.
struct LastError {
  DWORD code = ERROR_SUCCESS;
  std::string detail;
};

LastError& lastError() {
  // One instance per thread, so a failure on one thread does not overwrite the code another is
  // about to read, and no lock is needed.
  thread_local LastError error;
  return error;
}

const std::unordered_map<DWORD, const char*>& systemTexts() {
  // Built once on first use and only read afterwards, so threads share it without a lock. It is
  // never freed, which keeps messages available during static destruction.
  static const auto* texts = new std::unordered_map<DWORD, const char*>{
      {ERROR_SUCCESS, "この操作を正しく終了しました。"},
      {ERROR_INVALID_FUNCTION, "ファンクションが間違っています。"},
      {ERROR_FILE_NOT_FOUND, "指定されたファイルが見つかりません。"},
      {ERROR_PATH_NOT_FOUND, "指定されたパスが見つかりません。"},
      {ERROR_TOO_MANY_OPEN_FILES, "開いているファイルが多すぎます。"},
      {ERROR_ACCESS_DENIED, "アクセスが拒否されました。"},
      {ERROR_INVALID_HANDLE, "ハンドルが無効です。"},
      {ERROR_NOT_ENOUGH_MEMORY, "このコマンドを実行するのに十分な記憶域がありません。"},
      {ERROR_BAD_FORMAT, "形式が正しくないプログラムを読み込もうとしました。"},
      {ERROR_INVALID_DATA, "データが無効です。"},
      {ERROR_OUTOFMEMORY, "この操作を完了するのに十分な記憶域がありません。"},
      {ERROR_NOT_SAME_DEVICE, "別のディスク ドライブにファイルを移動できません。"},
      {ERROR_NO_MORE_FILES, "これ以上ファイルがありません。"},
      {ERROR_WRITE_PROTECT, "メディアは書き込み禁止になっています。"},
      {ERROR_NOT_READY, "デバイスの準備ができていません。"},
      {ERROR_GEN_FAILURE, "システムに接続されたデバイスが機能していません。"},
      {ERROR_WRITE_FAULT, "指定されたデバイスに書き込めません。"},
      {ERROR_READ_FAULT, "指定されたデバイスから読み取れません。"},
      {ERROR_SHARING_VIOLATION, "プロセスはファイルにアクセスできません。別のプロセスが使用中です。"},
      {ERROR_LOCK_VIOLATION, "プロセスはファイルにアクセスできません。別のプロセスがファイルの一部をロックしています。"},
      {ERROR_HANDLE_DISK_FULL, "ディスクがいっぱいです。"},
      {ERROR_NOT_SUPPORTED, "要求はサポートされていません。"},
      {ERROR_BAD_NETPATH, "ネットワーク パスが見つかりません。"},
      {ERROR_FILE_EXISTS, "ファイルが存在します。"},
      {ERROR_INVALID_PARAMETER, "パラメーターが間違っています。"},
      {ERROR_BROKEN_PIPE, "パイプは終了しました。"},
      {ERROR_DISK_FULL, "ディスクに十分な空き領域がありません。"},
      {ERROR_CALL_NOT_IMPLEMENTED, "この関数はこのシステムではサポートされていません。"},
      {ERROR_INSUFFICIENT_BUFFER, "システム コールに渡されるデータ領域が小さすぎます。"},
      {ERROR_INVALID_NAME, "ファイル名、ディレクトリ名、またはボリューム ラベルの構文が間違っています。"},
      {ERROR_MOD_NOT_FOUND, "指定されたモジュールが見つかりません。"},
      {ERROR_PROC_NOT_FOUND, "指定されたプロシージャが見つかりません。"},
      {ERROR_DIR_NOT_EMPTY, "ディレクトリが空ではありません。"},
      {ERROR_BAD_PATHNAME, "指定されたパスは無効です。"},
      {ERROR_BUSY, "要求したリソースは使用中です。"},
      {ERROR_ALREADY_EXISTS, "既に存在するファイルを作成することはできません。"},
      {ERROR_BAD_EXE_FORMAT, "有効なアプリケーションではありません。"},
      {ERROR_FILENAME_EXCED_RANGE, "ファイル名または拡張子が長すぎます。"},
      {ERROR_MORE_DATA, "データがさらにあります。"},
      {258, "待ち操作がタイムアウトになりました。"},
      {ERROR_NO_MORE_ITEMS, "データはこれ以上ありません。"},
      {ERROR_DIRECTORY, "ディレクトリ名が無効です。"},
      {ERROR_NOT_OWNER, "呼び出し側が所有していないミューテックスを解放しようとしました。"},
      {ERROR_MR_MID_NOT_FOUND, "システムのメッセージ ファイルにメッセージ番号のテキストがありません。"},
      {ERROR_INVALID_FLAGS, "フラグが無効です。"},
      {ERROR_BADDB, "構成レジストリ データベースが壊れています。"},
      {ERROR_BADKEY, "構成レジストリ キーが無効です。"},
      {ERROR_CANTOPEN, "構成レジストリ キーを開けませんでした。"},
      {ERROR_CANTREAD, "構成レジストリ キーを読み取れませんでした。"},
      {ERROR_CANTWRITE, "構成レジストリ キーを書き込めませんでした。"},
      {ERROR_REGISTRY_CORRUPT, "レジストリ データベースの構造が壊れています。"},
      {ERROR_KEY_DELETED, "削除の対象になっているレジストリ キーに対して、不正な操作が試みられました。"},
      {ERROR_DLL_INIT_FAILED, "ダイナミック リンク ライブラリ (DLL) 初期化ルーチンの実行に失敗しました。"},
      {ERROR_CANCELLED, "操作はユーザーによって取り消されました。"},
      {ERROR_TIMEOUT, "タイムアウト期間が経過したため、この操作は終了しました。"},
      {ERROR_RESOURCE_DATA_NOT_FOUND, "指定されたイメージ ファイルにリソース セクションがありません。"},
      {ERROR_RESOURCE_TYPE_NOT_FOUND, "指定されたリソースの種類がイメージ ファイルにありません。"},
      {ERROR_RESOURCE_NAME_NOT_FOUND, "指定されたリソース名がイメージ ファイルにありません。"},
  };
  return *texts;
}

}  // namespace

DWORD GetLastError() { return lastError().code; }

void SetLastError(DWORD code) {
  LastError& error = lastError();
  error.code = code;
  // Without this, the detail of an earlier failure would be shown with the new code.
  error.detail.clear();
}

// Supports only system messages: the other sources are refused, and the source, language and
// argument parameters are ignored. Returns the length in bytes without the terminator, or 0 with
// the last error set.
DWORD FormatMessage(DWORD flags, LPCVOID, DWORD messageId, DWORD, LPSTR buffer, DWORD size, va_list*) {
  if ((flags & FORMAT_MESSAGE_FROM_SYSTEM) == 0 || (flags & (FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_FROM_HMODULE)) != 0 ||
      buffer == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::string text = pelna::systemErrorText(messageId);
  if (text.empty()) {
    SetLastError(ERROR_MR_MID_NOT_FOUND);
    return 0;
  }
  const LastError& error = lastError();
  // The detail describes the current last error only. If that is ERROR_ACCESS_DENIED, asking for
  // ERROR_FILE_NOT_FOUND gives the plain system text.
  if (error.code == messageId && !error.detail.empty()) {
    text += error.detail;
    text += '\n';
  }
  // With this flag, buffer is really the address of a pointer that receives the new block, and
  // size is not consulted. The caller releases the block with LocalFree, which matches the malloc
  // here.
  if ((flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) != 0) {
    auto* block = static_cast<char*>(std::malloc(text.size() + 1));
    if (block == nullptr) {
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return 0;
    }
    std::memcpy(block, text.c_str(), text.size() + 1);
    *reinterpret_cast<LPSTR*>(buffer) = block;
    return static_cast<DWORD>(text.size());
  }
  // A text is never cut short: 10 bytes need a size of at least 11, otherwise nothing is written.
  // This failure also replaces the last error and clears its detail, so a second call with a
  // larger buffer returns the system text alone.
  if (text.size() + 1 > size) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<DWORD>(text.size());
}

// Answers null, the Win32 sign of success; a null argument is harmless because free ignores it.
HLOCAL LocalFree(HLOCAL memory) {
  std::free(memory);
  return nullptr;
}

namespace pelna {

DWORD win32ErrorFromErrno(int errnoValue) {
  switch (errnoValue) {
    case 0: return ERROR_SUCCESS;
    // POSIX also reports ENOENT when a parent folder is missing, so that case arrives as
    // ERROR_FILE_NOT_FOUND. ERROR_PATH_NOT_FOUND comes only from ENOTDIR, where a path component
    // is not a folder.
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR: return ERROR_ACCESS_DENIED;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case EBADF: return ERROR_INVALID_HANDLE;
    case EMFILE:
    case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return ERROR_DISK_FULL;
    case EROFS: return ERROR_WRITE_PROTECT;
    case EXDEV: return ERROR_NOT_SAME_DEVICE;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case ELOOP: return ERROR_BAD_PATHNAME;
    case EBUSY: return ERROR_BUSY;
    case EAGAIN: return ERROR_LOCK_VIOLATION;
    case ETIMEDOUT: return ERROR_TIMEOUT;
    case ENOSYS: return ERROR_CALL_NOT_IMPLEMENTED;
    case EOPNOTSUPP: return ERROR_NOT_SUPPORTED;
    case ECANCELED: return ERROR_CANCELLED;
    case EPIPE: return ERROR_BROKEN_PIPE;
    case ENXIO:
    case ENODEV: return ERROR_NOT_READY;
    // An unlisted errno still becomes a nonzero code, so a failure cannot read as ERROR_SUCCESS.
    default: return ERROR_GEN_FAILURE;
  }
}

// Takes the value as an argument, so a caller can save errno before cleanup calls change it.
void setLastErrorFromErrno(int errnoValue) { SetLastError(win32ErrorFromErrno(errnoValue)); }

void setLastError(DWORD code, std::string detail) {
  LastError& error = lastError();
  error.code = code;
  error.detail = std::move(detail);
}

// Returns a copy, which outlives the next SetLastError on this thread.
std::string lastErrorDetail() { return lastError().detail; }

std::string systemErrorText(DWORD code) {
  const auto& texts = systemTexts();
  auto found = texts.find(code);
  if (found == texts.end()) return {};
  // The added line end means a known code never yields an empty text, so FormatMessage can take
  // empty as "no such message".
  return std::string(found->second) + "\n";
}

}  // namespace pelna
