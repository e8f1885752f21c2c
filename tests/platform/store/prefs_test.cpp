/*
 * Checks that stored values outlast restarts, damaged files, a full disk, a read-only folder and a
 * killed process. Restart ends the run and opens the same path again, so that what is read
 * afterwards comes from the file and not from memory. Two guards make writing fail for as long as
 * they live, and a forked writer is killed at random moments. The collected complaints show
 * whether trouble was logged, and how often.
 */
#include "platform/store/prefs.h"

#include <cmath>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "base/random.h"
#include "platform/os/files.h"
#include "support/folder_test.h"

namespace diraraz {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// While it lives, no file can grow.
class FullDisk {
 public:
  FullDisk() {
    // Only the soft limit drops to zero. A lowered hard limit could not be raised again without
    // privileges.
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit nothing{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nothing);
  }
  ~FullDisk() {
    // The limit is lifted before the old handler returns, so that no write in between can raise
    // the signal with its default effect.
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handlerBefore_);
    // Output to stderr may have failed under the limit as well, and its error mark would stay.
    std::clearerr(stderr);
  }

 private:
  rlimit before_{};
  // Writing past the limit raises SIGXFSZ, which ends the process by default; ignored, it lets the
  // write fail with an error. As a member's initial value this is done before the constructor's
  // body sets the limit.
  void (*handlerBefore_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

// While it lives, a folder and its files can only be read, even when the tests run as root.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
    // The files are made readable for everyone because the test may go on as another user.
    for (const auto& file : fs::directory_iterator(folder_)) fs::permissions(file, fs::perms(0444));
    fs::permissions(folder_, fs::perms(0555));
    // Permission bits do not hold root back, so root becomes an ordinary user for the while. Only
    // the effective id changes, which lets the destructor take root back.
    EXPECT_EQ(seteuid(user_ == 0 ? kNobody : user_), 0);
  }
  ~ReadOnlyFolder() {
    // The first user has to be back before the next line, as only a folder's owner or root may
    // change its permissions.
    EXPECT_EQ(seteuid(user_), 0);
    fs::permissions(folder_, fs::perms::owner_all);
  }

 private:
  static constexpr uid_t kNobody = 65534;
  fs::path folder_;
  uid_t user_ = geteuid();
};

class PrefsTest : public FolderTest {
 protected:
  void Restart() {
    EndRun();
    Prefs::Open(path);
  }

  // Values of changing length, so that a torn write shows.
  static std::string Payload(int round) { return std::string(round % 7 * 3000, 'a' + round % 26); }

  // Writes round after round, and tells the pipe of each flush.
  [[noreturn]] void WriteUntilKilled(int pipe) {
    Prefs::Open(path);
    // Goes on from the stored round, so that the number keeps growing from one killed writer to
    // the next.
    for (int round = Prefs::GetInt("round") + 1;; ++round) {
      Prefs::SetInt("round", round);
      Prefs::SetString("payload", Payload(round));
      Prefs::Flush();
      // Told only after the flush has returned, so a round that is in the pipe has to be in the
      // store. _exit skips the exit handlers and buffers copied from the parent.
      if (write(pipe, &round, sizeof round) != sizeof round) _exit(1);
    }
  }

  // Gives the last round that the writer is known to have flushed.
  int KillAWriterAfter(int microseconds) {
    // Closes the parent's store before the fork, so that the writer opens its own and inherits
    // none.
    EndRun();
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    const pid_t writer = fork();
    if (writer < 0) throw std::runtime_error("fork failed");
    if (writer == 0) WriteUntilKilled(ends[1]);
    // A pipe ends for its reader only when no writing end is open; with this one left open, the
    // loop below would wait for ever.
    close(ends[1]);
    usleep(microseconds);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    // Stays 0 if the writer died before its first flush; otherwise the loop leaves the last round
    // told.
    int flushed = 0;
    while (read(ends[0], &flushed, sizeof flushed) > 0) continue;
    close(ends[0]);
    return flushed;
  }

  // A space, '#' and '?' would lead to another file if the path were taken for a URI.
  const std::string path = PathOf("store #1?.db");
};

TEST_F(PrefsTest, ValuesKeepTheirTypeAcrossARestart) {
  // Three characters of three bytes, a zero byte and '!' make 11. Without the length the text
  // would end at the zero.
  const std::string text("大富豪\0!", 11);
  Restart();
  Prefs::SetInt("int", INT32_MIN);
  Prefs::SetFloat("whole", 2);
  Prefs::SetFloat("nan", NAN);
  Prefs::SetString("text", text);
  Prefs::SetString("digits", "12");
  Prefs::SetString("empty", "");
  Restart();
  EXPECT_EQ(Prefs::GetInt("int"), INT32_MIN);
  EXPECT_EQ(Prefs::GetFloat("whole"), 2);
  EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
  EXPECT_EQ(Prefs::GetString("text"), text);
  EXPECT_EQ(Prefs::GetString("digits"), "12");
  // An empty text is a stored value and keeps the fallback out, while digits stored as text are no
  // int and bring it in.
  EXPECT_EQ(Prefs::GetString("empty", "fallback"), "");
  EXPECT_EQ(Prefs::GetInt("digits", -1), -1);
  EXPECT_THAT(complaints, IsEmpty());
}

