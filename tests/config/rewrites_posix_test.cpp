// Rewrites of VUROVARE.INI and the ellipsoid file by other users and by
// writers that die: rights come from the file itself, the owner, group and
// mode stay, and a writer killed at any moment leaves the old or the new file.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "ruvize_error_codes.h"
#include "platform/profile_reads.h"
#include "ruvize32.h"
#include "support/configured_library.h"

namespace {

constexpr char Catalogue[] = "/* Global\r\nGRS80 6378137 298.257222101\r\n";

// The library's code from a registration (registry) or an addition
// (catalogue), as the one writer or the other.
short Register(const char* file = "A_TO_B.TXT") {
  short code = -1;
  VurOvareSetFileName("Grid A", "National B", file, &code);
  return code;
}
short AddEllipsoid(const char* inverseFlattening = "300") {
  short code = -1;
  VurOvareSetEllipsoid(1, "Local", "MINE", "6378137", inverseFlattening, &code);
  return code;
}

struct Writer {
  const char* file;
  std::function<short()> write;
  short refused;
};
const Writer Writers[] = {
    {"VUROVARE.INI", [] { return Register(); }, ErrConfigNotWritable},
    {"TFELLIPS.TXT", [] { return AddEllipsoid(); }, ErrEllipsoidFileUnreadable},
};

passwd* Nobody() { return getpwnam("nobody"); }

// Runs body in a child process as the user nobody; the child's exit status.
int AsNobody(const std::function<int()>& body) {
  const passwd* nobody = Nobody();
  pid_t child = fork();
  if (child == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 ||
        setuid(nobody->pw_uid) != 0) {
      _exit(255);
    }
    _exit(body());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Owner {
  uid_t user;
  gid_t group;
  mode_t mode;
  bool operator==(const Owner&) const = default;
};

Owner OwnerOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  return {info.st_uid, info.st_gid, info.st_mode & 07777};
}

void SetOwner(const std::string& path, Owner owner) {
  ASSERT_EQ(chown(path.c_str(), owner.user, owner.group), 0) << path;
  ASSERT_EQ(chmod(path.c_str(), owner.mode), 0) << path;
}

class ConfigRewrite : public ::testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0 || Nobody() == nullptr) {
      GTEST_SKIP() << "acting as another user needs root and the user nobody";
    }
    library.dir().Write("TFELLIPS.TXT", Catalogue);
    library.dir().Write("VUROVARE.INI", "[Settings]\r\n");
    nobody = {Nobody()->pw_uid, Nobody()->pw_gid, 0644};
  }
  std::string File(const char* name) const { return library.dir().File(name); }

  ConfiguredLibrary library;
  Owner root{0, 0, 0755};
  Owner nobody{};
};

// Once the directory's owner could replace a read-only file of root's and so
// became its owner; a file of its own in root's directory failed, as it
// still does: a rewrite needs both the file and its directory, and is never
// made in place, where a reader could find the file half written.
TEST_F(ConfigRewrite, NeedsTheRightToWriteTheFileAndItsDirectory) {
  struct Case {
    const char* what;
    Owner directory;
    Owner file;
    bool written;
  };
  const Owner readOnly{0, 0, 0444};
  const Case cases[] = {
      {"its own file in its own directory", nobody, nobody, true},
      {"root's read-only file in its own directory", nobody, readOnly, false},
      {"its own file in root's directory", root, nobody, false},
  };
  for (const Writer& writer : Writers) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(writer.file) + ": " + c.what);
      std::string path = File(writer.file);
      const std::string before = library.dir().Read(writer.file);
      const Owner file{c.file.user, c.file.group, c.file.mode};
      SetOwner(library.dir().path(), {c.directory.user, c.directory.group, 0755});
      SetOwner(path, file);

      int code = AsNobody([&] { return writer.write(); });

      EXPECT_EQ(code, c.written ? 0 : writer.refused);
      EXPECT_EQ(OwnerOf(path), file);
      if (!c.written) {
        EXPECT_EQ(library.dir().Read(writer.file), before);
      }
      EXPECT_EQ(FilesIn(library.dir().path()), 2u);
      SetOwner(library.dir().path(), root);
      library.dir().Write(writer.file, before);
    }
  }
}

