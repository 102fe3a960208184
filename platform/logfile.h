#pragma once
#include <QString>

namespace platform {

// Every log message still goes to standard error as before and is also appended, with
// its date and time, to `file`, so that a user can send it. When the file grows past
// `maxBytes` it becomes `file` + ".1" (".1" becomes ".2" and so on, `kept` old files at
// most) and a new file begins. Calling it again moves the log to another file. False,
// with the log left on standard error alone, when the file cannot be opened.
bool startLogFile(const QString& file, qint64 maxBytes = 1024 * 1024, int kept = 3);
// Closes the file; messages go to standard error alone again.
void stopLogFile();
// The file the log is written to; empty when none.
QString logFile();

}  // namespace platform
