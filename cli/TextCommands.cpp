// convert and set: the text form of a definition from the command line.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "CliCommands.h"
#include "DefinitionFieldSetting.h"
#include "DefinitionFile.h"
#include "FieldText.h"
#include "FrameDefinition.h"

namespace {

int Usage(const char* command, const char* text) {
    std::fprintf(stderr, "quorvelin-cli %s: %s (see --help)\n", command, text);
    return kExitUsage;
}

}  // namespace

int RunConvert(int argc, char** argv) {
    if (argc != 2 || argv[0][0] == '-' || argv[1][0] == '-')
        return Usage("convert", "name the file to read and the file to write");
    const FileResult converted = ConvertDefinition(argv[0], argv[1]);
    if (!converted.ok) {
        std::fprintf(stderr, "quorvelin-cli convert: %s\n", converted.message.c_str());
        return kExitFailure;
    }
    return kExitSuccess;
}

int RunSet(int argc, char** argv) {
    const char* file = nullptr;
    const char* output = nullptr;
    std::vector<std::string> assignments;
    for (int i = 0; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "-o") == 0 || std::strcmp(arg, "--output") == 0) {
            if (output != nullptr || i + 1 >= argc)
                return Usage("set", "-o needs one file to write, once");
            output = argv[++i];
        } else if (arg[0] == '-' || (file != nullptr && std::strchr(arg, '=') == nullptr)) {
            return Usage("set", "expected FILE KEY=VALUE... [-o OUT]");
        } else if (file == nullptr) {
            file = arg;
        } else {
            assignments.emplace_back(arg);
        }
    }
    if (file == nullptr || assignments.empty())
        return Usage("set", "name a frame definition file and at least one KEY=VALUE");

    FrameDefinition def;
    if (const FileResult loaded = LoadDefinitionFile(file, def); !loaded.ok) {
        std::fprintf(stderr, "quorvelin-cli set: %s: %s\n", file, loaded.message.c_str());
        return kExitFailure;
    }
    try {
        SetDefinitionFields(def, assignments);
    } catch (const TextFormError& e) {
        std::fprintf(stderr, "quorvelin-cli set: %s\n", e.what());
        return kExitUsage;
    }
    // In place, FILE is replaced only once complete, as a save from the window.
    if (const FileResult saved = SaveDefinitionFile(output != nullptr ? output : file, def);
        !saved.ok) {
        std::fprintf(stderr, "quorvelin-cli set: %s\n", saved.message.c_str());
        return kExitFailure;
    }
    return kExitSuccess;
}