TEST_F(PrefsTest, DeletionsAreSaved) {
  Restart();
  for (const char* key : {"a", "b", "c"}) Prefs::SetInt(key, 1);
  Prefs::Flush();
  Prefs::DeleteKey("a");
  Restart();
  EXPECT_FALSE(Prefs::HasKey("a"));
  EXPECT_TRUE(Prefs::HasKey("b"));
  Prefs::DeleteAll();
  // Set after DeleteAll and saved together with it, so the deletion must not swallow the newer
  // value.
  Prefs::SetInt("c", 1);
  Restart();
  EXPECT_FALSE(Prefs::HasKey("b"));
  EXPECT_TRUE(Prefs::HasKey("c"));
}

TEST_F(PrefsTest, FilesArePrivateAndHoldNoSecretInTheClear) {
  Restart();
  Prefs::SetSecret("password", "open sesame");
  Prefs::SetSecret("none", "");
  Prefs::Flush();
  for (const auto& file : fs::directory_iterator(Folder())) {
    EXPECT_EQ(file.status().permissions(), fs::perms(0600)) << file;
    EXPECT_THAT(*ReadFile(file.path()), Not(HasSubstr("sesame"))) << file;
  }
  Restart();
  EXPECT_EQ(Prefs::GetSecret("password"), "open sesame");
  EXPECT_EQ(Prefs::GetSecret("none", "lost"), "");

  // Without its key file the secret cannot be read and counts as missing.
  fs::remove(path + ".key");
  Restart();
  EXPECT_EQ(Prefs::GetSecret("password", "lost"), "lost");
}

TEST_F(PrefsTest, ADamagedFileIsSetAside) {
  Restart();
  Prefs::SetString("long", std::string(20'000, 'x'));
  EndRun();
  const std::string sound = *ReadFile(path);
  // Spoils bytes 4096 to 8191 and leaves the beginning whole, so a look at the start of the file
  // would not find the damage.
  const std::string garbledPage = std::string(sound).replace(4096, 4096, 4096, '\x7F');
  for (const std::string& damaged :
       {std::string("no database"), sound.substr(0, 9000), garbledPage}) {
    // Closes the store of the pass before, whose file is about to be overwritten.
    EndRun();
    complaints.clear();
    std::ofstream(path) << damaged;
    Restart();
    EXPECT_THAT(complaints, ElementsAre(HasSubstr("set aside")));
    EXPECT_TRUE(ReadFile(path + ".damaged") == damaged);
    EXPECT_FALSE(Prefs::HasKey("coin"));
    Prefs::SetInt("coin", 5);
    Restart();
    EXPECT_EQ(Prefs::GetInt("coin"), 5);
  }
}

TEST_F(PrefsTest, AReadOnlyFolderIsReadAndTheGameGoesOn) {
  Restart();
  Prefs::SetInt("coin", 5);
  EndRun();
  const ReadOnlyFolder readOnly(Folder());
  Restart();
  EXPECT_EQ(Prefs::GetInt("coin"), 5);
  Prefs::SetInt("coin", 6);
  Prefs::Flush();
  EXPECT_EQ(Prefs::GetInt("coin"), 6);
  // Ends the run while the folder is still read-only, so the flush and the closing together may
  // bring one complaint.
  EndRun();
  EXPECT_THAT(complaints, ElementsAre(HasSubstr("Cannot save")));
}

TEST_F(PrefsTest, AWriteToAFullDiskIsLoggedOnceAndMadeUpFor) {
  for (const int coin : {1, 2}) {  // First without a file, then with one.
    complaints.clear();
    {
      const FullDisk full;
      Restart();
      // The first pass finds no file and reads 0; the second reads the 1 that the first one saved.
      EXPECT_EQ(Prefs::GetInt("coin"), coin - 1);
      Prefs::SetInt("coin", coin);
      for (int frame = 0; frame < 3; ++frame) Prefs::Flush();
    }
    // Nothing new has been set since the failures, so this flush has to save the value that they
    // left behind.
    Prefs::Flush();
    EndRun();
    EXPECT_THAT(complaints, ElementsAre(HasSubstr("Cannot save")));
  }
  Restart();
  EXPECT_EQ(Prefs::GetInt("coin"), 2);
}

TEST_F(PrefsTest, AKilledProcessLeavesEveryFlushedValue) {
  Random random(2);
  int flushed = 0;
  // The time until the kill is drawn from a range that grows by a millisecond each round, from 1
  // to 40 and beyond if no flush has been seen by then, as the test would prove nothing without
  // one.
  for (int kills = 0; kills < 40 || flushed == 0; ++kills) {
    flushed = std::max(flushed, KillAWriterAfter(random.Below(1000 * (kills + 1))));
    if (kills % 2 == 0) continue;  // The next writer has to recover by itself.
    Restart();
    const int round = Prefs::GetInt("round");
    // The store may be ahead of the pipe: a writer killed between the flush of round 8 and its
    // message leaves 8 in the store and 7 in the pipe.
    ASSERT_GE(round, flushed);
    // Round and payload are flushed together, so a payload of another round would mean a
    // half-saved flush.
    ASSERT_TRUE(Prefs::GetString("payload") == Payload(round));
    ASSERT_FALSE(fs::exists(path + ".damaged"));
    ASSERT_THAT(complaints, IsEmpty());
  }
}

}  // namespace
}  // namespace diraraz
