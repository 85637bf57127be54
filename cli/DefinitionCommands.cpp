// convert and set: a frame definition file changed or rewritten in the form
// its name asks for.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#include "CliCommands.h"
#include "CommandLine.h"
#include "DefinitionFieldSetting.h"
#include "DefinitionFile.h"
#include "FieldText.h"
#include "FrameDefinition.h"

namespace {

// The saver takes any name other than *.json for a .qvf; here a name that
// asks for neither form is more likely a slip than a wish for a .qvf.
bool NamesADefinitionForm(const CommandLine& line, const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".qvf" || extension == ".json")
        return true;
    Say(line, Shown(path) + ": the name must end in .qvf or .json, which chooses the form written");
    return false;
}

int SaveDefinition(const CommandLine& line, const std::string& path, FrameDefinition& def) {
    if (const FileResult saved = SaveDefinitionFile(path, def); !saved.ok) {
        Say(line, ShownMessage(saved.message, path));
        return kExitFailure;
    }
    Say(line, Shown(path) + " written");
    return kExitSuccess;
}

}  // namespace

int RunConvert(const CommandLine& line) {
    if (!NamesADefinitionForm(line, *line.output) ||
        OutputIsTheInput(line, "frame definition file"))
        return kExitUsage;
    FrameDefinition def;
    if (!LoadDefinition(line, *line.file, def))
        return kExitFailure;
    return SaveDefinition(line, *line.output, def);
}

int RunSet(const CommandLine& line) {
    const std::string target = line.output.value_or(*line.file);
    if (!NamesADefinitionForm(line, target))
        return kExitUsage;
    FrameDefinition def;
    if (!LoadDefinition(line, *line.file, def))
        return kExitFailure;
    try {
        SetDefinitionFields(def, line.operands);
    } catch (const TextFormError& e) {
        Say(line, Shown(e.what()));
        return kExitUsage;
    }
    // In place, FILE is replaced only once the new one is complete.
    return SaveDefinition(line, target, def);
}
