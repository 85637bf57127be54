#include <dirent.h>
#include <gtest/gtest.h>
#include <pcap/pcap.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "BatchListFile.h"
#include "ChildProcess.h"
#include "DefinitionFile.h"
#include "HexDump.h"
#include "JsonLines.h"
#include "NetworkNamespace.h"
#include "SendTestSupport.h"

namespace {

using Clock = std::chrono::steady_clock;

bool HasFinalText(const std::string& err, const std::string& figures) {
    return std::regex_match(
        LastLine(err),
        std::regex(figures + " 開始 \\d\\d:\\d\\d:\\d\\d 完了 \\d\\d:\\d\\d:\\d\\d .*"));
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> DirectoryEntries(const std::string& path) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(path.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        closedir(dir);
    }
    return names;
}

// Children started while it lives may write files of at most maxBytes; past
// that a write fails with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t maxBytes) {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        const rlimit limit{maxBytes, m_previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        m_previousHandler = signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    sighandler_t m_previousHandler;
};

class CliTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (const std::string& path : m_files)
            unlink(path.c_str());
        for (const std::string& dir : m_directories) {
            for (const std::string& name : DirectoryEntries(dir))
                unlink((dir + "/" + name).c_str());
            rmdir(dir.c_str());
        }
    }

    // An empty directory of its own, removed with what it holds.
    std::string TempDirectory() {
        std::string pattern = ::testing::TempDir() + "cli_test_XXXXXX";
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        m_directories.push_back(pattern);
        return pattern;
    }

    std::string TempPath(const std::string& name) {
        m_files.push_back(::testing::TempDir() + "cli_test_" + std::to_string(getpid()) + "_" +
                          name);
        return m_files.back();
    }

    std::string Save(const std::string& name, FrameDefinition def) {
        const std::string path = TempPath(name);
        const FileResult saved = SaveDefinitionFile(path, def);
        EXPECT_TRUE(saved.ok) << saved.message;
        return path;
    }

    // A batch list of (frame file, interval) rows.
    std::string SaveList(const std::string& name,
                         const std::vector<std::pair<std::string, const char*>>& rows) {
        std::vector<BatchLine> lines;
        for (const auto& [path, interval] : rows)
            lines.push_back({path.substr(path.rfind('/') + 1), path, interval});
        const std::string path = TempPath(name);
        EXPECT_TRUE(SaveBatchList(path, lines).ok);
        return path;
    }

    // Frames sent in the namespace arrive here.
    FrameCapture& Capture() {
        if (!m_capture)
            m_capture = std::make_unique<FrameCapture>(kCaptureDevice);
        EXPECT_TRUE(m_capture->IsOpen()) << m_capture->GetError();
        return *m_capture;
    }

    // The frames of an Ethernet pcap file, with their times in microseconds.
    static std::vector<Bytes> ReadPcap(const std::string& path,
                                       std::vector<long>* micros = nullptr) {
        std::vector<Bytes> frames;
        char error[PCAP_ERRBUF_SIZE];
        pcap_t* read = pcap_open_offline(path.c_str(), error);
        EXPECT_NE(read, nullptr) << error;
        if (read == nullptr)
            return frames;
        EXPECT_EQ(pcap_datalink(read), DLT_EN10MB);
        pcap_pkthdr* header = nullptr;
        const u_char* bytes = nullptr;
        while (pcap_next_ex(read, &header, &bytes) == 1) {
            frames.emplace_back(bytes, bytes + header->caplen);
            if (micros != nullptr)
                micros->push_back(header->ts.tv_sec * 1000000L + header->ts.tv_usec);
        }
        pcap_close(read);
        return frames;
    }

    static std::vector<std::string> Cli(std::vector<std::string> args) {
        args.insert(args.begin(), QV_CLI_PATH);
        return args;
    }

    std::vector<std::string> m_files;
    std::vector<std::string> m_directories;
    std::unique_ptr<FrameCapture> m_capture;
};

