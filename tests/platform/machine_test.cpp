/*
 * Checks what the platform functions report about the machine against independent sources: the
 * kernel's host name, the owner of a new file, and paths on the same or another volume.
 */
#include "platform/machine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

TEST(Machine, NamesOfTheComputerAndTheUser) {
  QFile hostname(QStringLiteral("/proc/sys/kernel/hostname"));
  ASSERT_TRUE(hostname.open(QIODevice::ReadOnly));
  EXPECT_EQ(computerName(), QString::fromLocal8Bit(hostname.readAll()).trimmed());

  // A file just created belongs to the user running the process, which gives a name to compare
  // that does not depend on environment variables.
  QTemporaryDir folder;
  QFile mine(folder.filePath(QStringLiteral("mine")));
  ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
  mine.close();
  EXPECT_FALSE(userName().isEmpty());
  EXPECT_EQ(userName(), QFileInfo(mine.fileName()).owner());
}

TEST(Machine, VolumeSerialIsStablePerVolume) {
  QTemporaryDir folder;
  const QString serial = volumeSerial(folder.path());
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}$")).match(serial).hasMatch()) << serial.toStdString();
  QDir(folder.path()).mkdir(QStringLiteral("sub"));
  EXPECT_EQ(volumeSerial(folder.filePath(QStringLiteral("sub"))), serial);
  // /proc is a file system of its own, so its serial must differ, while a subfolder shares its
  // parent's.
  EXPECT_NE(volumeSerial(QStringLiteral("/proc")), serial);
  EXPECT_TRUE(volumeSerial(folder.filePath(QStringLiteral("missing"))).isEmpty());
  EXPECT_FALSE(volumeId(QString()).has_value());
}

TEST(Machine, DiskSpace) {
  QTemporaryDir folder;
  const DiskSpace space = diskSpace(folder.path());
  ASSERT_TRUE(space.ok());
  EXPECT_GT(space.total, 0);
  EXPECT_GE(space.free, 0);
  EXPECT_LE(space.free, space.total);
  EXPECT_FALSE(diskSpace(folder.filePath(QStringLiteral("missing"))).ok());
}
