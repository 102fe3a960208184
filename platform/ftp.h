#pragma once
// FTP through libcurl: TLS required (explicit FTPS, certificates verified) unless the
// account allows plain FTP, in which case the password and the files may go in clear;
// passive mode, binary transfers, and time-outs on the connection, on every server
// answer and on a stalled transfer. The event loop runs while a transfer goes on.
// Remote folders are reached from the login folder, one level at a time.
#include <QString>

#include <memory>

namespace platform {

struct FtpAccount {
  QString host;
  int port = 21;
  QString user;
  QString password;           // handed to libcurl only, never logged
  int timeoutSeconds = 30;    // connection, each answer, and a transfer making no progress
  bool plainAllowed = false;  // a server without TLS is used as it is
};

struct FtpUpload : FtpAccount {
  QString remoteFolder;  // the folder to change to first ("" or "/" for the login folder)
  QString remoteName;    // a plain file name
  QString localFile;
};

struct FtpResult {
  bool ok = false;
  QString error;  // why it failed, as libcurl tells it
};

// One logged-in connection, kept open between the calls.
class FtpSession {
public:
  explicit FtpSession(const FtpAccount& account);
  ~FtpSession();
  FtpSession(const FtpSession&) = delete;
  FtpSession& operator=(const FtpSession&) = delete;

  // Connects and logs in; a refused login is a failure.
  FtpResult connect();
  // Creates each missing level of the folder (levels that exist are no failure).
  FtpResult makeFolder(const QString& folder);
  // Deletes the file of the folder; a missing file is a failure.
  FtpResult remove(const QString& folder, const QString& name);
  // Stores the local file into the folder (which must exist) under the name.
  FtpResult upload(const QString& folder, const QString& name, const QString& localFile);
  // Closes the connection (the next call connects again).
  void disconnect();

private:
  struct Private;
  std::unique_ptr<Private> d;
};

// Changes to the remote folder (which must exist) and stores the local file there
// under the remote name, on a connection of its own.
FtpResult ftpUpload(const FtpUpload& upload);

}  // namespace platform