TEST_F(CliTest, UsageErrorsExitWithTwoAndSayWhy) {
    // None of these may open an interface; should one slip through, it does so
    // in the private namespace (when root).
    std::string why;
    EnterPrivateNetwork(why);
    const std::string file = Save("usage.qvf", MakeTestDefinition(1, 0));
    const std::string untilStopped = Save("zero.qvf", MakeTestDefinition(0, 0));
    const std::string out = TempPath("usage.pcap");
    const std::string list = SaveList("usage.qvl", {{file, "0"}});
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {{}, "Usage: quorvelin-cli"},
        {{"frobnicate"}, "unknown command"},
        {{"send", file}, "-i"},
        {{"send", "-i", "qv0"}, "name a frame definition file"},
        {{"send", file, "-i", "qv0", "-t", "-5"}, "-t needs an interval of 0 or more"},
        {{"send", file, "-i", "qv0", "-c", "many"}, "-c needs a frame count"},
        {{"send", file, "-i", "qv0", "-c", "-1"}, "-c needs a frame count of 0 or more"},
        {{"send", file, "-i", "qv0", "-o", out}, "-o is not an option"},
        {{"send", file, "-i"}, "-i needs a value"},
        {{"send", file, "-i", "qv0", "--rate"}, "--rate needs a value"},
        {{"send", file, "-i", "qv0", "--rate", "0"}, "--rate needs a rate such as 10000"},
        {{"send", file, "-i", "qv0", "--rate", "fast"}, "not 'fast'"},
        {{"send", file, "-i", "qv0", "--rate=-10Mbit"}, "--rate needs a rate such as"},
        {{"send", file, "-i", "qv0", "--rate", "10Mbps"}, "not '10Mbps'"},
        {{"send", file, "-i", "qv0", "--rate", "150%"}, "--rate needs a rate such as"},
        {{"send", file, "-i", "qv0", "--burst", "0"}, "--burst needs a number of frames of 1"},
        {{"send", file, "-i", "qv0", "--burst", "-3"}, "--burst needs a number of frames of 1"},
        {{"batch", list, "-i", "qv0", "--burst", "2"}, "--burst is not an option"},
        {{"send", file, "-i", "qv0", "--receive", "qv0"}, "--receive needs another interface"},
        {{"send", file, "-i", "qv0", "--receive-wait", "10"}, "--receive-wait needs --receive"},
        {{"send", file, "-i", "qv0", "--receive", "qv1", "--receive-wait", "-1"},
         "--receive-wait needs 0 or more milliseconds"},
        {{"batch", list, "-i", "qv0", "--receive", "qv0"}, "--receive needs another interface"},
        {{"batch", list, "-i", "qv0", "--rate", "10"}, "--rate"},
        {{"pcap", file}, "-o"},
        {{"pcap", untilStopped, "-o", out}, "give the number of frames with -c"},
        {{"pcap", file, "-o", out, "-c", "0"}, "-c needs a frame count of 1 or more"},
        {{"pcap", file, "-o", out, "-c", "-1"}, "-c needs a frame count of 1 or more"},
        {{"interfaces", "eth0"}, "unexpected argument"},
        {{"batch", list}, "-i"},
        {{"batch", "--repeat", "-i", "qv0"}, "name a batch list file"},
        {{"batch", list, "-i", "qv0", "-c", "1"}, "-c is not an option"},
        {{"receive"}, "name the interface to receive on"},
        {{"receive", "qv1", "--run", "0x12"}, "--run needs a run identifier of 1 to 16"},
        {{"receive", "qv1", "--run", "12345678901234567"}, "--run needs a run identifier"},
        {{"receive", "qv1", "--duration", "0"}, "--duration needs a number of seconds above 0"},
        {{"receive", "qv1", "--duration", "soon"}, "--duration needs a number of seconds"},
        {{"receive", "qv1", "qv0"}, "unexpected argument 'qv0'"},
        {{"receive", "qv1", "-i", "qv0"}, "-i is not an option"},
    };
    for (const Case& c : cases) {
        const ChildOutcome outcome = RunChild(Cli(c.args));
        const std::string what = c.args.empty() ? "(none)" : c.args[0] + " " + c.says;
        EXPECT_EQ(outcome.exitCode, 2) << what;
        EXPECT_NE(outcome.err.find(c.says), std::string::npos) << what << "\n" << outcome.err;
    }
    EXPECT_NE(access(out.c_str(), F_OK), 0) << "no pcap file written";

    const ChildOutcome help = RunChild(Cli({"--help"}));
    EXPECT_EQ(help.exitCode, 0);
    for (const char* command : {"interfaces", "dump [FILE.qvf]", "pcap FILE.qvf -o OUT.pcap",
                                "send FILE.qvf -i IFACE", "batch LIST.qvl -i IFACE [--repeat]"}) {
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
    }
}

