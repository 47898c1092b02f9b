/*
 * Checks that a FolderLock shuts out a second holder, first within one process and then between a
 * parent and its forked child, and that the folder is free again once the holder is gone.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/store/FolderLock.h"
#include "tests/engine/content/TempDir.h"

namespace eng {
namespace {

TEST(FolderLock, SecondHolderIsRefusedWithTheFirstOnesPidUntilItLetsGo) {
  testing_support::TempDir dir;
  const auto folder = dir.path() / "data";
  {
    const FolderLock first(folder);
    try {
      const FolderLock second(folder);
      FAIL() << "a second lock was granted";
    } catch (const FolderInUse& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(folder.string()), std::string::npos) << message;
      EXPECT_NE(message.find("pid " + std::to_string(getpid())), std::string::npos) << message;
    }
  }
  // The first lock went out of scope above, so its destructor has released the folder.
  EXPECT_NO_THROW(FolderLock{folder});
}

// A holder that is killed outright leaves no stale lock behind.
TEST(FolderLock, KilledHolderReleasesTheFolder) {
  testing_support::TempDir dir;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const FolderLock held(dir.path());
    if (write(ready[1], "x", 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  char byte = 0;
  // Blocks until the child holds the lock; without this the parent could take it first.
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  EXPECT_THROW(FolderLock{dir.path()}, FolderInUse);
  ASSERT_EQ(kill(child, SIGKILL), 0);
  // SIGKILL runs no destructor. Waiting makes sure the child has ended before the lock is tried
  // again.
  ASSERT_EQ(waitpid(child, nullptr, 0), child);
  EXPECT_NO_THROW(FolderLock{dir.path()});
  close(ready[0]);
  close(ready[1]);
}

}  // namespace
}  // namespace eng