// Root's rewrite once gave the file to root, so that its owner could read
// nothing: every listing then printed nothing and succeeded.
TEST_F(ConfigRewrite, KeepsTheOwnerGroupAndModeOfTheFile) {
  const Owner privateFile{nobody.user, nobody.group, 0640};
  for (const Writer& writer : Writers) {
    SCOPED_TRACE(writer.file);
    SetOwner(File(writer.file), privateFile);
    EXPECT_EQ(writer.write(), 0);
    EXPECT_EQ(OwnerOf(File(writer.file)), privateFile);
  }
  EXPECT_EQ(AsNobody([] {
              char file[64];
              short code = 0;
              VurOvareGetFileName("Grid A", "National B", sizeof file, file, &code);
              return std::string(file) == "A_TO_B.TXT" ? 0 : 1;
            }),
            0);
  EXPECT_EQ(AsNobody([] {
              char* list = nullptr;
              short code = 0;
              bool listed = VurOvareGetEllipsoidList(&list, &code) && list != nullptr &&
                            std::string(list) == "Global";
              VurOvareFreeList(&list, &code);
              return listed ? 0 : 1;
            }),
            0);
}

// With SIGXFSZ left to its default, a write beyond the limit killed the
// caller and left the temporary file; it is a failed write like any other.
TEST(ConfigFileSizeLimit, AWriteBeyondTheLimitFailsWithItsCode) {
  ConfiguredLibrary library;
  library.dir().Write("TFELLIPS.TXT", Catalogue);
  const std::string ini = "[Settings]\r\n; " + std::string(20000, 'x') + "\r\n";
  library.dir().Write("VUROVARE.INI", ini);
  for (const Writer& writer : Writers) {
    SCOPED_TRACE(writer.file);
    pid_t child = fork();
    if (child == 0) {
      signal(SIGXFSZ, SIG_DFL);
      rlimit limit{};
      getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = 16;
      setrlimit(RLIMIT_FSIZE, &limit);
      _exit(writer.write());
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), writer.refused);
  }
  EXPECT_EQ(library.dir().Read("VUROVARE.INI"), ini);
  EXPECT_EQ(library.dir().Read("TFELLIPS.TXT"), Catalogue);
  EXPECT_EQ(FilesIn(library.dir().path()), 2u);
}

// A writer killed at random moments: each time the file reads whole, as the
// last write before the kill left it, and the next write finds no temporary
// file in its way (and removes what the killed one left).
TEST(ConfigCrash, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
  ConfiguredLibrary library;
  library.dir().Write("TFELLIPS.TXT", Catalogue);
  ASSERT_EQ(Register("FILE0.TXT"), 0);
  ASSERT_EQ(AddEllipsoid("300"), 0);
  const std::string ini = library.dir().Read("VUROVARE.INI");
  const std::string catalogue = library.dir().Read("TFELLIPS.TXT");
  // Each file up to the number that the writes change, which ends it.
  const std::string iniStart = ini.substr(0, ini.rfind("FILE") + 4);
  const std::string catalogueStart = catalogue.substr(0, catalogue.rfind(' ') + 1);
  auto wholeWith = [](const std::string& text, const std::string& start, const char* end) {
    if (text.compare(0, start.size(), start) != 0 || !text.ends_with(end)) return false;
    std::string number = text.substr(start.size(), text.size() - start.size() - strlen(end));
    return !number.empty() && number.find_first_not_of("0123456789") == std::string::npos;
  };

  std::mt19937 random(20261224);
  std::uniform_int_distribution<int> microseconds(0, 20000);
  for (int round = 0; round < 40; ++round) {
    pid_t writer = fork();
    if (writer == 0) {
      for (int i = 1; i <= 300; ++i) {
        std::string n = std::to_string(300 + i);
        if (round % 2 == 0) {
          Register(("FILE" + n + ".TXT").c_str());
        } else {
          AddEllipsoid(n.c_str());
        }
      }
      _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    EXPECT_TRUE(wholeWith(library.dir().Read("VUROVARE.INI"), iniStart, ".TXT\r\n"))
        << "round " << round << ":\n" << library.dir().Read("VUROVARE.INI");
    EXPECT_TRUE(wholeWith(library.dir().Read("TFELLIPS.TXT"), catalogueStart, "\r\n"))
        << "round " << round << ":\n" << library.dir().Read("TFELLIPS.TXT");
  }
  EXPECT_EQ(Register("FILE1.TXT"), 0);
  EXPECT_EQ(AddEllipsoid("299"), 0);
  EXPECT_EQ(library.dir().Read("VUROVARE.INI"), iniStart + "1.TXT\r\n");
  EXPECT_EQ(library.dir().Read("TFELLIPS.TXT"), catalogueStart + "299\r\n");
  EXPECT_EQ(FilesIn(library.dir().path()), 2u);
}

}  // namespace