// One parser for every command: the same argument is refused the same way
// whichever command it is given to.
TEST_F(CliTest, EveryCommandTakesItsArgumentsByTheSameRules) {
    std::string why;
    EnterPrivateNetwork(why);
    const std::string file = Save("rules.qvf", MakeTestDefinition(1, 0));
    const std::string dir = TempDirectory();
    const std::string list = SaveList("rules.qvl", {{dir, "0"}});
    const std::string out = TempPath("rules.out");
    const std::string escape = "a\x1b[31mb\tc";
    const std::string escaped = "a\\x1b[31mb\\tc";
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string says;
    };
    const Case cases[] = {
        // An option given twice is refused, whichever of its names is used.
        {{"send", file, "-i", "qv0", "-c", "1", "--count", "2"},
         2,
         "-c/--count is given more than once"},
        {{"send", file, "-i", "qv0", "-i", "qv1"}, 2, "-i/--interface is given more than once"},
        {{"send", file, "-i", "qv0", "--rate", "5", "--rate=6"},
         2,
         "--rate is given more than once"},
        {{"pcap", file, "-o", out, "-o", out}, 2, "-o/--output is given more than once"},
        {{"import", file, "-f", "1", "--frame", "2", "-o", out},
         2,
         "-f/--frame is given more than once"},
        {{"batch", list, "-i", "qv0", "-r", "--repeat"}, 2, "-r/--repeat is given more than once"},
        {{"interfaces", "--all", "--all"}, 2, "--all is given more than once"},
        {{"dump", file, file}, 2, "unexpected argument"},
        // An empty name is no file and no interface.
        {{"dump", ""}, 2, "FILE.qvf may not be an empty name"},
        {{"send", "", "-i", "qv0"}, 2, "FILE.qvf may not be an empty name"},
        {{"send", file, "-i", ""}, 2, "-i may not be an empty name"},
        {{"pcap", file, "-o", ""}, 2, "-o may not be an empty name"},
        {{"frames", ""}, 2, "CAPTURE may not be an empty name"},
        // Standard output only where the command writes there.
        {{"import", file, "-o", "-"}, 2, "- (standard output) is not taken for -o"},
        // A directory is called one, as input, as output and as a listed file.
        {{"dump", dir}, 1, dir + " is a directory."},
        {{"send", dir, "-i", "qv0"}, 1, dir + " is a directory."},
        {{"frames", dir}, 1, dir + " is a directory."},
        {{"pcap", file, "-o", dir}, 1, dir + " is a directory."},
        {{"import", dir, "-o", out}, 1, dir + " is a directory."},
        {{"batch", list, "-i", "qv0"}, 1, dir + " is a directory."},
        // Control characters of an argument reach the terminal escaped.
        {{"dump", escape}, 1, escaped + " was not found."},
        {{"send", file, "-i", "qv0", "-c", escape}, 2, "not '" + escaped + "'"},
        {{"frames", file, escape}, 2, "unexpected argument '" + escaped + "'"},
        {{escape}, 2, "unknown command '" + escaped + "'"},
    };
    for (const Case& c : cases) {
        const ChildOutcome outcome = RunChild(Cli(c.args));
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.says << "\n" << outcome.err;
        EXPECT_NE(outcome.err.find(c.says), std::string::npos) << c.says << "\n" << outcome.err;
        EXPECT_EQ(outcome.err.find_first_of("\x1b\t"), std::string::npos) << outcome.err;
    }
    EXPECT_NE(access(out.c_str(), F_OK), 0) << "nothing written";
    EXPECT_NE(access("-", F_OK), 0) << "no file named -";
}

TEST_F(CliTest, VersionAndEachCommandsHelpExitWithZero) {
    const ChildOutcome version = RunChild(Cli({"--version"}));
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(
        std::regex_match(version.out, std::regex("quorvelin-cli \\d+\\.\\d+\\.\\d+ \\(.+\\)\n")))
        << version.out;
    for (const char* command :
         {"interfaces", "dump", "pcap", "send", "receive", "batch", "import", "frames"}) {
        const ChildOutcome help = RunChild(Cli({command, "--help"}));
        EXPECT_EQ(help.exitCode, 0) << command;
        EXPECT_EQ(help.out.rfind(std::string("Usage: quorvelin-cli ") + command, 0),
                  std::string::npos)
            << "the summary comes first";
        EXPECT_NE(help.out.find(std::string("\nUsage: quorvelin-cli ") + command),
                  std::string::npos)
            << help.out;
    }
}

TEST_F(CliTest, DumpPrintsTheFrameDisplayTextWithLineFeeds) {
    FrameDefinition def = MakeTestDefinition(5, 0);
    def.m_headers.m_ip.m_srcIncrement = 1;
    VariationRow ttl;
    ttl.layer = "ip";
    ttl.field = "ttl";
    ttl.first = "10";
    def.m_variations.rows = {ttl};
    const std::string file = Save("dump.qvf", def);
    const ChildOutcome outcome = RunChild(Cli({"dump", file, "--index", "2"}));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;

    // Frame 2 as a run sends it: its own step and its varied TTL.
    FrameDefinition typed = def;
    typed.m_variations.rows.clear();
    typed.m_headers.m_ip.m_ttl = "12";
    const Bytes frame = BuiltFrame(typed, 2);
    std::string expected = FrameLengthLine(static_cast<int>(frame.size())) + "\r\n" + kDumpRuler;
    FormatDump(frame.data(), static_cast<int>(frame.size()), expected);
    std::erase(expected, '\r');
    EXPECT_EQ(outcome.out, expected);
    EXPECT_NE(outcome.out.find("フレーム長 = 60 オクテット"), std::string::npos);
}

TEST_F(CliTest, DumpRefusesADamagedExtensionBlock) {
    const std::string file = Save("damaged.qvf", MakeTestDefinition(1, 0));
    std::ofstream(file, std::ios::binary | std::ios::app) << std::string("QVXB\x01\x00", 6);
    const ChildOutcome outcome = RunChild(Cli({"dump", file}));
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.err.find(file + ": the extension block is cut short."), std::string::npos)
        << outcome.err;
    EXPECT_EQ(outcome.out, "");
}

