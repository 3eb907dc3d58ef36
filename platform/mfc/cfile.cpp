/*
 * Reads and writes files through a POSIX descriptor, where a negative fd_ means closed. Open drops
 * whatever was open before and stores the new descriptor and path once its checks have passed, so
 * a failed open leaves the object closed. Read and Write carry on from the descriptor's current
 * position and loop over partial transfers. causeOf turns errno into the cause that both the error
 * parameter and the thrown exceptions carry.
 */
#include "platform/mfc/cfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int causeOf(int error) {
  switch (error) {
    case ENOENT: return CFileException::fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG: return CFileException::badPath;
    case EACCES:
    case EPERM:
    case EISDIR: return CFileException::accessDenied;
    default: return CFileException::genericException;
  }
}

}  // namespace

CFile::~CFile() {
  if (fd_ >= 0) ::close(fd_);
}

BOOL CFile::Open(const char* fileName, UINT openFlags, CFileException* error) {
  Close();
  int flags = O_CLOEXEC;
  switch (openFlags & 0x3u) {
    case modeWrite: flags |= O_WRONLY; break;
    case modeReadWrite: flags |= O_RDWR; break;
    default: flags |= O_RDONLY; break;
  }
  if (openFlags & modeCreate) flags |= O_CREAT | O_TRUNC;
  // A null name becomes the empty path, which open refuses with ENOENT, so the caller gets
  // fileNotFound.
  const char* name = fileName ? fileName : "";
  const int fd = ::open(name, flags, 0666);
  int failure = fd < 0 ? errno : 0;
  if (fd >= 0) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
      failure = errno;
    } else if (S_ISDIR(info.st_mode)) {
      // POSIX lets a folder be opened for reading, so the type is checked here and reported as
      // accessDenied through causeOf.
      failure = EISDIR;
    }
    if (failure) ::close(fd);
  }
  if (failure) {
    if (error) *error = CFileException(causeOf(failure), failure, name);
    return FALSE;
  }
  fd_ = fd;
  path_ = name;
  return TRUE;
}

UINT CFile::Read(void* buffer, UINT count) {
  if (fd_ < 0) throw CFileException(CFileException::genericException, EBADF, path_);
  UINT done = 0;
  while (done < count) {
    const ssize_t got = ::read(fd_, static_cast<char*>(buffer) + done, count - done);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      throw CFileException(causeOf(errno), errno, path_);
    }
    // If 60 of 100 bytes arrive, the next pass asks for 40 at offset 60.
    done += static_cast<UINT>(got);
  }
  return done;
}

void CFile::Write(const void* buffer, UINT count) {
  if (fd_ < 0) throw CFileException(CFileException::genericException, EBADF, path_);
  UINT done = 0;
  while (done < count) {
    const ssize_t put = ::write(fd_, static_cast<const char*>(buffer) + done, count - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      throw CFileException(causeOf(errno), errno, path_);
    }
    done += static_cast<UINT>(put);
  }
}

unsigned long long CFile::GetLength() const {
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0 || st.st_size < 0) return 0;
  return static_cast<unsigned long long>(st.st_size);
}

void CFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  path_.Empty();
}
