#pragma once
// Clock and calendar time.

#include "platform/win/types.h"

#include <cstdint>
#include <string>

struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;
  WORD wDayOfWeek;  // 0 is Sunday
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};
using LPSYSTEMTIME = SYSTEMTIME*;

void GetLocalTime(LPSYSTEMTIME time);
void GetSystemTime(LPSYSTEMTIME time);
// Milliseconds since the system started, wrapping after 49.7 days.
DWORD GetTickCount();
std::uint64_t GetTickCount64();

namespace pelna {

// `format` with strftime's conversions (%Y, %m, %d, %H, %M, %S, ...) applied to `time`.
std::string formatTime(const SYSTEMTIME& time, const char* format);
// The local time now, formatted.
std::string formatLocalTime(const char* format);

}  // namespace pelna