TEST_F(CliTest, PcapWritesTheFramesOfARun) {
    FrameDefinition def = MakeTestDefinition(3, 0);
    def.m_headers.m_udp.m_dstIncrement = 5;
    const std::string file = Save("pcap.qvf", def);
    const std::string out = TempPath("run.pcap");
    const ChildOutcome outcome = RunChild(Cli({"pcap", file, "-o", out, "-t", "250"}));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;

    std::vector<long> micros;
    const std::vector<Bytes> frames = ReadPcap(out, &micros);
    ASSERT_EQ(frames.size(), 3u);  // the file's count
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(frames[i], BuiltFrame(def, static_cast<int>(i)));
    EXPECT_EQ(micros[1] - micros[0], 250000);
    EXPECT_EQ(micros[2] - micros[1], 250000);

    const ChildOutcome unwritable = RunChild(Cli({"pcap", file, "-o", "/nonexistent-dir/x.pcap"}));
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_NE(unwritable.err.find("/nonexistent-dir/x.pcap"), std::string::npos) << unwritable.err;
}

TEST_F(CliTest, PcapReplacesTheOldOutputOnlyWhenComplete) {
    const std::string file = Save("complete.qvf", MakeTestDefinition(3, 0));
    const std::string dir = TempDirectory();
    const std::string out = dir + "/out.pcap";
    std::ofstream(out) << "old";
    chmod(out.c_str(), 0640);

    {
        // A write error ends the run at once with its reason (it used to go on
        // building frames into the failed stream) and keeps the old output.
        const FileSizeLimit limit(100000);
        const ChildOutcome full = RunChild(Cli({"pcap", file, "-o", out, "-c", "2147483647"}));
        EXPECT_FALSE(full.timedOut);
        EXPECT_EQ(full.exitCode, 1);
        EXPECT_NE(full.err.find(out + ": File too large"), std::string::npos) << full.err;
    }
    EXPECT_TRUE(ReadFile(out) == "old") << "the old output is kept";
    EXPECT_EQ(DirectoryEntries(dir), std::vector<std::string>{"out.pcap"}) << "no temporary left";

    const ChildOutcome written = RunChild(Cli({"pcap", file, "-o", out}));
    ASSERT_EQ(written.exitCode, 0) << written.err;
    EXPECT_EQ(ReadFile(out).size(), 24u + 3 * (16 + 60));
    struct stat info {};
    ASSERT_EQ(stat(out.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u) << "a replaced file keeps its mode";
    EXPECT_EQ(DirectoryEntries(dir), std::vector<std::string>{"out.pcap"});

    // Through a dangling symbolic link, the file it names is created.
    ASSERT_EQ(symlink("new.pcap", (dir + "/via.pcap").c_str()), 0);
    ASSERT_EQ(RunChild(Cli({"pcap", file, "-o", dir + "/via.pcap"})).exitCode, 0);
    EXPECT_EQ(ReadFile(dir + "/new.pcap").size(), 24u + 3 * (16 + 60));
    ASSERT_EQ(lstat((dir + "/via.pcap").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
}

TEST_F(CliTest, PcapCtrlCKeepsTheOldOutputAndLeavesNoTemporary) {
    const std::string file = Save("endless.qvf", MakeTestDefinition(1, 0));
    const std::string dir = TempDirectory();
    const std::string out = dir + "/out.pcap";
    std::ofstream(out) << "old";
    // Should Ctrl+C go unheard, the run ends at this size rather than filling the disk.
    const FileSizeLimit limit(256 << 20);
    ChildProcess child(Cli({"pcap", file, "-o", out, "-c", "2147483647"}));
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
    while (DirectoryEntries(dir).size() < 2 && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(DirectoryEntries(dir).size(), 2u) << "the temporary file beside the output";
    child.Signal(SIGINT);
    const ChildOutcome outcome = child.Finish();
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.err.find("stopped after"), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find(out + " left as it was"), std::string::npos) << outcome.err;
    EXPECT_TRUE(ReadFile(out) == "old") << "the old output is kept";
    EXPECT_EQ(DirectoryEntries(dir), std::vector<std::string>{"out.pcap"});
}

TEST_F(CliTest, PcapRefusesAnOutputThatIsTheInput) {
    const std::string dir = TempDirectory();
    const std::string file = dir + "/in.qvf";
    FrameDefinition def = MakeTestDefinition(2, 0);
    ASSERT_TRUE(SaveDefinitionFile(file, def).ok);
    const std::string bytes = ReadFile(file);
    ASSERT_EQ(link(file.c_str(), (dir + "/hard.qvf").c_str()), 0);
    ASSERT_EQ(symlink(file.c_str(), (dir + "/soft.qvf").c_str()), 0);
    for (const std::string& output :
         {file, dir + "/./in.qvf", dir + "/hard.qvf", dir + "/soft.qvf"}) {
        const ChildOutcome outcome = RunChild(Cli({"pcap", file, "-o", output}));
        EXPECT_EQ(outcome.exitCode, 2) << output;
        EXPECT_NE(outcome.err.find("is the frame definition file itself"), std::string::npos)
            << outcome.err;
        EXPECT_TRUE(ReadFile(file) == bytes) << output << ": the input is kept";
    }
}

TEST_F(CliTest, AFailedWriteToStandardOutputExitsWithOne) {
    const std::string file = Save("stdout.qvf", MakeTestDefinition(2, 0));
    std::vector<std::vector<std::string>> commands = {
        {"dump", file}, {"--help"}, {"pcap", file, "-o", "-"}};
    // The interface list may be empty where nothing is listed.
    if (!RunChild(Cli({"interfaces"})).out.empty())
        commands.push_back({"interfaces"});
    for (const std::vector<std::string>& args : commands) {
        const ChildOutcome piped = RunChild(Cli(args));
        EXPECT_EQ(piped.exitCode, 0) << args[0] << "\n" << piped.err;
        EXPECT_FALSE(piped.out.empty()) << args[0];

        const ChildOutcome full = ChildProcess(Cli(args), "/dev/full").Finish();
        EXPECT_EQ(full.exitCode, 1) << args[0];
        EXPECT_NE(full.err.find("No space left on device"), std::string::npos) << args[0] << "\n"
                                                                               << full.err;
    }
}

TEST_F(CliTest, InterfacesListsNameDescriptionAndAddresses) {
    QV_REQUIRE_PRIVATE_NETWORK();
    const ChildOutcome outcome = RunChild(Cli({"interfaces"}));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_NE(
        outcome.out.find("qv1\t(No description available)\t" + std::string(kCaptureAddress) + "\n"),
        std::string::npos)
        << outcome.out;
    EXPECT_NE(outcome.out.find("qv0\t(No description available)\t-\n"), std::string::npos);
}

TEST_F(CliTest, SendSendsTheRunOfTheFile) {
    QV_REQUIRE_PRIVATE_NETWORK();
    FrameDefinition def = MakeTestDefinition(1, 5000);
    def.m_headers.m_ip.m_srcIncrement = 1;
    const std::string file = Save("send.qvf", def);
    FrameCapture& capture = Capture();
    // -c and -t override the file's count and interval.
    const ChildOutcome outcome = RunChild(Cli({"send", file, "-i", "qv0", "-c", "4", "-t", "0"}));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_TRUE(HasFinalText(outcome.err, "4/4")) << outcome.err;

    const std::vector<Bytes>& frames = capture.Collect(4);
    ASSERT_EQ(frames.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(frames[i], BuiltFrame(def, static_cast<int>(i))) << i;
}

TEST_F(CliTest, InterfacesJsonIsOneObjectAnInterface) {
    QV_REQUIRE_PRIVATE_NETWORK();
    const ChildOutcome outcome = RunChild(Cli({"interfaces", "--json"}));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const std::vector<nlohmann::json> objects = ParseJsonLines(outcome.out);
    nlohmann::json receiver;
    for (const nlohmann::json& object : objects) {
        ExpectKeys(object, {}, {"name", "description", "addresses"});
        if (object["name"] == "qv1")
            receiver = object;
    }
    EXPECT_EQ(receiver["name"], "qv1");
    EXPECT_TRUE(receiver["description"].is_null());
    EXPECT_EQ(receiver["addresses"], nlohmann::json::array({kCaptureAddress}));
}

// Progress at most once a second, then the run's summary.
TEST_F(CliTest, SendJsonReportsProgressThenTheSummary) {
    QV_REQUIRE_PRIVATE_NETWORK();
    const std::string file = Save("json.qvf", MakeTestDefinition(25, 0));
    FrameCapture& capture = Capture();
    const ChildOutcome outcome =
        RunChild(Cli({"send", file, "-i", "qv0", "--rate", "10", "--json"}));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "") << "no text progress beside the JSON";
    const std::vector<nlohmann::json> objects = ParseJsonLines(outcome.out);
    ASSERT_GE(objects.size(), 2u) << outcome.out;
    EXPECT_LE(objects.size(), 4u) << "2.4 s of progress, at most one a second";
    for (size_t i = 0; i + 1 < objects.size(); ++i) {
        EXPECT_EQ(objects[i]["type"], "progress");
        ExpectKeys(objects[i],
                   {"framesSent", "elapsedSeconds", "framesPerSecond", "bitsPerSecond"});
    }
    const nlohmann::json& summary = objects.back();
    EXPECT_EQ(summary["type"], "summary");
    ExpectKeys(summary, {"framesSent", "framesRefused", "elapsedSeconds", "framesPerSecond",
                         "bitsPerSecond"});
    EXPECT_EQ(summary["framesSent"], 25);
    EXPECT_EQ(summary["framesRefused"], 0);
    EXPECT_NEAR(summary["elapsedSeconds"].get<double>(), 2.4, 0.5);
    EXPECT_NEAR(summary["framesPerSecond"].get<double>(), 10, 1.5);
    EXPECT_NEAR(summary["bitsPerSecond"].get<double>(),
                summary["framesPerSecond"].get<double>() * 60 * 8, 1);
    EXPECT_EQ(capture.Collect(25).size(), 25u);

    const std::string large = Save("refused.qvf", MakeTestDefinition(2, 0, 1600));
    const ChildOutcome refused = RunChild(Cli({"send", large, "-i", "qv0", "--json"}));
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("refused 2 of 2 frames"), std::string::npos) << refused.err;
    const std::vector<nlohmann::json> refusedObjects = ParseJsonLines(refused.out);
    ASSERT_EQ(refusedObjects.size(), 1u);
    EXPECT_EQ(refusedObjects[0]["framesRefused"], 2);

    const ChildOutcome notOpened = RunChild(Cli({"send", file, "-i", "qv9", "--json"}));
    EXPECT_EQ(notOpened.exitCode, 1);
    EXPECT_EQ(notOpened.out, "");
    EXPECT_NE(notOpened.err.find("Winpcapのオープンに失敗しました。"), std::string::npos);
}

TEST_F(CliTest, BatchJsonReportsEachRowAndTheWholeBatch) {
    QV_REQUIRE_PRIVATE_NETWORK();
    const std::string first = Save("first.qvf", MakeTestDefinition(2, 0));
    const std::string last = Save("last.qvf", MakeTestDefinition(3, 0, 30));
    const std::string list = SaveList("json.qvl", {{first, "200"}, {last, "0"}});
    FrameCapture& capture = Capture();
    const ChildOutcome outcome = RunChild(Cli({"batch", list, "-i", "qv0", "--json"}));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const std::vector<nlohmann::json> objects = ParseJsonLines(outcome.out);
    ASSERT_EQ(objects.size(), 5u) << outcome.out;
    EXPECT_EQ(objects[0]["type"], "row");
    ExpectKeys(objects[0], {"row", "rows"}, {"file"});
    EXPECT_EQ(objects[0]["file"], first);
    EXPECT_EQ(objects[1]["type"], "run");
    EXPECT_EQ(objects[1]["row"], 1);
    EXPECT_EQ(objects[1]["framesSent"], 2);
    EXPECT_EQ(objects[2]["row"], 2);
    EXPECT_EQ(objects[3]["framesSent"], 3);
    const nlohmann::json& summary = objects[4];
    EXPECT_EQ(summary["type"], "summary");
    ExpectKeys(summary, {"framesSent", "framesRefused", "elapsedSeconds", "framesPerSecond",
                         "bitsPerSecond"});
    EXPECT_EQ(summary["framesSent"], 5);
    EXPECT_GE(summary["elapsedSeconds"].get<double>(), 0.2) << "the pause counts";
    EXPECT_EQ(capture.Collect(5).size(), 5u);
}

TEST_F(CliTest, SendByRateSendsTheCountAndPrintsTheAverage) {
    QV_REQUIRE_PRIVATE_NETWORK();
    FrameDefinition def = MakeTestDefinition(3, 60000);
    def.m_headers.m_udp.m_srcIncrement = 1;
    const std::string file = Save("rate.qvf", def);
    FrameCapture& capture = Capture();
    // The rate overrides the file's minute-long interval.
    const ChildOutcome outcome = RunChild(Cli({"send", file, "-i", "qv0", "--rate", "50"}));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_TRUE(HasFinalText(outcome.err, "3/3")) << outcome.err;
    EXPECT_NE(outcome.err.find("平均"), std::string::npos) << outcome.err;

    const std::vector<Bytes>& frames = capture.Collect(3);
    ASSERT_EQ(frames.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(frames[i], BuiltFrame(def, static_cast<int>(i))) << i;
}

// --rate and --burst over the file's own rate; a share of a link that
// reports no speed is refused before anything is sent.
TEST_F(CliTest, SendTakesARateInAnyUnitAndRefusesAShareOfNoSpeed) {
    QV_REQUIRE_PRIVATE_NETWORK();
    FrameDefinition def = MakeTestDefinition(6, 60000);
    def.m_rate.m_rate = "0.001";  // would take 100 minutes
    const std::string file = Save("bits.qvf", def);
    FrameCapture& capture = Capture();
    // 60-byte frames, 84 bytes on the wire, at 24 kbit/s: three every 84 ms.
    const ChildOutcome outcome = RunChild(
        Cli({"send", file, "-i", "qv0", "--rate", "24kbit", "--burst", "3", "--wire-overhead"}));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_TRUE(HasFinalText(outcome.err, "6/6")) << outcome.err;
    EXPECT_EQ(capture.Collect(6).size(), 6u);

    const ChildOutcome refused = RunChild(Cli({"send", file, "-i", "lo", "--rate", "25%"}));
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("lo はリンク速度を報告しないため"), std::string::npos)
        << refused.err;
}

// At full speed, stepped frames run through the transmit ring many times
// over; the peer may drop some, so each frame that arrives is matched by its
// source port with the export's frame of that index.
TEST_F(CliTest, AFullSpeedSendIsTheExportFrameForFrame) {
    QV_REQUIRE_PRIVATE_NETWORK();
    constexpr int kFrames = 20000;
    FrameDefinition def = MakeTestDefinition(kFrames, 0);
    def.m_headers.m_ip.m_srcAddr = 0xC6120001;  // 198.18.0.1
    def.m_headers.m_ip.m_dstAddr = 0xC6130001;  // 198.19.0.1
    def.m_headers.m_ip.m_srcIncrement = 1;
    def.m_headers.m_ip.m_dstIncrement = 3;
    def.m_headers.m_udp.m_srcIncrement = 1;
    def.m_headers.m_udp.m_dstIncrement = -7;
    const std::string file = Save("fast.qvf", def);
    const std::string exported = TempPath("fast.pcap");
    ASSERT_EQ(RunChild(Cli({"pcap", file, "-o", exported})).exitCode, 0);
    const std::vector<Bytes> expected = ReadPcap(exported);
    ASSERT_EQ(expected.size(), static_cast<size_t>(kFrames));

    FrameCapture capture(kCaptureDevice, 128);  // room for most of the run
    ASSERT_TRUE(capture.IsOpen()) << capture.GetError();
    const ChildOutcome outcome = RunChild(Cli({"send", file, "-i", "qv0"}));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.err;
    const std::vector<Bytes>& frames = capture.Collect(kFrames, std::chrono::seconds(2));
    EXPECT_GT(frames.size(), kFrames / 10u);
    int previous = -1;
    for (const Bytes& frame : frames) {
        ASSERT_EQ(frame.size(), 60u);
        const int index = (frame[34] << 8 | frame[35]) - 1024;
        ASSERT_GT(index, previous) << "out of order";
        ASSERT_LT(index, kFrames);
        ASSERT_EQ(frame, expected[static_cast<size_t>(index)]) << "frame " << index;
        previous = index;
    }
}

TEST_F(CliTest, SendFailuresExitWithOneAndSendNothing) {
    QV_REQUIRE_PRIVATE_NETWORK();
    const std::string good = Save("good.qvf", MakeTestDefinition(2, 0));
    const std::string negative = Save("negative.qvf", MakeTestDefinition(2, -20));
    const std::string truncated = TempPath("truncated.qvf");
    {
        std::ifstream in(good, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    }
    FrameCapture& capture = Capture();
    struct Case {
        std::vector<std::string> args;
        std::vector<const char*> says;
    };
    const Case cases[] = {
        {{"send", TempPath("missing.qvf"), "-i", "qv0"}, {"was not found"}},
        {{"send", truncated, "-i", "qv0"}, {truncated.c_str()}},
        {{"send", negative, "-i", "qv0"}, {"送信間隔には0以上の値を指定してください。"}},
        {{"send", good, "-i", "qv9"}, {"Winpcapのオープンに失敗しました。", "No such device"}},
    };
    for (const Case& c : cases) {
        const ChildOutcome outcome = RunChild(Cli(c.args));
        EXPECT_EQ(outcome.exitCode, 1) << c.args[1];
        for (const char* text : c.says) {
            EXPECT_NE(outcome.err.find(text), std::string::npos) << text << "\n" << outcome.err;
        }
    }
    EXPECT_TRUE(capture.Collect(0).empty());
}

TEST_F(CliTest, RefusedFramesExitWithOne) {
    QV_REQUIRE_PRIVATE_NETWORK();
    const std::string file = Save("large.qvf", MakeTestDefinition(2, 0, 1600));
    const ChildOutcome outcome = RunChild(Cli({"send", file, "-i", "qv0"}));
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.err.find("refused 2 of 2 frames: send: Message too long"), std::string::npos)
        << outcome.err;
    EXPECT_TRUE(HasFinalText(outcome.err, "2/2")) << outcome.err;
    EXPECT_NE(LastLine(outcome.err).find("送信失敗 2"), std::string::npos);
}

TEST_F(CliTest, CtrlCStopsAfterThePauseAndASecondOneAtOnce) {
    QV_REQUIRE_PRIVATE_NETWORK();
    struct Case {
        const char* what;
        const char* intervalMs;
        int interrupts;
    };
    const Case cases[] = {{"one Ctrl+C", "700", 1}, {"two", "600000", 2}};
    for (const Case& c : cases) {
        FrameCapture capture(kCaptureDevice);
        const std::string file = Save("until.qvf", MakeTestDefinition(0, 0));
        ChildProcess child(Cli({"send", file, "-i", "qv0", "-t", c.intervalMs}));
        ASSERT_TRUE(capture.WaitFor(1)) << c.what;
        const Clock::time_point interrupted = Clock::now();
        for (int i = 0; i < c.interrupts; ++i) {
            if (i > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            child.Signal(SIGINT);
        }
        const ChildOutcome outcome = child.Finish();
        EXPECT_LT(Clock::now() - interrupted, std::chrono::seconds(10)) << c.what;
        EXPECT_EQ(outcome.exitCode, 0) << c.what << "\n" << outcome.err;
        EXPECT_TRUE(HasFinalText(outcome.err, "1")) << c.what << "\n" << outcome.err;
        EXPECT_EQ(capture.Collect(1).size(), 1u) << c.what;
    }
}

TEST_F(CliTest, BatchSendsTheListedFilesInTurnWithoutTheLastPause) {
    QV_REQUIRE_PRIVATE_NETWORK();
    const FrameDefinition first = MakeTestDefinition(2, 0, 18);
    const FrameDefinition last = MakeTestDefinition(1, 0, 30);
    const std::string firstFile = Save("first.qvf", first);
    const std::string list =
        SaveList("turn.qvl", {{firstFile, "100"}, {Save("last.qvf", last), "600000"}});
    FrameCapture& capture = Capture();
    const ChildOutcome outcome = RunChild(Cli({"batch", list, "-i", "qv0"}));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_NE(outcome.err.find("[1/2] " + firstFile + "\n"), std::string::npos) << outcome.err;
    EXPECT_TRUE(HasFinalText(outcome.err, "1/1")) << outcome.err;
    EXPECT_EQ(capture.Collect(3), (std::vector<Bytes>{BuiltFrame(first, 0), BuiltFrame(first, 0),
                                                      BuiltFrame(last, 0)}));
}

TEST_F(CliTest, BatchCtrlCEndsItInAPauseAndInASend) {
    QV_REQUIRE_PRIVATE_NETWORK();
    const std::string once = Save("once.qvf", MakeTestDefinition(1, 0));
    const std::string untilStopped = Save("until.qvf", MakeTestDefinition(0, 20));
    const std::string never = Save("never.qvf", MakeTestDefinition(1, 0, 30));
    struct Case {
        const char* what;
        std::string list;
        size_t framesBefore;
    };
    const Case cases[] = {
        {"repeating, in a pause", SaveList("pause.qvl", {{once, "400"}}), 3},
        {"in a send", SaveList("send.qvl", {{untilStopped, "0"}, {never, "0"}}), 2},
    };
    for (const Case& c : cases) {
        FrameCapture capture(kCaptureDevice);
        ChildProcess child(Cli({"batch", c.list, "-i", "qv0", "--repeat"}));
        ASSERT_TRUE(capture.WaitFor(c.framesBefore)) << c.what;
        const Clock::time_point interrupted = Clock::now();
        child.Signal(SIGINT);
        const ChildOutcome outcome = child.Finish();
        EXPECT_LT(Clock::now() - interrupted, std::chrono::seconds(5)) << c.what;
        EXPECT_EQ(outcome.exitCode, 0) << c.what << "\n" << outcome.err;
        const std::vector<Bytes>& frames = capture.Collect(0);
        EXPECT_EQ(capture.Collect(frames.size() + 1, std::chrono::milliseconds(600)).size(),
                  frames.size())
            << c.what << ": nothing after the end";
        EXPECT_EQ(outcome.err.find("never.qvf"), std::string::npos) << c.what;
    }
}

TEST_F(CliTest, BatchFailuresExitWithOne) {
    QV_REQUIRE_PRIVATE_NETWORK();
    const std::string good = Save("good.qvf", MakeTestDefinition(1, 0));
    const std::string missing = TempPath("missing.qvf");
    const std::string truncated = TempPath("cut.qvf");
    {
        std::ifstream in(good, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        std::ofstream(truncated, std::ios::binary) << bytes.substr(0, 10);
    }
    const std::string empty = TempPath("empty.qvl");
    std::ofstream(empty).close();
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> says;
        size_t frames;
        size_t rowsTried;  // rows begun, each "[n/2] path" on a line
    };
    const Case cases[] = {
        {{"batch", SaveList("m.qvl", {{good, ""}, {missing, "0"}}), "-i", "qv0"},
         {missing + " was not found."},
         1,
         2},
        {{"batch", SaveList("t.qvl", {{truncated, "0"}, {good, "0"}}), "-i", "qv0"},
         {truncated + ": Unexpected file format."},
         0,
         1},
        {{"batch", TempPath("no-list.qvl"), "-i", "qv0"}, {"ファイルをオープンできません。"}, 0, 0},
        {{"batch", empty, "-i", "qv0"}, {"the list has no rows"}, 0, 0},
        {{"batch", SaveList("i.qvl", {{good, "0"}, {good, "0"}}), "-i", "qv9", "--repeat"},
         {"Winpcapのオープンに失敗しました。", "No such device"},
         0,
         1},
    };
    for (const Case& c : cases) {
        FrameCapture capture(kCaptureDevice);
        const ChildOutcome outcome = RunChild(Cli(c.args));
        EXPECT_EQ(outcome.exitCode, 1) << c.args[1];
        for (const std::string& text : c.says)
            EXPECT_NE(outcome.err.find(text), std::string::npos) << text << "\n" << outcome.err;
        size_t rows = 0;
        for (size_t at = 0; (at = outcome.err.find("/2] ", at)) != std::string::npos; ++at)
            ++rows;
        EXPECT_EQ(rows, c.rowsTried) << c.args[1] << "\n" << outcome.err;
        EXPECT_EQ(capture.Collect(c.frames, std::chrono::milliseconds(300)).size(), c.frames)
            << c.args[1];
    }
}

}  // namespace
