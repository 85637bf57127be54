#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "CapturedFrames.h"
#include "ChildProcess.h"
#include "DefinitionFile.h"
#include "SendTestSupport.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr char kSetpriv[] = "/usr/bin/setpriv";
// What the export of the test definition's two 60-byte frames holds.
constexpr uintmax_t kExportSize = 24 + 2 * (16 + 60);

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// One case of the rules every command reads and replaces files by, run
// through quorvelin-cli.
struct Row {
    const char* what;
    std::vector<std::string> args;
    int exitCode;
    std::string says;                 // in what it prints on standard error
    std::string unchanged = {};       // a file that must stay byte for byte as it was
    std::function<void()> then = {};  // what else must hold afterwards
    bool needsRoot = false;           // to give a file to another user, or to become one
    bool asNobody = false;            // run by an unprivileged user
};

class FileRulesTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = testing::TempDir() + "file_rules_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        // Writable by all, as a shared folder is: only the file's own rights
        // stop an unprivileged user from replacing it.
        ASSERT_EQ(chmod(m_dir.c_str(), 0777), 0);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string PathOf(const char* name) const { return m_dir + "/" + name; }

    std::string m_dir;
};

// Reading takes regular files only, and no more than a file of its kind
// holds; replacing keeps mode, owner and links, refuses what the user could
// not write and what is no regular file, and never touches an input of the
// same command.
TEST_F(FileRulesTest, EveryCommandReadsAndReplacesByTheSameRules) {
    const bool root = geteuid() == 0 && access(kSetpriv, X_OK) == 0;
    FrameDefinition def = MakeTestDefinition(2, 0);
    const std::string definition = PathOf("run.qvf");
    ASSERT_TRUE(SaveDefinitionFile(definition, def).ok);
    ASSERT_EQ(chmod(definition.c_str(), 0644), 0);  // for the unprivileged user too

    const std::string fifo = PathOf("fifo.qvl");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const std::string huge = PathOf("huge.qvl");
    WriteFile(huge, "run.qvf," + definition + ",0\r\n");
    ASSERT_EQ(truncate(huge.c_str(), off_t{2} << 30), 0);  // 2 GB, sparse

    const std::string capture = PathOf("same.pcap");
    WritePcapng(capture, {BuiltFrame(def, 0)});
    ASSERT_EQ(symlink("same.pcap", PathOf("soft.pcap").c_str()), 0);
    ASSERT_EQ(link(capture.c_str(), PathOf("hard.pcap").c_str()), 0);

    const std::string linked = PathOf("linked.pcap");
    WriteFile(linked, "old");
    ASSERT_EQ(link(linked.c_str(), PathOf("alias.pcap").c_str()), 0);
    const std::string others = PathOf("others.pcap");
    WriteFile(others, "old");
    ASSERT_EQ(chmod(others.c_str(), 0640), 0);
    const std::string roots = PathOf("roots.pcap");
    WriteFile(roots, "old");
    ASSERT_EQ(chmod(roots.c_str(), 0644), 0);
    if (root) {
        ASSERT_EQ(chown(others.c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(chown(roots.c_str(), 0, 0), 0);
    }
    const std::set<std::string> files = {"run.qvf",     "fifo.qvl",  "huge.qvl",    "same.pcap",
                                         "soft.pcap",   "hard.pcap", "linked.pcap", "alias.pcap",
                                         "others.pcap", "roots.pcap"};

    const std::string isCapture = "is the capture file itself; name another file to write";
    const Row rows[] = {
        {"batch on a FIFO list",
         {"batch", fifo, "-i", "qv0"},
         1,
         "ファイルをオープンできません。\n\n" + fifo + " is not a regular file."},
        {"batch on /dev/zero",
         {"batch", "/dev/zero", "-i", "qv0"},
         1,
         "/dev/zero is not a regular file."},
        {"batch on a 2 GB sparse list",
         {"batch", huge, "-i", "qv0"},
         1,
         "An unexpected error occurred while reading " + huge + ".\nFile too large"},
        {"frames of a FIFO", {"frames", fifo}, 1, fifo + " is not a regular file."},
        {"import onto its capture", {"import", capture, "-o", capture}, 2, isCapture, capture},
        {"import onto a symbolic link to its capture",
         {"import", capture, "-o", PathOf("soft.pcap")},
         2,
         isCapture,
         capture},
        {"import onto a hard link of its capture",
         {"import", capture, "-o", PathOf("hard.pcap")},
         2,
         isCapture,
         capture},
        {"pcap onto a device",
         {"pcap", definition, "-o", "/dev/full"},
         1,
         "/dev/full is not a regular file."},
        {"pcap onto a file with a hard link",
         {"pcap", definition, "-o", linked},
         0,
         "2 frames",
         {},
         [&] {
             EXPECT_EQ(fs::file_size(linked), kExportSize);
             EXPECT_EQ(ReadFile(PathOf("alias.pcap")), ReadFile(linked)) << "one file, two names";
         }},
        {"pcap onto another user's file",
         {"pcap", definition, "-o", others},
         0,
         "2 frames",
         {},
         [&] {
             struct stat info {};
             ASSERT_EQ(stat(others.c_str(), &info), 0);
             EXPECT_EQ(info.st_uid, kNobody);
             EXPECT_EQ(info.st_gid, kNobody);
             EXPECT_EQ(info.st_mode & 07777, 0640u);
             EXPECT_EQ(fs::file_size(others), kExportSize);
         },
         true},
        {"pcap by an unprivileged user onto root's read-only file",
         {"pcap", definition, "-o", roots},
         1,
         roots + ": Permission denied",
         roots,
         {},
         true,
         true},
    };
    for (const Row& row : rows) {
        if (row.needsRoot && !root)
            continue;
        const std::string before = row.unchanged.empty() ? "" : ReadFile(row.unchanged);
        std::vector<std::string> args = row.args;
        args.insert(args.begin(), QV_CLI_PATH);
        if (row.asNobody)
            args.insert(args.begin(),
                        {kSetpriv, "--reuid=65534", "--regid=65534", "--clear-groups"});
        // A read that waits on the FIFO would hang here: it is cut short and fails.
        const ChildOutcome outcome = ChildProcess(args).Finish(std::chrono::seconds(10));
        EXPECT_FALSE(outcome.timedOut) << row.what;
        EXPECT_EQ(outcome.exitCode, row.exitCode) << row.what << "\n" << outcome.err;
        EXPECT_NE(outcome.err.find(row.says), std::string::npos) << row.what << "\n" << outcome.err;
        if (!row.unchanged.empty()) {
            EXPECT_EQ(ReadFile(row.unchanged), before) << row.what;
        }
        if (row.then)
            row.then();
    }
    std::set<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_dir))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, files) << "no temporary file left behind";
    if (!root)
        GTEST_SKIP() << "the rows of another user's files need root and " << kSetpriv;
}

}  // namespace
