#pragma once
// Sending one file to an FTP server through libcurl: TLS taken when the server offers
// it (certificates verified), passive mode, binary transfer, and time-outs on the
// connection, on every server answer and on a stalled transfer. The event loop runs
// while the transfer goes on.
#include <QString>

namespace platform {

struct FtpUpload {
  QString host;
  int port = 21;
  QString user;
  QString password;      // handed to libcurl only, never logged
  QString remoteFolder;  // the folder to change to first ("" or "/" for the login folder)
  QString remoteName;    // a plain file name
  QString localFile;
  int timeoutSeconds = 30;  // connection, each answer, and a transfer making no progress
};

struct FtpResult {
  bool ok = false;
  QString error;  // why it failed, as libcurl tells it
};

// Changes to the remote folder (which must exist) and stores the local file there
// under the remote name.
FtpResult ftpUpload(const FtpUpload& upload);

}  // namespace platform
